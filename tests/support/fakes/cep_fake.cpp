#include "support/fakes/cep_fake.h"

#include <pugixml.hpp>

namespace korva::test {

namespace {

std::string Resposta(const std::string& operacao, const std::vector<EnderecoCepFake>& enderecos) {
  std::string itens;
  std::string valores;
  int id = 1;
  for (const EnderecoCepFake& e : enderecos) {
    itens += "<item href=\"#" + std::to_string(id) + "\"/>";
    valores += "<NS2:CepStruct id=\"" + std::to_string(id) + "\" xsi:type=\"NS2:CepStruct\">"
               "<cod_munic xsi:type=\"xsd:string\">" + e.cod_munic + "</cod_munic>"
               "<cep xsi:type=\"xsd:string\">" + e.cep + "</cep>"
               "<endereco xsi:type=\"xsd:string\">" + e.endereco + "</endereco>"
               "<uf xsi:type=\"xsd:string\">" + e.uf + "</uf>"
               "<nome_munic xsi:type=\"xsd:string\">" + e.nome_munic + "</nome_munic>"
               "<bairro xsi:type=\"xsd:string\">" + e.bairro + "</bairro></NS2:CepStruct>";
    ++id;
  }
  return "<NS1:" + operacao + "Response xmlns:NS1=\"urn:WS_CEP-IZORCep\" xmlns:NS2=\"urn:WS_CEP\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><return xsi:type=\"SOAP-ENC:Array\" "
         "SOAP-ENC:arrayType=\"NS2:CepStruct[" + std::to_string(enderecos.size()) + "]\">" + itens +
         "</return></NS1:" + operacao + "Response>" + valores;
}

}  // namespace

CepFake::CepFake() : soap_(server_, "/WS/ConsultaCepWS.dll/soap/IZORCep") {
  SetConsultaCep({});
  SetConsultaEndereco({});
}

void CepFake::SetConsultaCep(const std::vector<EnderecoCepFake>& enderecos) {
  soap_.OnOperation("ConsultaCep", SoapFake::Answer(Resposta("ConsultaCep", enderecos)));
}

void CepFake::SetConsultaEndereco(const std::vector<EnderecoCepFake>& enderecos) {
  soap_.OnOperation("ConsultaEndereco", SoapFake::Answer(Resposta("ConsultaEndereco", enderecos)));
}

std::string CepFake::Parametro(const std::string& operacao, const std::string& nome) const {
  const std::vector<RecordedRequest> pedidos = server_.Requests();
  for (auto it = pedidos.rbegin(); it != pedidos.rend(); ++it) {
    if (SoapFake::OperationName(*it) != operacao) continue;
    pugi::xml_document documento;
    documento.load_string(it->body.c_str());
    const std::string caminho = "//*[local-name()='" + operacao + "']/*";
    for (const pugi::xpath_node& no : documento.select_nodes(caminho.c_str()))
      if (std::string(no.node().name()) == nome) return no.node().text().as_string();
    return "";
  }
  return "";
}

}  // namespace korva::test
