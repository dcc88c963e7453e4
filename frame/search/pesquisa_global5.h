#pragma once
// The current-generation search dialog: as the second generation, with "&Localizar" on the tool
// bar (enabled once text is typed), an optional initial order, ROWID columns hidden, and a search
// that finds exactly one row choosing it at once.
#include "frame/search/wrapped_search_dialog.h"

namespace korva {

class TF_PesquisaGlobal5 : public WrappedSearchDialog {
  KORVA_COMPONENT(TF_PesquisaGlobal5, WrappedSearchDialog)

 public:
  explicit TF_PesquisaGlobal5(TComponent* owner);

  TSpeedButton* B_Localiza;

  // Column ResultField (1-based, a ROWID column counted) of the chosen row, Null on cancel.
  // OrderField, when not empty, orders the rows before any search. `valores` are bound to the
  // statement's parameters by name.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
               const std::string& OrderField = "", const ValoresPesquisa& valores = {});

  void FormShow(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  // Hides the grid's ROWID columns.
  void QueryAfterOpen(data::DataSet& DataSet);

 protected:
  TControl* SearchButton() const override { return B_Localiza; }
  void ShowSearchButton(bool visible) override { B_Localiza->Visible = visible; }

 private:
  bool focaPesquisa_ = false;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace korva
