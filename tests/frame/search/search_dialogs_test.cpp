/*
 * Checks the predicate builder and three generations of search dialog, then a rule about the
 * system's search statements. A dialog test creates a form, queues a script and calls Open; the
 * script searches and confirms or cancels, and Open returns the result column of the chosen row,
 * or a null Variant on cancel. The fixture builds its database anew for each test, so a test may
 * add rows of its own. The last test opens no dialog but reads the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "frame/frame_database.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/search/predicado.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

// The text is trimmed in every form. For Contendo, d'ávila_50% becomes %d'ávila\_50\%%: a
// backslash before the typed _ and %, then a bare % at each end. Iniciado has only the bare % at
// the end and Finalizado only the one at the start. The quote stays single because the value is
// bound and never becomes part of the SQL text.
TEST(PredicadoTest, ComparisonNamesTheParameterAndTheValueIsBoundBeside) {
  struct Case {
    const char* operador;
    const char* texto;
    const char* valor;
  } cases[] = {
      {"Contendo", "LIKE :P ESCAPE '\\' ", "%d'ávila\\_50\\%%"},
      {"Iniciado", "LIKE :P ESCAPE '\\' ", "d'ávila\\_50\\%%"},
      {"Finalizado", "LIKE :P ESCAPE '\\' ", "%d'ávila\\_50\\%"},
      {"=", "= :P ", "d'ávila_50%"},
      {"<>", "<> :P ", "d'ávila_50%"},
      {">=", ">= :P ", "d'ávila_50%"},
  };
  // The like forms search the text typed, wildcards and all; the comparisons take it as it is.
  for (const Case& c : cases) {
    const TPredicado p = Predicado(c.operador, "  d'ávila_50% ", "P");
    EXPECT_EQ(p.Texto, c.texto) << c.operador;
    EXPECT_EQ(p.Valor, c.valor) << c.operador;
  }
}

class SearchDialogTest : public testing::Test {
 protected:
  SearchDialogTest() {
    db_.Execute("CREATE TABLE cliente_teste (codigo NUMBER(5), nome VARCHAR2(40), cidade VARCHAR2(40))");
    // Names 1 and 4 begin with Ana, while 3 only holds it further on. A search by beginning
    // therefore gives two rows where a search by content gives three.
    db_.Execute("INSERT INTO cliente_teste VALUES (1, 'Ana Lima', 'Lages')");
    db_.Execute("INSERT INTO cliente_teste VALUES (2, 'Bruno D''Ávila', 'Blumenau')");
    db_.Execute("INSERT INTO cliente_teste VALUES (3, 'Carla Anacleto', 'Lages')");
    db_.Execute("INSERT INTO cliente_teste VALUES (4, 'Anabela Souza', 'Itajaí')");
  }
  // Moves the cursor over all rows and leaves it on the first, so a script has to pick its row
  // after this call, not before.
  static std::vector<int> Codes(data::Query& query) {
    std::vector<int> codes;
    for (query.First(); !query.Eof(); query.Next()) codes.push_back(query.FieldByName("CODIGO").AsInteger());
    query.First();
    return codes;
  }

  test::FrameDatabase db_;
  test::TestDriver driver_;
};

// Open's field numbers count these columns from 1. Open(kClientes, 1, 2, ...) returns codigo and
// starts with NOME as the search field.
constexpr const char* kClientes = "select codigo, nome, cidade from cliente_teste";

TEST_F(SearchDialogTest, Generation5SingleMatchReturnsAtOnce) {
  auto dialog = CreateForm<TF_PesquisaGlobal5>();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    EXPECT_EQ(f.ComboBox1->Text(), "NOME");
    EXPECT_EQ(f.ComboBox2->Text(), "Iniciado");
    EXPECT_EQ(f.ActiveControl(), f.Word_Search);
    EXPECT_FALSE(f.B_Localiza->Enabled);
    f.TypeText(f.Word_Search, "bru");
    EXPECT_TRUE(f.B_Localiza->Enabled);
    f.B_Localiza->Click();  // one row: chosen without a further click
  });
  EXPECT_EQ(dialog->Open(kClientes, 1, 2, 1, pgWordSearch), Variant(2));
  EXPECT_FALSE(dialog->Query.Active());
}

// "50%" and "A_B" typed into the search box are the texts searched, not wildcards.
TEST_F(SearchDialogTest, WildcardsTypedAreSearchedAsText) {
  // Row 6 is the decoy: as live wildcards, 50% would also match 500 and A_B would match AXB, so
  // finding only row 5 shows that both were escaped.
  db_.Execute("INSERT INTO cliente_teste VALUES (5, 'DESCONTO 50% A_B', 'Lages')");
  db_.Execute("INSERT INTO cliente_teste VALUES (6, 'DESCONTO 500 AXB', 'Lages')");
  struct Caso {
    const char* operador;
    const char* texto;
    std::vector<int> codigos;
  };
  // A live % under Iniciado would bring back every row, and the lone backslash has to be escaped
  // itself because it is the escape character.
  for (const Caso& c : std::vector<Caso>{{"Contendo", "50%", {5}}, {"Contendo", "a_b", {5}}, {"Iniciado", "%", {}},
                                          {"Finalizado", "_B", {5}}, {"Contendo", "\\", {}}}) {
    SCOPED_TRACE(std::string(c.operador) + " " + c.texto);
    auto dialog = CreateForm<TF_PesquisaGlobal2>();
    // Capturing c by reference works because the script runs inside Open, within the same pass of
    // the loop.
    driver_.OnShowModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
      f.ComboBox2->SetItemIndex(f.ComboBox2->Items.IndexOf(c.operador));
      f.TypeText(f.Word_Search, c.texto);
      f.B_Pesquisa->Click();
      EXPECT_EQ(Codes(f.Query), c.codigos);
      f.B_Cancela->Click();
    });
    EXPECT_TRUE(dialog->Open(kClientes, 1, 2, 1, pgWordSearch).IsNull());
  }
}

TEST_F(SearchDialogTest, Generation5SeveralMatchesWaitForTheUser) {
  auto dialog = CreateForm<TF_PesquisaGlobal5>();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    f.TypeText(f.Word_Search, "ana");
    f.PressKey(VK_RETURN);  // Enter in the search text searches and moves to the grid
    // The caller's statement is wrapped whole, the typed text appears only as a parameter, and the
    // order field passed as " NOME " arrives trimmed and quoted.
    EXPECT_EQ(f.Query.SQL.Lines(),
              (Lines{"SELECT * FROM (", kClientes, ")", "/* Clausula WHERE */",
                     "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA ESCAPE '\\' ", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{1, 4}));
    EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
    // Row index 1 is the second match, code 4, and result field 3 returns its cidade.
    f.DBGrid1->ClickCell(1, 0);
    f.PressKey(VK_RETURN);  // OK
  });
  EXPECT_EQ(dialog->Open(kClientes, 3, 2, 1, pgWordSearch, " NOME "), Variant("Itajaí"));
}

