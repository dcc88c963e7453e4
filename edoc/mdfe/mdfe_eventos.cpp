// The two events that end an authorised manifest: its cancellation, with the manager's
// cancellation dialog, and its closing when the trip is over ("Encerra"). Both are registered by
// the document service; the manifest's row follows the service's answer.
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/lifecycle/cancelamento_nao_gravado.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "platform/data/transaction.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The manifests of the selection that are not in one of the situations, joined by ",".
std::string Recusados(data::Query& selecionados, const std::string& situacoes, int& total) {
  total = 0;
  std::string recusados;
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
    ++total;
    const std::string situacao = selecionados.FieldByName("SITUACAO_MDFE").AsString();
    if (!situacao.empty() && situacoes.find(situacao) != std::string::npos) continue;
    if (!recusados.empty()) recusados += ",";
    recusados += selecionados.FieldByName("NUMERO_MDFE").AsString();
  }
  return recusados;
}

void AbrirEvento(data::Query& query, int id) {
  query.Close();
  query.ParamByName("id_mdfe").SetAsInteger(id);
  query.Open();
}

}  // namespace

void TGerenciadorMDFe::verificaSelecaoCancelamentoMDFe(data::Query& selecionados) {
  form.vValidaReimpressao = "0";
  int total = 0;
  const std::string recusados = Recusados(selecionados, "AE", total);
  if (!recusados.empty()) {
    Aviso("Não é permitido o cancelamento da(s) MDFe(s) " + recusados +
          " pois somente é permitido o cancelamento de MDFe Autorizadas! ");
    Abort();
  }
  if (total == 0) {
    Aviso("Atenção! Selecione uma MDFe para prosseguir! ");
    Abort();
  }
}

void TGerenciadorMDFe::gerenciaCancelamentoMDFe(data::Query& selecionados) {
  TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  if (dialogo == nullptr) throw Exception("O diálogo de cancelamento não foi criado.");
  dialogo->MemoJustificativaCancelamento->SetText("");
  dialogo->validaReimpressao(form.vValidaReimpressao);
  dialogo->ShowModal();
  if (!form.cancelamento.cancelamento_nota) return;
  consultarStatusMDFe();
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next())
    cancelarMDFe(selecionados.FieldByName("ID_MDFE").AsInteger());
  reselecionarMDFe(selecionados);
}

