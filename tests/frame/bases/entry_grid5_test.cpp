/*
 * Tests the current-generation list form together with the editor it opens. Showing the list reads
 * the user's rights, opens its own query and then sets the buttons, so rights and rows have to be
 * prepared before that. New, change and delete pass the list's query to the editor, which means
 * that an edit shows up in the list without reopening it. Filter criteria live in a query of the
 * list and last until it is closed.
 */
#include "frame/bases/entry_grid5.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/filters/filtro_global2.h"
#include "frame/korva_audit.h"
#include "platform/i18n/language_dispatcher.h"
#include "platform/os/shell.h"
#include "support/scripted_driver_helpers.h"
#include "tests/frame/bases/bases_fixture.h"

namespace korva {
namespace {

// A current-generation list of people whose buttons open its editor on the list's main table.
class ListaPessoas5 : public TF_EntryGrid5 {
 public:
  explicit ListaPessoas5(TComponent* owner) : TF_EntryGrid5(owner) {
    Caption = "Pessoas";
    MainTable.SQL.SetText("select codigo, nome from pessoa\r\n/* Clausula ORDER BY */\r\nORDER BY codigo");
    test::PessoaUpdates(UPD_MainTable);
    DBGrid1 = Add<TDBGrid>("DBGrid1");
    DBGrid1->SetDataSource(&DS_MainTable);
    DBGrid1->OnTitleClick = [this](TColumn* column) { CliqueTitulo(column); };
    Grid = DBGrid1;
    // The list owns the editor, so the plain pointer stays good for as long as the list exists.
    Editor = CreateOwned<test::EditaPessoa5>(*this);
    B_Novo->OnClick = [this](TObject*) { Editor->NovoRegistro(MainTable); };
  }
  // The base class's code runs first; the editor then works on the row the list stands on.
  void B_AlteraClick(TObject* Sender) override {
    TF_EntryGrid5::B_AlteraClick(Sender);
    Editor->AlteraRegistro(MainTable);
  }
  void B_ExcluiClick(TObject* Sender) override {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    // True makes the editor ask before deleting, so the last argument carries no answer here.
    Editor->ExcluiRegistro(MainTable, true, 0);
  }

  TDBGrid* DBGrid1;
  test::EditaPessoa5* Editor;
};

class EntryGrid5Test : public testing::Test {
 protected:
  EntryGrid5Test() : db_(test::PessoaDdl()) {}

  void Mostra() {
    lista = CreateForm<ListaPessoas5>();
    lista->Show();
  }
  // Walks the list's own query to its end; locate a row again before using the change or delete
  // button.
  std::string Nomes() {
    std::string nomes;
    data::Query& q = lista->MainTable;
    for (q.First(); !q.Eof(); q.Next()) nomes += (nomes.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
    return nomes;
  }

  test::FixtureDatabase db_;
  test::TestDriver driver;
  test::ExceptionRecorder erros;
  Owned<ListaPessoas5> lista;
};

TEST_F(EntryGrid5Test, ShowReadsTheRightsOpensTheListAndSetsTheButtons) {
  // A global flag, cleared first so that the true found below can come from this show and not from
  // an earlier test.
  LogAuditoriaLiberado = false;
  test::SetDireito(db_, "NO_DELETE", 1);
  Mostra();
  EXPECT_TRUE(LogAuditoriaLiberado);
  EXPECT_TRUE(lista->MainTable.Active());
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");
  EXPECT_TRUE(lista->B_Novo->Enabled);
  EXPECT_TRUE(lista->B_Altera->Enabled);
  EXPECT_TRUE(lista->B_Print->Enabled);
  EXPECT_FALSE(lista->B_Exclui->Enabled);
  EXPECT_FALSE(lista->Exclui1->Enabled);
  EXPECT_TRUE(lista->Altera1->Enabled);
}

TEST_F(EntryGrid5Test, AnEmptyListDisablesChangeDeleteAndPrintWhateverTheRights) {
  db_.Execute("DELETE FROM pessoa");
  test::SetDireito(db_, "NO_UPDATE", 1);
  // Both rights are denied as well, to show that the empty list decides for change and delete: the
  // caption stays "&Altera" and does not turn into the view-only one.
  test::SetDireito(db_, "NO_INSERT", 1);
  lista = CreateForm<ListaPessoas5>();
  // Hidden but switched on, the opposite of what an empty list does to a visible button, so an
  // unchanged state can be recognised.
  lista->B_Print->Visible = false;
  lista->B_Print->Enabled = true;
  lista->Show();
  EXPECT_FALSE(lista->B_Novo->Enabled);
  EXPECT_FALSE(lista->Novo1->Enabled);
  EXPECT_FALSE(lista->B_Altera->Enabled);
  EXPECT_FALSE(lista->B_Exclui->Enabled);
  EXPECT_EQ(lista->B_Altera->Caption, "&Altera");
  EXPECT_TRUE(lista->B_Print->Enabled);  // a hidden button keeps its state
}

TEST_F(EntryGrid5Test, AFailingRightsStatementReachesTheCallerAndTheListStaysClosed) {
  // Without this table the rights cannot be read. The error must leave Show before the query
  // opens, so no list appears with rights that were never checked.
  db_.Execute("DROP TABLE korva.korva_session");
  lista = CreateForm<ListaPessoas5>();
  EXPECT_THROW(lista->Show(), EDatabaseError);
  EXPECT_FALSE(lista->MainTable.Active());
}

TEST_F(EntryGrid5Test, NewChangeAndDeleteGoThroughTheEditorOnTheListsTable) {
  Mostra();
  driver.OnShowModal<test::EditaPessoa5>([](test::EditaPessoa5& f) {
    f.TypeText(f.E_Codigo, "4");
    f.TypeText(f.E_Nome, "Davi");
    f.B_Grava->Click();
  });
  lista->B_Novo->Click();
  EXPECT_EQ(db_.Scalar("select nome from pessoa where codigo = 4").AsString(), "Davi");
  EXPECT_TRUE(lista->MainTable.Locate("CODIGO", Variant(4)));

  // Moves off the new row, since both the change and the delete below work on the current one.
  lista->MainTable.Locate("CODIGO", Variant(2));
  driver.OnShowModal<test::EditaPessoa5>([](test::EditaPessoa5& f) {
    f.TypeText(f.E_Nome, "Beto");
    f.B_Grava->Click();
  });
  lista->Altera1->Click();
  EXPECT_EQ(db_.Scalar("select nome from pessoa where codigo = 2").AsString(), "Beto");

  driver.ExpectMessage("Deseja excluir registro?", mrYes);
  lista->B_Exclui->Click();
  // A Scalar without a row gives null, which here means that code 2 is gone from the table.
  EXPECT_TRUE(db_.Scalar("select nome from pessoa where codigo = 2").IsNull());
  // Three people, one added and one deleted, make 3 again in the cached rows.
  EXPECT_EQ(lista->MainTable.RecordCount(), 3);
  EXPECT_TRUE(erros.messages.empty());
}

TEST_F(EntryGrid5Test, FilterCriteriaAreRememberedAndACancelKeepsThem) {
  Mostra();
  driver.OnShowModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& f) {
    EXPECT_EQ(f.Q_Criterio.RecordCount(), 0);
    // The dialog opens without criteria; this adds one line, which then reads as name different
    // from "Ana" and leaves Bruno and Carla.
    f.DBNavigator1->BtnClick(nbInsert);
    f.DBComboBox1->Choose("NOME");
    f.DBComboBox2->Choose("DIFERENTE");
    f.TypeText(f.DBEdit1, "Ana");
    f.B_OK->Click();
  });
  lista->B_Filtro->Click();
  EXPECT_EQ(Nomes(), "Bruno,Carla");
  EXPECT_EQ(lista->Q_Criterio_Filtro2.RecordCount(), 1);
  // The list must not keep a pointer to the dialog once it has closed.
  EXPECT_EQ(lista->F_FiltroGlobal2, nullptr);