TEST_F(SearchDialogTest, AValueWithAQuoteFindsItsRow) {
  auto dialog = CreateForm<TF_PesquisaGlobal5>();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    f.RadioIdentico->SetChecked(true);
    // The quote travels in the bound value; written into the SQL it would end the literal early.
    // Row 2 is the only match, so the search also confirms it.
    f.TypeText(f.Word_Search, "D'Ávila");
    f.B_Localiza->Click();
  });
  // Operator 1 would look for the text at the start of the name, where D'Ávila does not stand.
  EXPECT_EQ(dialog->Open(kClientes, 1, 2, 3, pgWordSearch), Variant(2));
}

TEST_F(SearchDialogTest, Generation5EmptyEnterSearchesEveryRowAndCancelGivesNull) {
  auto dialog = CreateForm<TF_PesquisaGlobal5>();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    // Enter searches even with no text typed, although B_Localiza is disabled then, and several
    // rows keep the dialog open.
    f.PressKey(VK_RETURN);
    EXPECT_EQ(f.Query.RecordCount(), 4);
    f.PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(dialog->Open(kClientes, 1, 2, 1, pgWordSearch).IsNull());
}

TEST_F(SearchDialogTest, SearchingTwiceReplacesTheConditionAndKeepsATitleSort) {
  auto dialog = CreateForm<TF_PesquisaGlobal2>();
  driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
    // Operator 1 is Contendo in this dialog but Iniciado in TF_PesquisaGlobal5, so the same number
    // passed to Open gives a different search.
    EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
    f.TypeText(f.Word_Search, "lages");
    f.ComboBox1->SelectText("CIDADE");
    f.B_Pesquisa->Click();
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{1, 3}));
    f.DBGrid1->ClickTitle(1);  // NOME
    f.RadioMinuscula->SetChecked(true);
    f.ComboBox1->SelectText("NOME");
    f.TypeText(f.Word_Search, "an");
    f.B_Pesquisa->Click();
    // There is one WHERE line after two searches, so the CIDADE condition was replaced and not
    // added to, while the order chosen by the title click remains.
    EXPECT_EQ(f.Query.SQL.Lines(),
              (Lines{"SELECT * FROM (", kClientes, ")", "/* Clausula WHERE */",
                     "WHERE Lower(\"NOME\") LIKE :VALOR_PESQUISA ESCAPE '\\' ", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    // By name: Ana Lima, Anabela Souza, Carla Anacleto. Index 2 below is therefore code 3.
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{1, 4, 3}));
    f.DBGrid1->ClickCell(2, 0);
    // Enter confirms the row only with the focus in the grid; in the search text it would search.
    f.SetActiveControl(f.DBGrid1);
    f.PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog->Open(kClientes, 1, 3, 1, pgWordSearch), Variant(3));
}

