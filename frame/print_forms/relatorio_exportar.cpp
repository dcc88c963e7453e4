/*
 * Asks for a path and a format and passes the caller's data set or report to the matching export.
 * The exports are methods of TF_Print_Form5, so the dialog creates an instance of that form in
 * FormCreate, keeps it in F_Print_Form5 and frees it in FormDestroy. The caller sets Q_Registro
 * and ppRelatorio before showing the dialog.
 */
#include "frame/print_forms/relatorio_exportar.h"

#include "frame/print_forms/print_form5.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

KORVA_REGISTER_FORM(TF_RelatorioExportar);

TF_RelatorioExportar::TF_RelatorioExportar(TComponent* owner) : TF_Consult_Form5(owner) {
  Caption = "Exportar";
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Caminho";
  caminho = Add<TEdit>("caminho");
  b_arquivo = Add<TSpeedButton>("b_arquivo");
  b_arquivo->Caption = "...";
  SaveDialog1 = Add<TSaveDialog>("SaveDialog1");
  SaveDialog1->DefaultExt = "xlsx";
  Label2 = Add<TLabel>("Label2");
  Label2->Caption = "Formato";
  cxComboFormaExportar = Add<TComboBox>("cxComboFormaExportar");
  cxComboFormaExportar->Style = csDropDownList;
  // These texts are also the keys that FormShow and B_LocalizaClick compare with; change them in
  // all three places.
  cxComboFormaExportar->Items.Add("Excel");
  cxComboFormaExportar->Items.Add("PDF");
  B_Localiza->Caption = "&Salvar";
  B_Localiza->Hint = "Salvar";
  b_detalhe->Visible = false;
  b_imprime->Visible = false;

  b_arquivo->OnClick = [this](TObject* sender) { b_arquivoClick(sender); };
}

void TF_RelatorioExportar::FormCreate(TObject* Sender) {
  TF_Consult_Form5::FormCreate(Sender);
  // release() hands ownership to the global pointer, so FormDestroy has to free the form.
  F_Print_Form5 = CreateForm<TF_Print_Form5>().release();
}

void TF_RelatorioExportar::FormDestroy(TObject* Sender) {
  TF_Consult_Form5::FormDestroy(Sender);
  TF_Print_Form5* instancia = F_Print_Form5;
  // Cleared before Free, so nothing can reach the form through the global while it is being
  // destroyed.
  F_Print_Form5 = nullptr;
  if (instancia != nullptr) instancia->Free();
}

void TF_RelatorioExportar::FormShow(TObject* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  cxComboFormaExportar->SetItemIndex(cxComboFormaExportar->Items.IndexOf("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick(TObject* /*Sender*/) {
  if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName);
}

void TF_RelatorioExportar::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  const std::string arquivo = caminho->Text();
  if (arquivo.empty()) {
    MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", mtInformation, {mbOK});
    // The focus moves just when the field can take it.
    if (caminho->CanFocus()) SetActiveControl(caminho);
    return;
  }
  const std::string formato = cxComboFormaExportar->Text();
  // If the object for the chosen format is null, nothing is written and no message appears. An
  // error in the PDF export leaves this method as an exception, while exportar_excel2 reports its
  // own to the user.
  if (formato == "PDF" && ppRelatorio != nullptr) {
    F_Print_Form5->exportar_pdf(*ppRelatorio, arquivo + ".pdf");
  } else if (formato == "Excel" && Q_Registro != nullptr) {
    F_Print_Form5->exportar_excel2(*Q_Registro, arquivo);
  }
}

}  // namespace korva
