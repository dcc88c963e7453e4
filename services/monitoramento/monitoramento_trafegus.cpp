// Trafegus at the trip-monitoring stand-in: its master data (vehicles, drivers, delivery assistants,
// carriers) searched by document and registered, and the trips of registered records with their
// status changes.
#include <cctype>

#include "platform/base/document_numbers.h"
#include "platform/base/text.h"
#include "platform/net/base64.h"
#include "services/monitoramento/monitoramento_estado.h"
#include "services/monitoramento/monitoramento_service.h"

namespace korva::services::monitoramento {

namespace {

// Used both to register the route and to measure how much of the path to cut off, so the two can't
// drift apart.
constexpr const char* kBase = "/trafegus/ws/";

// One row drives a kind's whole handling: its path, the key it is stored under, and its answers.
// nome also names the place its records are saved in, so changing it would leave the records
// already saved unread.
struct Tipo {
  const char* nome;        // path and member of the request
  const char* documento;   // member of the record that identifies it
  const char* codigo;      // member of the creation's answer
  const char* descricao;
};

const Tipo kTipos[] = {{"veiculo", "placa", "codigo_veiculo", "Veículo"},
                       {"motorista", "cpf_motorista", "codigo_motorista", "Motorista"},
                       {"ajudante", "cpf_ajudante", "codigo_embarcador", "Ajudante"},
                       {"transportador", "documento_transportador", "codigo_transportador", "Transportador"}};

// A plate without blanks and hyphens, in upper case.
std::string Placa(const std::string& texto) {
  // "abc-1d23" and "ABC 1D23" both become "ABC1D23". Other signs are kept, and are left for
  // PlacaValida to refuse.
  std::string placa;
  for (char c : texto)
    if (c != ' ' && c != '-') placa += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return placa;
}

// Three letters, a digit, a letter or digit, two digits (the old plates and Mercosul's).
bool PlacaValida(const std::string& placa) {
  // The length test protects the indexes below. Expects the output of Placa: "ABC1234" and
  // "ABC1D23" pass, while "ABCD123" fails at its fourth character and "ABC-1234" by its length.
  if (placa.size() != 7) return false;
  for (int i = 0; i < 3; ++i)
    if (!std::isalpha(static_cast<unsigned char>(placa[i]))) return false;
  return std::isdigit(static_cast<unsigned char>(placa[3])) && std::isalnum(static_cast<unsigned char>(placa[4])) &&
         std::isdigit(static_cast<unsigned char>(placa[5])) && std::isdigit(static_cast<unsigned char>(placa[6]));
}

// The key records are stored and searched under. Registration, search and reload all go through
// it, so a document typed with or without punctuation reaches the same record.
std::string Documento(const Tipo& tipo, const std::string& texto) {
  return std::string(tipo.nome) == "veiculo" ? Placa(texto) : OnlyDigits(texto);
}

// Reads a member as text whether the client sent a string or a number: "35" and 35 both give "35".
// A missing or null member gives "", and so does anything that isn't an object, so callers have
// one test for "not informed".
std::string Texto(const Json& objeto, const char* nome) {
  if (!objeto.is_object() || !objeto.contains(nome) || objeto[nome].is_null()) return "";
  return objeto[nome].is_string() ? objeto[nome].get<std::string>() : objeto[nome].dump();
}

// What a record of that kind lacks or has wrong.
Json Erros(const Tipo& tipo, const Json& registro) {
  // Gathers every problem instead of stopping at the first; an empty array means the record can be
  // registered. An empty record, which is what a malformed request becomes, fails on each required
  // member.
  Json erros = Json::array();
  const std::string nome = tipo.nome, documento = Texto(registro, tipo.documento);
  if (nome == "veiculo") {
    // The plate is tested in its normalized form, but the message quotes it as it was sent.
    if (!PlacaValida(Placa(documento))) erros.push_back("Placa inválida: \"" + documento + "\".");
    if (Texto(registro, "tipo_veiculo").empty()) erros.push_back("Tipo do veículo não informado.");
  } else if (nome == "transportador") {
    // A carrier may be a company or a person, so either kind of number will do.
    if (!ValidCnpj(documento) && !ValidCpf(documento))
      erros.push_back("CNPJ/CPF do transportador inválido: \"" + documento + "\".");
    if (Texto(registro, "razao_social").empty()) erros.push_back("Razão social não informada.");
  } else {
    // Drivers and delivery assistants share these rules.
    if (!ValidCpf(documento)) erros.push_back("CPF inválido: \"" + documento + "\".");
    if (Texto(registro, "nome").empty()) erros.push_back("Nome não informado.");
  }
  return erros;
}

// Encodes the expected user and password and compares the whole header, so nothing sent by the
// client has to be decoded. The scheme must be written exactly "Basic ".
bool Autorizado(const RecordedRequest& pedido) {
  return pedido.Header("Authorization") ==
         "Basic " + net::Base64Encode(std::string(MonitoramentoService::kUsuarioDemonstracao) + ":" +
                                      MonitoramentoService::kSenhaDemonstracao);
}

// A new trip's refusals: what it lacks, or a record it names that Trafegus does not know.
Json ErrosViagem(const Estado& estado, const Json& viagem) {
  Json erros = Json::array();
  if (!viagem.is_object() || viagem.empty()) {
    // Returns at once, so an empty trip gets this single message and not one for each missing
    // member.
    erros.push_back("Viagem sem dados.");
    return erros;
  }
  // Looks up with find, which adds nothing for a kind without records. The document must already
  // be in the form Documento gives, hence the OnlyDigits and Placa in the calls below.
  const auto conhecido = [&estado](const char* tipo, const std::string& documento) {
    const auto registros = estado.cadastros.find(tipo);
    return registros != estado.cadastros.end() && registros->second.count(documento) > 0;
  };
  if (Texto(viagem, "viag_codigo_externo").empty()) erros.push_back("Código externo da viagem não informado.");
  if (Texto(viagem, "viag_pgpg_codigo").empty()) erros.push_back("Plano de gerenciamento de risco não informado.");
  if (!conhecido("transportador", OnlyDigits(Texto(viagem, "documento_transportador"))))
    erros.push_back("Transportador não cadastrado: " + Texto(viagem, "documento_transportador") + ".");
  // The list is checked for presence, type and content before the loop; after that each
  // unregistered vehicle adds a message of its own. Drivers are treated the same way.
  if (!viagem.contains("veiculos") || !viagem["veiculos"].is_array() || viagem["veiculos"].empty())
    erros.push_back("Viagem sem veículo.");
  else
    for (const Json& v : viagem["veiculos"])
      if (!conhecido("veiculo", Placa(Texto(v, "placa")))) erros.push_back("Veículo não cadastrado: " + Texto(v, "placa") + ".");
  if (!viagem.contains("motoristas") || !viagem["motoristas"].is_array() || viagem["motoristas"].empty())
    erros.push_back("Viagem sem motorista.");
  else
    for (const Json& m : viagem["motoristas"])
      if (!conhecido("motorista", OnlyDigits(Texto(m, "cpf_moto")))) erros.push_back("Motorista não cadastrado: " + Texto(m, "cpf_moto") + ".");
  if (!viagem.contains("origem") || !viagem.contains("destino")) erros.push_back("Origem e destino da viagem são obrigatórios.");
  // A trip blocks its external code while it is scheduled (0) or activated (1). Cancelling it (2)
  // frees the code for a new trip.
  for (const auto& [codigo, existente] : estado.viagensTrafegus)
    if (Texto(existente, "viag_codigo_externo") == Texto(viagem, "viag_codigo_externo") &&
        existente.value("status", 0) != 2)
      erros.push_back("Já existe a viagem " + std::to_string(codigo) + " para o código externo " +
                      Texto(viagem, "viag_codigo_externo") + ".");
  return erros;
}

// With nothing after "viagem" this creates a trip, otherwise resto is the code of the trip whose
// status changes. The handler calls it with the mutex held.
HttpReply Viagem(Estado& estado, const RecordedRequest& pedido, const std::string& resto) {
  if (resto.empty()) {
    if (pedido.method != "POST") return RespostaJson({{"mensagem", Json::array({"Método não permitido."})}}, 405);
    const Json corpo = Corpo(pedido);
    // Only the first trip of the array is read. Any other shape, including a body that isn't JSON,
    // becomes an empty object, which ErrosViagem turns into a refusal.
    const Json viagem = corpo.contains("viagem") && corpo["viagem"].is_array() && !corpo["viagem"].empty()
                            ? corpo["viagem"][0]
                            : Json::object();
    const Json erros = ErrosViagem(estado, viagem);
    // A refusal goes out with status 200; the client tells it from a success by the absence of
    // "cod_viagem".
    if (!erros.empty()) return RespostaJson({{"mensagem", erros}});
    // The code is taken only after the checks, so a refused trip uses up no number.
    const long long codigo = ++estado.sequencia;
    Json registro = viagem;
    registro["cod_viagem"] = codigo;
    registro["status"] = 0;  // scheduled
    estado.viagensTrafegus[codigo] = registro;
    estado.registros.Grava("trafegus/viagens", std::to_string(codigo), registro);
    return RespostaJson({{"cod_viagem", codigo}, {"mensagem", Json::array({"Viagem incluída com sucesso."})}});
  }
  if (pedido.method != "PUT") return RespostaJson({{"mensagem", Json::array({"Método não permitido."})}}, 405);
  const auto viagem = estado.viagensTrafegus.find(std::atoll(resto.c_str()));
  if (viagem == estado.viagensTrafegus.end())
    return RespostaJson({{"mensagem", Json::array({"Viagem não encontrada: " + resto + "."})}}, 404);
  const Json corpo = Corpo(pedido);
  // A body without a status gives 0, which the test below refuses along with every value other
  // than 1 and 2.
  const int novo = corpo.contains("status_viagem") ? corpo["status_viagem"].value("id_novo_status", 0) : 0;
  const int atual = viagem->second.value("status", 0);
  // What remains allowed is 0 to 1, 0 to 2 and 1 to 2. Nothing leaves a cancelled trip, and an
  // activated one can't be activated again.
  if ((novo != 1 && novo != 2) || atual == 2 || (novo == 1 && atual == 1))
    return RespostaJson({{"mensagem", Json::array({"Mudança de status não permitida para a viagem " + resto + "."})}}, 409);
  viagem->second["status"] = novo;
  estado.registros.Grava("trafegus/viagens", resto, viagem->second);
  return RespostaJson({{"mensagem", Json::array({novo == 1 ? "Viagem efetivada." : "Viagem cancelada."})}}, 201);
}

}  // namespace

// Everything saved is read back before the handler is registered, so no request is answered from a
// half-filled state.
void RotasTrafegus(LoopbackHttpServer& server, std::shared_ptr<Estado> estado) {
  // The key is worked out again from the record's own document, not taken from the name it was
  // saved under.
  for (const Tipo& tipo : kTipos)
    for (auto& [documento, registro] : estado->registros.Le(std::string("trafegus/") + tipo.nome))
      estado->cadastros[tipo.nome][Documento(tipo, Texto(registro, tipo.documento))] = registro;
  for (auto& [codigo, viagem] : estado->registros.Le("trafegus/viagens"))
    estado->viagensTrafegus[viagem.value("cod_viagem", 0LL)] = viagem;
  // Trips and records share one counter, so it is raised to the highest code of either. With trip
  // 1004 and a driver 1007 saved, the next code is 1008.
  for (const auto& [codigo, viagem] : estado->viagensTrafegus) estado->sequencia = std::max(estado->sequencia, codigo);
  for (const auto& [tipo, registros] : estado->cadastros)
    for (const auto& [documento, registro] : registros)
      estado->sequencia = std::max(estado->sequencia, registro.value("codigo", 0LL));

  server.On("*", std::string(kBase) + "*", [estado](const RecordedRequest& pedido) {
    // Credentials come first and the application code second, so a request wrong in both gets 401.
    // Both tests need only the request and constants, and so run before the lock.
    if (!Autorizado(pedido)) return RespostaJson({{"mensagem", Json::array({"Usuário ou senha inválidos."})}}, 401);
    if (pedido.Header("X-App-Trafegus") != MonitoramentoService::kCodigoAplicacaoDemonstracao)
      return RespostaJson({{"mensagem", Json::array({"Aplicação não autorizada (X-App-Trafegus)."})}}, 403);
    std::lock_guard lock(estado->mutex);
    const std::string caminho = pedido.path.substr(std::string(kBase).size());
    const size_t barra = caminho.find('/');
    // Without a slash barra is npos and substr takes the whole path. "motorista/123" gives
    // "motorista" and "123", while "motorista" alone leaves resto empty.
    const std::string recurso = caminho.substr(0, barra);
    const std::string resto = barra == std::string::npos ? "" : caminho.substr(barra + 1);
    // Trips aren't a row of kTipos, so they branch off before the table is searched.
    if (recurso == "viagem") return Viagem(*estado, pedido, resto);
    for (const Tipo& tipo : kTipos) {
      if (recurso != tipo.nome) continue;
      std::map<std::string, Json>& registros = estado->cadastros[tipo.nome];
      if (pedido.method == "GET") {
        const auto registro = registros.find(Documento(tipo, resto));
        // An unknown document is also answered with status 200; the client has to look for
        // "codigo" or "mensagem".
        if (registro == registros.end())
          return RespostaJson({{"mensagem", std::string(tipo.descricao) + " não encontrado: " + resto + "."}});
        return RespostaJson({{"codigo", std::to_string(registro->second.value("codigo", 0LL))},
                             {tipo.nome, registro->second}});
      }
      if (pedido.method != "POST") return RespostaJson({{"mensagem", "Método não permitido."}}, 405);
      const Json corpo = Corpo(pedido);
      const Json registro = corpo.contains(tipo.nome) && corpo[tipo.nome].is_array() && !corpo[tipo.nome].empty()
                                ? corpo[tipo.nome][0]
                                : Json::object();
      const Json erros = Erros(tipo, registro);
      // Like the trip's refusals, these go out with status 200; a success carries the same "error"
      // member as an empty array.
      if (!erros.empty()) return RespostaJson({{"error", erros}});
      const std::string documento = Documento(tipo, Texto(registro, tipo.documento));
      Json novo = registro;
      const auto existente = registros.find(documento);
      // Registering a known document again keeps its code and replaces the rest of the record; a
      // new document takes the next number. Either way, a "codigo" sent by the client is
      // overwritten.
      novo["codigo"] = existente != registros.end() ? existente->second.value("codigo", 0LL) : ++estado->sequencia;
      registros[documento] = novo;
      estado->registros.Grava(std::string("trafegus/") + tipo.nome, documento, novo);
      return RespostaJson({{tipo.codigo, std::to_string(novo.value("codigo", 0LL))}, {"error", Json::array()}});
    }
    return RespostaJson({{"mensagem", "Recurso não encontrado: " + recurso + "."}}, 404);
  });
}

}  // namespace korva::services::monitoramento