TEST_F(SearchDialogTest, CallersValuesStayBoundThroughEverySearch) {
  auto dialog = CreateForm<TF_PesquisaGlobal2>();
  driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{1, 3}));
    f.TypeText(f.Word_Search, "carla");
    f.ComboBox1->SelectText("NOME");
    f.RadioMaiuscula->SetChecked(true);
    f.B_Pesquisa->Click();
    // The match needs both values bound at once: Lages from the caller and carla from the dialog.
    // Codes leaves the cursor on this row for B_OK.
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{3}));
    f.B_OK->Click();
  });
  EXPECT_EQ(dialog->Open("select codigo, nome from cliente_teste where cidade = :CIDADE", {{"CIDADE", Variant("Lages")}},
                         1, 2, 1, pgWordSearch),
            Variant(3));
}

TEST_F(SearchDialogTest, SingleStyleShowsTheRowsWithoutThePanel) {
  auto dialog = CreateForm<TF_PesquisaGlobal2>();
  driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
    // With pgSingle there is nothing to type: the rows are already loaded when the form appears,
    // and a double click takes the current one.
    EXPECT_FALSE(f.Panel1->Visible);
    EXPECT_FALSE(f.Pesquisar1->Enabled);
    EXPECT_EQ(f.Query.RecordCount(), 4);
    f.DBGrid1->DblClick();
  });
  EXPECT_EQ(dialog->Open(kClientes, 2, 1, 1, pgSingle), Variant("Ana Lima"));
}

TEST_F(SearchDialogTest, Generation5CountsAndHidesRowid) {
  auto dialog = CreateForm<TF_PesquisaGlobal5>();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    // ROWID is missing from the field list and hidden in the grid, yet it still counts in the
    // numbers given to Open: 2 is codigo and 3 is nome.
    EXPECT_EQ(f.ComboBox1->Items.IndexOf("ROWID"), -1);
    EXPECT_EQ(f.ComboBox1->Text(), "NOME");
    EXPECT_FALSE(f.DBGrid1->Columns(0).Visible);
    f.TypeText(f.Word_Search, "carla");
    f.B_Localiza->Click();
  });
  EXPECT_EQ(dialog->Open("select rowid, codigo, nome from cliente_teste", 2, 3, 1, pgWordSearch), Variant(3));
}

