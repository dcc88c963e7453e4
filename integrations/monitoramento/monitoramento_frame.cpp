// The request frame of the trip-monitoring operations: the parameter and status gate, the
// authentication, the resource checks, one HTTP exchange, status translation, sequences,
// progress lines and the integration-log writer.
#include <cmath>

#include "edoc/manager/edoc_form.h"
#include "frame/falha_servico.h"
#include "frame/korva_lookups.h"
#include "frame/utils/check_digits.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/json_text.h"
#include "platform/ui/dispatch.h"

namespace korva::integrations {

namespace {
// What stands in a logged or shown text for a credential or a token.
constexpr const char* kMascara = "********";
}  // namespace

// Ids travel as double here; the "0" format rounds to a whole number and writes no fraction, so an
// API id of 12.0 shows as "12" in a message.
std::string SemDecimais(double valor) { return FormatFloat("0", valor); }

// Only the first comma becomes a point, so the text must come without grouping separators: "12,5"
// gives "12.5", and a text without a comma comes back unchanged.
std::string PontoDecimal(std::string texto) {
  const size_t virgula = texto.find(',');
  if (virgula != std::string::npos) texto[virgula] = '.';
  return texto;
}

// In this mask mm is the month and nn the minutes; the quoted T and Z are literal characters.
std::string DataHoraRavex(TDateTime momento) {
  return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", momento);
}

std::string SubstituiTodos(std::string texto, const std::string& de, const std::string& para) {
  // An empty de is found at every position, so without this return the loop below would not end.
  if (de.empty()) return texto;
  // The search resumes behind the inserted text, so a para that contains de is not replaced again:
  // "a" by "aa" turns "aba" into "aabaa".
  for (size_t at = texto.find(de); at != std::string::npos; at = texto.find(de, at + para.size()))
    texto.replace(at, de.size(), para);
  return texto;
}

// --- gate ---

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double /*AIdAPI*/, const std::string& AIntegracao) {
  // The status is read from the database on each call, since the refusals below depend on it
  // together with AIntegracao and actionButton.
  Q_ValidaStatusRomaneio.Close();
  Q_ValidaStatusRomaneio.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_ValidaStatusRomaneio.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  Q_ValidaStatusRomaneio.Open();
  // A load without a row and a load with a null status both read as 0, which the Resolve check
  // below treats as not sent.
  const int status =
      Q_ValidaStatusRomaneio.IsEmpty() ? 0 : Q_ValidaStatusRomaneio.FieldByName("status_monitoramento").AsInteger();
  bool resultado = true;
  // Records a refusal without leaving the gate: the later checks still run, each refusal writes
  // its own line, and the result fields keep the values of the last one.
  const auto falha = [&](const std::string& recurso, const std::string& identificador, const std::string& linha) {
    // 999 is not an HTTP code; GravaLogIntegracao files it under "Integração Pendente (Falha)".
    vStatusCode = 999;
    vRecurso = recurso;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(linha, clRed);
    vErro = true;
    resultado = false;
  };
  const std::string carga = NumeroRomaneio();
  const std::string semApi =
      "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
      "Comerciais, aba Sistema Monitoramento";
  const bool p = AIntegracao == "P", t = AIntegracao == "T", x = AIntegracao == "X";
  if (p) {
    // For P, Cancela passes at status 3 alone; when the API id is missing, that is the one refusal
    // this block raises.
    if (Q_Parametros.FieldByName("id_api_carga_pathfind").IsNull())
      falha("Parametrização", "API não encontrada", semApi);
    else if (status != 3 && actionButton == "Cancela")
      falha("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!");
  }
  if (t) {
    if (Q_Parametros.FieldByName("id_api_carga_trafegus").IsNull())
      falha("Parametrização", "API não encontrada", semApi);
    else if (Q_Parametros.FieldByName("codigo_pgr_padrao").IsNull())
      falha("Parametrização", "Código PGR Padrão não encontrada",
            "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique "
            "nos Parâmetros Comerciais, aba Sistema Monitoramento");
    // The status checks for T run even when a parameter is missing, so one call can write two
    // refusal lines.
    if (status == 1 && actionButton == "Envia")
      falha("Validação Romaneio Trafegus", carga, "Atenção Viagem Agendada, utilize a opção resolve!");
    // Status 3 reads as cancelled for T but as released for P, so the same number blocks Cancela
    // here and is required for it there.
    if (status == 3 && actionButton == "Cancela")
      falha("Validação Romaneio Trafegus", carga, "Atenção, Viagem Cancelada");
  }
  if (x && Q_Parametros.FieldByName("id_api_ravex").IsNull()) falha("Parametrização", "API não encontrada", semApi);
  // X gets no refusal in this block: Resolve at status 0 passes for it.
  if (status == 0 && actionButton == "Resolve") {
    const std::string linha = "Atenção, viagem não enviada, utilize o botão Envia";
    if (p) falha("Validação Romaneio Pathfind", carga, linha);
    else if (t) falha("Validação Romaneio Trafegus", carga, linha);
    else if (!x) {
      // Reached with an integration code other than P, T and X; the refusal is the same, except
      // that vRecurso keeps the value it had.
      vStatusCode = 999;
      vJsonEnvio.clear();
      vIdentificador = carga;
      exibirLog(linha, clRed);
      vErro = true;
      resultado = false;
    }
  }
  // At status 3 neither Envia nor Resolve passes; at status 2, further down, just Envia is
  // blocked, which leaves Resolve as the way on.
  if (p && status == 3 && (actionButton == "Envia" || actionButton == "Resolve"))
    falha("Validação Romaneio Pathfind", carga, "Viagem Liberada");
  if (t && status == 3 && (actionButton == "Envia" || actionButton == "Resolve"))
    falha("Validação Romaneio Trafegus", carga, "Atenção Viagem Cancelada");
  if (p && status == 2 && actionButton == "Envia")
    falha("Validação Romaneio Pathfind", carga, "Viagem em Liberação, utilize a opção Resolve");
  if (t && status == 2 && actionButton == "Envia")
    falha("Validação Romaneio Trafegus", carga, "Atenção Viagem Enviada!");
  if (p) {
    Q_ValidaRotaIdRomaneio.Close();
    Q_ValidaRotaIdRomaneio.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ValidaRotaIdRomaneio.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ValidaRotaIdRomaneio.Open();
    // The query lists the orders that lack a route id, so one row is enough to refuse, and the
    // message names the first of them.
    if (!Q_ValidaRotaIdRomaneio.IsEmpty())
      falha("Validação Romaneio", "Pedido sem id de monitoramento",
            "Atenção, pedido " + Q_ValidaRotaIdRomaneio.FieldByName("sequencial_pedido").AsString() +
                " não possui id de monitoramento informado ");
    // Not run after an earlier refusal. This query works the other way round from the one above:
    // its rows are the orders that do have a POI, so a single one is enough to pass.
    if (resultado) {
      Q_ValidaRotaMonitoramentoPOI.Close();
      Q_ValidaRotaMonitoramentoPOI.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
      Q_ValidaRotaMonitoramentoPOI.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
      Q_ValidaRotaMonitoramentoPOI.Open();
      // No order carries a POI, so no order can be named: the line names the load instead.
      if (Q_ValidaRotaMonitoramentoPOI.IsEmpty())
        falha("Validação Romaneio", "Pedido sem poi de monitoramento",
              "Atenção, pedido " + carga + " não possui poi de monitoramento informado ");
    }
  }
  return resultado;
}

