/*
 * Tests the older-generation list form, which adjusts its buttons to the user's rights when shown
 * and filters by rewriting the SQL of its query. The extra condition, the typed criterion and the
 * sort column are remembered separately on the form and combined when the statement is rebuilt, so
 * the tests change one and check that the others survive. Rights must be set before the list is
 * shown.
 */
#include "frame/bases/entry_grid2.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/filters/filtro_global.h"
#include "support/scripted_driver_helpers.h"
#include "tests/frame/bases/bases_fixture.h"

namespace korva {
namespace {

// An older-generation list of people over a query of its own.
class ListaPessoas2 : public TF_EntryGrid2 {
 public:
  explicit ListaPessoas2(TComponent* owner) : TF_EntryGrid2(owner) {
    Caption = "Pessoas";
    MainTable = &pessoas.query;
    // Counts the openings of the query, so a test can tell a statement that was run again from one
    // left alone, even when the rows are the same.
    pessoas.query.AfterOpen = [this](data::DataSet&) { ++aberturas; };
    DS.SetDataSet(MainTable);
    DBGrid1 = Add<TDBGrid>("DBGrid1");
    DBGrid1->SetDataSource(&DS);
    DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  }

  test::PessoaQuery pessoas;
  data::DataSource DS;
  TDBGrid* DBGrid1;
  int aberturas = 0;
};

class EntryGrid2Test : public testing::Test {
 protected:
  EntryGrid2Test() : db_(test::PessoaDdl()) {}

  // Creation and showing are kept out of the constructor so that a test can first set rights, or
  // give the list another query.
  void Mostra() {
    lista = CreateForm<ListaPessoas2>();
    lista->Show();
  }
  // Leaves the query at its end, so a test that depends on the current row must locate it
  // afterwards.
  std::string Nomes(data::Query& q) {
    std::string nomes;
    for (q.First(); !q.Eof(); q.Next()) nomes += (nomes.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
    return nomes;
  }

  test::FixtureDatabase db_;
  test::TestDriver driver;
  // Declared last and therefore freed first, while the database and the driver still exist.
  Owned<ListaPessoas2> lista;
};

TEST_F(EntryGrid2Test, WithoutUpdateRightTheChangeButtonBecomesVisualiza) {
  test::SetDireito(db_, "NO_UPDATE", 1);
  test::SetDireito(db_, "NO_INSERT", 1);
  Mostra();
  EXPECT_EQ(lista->B_Altera->Caption, "&Visualiza");
  // The button stays on because it still opens the record for viewing; the denied insert right, by
  // contrast, switches Novo off.
  EXPECT_TRUE(lista->B_Altera->Enabled);
  EXPECT_FALSE(lista->B_Novo->Enabled);
  EXPECT_FALSE(lista->Novo1->Enabled);
  EXPECT_TRUE(lista->B_Exclui->Enabled);
  EXPECT_FALSE(lista->B_Print->Enabled);
  EXPECT_EQ(lista->SQL_INICIAL_Filtro, "select codigo, nome from pessoa order by codigo\r\n");
  EXPECT_EQ(Nomes(*lista->MainTable), "Ana,Bruno,Carla");
}

TEST_F(EntryGrid2Test, AplicaFiltroWrapsTheInitialStatementAndRemembersTheCondition) {
  Mostra();
  lista->AplicaFiltro("codigo >= 2");
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "codigo >= 2");
  // The initial statement, with its own order, becomes a subselect, so the condition can be added
  // without parsing it. Codes 2 and 3 pass "codigo >= 2", which gives Bruno and Carla.
  EXPECT_EQ(lista->MainTable->SQL.Text(),
            "SELECT * FROM ( select codigo, nome from pessoa order by codigo\r\n) X where (codigo >= 2)\r\n");
  EXPECT_EQ(Nomes(*lista->MainTable), "Bruno,Carla");

  // The dialog opens with the remembered texts; OK without a change leaves the query alone.
  const int aberturas = lista->aberturas;
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    EXPECT_EQ(f.CONDICAO_EXTRA, "codigo >= 2");
    f.B_OK->Click();
  });
  lista->B_Filtro->Click();
  EXPECT_EQ(lista->aberturas, aberturas);

