#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/memory_dataset.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/text_render.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

using data::DataSource;
using data::MemoryDataSet;

// Invoices of three customers in an in-memory table, shown by a grid view and a data grid.
class Grids : public ::testing::Test {
 protected:
  void SetUp() override {
    notas.Name = "Q_Notas";
    notas.AddField("NUMERO", data::ftInteger);
    notas.AddField("CLIENTE", data::ftString, 20);
    notas.AddField("VALOR", data::ftFloat);
    notas.AddField("IMPRESSO", data::ftInteger);
    notas.CreateDataSet();
    notas.AppendRecord({101, "Carla", 1500.0, 0});
    notas.AppendRecord({102, "Ana", 250.5, 1});
    notas.AppendRecord({103, "Bruno", 1000.0, 0});
    notas.AppendRecord({104, "Ana", 20.0, 0});
    notas.First();

    form = CreateForm<TForm>();
    view = form->Add<TGridView>("cxGridTV");
    view->SetDataSource(&source);
    numero = AddColumn("cxGridTVNUMERO", "NUMERO", "Número");
    cliente = AddColumn("cxGridTVCLIENTE", "CLIENTE", "Cliente");
    valor = AddColumn("cxGridTVVALOR", "VALOR", "Valor");
    valor->Properties.DisplayFormat = ",0.00";
    valor->FooterKind = skSum;
    valor->FooterFormat = "Total:,0";
    impresso = AddColumn("cxGridTVIMPRESSO", "IMPRESSO", "Impresso");
    impresso->Properties.Kind = TGridColumnKind::CheckBox;
    view->ShowFooter = true;
  }

  TGridColumn* AddColumn(const std::string& name, const std::string& field, const std::string& caption) {
    auto* column = form->Add<TGridColumn>(name, view);
    column->FieldName = field;
    column->Caption = caption;
    return column;
  }

  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < view->RowCount(); ++row) texts.push_back(view->CellText(row, column));
    return texts;
  }

  MemoryDataSet notas;
  DataSource source{&notas};
  Owned<TForm> form;
  TGridView* view = nullptr;
  TGridColumn *numero = nullptr, *cliente = nullptr, *valor = nullptr, *impresso = nullptr;
};

TEST_F(Grids, FooterSumsTheColumnWithItsFormat) {
  EXPECT_EQ(view->FooterSummaryText(valor), "Total:2.771");
  EXPECT_DOUBLE_EQ(view->FooterSummaryValue(valor).AsDouble(), 2770.5);
  view->SetColumnFilter(cliente, {Variant("Ana")});  // the footer follows the user's filter
  EXPECT_EQ(view->FooterSummaryText(valor), "Total:271");
  EXPECT_EQ(view->RowCount(), 2);
  notas.Edit();
  notas.FieldByName("VALOR").SetAsFloat(2000);
  notas.Post();
  view->ClearFilter();
  EXPECT_EQ(view->FooterSummaryText(valor), "Total:3.271");
}

TEST_F(Grids, FooterTotalsAreTheDecimalSumOfTheCents) {
  // Ten dimes and three thirds of a real: binary doubles would total 0.9999999999999999 + 0.99.
  notas.EmptyDataSet();
  for (int i = 0; i < 10; ++i) notas.AppendRecord({200 + i, "Ana", 0.1, 0});
  for (int i = 0; i < 3; ++i) notas.AppendRecord({300 + i, "Bruno", 0.33, 0});
  EXPECT_EQ(view->FooterSummaryValue(valor).AsDouble(), 1.99);
  valor->FooterKind = skAverage;
  EXPECT_EQ(view->FooterSummaryValue(valor).AsDouble(), 0.153076923076923);  // 1.99 / 13
}

