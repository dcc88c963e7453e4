#include "frame/forms/global_form7.h"

#include <algorithm>

#include "frame/forms/enter_key.h"
#include "platform/data/dataset.h"
#include "platform/ui/form_classes.h"

namespace korva {

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner) {
  KeyPreview = true;
  BuildToolbarStripInto(*this);
  Template_Separator1 = AddToolbarDivider(*this, ToolBar1, "Template_Separator1");
  Panel_Separator_1 = AddToolbarSeparatorPanel(*this, ToolBar1, "Panel_Separator_1");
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

KORVA_REGISTER_FORM(TCF_DetailGrid7);

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner) {
  B_Novo = AddToolbarButton(*this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = AddToolbarButton(*this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela");
  Template_Separator2 = AddToolbarDivider(*this, ToolBar1, "Template_Separator2");
  B_Sair = AddToolbarButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");

  Detail_PopupMenu = Add<TPopupMenu>("Detail_PopupMenu");
  Novo1 = AddMenuItem(*this, "Novo1", Detail_PopupMenu, "&Novo", "Ins");
  Grava1 = AddMenuItem(*this, "Grava1", Detail_PopupMenu, "&Grava", "Ctrl+S");
  N1 = AddMenuItem(*this, "N1", Detail_PopupMenu, "-");
  Sair1 = AddMenuItem(*this, "Sair1", Detail_PopupMenu, "&Sair", "Ctrl+F4");
  PopupMenu = Detail_PopupMenu;

  Child_PopupMenu = Add<TPopupMenu>("Child_PopupMenu");
  Adiciona1 = AddMenuItem(*this, "Adiciona1", Child_PopupMenu, "&Adiciona", "Ctrl+Ins");
  Modifica1 = AddMenuItem(*this, "Modifica1", Child_PopupMenu, "&Modifica", "Ctrl+Enter");
  Exclui1 = AddMenuItem(*this, "Exclui1", Child_PopupMenu, "&Exclui", "Ctrl+Del");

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
