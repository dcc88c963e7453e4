#include "frame/search/pesquisa_global5.h"

#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

KORVA_REGISTER_FORM(TF_PesquisaGlobal5);

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner)
    : WrappedSearchDialog(owner, {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  B_Localiza->Enabled = false;
  Pesquisar1->Caption = "&Localizar";
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
  Word_Search->OnChange = [this](TObject* sender) { Word_SearchChange(sender); };
  Query.AfterOpen = [this](data::DataSet& dataSet) { QueryAfterOpen(dataSet); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField, const ValoresPesquisa& valores) {
  const std::string ordem = Trim(OrderField);
  Prepare(SQL, DefaultField, DefaultOperator, Style, ordem.empty() ? "" : "ORDER BY \"" + ordem + "\"", valores);
  focaPesquisa_ = Style == pgWordSearch;
  if (focaPesquisa_) {
    // The default column counts a ROWID column, which is then taken out of the list.
    const std::string escolhida = ComboBox1->Text();
    for (int i = ComboBox1->Items.Count() - 1; i >= 0; --i)
      if (SameText(ComboBox1->Items[i], "ROWID")) ComboBox1->Items.Delete(i);
    ComboBox1->SetItemIndex(ComboBox1->Items.IndexOf(escolhida));
  }
  return Choose(ResultField);
}

void TF_PesquisaGlobal5::FormShow(TObject* /*Sender*/) {
  if (focaPesquisa_ && Word_Search->CanFocus()) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
  } else {
    FocusGrid();
  }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject* /*Sender*/) {
  Search();
  if (Rows().RecordCount() == 1)
    ClickHandler(B_OK);
  else if (Rows().RecordCount() > 1)
    Rows().First();
}

void TF_PesquisaGlobal5::Word_SearchChange(TObject* /*Sender*/) { B_Localiza->Enabled = !Word_Search->Text().empty(); }

void TF_PesquisaGlobal5::QueryAfterOpen(data::DataSet& /*DataSet*/) {
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
    if (SameText(DBGrid1->Columns(i).FieldName, "ROWID")) DBGrid1->Columns(i).Visible = false;
}

}  // namespace korva
