// The insurance endorsement of CT-e after the CT-e operations and on demand: what to endorse or
// cancel, the insurer's answer written into the CT-e's insurance rows (and the endorsement
// numbers of its trip orders and manifests), and the outcome in the progress log.
#include "edoc/cte/cte_queries.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "frame/falha_servico.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/statements.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The manifests' insurance of the CT-e (first), and its endorsement row of a number (first).
constexpr const char* kSeguroMDFe =
    "SELECT MIN(s.id_mdfe_seguro) FROM korva_fis.mdfe_documento d, korva_fis.mdfe_seguro s "
    "WHERE d.id_cte = :id_cte AND s.id_mdfe = d.id_mdfe";
// MIN makes the query return one row even when nothing matches, with a null value, which is what
// the callers test for. The number in the filter lets the same query serve as the duplicate check
// before an insert and as the search for the row to delete on cancellation.
constexpr const char* kAverbacaoMDFe =
    "SELECT MIN(a.id_mdfe_seguro_averbacao) FROM korva_fis.mdfe_documento d, korva_fis.mdfe_seguro s, "
    "korva_fis.mdfe_seguro_averbacao a WHERE d.id_cte = :id_cte AND s.id_mdfe = d.id_mdfe "
    "AND a.id_mdfe_seguro = s.id_mdfe_seguro AND a.numero_averbacao = :numero";

}  // namespace

void TGerenciadorCTe::btnAverbarSeguroClick(TObject* /*Sender*/) {
  if (form.FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.", mtWarning,
               {mbOK});
    // Abort stands before the try block, so the handler below cannot swallow it and no endorsement
    // starts.
    Abort();
  }
  try {
    form.limparLog();
    form.exibirLog("Iniciando processo de Averbação Seguro CTe...", clBlack);
    averbarSeguroCTe(selecionarCTe());
  } catch (const Exception&) {
    // The endorsement reports its own failures in the progress log.
  }
}

// Works in two passes, first the CT-e handed in and then those still pending, both through
// averbar. An exception in the first pass skips the second and ends as a red line in the log, so a
// caller gets no failure back from these steps.
void TGerenciadorCTe::averbarSeguroCTe(data::Query& selecao) {
  // The handled CT-e, ticked again at the end: the pending list reuses the selection's query.
  std::vector<Variant> tratados;
  // The keys are copied out before anything else runs, because the second pass reopens
  // Q_CTeSelecionado and the rows of the selection would be gone by then.
  if (selecao.Active())
    for (selecao.First(); !selecao.Eof(); selecao.Next()) tratados.push_back(selecao.FieldByName("ID_CTE").Value());
  try {
    // The service status is consulted only when the selection had rows; the pending pass runs
    // either way.
    if (!tratados.empty()) consultarStatusCTe();
    averbar(selecao);
    averbar(selecionarCTeAverbacaoPendente());
    remarcarCTe(tratados);
  } catch (const Exception& erro) {
    // The ticks are restored on the failure path too, so the user's selection survives an error.
    remarcarCTe(tratados);
    form.exibirLog(erro.what(), clRed);
  }
}

// Gathers the pending keys into the selection clause and reopens Q_CTeSelecionado after it is
// filled. The result is that shared query, not a copy, so whatever rows it held before are
// replaced.
data::Query& TGerenciadorCTe::selecionarCTeAverbacaoPendente() {
  LimpaClausulaIn(kClausulaSelecionadas);
  Q_CTeAverbacaoPendente.Close();
  Q_CTeAverbacaoPendente.Open();
  for (Q_CTeAverbacaoPendente.First(); !Q_CTeAverbacaoPendente.Eof(); Q_CTeAverbacaoPendente.Next())
    InsereClausulaIn(kClausulaSelecionadas, Q_CTeAverbacaoPendente.FieldByName("ID_CTE").AsVariant());
  Q_CTeAverbacaoPendente.Close();
  Q_CTeSelecionado.Close();
  Q_CTeSelecionado.Open();
  return Q_CTeSelecionado;
}

