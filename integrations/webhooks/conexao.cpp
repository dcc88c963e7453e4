/*
 * Sends JSON to a REST service whose address and login are kept in korva_mat.integracao_api, and
 * logs the calls in korva_mat.integracao_log. RequestJson does the round trip, judges the answer
 * and passes the texts to RegistraLog, which has GravaLog write the row at once or after the
 * caller's transaction. Error statuses come back as return values, while network failures and
 * answers of the wrong shape are raised. The object borrows the caller's database, which must
 * outlive both the object and the log writes it has deferred.
 */
#include "integrations/webhooks/conexao.h"

#include <chrono>
#include <cmath>

#include "frame/billing_checks.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/net/json_text.h"

namespace korva::integrations {

namespace {

constexpr const char* kSequenciaLog = "korva_mat.sq_integracao_log";
constexpr const char* kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Quorivel ERP! Campos esperados: status e message, por favor "
    "verifique!";
constexpr std::chrono::milliseconds kTempoConexao{15'000};
constexpr std::chrono::milliseconds kTempoResposta{60'000};

// Looks at the first letter alone, in upper case: "I" and "INSERT" both give POST, while "insert",
// an empty text or an unknown letter falls to PATCH.
std::string Verbo(const std::string& operacao) {
  switch (operacao.empty() ? '\0' : operacao[0]) {
    case 'I': return "POST";
    case 'U': return "PUT";
    case 'D': return "DELETE";
    case 'G': return "GET";
    default: return "PATCH";
  }
}

// The failure raised after the call was logged; `foraDoPadrao` marks the answer that lacked
// "status" or "message".
struct Falha {
  // Raised to the caller as it stands. In the log it is wrapped in an error JSON, unless the
  // service's own answer is kept there.
  std::string mensagem;
  bool foraDoPadrao = false;
  // Taken from the network error itself, so StatusDaFalha need not search the message in that
  // case.
  bool recusada = false;
};

// A refused connection is logged under the socket error number of a refused connection.
int StatusDaFalha(const Falha& falha) {
  if (falha.recusada) return 10061;
  const std::string texto = Trim(falha.mensagem);
  // Reads the code out of the message: in "Socket Error # 10061" the number starts at position 15
  // and the text is 20 long. The size test comes first because compare throws when its start lies
  // past the end. Other failures, an answer of the wrong shape included, are logged as 404.
  return texto.size() >= 20 && texto.compare(15, 5, "10061") == 0 ? 10061 : 404;
}

// dump would put quotes around a string, so a string is taken as it is; another value comes out as
// its JSON text, the number 42 as "42".
std::string TextoDoMembro(const nlohmann::ordered_json& valor) {
  return valor.is_string() ? valor.get<std::string>() : valor.dump();
}


// The next value of a sequence, read on `database`.
double ProximoSequencialEm(data::Database& database, const std::string& ASequencia) {
  const std::string nome = Trim(ASequencia);
  data::Query sequencia;
  sequencia.SetDatabase(&database);
  // A sequence name cannot be a bound parameter and becomes part of the SQL, so it must come from
  // a constant such as kSequenciaLog and not from data.
  sequencia.SQL.SetText("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
  try {
    sequencia.Open();
    return sequencia.FieldByName("SEQUENCIAL").AsFloat();
  } catch (const Exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}

// Writes the log row of one call on `conexao`, superseding the pending rows of the same key.
void GravaLog(data::Database& conexao, const std::string& nomeRecurso,
              const std::string& AServico, const std::string& AMetodoLog, int AStatusCode, const std::string& AChave,
              const std::string& AEnvio, const std::string& ARetorno, const std::optional<std::string>& AFalha) {
  const ResultadoIntegracao resultado = ResultadoPorStatus(AStatusCode);
  const std::string identificador = IdentificadorOperacao(AMetodoLog);

  data::Query TIntegracaoRecurso;
  TIntegracaoRecurso.SetDatabase(&conexao);
  // The service may be just a part of stored_procedure: "pedido" also matches "api/pedido". Among
  // several matches the lowest id_integracao_recurso is used.
  TIntegracaoRecurso.SQL.SetText(
      "SELECT * FROM korva_mat.integracao_recurso WHERE UPPER(nome_recurso) = UPPER(:nome_recurso) "
      "AND UPPER(stored_procedure) LIKE '%' || UPPER(:servico) || '%' ORDER BY id_integracao_recurso");
  TIntegracaoRecurso.ParamByName("nome_recurso").SetAsString(nomeRecurso);
  TIntegracaoRecurso.ParamByName("servico").SetAsString(AServico);
  TIntegracaoRecurso.Open();
  // A row needs its resource's id; without a matching resource the call goes unlogged and no error
  // is raised.
  if (TIntegracaoRecurso.IsEmpty()) return;
  const Variant idRecurso = TIntegracaoRecurso.FieldByName("id_integracao_recurso").AsVariant();
  TIntegracaoRecurso.Close();

  // Drawn before the UPDATE, which writes this number into the rows it closes.
  const Variant idLog(ProximoSequencialEm(conexao, kSequenciaLog));
  // If row 900 is pending for the same resource, operation and key when 905 is logged, it gets
  // id_resolve_integracao 905 and resolve_integracao 0. The number of rows closed decides below
  // whether the resource itself is updated.
  const int64_t superadas = conexao.Connection().Execute(
      "UPDATE korva_mat.integracao_log SET id_resolve_integracao = :id_log, resolve_integracao = 0 "
      "WHERE id_integracao_recurso = :id_recurso AND id_integracao_log < :id_log AND identificador = :identificador "
      "AND chave = :chave AND resolve_integracao = 1",
      {{"ID_LOG", idLog}, {"ID_RECURSO", idRecurso}, {"IDENTIFICADOR", Variant(identificador)}, {"CHAVE", Variant(AChave)}});

  // Masked once and used twice: as the stored answer, and as the message when no separate failure
  // text is given.
  const std::string retorno = MascaraCredenciais(ARetorno);
  conexao.Connection().Execute(
      "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, "
      "chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao) VALUES (:id_log, "
      ":id_recurso, :agora, :identificador, :chave, :situacao, :envio, :retorno, :mensagem, :resolve)",
      {{"ID_LOG", idLog},
       {"ID_RECURSO", idRecurso},
       {"AGORA", Variant::FromDate(Now())},
       {"IDENTIFICADOR", Variant(identificador)},
       {"CHAVE", Variant(AChave)},
       {"SITUACAO", Variant(resultado.situacao)},
       {"ENVIO", Variant(MascaraCredenciais(AEnvio))},
       {"RETORNO", Variant(retorno)},
       {"MENSAGEM", Variant(AFalha ? MascaraCredenciais(*AFalha) : retorno)},
       {"RESOLVE", Variant(resultado.resolveIntegracao)}});

  // The resource's pointer and last message follow only a call that superseded nothing.
  if (superadas == 0)
    conexao.Connection().Execute(
        "UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :ponteiro, ultima_mensagem = :mensagem "
        "WHERE id_integracao_recurso = :id_recurso",
        {{"PONTEIRO", Variant(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()))},
         {"MENSAGEM", Variant(resultado.ultimaMensagem)},
         {"ID_RECURSO", idRecurso}});
}

}  // namespace

// Keeps a reference and opens no connection of its own, so a closed database is refused here and
// not at the first query. The timeouts set here hold for the requests the object sends.
TConexao::TConexao(data::Database& principal) : principal_(principal) {
  if (!principal_.Connected()) throw EDatabaseError("Não foi possível conectar ao banco de dados.");
  idHTTP.SetConnectTimeout(kTempoConexao);
  idHTTP.SetTimeout(kTempoResposta);
  idHTTP.SetHttpVersion(net::HttpVersion::Http11);
}

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  return RecursoIntegracaoAtivo(ANomeApi, ANomeRecurso);
}

// Gives the service path of a resource, or the resource name itself when nothing matches or the
// path is null. ANomeApi may be just a part of the stored name, and APIs without an address are
// left out.
std::string TConexao::RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  data::Query consulta;
  consulta.SetDatabase(&principal_);
  consulta.SQL.SetText(
      "SELECT r.stored_procedure FROM korva_mat.integracao_recurso r, korva_mat.integracao_api a "
      "WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) "
      "AND UPPER(a.nome) LIKE '%' || UPPER(:nome_api) || '%' AND a.url IS NOT NULL "
      "ORDER BY r.id_integracao_recurso");
  consulta.ParamByName("nome_recurso").SetAsString(ANomeRecurso);
  consulta.ParamByName("nome_api").SetAsString(ANomeApi);
  consulta.Open();
  if (consulta.IsEmpty() || consulta.FieldByName("stored_procedure").IsNull()) return ANomeRecurso;
  return consulta.FieldByName("stored_procedure").AsString();
}

// The reverse lookup, used for logging. Here stored_procedure must equal the service apart from
// letter case. An unknown service comes back unchanged, and GravaLog then looks for it as a
// resource name.
std::string TConexao::RetornaNomeRecurso(const std::string& ANomeApi, const std::string& AServico) {
  data::Query consulta;
  consulta.SetDatabase(&principal_);
  consulta.SQL.SetText(
      "SELECT r.nome_recurso FROM korva_mat.integracao_recurso r, korva_mat.integracao_api a "
      "WHERE a.id_integracao_api = r.id_integracao_api AND UPPER(r.stored_procedure) = UPPER(:servico) "
      "AND UPPER(a.nome) LIKE '%' || UPPER(:nome_api) || '%' AND a.url IS NOT NULL "
      "ORDER BY r.id_integracao_recurso");
  consulta.ParamByName("servico").SetAsString(AServico);
  consulta.ParamByName("nome_api").SetAsString(ANomeApi);
  consulta.Open();
  if (consulta.IsEmpty()) return AServico;
  return consulta.FieldByName("nome_recurso").AsString();
}

// Case-sensitive on the first letter, like Verbo, but with no word of its own for G, which gives
// "update".
std::string TConexao::RetornaOperacao(const std::string& AOperacao) {
  const char letra = AOperacao.empty() ? '\0' : AOperacao[0];
  if (letra == 'D') return "delete";
  if (letra == 'I') return "insert";
  return "update";
}

nlohmann::ordered_json TConexao::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                                 const std::string& Aid_integracao) {
  double id = 0;
  // Text that is not a number is sent as id 0.
  if (!TryStrToFloat(Aid_integracao, id)) id = 0;
  nlohmann::ordered_json head;
  head["documento"] = ADocumento;
  head["operacao"] = AOperacao;
  // Whole values go out as JSON integers, 123 and not 123.0, while 12.5 stays a fraction. The
  // limit lies just under 2 to the 53rd, up to which a double holds every whole number exactly,
  // and the cast to long long cannot overflow.
  if (std::trunc(id) == id && std::fabs(id) < 9e15)
    head["id_integracao"] = static_cast<long long>(id);
  else
    head["id_integracao"] = id;
  return head;
}

// AStatusCode is written once an answer has arrived, so after a network failure it still holds the
// caller's value. AJsonRetorno "N" has the answer parsed and judged; with another value the text
// is returned as received, apart from the renamed message member.
std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const nlohmann::ordered_json& AJson, int& AStatusCode,
                                  const std::string& AMetodoLog, const std::string& AJsonRetorno) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and here, outside
  // the try, that would skip the log.
  const std::string envio = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string resposta;
  Falha falha;
  try {
    data::Query TDadosAPI;
    TDadosAPI.SetDatabase(&principal_);
    TDadosAPI.SQL.SetText(
        "SELECT id_integracao_api, nome, url, TRIM(usuario) usuario, TRIM(senha) senha "
        "FROM korva_mat.integracao_api WHERE UPPER(nome) = UPPER(:nome)");
    TDadosAPI.ParamByName("nome").SetAsString(ANomeApi);
    TDadosAPI.Open();
    // Leaves before any request: no log row is written and AStatusCode is not set.
    if (TDadosAPI.IsEmpty() || TDadosAPI.FieldByName("url").IsNull()) return RetornaJsonErro("URL API não informado.");
    std::string url = TDadosAPI.FieldByName("url").AsString();
    // Takes off one trailing slash, since another is added before the service: "host/api/" and
    // "pedido" give "host/api/pedido".
    if (!url.empty() && url.back() == '/') url.pop_back();

    idHTTP.SetUserAgent("Mozilla/3.0 (compatible; Indy Library)");
    // The client is shared by the object's calls, so the login is set anew for each; otherwise one
    // API would be sent the login of another.
    idHTTP.SetBasicAuth(TDadosAPI.FieldByName("usuario").AsString(), TDadosAPI.FieldByName("senha").AsString());
    TDadosAPI.Close();
    net::HttpRequest pedido;
    pedido.method = Verbo(AOperacao);
    pedido.url = url + "/" + AServico;
    pedido.body = envio;
    pedido.headers = {{"Content-Type", "application/json"},
                      {"Content-Encoding", "UTF-8"},
                      {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    const net::HttpResponse http = idHTTP.Send(pedido);
    resposta = http.Text();
    if (!http.IsSuccess()) {
      // An error status is data for the caller: logged and returned, never raised.
      AStatusCode = static_cast<int>(http.status);
      // A 403 without a body would tell the caller nothing, so an error JSON takes its place.
      // Other empty answers stay empty.
      const std::string resultado = AStatusCode == 403 && Trim(resposta).empty()
                                        ? RetornaJsonErro("403 : Permissão negada")
                                        : resposta;
      RegistraLog(AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, resultado, ANomeApi, std::nullopt);
      return resultado;
    }
    AStatusCode = static_cast<int>(http.status);

    // Lets a service answer with "mensagem". The 10 is the length of that word with its quotes,
    // and just the first occurrence is renamed, so the log and the caller see "message".
    const auto mensagem = resposta.find("\"mensagem\"");
    if (mensagem != std::string::npos) resposta.replace(mensagem, 10, "\"message\"");
    // A plain text search, not a parse: the two words may stand anywhere in the answer.
    if (resposta.find("status") == std::string::npos || resposta.find("message") == std::string::npos) {
      // Set before the throw, because the handler receives just the message; the code after it
      // needs the flag to keep the raw answer for the log.
      falha.foraDoPadrao = true;
      throw Exception(kForaDoPadrao);
    }
    // Logged before the status member is judged. With AJsonRetorno "N", a status other than "OK"
    // therefore leads to a second row, written as a failure at the end.
    RegistraLog(AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, resposta, ANomeApi, std::nullopt);
    if (AJsonRetorno != "N") return resposta;

    nlohmann::ordered_json documento;
    try {
      // The outer handlers do not catch the JSON library's exceptions, so a parse error is turned
      // into an Exception here; otherwise it would leave without being logged as a failure.
      documento = net::ParseOrderedJson(resposta);
    } catch (const nlohmann::json::exception&) {
      throw Exception("O retorno do WebHooks não é um JSON válido: " + resposta);
    }
    // The search above can be met by an array or by nested members; an answer without a top-level
    // status is returned unjudged.
    if (!documento.is_object() || !documento.contains("status")) return resposta;
    // Must be exactly the string "OK"; "ok" or the number 200 is taken as a refusal and raised
    // with the service's message.
    if (documento["status"].is_string() && documento["status"].get<std::string>() == "OK") return "OK";
    throw Exception(documento.contains("message") ? TextoDoMembro(documento["message"]) : resposta);
  } catch (const net::ENetError& erro) {
    falha.mensagem = erro.what();
    falha.recusada = erro.ConnectionRefused();
  } catch (const Exception& erro) {
    falha.mensagem = erro.what();
  }

  // An answer of the wrong shape is logged as it came, so it can be examined; for other failures
  // the message is wrapped in an error JSON.
  const std::string resultado = falha.foraDoPadrao && !resposta.empty() ? resposta : RetornaJsonErro(falha.mensagem);
  try {
    // The raw answer does not say what was wrong with it, so in that case the failure text is
    // passed separately and becomes the row's message.
    RegistraLog(AServico, AMetodoLog, StatusDaFalha(falha), Aid_integracao, envio, resultado, ANomeApi,
                falha.foraDoPadrao ? std::optional<std::string>(falha.mensagem) : std::nullopt);
  } catch (const Exception&) {
    // The call's own failure is what the caller must see; a log that cannot be written (the
    // failure may be that very log) does not replace it.
  }
  throw Exception(falha.mensagem);
}

void TConexao::RegistraLog(const std::string& AServico, const std::string& AMetodoLog, int AStatusCode,
                           const std::string& AChave, const std::string& AEnvio, const std::string& ARetorno,
                           const std::string& ANomeApi, const std::optional<std::string>& AFalha) {
  // Looked up right away, even when the write is deferred, so the callback needs nothing from this
  // object.
  const std::string nomeRecurso = RetornaNomeRecurso(ANomeApi, AServico);
  // Outside a transaction the row is written now, committed by itself, and a failure to write it
  // is the call's failure.
  if (!principal_.InTransaction()) {
    GravaLog(principal_, nomeRecurso, AServico, AMetodoLog, AStatusCode, AChave, AEnvio, ARetorno, AFalha);
    return;
  }
  // Within the caller's transaction (the invoicing run's) the row is written as soon as that
  // transaction ends, committed by itself, so that a rollback after the failure it tells of does
  // not take it along.
  data::Database& principal = principal_;
  // The texts are captured by value because the caller's strings may be gone when the transaction
  // ends. The database is captured by reference, and not through this, so the TConexao may be
  // destroyed earlier while the database may not.
  principal_.AfterTransaction([&principal, nomeRecurso, AServico, AMetodoLog, AStatusCode, AChave, AEnvio, ARetorno,
                               AFalha] {
    GravaLog(principal, nomeRecurso, AServico, AMetodoLog, AStatusCode, AChave, AEnvio, ARetorno, AFalha);
  });
}

}  // namespace korva::integrations
