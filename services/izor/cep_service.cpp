#include "services/izor/cep_service.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "services/common/arquivo_gravado.h"
#include "services/common/registros_gravados.h"
#include "services/http/soap_mensagem.h"
#include "services/izor/izor_rpc.h"

namespace korva::services {

namespace {

constexpr const char* kNamespace = "urn:WS_CEP-IZORCep";
constexpr const char* kNamespaceTipos = "urn:WS_CEP";

}  // namespace

const std::vector<EnderecoCep>& EnderecosDaRegiao() {
  static const std::vector<EnderecoCep> enderecos = {
      {"3506508", "16200000", "", "SP", "BIRIGUI", ""},
      {"3506508", "16200005", "RUA SAUDADES", "SP", "BIRIGUI", "CENTRO"},
      {"3506508", "16201000", "AVENIDA GOVERNADOR PEDRO DE TOLEDO", "SP", "BIRIGUI", "CENTRO"},
      {"3506508", "16201420", "RUA SILVARES", "SP", "BIRIGUI", "JARDIM PÉROLA"},
      {"3502804", "16010000", "RUA MARECHAL DEODORO", "SP", "ARAÇATUBA", "CENTRO"},
      {"3502804", "16000000", "", "SP", "ARAÇATUBA", ""},
      {"3502804", "16025450", "AVENIDA BRASÍLIA", "SP", "ARAÇATUBA", "VILA SÃO PAULO"},
      {"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"},
      {"4106902", "80020310", "RUA MARECHAL DEODORO", "PR", "CURITIBA", "CENTRO"},
      {"4106902", "80010000", "", "PR", "CURITIBA", ""},
      {"5002704", "79002000", "RUA 14 DE JULHO", "MS", "CAMPO GRANDE", "CENTRO"},
      {"5002704", "79000000", "", "MS", "CAMPO GRANDE", ""},
      {"4204202", "89801000", "AVENIDA GETÚLIO VARGAS", "SC", "CHAPECÓ", "CENTRO"},
      {"3106200", "30110000", "", "MG", "BELO HORIZONTE", ""},
  };
  return enderecos;
}

namespace {

izor::Estrutura Estrutura(const EnderecoCep& e) {
  return {{"cod_munic", "xsd:string", e.cod_munic}, {"cep", "xsd:string", e.cep},
          {"endereco", "xsd:string", e.endereco},   {"uf", "xsd:string", e.uf},
          {"nome_munic", "xsd:string", e.nome_munic}, {"bairro", "xsd:string", e.bairro}};
}

bool Contem(const std::string& texto, const std::string& procurado) {
  return izor::Normaliza(texto).find(izor::Normaliza(procurado)) != std::string::npos;
}

bool OitoDigitos(const std::string& cep) {
  return cep.size() == 8 && cep.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

struct CepService::State {
  std::mutex mutex;
  RegistrosGravados registros;
  std::string hash = kHashDemonstracao;
  std::vector<EnderecoCep> enderecos = EnderecosDaRegiao();
  std::map<std::string, std::map<std::string, std::string>> ultimos;  // operation → its parameters
  long long consultas = 0;

  // The base and the addresses of the folder's "enderecos.json".
  std::vector<EnderecoCep> Base() const {
    std::vector<EnderecoCep> base = enderecos;
    if (!registros.Gravando()) return base;
    const std::filesystem::path arquivo = std::filesystem::path(registros.Pasta()) / "enderecos.json";
    if (!std::filesystem::exists(arquivo)) return base;
    const nlohmann::json lista = nlohmann::json::parse(LeArquivo(arquivo), nullptr, false);
    if (!lista.is_array()) return base;
    for (const nlohmann::json& e : lista)
      if (e.is_object())
        base.push_back({e.value("cod_munic", ""), e.value("cep", ""), e.value("endereco", ""), e.value("uf", ""),
                        e.value("nome_munic", ""), e.value("bairro", "")});
    return base;
  }
};

CepService::CepService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  state_->consultas = static_cast<long long>(state_->registros.Le("consultas").size());
  std::shared_ptr<State> state = state_;
  server_.On("POST", kCaminho, [state](const RecordedRequest& pedido) {
    const bool soap12 = SoapEh12(pedido);
    const auto responde = [soap12](HttpReply reply) { return soap12 ? ComoSoap12(std::move(reply)) : reply; };
    const std::string operacao = SoapOperacao(pedido);
    const std::map<std::string, std::string> p = SoapParametros(pedido);
    const auto parametro = [&p](const char* nome) {
      const auto valor = p.find(nome);
      return valor == p.end() ? std::string() : valor->second;
    };
    std::lock_guard lock(state->mutex);
    state->ultimos[operacao] = p;
    char nome[24];
    std::snprintf(nome, sizeof nome, "%08lld", ++state->consultas);
    state->registros.Grava("consultas", nome, {{"operacao", operacao}, {"parametros", p}});
    if (operacao != "ConsultaCep" && operacao != "ConsultaEndereco")
      return responde(FalhaSoap("SOAP-ENV:Client", "Operação não disponível neste serviço: " + operacao));
    if (parametro("pHashAut") != state->hash)
      return responde(FalhaSoap("SOAP-ENV:Client", "Falha de autenticação: pHashAut inválido."));
    std::vector<izor::Estrutura> itens;
    if (operacao == "ConsultaCep") {
      const std::string cep = parametro("cep");
      if (!OitoDigitos(cep)) return responde(FalhaSoap("SOAP-ENV:Client", "CEP inválido: \"" + cep + "\" (8 dígitos)."));
      for (const EnderecoCep& e : state->Base())
        if (e.cep == cep) itens.push_back(Estrutura(e));
    } else {
      const std::string uf = izor::Normaliza(parametro("uf"));
      if (uf.size() != 2) return responde(FalhaSoap("SOAP-ENV:Client", "Informe a UF (2 letras)."));
      if (parametro("endereco").empty() && parametro("nome_munic").empty())
        return responde(FalhaSoap("SOAP-ENV:Client", "Informe o endereço ou o município."));
      const int limite = std::atoi(parametro("limit").c_str());
      for (const EnderecoCep& e : state->Base()) {
        if (limite > 0 && static_cast<int>(itens.size()) >= limite) break;
        if (izor::Normaliza(e.uf) == uf && !e.endereco.empty() && Contem(e.endereco, parametro("endereco")) &&
            Contem(e.bairro, parametro("bairro")) && Contem(e.nome_munic, parametro("nome_munic")))
          itens.push_back(Estrutura(e));
      }
    }
    return responde(izor::RespostaArray(operacao, kNamespace, kNamespaceTipos, "CepStruct", itens));
  });
  izor::ServeWsdl(server_, "/WS/ConsultaCepWS.dll/wsdl/IZORCep", "IZORCep", server_.Url(kCaminho));
}

CepService::~CepService() { server_.Stop(); }

void CepService::SetHash(const std::string& hash) {
  std::lock_guard lock(state_->mutex);
  state_->hash = hash;
}

void CepService::SetEnderecos(const std::vector<EnderecoCep>& enderecos) {
  std::lock_guard lock(state_->mutex);
  state_->enderecos = enderecos;
}

std::string CepService::Parametro(const std::string& operacao, const std::string& nome) const {
  std::lock_guard lock(state_->mutex);
  const auto ultimo = state_->ultimos.find(operacao);
  if (ultimo == state_->ultimos.end()) return "";
  const auto valor = ultimo->second.find(nome);
  return valor == ultimo->second.end() ? "" : valor->second;
}

}  // namespace korva::services
