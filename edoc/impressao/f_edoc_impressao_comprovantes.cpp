#include "edoc/impressao/f_edoc_impressao_comprovantes.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDoc_Impressao_Comprovantes* F_eDoc_Impressao_Comprovantes = nullptr;

KORVA_REGISTER_FORM(TF_eDoc_Impressao_Comprovantes);

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* owner) : TF_Print_Form5(owner) {
  Caption = "Impressão Comprovantes";
  SetName("F_eDoc_Impressao_Comprovantes");
  B_Imprime->Caption = "Im&prime";
  // The dialog's own texts, kept when the translator writes the form's language.
  siLang_F_Print_Form5.AddCaption("", {"Impressão Comprovantes"});
  siLang_F_Print_Form5.AddCaption("B_Imprime", {"Im&prime", "Im&prime", "&Print"});
  cbxComprovanteEntrega = Add<TCheckBox>("cbxComprovanteEntrega");
  cbxComprovanteEntrega->Caption = "Comprovante de Entrega";
  cbxComprovanteEntrega->SetChecked(true);
  cbxRelacaoCanhotos = Add<TCheckBox>("cbxRelacaoCanhotos");
  cbxRelacaoCanhotos->Caption = "Relação de Canhotos";
  cbxRelacaoCanhotos->SetChecked(true);
}

TF_eDoc_Impressao_Comprovantes::~TF_eDoc_Impressao_Comprovantes() {
  if (F_eDoc_Impressao_Comprovantes == this) F_eDoc_Impressao_Comprovantes = nullptr;
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender) {
  // Nothing is chosen until a button says so: the dialog closed by its window button answers
  // Cancel, as a modal form does.
  TF_Print_Form5::FormShow(Sender);
  vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::Confirma(bool visualiza) {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
    MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
    return;
  }
  vVisualiza = visualiza;
  ModalResult = mrOk;
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  Confirma(true);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TObject* /*Sender*/) { Confirma(false); }

void TF_eDoc_Impressao_Comprovantes::B_SairClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

}  // namespace korva::edoc
