/*
 * Calls two SOAP operations of a remote XML repository and turns the answers into a small number
 * or a list of invoice records. GetIZOR settles the address and builds the proxy. Each call takes
 * its style, namespace and action from the contract in the shared registry, fills an envelope,
 * sends it through client_ and gives the response to a free reader function, which checks numbers
 * through Inteiro.
 */
#include "integrations/xml_store/ws_mde.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "platform/net/soap_rpc.h"
#include "platform/net/soap_wsdl.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations {

namespace {

constexpr const char* kInterface = "IZOR";
constexpr const char* kCaminhoSoap = "/XmlDbWS.dll/soap/IZOR";
constexpr const char* kCaminhoWsdl = "/XmlDbWS.dll/wsdl/IZOR";
constexpr std::chrono::milliseconds kTempoConexao{15'000};
constexpr std::chrono::milliseconds kTempoResposta{60'000};

// Used only when GetIZOR receives no address. An unset variable and an empty one are both refused.
std::string HostConfigurado() {
  const char* host = std::getenv("KORVA_IZOR_HOST");
  if (host == nullptr || *host == '\0')
    throw Exception("O endereço do repositório de XML (IZOR) não está configurado (KORVA_IZOR_HOST).");
  // The path constants begin with "/", so a configured value ending in one would otherwise give
  // "//XmlDbWS.dll".
  std::string texto = host;
  while (!texto.empty() && texto.back() == '/') texto.pop_back();
  return texto;
}

// A whole number of the answer between `minimo` and `maximo`; a text that is no number, or one
// out of that range, is named in the error.
int Inteiro(const std::string& texto, const char* membro, long minimo = std::numeric_limits<int>::min(),
            long maximo = std::numeric_limits<int>::max()) {
  // An empty text counts as 0, not as an error, and skips the range check.
  if (texto.empty()) return 0;
  char* fim = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const long valor = std::strtol(texto.c_str(), &fim, 10);
  // `fim` stops at the first unread character: "12a" stops at "a" and "abc" does not advance at
  // all, so both are refused.
  if (*fim != '\0' || fim == texto.c_str())
    throw Exception(std::string("O repositório de XML respondeu um valor não numérico em ") + membro + ": " + texto);
  // Where long has 64 bits, 3000000000 parses without ERANGE and only the comparison with `maximo`
  // stops it from being cut by the cast to int.
  if (errno == ERANGE || valor < minimo || valor > maximo)
    throw Exception(std::string("O repositório de XML respondeu um valor fora dos limites em ") + membro + ": " + texto);
  return static_cast<int>(valor);
}

// Dates stay as the text received; only nnf, codnf and eventos are parsed. A bad number in one of
// them raises, which abandons the whole list being read.
NFeStruct LeNota(const net::SoapResponse& resposta, const pugi::xml_node& item) {
  const auto texto = [&](const char* membro) { return net::SoapMemberText(resposta, item, membro); };
  NFeStruct nota;
  nota.chave = texto("chave");
  nota.situacao = texto("situacao");
  nota.serie = texto("serie");
  nota.dtautorizacao = texto("dtautorizacao");
  nota.dtemissao = texto("dtemissao");
  nota.dtcancelamento = texto("dtcancelamento");
  nota.docdestinatario = texto("docdestinatario");
  nota.nomedestinatario = texto("nomedestinatario");
  nota.cnpj = texto("cnpj");
  nota.nnf = Inteiro(texto("nnf"), "nnf");
  nota.codnf = Inteiro(texto("codnf"), "codnf");
  nota.xmldestinatario = texto("xmldestinatario");
  nota.eventos = Inteiro(texto("eventos"), "eventos");
  nota.email = texto("email");
  return nota;
}

// Registers the contract on first use, so callers need not run RegistraIZOR beforehand. The second
// lookup is needed because RegistraIZOR returns nothing.
const net::SoapInterfaceInfo& Contrato() {
  const net::SoapInterfaceInfo* info = net::InvRegistry().FindInterface(kInterface);
  if (info == nullptr) {
    RegistraIZOR();
    info = net::InvRegistry().FindInterface(kInterface);
  }
  return *info;
}

}  // namespace

// The operation names must match those the methods below pass to AddOperation and SoapAction.
void RegistraIZOR() {
  net::SoapInterfaceInfo info;
  info.Name = kInterface;
  info.Namespace = kNamespaceIZOR;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::RpcEncoded;
  info.ActionSeparator = "#";
  info.Operations = {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames", "AS_GetParams",
                     "AS_RowRequest",   "AS_Execute",    "XmlArmazenado",  "ConsultaNotasDestinadas"};
  net::InvRegistry().RegisterInterface(std::move(info));
  net::InvRegistry().RegisterType({"NFeStruct", kNamespaceTiposIZOR});
  net::InvRegistry().RegisterType({"NFeStructArray", kNamespaceTiposIZOR});
}

// Set at construction so that the limits already hold when GetIZOR fetches the WSDL through this
// same HTTP client.
IZOR::IZOR(std::string endpoint) : client_(std::move(endpoint)) {
  client_.Http().SetConnectTimeout(kTempoConexao);
  client_.Http().SetTimeout(kTempoResposta);
}

uint8_t IZOR::XmlArmazenado(const std::string& grupo, const std::string& chave) {
  const net::SoapInterfaceInfo& contrato = Contrato();
  net::SoapEnvelope envelope(contrato.Style);
  pugi::xml_node operacao = envelope.AddOperation("XmlArmazenado", contrato.Namespace);
  envelope.AddParameter(operacao, "grupo", grupo);
  envelope.AddParameter(operacao, "chave", chave);
  return LeXmlArmazenado(client_.Call(contrato.SoapAction("XmlArmazenado"), envelope));
}

NFeStructArray IZOR::ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                             const std::string& datainicial, const std::string& datafinal, int limit,
                                             const std::string& customwhere) {
  const net::SoapInterfaceInfo& contrato = Contrato();
  net::SoapEnvelope envelope(contrato.Style);
  pugi::xml_node operacao = envelope.AddOperation("ConsultaNotasDestinadas", contrato.Namespace);
  envelope.AddParameter(operacao, "grupo", grupo);
  envelope.AddParameter(operacao, "cnpj", cnpj);
  envelope.AddParameter(operacao, "datainicial", datainicial);
  envelope.AddParameter(operacao, "datafinal", datafinal);
  // The number travels as text, so its type is given explicitly.
  envelope.AddParameter(operacao, "limit", std::to_string(limit), "xsd:int");
  envelope.AddParameter(operacao, "customwhere", customwhere);
  return LeNotasDestinadas(client_.Call(contrato.SoapAction("ConsultaNotasDestinadas"), envelope));
}

// The 0 to 255 range matches the returned byte: without it an answer of 256 would be cast to 0.
uint8_t LeXmlArmazenado(const net::SoapResponse& resposta) {
  const pugi::xml_node retorno = net::SoapValue(resposta, net::FirstElement(resposta.Result()));
  return static_cast<uint8_t>(Inteiro(retorno.text().as_string(), "XmlArmazenado", 0, 255));
}

NFeStructArray LeNotasDestinadas(const net::SoapResponse& resposta) {
  NFeStructArray notas;
  for (const pugi::xml_node& item : net::SoapArrayItems(resposta, net::FirstElement(resposta.Result())))
    notas.push_back(LeNota(resposta, item));
  return notas;
}

// An address given by the caller is used as it stands and must suit UseWSDL: the WSDL document's
// address when true, the service endpoint when false.
std::unique_ptr<IZOR> GetIZOR(bool UseWSDL, const std::string& Addr) {
  std::string endereco = Addr;
  if (endereco.empty()) endereco = HostConfigurado() + (UseWSDL ? kCaminhoWsdl : kCaminhoSoap);
  auto proxy = std::make_unique<IZOR>(endereco);
  // The proxy starts out on the WSDL address; calls must go to the endpoint which that document
  // gives for this service and port, so it is replaced before the proxy is handed over.
  if (UseWSDL)
    proxy->Client().SetEndpoint(net::SoapEndpointFromWsdl(proxy->Client().Http(), endereco, "IZORservice", "IZORPort"));
  return proxy;
}

}  // namespace korva::integrations
