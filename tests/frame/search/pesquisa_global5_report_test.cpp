/*
 * Runs the report search dialog against a four-row product table, covering the active and inactive
 * filter, ticking, the returned list, cancelling and failures. A test fills parametrosPesquisa,
 * queues a script and calls Open, which shows the dialog and returns the values of the result
 * column, or null when nothing was confirmed. Open also puts the parameters back to their initial
 * values, so they have to be filled again before another call. The table is shared by the whole
 * suite, so no test may change its rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/frame_database.h"
#include "frame/library_entry.h"
#include "frame/search/pesquisa_global5_report.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

// The constant 0 under SEL starts each row unticked, and having ativo in the statement brings up
// the active and inactive filter.
constexpr const char* kComSelecao = "SELECT 0 SEL, codigo, nome, ativo FROM produto_teste ORDER BY codigo";
constexpr const char* kSemSelecao = "SELECT codigo, nome FROM produto_teste ORDER BY codigo";

class PesquisaGlobal5ReportTest : public testing::Test {
 protected:
  // The dialog only reads: one database serves the whole suite.
  static void SetUpTestSuite() {
    db_ = new test::FrameDatabase();
    db_->Execute("CREATE TABLE produto_teste (codigo NUMBER(5), nome VARCHAR2(40), ativo NUMBER(1))");
    // Two names begin with Arroz, so a search for that text stops for a choice, while code 3 is
    // the only inactive row, so a search for inactive rows alone confirms itself.
    db_->Execute("INSERT INTO produto_teste VALUES (1, 'Arroz', 1)");
    db_->Execute("INSERT INTO produto_teste VALUES (2, 'Feijão', 1)");
    db_->Execute("INSERT INTO produto_teste VALUES (3, 'Açúcar', 0)");
    db_->Execute("INSERT INTO produto_teste VALUES (4, 'Arroz integral', 1)");
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  PesquisaGlobal5ReportTest() { dialog_ = CreateForm<TF_PesquisaGlobal5Report>(); }
  void MultiplaSelecao(const std::string& sql, int resultField) {
    dialog_->parametrosPesquisa.Sql = sql;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog_->parametrosPesquisa.ResultField = resultField;
  }
  // The marker "<nil>" keeps a null result apart from an empty list when an expectation fails.
  static Lines Valores(const std::unique_ptr<StringList>& list) {
    return list ? list->Lines() : Lines{"<nil>"};
  }
  // Reads the grid's cells and not the query, so the expectations check what the user sees, in the
  // grid's row order.
  static std::vector<int> Codigos(TF_PesquisaGlobal5Report& f) {
    std::vector<int> codigos;
    TGridView* view = f.cxGrid1DBTableView1;
    for (int row = 0; row < view->RowCount(); ++row)
      codigos.push_back(view->CellValue(row, view->ColumnByFieldName("CODIGO")->Index()).AsInteger());
    return codigos;
  }
  // The initial values Open must restore on success, cancel and failure alike. DefaultField 2 is
  // NOME in the list CODIGO, NOME, and DefaultOperator 3 is Contendo.
  void EsperaParametrosIniciais() {
    const TParametrosPesquisa& p = dialog_->parametrosPesquisa;
    EXPECT_EQ(p.Sql, "");
    EXPECT_EQ(p.ResultField, Variant(1));
    EXPECT_EQ(p.DefaultField, Variant(2));
    EXPECT_EQ(p.DefaultOperator, Variant(3));
    EXPECT_EQ(p.nomeCampoAtivo, "");
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
  }

  static test::FrameDatabase* db_;
  test::TestDriver driver_;
  test::ExceptionRecorder exceptions_;
  Owned<TF_PesquisaGlobal5Report> dialog_;
};

test::FrameDatabase* PesquisaGlobal5ReportTest::db_ = nullptr;

TEST_F(PesquisaGlobal5ReportTest, IsAModuleWideObjectCreatedAfterTheOtherSearchDialogs) {
  const std::vector<std::string> names = ModuleWideObjects().ClassNames();
  const auto at = std::find(names.begin(), names.end(), "TF_PesquisaGlobal5Report");
  // The name must be found before its neighbours are read, and the object needs one on either side
  // of it.
  ASSERT_NE(at, names.end());
  EXPECT_EQ(*(at - 1), "TF_PesquisaGlobal5");
  EXPECT_EQ(*(at + 1), "TF_Erro");
}

TEST_F(PesquisaGlobal5ReportTest, TickedRowsComeBackInTheStatementsOrder) {
  MultiplaSelecao(kComSelecao, 1);
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    EXPECT_TRUE(f.pnlMultiplasSelecao->Visible);
    EXPECT_TRUE(f.grdColunSelecionado->Visible);
    EXPECT_TRUE(f.pnlAtivo->Visible);  // "ATIVO" in the statement
    EXPECT_EQ(f.ComboBox1->Items.Lines(), (Lines{"CODIGO", "NOME"}));
    EXPECT_EQ(f.ComboBox1->Text(), "NOME");
    EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
    EXPECT_EQ(f.ActiveControl(), f.Word_Search);
    EXPECT_FALSE(f.Colunas[3]->Visible);  // ATIVO's plain position
    EXPECT_EQ(Codigos(f), (std::vector<int>{1, 2, 4}));  // only the active ones at first
    // The caller's statement becomes the derived table T. The two marker lines are plain SQL
    // comments, so the AND on the last line still continues the WHERE, although it stands after
    // the ORDER BY marker. ATIVO must therefore be a column of the inner statement.
    EXPECT_EQ(f.Query.SQL.Lines(),
              (Lines{"SELECT T.*  FROM (", kComSelecao, ") T ", "/* Clausula WHERE */",
                     "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA ESCAPE '\\' ", "/* Clausula ORDER BY */", " AND ATIVO = 1 "}));
    f.chkInativos->Click();  // both: every row
    EXPECT_EQ(Codigos(f), (std::vector<int>{1, 2, 3, 4}));
    // With all four rows shown, this ticks codes 4, 1 and 3 in that order. The list still comes
    // back as 1, 3, 4, so it follows the rows and not the clicks.
    for (int row : {3, 0, 2}) f.cxGrid1DBTableView1->ClickCheck(row, f.grdColunSelecionado);
    f.B_OK->Click();
  });
  EXPECT_EQ(Valores(dialog_->Open()), (Lines{"1", "3", "4"}));
  EsperaParametrosIniciais();
  EXPECT_FALSE(dialog_->Query.Active());
  EXPECT_TRUE(exceptions_.messages.empty());
}

