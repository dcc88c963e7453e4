/*
 * Builds a second family of base forms in three levels: tool-bar strip, exit and Enter handling,
 * and consult buttons. Each constructor relies on its parent having run, since it adds to the
 * ToolBar1 made at the first level. The consult level also routes grid title clicks to the sorting
 * helper.
 */
#include "frame/forms/global_form5.h"

#include "frame/forms/enter_key.h"
#include "frame/forms/single_form_parts.h"
#include "frame/sorting/title_sort.h"
#include "platform/ui/dispatch.h"

namespace korva {

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
  BuildToolbarStripInto(*this);
  Panel_Separator_1 = AddToolbarSeparatorPanel(*this, ToolBar1, "Panel_Separator_1");
}

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner) {
  KeyPreview = true;
  BuildSingleFormParts(*this, "Fechar a tela", "&Sair");
}

void TF_Single_Form5::B_SairClick(TObject* /*Sender*/) { Close(); }

void TF_Single_Form5::FormCreate(TObject* /*Sender*/) { ProcessMessages(); }

// Under rule B, Enter inside a memo passes through and starts a new line instead of moving the
// focus.
void TF_Single_Form5::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::B, Key); }

void TF_Single_Form5::Sair1Click(TObject* /*Sender*/) { ClickHandler(B_Sair); }

void TF_Single_Form5::FormShow(TObject* /*Sender*/) {}

void TF_Single_Form5::FormDestroy(TObject* /*Sender*/) {}

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner) {
  BorderIcons = {biSystemMenu, biMinimize, biMaximize};
  ToolButton1 = AddToolbarDivider(*this, ToolBar1, "ToolButton1");
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  b_detalhe = AddToolbarButton(*this, ToolBar1, "b_detalhe", "&Detalhes");
  b_imprime = AddToolbarButton(*this, ToolBar1, "b_imprime", "&Imprime");
  b_grafico = AddToolbarButton(*this, ToolBar1, "b_grafico", "&Gráfico");
  b_grafico->Visible = false;
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
  // The handler captures `this`, so it may run only while the form exists.
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
}

// Leaves the form without an active control; no search happens at this level.
void TF_Consult_Form5::B_LocalizaClick(TObject* /*Sender*/) { SetActiveControl(nullptr); }

// Hands the clicked column to the shared sorting routine, with the same WHERE rule on each click.
void TF_Consult_Form5::CliqueTitulo(TColumn* Column) { OrdenaPorLinhas(Column, RegraWhere::SemMarcadorOrderBy); }

}  // namespace korva
