#include "services/boleto/boleto_registration_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/base/text.h"
#include "services/common/arquivo_gravado.h"
#include "services/edoc/documento_impresso.h"

namespace korva::services {

using Json = nlohmann::json;

struct BoletoRegistrationService::State {
  struct Boleto {
    std::string id;
    Json dados;  // the boleto as it came
    std::string situacao = "EMITIDO";
    std::string motivo;
  };
  mutable std::mutex mutex;
  std::string folder;
  std::map<std::string, Boleto> boletos;
  std::vector<std::string> ordem;
  std::map<std::string, std::vector<std::string>> protocolos;
  int proximoId = 1;
  int proximoProtocolo = 1;
};

namespace {

HttpReply Resposta(const Json& corpo, int status = 200) { return HttpReply::Json(corpo.dump(), status); }

bool SoDigitos(const std::string& texto, size_t tamanho) {
  if (texto.size() != tamanho) return false;
  for (char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A bank's compensation code as the client writes the bank's number: one to three digits, not
// all zeros ("1" and "001" are Banco do Brasil).
bool CodigoBanco(const std::string& texto) {
  return !texto.empty() && texto.size() <= 3 && SoDigitos(texto, texto.size()) &&
         texto.find_first_not_of('0') != std::string::npos;
}

bool Hexadecimal(const std::string& texto) {
  if (texto.size() != 32) return false;
  for (char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}

bool Autorizado(const RecordedRequest& pedido) {
  return SoDigitos(pedido.Header("cnpj-sh"), 14) && Hexadecimal(pedido.Header("token-sh")) &&
         SoDigitos(pedido.Header("cnpj-cedente"), 14);
}

HttpReply NaoAutorizado() {
  return Resposta({{"_status", "erro"}, {"_mensagem", "Token inválido ou cabeçalhos ausentes"}}, 401);
}

std::string Campo(const Json& boleto, const char* nome) {
  auto campo = boleto.find(nome);
  if (campo == boleto.end() || campo->is_null()) return "";
  if (campo->is_string()) return Trim(campo->get<std::string>());
  return campo->dump();
}

std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos;
}

// A value as the client writes it: "1.234,50" (Brazilian settings) or "1234.50".
double Valor(const std::string& texto) {
  std::string normal;
  const bool virgula = texto.find(',') != std::string::npos;
  for (char c : texto) {
    if (virgula && c == '.') continue;
    normal += virgula && c == ',' ? '.' : c;
  }
  char* fim = nullptr;
  const double valor = std::strtod(normal.c_str(), &fim);
  return fim != nullptr && *fim == '\0' && !normal.empty() ? valor : 0;
}

bool DataValida(const std::string& texto) {
  if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return false;
  const std::string digitos = Digitos(texto);
  if (digitos.size() != 8) return false;
  const int dia = std::stoi(digitos.substr(0, 2)), mes = std::stoi(digitos.substr(2, 2));
  return dia >= 1 && dia <= 31 && mes >= 1 && mes <= 12;
}

// What keeps a boleto from being registered, field by field (empty: none).
Json Erros(const Json& boleto) {
  Json erros = Json::object();
  const std::string documento = Digitos(Campo(boleto, "SacadoCPFCNPJ"));
  if (documento.size() != 11 && documento.size() != 14)
    erros["SacadoCPFCNPJ"] = "CPF ou CNPJ do pagador inválido";
  if (Campo(boleto, "SacadoNome").empty()) erros["SacadoNome"] = "Nome do pagador não informado";
  if (!DataValida(Campo(boleto, "TituloDataVencimento")))
    erros["TituloDataVencimento"] = "Data de vencimento inválida";
  if (Valor(Campo(boleto, "TituloValor")) <= 0) erros["TituloValor"] = "Valor do título deve ser maior que zero";
  const std::string nosso = Campo(boleto, "TituloNossoNumero");
  if (nosso.empty() || nosso == ".") erros["TituloNossoNumero"] = "Nosso número não informado";
  return erros;
}

std::vector<std::string> Ids(const std::string& texto) {
  std::vector<std::string> ids;
  std::string atual;
  for (char c : texto + ",") {
    if (c != ',') {
      atual += c;
    } else if (!Trim(atual).empty()) {
      ids.push_back(Trim(atual));
      atual.clear();
    } else {
      atual.clear();
    }
  }
  return ids;
}

bool Imprimivel(const std::string& situacao) {
  const std::string s = UpperCase(situacao);
  return s != "FALHA" && s != "SALVO" && s != "REJEITADO";
}

// Keeps a file in the service's folder, whole (GravaNaPasta); a write that fails raises.
void Grava(const std::string& folder, const std::string& nome, const std::string& conteudo) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  GravaNaPasta(folder, nome, conteudo);
}

// The service's answer to a request it could not keep in its folder: an error in its own format,
// nothing registered.
HttpReply NaoGravado(const std::exception& falha) {
  return Resposta({{"_status", "erro"}, {"_mensagem", std::string("O serviço não pôde guardar o pedido: ") + falha.what()}}, 500);
}

std::string PdfDoLote(const std::vector<Json>& boletos) {
  PaginaImpressa pagina;
  bool primeira = true;
  for (const Json& boleto : boletos) {
    if (!primeira) pagina.NovaPagina();
    primeira = false;
    pagina.Linha(true, 16, "Boleto bancário - banco " + Campo(boleto, "CedenteContaCodigoBanco"));
    pagina.Linha(false, 11, "Nosso número: " + Campo(boleto, "TituloNossoNumero") + "  Documento: " +
                                Campo(boleto, "TituloNumeroDocumento"));
    pagina.Linha(false, 11, "Vencimento: " + Campo(boleto, "TituloDataVencimento") + "  Valor: R$ " +
                                Campo(boleto, "TituloValor"));
    pagina.Linha(false, 11, "Local de pagamento: " + Campo(boleto, "TituloLocalPagamento"));
    pagina.Espaco(4);
    pagina.Linha(true, 11, "Pagador");
    pagina.Linha(false, 11, Campo(boleto, "SacadoNome") + "  " + Campo(boleto, "SacadoCPFCNPJ"));
    pagina.Linha(false, 11, Campo(boleto, "SacadoEnderecoLogradouro") + ", " + Campo(boleto, "SacadoEnderecoNumero") +
                                " - " + Campo(boleto, "SacadoEnderecoCidade") + "/" + Campo(boleto, "SacadoEnderecoUf"));
    pagina.Linha(true, 11, "Beneficiário");
    pagina.Linha(false, 11, "Conta " + Campo(boleto, "CedenteContaNumero") + "-" +
                                Campo(boleto, "CedenteContaNumeroDV") + "  Convênio " +
                                Campo(boleto, "CedenteConvenioNumero"));
    for (int linha = 1; linha <= 8; ++linha) {
      const std::string mensagem = Campo(boleto, ("TituloMensagem0" + std::to_string(linha)).c_str());
      if (!mensagem.empty()) pagina.Linha(false, 9, mensagem);
    }
  }
  return pagina.Pdf("boletos");
}

}  // namespace

BoletoRegistrationService::BoletoRegistrationService(int port, std::string folder)
    : state_(std::make_shared<State>()), server_(port) {
  state_->folder = std::move(folder);
  std::shared_ptr<State> state = state_;
  const auto autorizado = [](LoopbackHttpServer::Handler handler) {
    return [handler](const RecordedRequest& pedido) { return Autorizado(pedido) ? handler(pedido) : NaoAutorizado(); };
  };

  server_.On("POST", "/api/v1/boletos/lote", autorizado([state](const RecordedRequest& pedido) {
    const Json lote = Json::parse(Cp1252ToUtf8(pedido.body), nullptr, false);
    if (!lote.is_array()) return Resposta({{"_status", "erro"}, {"_mensagem", "O lote não é um JSON de boletos"}}, 400);
    for (const Json& boleto : lote) {
      if (!boleto.is_object() || Campo(boleto, "CedenteContaNumero").empty() ||
          Campo(boleto, "CedenteContaCodigoBanco").empty() || Campo(boleto, "CedenteConvenioNumero").empty())
        return Resposta({{"_status", "erro"},
                         {"_mensagem", "Campos obrigatórios: CedenteContaNumero, CedenteContaCodigoBanco, "
                                       "CedenteConvenioNumero"}},
                        400);
      if (!CodigoBanco(Campo(boleto, "CedenteContaCodigoBanco")) || !SoDigitos(Campo(boleto, "CedenteContaNumeroDV"), 1))
        return Resposta({{"_status", "erro"}, {"_mensagem", "Banco, conta ou dígito verificador inválido"}}, 403);
    }
    Json sucesso = Json::array(), falha = Json::array();
    std::lock_guard lock(state->mutex);
    for (const Json& boleto : lote) {
      Json erros = Erros(boleto);
      const std::string nosso = Campo(boleto, "TituloNossoNumero");
      for (const auto& [id, registrado] : state->boletos)
        if (Campo(registrado.dados, "TituloNossoNumero") == nosso &&
            Campo(registrado.dados, "CedenteContaCodigoBanco") == Campo(boleto, "CedenteContaCodigoBanco") &&
            Campo(registrado.dados, "CedenteContaNumero") == Campo(boleto, "CedenteContaNumero") &&
            !nosso.empty() && erros.empty())
          erros["TituloNossoNumero"] = "Já existe um boleto com este nosso número (" + id + ")";
      if (!erros.empty()) {
        falha.push_back({{"_erro", {{"erros", erros}}}, {"TituloNossoNumero", nosso}});
        continue;
      }
      State::Boleto novo;
      novo.id = "PB" + std::to_string(state->proximoId);
      novo.dados = boleto;
      try {
        Grava(state->folder, novo.id + ".json", boleto.dump(2));
      } catch (const std::exception& falha) {
        // The batch is refused whole: what it registered before goes with it.
        for (const Json& registrado : sucesso) {
          const std::string id = registrado["idintegracao"].get<std::string>();
          state->boletos.erase(id);
          state->ordem.erase(std::remove(state->ordem.begin(), state->ordem.end(), id), state->ordem.end());
          std::error_code erro;
          std::filesystem::remove(std::filesystem::path(state->folder) / (id + ".json"), erro);
        }
        return NaoGravado(falha);
      }
      ++state->proximoId;
      state->boletos[novo.id] = novo;
      state->ordem.push_back(novo.id);
      sucesso.push_back({{"idintegracao", novo.id}, {"situacao", novo.situacao}, {"TituloNossoNumero", nosso}});
    }
    return Resposta({{"_status", "sucesso"}, {"_dados", {{"_sucesso", sucesso}, {"_falha", falha}}}});
  }));

  server_.On("GET", "/api/v1/boletos", autorizado([state](const RecordedRequest& pedido) {
    Json dados = Json::array();
    std::lock_guard lock(state->mutex);
    for (const std::string& id : Ids(pedido.QueryParam("IdIntegracao"))) {
      auto boleto = state->boletos.find(id);
      if (boleto == state->boletos.end()) continue;
      dados.push_back({{"idintegracao", id}, {"situacao", boleto->second.situacao}, {"motivo", boleto->second.motivo}});
    }
    return Resposta({{"_status", "sucesso"}, {"_dados", dados}});
  }));

  server_.On("POST", "/api/v1/boletos/impressao/lote", autorizado([state](const RecordedRequest& pedido) {
    const Json corpo = Json::parse(Cp1252ToUtf8(pedido.body), nullptr, false);
    if (!corpo.is_object() || !corpo.contains("Boletos") || !corpo["Boletos"].is_array())
      return Resposta({{"_status", "erro"}, {"_mensagem", "Informe os boletos a imprimir"}}, 400);
    std::lock_guard lock(state->mutex);
    std::vector<std::string> ids;
    for (const Json& id : corpo["Boletos"]) {
      const std::string texto = id.is_string() ? id.get<std::string>() : id.dump();
      auto boleto = state->boletos.find(texto);
      if (boleto == state->boletos.end() || !Imprimivel(boleto->second.situacao))
        return Resposta({{"_status", "FALHA"},
                         {"_mensagem", "FALHA: o boleto " + texto + " não pode ser impresso"}});
      ids.push_back(texto);
    }
    const std::string protocolo = std::to_string(state->proximoProtocolo++);
    state->protocolos[protocolo] = ids;
    return Resposta({{"_status", "sucesso"}, {"_dados", {{"protocolo", protocolo}}}});
  }));

  server_.On("GET", "/api/v1/boletos/impressao/lote/*", autorizado([state](const RecordedRequest& pedido) {
    const std::string protocolo = pedido.path.substr(pedido.path.rfind('/') + 1);
    std::vector<Json> boletos;
    {
      std::lock_guard lock(state->mutex);
      auto lote = state->protocolos.find(protocolo);
      if (lote == state->protocolos.end())
        return Resposta({{"_status", "erro"}, {"_mensagem", "Protocolo " + protocolo + " não encontrado"}}, 404);
      for (const std::string& id : lote->second) boletos.push_back(state->boletos[id].dados);
    }
    const std::string pdf = PdfDoLote(boletos);
    {
      std::lock_guard lock(state->mutex);
      try {
        Grava(state->folder, "lote-" + protocolo + ".pdf", pdf);
      } catch (const std::exception& falha) {
        return NaoGravado(falha);
      }
    }
    return HttpReply::Bytes(pdf, "application/pdf");
  }));
}

BoletoRegistrationService::~BoletoRegistrationService() { server_.Stop(); }

std::string BoletoRegistrationService::Situacao(const std::string& idIntegracao) const {
  std::lock_guard lock(state_->mutex);
  auto boleto = state_->boletos.find(idIntegracao);
  return boleto == state_->boletos.end() ? "" : boleto->second.situacao;
}

void BoletoRegistrationService::SetSituacao(const std::string& idIntegracao, const std::string& situacao,
                                            const std::string& motivo) {
  std::lock_guard lock(state_->mutex);
  auto boleto = state_->boletos.find(idIntegracao);
  if (boleto == state_->boletos.end()) return;
  boleto->second.situacao = situacao;
  boleto->second.motivo = motivo;
}

std::vector<std::string> BoletoRegistrationService::Registrados() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> registrados;
  for (const std::string& id : state_->ordem) registrados.push_back(state_->boletos.at(id).dados.dump());
  return registrados;
}

}  // namespace korva::services