TEST_F(PesquisaGlobal5ReportTest, ASingleRowComesBackAtOnceEvenWithoutATick) {
  // ResultField does not count SEL: 1 is codigo and 2 is nome, which is why the name is returned.
  MultiplaSelecao("SELECT 0 SEL, codigo, nome FROM produto_teste WHERE codigo = 3", 2);
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    EXPECT_EQ(f.ModalResult, mrOk);  // the first search found one row and confirmed it
  });
  EXPECT_EQ(Valores(dialog_->Open()), (Lines{"Açúcar"}));
}

TEST_F(PesquisaGlobal5ReportTest, SingleSelectionReturnsTheFocusedRowsColumn) {
  dialog_->parametrosPesquisa.Sql = kSemSelecao;
  dialog_->parametrosPesquisa.DefaultOperator = 1;
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    EXPECT_FALSE(f.pnlMultiplasSelecao->Visible);
    EXPECT_FALSE(f.pnlAtivo->Visible);
    EXPECT_FALSE(f.grdColunSelecionado->Visible);
    EXPECT_EQ(f.Colunas[0]->FieldName, "CODIGO");
    // The statement has two columns, so the third position has nothing to show.
    EXPECT_FALSE(f.Colunas[2]->Visible);
    EXPECT_EQ(f.ComboBox2->Text(), "Iniciado");
    EXPECT_FALSE(f.B_Localiza->Enabled);
    // Lower case finds Arroz and Arroz integral, since the search ignores case here; two matches
    // keep the dialog open.
    f.TypeText(f.Word_Search, "arroz");
    EXPECT_TRUE(f.B_Localiza->Enabled);
    f.PressKey(VK_RETURN);  // searches and moves to the grid
    EXPECT_EQ(Codigos(f), (std::vector<int>{1, 4}));
    EXPECT_EQ(f.ActiveControl(), f.cxGrid1DBTableView1);
    // The second row is code 4, and the initial ResultField of 1 returns its codigo.
    f.cxGrid1DBTableView1->ClickRow(1);
    f.PressKey(VK_RETURN);  // OK
  });
  EXPECT_EQ(Valores(dialog_->Open()), (Lines{"4"}));
}