TEST_F(Grids, HeaderClickOrdersRowsAndToggles) {
  std::vector<std::string> clicked;
  view->OnColumnHeaderClick = [&](TGridView*, TGridColumn* column) {
    clicked.push_back(column->FieldName + (column->SortOrder() == soAscending ? " was asc" : ""));
  };
  view->ClickHeader(cliente);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Ana", "Ana", "Bruno", "Carla"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"102", "104", "103", "101"}));  // stable among equals
  view->ClickHeader(cliente);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Carla", "Bruno", "Ana", "Ana"}));
  view->ClickHeader(valor);
  EXPECT_EQ(Column(2), (std::vector<std::string>{"20,00", "250,50", "1.000,00", "1.500,00"}));
  EXPECT_EQ(cliente->SortOrder(), soNone);
  EXPECT_EQ(clicked, (std::vector<std::string>{"CLIENTE", "CLIENTE was asc", "VALOR"}));
  EXPECT_EQ(view->DisplayOrder(), (std::vector<int>{3, 1, 2, 0}));
}

TEST_F(Grids, MultiSelectionKeepsSelectionOrderAndFocusMovesTheDataSet) {
  view->MultiSelect = true;
  view->ClickRow(2);
  EXPECT_EQ(notas.FieldByName("NUMERO").AsInteger(), 103);
  EXPECT_EQ(view->FocusedRowIndex(), 2);
  view->ClickRow(0, {ssCtrl});
  view->ClickRow(3, {ssCtrl});
  EXPECT_EQ(view->SelectedRecords(), (std::vector<int>{2, 0, 3}));
  view->ClickRow(0, {ssCtrl});  // Ctrl on a selected row removes it
  EXPECT_EQ(view->SelectedRecords(), (std::vector<int>{2, 3}));
  ASSERT_EQ(view->SelectedBookmarks().size(), 2u);
  notas.GotoBookmark(view->SelectedBookmarks()[1]);
  EXPECT_EQ(notas.FieldByName("NUMERO").AsInteger(), 104);
  EXPECT_EQ(view->FocusedRowIndex(), 3);  // the view follows the data set
  view->ClickRow(1);
  EXPECT_EQ(view->SelectedRecordCount(), 1);
}

TEST_F(Grids, CustomDrawReportsTheCellStyle) {
  view->OnCustomDrawCell = [](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    if (sender->RecordValue(cell.RecordIndex, "VALOR").AsDouble() >= 1000) {
      style.Color = 6956042;
      style.Font.Style = {fsBold};
    }
  };
  EXPECT_EQ(view->CellStyle(0, 1).Color, 6956042);
  EXPECT_TRUE(view->CellStyle(0, 1).Font.Style.Contains(fsBold));
  EXPECT_EQ(view->CellStyle(1, 1).Color, clWindow);
  std::string text = RenderForm(*form);
  EXPECT_NE(text.find("| 101{bg $006A240A bold} | Carla{bg $006A240A bold} |"), std::string::npos) << text;
  EXPECT_NE(text.find("footer: Valor=Total:2.771"), std::string::npos) << text;
}

TEST_F(Grids, CheckColumnPostsAtOnce) {
  EXPECT_EQ(view->CellText(0, 3), "[ ]");
  view->ClickCheck(0, impresso);
  EXPECT_EQ(notas.State(), data::dsBrowse);
  notas.First();
  EXPECT_EQ(notas.FieldByName("IMPRESSO").AsInteger(), 1);
  EXPECT_EQ(view->CellText(0, 3), "[x]");
  EXPECT_THROW(view->ClickCheck(0, cliente), EScriptError);
}

TEST_F(Grids, GroupingWithSummariesExpandAndCollapse) {
  cliente->SetGroupIndex(0);
  valor->GroupKind = skSum;
  valor->GroupFormat = ",0.00";
  ASSERT_EQ(view->RowCount(), 3);  // collapsed groups: Ana, Bruno, Carla
  EXPECT_EQ(view->RowKind(0), TGridRowKind::Group);
  EXPECT_EQ(view->GroupRowText(0), "Cliente : Ana (270,50)");
  view->Expand(0);
  EXPECT_EQ(view->RowCount(), 5);
  EXPECT_EQ(view->RowRecordIndex(1), 1);
  EXPECT_EQ(view->RowRecordIndex(2), 3);
  view->FullExpand();
  EXPECT_EQ(view->RowCount(), 7);
  view->Collapse(0);
  EXPECT_EQ(view->RowCount(), 5);
  view->FullCollapse();
  EXPECT_EQ(view->RowCount(), 3);
}

