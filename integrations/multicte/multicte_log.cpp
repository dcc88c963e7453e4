// The Multi CTe screen's integration-log rows: one per logged call and key, a pending row being
// refreshed by later calls of the same key until one of them concludes it.
#include "integrations/multicte/f_multicte.h"

namespace korva::integrations {

namespace {

// Writes the outcome of a service call to the integration log, keyed by resource and record.
// GravarLogIntegracao first turns the resource name into its id for the API in Q_DadosAPI, then
// looks for a pending row of the same key, and refreshes that row or inserts a new one. The
// service token is masked in the request before it is stored. A failure on the way goes to the
// screen's progress text and not to the caller.
constexpr const char* kTokenAbre = "<Token xmlns=\"Token\">";
constexpr const char* kTokenFecha = "</Token>";

// The request text without the service token.
std::string SemToken(std::string texto) {
  // The text between the tags gives way to eight asterisks while the tags stay: a value of abc
  // becomes ********. The search goes on behind each opening tag, so several tokens in one request
  // are masked. The opening tag is matched literally and must be spelled exactly as the request
  // writes it.
  for (size_t inicio = texto.find(kTokenAbre); inicio != std::string::npos;
       inicio = texto.find(kTokenAbre, inicio + 1)) {
    const size_t valor = inicio + std::string(kTokenAbre).size();
    const size_t fim = texto.find(kTokenFecha, valor);
    if (fim == std::string::npos) break;
    texto.replace(valor, fim - valor, "********");
  }
  return texto;
}

// Oracle stores an empty string as null; a single space keeps a value in the column when a call
// left no text.
std::string OuEspaco(const std::string& texto) { return texto.empty() ? " " : texto; }

}  // namespace

// Needs Q_DadosAPI open on the company's API. The name is compared without regard to case, and 0
// means that the resource is not registered, which the log writer turns into an error.
double TF_MultiCTe::BuscaRecursoIntegracao(const std::string& recurso) {
  data::Query consulta;
  consulta.SQL.SetText(
      "SELECT ID_INTEGRACAO_RECURSO FROM KORVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API "
      "AND UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)");
  consulta.ParamByName("ID_INTEGRACAO_API").SetValue(Q_DadosAPI.FieldByName("ID_INTEGRACAO_API_MULTI_CTE").AsVariant());
  consulta.ParamByName("NOME_RECURSO").SetValue(Variant(recurso));
  consulta.Open();
  return consulta.IsEmpty() ? 0 : consulta.Fields(0).AsFloat();
}

void TF_MultiCTe::GravarLogIntegracao(const std::string& recurso, const std::string& chave,
                                      const std::stringstream& resposta, const std::stringstream& requisicao,
                                      bool pendente, const std::string& mensagemRetorno,
                                      const std::string& identificador) {
  try {
    const double id = BuscaRecursoIntegracao(recurso);
    if (id <= 0)
      throw Exception("Não foi possível gerar log do recurso:" + recurso +
                      ". Verifique se está cadastrado no Console de Integração.");
    data::Query pendentes;
    pendentes.SQL.SetText(
        "SELECT 1 FROM KORVA_MAT.INTEGRACAO_LOG WHERE CHAVE = :CHAVE AND ID_INTEGRACAO_RECURSO = :ID "
        "AND RESOLVE_INTEGRACAO = 1");
    pendentes.ParamByName("CHAVE").SetValue(Variant(chave));
    pendentes.ParamByName("ID").SetValue(Variant(id));
    pendentes.Open();

    data::Query grava;
    // A first pending call inserts a row with RESOLVE_INTEGRACAO 1; a retry that succeeds updates
    // that row to 0; the next call of the key finds nothing pending and inserts again. The update
    // leaves DATA_CRIACAO_LOG alone, so the first date survives the retries.
    if (!pendentes.IsEmpty())
      grava.SQL.SetText(
          "UPDATE KORVA_MAT.INTEGRACAO_LOG SET TIMESTAMP_LOG = SYSDATE, IDENTIFICADOR = :IDENTIFICADOR, "
          "SITUACAO = :SITUACAO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO, "
          "RESOLVE_INTEGRACAO = :RESOLVE_INTEGRACAO, JSON_ENVIO = :JSON_ENVIO "
          "WHERE CHAVE = :CHAVE AND ID_INTEGRACAO_RECURSO = :ID AND RESOLVE_INTEGRACAO = 1");
    else
      grava.SQL.SetText(
          "INSERT INTO KORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
          "IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, "
          "DATA_CRIACAO_LOG) VALUES (KORVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :ID, SYSDATE, :IDENTIFICADOR, :CHAVE, "
          ":SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO, SYSDATE)");
    // Both statements use the same parameter names, so one set of assignments serves either; a
    // parameter added to one has to be added to the other.
    grava.ParamByName("ID").SetValue(Variant(id));
    grava.ParamByName("CHAVE").SetValue(Variant(chave));
    grava.ParamByName("IDENTIFICADOR").SetValue(Variant(identificador));
    grava.ParamByName("SITUACAO").SetValue(Variant(pendente ? "Integração Pendente" : "Integração Concluída"));
    grava.ParamByName("RESOLVE_INTEGRACAO").SetValue(Variant(pendente ? 1 : 0));
    grava.ParamByName("MENSAGEM_RETORNO").SetValue(Variant(mensagemRetorno));
    grava.ParamByName("JSON_RETORNO").SetValue(Variant(OuEspaco(resposta.str())));
    grava.ParamByName("JSON_ENVIO").SetValue(Variant(OuEspaco(SemToken(requisicao.str()))));
    grava.ExecSQL();
  } catch (const std::exception& erro) {
    // A log that cannot be written must not undo the operation that was logged.
    exibirLog(" ", clBlack);
    exibirLog(std::string("Erro na Geração do Log. (\r\n") + erro.what() + "\r\n)", clRed);
  }
}

}  // namespace korva::integrations