void TGerenciadorMDFe::cancelarMDFe(int id) {
  AbrirEvento(Q_CancelamentoMDFe, id);
  if (Q_CancelamentoMDFe.IsEmpty() || Q_CancelamentoMDFe.FieldByName("SITUACAO_MDFE").AsString() != "A") {
    Aviso("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
    return;
  }
  setarSituacaoMDFeProcessamento(id);
  form.vRetornoCancelamento.clear();
  form.exibirLog("Configurando Cancelamento...", clBlack);
  // Set once the request may have reached the service, and once it answered the manifest cancelled.
  bool enviada = false;
  bool cancelada = false;
  try {
    // The justification the user typed and the event time travel encoded: the service reads the
    // body as form fields.
    const std::string corpo =
        "ChaveNota=" + chaveMDFeSegura(Q_CancelamentoMDFe.FieldByName("CHAVE_ACESSO").AsString()) +
        "&Justificativa=" + net::UrlEncode(form.cancelamento.justificativa) +
        "&DHEvento=" + net::UrlEncode(Q_CancelamentoMDFe.FieldByName("DATA_HORA_EVENTO").AsString());
    form.exibirLog("Carregando dados Cancelamento...", clBlack);
    form.exibirLog("Recebendo Retorno...", clBlack);
    std::string retorno;
    try {
      retorno = cancelarChaveMDFe(form.edoc, corpo);
    } catch (const net::ENetError& falha) {
      enviada = PedidoPodeTerChegado(falha);
      throw;
    }
    form.edoc.validaException(retorno);
    cancelada = lerRetornoCancelamentoMDFe(retorno, form.edoc.delimitador()).codigo == "135";
    // What the answer writes, in a transaction of its own once the service has answered: none is
    // held while it answers.
    data::Transaction transacao(Q_CancelamentoMDFe.GetDatabase());
    validaRetornoCancelamentoMDFe(retorno, id);
    transacao.Commit();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    // The manifest stays in processing: the facade logs what happened and what to do.
    if (cancelada || enviada)
      throw Exception(AvisoCancelamentoNaoGravado("MDFe", "O MDFe ficou em processamento", erro.what()));
    throw Exception(std::string(erro.what()) + "\r" + OrientacaoEmProcessamento("O MDFe ficou em processamento"));
  }
}

std::string TGerenciadorMDFe::validaRetornoCancelamentoMDFe(const std::string& retorno, int id) {
  const TRetornoCancelamentoMDFe lido = lerRetornoCancelamentoMDFe(retorno, form.edoc.delimitador());
  form.vRetornoCancelamento = lido.mensagem;
  if (lido.codigo != "135") throw Exception(lido.mensagem);
  data::Query bloco;
  bloco.SQL.SetText(
      "BEGIN\n"
      "  UPDATE korva_fis.mdfe\n"
      "     SET numero_protocolo_cancelamento = :numero_protocolo_cancelamento,\n"
      "         justificativa_cancelamento = :justificativa_cancelamento,\n"
      "         usuario_cancelamento = TRIM(USER),\n"
      "         situacao_mdfe = 'C'\n"
      "   WHERE id_mdfe = :id_mdfe;\n"
      "END;");
  bloco.ParamByName("numero_protocolo_cancelamento").SetAsString(lido.protocolo);
  bloco.ParamByName("justificativa_cancelamento").SetAsString(form.cancelamento.justificativa);
  bloco.ParamByName("id_mdfe").SetAsInteger(id);
  bloco.ExecSQL();
  form.exibirLog("", clGreen);
  form.exibirLog(lido.mensagem, clGreen);
  return lido.codigo;
}

void TGerenciadorMDFe::encerrarFacade() {
  if (!form.abaMDFeAtiva()) return;
  if (MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", mtConfirmation, mbYesNo) != mrYes) return;
  TBotoesEdocDesabilitados botoes(form, false);
  form.limparLog();
  form.habilitaBotoesEdoc(false, false);
  try {
    gerenciaEncerramentoMDFe(selecionarMDFe());
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    reselecionarMDFe(selecionarMDFe());
    form.exibirLog("", clRed);
    form.exibirLog(erro.what(), clRed);
  }
}

void TGerenciadorMDFe::gerenciaEncerramentoMDFe(data::Query& selecionados) {
  consultarStatusMDFe();
  for (selecionados.First(); !selecionados.Eof(); selecionados.Next())
    encerrarMDFe(selecionados.FieldByName("ID_MDFE").AsInteger());
  reselecionarMDFe(selecionados);
}

void TGerenciadorMDFe::encerrarMDFe(int id) {
  AbrirEvento(Q_EncerramentoMDFe, id);
  if (Q_EncerramentoMDFe.IsEmpty() || Q_EncerramentoMDFe.FieldByName("SITUACAO_MDFE").AsString() != "A") {
    Aviso("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
    return;
  }
  // The closing writes nothing until the service has answered: no transaction is held while it
  // answers.
  try {
    form.exibirLog("Configurando Encerramento...", clBlack);
    const std::string chave = chaveMDFeSegura(Q_EncerramentoMDFe.FieldByName("CHAVE_ACESSO").AsString());
    auto campo = [this](const char* nome) { return net::UrlEncode(Q_EncerramentoMDFe.FieldByName(nome).AsString()); };
    const std::string corpo = "ChaveNota=" + chave + "&DHEvento=" + campo("DATA_HORA_EVENTO") +
                              "&NumProtocolo=" + campo("NUMERO_PROTOCOLO") + "&SequenciaEvento=1" +
                              "&DataEncerramento=" + campo("DATA_ENCERRAMENTO_MDFE") +
                              "&CodUfEncerramento=" + campo("EMITENTE_UF_CODIGO_IBGE") +
                              "&CodMunicipioEncerramento=" + campo("EMITENTE_MUNICIPIO_CODIGO");
    form.exibirLog("Carregando dados Encerramento...", clBlack);
    form.exibirLog("Recebendo Retorno...", clBlack);
    const std::string retorno = encerrarChaveMDFe(form.edoc, corpo);
    form.edoc.validaException(retorno);
    form.exibirLog(retorno, clRed);
    form.exibirLog("Processando retorno...", clBlack);
    const TRetornoManager consulta = consultarMDFe(chave, id);
    setarSituacaoMDFeEncerrado(consulta);
    exibirRetornoMDFe(consulta);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageDlg("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"Progresso\" !",
               mtError, {mbOK});
    throw Exception(erro.what());
  }
}

}  // namespace korva::edoc
