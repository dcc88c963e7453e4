// The CT-e side of the document service's settings on the manager: the mode box of the CT-e
// pages, the CT-e status query, the mode change and the start-up mode check.
#include "edoc/cte/cte_modos.h"
#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

void TGerenciadorCTe::carregarModosCTe() {
  const int empresa = form.empresaAtiva();
  // With no active company (0) the contingency counts as allowed and permiteContingenciaFSDA is
  // not asked.
  modosCTe_ = edoc::carregarModosCTe(empresa == 0 || form.edoc.permiteContingenciaFSDA(empresa));
  form.comboModo->Items.Clear();
  for (const TEntradaModo& modo : modosCTe_) form.comboModo->Items.Add(modo.texto);
  // Normal is only the starting choice; a later status answer that carries a mode moves the box.
  // Since formaEmissaoCTe reads the box's index, the rows must keep the order of the modes.
  form.comboModo->SetItemIndex(kModoCTeNormal);
}

TFormaEmissao TGerenciadorCTe::formaEmissaoCTe() const { return edoc::formaEmissaoCTe(form.comboModo->ItemIndex()); }

void TGerenciadorCTe::consultarStatusCTe() {
  // The disabled button doubles as a lock: while it is off, a call returns at once without
  // querying, so a normal return does not prove a fresh status.
  if (!form.btnAtualizaStatus->Enabled) return;
  form.btnAtualizaStatus->Enabled = false;
  try {
    form.exibirLog("Consultando Status do Serviço...", clBlack);
    const std::string retorno = form.edoc.Get(form.edoc.ServerURL() + "/ManagerAPIWeb/cte/status");
    // Tested ahead of validaException, so an expired certificate ends in the failure panel and a
    // normal return, not in an exception.
    if (const std::optional<std::string> vencido = certificadoVencido(retorno)) {
      form.mostrarFalhaComunicacao(true, *vencido);
      return;
    }
    form.mostrarFalhaComunicacao(false, "");
    form.edoc.validaException(retorno);
    validarStatusCTe(retorno);
    form.limparLog();
    form.TimerAtualizaStatus->Enabled = true;
  } catch (const Exception& erro) {
    form.btnAtualizaStatus->Enabled = false;
    // Only the message survives: whatever type was caught, callers receive a plain Exception.
    throw Exception(erro.what());
  }
  // The panel's buttons came back with the answer; the status button waits for its timer.
  form.btnAtualizaStatus->Enabled = false;
}

void TGerenciadorCTe::validarStatusCTe(const std::string& retorno) {
  const TStatusCTe status = edoc::validarStatusCTe(retorno);
  form.lblAmbiente->Caption = status.ambiente;
  // A negative index means no mode to select and leaves the box alone. The next line reads the box
  // after this step, so with -1 and the box on FS-DA the reason panel stays visible.
  if (status.indiceModo >= 0) form.comboModo->SetItemIndex(status.indiceModo);
  form.GroupBoxMotivoContingencia->Visible = form.comboModo->ItemIndex() == kModoCTeFSDA;
  form.lblScan->Caption = status.scan;
  form.lblSefaz->Caption = status.sefaz;
}

void TGerenciadorCTe::alterarModoCTe(const std::string& descricao) {
  try {
    form.limparLog();
    form.exibirLog("Solicitando alteração de modo ...", clBlack);
    const std::string retorno =
        form.edoc.Get(form.edoc.ServerURL() + "/ManagerAPIWeb/cte/modo?Modo=" + palavraModoCTe(descricao));
    form.exibirLog("recuperando retorno ...", clBlack);
    form.edoc.validaException(retorno);
    // Both checks raise on a bad answer, so the success messages below are reached only after
    // them.
    form.edoc.validarModo(retorno);
    // This test reads the box, whereas the one below reads `descricao` in any letter case. An
    // error from the status query also ends in the dialog of the handler, which rethrows nothing.
    if (form.comboModo->ItemIndex() != kModoCTeFSDA) consultarStatusCTe();
    if (UpperCase(descricao) != "FS-DA") {
      form.GroupBoxMotivoContingencia->Visible = false;
      MessageDlg("Modo de Emissão alterado com sucesso para " + descricao, mtInformation, {mbOK});
    } else {
      form.GroupBoxMotivoContingencia->Visible = true;
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + descricao +
                     "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    }
  } catch (const Exception& erro) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   erro.what(),
               mtError, {mbOK});
  }
}

std::string TGerenciadorCTe::retornaModoCTe() {
  std::string modo;
  // The form's method delivers the mode through the reference; the text stays empty if it assigns
  // nothing.
  form.retornaModoCTe(modo);
  return modo;
}

}  // namespace korva::edoc
