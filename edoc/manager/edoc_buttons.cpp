// The service buttons of the manager and the facades that pick the flow by the page shown.
#include "edoc/manager/edoc_form.h"
#include "frame/files/grid_export.h"
#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Enables the action buttons again when the flow ends, however it ends.
class BotoesDesabilitados {
 public:
  explicit BotoesDesabilitados(TF_eDoc& form) : form_(form) { form_.habilitaBotoesEdoc(false, false); }
  ~BotoesDesabilitados() { form_.habilitaBotoesEdoc(true, false); }
  BotoesDesabilitados(const BotoesDesabilitados&) = delete;
  BotoesDesabilitados& operator=(const BotoesDesabilitados&) = delete;

 private:
  TF_eDoc& form_;
};

void Executar(const std::function<void()>& fluxo) {
  if (fluxo) fluxo();
}

}  // namespace

bool TF_eDoc::abaMDFeAtiva() const {
  return PageControl1->ActivePage() == TabSheetMDFe && TabSheetMDFe->TabVisible;
}

bool TF_eDoc::abaCTeAtiva() const {
  return PageControl1->ActivePage() == TabSheetCTe ||
         (PageControl1->ActivePage() == TabSheetViagem && TabSheetViagem->TabVisible);
}

bool TF_eDoc::abaNFSeAtiva() const {
  return PageControl1->ActivePage() == TabSheetNFSe && TabSheetNFSe->TabVisible;
}

void TF_eDoc::btnEnviaClick(TObject* /*Sender*/) {
  verificarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.", mtWarning,
               {mbOK});
    return;
  }
  BotoesDesabilitados botoes(*this);
  enviarFacade();
}

void TF_eDoc::btnResolveClick(TObject* /*Sender*/) {
  verificarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.", mtWarning, {mbOK});
    return;
  }
  BotoesDesabilitados botoes(*this);
  resolverFacade();
}

void TF_eDoc::btnAtualizaStatusClick(TObject* /*Sender*/) { atualizarStatusFacade(); }

void TF_eDoc::enviarFacade() {
  if (abaMDFeAtiva()) return Executar(fluxosMDFe.enviar);
  if (abaCTeAtiva()) return Executar(fluxosCTe.enviar);
  if (abaNFSeAtiva()) return Executar(fluxosNFSe.enviar);
  gerenciaEnvioNFe(selecionarNFe());
}

void TF_eDoc::resolverFacade() {
  if (abaMDFeAtiva()) return Executar(fluxosMDFe.resolver);
  if (abaCTeAtiva()) return Executar(fluxosCTe.resolver);
  if (abaNFSeAtiva()) return Executar(fluxosNFSe.resolver);
  resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::atualizarStatusFacade() {
  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  if (!pais.IsNullOrEmpty() && pais.AsInteger() == 5860) return;
  try {
    if (abaMDFeAtiva()) return Executar(fluxosMDFe.atualizarStatus);
    if (abaCTeAtiva()) return Executar(fluxosCTe.atualizarStatus);
    if (abaNFSeAtiva()) return Executar(fluxosNFSe.atualizarStatus);
    atualizarStatusNFe();
  } catch (const Exception& erro) {
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::btnExportaRomaneioExcelClick(TObject* /*Sender*/) {
  if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) ExportaGridExcel(DBTVRomaneio);
}

void TF_eDoc::DBText4Click(TObject* /*Sender*/) { ppChaveAcesso->Popup(); }

void TF_eDoc::CopiarChaveAcesso1Click(TObject* /*Sender*/) {
  Clipboard().SetAsText(Q_NFe.FieldByName("CHAVE_ACESSO").AsString());
}

}  // namespace korva::edoc
