#pragma once
// The seventh-generation base forms of a few newer screens: the global form (tool-bar strip,
// Enter navigation, provider-flag helpers) and the detail form (new, save and exit buttons with
// their menu shortcuts, and a child menu that descendants bind to their child grids).
#include <string>
#include <vector>

#include "frame/forms/toolbar_strip.h"
#include "platform/data/field.h"
#include "platform/ui/menus.h"

namespace korva {

namespace data {
class DataSet;
}

class TCF_Global_Form7 : public TForm {
  KORVA_COMPONENT(TCF_Global_Form7, TForm)

 public:
  explicit TCF_Global_Form7(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TToolButton* Template_Separator1;
  TPanel* Panel_Separator_1;

  // Enter moves to the next control (rule A).
  virtual void FormKeyPress(TObject* Sender, char& Key);

  // Prepares a data set for updates through a provider: each field named in Keys (exact case)
  // gets exactly {pfInUpdate, pfInWhere, pfInKey}; every other field loses pfInWhere. An empty
  // key list changes nothing.
  void SetFlagKey(data::DataSet& DataSet, const std::vector<std::string>& Keys);
  // Sets the provider flags of each named field to Flags and makes it not required; an unknown
  // name raises the data set's field-not-found error.
  void SetFlagField(data::DataSet& DataSet, const std::vector<std::string>& Fields, data::ProviderFlags Flags);
};

class TCF_DetailGrid7 : public TCF_Global_Form7 {
  KORVA_COMPONENT(TCF_DetailGrid7, TCF_Global_Form7)

 public:
  explicit TCF_DetailGrid7(TComponent* owner);

  TSpeedButton* B_Novo;
  TSpeedButton* B_Grava;
  TToolButton* Template_Separator2;
  TSpeedButton* B_Sair;
  TPopupMenu* Detail_PopupMenu;
  TMenuItem* Novo1;
  TMenuItem* Grava1;
  TMenuItem* N1;
  TMenuItem* Sair1;
  TPopupMenu* Child_PopupMenu;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;

  // Closes the form.
  virtual void B_SairClick(TObject* Sender);
  // Runs the form's show handler again, so a descendant that prepares a new record there starts
  // the next one.
  virtual void B_NovoClick(TObject* Sender);
  // Ins: clicks "&Novo". Ctrl+S: clicks "&Grava" (bound by descendants).
  virtual void B_Novo2Click(TObject* Sender);
  virtual void B_Grava2Click(TObject* Sender);
};

}  // namespace korva