TEST_F(SearchDialogTest, Generation1WithAndWithoutTheSearchPanel) {
  auto dialog = CreateForm<TF_PesquisaGlobal>();
  // Here the whole statement comes from the caller, so it has to name :WordSearch itself and
  // declare the backslash as escape character, which the dialog puts before typed wildcards.
  dialog->Query.SQL.Assign({"select codigo, nome from cliente_teste", "where upper(nome) like :WordSearch escape '\\'",
                            "order by codigo"});
  dialog->ResultField = 2;
  dialog->WordSearch = true;
  driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
    EXPECT_EQ(f.Query.RecordCount(), 4);  // the empty text shows every row
    // Wildcards typed are the text searched: no name holds them.
    for (const char* texto : {"%", "_", "A_A"}) {
      f.TypeText(f.Word_Search, texto);
      f.B_Pesquisa->Click();
      EXPECT_EQ(f.Query.RecordCount(), 0) << texto;
    }
    f.RadioButton2->SetChecked(true);
    f.TypeText(f.Word_Search, "ana");
    f.B_Pesquisa->Click();
    // Carla Anacleto also holds ana, but not at the start, so getting 1 and 4 shows a search by
    // beginning.
    EXPECT_EQ(Codes(f.Query), (std::vector<int>{1, 4}));
    f.DBGrid1->ClickCell(1, 0);
    f.B_OK->Click();
  });
  EXPECT_EQ(dialog->Open(), Variant("Anabela Souza"));
  // The other columns of the chosen row can be read after the dialog has closed, numbered from 1
  // like ResultField.
  EXPECT_EQ(dialog->GetResults(1), Variant(4));

  dialog->Query.SQL.Assign({"select codigo, nome from cliente_teste order by codigo"});
  // The new statement has no :WordSearch, so the search panel is turned off along with it.
  dialog->WordSearch = false;
  dialog->ResultField = 1;
  driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
    EXPECT_FALSE(f.Panel1->Visible);
    f.DBGrid1->ClickTitle(1);  // keyword sort by NOME
    f.B_OK->Click();
  });
  EXPECT_EQ(dialog->Open(), Variant(1));
  EXPECT_EQ(dialog->GetResults(2), Variant("Ana Lima"));

  driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) { f.B_Cancela->Click(); });
  EXPECT_TRUE(dialog->Open().IsNull());
  EXPECT_FALSE(dialog->Query.Active());
}

// Every first-generation search statement of the system compares the typed text as the dialog
// binds it, wildcards escaped: "LIKE :WordSearch ESCAPE '\\'" (or of its upper case).
TEST(PesquisaGlobalStatementsTest, EveryWordSearchComparisonDeclaresTheEscapeCharacter) {
  namespace fs = std::filesystem;
  const fs::path root = KORVA_SOURCE_DIR;
  // Finds LIKE :WordSearch, bare or inside UPPER( ), in any case, unless ESCAPE follows. The \b
  // keeps longer parameter names out. So "like :WordSearch order by" is reported and "like
  // :WordSearch escape" is not.
  const std::regex comparacao(R"re(LIKE\s+(:wordsearch\b|UPPER\(\s*:wordsearch\s*\))(?!\s*ESCAPE))re", std::regex::icase);
  std::vector<std::string> semEscape;
  // A folder that does not exist makes the iterator throw and the test fail, so this list has to
  // follow any renaming of the source folders.
  for (const char* pasta : {"frame", "edoc", "invoicing", "notes", "sales", "finance", "purchasing", "integrations",
                            "layouts", "exports"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / pasta)) {
      const std::string extensao = entry.path().extension().string();
      if (!entry.is_regular_file() || (extensao != ".h" && extensao != ".cpp")) continue;
      std::ifstream in(entry.path());
      int numero = 0;
      // The scan sees one line at a time, so ESCAPE has to stand on the same source line as its
      // LIKE, or the line is reported.
      for (std::string linha; std::getline(in, linha);) {
        ++numero;
        if (std::regex_search(linha, comparacao))
          semEscape.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(numero));
      }
    }
  }
  EXPECT_TRUE(semEscape.empty()) << testing::PrintToString(semEscape);
}

}  // namespace
}  // namespace korva