// A closed query is passed over without a message. The CT-e's situation decides the direction: "C"
// asks for the endorsement to be cancelled, anything else asks for one. An exception from a row
// ends the loop, leaving the rows after it untried.
void TGerenciadorCTe::averbar(data::Query& ctes) {
  if (!ctes.Active()) return;
  for (ctes.First(); !ctes.Eof(); ctes.Next()) {
    const bool cancelamento = ctes.FieldByName("SITUACAO").AsString() == "C";
    const std::string modo = cancelamento ? "Cancelamento Averbação" : "Averbado";
    const double id = ctes.FieldByName("ID_CTE").AsFloat();
    const TXMLAverbacao resposta = AverbarComFalhaDoSeguro(ctes, id, cancelamento);
    switch (resposta.tipoRetorno) {
      case trAverbado:
        form.exibirLog("", clGreen);
        aplicarAverbacao(id, cancelamento, resposta);
        form.exibirLog("Averbação Seguro. CTe " + resposta.NumDoc + " " + modo +
                           " com Sucesso! Protocolo Averbação: " + resposta.ProtocoloAverbacao,
                       clGreen);
        break;
      case trErroAverbacao:
        form.exibirLog("", clRed);
        // Code "001" is only logged, and the insurance rows stay as they are. Any other code goes
        // through aplicarAverbacao, which marks them 'P'. The logged number comes from the answer
        // for "001" and from the query's row otherwise.
        if (resposta.CodigoErro != "001") {
          aplicarAverbacao(id, cancelamento, resposta);
          form.exibirLog("Averbação Seguro. CTe " + ctes.FieldByName("NUMERO_DOCUMENTO").AsString() + ". Erro: " +
                             resposta.CodigoErro + " | " + resposta.DescCompletaErro,
                         clRed);
        } else {
          form.exibirLog("Averbação Seguro. CTe " + resposta.NumDoc + ". Erro: " + resposta.CodigoErro + " | " +
                             resposta.DescCompletaErro,
                         clRed);
        }
        break;
      case trTeste:
        form.exibirLog("", clGreen);
        // A test answer is written to the database just like a real acceptance.
        aplicarAverbacao(id, cancelamento, resposta);
        form.exibirLog("Averbação Seguro. CTe " + resposta.NumDoc + " Averbado com Sucesso! Protocolo Averbação: " +
                           resposta.ProtocoloAverbacao,
                       clGreen);
        break;
      // With no web service or no insurer there is nothing to record, so the CT-e passes without a
      // log line.
      case trNaoUtilizaWebService:
      case trNaoPossuiSeguradora:
        break;
    }
  }
}

// Turns a failure of the call into a message naming the CT-e, which averbarSeguroCTe then logs.
TXMLAverbacao TGerenciadorCTe::AverbarComFalhaDoSeguro(data::Query& ctes, double id, bool cancelamento) {
  try {
    return AverbarCTe(id, cancelamento);
  } catch (const EAbort&) {
    // An abort passes on unchanged, ahead of the general handler, so it is not reworded as an
    // insurer's error.
    throw;
  } catch (const std::exception& erro) {
    // Told as the endorsement's failure, after the CT-e's own lines: the CT-e itself stands.
    const std::string inicio = "Averbação Seguro. CTe " + ctes.FieldByName("NUMERO_DOCUMENTO").AsString() + ". Erro: ";
    // Other failures keep their own text; the advice to check the service and try again is added
    // only when communication failed.
    if (!FalhaDeComunicacao(erro)) throw Exception(inicio + erro.what());
    throw Exception(inicio + FalhaServico("O serviço de averbação do seguro", erro) +
                    (cancelamento ? ": a averbação do CT-e não foi cancelada." : ": o CT-e não foi averbado.") +
                    " Verifique se o serviço está ativo e clique em \"Averbar Seguro\" para tentar novamente.");
  }
}

