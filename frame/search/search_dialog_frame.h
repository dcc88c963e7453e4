#pragma once
// The frame the module-wide search dialogs share: "&OK", "&Cancela" and a hidden "&Tabela" on
// the tool bar, a read-only grid over the dialog's query (with its menu: search F3, OK Enter,
// cancel Esc), and the search panel with its menu item that searches and then focuses the grid.
#include "frame/forms/toolbar_strip.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"

namespace korva {

// The dialog's style: the statement's rows as they are, or with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class SearchDialogFrame : public TForm {
  KORVA_COMPONENT(SearchDialogFrame, TForm)

 public:
  explicit SearchDialogFrame(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TSpeedButton* B_Tabela;
  TPanel* Panel1;
  TDBGrid* DBGrid1;
  data::Query Query;
  data::DataSource DataSource1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Pesquisar1;
  TMenuItem* N1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
  TPopupMenu* PopupMenu2;

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);

 protected:
  // The button that runs the search (F3 and the search panel's menu click it).
  virtual TControl* SearchButton() const = 0;
  // The search panel's menu item: search, then focus the grid.
  void BindPanelMenuItem(TMenuItem* item);
  // The grid takes the focus when it can.
  void FocusGrid();
};

}  // namespace korva
