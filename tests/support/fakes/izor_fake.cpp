#include "support/fakes/izor_fake.h"

#include <pugixml.hpp>

namespace korva::test {

namespace {

constexpr const char* kCaminho = "/XmlDbWS.dll/soap/IZOR";

std::string Escapa(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    if (c == '<') saida += "&lt;";
    else if (c == '&') saida += "&amp;";
    else saida += c;
  }
  return saida;
}

}  // namespace

IzorFake::IzorFake() : soap_(server_, kCaminho) {
  SetNotas({});
  server_.On("GET", "/XmlDbWS.dll/wsdl/IZOR",
             FakeReply::Xml("<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"IZORservice\">"
                            "<service name=\"IZORservice\"><port name=\"IZORPort\" binding=\"IZORbinding\">"
                            "<soap:address location=\"" + server_.Url(kCaminho) + "\"/></port></service>"
                            "</definitions>"));
}

void IzorFake::SetNotas(const std::vector<std::pair<std::string, std::string>>& notas, const std::string& nnf) {
  std::string itens;
  std::string valores;
  int id = 1;
  for (const auto& [chave, situacao] : notas) {
    itens += "<item href=\"#" + std::to_string(id) + "\"/>";
    valores += "<NS2:NFeStruct id=\"" + std::to_string(id) + "\" xsi:type=\"NS2:NFeStruct\">"
               "<chave xsi:type=\"xsd:string\">" + Escapa(chave) + "</chave>"
               "<situacao xsi:type=\"xsd:string\">" + Escapa(situacao) + "</situacao>"
               "<serie xsi:type=\"xsd:string\">1</serie>"
               "<nnf xsi:type=\"xsd:int\">" + Escapa(nnf) + "</nnf>"
               "<codnf xsi:type=\"xsd:int\">12</codnf>"
               "<eventos xsi:type=\"xsd:int\">0</eventos>"
               "<nomedestinatario xsi:type=\"xsd:string\">Korva Carnes</nomedestinatario>"
               "</NS2:NFeStruct>";
    ++id;
  }
  soap_.OnOperation(
      "ConsultaNotasDestinadas",
      SoapFake::Answer("<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:WS_MDE-IZOR\" xmlns:NS2=\"urn:WS_MDE\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                       "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
                       std::to_string(notas.size()) + "]\">" + itens + "</return>"
                       "</NS1:ConsultaNotasDestinadasResponse>" + valores));
}

std::string IzorFake::Parametro(const std::string& nome) const {
  const std::vector<RecordedRequest> pedidos = server_.Requests();
  for (auto it = pedidos.rbegin(); it != pedidos.rend(); ++it) {
    if (SoapFake::OperationName(*it) != "ConsultaNotasDestinadas") continue;
    pugi::xml_document documento;
    documento.load_string(it->body.c_str());
    for (const pugi::xpath_node& no : documento.select_nodes("//*[local-name()='ConsultaNotasDestinadas']/*"))
      if (std::string(no.node().name()) == nome) return no.node().text().as_string();
    return "";
  }
  return "";
}

}  // namespace korva::test