// Tells a missing CPF from one with wrong check digits. A refusal is logged and sets vErro but
// does not abort, so the caller has to stop on false.
bool TF_IntegracaoMonitoramentoViagens::ValidaCpfMotorista() {
  // A closed Q_Romaneio gives an empty text and so ends as a driver without CPF, instead of a
  // field being read from a closed query.
  const std::string cpf = Trim(Q_Romaneio.Active() ? Q_Romaneio.FieldByName("cpf_cnpj_motorista").AsString() : "");
  const std::string nome = Q_Romaneio.Active() ? Trim(Q_Romaneio.FieldByName("nome").AsString()) : "";
  const std::string motorista = nome.empty() ? "do romaneio " + NumeroRomaneio() : nome;
  std::string linha;
  if (cpf.empty())
    linha = "Atenção, o motorista " + motorista + " não tem CPF informado";
  else if (!CPFDigitosValidos(cpf))
    linha = "Atenção, o CPF " + cpf + " do motorista " + motorista + " é inválido (dígitos verificadores)";
  else
    return true;
  vStatusCode = 999;
  vRecurso = "Validação Romaneio Trafegus";
  vJsonEnvio.clear();
  vIdentificador = cpf.empty() ? "Motorista sem CPF" : "CPF do motorista inválido";
  exibirLog(linha + ": a viagem não foi enviada ao sistema de monitoramento. Verifique o cadastro do motorista.",
            clRed);
  vErro = true;
  return false;
}

