#pragma once
// What the second- and current-generation search dialogs share: the caller's statement is
// wrapped as
//
//   SELECT * FROM (
//   <statement>
//   )
//   /* Clausula WHERE */
//   /* Clausula ORDER BY */
//
// and a search puts "WHERE <column> <comparison>" after the WHERE marker, keeping the ORDER BY
// tail of a title sort. The value the user typed is bound to a parameter, never written into
// the statement.
#include <string>
#include <utility>
#include <vector>

#include "frame/search/search_dialog_frame.h"
#include "platform/base/variant.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class WrappedSearchDialog : public SearchDialogFrame {
  KORVA_COMPONENT(WrappedSearchDialog, SearchDialogFrame)

 public:
  // `operadores`: the operator list in the generation's order.
  WrappedSearchDialog(TComponent* owner, const std::vector<std::string>& operadores);

  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TEdit* Word_Search;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TMenuItem* Localizar1;

  // The parameter the searched value is bound to.
  static constexpr const char* kParametro = "VALOR_PESQUISA";

  // Values a caller binds to parameters of its statement by name ("EMPRESA" for :EMPRESA); they
  // stay bound through every search.
  using ValoresPesquisa = std::vector<std::pair<std::string, Variant>>;

  // Enter in the search text clicks the search button, even when it is disabled.
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 protected:
  // Steps 1 and 2 of Open: the wrapped statement (with `orderBy` as a last line when not empty)
  // opened with `valores` bound, and the search panel prepared for `style`.
  void Prepare(const std::string& sql, int defaultField, int defaultOperator, pgStyle style,
               const std::string& orderBy, const ValoresPesquisa& valores = {});
  // Step 3: shows the dialog; column resultField − 1 of the chosen row, Null on cancel. The query
  // is closed afterwards.
  Variant Choose(int resultField);
  // Replaces the search condition by the one the panel describes and opens the query.
  void Search();
  // Shows or hides the search button.
  virtual void ShowSearchButton(bool visible) = 0;
  // The rows the grid shows, the search counts and the choice reads: the query itself here; a
  // dialog that reads through a copy gives the copy.
  virtual data::DataSet& Rows() { return Query; }
  // Opens the rows with the query's text and parameters as they are now; closes them.
  virtual void OpenRows() { Query.Open(); }
  virtual void CloseRows() { Query.Close(); }
};

}  // namespace korva
