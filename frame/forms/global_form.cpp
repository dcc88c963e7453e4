#include "frame/forms/global_form.h"

#include "frame/forms/enter_key.h"
#include "platform/ui/dispatch.h"

namespace korva {

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  BorderStyle = bsSingle;
  Position = poScreenCenter;
  const ToolbarStrip strip = BuildToolbarStrip(*this);
  Panel_ToolBar = strip.Panel_ToolBar;
  Panel_TopToolBar = strip.Panel_TopToolBar;
  ToolBar1 = strip.ToolBar1;
  Bevel_Panel = strip.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(TObject* /*Sender*/) { Close(); }

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  BorderStyle = bsSizeable;
  BorderIcons = {biSystemMenu, biMinimize};
  KeyPreview = true;

  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Cerra la pantalla");
  PopupMenu3 = Add<TPopupMenu>("PopupMenu3");
  Sair1 = Add<TMenuItem>("Sair1", PopupMenu3);
  Sair1->Caption = "&Salir";
  Sair1->ShortCut = TextToShortCut("Esc");
  PopupMenu = PopupMenu3;

  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  Sair1->OnClick = [this](TObject* sender) { Sair1Click(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

void TF_Single_Form::B_SairClick(TObject* Sender) {
  TF_Global_Form::B_SairClick(Sender);
  Close();
}

void TF_Single_Form::FormCreate(TObject* /*Sender*/) { ProcessMessages(); }

void TF_Single_Form::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::A, Key); }

void TF_Single_Form::Sair1Click(TObject* /*Sender*/) { ClickHandler(B_Sair); }

void TF_Single_Form::FormShow(TObject* /*Sender*/) {}

void TF_Single_Form::FormDestroy(TObject* /*Sender*/) {}

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner) {
  BorderIcons = {biSystemMenu, biMinimize, biMaximize};
  ToolButton1 = AddToolbarDivider(*this, ToolBar1, "ToolButton1");
  b_legenda = AddToolbarButton(*this, ToolBar1, "b_legenda", "&Legenda");
  b_legenda->Visible = false;
  b_grafico = AddToolbarButton(*this, ToolBar1, "b_grafico", "&Gráfico");
  b_grafico->Visible = false;
  b_detalhe = AddToolbarButton(*this, ToolBar1, "b_detalhe", "&Detalhes");
  b_imprime = AddToolbarButton(*this, ToolBar1, "b_imprime", "&Imprime");
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
}

}  // namespace korva
