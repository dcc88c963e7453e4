#include "services/http/soap_mensagem.h"

#include <pugixml.hpp>

#include <cstring>

#include "platform/base/text.h"

namespace korva::services {

namespace {

std::string NomeLocal(const pugi::xml_node& node) {
  const char* colon = std::strchr(node.name(), ':');
  return colon ? colon + 1 : node.name();
}

pugi::xml_node PrimeiroElemento(const pugi::xml_node& parent, const char* localName) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && (!localName || NomeLocal(child) == localName)) return child;
  return {};
}

pugi::xml_node Operacao(pugi::xml_document& documento, const RecordedRequest& request) {
  if (!documento.load_buffer(request.body.data(), request.body.size())) return {};
  const pugi::xml_node body = PrimeiroElemento(PrimeiroElemento(documento, nullptr), "Body");
  return PrimeiroElemento(body, nullptr);
}

}  // namespace

pugi::xml_node Elemento(const pugi::xml_node& no, const std::string& caminho) {
  pugi::xml_node atual = no;
  size_t inicio = 0;
  while (atual) {
    const size_t barra = caminho.find('/', inicio);
    const std::string nome = caminho.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
    atual = PrimeiroElemento(atual, nome.c_str());
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
  return atual;
}

std::string Texto(const pugi::xml_node& no, const std::string& caminho) {
  return Elemento(no, caminho).text().as_string();
}

std::string EscapaXml(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    switch (c) {
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '&': saida += "&amp;"; break;
      default: saida += c;
    }
  }
  return saida;
}

bool SoapEh12(const RecordedRequest& request) {
  return request.Header("Content-Type").rfind("application/soap+xml", 0) == 0;
}

std::string SoapAcao(const RecordedRequest& request) {
  if (SoapEh12(request)) {
    const std::string type = request.Header("Content-Type");
    const size_t at = type.find("action=\"");
    if (at == std::string::npos) return "";
    const size_t close = type.find('"', at + 8);
    return close == std::string::npos ? "" : type.substr(at + 8, close - at - 8);
  }
  std::string action = request.Header("SOAPAction");
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"') action = action.substr(1, action.size() - 2);
  return action;
}

std::string SoapOperacao(const RecordedRequest& request) {
  pugi::xml_document documento;
  const pugi::xml_node operacao = Operacao(documento, request);
  return operacao ? NomeLocal(operacao) : "";
}

std::map<std::string, std::string> SoapParametros(const RecordedRequest& request) {
  pugi::xml_document documento;
  std::map<std::string, std::string> parametros;
  for (const pugi::xml_node& filho : Operacao(documento, request).children())
    if (filho.type() == pugi::node_element) parametros[NomeLocal(filho)] = filho.text().as_string();
  return parametros;
}

HttpReply RespostaSoap(const std::string& bodyXml) {
  return HttpReply::Xml(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
      bodyXml + "</soap:Body></soap:Envelope>");
}

HttpReply FalhaSoap(const std::string& faultCode, const std::string& faultString, int status) {
  return HttpReply::Xml(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
      "<faultcode>" + EscapaXml(faultCode) + "</faultcode><faultstring>" + EscapaXml(faultString) +
          "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
      status);
}

HttpReply ComoSoap12(HttpReply reply) {
  auto replace = [&reply](const std::string& from, const std::string& to) {
    for (size_t at = reply.body.find(from); at != std::string::npos; at = reply.body.find(from, at + to.size()))
      reply.body.replace(at, from.size(), to);
  };
  replace("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope");
  replace("<faultcode>", "<soap:Code><soap:Value>");
  replace("</faultcode>", "</soap:Value></soap:Code>");
  replace("<faultstring>", "<soap:Reason><soap:Text xml:lang=\"pt\">");
  replace("</faultstring>", "</soap:Text></soap:Reason>");
  reply.contentType = "application/soap+xml; charset=utf-8";
  return reply;
}

HttpReply ComoLatin1(HttpReply reply) {
  const std::string declaracao = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  if (reply.body.rfind(declaracao, 0) == 0)
    reply.body.replace(0, declaracao.size(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
  reply.body = Utf8ToLatin1(reply.body);
  const size_t charset = reply.contentType.find("charset=");
  reply.contentType = (charset == std::string::npos ? reply.contentType + "; " : reply.contentType.substr(0, charset)) +
                      "charset=ISO-8859-1";
  return reply;
}

void ServeWsdl(LoopbackHttpServer& server, const std::string& caminhoWsdl, const std::string& endereco,
               const std::string& servico, const std::string& porta, const std::string& binding) {
  server.On("GET", caminhoWsdl,
            HttpReply::Xml("<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"" + servico + "\">"
                           "<service name=\"" + servico + "\"><port name=\"" + porta + "\" binding=\"" + binding +
                           "\"><soap:address location=\"" + endereco + "\"/></port></service></definitions>"));
}

}  // namespace korva::services