// A refused answer touches one column and returns before the transaction opens. An accepted one
// takes either the endorsement path or the cancellation path, and each path commits for itself.
void TGerenciadorCTe::aplicarAverbacao(double idCte, bool cancelamento, const TXMLAverbacao& resposta) {
  const Variant id(idCte);
  const bool aceita = resposta.tipoRetorno == trAverbado || resposta.tipoRetorno == trTeste;
  if (!aceita) {
    data::ExecuteSql("UPDATE korva_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = :id_cte", {{"id_cte", id}});
    return;
  }
  // The insurer's own date and time win; the server clock is used when the date is blank. Both
  // must fit the mask DD/MM/YYYY HH24:MI:SS of the updates. If only the time is missing, the
  // trailing space is trimmed later and Oracle reads midnight.
  const std::string quando = !Trim(resposta.DataAverbacao).empty()
                                 ? resposta.DataAverbacao + " " + resposta.HoraAverbacao
                                 : FormatDateTime("dd/mm/yyyy hh:nn:ss", DataServidor());
  const Variant numero(resposta.ProtocoloAverbacao);
  // The CT-e's insurance rows, its trip orders' and its manifests' endorsement numbers are one
  // write: a failure midway leaves none of them changed, never the CT-e endorsed while its trip
  // orders or manifests lack the number (inside a caller's transaction, the caller's to end).
  data::Transaction transacao(Q_CTeSelecionado.GetDatabase());
  if (!cancelamento) {
    data::ExecuteSql(
        "UPDATE korva_fis.cte_seguro SET origem_averbacao = 'A', xml_retorno_averbacao = :xml, "
        "numero_averbacao = :numero, usuario_averbacao = TRIM(USER), "
        "data_averbacao = TO_DATE(:quando, 'DD/MM/YYYY HH24:MI:SS'), situacao_averbacao = 'A' WHERE id_cte = :id_cte",
        {{"xml", Variant(resposta.XML)}, {"numero", numero}, {"quando", Variant(Trim(quando))}, {"id_cte", id}});
    // Limited to insurers that also appear in the CT-e's own insurance rows, so a trip order's
    // cover with another insurer keeps its number.
    data::ExecuteSql(
        "UPDATE korva_fis.cte_viagem_pedido_seguro SET numero_averbacao = :numero "
        "WHERE id_cte_viagem_pedido IN (SELECT c.id_cte_viagem_pedido FROM korva_fis.cte c WHERE c.id_cte = :id_cte) "
        "AND id_seguradora IN (SELECT s.id_seguradora FROM korva_fis.cte_seguro s WHERE s.id_cte = :id_cte)",
        {{"numero", numero}, {"id_cte", id}});
    const Variant seguro = data::FirstValue(kSeguroMDFe, {{"id_cte", id}});
    // Inserted only when a manifest of the CT-e has insurance and none of its insurance rows
    // carries this number yet, so endorsing again with the same protocol adds no second row. A
    // CT-e without a manifest simply skips this step.
    if (!seguro.IsNullOrEmpty() && data::FirstValue(kAverbacaoMDFe, {{"id_cte", id}, {"numero", numero}}).IsNullOrEmpty()) {
      data::Query Q_insereAverbacao;
      Q_insereAverbacao.SQL.SetText(
          "INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
          "VALUES (:id, :id_mdfe_seguro, :numero)");
      // The key is drawn from the sequence only once an insert is certain.
      Q_insereAverbacao.ParamByName("id").SetValue(Variant(ProximoValorSequencia("korva_fis.sq_mdfe_seguro_averbacao")));
      Q_insereAverbacao.ParamByName("id_mdfe_seguro").SetValue(seguro);
      Q_insereAverbacao.ParamByName("numero").SetValue(numero);
      Q_insereAverbacao.ExecSQL();
    }
    transacao.Commit();
    return;
  }
  // The cancellation has its own XML, user and date columns, so those of the endorsement stay
  // beside them; the number is overwritten with the protocol of this answer.
  data::ExecuteSql(
      "UPDATE korva_fis.cte_seguro SET xml_retorno_cancelamento = :xml, numero_averbacao = :numero, "
      "usuario_cancelamento = TRIM(USER), data_cancelamento = TO_DATE(:quando, 'DD/MM/YYYY HH24:MI:SS'), "
      "situacao_averbacao = 'C' WHERE id_cte = :id_cte",
      {{"xml", Variant(resposta.XML)}, {"numero", numero}, {"quando", Variant(Trim(quando))}, {"id_cte", id}});
  // The row is sought by the protocol in the cancellation's answer. If no manifest row carries
  // that number, nothing is deleted and the cancellation is still committed.
  const Variant averbacao = data::FirstValue(kAverbacaoMDFe, {{"id_cte", id}, {"numero", numero}});
  if (!averbacao.IsNullOrEmpty()) {
    data::Query Q_ExcluiAverbacao;
    Q_ExcluiAverbacao.SQL.SetText("DELETE FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro_averbacao = :id");
    Q_ExcluiAverbacao.ParamByName("id").SetValue(averbacao);
    Q_ExcluiAverbacao.ExecSQL();
  }
  transacao.Commit();
}

}  // namespace korva::edoc
