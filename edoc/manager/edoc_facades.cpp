// The dispatch facades of the manager's buttons: each decides by the page shown which flow runs
// (MDF-e, then CT-e — the trip page counts as CT-e —, then NFS-e, else NF-e), asks the
// confirmations and handles the state the flows share (cancellation dialog, justification,
// confirmed flag, progress log, buttons).
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/dialogs/inutilizacao.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Routes each button of the manager to the flow of the document kind on screen. MDF-e and CT-e
// steps are functions held in the flow records and run through fluxo, which raises an error when a
// step is not set; NF-e goes to methods of the form itself, and NFS-e uses either, depending on
// the button. Cancelling, exporting and resending check the selection before asking for
// confirmation, and clear the log only once the user has agreed.
constexpr int kPaisSemControle = 5860;

}  // namespace

// One object for the whole program, created on the first call and shared by every instance of the
// form, so a change made through the reference is seen by all of them.
TServicosGerenciador& TF_eDoc::Servicos() {
  static TServicosGerenciador servicos;
  return servicos;
}

// The same list is shared by all forms and returned by reference, so callers can add to it. Each
// entry takes the form it is to work on as its argument.
std::vector<std::function<void(TF_eDoc&)>>& TF_eDoc::Extensoes() {
  static std::vector<std::function<void(TF_eDoc&)>> extensoes;
  return extensoes;
}

// The record supplies only the document name for the message; the caller picks the step. An unset
// step throws here with a readable text instead of failing as a call on an empty std::function.
void TF_eDoc::fluxo(const TFluxosDocumento& fluxos, const std::function<void()>& passo, const std::string& operacao) {
  if (!passo) throw Exception(operacao + " de " + fluxos.documento + " não disponível.");
  passo();
}

// The counterpart of fluxo for the step that yields a query. The result is a reference to the
// flow's own query, not a copy.
data::Query& TF_eDoc::selecionarDocumentos(const TFluxosDocumento& fluxos, const std::string& operacao) {
  if (!fluxos.selecionar) throw Exception(operacao + " de " + fluxos.documento + " não disponível.");
  return fluxos.selecionar();
}

bool TF_eDoc::abaMDFeAtiva() const {
  return PageControl1->ActivePage() == TabSheetMDFe && TabSheetMDFe->TabVisible;
}

// The CT-e page counts by being active alone, while the trip page must also have its tab visible.
bool TF_eDoc::abaCTeAtiva() const {
  return PageControl1->ActivePage() == TabSheetCTe ||
         (PageControl1->ActivePage() == TabSheetViagem && TabSheetViagem->TabVisible);
}

bool TF_eDoc::abaNFSeAtiva() const {
  return PageControl1->ActivePage() == TabSheetNFSe && TabSheetNFSe->TabVisible;
}

// Only the NF-e path reports a result. For the other kinds false says nothing about success; their
// failures arrive as exceptions.
bool TF_eDoc::enviarFacade() {
  if (abaMDFeAtiva()) {
    fluxo(fluxosMDFe, fluxosMDFe.enviar, "Envio");
  } else if (abaCTeAtiva()) {
    fluxo(fluxosCTe, fluxosCTe.enviar, "Envio");
  } else if (abaNFSeAtiva()) {
    fluxo(fluxosNFSe, fluxosNFSe.enviar, "Envio");
  } else {
    return gerenciaEnvioNFe(selecionarNFe());
  }
  return false;
}