TEST_F(Grids, UnboundViewHoldsItsOwnValues) {
  auto* plain = form->Add<TGridView>("TV_Livre");
  auto* a = form->Add<TGridColumn>("TV_LivreA", plain);
  a->Caption = "A";
  plain->SetRecordCount(2);
  plain->SetValue(0, 0, Variant("x"));
  plain->SetValue(1, 0, Variant("y"));
  EXPECT_EQ(plain->CellText(1, 0), "y");
  EXPECT_THROW(view->SetRecordCount(1), EInvalidOperation);
}

// The items of the invoices as a detail level: each invoice shows its own items under it; an
// invoice without items has no expand button; the detail view is drawn inside the master only.
TEST_F(Grids, DetailLevelShowsEachRecordsRowsUnderIt) {
  MemoryDataSet itens;
  itens.AddField("NUMERO_NOTA", data::ftInteger);
  itens.AddField("PRODUTO", data::ftString, 20);
  itens.CreateDataSet();
  itens.AppendRecord({101, "Costela"});
  itens.AppendRecord({103, "Paleta"});
  itens.AppendRecord({101, "Picanha"});
  DataSource itensSource{&itens};
  auto* detalhe = form->Add<TGridView>("cxGridItens");
  detalhe->SetDataSource(&itensSource);
  for (const char* campo : {"NUMERO_NOTA", "PRODUTO"}) {
    auto* column = form->Add<TGridColumn>(std::string("cxGridItens") + campo, detalhe);
    column->FieldName = campo;
  }
  detalhe->ColumnByFieldName("NUMERO_NOTA")->Visible = false;
  view->SetDetailLevel(detalhe, "NUMERO", "NUMERO_NOTA");
  EXPECT_FALSE(detalhe->Visible);
  EXPECT_EQ(view->DetailRecords(0), (std::vector<int>{0, 2}));
  EXPECT_TRUE(view->HasExpandButton(0));
  EXPECT_FALSE(view->HasExpandButton(1));
  view->ExpandRecord(1);
  EXPECT_FALSE(view->RecordExpanded(1));
  view->ExpandRecord(0);
  EXPECT_TRUE(view->RecordExpanded(0));
  EXPECT_EQ(view->RowCount(), 4);  // the master's rows stay as they are
  const std::string text = RenderForm(*form);
  EXPECT_NE(text.find("[-]| 101 |"), std::string::npos) << text;
  EXPECT_NE(text.find("      | Costela |\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      | Picanha |\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Paleta"), std::string::npos) << text;
  EXPECT_NE(text.find("[+]| 103 |"), std::string::npos) << text;
  view->CollapseRecord(0);
  EXPECT_EQ(RenderForm(*form).find("Costela"), std::string::npos);
  // Without the level shown, the grid is a plain one.
  view->DetailLevelVisible = false;
  EXPECT_FALSE(view->HasExpandButton(0));
  EXPECT_EQ(RenderForm(*form).find("[+]"), std::string::npos);
}

