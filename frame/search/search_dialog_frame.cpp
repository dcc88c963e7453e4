/*
 * Builds the tool bar, grid and menus of a search dialog and routes the user's actions through its
 * buttons. Double click and menu items run a button's click handler instead of setting a result
 * themselves. OK and cancel end in ModalResult, which closes the modal form. Opening the query and
 * running the search are left to the derived dialog, which supplies the search button.
 */
#include "frame/search/search_dialog_frame.h"

namespace korva {

SearchDialogFrame::SearchDialogFrame(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa ";
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  // Has to come before the buttons, which are placed on ToolBar1.
  BuildToolbarStripInto(*this);
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "&Cancela");
  B_Tabela = AddToolbarButton(*this, ToolBar1, "B_Tabela", "&Tabela");
  B_Tabela->Visible = false;

  Panel1 = Add<TPanel>("Panel1");
  Panel1->Align = alTop;

  Query.Name = "Query";
  DataSource1.SetDataSet(&Query);
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->Options -= dgEditing;
  DBGrid1->SetDataSource(&DataSource1);

  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Pesquisar1 = AddMenuItem(*this, "Pesquisar1", PopupMenu1, "&Pesquisar", "F3");
  N1 = AddMenuItem(*this, "N1", PopupMenu1, "-");
  OK1 = AddMenuItem(*this, "OK1", PopupMenu1, "OK", "Enter");
  Cancela1 = AddMenuItem(*this, "Cancela1", PopupMenu1, "Cancela", "Esc");
  DBGrid1->PopupMenu = PopupMenu1;
  PopupMenu2 = Add<TPopupMenu>("PopupMenu2");
  Panel1->PopupMenu = PopupMenu2;

  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  DBGrid1->OnDblClick = [this](TObject*) { ClickHandler(B_OK); };
  OK1->OnClick = [this](TObject*) { ClickHandler(B_OK); };
  Cancela1->OnClick = [this](TObject*) { ClickHandler(B_Cancela); };
  // SearchButton is pure virtual, so it is called at the click and not here, where the derived
  // dialog does not exist yet.
  Pesquisar1->OnClick = [this](TObject*) { ClickHandler(SearchButton()); };
}

void SearchDialogFrame::B_OKClick(TObject* /*Sender*/) { ModalResult = mrOk; }

void SearchDialogFrame::B_CancelaClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

void SearchDialogFrame::BindPanelMenuItem(TMenuItem* item) {
  item->ShortCut = TextToShortCut("Enter");
  item->OnClick = [this](TObject*) {
    ClickHandler(SearchButton());
    FocusGrid();
  };
}

void SearchDialogFrame::FocusGrid() {
  if (DBGrid1->CanFocus()) SetActiveControl(DBGrid1);
}

}  // namespace korva
