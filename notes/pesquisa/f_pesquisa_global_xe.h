#pragma once
// TF_PesquisaGlobalXE ("Pesquisa "): the module-wide search dialog that reads the caller's
// statement through a provider (dspMain) into an in-memory client data set (cdsMain) and shows,
// searches, sorts and chooses on that copy. It is the current-generation dialog in every other
// way: the statement wrapped with the WHERE and ORDER BY markers, a search by one column with an
// operator and a bound value (one row found is chosen at once), ROWID columns hidden, a title
// click ordering by that column. The form's Tag holds the style of the opening (1 word search,
// 0 otherwise). Notarel creates one at start-up (F_PesquisaGlobalXE) and frees it at LibExit;
// its query works on the module's database.
#include "frame/search/pesquisa_global5.h"
#include "platform/data/client_dataset.h"

namespace korva::notes {

class TF_PesquisaGlobalXE : public TF_PesquisaGlobal5 {
  KORVA_COMPONENT(TF_PesquisaGlobalXE, TF_PesquisaGlobal5)

 public:
  explicit TF_PesquisaGlobalXE(TComponent* owner);

  // The dialog's `query` is the inherited Query: it holds the wrapped statement and is read only
  // through the provider.
  data::DataSetProvider dspMain;
  data::ClientDataSet cdsMain;

  // Column ResultField (1-based) of the chosen row, Null on cancel; as TF_PesquisaGlobal5::Open.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
               const std::string& OrderField = "");

  // Orders the rows by the clicked column's field (the ORDER BY tail of the statement is
  // replaced) and reads them again.
  void DBGrid1TitleClick(TColumn* Column);

 protected:
  data::DataSet& Rows() override { return cdsMain; }
  void OpenRows() override { cdsMain.Open(); }
  void CloseRows() override { cdsMain.Close(); }
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace korva::notes