TEST_F(Grids, DataGridDrawsCellsAndKeepsBookmarksInSelectionOrder) {
  auto* grid = form->Add<TDBGrid>("DBGrid1");
  grid->SetDataSource(&source);
  grid->AddColumn("NUMERO", "Número");
  grid->AddColumn("CLIENTE", "Cliente");
  grid->Options += dgMultiSelect;
  grid->OnDrawColumnCell = [&](TObject*, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
    if (notas.FieldByName("IMPRESSO").AsInteger() == 1) grid->Canvas.Font.Color = clRed;
    grid->DefaultDrawColumnCell(rect, dataCol, column, state);
  };
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->CellText(1, 1), "Ana");
  EXPECT_EQ(grid->CellStyle(1, 1).Font.Color, clRed);
  EXPECT_EQ(grid->CellStyle(0, 1).Font.Color, clWindowText);
  EXPECT_EQ(notas.RecNo(), 1);  // drawing does not move the data set
  grid->ClickCell(3, 0);
  grid->ClickCell(1, 1, {ssCtrl});
  EXPECT_EQ(grid->SelectedIndex(), 1);
  ASSERT_EQ(grid->SelectedRows().Count(), 2);
  notas.GotoBookmark(grid->SelectedRows().Items(0));
  EXPECT_EQ(notas.FieldByName("NUMERO").AsInteger(), 104);
  notas.GotoBookmark(grid->SelectedRows().Items(1));
  EXPECT_EQ(notas.FieldByName("NUMERO").AsInteger(), 102);
  std::vector<std::string> titles;
  grid->OnTitleClick = [&](TColumn* column) { titles.push_back(column->FieldName); };
  grid->ClickTitle(1);
  EXPECT_EQ(titles, std::vector<std::string>{"CLIENTE"});
  std::string text = RenderForm(*form);
  EXPECT_NE(text.find(">*| 102{clRed} | Ana{clRed} |"), std::string::npos) << text;
}

TEST_F(Grids, ACellButtonFocusesItsRowAndRunsTheColumnsHandler) {
  std::vector<std::string> clientes;
  cliente->Properties.OnButtonClick = [&](TObject* sender, int botao) {
    EXPECT_EQ(sender, cliente);
    EXPECT_EQ(botao, 0);
    clientes.push_back(notas.FieldByName("CLIENTE").AsString());
  };
  view->ClickCellButton(2, cliente);
  FormStep passo;
  passo.action = FormStep::Action::GridButton;
  passo.name = "cxGridTV";
  passo.row = 1;
  passo.column = "cxGridTVCLIENTE";
  PerformFormStep(passo, *form);
  EXPECT_EQ(clientes, (std::vector<std::string>{"Bruno", "Carla"}));
  passo.column = "cxGridTVVALOR";
  EXPECT_THROW(PerformFormStep(passo, *form), EScriptError) << "a column without a button";
}

TEST_F(Grids, TheNewItemRowShowsTheRowBeingInsertedAndTakesItsCells) {
  view->NewItemRow = true;
  view->NewItemRowText = "Clique aqui para incluir um novo registro";
  view->ShowFooter = false;
  std::vector<std::string> lines;
  view->RenderDetails(lines, "");
  EXPECT_EQ(lines.back(), "  + Clique aqui para incluir um novo registro");
  std::vector<std::string> focos;
  view->OnFocusedItemChanged = [&](TGridView*, TGridColumn*, TGridColumn* focado) { focos.push_back(focado->Name()); };

  notas.Append();
  ASSERT_EQ(view->RowCount(), 5);
  EXPECT_EQ(view->FocusedRowIndex(), 4);
  view->TypeCell(4, numero, "105");
  view->TypeCell(4, cliente, "Davi");
  EXPECT_EQ(notas.State(), data::dsInsert);
  EXPECT_EQ(view->CellText(4, 1), "Davi");
  lines.clear();
  view->RenderDetails(lines, "");
  EXPECT_EQ(lines.back().find("Clique aqui"), std::string::npos);

  // Leaving the new row posts it.
  view->ClickRow(0);
  EXPECT_EQ(notas.State(), data::dsBrowse);
  EXPECT_EQ(notas.RecordCount(), 5);
  EXPECT_EQ(view->RowCount(), 5);
  EXPECT_EQ(focos, (std::vector<std::string>{"cxGridTVNUMERO", "cxGridTVCLIENTE"}));

  // Without the new-item row an inserted row shows only once posted.
  view->NewItemRow = false;
  notas.Append();
  EXPECT_EQ(view->RowCount(), 5);
  notas.Cancel();
}

}  // namespace
}  // namespace korva::test
