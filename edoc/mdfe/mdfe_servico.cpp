// The MDF-e side of the document service's settings on the manager: the two entries of the mode
// box, the MDF-e status query and its reading, the mode change and the page's activation.
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kModoMDFeContingencia = 1;

}  // namespace

void TGerenciadorMDFe::carregarModosMDFe() {
  form.comboModo->Items.Clear();
  form.comboModo->Items.Add("Normal");
  form.comboModo->Items.Add("Contingência");
  form.comboModo->SetItemIndex(0);
}

TFormaEmissao TGerenciadorMDFe::formaEmissaoMDFe() const {
  if (form.comboModo->ItemIndex() == kModoMDFeContingencia) return {2, "CONTINGENCIA", ""};
  return {1, "NORMAL", ""};
}

void TGerenciadorMDFe::consultarStatusMDFe() {
  if (!form.btnAtualizaStatus->Enabled) return;
  form.btnAtualizaStatus->Enabled = false;
  try {
    form.exibirLog("Consultando Status do Serviço...", clBlack);
    const std::string retorno = form.edoc.Get(form.edoc.ServerURL() + "/ManagerAPIWeb/mdfe/status");
    if (form.verificarCertificadoVencido(retorno)) {
      form.btnAtualizaStatus->Enabled = false;
      return;
    }
    form.edoc.validaException(retorno);
    validarStatusMDFe(retorno);
    form.limparLog();
    form.TimerAtualizaStatus->Enabled = true;
  } catch (const Exception& erro) {
    form.btnAtualizaStatus->Enabled = false;
    throw Exception(erro.what());
  }
  // The panel's buttons came back with the answer; the status button waits for its timer.
  form.btnAtualizaStatus->Enabled = false;
}

void TGerenciadorMDFe::validarStatusMDFe(const std::string& retorno) {
  const TStatusMDFe status = edoc::validarStatusMDFe(retorno);
  form.lblAmbiente->Caption = status.ambiente;
  form.comboModo->SetItemIndex(status.indiceModo);
  form.GroupBoxMotivoContingencia->Visible = status.indiceModo == kModoMDFeContingencia;
  form.lblSefaz->Caption = status.sefaz;
  montadorTX2MDFe.ambiente = status.ambiente;
}

void TGerenciadorMDFe::alterarModoMDFe(const std::string& modo) {
  try {
    form.limparLog();
    form.exibirLog("Solicitando alteração de modo ...", clBlack);
    // The mode word is one of the two fixed words of the MDF-e box.
    const std::string retorno = form.edoc.Get(form.edoc.ServerURL() + "/ManagerAPIWeb/mdfe/modo?Modo=" + modo);
    form.exibirLog("recuperando retorno ...", clBlack);
    form.edoc.validaException(retorno);
    form.edoc.validarModo(retorno);
    if (UpperCase(modo) != "NORMAL") {
      form.GroupBoxMotivoContingencia->Visible = true;
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    } else {
      form.GroupBoxMotivoContingencia->Visible = false;
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   erro.what(),
               mtError, {mbOK});
    consultarStatusMDFe();
  }
}

void TGerenciadorMDFe::paginaMDFeAtivada() {
  btnInserirCondutor->Visible = false;
  form.btnEncerra->Visible = true;
  if (!form.Q_MDFe.Active() || form.Q_MDFe.IsEmpty()) return;
  carregarModosMDFe();
  consultarStatusMDFe();
}

}  // namespace korva::edoc