// --- resource row and checks ---

bool TF_IntegracaoMonitoramentoViagens::AbreRecurso(double AIdAPI, const std::string& ARecurso,
                                                    const std::string& nomeOperacao, bool semParar,
                                                    const std::string& envio) {
  // The row has to be open before the two checks, because both read Q_ParametrosIntegracao, as
  // does Autenticacao afterwards.
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  const auto falha = [&](const std::string& identificador, const std::string& linha) {
    vStatusCode = 999;
    vRecurso = nomeOperacao;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    exibirLog(linha, clRed);
    // With semParar false the operation ends here, once the line is shown and before vErro is set;
    // with true the caller gets false and finds vErro set.
    if (!semParar) Abort();
    vErro = true;
    return false;
  };
  // The login check comes first and also fails when the query returned no row at all.
  if (!LoginParametrizado())
    return falha("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
  if (!RecursoParametrizado(ARecurso))
    return falha("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " +
                                         SemDecimais(AIdAPI) + ", verifique no console de Integração.");
  return true;
}

// Moves a query shared by the whole class: each call replaces the row that the login and resource
// checks and Autenticacao read, so anything needed from the previous resource must be taken
// before. ARecurso may be in any case, since the query compares in upper case.
void TF_IntegracaoMonitoramentoViagens::AbreParametrosIntegracao(double AIdAPI, const std::string& ARecurso) {
  Q_ParametrosIntegracao.Close();
  Q_ParametrosIntegracao.ParamByName("nome_recurso").SetAsString(ARecurso);
  Q_ParametrosIntegracao.ParamByName("id_integracao_api").SetAsFloat(AIdAPI);
  Q_ParametrosIntegracao.Open();
}

// The query trims both columns and Oracle turns a text of blanks into null, so blank credentials
// count as missing.
bool TF_IntegracaoMonitoramentoViagens::LoginParametrizado() {
  return !Q_ParametrosIntegracao.IsEmpty() && !Q_ParametrosIntegracao.FieldByName("usuario").IsNull() &&
         !Q_ParametrosIntegracao.FieldByName("senha").IsNull();
}

// The query returns nome_recurso in upper case; without UpperCase on the argument, "Authenticate"
// would not match "AUTHENTICATE".
bool TF_IntegracaoMonitoramentoViagens::RecursoParametrizado(const std::string& ARecurso) {
  return !Q_ParametrosIntegracao.IsEmpty() &&
         Q_ParametrosIntegracao.FieldByName("nome_recurso").AsString() == UpperCase(ARecurso);
}

// --- authentication ---

std::string TF_IntegracaoMonitoramentoViagens::FalhaDoLogin(const std::string& provedor, const Resposta& resposta,
                                                            const std::exception& erro) {
  // Executa throws on a 5xx before its result is assigned, so such an answer arrives here as not
  // received, just like a failed connection.
  if (!resposta.recebida)
    return (FalhaDeComunicacao(erro) ? FalhaServico(provedor, erro) : std::string(erro.what())) +
           ". Verifique se o serviço está ativo e tente novamente.";
  const std::string http = " (HTTP " + std::to_string(resposta.status) + ")";
  // A refused password grant answers 400 "invalid_grant", as OAuth 2.0 has it.
  const bool credenciais = resposta.status == 401 || resposta.status == 403 ||
                           (resposta.status == 400 && getCamposJsonString(resposta.texto, "error") == "invalid_grant");
  if (credenciais)
    return provedor + " recusou o usuário ou a senha" + http + ". Verifique as Credenciais no Cadastro de API.";
  if (resposta.status >= 400) return provedor + " respondeu com erro" + http + ".";
  // Left for statuses below 400: a 200 whose body is {} ends here and is reported with "(HTTP
  // 200)".
  return provedor + " não devolveu o token de acesso" + http + ".";
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso) {
  bool resultado = AbreRecurso(AIdAPI, ARecurso, "Authenticate", true);
  // Tests vErro and not resultado, so an error left by an earlier step stops the login as well.
  // Beyond this line the parameter row is open and has a user and a password.
  if (vErro) Abort();
  const std::string layout = Layout();
  http_.ClearAuth();
  // Layouts other than P and X, T among them, work without a token: user and password are handed
  // to the HTTP client and the method is done.
  if (layout != "P" && layout != "X") {
    http_.SetBasicAuth(Q_ParametrosIntegracao.FieldByName("usuario").AsString(),
                       Q_ParametrosIntegracao.FieldByName("senha").AsString());
    auth_ = "basic";
    return resultado;
  }
  Q_ValidaToken.Close();
  Q_ValidaToken.ParamByName("id_integracao_api").SetAsFloat(AIdAPI);
  Q_ValidaToken.ParamByName("nome_recurso").SetAsString(ARecurso);
  Q_ValidaToken.Open();
  TDateTime validade = 0;
  // The stored token is reused for two hours after the resource's ponteiro_integracao, the span
  // kSqlValidaToken adds. The extra 0.5 / 86400 of a day is half a second, so that rounding
  // between whole-second text and a double does not end it early. A null pointer leaves no date to
  // parse and leads to a new login.
  const bool tokenValido = !Q_ValidaToken.IsEmpty() && !Q_ValidaToken.FieldByName("token").IsNull() &&
                           TryStrToDateTime(Q_ValidaToken.FieldByName("validade_token").AsString(), validade) &&
                           Now() <= validade + 0.5 / 86400.0;
  if (tokenValido) {
    accessToken = Q_ValidaToken.FieldByName("token").AsString();
  } else {
    const std::string url = Recurso();
    std::string envio;
    // Declared outside the try so that the handler can tell an answer without a token from no
    // answer at all.
    Resposta resposta;
    try {
      if (layout == "X") {
        // The form carries the password straight into the request; envio, which goes to the log,
        // gets an empty object in its place.
        envio = "{}";
        resposta = Executa("POST", url,
                           net::FormEncode({{"password", Q_ParametrosIntegracao.FieldByName("senha").AsString()},
                                            {"username", Q_ParametrosIntegracao.FieldByName("usuario").AsString()},
                                            {"grant_type", "password"}}),
                           "application/x-www-form-urlencoded");
      } else {
        nlohmann::ordered_json corpo;
        corpo["operationCode"] = Q_ParametrosIntegracao.FieldByName("operador").AsString();
        corpo["userCode"] = Q_ParametrosIntegracao.FieldByName("usuario").AsString();
        corpo["uuid"] = Q_ParametrosIntegracao.FieldByName("senha").AsString();
        resposta = Executa("POST", url, corpo.dump());
        // Masking has to follow Executa, which sends the real values. envio is built from the
        // masked copy and stays empty if Executa throws.
        corpo["userCode"] = kMascara;
        corpo["uuid"] = kMascara;
        envio = corpo.dump();
      }
      const auto json = AnalisaResposta(resposta.texto);
      const char* membro = layout == "X" ? "access_token" : "token";
      // Executa does not throw on a 4xx, so a refused login without a token is caught here; the
      // body becomes the exception text.
      if (!json || !json->contains(membro) || !(*json)[membro].is_string()) throw Exception(resposta.texto);
      accessToken = (*json)[membro].get<std::string>();
      // The token is kept on the API row, where kSqlValidaToken finds it on the next call. The id
      // is read before GravaLogIntegracao reopens Q_ParametrosIntegracao.
      Executa("UPDATE korva_mat.integracao_api SET token = :token WHERE id_integracao_api = :id",
              {{"token", Variant(accessToken)},
               {"id", Q_ParametrosIntegracao.FieldByName("id_integracao_api").AsVariant()}});
      // Besides the log row, this stamps ponteiro_integracao of "Authenticate" with the current
      // time, the start of the two hours in kSqlValidaToken.
      GravaLogIntegracao("Authenticate", 0, "Atualização Token", MascaraCredenciais(resposta.texto),
                         MascaraCredenciais(envio), NumeroRomaneio(), resposta.status, AIdAPI);
    } catch (const Exception& erro) {
      const std::string resposta_texto = resposta.recebida ? resposta.texto : std::string(erro.what());
      vStatusCode = resposta.status;
      vRecurso = "Authenticate";
      vJsonEnvio = MascaraCredenciais(envio);
      vIdentificador = "Validação Token Pendente";
      exibirLog("Erro ao executar o login: " + FalhaDoLogin(layout == "X" ? "Ravex" : "Pathfind", resposta, erro), clRed);
      resultado = false;
      vErro = true;
      // Filed as 999 whatever the HTTP status was, while vStatusCode above keeps the status of the
      // answer.
      GravaLogIntegracao("Authenticate", 0, "Atualização Token Falha", MascaraCredenciais(resposta_texto),
                         MascaraCredenciais(envio), NumeroRomaneio(), 999, AIdAPI);
    }
  }
  http_.SetBearerToken(accessToken);
  auth_ = "bearer";
  // A failed login returns normally too, so the caller must look at the result or vErro before
  // sending a request.
  return resultado;
}

// --- one exchange ---

TF_IntegracaoMonitoramentoViagens::Resposta TF_IntegracaoMonitoramentoViagens::Executa(const std::string& metodo,
                                                                                     const std::string& url,
                                                                                     const std::string& corpo,
                                                                                     const std::string& tipo) {
  net::HttpRequest pedido;
  pedido.method = metodo;
  pedido.url = url;
  if (Layout() == "T") {
    const std::string codigo = CodigoAplicacaoTrafegus();
    if (!codigo.empty()) pedido.headers.push_back({"X-App-Trafegus", codigo});
  }
  // An empty corpo adds neither a body nor a Content-Type.
  if (!corpo.empty()) {
    pedido.headers.push_back({"Content-Type", tipo});
    pedido.body = corpo;
  }
  const net::HttpResponse http = http_.Send(pedido);
  Resposta resposta;
  resposta.status = static_cast<int>(http.status);
  resposta.texto = http.Text();
  // Set once Send has returned, so a true recebida means that status and text come from the
  // server.
  resposta.recebida = true;
  // Only server errors are thrown. A 4xx goes back to the caller, which can read the body or pass
  // the code to TrataStatusCode.
  if (resposta.status >= 500)
    throw Exception("Erro " + std::to_string(resposta.status) + " do servidor: " + resposta.texto);
  return resposta;
}

// Has three outcomes: an object is returned, a text that is not JSON gives nullopt, and valid JSON
// of another kind, such as [1], throws.
std::optional<nlohmann::json> TF_IntegracaoMonitoramentoViagens::AnalisaResposta(const std::string& texto) {
  // Parsed with the nesting bound of outside JSON: a deeper text reads as no JSON.
  nlohmann::json json;
  try {
    json = net::ParseJson(texto);
  } catch (const nlohmann::json::parse_error&) {
    return std::nullopt;
  }
  if (!json.is_object()) throw Exception("Resposta não é um objeto JSON: " + texto);
  return json;
}

// The lookup renders a JSON true and the text "true" alike, so either counts; any status but 200,
// even 201, is no success.
bool TF_IntegracaoMonitoramentoViagens::SucessoRavex(const Resposta& resposta) const {
  return resposta.status == 200 && getCamposJsonString(resposta.texto, "success") == "true";
}

void TF_IntegracaoMonitoramentoViagens::Executa(const std::string& sql,
                                                const std::vector<std::pair<std::string, Variant>>& parametros) {
  // A local query leaves the shared named ones on their rows. Each name in parametros must occur
  // as a :name in the SQL.
  data::Query comando;
  comando.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
  comando.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::FalhaOperacao(const Resposta& resposta, const std::string& recurso,
                                                      const std::string& envio, const std::string& identificador) {
  // Fills the result fields and nothing else: no line is shown and vErro is untouched. Status 0
  // stands for no answer.
  vStatusCode = resposta.recebida ? resposta.status : 0;
  vRecurso = recurso;
  vJsonEnvio = envio;
  vIdentificador = identificador;
}

// --- status translation, sequences ---

void TF_IntegracaoMonitoramentoViagens::TrataStatusCode(int AStatusCode) {
  if (AStatusCode == 404 || AStatusCode == 400)
    throw Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (AStatusCode == 403) throw Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (AStatusCode == 401) throw Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  // Takes the remaining 4xx codes, so it must stay behind the specific ones: 422 ends here, while
  // 200 or 503 pass without an exception.
  if (AStatusCode >= 400 && AStatusCode <= 499) throw Exception("Falha de Comunicação");
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
  return ProximoValorSequencia(ANome_Sequence);
}

// --- progress line ---

void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, TColor cor) {
  // While the eDoc form is visible it takes the line, and memoRetorno receives nothing.
  if (edoc::F_eDoc && edoc::F_eDoc->Visible) {
    edoc::F_eDoc->exibirLog(texto, cor);
    return;
  }
  // Any colour but black is also set in bold, so the red refusals stand out.
  const TFontStyles estilo = cor == clBlack ? TFontStyles{} : TFontStyles{fsBold};
  memoRetorno->AddLine(texto, cor, estilo);
  memoRetorno->AddLine("", clBlack);
  ProcessMessages();
}

// --- integration log ---

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const std::string& ARecurso, int AOperacao,
                                                           const std::string& AIdentificador,
                                                           const std::string& AJsonRetorno,
                                                           const std::string& AJsonEnvio, const std::string& AChave,
                                                           int AStatusCode, double AIdAPI) {
  static const char* const kPalavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
  std::string identificador = AIdentificador;
  // The operation number picks the word: 2 with "Viagem 10" gives "Viagem 10 CONSULTA", and an
  // empty identifier gives the word alone. A number outside 0 to 4 leaves the identifier as it
  // came.
  if (AOperacao >= 0 && AOperacao <= 4)
    identificador = AIdentificador.empty() ? kPalavras[AOperacao] : AIdentificador + " " + kPalavras[AOperacao];
  // Codes outside the ranges below, such as 0 or 422, keep this text; resolve drops to 0 for 2xx
  // alone.
  std::string situacao = "ERRO DESCONHECIDO";
  int resolve = 1;
  if (AStatusCode >= 200 && AStatusCode <= 299) {
    situacao = "Integração Concluida";
    resolve = 0;
  } else if (AStatusCode >= 300 && AStatusCode <= 414) {
    situacao = "Integração Pendente (Cliente)";
  } else if (AStatusCode >= 500 && AStatusCode <= 511) {
    situacao = "Integração Pendente (Servidor)";
  } else if (AStatusCode == 999) {
    situacao = "Integração Pendente (Falha)";
  }
  // Reopening moves the shared row to ARecurso, so callers must not count on their earlier row
  // after logging.
  Q_ParametrosIntegracao.Close();
  Q_ParametrosIntegracao.ParamByName("nome_recurso").SetAsString(ARecurso);
  Q_ParametrosIntegracao.ParamByName("id_integracao_api").SetAsFloat(AIdAPI);
  Q_ParametrosIntegracao.Open();
  // Without a resource row there is no id to log under, so the call ends silently and writes
  // nothing.
  if (Q_ParametrosIntegracao.IsEmpty()) return;
  const Variant idRecurso = Q_ParametrosIntegracao.FieldByName("id_integracao_recurso").AsVariant();
  // This format must match the TO_DATE masks here and in the queries, which read
  // ponteiro_integracao back as text.
  const std::string agora = FormatDateTime("dd/mm/yyyy hh:nn:ss", Now());
  const std::string retorno = MascaraCredenciais(AJsonRetorno);
  // T logs the message held in vMsgRetorno; the others log the start of the answer, cut after
  // masking.
  const std::string mensagem = Layout() == "T" ? vMsgRetorno : LeftStr(retorno, 2000);
  Executa(
      "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,\n"
      "       chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)\n"
      "VALUES (:id, :recurso, TO_DATE(:momento, 'dd/mm/yyyy hh24:mi:ss'), :identificador, :chave, :situacao,\n"
      "        :envio, :retorno, :mensagem, :resolve)",
      {{"id", Variant(Sequence("korva_mat.sq_integracao_log"))},
       {"recurso", idRecurso},
       {"momento", Variant(agora)},
       {"identificador", Variant(identificador)},
       {"chave", Variant(AChave)},
       {"situacao", Variant(situacao)},
       {"envio", Variant(MascaraCredenciais(AJsonEnvio))},
       {"retorno", Variant(retorno)},
       {"mensagem", Variant(mensagem)},
       {"resolve", Variant(resolve)}});
  // Logging for OBTERROTAS leaves its pointer alone; for other resources the pointer becomes the
  // time of this entry.
  if (UpperCase(ARecurso) != "OBTERROTAS")
    Executa("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :momento WHERE id_integracao_recurso = :id",
            {{"momento", Variant(agora)}, {"id", idRecurso}});
}

}  // namespace korva::integrations
