/*
 * Wraps a caller's statement between marker lines, shows its rows and rewrites the lines between
 * the markers for a search. A derived dialog calls Prepare, then Choose; while the dialog is
 * shown, its search button is expected to lead to Search. The text in Query.SQL is the shared
 * state: Search and the title sort both find their place in it by the markers, so both markers
 * must stay there in order. Rows are reached through Rows, OpenRows and CloseRows, which lets a
 * dialog show something other than the query itself.
 */
#include "frame/search/wrapped_search_dialog.h"

#include "frame/search/predicado.h"
#include "frame/sorting/sql_sort.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/text.h"
#include "platform/ui/hour_glass.h"
#include "platform/ui/standard_controls.h"

namespace korva {

WrappedSearchDialog::WrappedSearchDialog(TComponent* owner, const std::vector<std::string>& operadores)
    : SearchDialogFrame(owner) {
  Add<TLabel>("lblCampo", Panel1)->Caption = "Campo";
  ComboBox1 = Add<TComboBox>("ComboBox1", Panel1);
  ComboBox1->Style = csDropDownList;
  Add<TLabel>("lblOperador", Panel1)->Caption = "Operador";
  ComboBox2 = Add<TComboBox>("ComboBox2", Panel1);
  ComboBox2->Style = csDropDownList;
  for (const std::string& operador : operadores) ComboBox2->Items.Add(operador);
  Add<TLabel>("lblConteudo", Panel1)->Caption = "Conteúdo";
  Word_Search = Add<TEdit>("Word_Search", Panel1);
  RadioMaiuscula = Add<TRadioButton>("RadioMaiuscula", Panel1);
  RadioMaiuscula->Caption = "&Maiúsculas";
  RadioMinuscula = Add<TRadioButton>("RadioMinuscula", Panel1);
  RadioMinuscula->Caption = "Mi&núsculas";
  RadioIdentico = Add<TRadioButton>("RadioIdentico", Panel1);
  RadioIdentico->Caption = "&Idêntico";
  RadioMaiuscula->SetChecked(true);
  Localizar1 = AddMenuItem(*this, "Localizar1", PopupMenu2, "&Localizar");
  BindPanelMenuItem(Localizar1);

  Word_Search->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    Word_SearchKeyDown(sender, key, shift);
  };
  // Nunca because the wrapped statement already has its WHERE marker; a sort must not add a second
  // one.
  DBGrid1->OnTitleClick = [](TColumn* column) { OrdenaPorLinhas(column, RegraWhere::Nunca); };
}

void WrappedSearchDialog::Word_SearchKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN) ClickHandler(SearchButton());
}

void WrappedSearchDialog::Prepare(const std::string& sql, int defaultField, int defaultOperator, pgStyle style,
                                  const std::string& orderBy, const ValoresPesquisa& valores) {
  CloseRows();
  Query.SQL.BeginUpdate();
  Query.SQL.Clear();
  Query.SQL.Add("SELECT * FROM (");
  Query.SQL.Add(sql);
  Query.SQL.Add(")");
  Query.SQL.Add(kMarcadorWhere);
  Query.SQL.Add(kMarcadorOrderBy);
  if (!orderBy.empty()) Query.SQL.Add(orderBy);
  Query.SQL.EndUpdate();
  // Values are bound once the statement naming the parameters is in place, and before the rows are
  // opened with them.
  for (const auto& [nome, valor] : valores) Query.ParamByName(nome).SetValue(valor);
  OpenRows();

  const bool comPesquisa = style == pgWordSearch;
  ShowSearchButton(comPesquisa);
  Panel1->Visible = comPesquisa;
  Pesquisar1->Enabled = comPesquisa;
  if (comPesquisa) {
    ComboBox1->Items.Clear();
    // The columns offered come from the opened rows, so this cannot run before OpenRows.
    for (const std::string& nome : Rows().FieldNames()) ComboBox1->Items.Add(nome);
    // Callers count from 1 and the list from 0: defaultField 2 selects index 1, the second column.
    ComboBox1->SetItemIndex(defaultField - 1);
    ComboBox2->SetItemIndex(defaultOperator - 1);
  }
}

Variant WrappedSearchDialog::Choose(int resultField) {
  Variant resultado = Variant::Null();
  try {
    // The value is read while the rows are still open; on cancel the result stays Null.
    if (ShowModal() == mrOk) resultado = Rows().Fields(resultField - 1).Value();
  } catch (...) {
    CloseRows();
    throw;
  }
  CloseRows();
  return resultado;
}

void WrappedSearchDialog::Search() {
  HourGlass hourGlass;
  // The last marker counts, so the same text inside the caller's statement is not taken for it.
  const int w = LastLineWith(Query.SQL, kMarcadorWhere);
  const int o = LastLineWith(Query.SQL, kMarcadorOrderBy);

  std::string coluna = AnsiQuotedStr(ComboBox1->Text(), '"');
  std::string valor = Word_Search->Text();
  if (RadioMaiuscula->Checked()) {
    // Column and value get the same case, so the comparison ignores case; with RadioIdentico both
    // stay as they are.
    coluna = "Upper(" + coluna + ")";
    valor = AnsiUpperCase(valor);
  } else if (RadioMinuscula->Checked()) {
    coluna = "Lower(" + coluna + ")";
    valor = AnsiLowerCase(valor);
  }
  const TPredicado predicado = Predicado(ComboBox2->Text(), valor, kParametro);

  CloseRows();
  Query.SQL.BeginUpdate();
  for (int i = 0; i < o - w; ++i) Query.SQL.Delete(w);
  Query.SQL.Insert(w, kMarcadorWhere);
  Query.SQL.Insert(w + 1, "WHERE " + coluna + " " + predicado.Texto);
  Query.SQL.EndUpdate();
  Query.ParamByName(kParametro).SetAsString(predicado.Valor);
  OpenRows();
}

}  // namespace korva