TEST_F(PesquisaGlobal5ReportTest, NeitherSituationCheckedWarnsAndKeepsTheRows) {
  dialog_->parametrosPesquisa.Sql = "SELECT codigo, nome, ativo FROM produto_teste ORDER BY codigo";
  driver_.ExpectMessage("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mrOk);
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    EXPECT_EQ(f.ComboBox1->Items.Lines(), (Lines{"CODIGO", "NOME"}));
    EXPECT_FALSE(f.Colunas[2]->Visible);
    // The dialog opens with only the active box checked, so this click leaves neither. The queued
    // warning is answered and the three rows already found stay in the grid.
    f.chkAtivos->Click();
    EXPECT_EQ(Codigos(f), (std::vector<int>{1, 2, 4}));
    f.chkInativos->Click();  // only the inactive one: chosen at once
  });
  EXPECT_EQ(Valores(dialog_->Open()), (Lines{"3"}));
}

TEST_F(PesquisaGlobal5ReportTest, EveryShowChecksActiveAndClearsInactive) {
  // The first pass leaves chkInativos checked on the same dialog, so the second shows that a new
  // Open sets both boxes afresh. The statement is assigned inside the loop because Open clears it.
  for (int vez = 0; vez < 2; ++vez) {
    dialog_->parametrosPesquisa.Sql = "SELECT codigo, nome, ativo FROM produto_teste ORDER BY codigo";
    driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
      EXPECT_TRUE(f.chkAtivos->Checked());
      EXPECT_FALSE(f.chkInativos->Checked());
      f.chkInativos->Click();
      f.B_Cancela->Click();
    });
    EXPECT_EQ(dialog_->Open(), nullptr);
  }
}

TEST_F(PesquisaGlobal5ReportTest, CancellingResetsTheParameters) {
  MultiplaSelecao(kComSelecao, 2);
  // This 1 and the result field 2 above both differ from their initial values, so the check after
  // Open can tell a reset from parameters that were never touched.
  dialog_->parametrosPesquisa.DefaultField = 1;
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) { f.B_Cancela->Click(); });
  EXPECT_EQ(dialog_->Open(), nullptr);
  EsperaParametrosIniciais();
  // Without a statement again: it fails to open, and Open still answers nil without a message.
  EXPECT_EQ(dialog_->Open(), nullptr);
  EXPECT_TRUE(exceptions_.messages.empty());
}

TEST_F(PesquisaGlobal5ReportTest, FailuresGiveNilAndResetTheParameters) {
  // In the first case the letters sit inside the literal 'INATIVO'. The dialog still treats the
  // statement as having an active flag and filters on ATIVO, a column T does not have.
  struct Caso {
    const char* sql;
    bool multipla;
  } casos[] = {
      // The letters ATIVO without such a column: the first search fails while the dialog opens.
      {"SELECT codigo, nome FROM produto_teste WHERE nome <> 'INATIVO'", false},
      // More columns than the view has positions.
      {"SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k FROM dual", false},
      {"SELECT 0 sel, 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k FROM dual", true},
      {"SELECT nada FROM tabela_inexistente", true},
  };
  // One dialog goes through every case, so each pass also shows that the failure before it left
  // the dialog usable.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    dialog_->parametrosPesquisa.Sql = caso.sql;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = caso.multipla;
    EXPECT_EQ(dialog_->Open(), nullptr);
    EsperaParametrosIniciais();
    EXPECT_FALSE(dialog_->Query.Active());
  }
}