void TF_eDoc::resolverFacade() {
  if (abaMDFeAtiva()) return fluxo(fluxosMDFe, fluxosMDFe.resolver, "Resolve");
  if (abaCTeAtiva()) return fluxo(fluxosCTe, fluxosCTe.resolver, "Resolve");
  if (abaNFSeAtiva()) return fluxo(fluxosNFSe, fluxosNFSe.resolver, "Resolve");
  resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::atualizarStatusFacade() {
  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  // A missing or empty country setting does not stop the query; only this one country code does.
  if (!pais.IsNullOrEmpty() && pais.AsInteger() == kPaisSemControle) return;
  // A failure becomes a red line in the log and does not reach the caller, including the error for
  // a step that is not set.
  try {
    if (abaMDFeAtiva()) return fluxo(fluxosMDFe, fluxosMDFe.atualizarStatus, "Consulta de status");
    if (abaCTeAtiva()) return fluxo(fluxosCTe, fluxosCTe.atualizarStatus, "Consulta de status");
    if (abaNFSeAtiva()) return fluxo(fluxosNFSe, fluxosNFSe.atualizarStatus, "Consulta de status");
    atualizarStatusNFe();
  } catch (const Exception& erro) {
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::alterarModoFacade() {
  if (abaCTeAtiva()) return fluxo(fluxosCTe, fluxosCTe.alterarModo, "Alteração de modo");
  if (abaMDFeAtiva()) return fluxo(fluxosMDFe, fluxosMDFe.alterarModo, "Alteração de modo");
  alterarModoNFe(formaEmissaoNFe().descricao);
  HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::cancelarFacade() {
  TBotoesEdocDesabilitados botoes(*this, false);
  const bool mdfe = abaMDFeAtiva();
  const bool cte = !mdfe && abaCTeAtiva();
  // Null stands for NF-e and NFS-e from here on. In exactly that case selecao is set below, which
  // is why the later branches may dereference it without a test.
  TFluxosDocumento* fluxos = mdfe ? &fluxosMDFe : cte ? &fluxosCTe : nullptr;

  data::Query* selecao = nullptr;
  if (fluxos != nullptr) {
    fluxo(*fluxos, fluxos->verificaSelecaoCancelamento, "Cancelamento");
  } else {
    selecao = abaNFSeAtiva() ? &selecionarDocumentos(fluxosNFSe, "Cancelamento") : &selecionarNFe();
    verificaSelecaoCancelamento(*selecao);
  }
  const char* pergunta = mdfe  ? "Deseja realmente Cancelar esta(s) MDFe(s)?"
                         : cte ? "Deseja realmente Cancelar esta(s) CTe(s)?"
                               : "Deseja realmente Cancelar esta(s) NFe(s)?";
  if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;

  if (fluxos != nullptr) {
    Q_ParametrosVendas.Close();
    Q_ParametrosVendas.ParamByName("codigo_empresa").SetAsInteger(empresaAtiva());
    Q_ParametrosVendas.Open();
  }
  {
    Owned<TF_eDocCancelamento> dialogo(CreateOwned<TF_eDocCancelamento>(*this));
    limparLog();
    // Cleared before the flow runs, so an earlier justification is not reused and the flag read at
    // the end can only come from this cancellation.
    cancelamento.justificativa.clear();
    cancelamento.cancelamento_nota = false;
    habilitaBotoesEdoc(false, false);
    try {
      if (fluxos != nullptr) {
        fluxo(*fluxos, fluxos->gerenciaCancelamento, "Cancelamento");
      } else {
        gerenciaCancelamento(*selecao);
        if (utilizaSistemaMonitoramento) cancelarViagemMonitoramento();
      }
    } catch (const EAbort&) {
      // An abort is passed on before the general handler sees it, so it is neither logged nor
      // followed by marking the selection again.
      throw;
    } catch (const Exception& erro) {
      // Destroys the dialog now instead of at the end of the block, so it is gone before the
      // selection is marked again and the error is logged.
      dialogo.reset();
      // After a failure this step is optional and skipped when unset. After success the call below
      // goes through fluxo, which throws if it is unset, and outside the try, so its errors reach
      // the caller.
      if (cte && fluxos->aposCancelamento) fluxos->aposCancelamento();
      if (fluxos != nullptr) {
        if (fluxos->remarcarSelecao) fluxos->remarcarSelecao();
      } else {
        remarcarSelecaoNFe(*selecao);
      }
      exibirLog("", clRed);
      exibirLog(erro.what(), clRed);
      return;
    }
  }
  if (cte) fluxo(*fluxos, fluxos->aposCancelamento, "Averbação do seguro");
  if (fluxos == nullptr && cancelamento.cancelamento_nota && PageControl1->ActivePage() == TabSheetNFe)
    GroupCancelamento->Visible = true;
}

void TF_eDoc::exportarXmlFacade() {
  // An imported received document takes its own path, with vTipo set before the call to name the
  // action. Neither the confirmation nor the folder is asked for here.
  if (documentoDestinadoImportado()) {
    vTipo = "Exportar";
    try {
      gerenciaDocumentoDestinado();
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& erro) {
      exibirLog(erro.what(), clRed);
    }
    return;
  }
  TBotoesEdocDesabilitados botoes(*this, false);
  const bool mdfe = abaMDFeAtiva();
  const bool cte = !mdfe && abaCTeAtiva();
  // Unlike in cancelarFacade, NFS-e has a record here too, so null means NF-e alone. NFS-e still
  // shares the form's own selection check, which is why the test below names the other two.
  TFluxosDocumento* fluxos = mdfe ? &fluxosMDFe : cte ? &fluxosCTe : abaNFSeAtiva() ? &fluxosNFSe : nullptr;
  if (mdfe || cte)
    fluxo(*fluxos, fluxos->verificaSelecaoExportaXml, "Exportação de XML");
  else
    verificaSelecaoExportaXml(fluxos != nullptr ? selecionarDocumentos(*fluxos, "Exportação de XML") : selecionarNFe());
  if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, mbYesNo) != mrYes) return;
  habilitaBotoesEdoc(false, false);
  try {
    std::string pasta;
    // Giving up the folder choice leaves the previous log untouched, since it is cleared only
    // afterwards.
    if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
    limparLog();
    // The selection is fetched again after the dialogs. MDF-e and CT-e therefore need selecionar
    // as well as their check step; if it is unset, the error lands in the log.
    data::Query& selecao = fluxos != nullptr ? selecionarDocumentos(*fluxos, "Exportação de XML") : selecionarNFe();
    gerenciaExportacao(selecao, pasta);
    exibirLog("", clGreen);
    exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    exibirLog("", clRed);
    exibirLog(erro.what(), clRed);
  }
}

// Returns true only when the user agrees to resend the NF-e messages. Answering no to the notes
// and yes to the payment slips sends the slips and still returns false.
bool TF_eDoc::reenviarEmailFacade() {
  TBotoesEdocDesabilitados botoes(*this, false);
  auto reenviar = [this](const std::function<void()>& executar) {
    limparLog();
    habilitaBotoesEdoc(false, false);
    executar();
  };
  if (abaMDFeAtiva()) {
    fluxo(fluxosMDFe, fluxosMDFe.verificaSelecaoReenviarEmail, "Reenvio de e-mail");
    if (MessageDlg("Deseja reenviar o email da MDFe?", mtConfirmation, mbYesNo) == mrYes)
      reenviar([this] { fluxo(fluxosMDFe, fluxosMDFe.gerenciaReenvioEmails, "Reenvio de e-mail"); });
    return false;
  }
  if (abaCTeAtiva()) {
    fluxo(fluxosCTe, fluxosCTe.verificaSelecaoReenviarEmail, "Reenvio de e-mail");
    if (MessageDlg("Deseja reenviar o email da CTe?", mtConfirmation, mbYesNo) == mrYes)
      reenviar([this] { fluxo(fluxosCTe, fluxosCTe.gerenciaReenvioEmails, "Reenvio de e-mail"); });
    return false;
  }
  if (abaNFSeAtiva()) {
    // NFS-e starts at once, with neither a selection check nor a question.
    reenviar([this] { fluxo(fluxosNFSe, fluxosNFSe.gerenciaReenvioEmails, "Reenvio de e-mail"); });
    return false;
  }
  verificaSelecaoReenviarEmail(selecionarNFe());
  const bool notas = MessageDlg("Deseja reenviar o email da nota Fiscal eletrônica?", mtConfirmation, mbYesNo) == mrYes;
  if (notas) reenviar([this] { gerenciaReenvioemails(selecionarNFe()); });
  // The parameters must be open and have a row before the field is read; otherwise the payment
  // slips are not offered.
  const bool emailBoleto = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                           Q_Parametros.FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger() == 1;
  if (emailBoleto &&
      MessageDlg("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", mtConfirmation, mbYesNo) == mrYes) {
    reenviar([this] { gerarEnviarBoletos(selecionarNFe(), opReenviar); });
  }
  return notas;
}

void TF_eDoc::inutilizarFacade() {
  if (abaMDFeAtiva()) {
    MessageDlg("Falta Desenvolver!", mtWarning, {mbOK});
    return;
  }
  if (abaCTeAtiva()) {
    Owned<TF_Inutilizacao_CTe> dialogo(CreateOwned<TF_Inutilizacao_CTe>(*this));
    dialogo->ShowModal();
    return;
  }
  Owned<TF_Inutilizacao_eDoc> dialogo(CreateOwned<TF_Inutilizacao_eDoc>(*this));
  // NFS-e and NF-e share this dialog, so the type, 1 or 0, has to be set before it is shown.
  dialogo->setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
  dialogo->ShowModal();
}

}  // namespace korva::edoc
