#pragma once
// The second-generation search dialog: the caller passes a statement, the dialog wraps it and
// builds its own search condition; the search button sits in the search panel.
#include "frame/search/wrapped_search_dialog.h"

namespace korva {

class TF_PesquisaGlobal2 : public WrappedSearchDialog {
  KORVA_COMPONENT(TF_PesquisaGlobal2, WrappedSearchDialog)

 public:
  explicit TF_PesquisaGlobal2(TComponent* owner);

  TButton* B_Pesquisa;

  // Column ResultField (1-based) of the chosen row, Null on cancel. DefaultField and
  // DefaultOperator (1-based) preselect the searched column and the operator.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
  // The same with values bound to parameters of the statement (never written into its text).
  Variant Open(const std::string& SQL, const ValoresPesquisa& Valores, int ResultField, int DefaultField,
               int DefaultOperator, pgStyle Style);

  void FormShow(TObject* Sender);
  void B_PesquisaClick(TObject* Sender);
  // Enter in the grid confirms the row.
  void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 protected:
  TControl* SearchButton() const override { return B_Pesquisa; }
  void ShowSearchButton(bool visible) override { B_Pesquisa->Visible = visible; }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace korva
