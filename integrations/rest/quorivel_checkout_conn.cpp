/*
 * Sends one JSON request to an API held in the registry and turns what comes back into "OK" or an
 * error JSON worded for a clerk. RequestJson drives the path: it reads the API's row through
 * AbreDadosAPI, sets address and credentials on the shared REST client, runs the call, explains a
 * refusal through CausaDaRecusa and hands the outcome to RegistraLog. The log row is written by
 * GravaLogCheckout, at once or after the caller's transaction. The statements run on the session
 * given to the constructor, and FDConnection has to bind the two member queries to it before they
 * are opened.
 */
#include "integrations/rest/quorivel_checkout_conn.h"

#include <cctype>
#include <chrono>
#include <utility>

#include "frame/falha_servico.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/net/json_text.h"

namespace korva::integrations {

namespace {

constexpr const char* kSequenciaLog = "korva_mat.sq_integracao_log";
// Applied once in the constructor; a caller can change them afterwards through Http().
constexpr std::chrono::milliseconds kTempoConexao{15'000};
constexpr std::chrono::milliseconds kTempoResposta{60'000};

std::string Trim(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  // Blank text leaves here, because substr with npos as its start would throw.
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
}

std::string Verbo(const std::string& operacao) {
  // Only the first letter counts and case matters: "G" gives GET, while "g" or an empty operation
  // falls to PATCH.
  switch (operacao.empty() ? '\0' : operacao[0]) {
    case 'I': return "POST";
    case 'G': return "GET";
    case 'U': return "PUT";
    case 'D': return "DELETE";
    default: return "PATCH";
  }
}

// One log row of a call of a registered resource (none when the resource is not registered for
// the API), and the resource's pointer and last message.
void GravaLogCheckout(data::Database& sessao, const std::string& AIdAPI, const std::string& ARecurso,
                      const std::string& AMetodoLog, int AStatusCode, const std::string& AChave,
                      const std::string& AEnvio, const std::string& ARetorno, TDateTime quando) {
  // Worked out once from the status code, so that the log row and the resource's last message
  // describe the same outcome.
  const ResultadoIntegracao resultado = ResultadoPorStatus(AStatusCode);
  data::Query recurso;
  recurso.SetDatabase(&sessao);
  // The name matches whatever its case; if a name is registered twice, the lowest id takes the
  // log.
  recurso.SQL.SetText(
      "SELECT id_integracao_recurso FROM korva_mat.integracao_recurso WHERE UPPER(nome_recurso) = "
      "UPPER(:nome_recurso) AND id_integracao_api = :id_api ORDER BY id_integracao_recurso");
  recurso.ParamByName("nome_recurso").SetAsString(ARecurso);
  recurso.ParamByName("id_api").SetAsFloat(StrToFloat(AIdAPI));
  recurso.Open();
  // Leaving before the sequence is read means an unregistered resource uses up no log number.
  if (recurso.IsEmpty()) return;
  const Variant idRecurso = recurso.FieldByName("id_integracao_recurso").AsVariant();
  recurso.Close();

  data::Query sequencia;
  sequencia.SetDatabase(&sessao);
  sequencia.SQL.SetText(std::string("SELECT ") + kSequenciaLog + ".NEXTVAL SEQUENCIAL FROM DUAL");
  try {
    sequencia.Open();
  } catch (const Exception&) {
    throw Exception(std::string("Sequence ") + kSequenciaLog + " não existe!");
  }
  // The id is drawn ahead of the insert because the update of the texts has to find the same row.
  const Variant idLog = sequencia.FieldByName("SEQUENCIAL").AsVariant();

  sql::Connection& conexao = sessao.Connection();
  // The row goes in first with its outcome, and the long texts follow in a separate update.
  // Outside a transaction each statement commits by itself, so the row stays even if storing the
  // texts fails.
  conexao.Execute(
      "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, "
      "identificador, chave, situacao, resolve_integracao) VALUES (:id_log, :id_recurso, :agora, "
      ":identificador, :chave, :situacao, :resolve)",
      {{"ID_LOG", idLog},
       {"ID_RECURSO", idRecurso},
       {"AGORA", Variant::FromDate(quando)},
       {"IDENTIFICADOR", Variant(IdentificadorOperacao(AMetodoLog))},
       {"CHAVE", Variant(AChave)},
       {"SITUACAO", Variant(resultado.situacao)},
       {"RESOLVE", Variant(resultado.resolveIntegracao)}});
  // Sent and returned texts both pass through the mask before they are stored; the masked return
  // fills json_retorno and mensagem_retorno alike.
  const std::string retorno = MascaraCredenciais(ARetorno);
  conexao.Execute(
      "UPDATE korva_mat.integracao_log SET json_envio = :envio, json_retorno = :retorno, "
      "mensagem_retorno = :mensagem WHERE id_integracao_log = :id_log",
      {{"ENVIO", Variant(MascaraCredenciais(AEnvio))},
       {"RETORNO", Variant(retorno)},
       {"MENSAGEM", Variant(retorno)},
       {"ID_LOG", idLog}});
  // The pointer is the moment of the call, taken in RegistraLog, not the moment of this write,
  // which may come later.
  conexao.Execute(
      "UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :ponteiro, ultima_mensagem = :mensagem "
      "WHERE id_integracao_recurso = :id_recurso",
      {{"PONTEIRO", Variant(FormatDateTime("dd/mm/yyyy hh:nn:ss", quando))},
       {"MENSAGEM", Variant(resultado.ultimaMensagem)},
       {"ID_RECURSO", idRecurso}});
}

// Starts in lower case because it is placed in the middle of sentences, after "Erro ao executar a
// requisição: ".
constexpr const char* kCheckout = "o checkout de cartão";

// The payment link's field a refusal names, in the clerk's words ("productRequest.price": "valor").
std::string NomeDoCampo(std::string campo) {
  // The 8 is the length of "Request.", so "productRequest.shipping.type" becomes "shipping.type"
  // and then "tipo de frete". A name without that marker is kept whole.
  if (const size_t ponto = campo.find("Request."); ponto != std::string::npos) campo.erase(0, ponto + 8);
  // The lower-case copy serves the comparison; campo keeps its own spelling for the case where no
  // entry matches.
  std::string chave = campo;
  for (char& c : chave) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, const char*> kNomes[] = {
      {"name", "nome"},          {"description", "descrição dos produtos"},
      {"price", "valor"},        {"weight", "peso"},
      {"softdescriptor", "identificação na fatura"}, {"shipping.type", "tipo de frete"},
      {"type", "tipo"},          {"expirationdate", "validade do link"},
      {"body", "conteúdo da requisição"}};
  // Whole names are compared, so "shipping.type" and "type" cannot be confused and the order of
  // the table does not matter.
  for (const auto& [nome, texto] : kNomes)
    if (chave == nome) return texto;
  return campo;
}

// What a refusal of the checkout says, in the clerk's words: the credentials, the fields of the
// document it refused, a record it does not know, or its own error.
std::string CausaDaRecusa(int status, const std::string& resposta, TAutenticacao autenticacao) {
  const std::string http = " (HTTP " + std::to_string(status) + ")";
  // The same refusal is worded by the kind of authentication, so the clerk knows whether to look
  // at the token or at the user and password.
  if (status == 401 || status == 403)
    return std::string(kCheckout) +
           (autenticacao == TAutenticacao::OAUTH2 ? " recusou o token de acesso" : " recusou o usuário ou a senha") +
           http + ". Verifique o cadastro da API.";
  if (status == 400) {
    std::string campos;
    // Starts as JSON null and stays so when parsing fails, which makes the is_object test below
    // false and leaves the field list empty.
    nlohmann::ordered_json json;
    try {
      json = net::ParseOrderedJson(resposta);
    } catch (const nlohmann::json::exception&) {
      // An answer that is no JSON names no field.
    }
    // With modelState holding the keys "productRequest.price" and "productRequest.name", the
    // sentence ends in "(HTTP 400): verifique valor, nome." The type tests come first because
    // looking up a key in a value that is no object throws.
    if (json.is_object() && json.contains("modelState") && json["modelState"].is_object())
      for (const auto& item : json["modelState"].items())
        campos += (campos.empty() ? "" : ", ") + NomeDoCampo(item.key());
    return std::string(kCheckout) + " recusou o documento" + http +
           (campos.empty() ? "." : ": verifique " + campos + ".");
  }
  if (status == 404) return std::string(kCheckout) + " não encontrou o registro pedido" + http + ".";
  // Takes the remaining codes above 299, redirects such as 302 included.
  return std::string(kCheckout) + " respondeu com erro" + http + ". Tente novamente mais tarde.";
}

}  // namespace

std::string RespostaPagamentoExpirado() {
  // One instant serves the three createdDate members, so they cannot differ by a second. The
  // quotes in the format keep the T literal.
  const std::string agora = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", Now());
  // Built from the inside out, since an assignment copies the object as it stands: the payment
  // must be complete before it enters the order, and the order before it enters the answer.
  nlohmann::ordered_json pagamento;
  pagamento["$id"] = "3";
  pagamento["price"] = "0";
  pagamento["numberOfPayments"] = "1";
  pagamento["createdDate"] = agora;
  pagamento["status"] = "EXPIRED";
  nlohmann::ordered_json pedido;
  pedido["$id"] = "2";
  pedido["orderNumber"] = "";
  pedido["createdDate"] = agora;
  pedido["payment"] = pagamento;
  nlohmann::ordered_json resposta;
  resposta["$id"] = "1";
  resposta["productId"] = "";
  resposta["createdDate"] = agora;
  resposta["orders"] = nlohmann::ordered_json::array({pedido});
  return resposta.dump();
}

// Keeps a reference and does not test the connection yet. The database must outlive this object
// and also any log write still waiting for a transaction to end.
TQuorivelCheckoutConn::TQuorivelCheckoutConn(data::Database& principal) : sessao_(principal) {
  RESTClient.Http().SetConnectTimeout(kTempoConexao);
  RESTClient.Http().SetTimeout(kTempoResposta);
}

TQuorivelCheckoutConn::~TQuorivelCheckoutConn() {
  TDadosAPI.Close();
  TIntegracaoRecurso.Close();
}

data::Database& TQuorivelCheckoutConn::FDConnection() {
  // Tested before the queries are bound, so a missing session shows up as this message and not as
  // a failure of some later statement.
  if (!sessao_.Connected()) throw EDatabaseError("Não foi possível conectar ao banco de dados.");
  TDadosAPI.SetDatabase(&sessao_);
  TIntegracaoRecurso.SetDatabase(&sessao_);
  return sessao_;
}

void TQuorivelCheckoutConn::AbreDadosAPI(const std::string& AIdAPI) {
  // Called for its connection check and for binding TDadosAPI; the returned session is not needed
  // here.
  FDConnection();
  TDadosAPI.Close();
  TDadosAPI.SQL.SetText(
      "SELECT id_integracao_api, nome, url, TRIM(usuario) usuario, TRIM(senha) senha, TRIM(token) token, "
      "validade_token FROM korva_mat.integracao_api WHERE id_integracao_api = :id_integracao_api");
  TDadosAPI.ParamByName("id_integracao_api").SetAsFloat(StrToFloat(AIdAPI));
  // Left open on purpose: RequestJson reads the address and the credentials from this row.
  TDadosAPI.Open();
}

// A resource counts as enabled when it is registered for the API and the API has a URL. Unlike
// RequestJson, this raises when there is no session.
bool TQuorivelCheckoutConn::RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso) {
  data::Query consulta;
  consulta.SetDatabase(&FDConnection());
  consulta.SQL.SetText(
      "SELECT 1 FROM korva_mat.integracao_recurso r, korva_mat.integracao_api a "
      "WHERE a.id_integracao_api = r.id_integracao_api AND a.id_integracao_api = :id_api "
      "AND UPPER(r.nome_recurso) = UPPER(:nome_recurso) AND a.url IS NOT NULL");
  consulta.ParamByName("id_api").SetAsFloat(StrToFloat(AIdAPI));
  consulta.ParamByName("nome_recurso").SetAsString(ANomeRecurso);
  consulta.Open();
  return !consulta.IsEmpty();
}

std::string TQuorivelCheckoutConn::RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso) {
  data::Query consulta;
  consulta.SetDatabase(&FDConnection());
  consulta.SQL.SetText(
      "SELECT stored_procedure FROM korva_mat.integracao_recurso WHERE id_integracao_api = :id_api "
      "AND UPPER(nome_recurso) = UPPER(:nome_recurso) ORDER BY id_integracao_recurso");
  consulta.ParamByName("id_api").SetAsInteger(StrToInt(AIdAPI));
  consulta.ParamByName("nome_recurso").SetAsString(ANomeRecurso);
  consulta.Open();
  // Without a row or a configured name, the resource's own name serves as the service name.
  if (consulta.IsEmpty() || consulta.FieldByName("stored_procedure").IsNull()) return ANomeRecurso;
  return consulta.FieldByName("stored_procedure").AsString();
}

std::string TQuorivelCheckoutConn::RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                                               const std::string& AServico, const std::string& ARecurso,
                                               const std::string& Aid_integracao, const nlohmann::ordered_json& AJson,
                                               const std::string& AParametro, int& AStatusCode,
                                               std::string& AJsonRetorno, const std::string& AMetodoLog,
                                               TAutenticacao AAutenticacao, bool AVerificaVigencia,
                                               bool ADataVigente) {
  AJsonRetorno.clear();
  // Serialised outside the try below, so a throw here would escape; the replace handler
  // substitutes invalid UTF-8 instead of throwing. A null document is sent as "{}".
  const std::string envio =
      AJson.is_null() ? "{}" : AJson.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // Empty means success; whatever text is put here decides both the log entry and the return value
  // at the end.
  std::string falha;
  try {
    AbreDadosAPI(AIdAPI);
    if (TDadosAPI.IsEmpty() || TDadosAPI.FieldByName("url").IsNull()) {
      // No request is made in this case; the 500 is set here so that caller and log get a status.
      AStatusCode = 500;
      AJsonRetorno = RetornaJsonErro("URL API não informado.");
      falha = "URL API não informado.";
    } else {
      std::string url = TDadosAPI.FieldByName("url").AsString();
      // Addresses stored with and without one final slash give the same base.
      if (!url.empty() && url.back() == '/') url.pop_back();
      RESTClient.SetBaseUrl(url);
      // The client is a member reused between calls, so the credentials of the previous call must
      // go before new ones are set.
      RESTClient.ClearAuth();
      if (AAutenticacao == TAutenticacao::OAUTH2)
        RESTClient.SetBearerToken(TDadosAPI.FieldByName("token").AsString());
      else
        RESTClient.SetBasicAuth(TDadosAPI.FieldByName("usuario").AsString(), TDadosAPI.FieldByName("senha").AsString());
      // Service "links" with parameter "15" asks for "links/15".
      const std::string recurso = AParametro.empty() ? AServico : AServico + "/" + AParametro;
      try {
        const net::RestResponse resposta =
            RESTClient.ExecuteJsonText(Verbo(AOperacao), recurso, envio);
        AJsonRetorno = resposta.text;
        AStatusCode = static_cast<int>(resposta.status);
        if (AStatusCode > 299) {
          // Four things must hold together: the caller asked for the check, the body is blank, the
          // status is 404 and the date is no longer valid. Then falha stays empty and RequestJson
          // returns "OK" with the expired answer in AJsonRetorno, while AStatusCode remains 404.
          if (AVerificaVigencia && Trim(AJsonRetorno).empty() && AStatusCode == 404 && !ADataVigente)
            AJsonRetorno = RespostaPagamentoExpirado();
          else
            falha = "Erro ao executar a requisição: " + CausaDaRecusa(AStatusCode, AJsonRetorno, AAutenticacao);
        }
      } catch (const Exception& erro) {
        // The request itself failed (no connection, cut off): nothing was answered.
        falha = "Erro ao executar a requisição: " + (FalhaDeComunicacao(erro) ? FalhaServico(kCheckout, erro) : erro.what()) +
                ". Verifique se o serviço está ativo e tente novamente.";
      }
    }
  } catch (const Exception& erro) {
    // Covers what fails before the request, such as a missing session, so that it reaches the
    // caller as error JSON.
    falha = erro.what();
  }
  if (falha.empty()) {
    RegistraLog(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, envio, AJsonRetorno);
    return "OK";
  }
  // The log keeps the checkout's own answer after the clerk's message.
  RegistraLog(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, envio,
              RetornaJsonErro(AJsonRetorno.empty() ? falha : falha + " Resposta: " + AJsonRetorno));
  // The caller gets the clerk's message alone; the raw body, if there was one, is still in
  // AJsonRetorno.
  return RetornaJsonErro(falha);
}

void TQuorivelCheckoutConn::RegistraLog(const std::string& AIdAPI, const std::string& ARecurso,
                                        const std::string& AMetodoLog, int AStatusCode, const std::string& AChave,
                                        const std::string& AEnvio, const std::string& ARetorno) {
  // An empty resource name is how a caller asks for no log.
  if (ARecurso.empty() || !sessao_.Connected()) return;
  // Written now outside a transaction, else once the caller's transaction ends; a row that cannot
  // be written is dropped: the log never fails the call it records.
  data::Database& sessao = sessao_;
  const TDateTime quando = Now();
  // The texts are captured by value because the caller's strings may be gone when this runs. The
  // local reference sessao avoids capturing this, so a write still pending does not depend on the
  // client object being alive.
  sessao_.AfterTransaction([&sessao, AIdAPI, ARecurso, AMetodoLog, AStatusCode, AChave, AEnvio, ARetorno, quando] {
    GravaLogCheckout(sessao, AIdAPI, ARecurso, AMetodoLog, AStatusCode, AChave, AEnvio, ARetorno, quando);
  });
}

}  // namespace korva::integrations
