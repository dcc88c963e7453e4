/*
 * Builds three levels of base form, each constructor running its parent's first and then adding to
 * the tool bar or replacing properties. The tool-bar strip therefore exists before the deeper
 * levels put buttons on it, and the deepest level to set a property decides its value.
 */
#include "frame/forms/global_form.h"

#include "frame/forms/enter_key.h"
#include "frame/forms/single_form_parts.h"
#include "platform/ui/dispatch.h"

namespace korva {

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  BorderStyle = bsSingle;
  Position = poScreenCenter;
  BuildToolbarStripInto(*this);
}

void TF_Global_Form::B_SairClick(TObject* /*Sender*/) { Close(); }

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  BorderStyle = bsSizeable;
  BorderIcons = {biSystemMenu, biMinimize};
  // The form must see keys before the focused control does, or FormKeyPress could not apply the
  // Enter rule.
  KeyPreview = true;

  BuildSingleFormParts(*this, "Cerra la pantalla", "&Salir");
}

void TF_Single_Form::B_SairClick(TObject* Sender) {
  TF_Global_Form::B_SairClick(Sender);
  Close();
}

void TF_Single_Form::FormCreate(TObject* /*Sender*/) { ProcessMessages(); }

void TF_Single_Form::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::A, Key); }

// Goes through the button's handler instead of calling B_SairClick directly, so a replaced handler
// is respected.
void TF_Single_Form::Sair1Click(TObject* /*Sender*/) { ClickHandler(B_Sair); }

void TF_Single_Form::FormShow(TObject* /*Sender*/) {}

void TF_Single_Form::FormDestroy(TObject* /*Sender*/) {}

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner) {
  BorderIcons = {biSystemMenu, biMinimize, biMaximize};
  ToolButton1 = AddToolbarDivider(*this, ToolBar1, "ToolButton1");
  b_legenda = AddToolbarButton(*this, ToolBar1, "b_legenda", "&Legenda");
  // Created hidden, so a descendant that needs the button only has to make it visible; the chart
  // button works alike.
  b_legenda->Visible = false;
  b_grafico = AddToolbarButton(*this, ToolBar1, "b_grafico", "&Gráfico");
  b_grafico->Visible = false;
  b_detalhe = AddToolbarButton(*this, ToolBar1, "b_detalhe", "&Detalhes");
  b_imprime = AddToolbarButton(*this, ToolBar1, "b_imprime", "&Imprime");
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
}

}  // namespace korva
