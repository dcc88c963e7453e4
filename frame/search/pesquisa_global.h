#pragma once
// The first-generation search dialog: the caller fills the dialog's query (a statement with the
// parameter :WordSearch when the search panel is shown) and gets back one column of the chosen
// row, or Null on cancel. The text typed is bound with its like wildcards escaped, so that it is
// the text searched: the statement compares it as "LIKE :WordSearch ESCAPE '\'".
#include <vector>

#include "frame/search/search_dialog_frame.h"
#include "platform/base/variant.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_PesquisaGlobal : public SearchDialogFrame {
  KORVA_COMPONENT(TF_PesquisaGlobal, SearchDialogFrame)

 public:
  explicit TF_PesquisaGlobal(TComponent* owner);

  TEdit* Word_Search;
  TButton* B_Pesquisa;
  TLabel* Label1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TMenuItem* Pesquisar2;

  // 1-based position of the returned column.
  int ResultField = 1;
  // Show the search panel.
  bool WordSearch = false;
  // Every column of the row chosen in the last confirmed call.
  std::vector<Variant> Results;

  // Shows the dialog; the value of column ResultField of the chosen row, Null on cancel.
  Variant Open();
  // Column `index` (1-based) of the last chosen row.
  Variant GetResults(int index) const;

  void FormShow(TObject* Sender);
  void B_PesquisaClick(TObject* Sender);

 protected:
  TControl* SearchButton() const override { return B_Pesquisa; }

 private:
  // Binds :WordSearch from the search text and the search mode, and reopens the query.
  void Search();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace korva
