// The manager's buttons: the service panel, the page buttons and the printing panel of a company
// that does not work with the service. Each runs its facade or flow; a button whose flow belongs
// to a subsystem not attached says so.
#include "edoc/manager/edoc_form.h"
#include "frame/files/grid_export.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The step of another subsystem, or its "… não disponível." message.
template <typename Servico, typename... Args>
void Executar(const Servico& servico, const std::string& indisponivel, Args&&... args) {
  if (!servico) throw Exception(indisponivel);
  servico(std::forward<Args>(args)...);
}

}  // namespace

void TF_eDoc::btnEnviaClick(TObject* /*Sender*/) {
  verificarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.", mtWarning,
               {mbOK});
    return;
  }
  TBotoesEdocDesabilitados botoes(*this);
  // The carriers' notice and the shipping files follow only notes this send handed to the
  // service: a send that failed before (another clerk had sent them, the database was busy …)
  // sent none.
  const bool enviadas = enviarFacade();
  if (enviadas && PageControl1->ActivePage() == TabSheetRomaneio && TabSheetRomaneio->TabVisible) processosAposEnvio();
}

void TF_eDoc::processosAposEnvio() {
  // The carriers' notice and the shipping files follow the notes' send or e-mails.
  data::Query& selecao = selecionarNFe();
  EnviarEmailTransportadora(selecao);
  enviarArquivoExpedicaoEmail(selecao);
}

void TF_eDoc::btnResolveClick(TObject* /*Sender*/) {
  verificarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.", mtWarning, {mbOK});
    return;
  }
  TBotoesEdocDesabilitados botoes(*this);
  resolverFacade();
}

void TF_eDoc::btnCancelaClick(TObject* /*Sender*/) {
  verificarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.",
               mtWarning, {mbOK});
    return;
  }
  cancelarFacade();
}

void TF_eDoc::btnReenviaClick(TObject* /*Sender*/) {
  // The carriers' notice and the shipping files follow the notes' e-mails: none when the clerk
  // answered No to their re-send.
  const bool reenviadas = reenviarEmailFacade();
  if (!reenviadas || !TabSheetRomaneio->TabVisible || PageControl1->ActivePage() != TabSheetRomaneio) return;
  processosAposEnvio();
}

void TF_eDoc::btnExportaClick(TObject* /*Sender*/) { exportarXmlFacade(); }

void TF_eDoc::btnInutilizaClick(TObject* /*Sender*/) {
  limparLog();
  inutilizarFacade();
}

void TF_eDoc::btnAtualizaStatusClick(TObject* /*Sender*/) { atualizarStatusFacade(); }

void TF_eDoc::btnComprovanteClick(TObject* /*Sender*/) {
  Executar(Servicos().comprovantes, "Impressão de comprovantes de entrega e relação de canhotos não disponível.",
           *this);
}

void TF_eDoc::btnEncerraClick(TObject* /*Sender*/) { fluxo(fluxosMDFe, fluxosMDFe.encerrar, "Encerramento"); }

void TF_eDoc::btnExportaRomaneioExcelClick(TObject* /*Sender*/) {
  if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) ExportaGridExcel(DBTVRomaneio);
}

void TF_eDoc::DBText4Click(TObject* /*Sender*/) { ppChaveAcesso->Popup(); }

void TF_eDoc::CopiarChaveAcesso1Click(TObject* /*Sender*/) {
  Clipboard().SetAsText(Q_NFe.FieldByName("CHAVE_ACESSO").AsString());
}

}  // namespace korva::edoc