  driver.OnShowModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& f) {
    ASSERT_EQ(f.Q_Criterio.RecordCount(), 1);
    EXPECT_EQ(f.Q_Criterio.FieldByName("OPERADOR").AsString(), "DIFERENTE");
    // The dialog edits its own criteria, so after Cancel the list's query must still hold "Ana"
    // and not "Carla".
    f.Q_Criterio.Edit();
    f.Q_Criterio.FieldByName("VALOR1").SetAsString("Carla");
    f.B_Cancela->Click();
  });
  lista->Filtro1->Click();
  EXPECT_EQ(Nomes(), "Bruno,Carla");
  lista->Q_Criterio_Filtro2.First();
  EXPECT_EQ(lista->Q_Criterio_Filtro2.FieldByName("VALOR1").AsString(), "Ana");

  // The title sort keeps the filter lines and orders by the column.
  lista->DBGrid1->ClickTitle(1);
  // Had the sort dropped the criteria, Ana would be back at the front of the list.
  EXPECT_EQ(Nomes(), "Bruno,Carla");

  // Closing the list forgets the criteria.
  lista->Close();
  EXPECT_FALSE(lista->Q_Criterio_Filtro2.Active());
}

TEST_F(EntryGrid5Test, TheTranslatorShowsTheHostsLanguage) {
  // Set before the list is created, so its texts must already be English when it is first shown.
  MainLanguageDispatcher().SetActiveLanguage(kLanguageEnglish);
  Mostra();
  EXPECT_EQ(lista->B_Sair->Caption, "E&xit");
  EXPECT_EQ(lista->Altera1->Caption, "&Edit");
  EXPECT_EQ(lista->siLang_F_EntryGrid5.GetText("IDS_0"), "Report");
  // Switching while the list is open must change its captions at once; it also puts the shared
  // dispatcher back to Portuguese for the tests that follow.
  MainLanguageDispatcher().SetActiveLanguage(kLanguagePortuguese);
  EXPECT_EQ(lista->B_Sair->Caption, "&Sair");
}

TEST_F(EntryGrid5Test, PrintListsTheGridInThePreviewAndNothingWithoutAGrid) {
  Mostra();
  // Records the shell calls made while it is in scope, so the test can check which file was to be
  // opened.
  os::ScopedShellRecorder shell;
  lista->Imprime1->Click();
  // Asserted because the next lines read the first call, which must exist.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  EXPECT_NE(shell.Calls()[0].path.find(".pdf"), std::string::npos);

  // Without a grid there is nothing to list: printing makes no further call and the count stays at
  // 1.
  lista->Grid = nullptr;
  lista->B_Print->Click();
  EXPECT_EQ(shell.Calls().size(), 1u);
}

}  // namespace
}  // namespace korva
