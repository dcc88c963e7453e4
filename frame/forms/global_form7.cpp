#include "frame/forms/global_form7.h"

#include <algorithm>

#include "frame/forms/enter_key.h"
#include "platform/data/dataset.h"

namespace korva {

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner) {
  KeyPreview = true;
  const ToolbarStrip strip = BuildToolbarStrip(*this);
  Panel_ToolBar = strip.Panel_ToolBar;
  Panel_TopToolBar = strip.Panel_TopToolBar;
  ToolBar1 = strip.ToolBar1;
  Bevel_Panel = strip.Bevel_Panel;
  Template_Separator1 = AddToolbarDivider(*this, ToolBar1, "Template_Separator1");
  Panel_Separator_1 = Add<TPanel>("Panel_Separator_1", ToolBar1);
  Panel_Separator_1->Width = 1;
  Panel_Separator_1->BevelOuter = bvNone;
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TCF_Global_Form7::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::A, Key); }

void TCF_Global_Form7::SetFlagKey(data::DataSet& DataSet, const std::vector<std::string>& Keys) {
  if (Keys.empty()) return;
  for (int i = 0; i < DataSet.FieldCount(); ++i) {
    data::Field& field = DataSet.Fields(i);
    const bool isKey = std::find(Keys.begin(), Keys.end(), field.FieldName()) != Keys.end();
    if (isKey)
      field.Flags = data::pfInUpdate | data::pfInWhere | data::pfInKey;
    else
      field.Flags &= ~static_cast<data::ProviderFlags>(data::pfInWhere);
  }
}

void TCF_Global_Form7::SetFlagField(data::DataSet& DataSet, const std::vector<std::string>& Fields,
                                   data::ProviderFlags Flags) {
  for (const std::string& name : Fields) {
    data::Field& field = DataSet.FieldByName(name);
    field.Flags = Flags;
    field.Required = false;
  }
}

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner) {
  B_Novo = AddToolbarButton(*this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = AddToolbarButton(*this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela");
  Template_Separator2 = AddToolbarDivider(*this, ToolBar1, "Template_Separator2");
  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");

  Detail_PopupMenu = Add<TPopupMenu>("Detail_PopupMenu");
  Novo1 = Add<TMenuItem>("Novo1", Detail_PopupMenu);
  Novo1->Caption = "&Novo";
  Novo1->ShortCut = TextToShortCut("Ins");
  Grava1 = Add<TMenuItem>("Grava1", Detail_PopupMenu);
  Grava1->Caption = "&Grava";
  Grava1->ShortCut = TextToShortCut("Ctrl+S");
  N1 = Add<TMenuItem>("N1", Detail_PopupMenu);
  N1->Caption.assign(1, '-');  // a divider
  Sair1 = Add<TMenuItem>("Sair1", Detail_PopupMenu);
  Sair1->Caption = "&Sair";
  Sair1->ShortCut = TextToShortCut("Ctrl+F4");
  PopupMenu = Detail_PopupMenu;

  Child_PopupMenu = Add<TPopupMenu>("Child_PopupMenu");
  Adiciona1 = Add<TMenuItem>("Adiciona1", Child_PopupMenu);
  Adiciona1->Caption = "&Adiciona";
  Adiciona1->ShortCut = TextToShortCut("Ctrl+Ins");
  Modifica1 = Add<TMenuItem>("Modifica1", Child_PopupMenu);
  Modifica1->Caption = "&Modifica";
  Modifica1->ShortCut = TextToShortCut("Ctrl+Enter");
  Exclui1 = Add<TMenuItem>("Exclui1", Child_PopupMenu);
  Exclui1->Caption = "&Exclui";
  Exclui1->ShortCut = TextToShortCut("Ctrl+Del");

  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  Novo1->OnClick = [this](TObject* sender) { B_Novo2Click(sender); };
  Grava1->OnClick = [this](TObject* sender) { B_Grava2Click(sender); };
}

void TCF_DetailGrid7::B_SairClick(TObject* /*Sender*/) { Close(); }

void TCF_DetailGrid7::B_NovoClick(TObject* /*Sender*/) {
  if (OnShow) OnShow(this);
}

void TCF_DetailGrid7::B_Novo2Click(TObject* /*Sender*/) { ClickHandler(B_Novo); }

void TCF_DetailGrid7::B_Grava2Click(TObject* /*Sender*/) { ClickHandler(B_Grava); }

}  // namespace korva