TEST_F(PesquisaGlobal5ReportTest, TickButtonsFollowTheViewsOrderAndKeepTheCurrentRow) {
  MultiplaSelecao(kComSelecao, 2);
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    TGridView* view = f.cxGrid1DBTableView1;
    // Walks the query by record number, counted from 1. The object from ShowRecord is held in a
    // variable so that it lasts while the fields are read, and it ends with each pass; the check
    // for CODIGO 2 below confirms that the current row has not moved.
    const auto marcados = [&f] {
      std::vector<int> codigos;
      for (int recNo = 1; recNo <= f.Query.RecordCount(); ++recNo) {
        auto scope = f.Query.ShowRecord(recNo);
        if (f.Query.FieldByName("SEL").AsInteger() == 1) codigos.push_back(f.Query.FieldByName("CODIGO").AsInteger());
      }
      return codigos;
    };
    // Makes code 2 the current row, neither the first nor the last, so a button that left the
    // cursor at an end would be noticed.
    view->ClickRow(1);
    f.b_SelecionarTodos->Click();
    EXPECT_EQ(marcados(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(f.Query.FieldByName("CODIGO").AsInteger(), 2);
    f.b_DesmarcarTodos->Click();
    EXPECT_EQ(marcados(), (std::vector<int>{}));
    // A single tick on code 1, inverted over codes 1, 2 and 4, leaves 2 and 4 ticked.
    view->ClickCheck(0, f.grdColunSelecionado);
    f.b_InverterSelecao->Click();
    EXPECT_EQ(marcados(), (std::vector<int>{2, 4}));
    // The view's own filter applies: only the shown rows are ticked.
    view->SetColumnFilter(view->ColumnByFieldName("CODIGO"), {Variant(2)});
    // Code 2 loses its tick, while 4 is hidden by the filter and keeps the one it had.
    f.b_InverterSelecao->Click();
    EXPECT_EQ(marcados(), (std::vector<int>{4}));
    view->ClearFilter();
    // Code 1 is unticked at this point, so the double click adds it to 4, and the result field 2
    // returns their names.
    view->ClickRow(0);
    view->DblClick();  // ticks the row and confirms
  });
  EXPECT_EQ(Valores(dialog_->Open()), (Lines{"Arroz", "Arroz integral"}));
}

TEST_F(PesquisaGlobal5ReportTest, CellColoursMarkTheSelectedRowAndInactiveRows) {
  dialog_->parametrosPesquisa.Sql = "SELECT codigo, nome, ativo FROM produto_teste ORDER BY codigo";
  driver_.OnShowModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
    // Shows all four rows, so index 2 is code 3, the inactive one; with active rows only it would
    // be code 4.
    f.chkInativos->Click();
    TGridView* view = f.cxGrid1DBTableView1;
    view->ClickRow(1);
    // The grid's cell calls take the column's own index, so it is asked for instead of assuming
    // that it equals the place in Colunas.
    const int nome = f.Colunas[1]->Index();
    EXPECT_EQ(view->CellStyle(1, nome).Color, 6956042);
    EXPECT_EQ(view->CellStyle(1, nome).Font.Color, clWhite);
    EXPECT_EQ(view->CellStyle(0, nome).Font.Color, clBlack);
    EXPECT_EQ(view->CellStyle(2, nome).Font.Color, clRed);  // Açúcar, inactive
    f.B_Cancela->Click();
  });
  EXPECT_EQ(dialog_->Open(), nullptr);
}

}  // namespace
}  // namespace korva