  // A criterion typed in the dialog joins the extra condition.
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    f.MemoWhere->SetText("nome <> 'Carla'");
    f.B_OK->Click();
  });
  // The menu item opens the same dialog as the button. Both conditions now apply: codes 2 and 3
  // pass the first, and the name test removes Carla.
  lista->Filtro1->Click();
  EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, "nome <> 'Carla'");
  EXPECT_EQ(Nomes(*lista->MainTable), "Bruno");

  // An empty condition drops the extra condition and keeps the criterion.
  lista->AplicaFiltro("");
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "");
  // With the extra condition gone just the name test is left, so Ana returns and Carla stays out.
  EXPECT_EQ(Nomes(*lista->MainTable), "Ana,Bruno");
}

TEST_F(EntryGrid2Test, AnInvalidHiddenFilterShowsTheErrorAndChangesNothing) {
  Mostra();
  driver.ExpectMessageContaining("Erro no filtro!", mrOk);
  // The error is shown first and then EAbort ends the call; the statement and the remembered
  // condition must both be the old ones, or the next filter would build on the broken text.
  EXPECT_THROW(lista->AplicaFiltro("codigo >>> 2"), EAbort);
  EXPECT_EQ(lista->MainTable->SQL.Text(), "select codigo, nome from pessoa order by codigo\r\n");
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "");
}

TEST_F(EntryGrid2Test, TitleSortAlternatesAndBecomesTheFiltersOrder) {
  Mostra();
  // Titles are counted from 0, so 1 is the name column. The first click sorts upwards, the second
  // downwards.
  lista->DBGrid1->ClickTitle(1);
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
  lista->DBGrid1->ClickTitle(1);
  EXPECT_EQ(Nomes(*lista->MainTable), "Carla,Bruno,Ana");

  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    EXPECT_EQ(f.ListFieldOrderSelect->Items.CommaText(), "NOME");
    EXPECT_EQ(f.ListFieldOrder->Items.CommaText(), "CODIGO");
    f.B_OK->Click();
  });
  lista->B_Filtro->Click();
  // The filter takes over the column but not the direction: the list was Carla to Ana before OK
  // and is Ana to Carla after it.
  EXPECT_EQ(Nomes(*lista->MainTable), "Ana,Bruno,Carla");
}

TEST_F(EntryGrid2Test, AnotherFilteredQueryGetsTheFilters) {
  lista = CreateForm<ListaPessoas2>();
  data::Query outra;
  outra.SQL.SetText("select codigo, nome from pessoa");
  outra.Open();
  // Set before the show; from then on AplicaFiltro rewrites this query, while the list's own one
  // keeps its three rows.
  lista->SetMaintableFiltro(&outra);
  lista->Show();
  lista->AplicaFiltro("codigo = 3");
  EXPECT_EQ(Nomes(outra), "Carla");
  EXPECT_EQ(Nomes(*lista->MainTable), "Ana,Bruno,Carla");
}

TEST_F(EntryGrid2Test, AtualizaValueFieldsRereadsTheCurrentRowWithoutPendingChange) {
  Mostra();
  lista->MainTable->Locate("CODIGO", Variant(2));
  // Changed behind the list's back, so the cached row still says "Bruno" until it is read again by
  // its key.
  db_.Execute("UPDATE pessoa SET nome = 'Bruno Alterado' WHERE codigo = 2");
  lista->AtualizaValueFields("CODIGO");
  EXPECT_EQ(lista->MainTable->FieldByName("NOME").AsString(), "Bruno Alterado");
  EXPECT_FALSE(lista->MainTable->UpdatesPending());
  // Refreshing must leave the update statement as it was, since the next real save of the list
  // uses it.
  EXPECT_EQ(lista->pessoas.update.ModifySQL.Text(),
            "UPDATE pessoa SET codigo = :codigo, nome = :nome WHERE codigo = :old_codigo\r\n");
  EXPECT_EQ(db_.Scalar("select nome from pessoa where codigo = 2").AsString(), "Bruno Alterado");

  // An unknown key field makes the call fail, and the update statement must be intact on that path
  // too.
  EXPECT_THROW(lista->AtualizaValueFields("NAO_EXISTE"), EDatabaseError);
  EXPECT_EQ(lista->pessoas.update.ModifySQL.Text(),
            "UPDATE pessoa SET codigo = :codigo, nome = :nome WHERE codigo = :old_codigo\r\n");
}

}  // namespace
}  // namespace korva
