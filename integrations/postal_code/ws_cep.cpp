#include "integrations/postal_code/ws_cep.h"

#include <chrono>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "platform/net/soap_rpc.h"
#include "platform/net/soap_wsdl.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations {

namespace {

constexpr const char* kInterface = "IZORCep";
constexpr const char* kCaminhoSoap = "/WS/ConsultaCepWS.dll/soap/IZORCep";
constexpr const char* kCaminhoWsdl = "/WS/ConsultaCepWS.dll/wsdl/IZORCep";
constexpr std::chrono::milliseconds kTempoConexao{15'000};
constexpr std::chrono::milliseconds kTempoResposta{30'000};

std::string Configuracao(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor == nullptr ? "" : valor;
}

const net::SoapInterfaceInfo& Contrato() {
  if (net::InvRegistry().FindInterface(kInterface) == nullptr) RegistraIZORCep();
  return *net::InvRegistry().FindInterface(kInterface);
}

}  // namespace

void RegistraIZORCep() {
  net::SoapInterfaceInfo info;
  info.Name = kInterface;
  info.Namespace = kNamespaceIZORCep;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::RpcEncoded;
  info.ActionSeparator = "#";
  info.Operations = {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames", "AS_GetParams",
                     "AS_RowRequest",   "AS_Execute",    "ConsultaCep",    "ConsultaEndereco"};
  net::InvRegistry().RegisterInterface(std::move(info));
  net::InvRegistry().RegisterType({"CepStruct", kNamespaceTiposIZORCep});
  net::InvRegistry().RegisterType({"CepStructArray", kNamespaceTiposIZORCep});
}

IZORCep::IZORCep(std::string endpoint) : client_(std::move(endpoint)) {
  client_.Http().SetConnectTimeout(kTempoConexao);
  client_.Http().SetTimeout(kTempoResposta);
}

CepStructArray IZORCep::ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo) {
  const net::SoapInterfaceInfo& contrato = Contrato();
  net::SoapEnvelope envelope(contrato.Style);
  pugi::xml_node operacao = envelope.AddOperation("ConsultaCep", contrato.Namespace);
  envelope.AddParameter(operacao, "pHashAut", pHashAut);
  envelope.AddParameter(operacao, "cep", cep);
  envelope.AddParameter(operacao, "pInfo", pInfo);
  return LeEnderecos(client_.Call(contrato.SoapAction("ConsultaCep"), envelope));
}

CepStructArray IZORCep::ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                         const std::string& bairro, const std::string& nome_munic,
                                         const std::string& uf, int limit, const std::string& pInfo) {
  const net::SoapInterfaceInfo& contrato = Contrato();
  net::SoapEnvelope envelope(contrato.Style);
  pugi::xml_node operacao = envelope.AddOperation("ConsultaEndereco", contrato.Namespace);
  envelope.AddParameter(operacao, "pHashAut", pHashAut);
  envelope.AddParameter(operacao, "endereco", endereco);
  envelope.AddParameter(operacao, "bairro", bairro);
  envelope.AddParameter(operacao, "nome_munic", nome_munic);
  envelope.AddParameter(operacao, "uf", uf);
  envelope.AddParameter(operacao, "limit", std::to_string(limit), "xsd:int");
  envelope.AddParameter(operacao, "pInfo", pInfo);
  return LeEnderecos(client_.Call(contrato.SoapAction("ConsultaEndereco"), envelope));
}

std::unique_ptr<IZORCep> GetIZORCep(bool UseWSDL, const std::string& Addr) {
  std::string endereco = Addr;
  if (endereco.empty()) {
    std::string host = Configuracao("KORVA_IZORCEP_HOST");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty())
      throw Exception("O endereço do serviço de consulta de CEP não está configurado (KORVA_IZORCEP_HOST).");
    endereco = host + (UseWSDL ? kCaminhoWsdl : kCaminhoSoap);
  }
  auto proxy = std::make_unique<IZORCep>(endereco);
  if (UseWSDL)
    proxy->Client().SetEndpoint(
        net::SoapEndpointFromWsdl(proxy->Client().Http(), endereco, "IZORCepservice", "IZORCepPort"));
  return proxy;
}

CepStructArray LeEnderecos(const net::SoapResponse& resposta) {
  CepStructArray enderecos;
  for (const pugi::xml_node& item : net::SoapArrayItems(resposta, net::FirstElement(resposta.Result()))) {
    const auto texto = [&](const char* membro) { return net::SoapMemberText(resposta, item, membro); };
    enderecos.push_back({texto("cod_munic"), texto("cep"), texto("endereco"), texto("uf"), texto("nome_munic"),
                         texto("bairro")});
  }
  return enderecos;
}

std::string HashAutenticacaoCep() { return Configuracao("KORVA_IZORCEP_HASH"); }

}  // namespace korva::integrations
