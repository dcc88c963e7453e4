/*
 * Chains the inherited Query through dspMain into cdsMain in the constructor, so the grid works on
 * an in-memory copy. Opening stores the style and leaves the rest to the base class, while a title
 * click changes the statement and fills the copy again.
 */
#include "notes/pesquisa/f_pesquisa_global_xe.h"

#include "frame/sorting/sql_sort.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/hour_glass.h"

namespace korva::notes {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

KORVA_REGISTER_FORM(TF_PesquisaGlobalXE);

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(TComponent* owner) : TF_PesquisaGlobal5(owner) {
  Query.Name = "query";
  dspMain.Name = "dspMain";
  dspMain.DataSet = &Query;
  cdsMain.Name = "cdsMain";
  cdsMain.Provider = &dspMain;
  DataSource1.SetDataSet(&cdsMain);
  // The grid shows the copy: its ROWID columns are hidden after every opening of the copy.
  Query.AfterOpen = nullptr;
  cdsMain.AfterOpen = [this](data::DataSet& dataSet) { QueryAfterOpen(dataSet); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { DBGrid1TitleClick(column); };
}

Variant TF_PesquisaGlobalXE::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const std::string& OrderField) {
  Tag = Style == pgWordSearch ? 1 : 0;
  return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobalXE::DBGrid1TitleClick(TColumn* Column) {
  if (Column == nullptr || Column->FieldName.empty()) return;
  HourGlass hourGlass;
  const std::string campo = Column->FieldName;
  // Closed before the statement changes, because the copy holds the rows read at its last opening;
  // only the reopening below fetches them in the new order.
  cdsMain.Close();
  ReescreveOrdemPorLinhas(Query, campo, RegraWhere::Nunca);
  cdsMain.Open();
}

}  // namespace korva::notes
