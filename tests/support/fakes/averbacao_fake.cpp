#include "support/fakes/averbacao_fake.h"

#include <pugixml.hpp>

namespace korva::test {

namespace {

constexpr const char* kCaminho = "/index.soap";

std::string Escapa(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    if (c == '<') saida += "&lt;";
    else if (c == '>') saida += "&gt;";
    else if (c == '&') saida += "&amp;";
    else saida += c;
  }
  return saida;
}

std::string Documento(const std::string& numero) {
  return "<NUMDOC>" + numero + "</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC>"
         "<CNPJEMISSOR>11222333000181</CNPJEMISSOR>";
}

std::string Protocolo(const std::string& protocolo) {
  return "<PROTOCOLO><DATA>18/03/2026</DATA><HORA>10:15:30</HORA><PROTOCOLONUMERO>" + protocolo +
         "</PROTOCOLONUMERO></PROTOCOLO>";
}

}  // namespace

AverbacaoFake::AverbacaoFake() : soap_(server_, kCaminho) {
  SetResposta(Averbado("1", "1"));
  server_.On("GET", kCaminho,
             FakeReply::Xml("<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"ATMWebSvr\">"
                            "<service name=\"ATMWebSvr\"><port name=\"ATMWebSvrPort\" binding=\"ATMWebSvrBinding\">"
                            "<soap:address location=\"" + server_.Url(kCaminho) + "\"/></port></service>"
                            "</definitions>"));
}

void AverbacaoFake::SetResposta(const std::string& resposta) {
  soap_.OnOperation("averbaCTe20",
                    SoapFake::Answer("<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\" "
                                     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                     "<return xsi:type=\"xsd:string\">" + Escapa(resposta) + "</return>"
                                     "</ns1:averbaCTe20Response>"));
}

std::string AverbacaoFake::Parametro(const std::string& nome) const {
  const std::vector<RecordedRequest> pedidos = server_.Requests();
  for (auto it = pedidos.rbegin(); it != pedidos.rend(); ++it) {
    if (SoapFake::OperationName(*it) != "averbaCTe20") continue;
    pugi::xml_document documento;
    documento.load_string(it->body.c_str());
    for (const pugi::xpath_node& no : documento.select_nodes("//*[local-name()='averbaCTe20']/*"))
      if (std::string(no.node().name()) == nome) return no.node().text().as_string();
    return "";
  }
  return "";
}

size_t AverbacaoFake::Chamadas() const {
  size_t chamadas = 0;
  for (const RecordedRequest& pedido : server_.Requests())
    if (SoapFake::OperationName(pedido) == "averbaCTe20") ++chamadas;
  return chamadas;
}

std::string AverbacaoFake::Averbado(const std::string& numero, const std::string& protocolo) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Response><AVERBADO>" + Documento(numero) +
         Protocolo(protocolo) + "</AVERBADO></Response>";
}

std::string AverbacaoFake::Teste(const std::string& numero, const std::string& protocolo) {
  return "<Response><TESTE>" + Documento(numero) + Protocolo(protocolo) + "</TESTE></Response>";
}

std::string AverbacaoFake::Erro(const std::string& numero, const std::string& codigo, const std::string& descricao,
                                const std::string& protocolo) {
  return "<Response><ERRO>" + Documento(numero) + "<ERRODETALHE><CODIGO>" + codigo +
         "</CODIGO><VALORENVIADO>100</VALORENVIADO><VALORESPERADO>50</VALORESPERADO><LIMITE>50</LIMITE>"
         "<DESCCOMPLETA>" + descricao + "</DESCCOMPLETA>" + (protocolo.empty() ? "" : Protocolo(protocolo)) +
         "</ERRODETALHE></ERRO></Response>";
}

}  // namespace korva::test
