#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/forms/global_form5.h"
#include "frame/sorting/title_sort.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/grid_view.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

class TitleSortTest : public testing::Test {
 protected:
  TitleSortTest()
      : db_({"CREATE TABLE pessoa (codigo NUMBER(5), nome VARCHAR2(40), cidade VARCHAR2(40))",
             "INSERT INTO pessoa VALUES (1, 'Carla', 'Lages')", "INSERT INTO pessoa VALUES (2, 'Ana', 'Blumenau')",
             "INSERT INTO pessoa VALUES (3, 'Bruno', 'Araranguá')"}) {}

  void SetSql(const Lines& lines) {
    query.SQL.Assign(lines);
    query.Open();
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (query.First(); !query.Eof(); query.Next()) codes.push_back(query.FieldByName("CODIGO").AsInteger());
    return codes;
  }

  test::FixtureDatabase db_;
  data::Query query;
};

TEST_F(TitleSortTest, TextCutWrapsAStatementWithoutMarkersAndCutsAtTheMarkerLater) {
  SetSql({"select codigo, nome", "from pessoa"});
  OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Nenhuma);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"SELECT * FROM (select codigo, nome", "from pessoa", ") X",
                                      "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  EXPECT_TRUE(query.Active());
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3, 1}));

  OrdenaTextoPorCampo(query, "CODIGO", DirecaoTexto::Nenhuma);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"SELECT * FROM (select codigo, nome", "from pessoa", ") X",
                                      "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
  EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TitleSortTest, TextCutAlternatingTogglesOnOneColumnAndRestartsOnAnother) {
  SetSql({"select * from pessoa"});
  const Lines head{"SELECT * FROM (select * from pessoa", ") X", "/* Clausula ORDER BY */"};
  auto expect = [&](const std::string& last) {
    Lines lines = head;
    lines.push_back(last);
    EXPECT_EQ(query.SQL.Lines(), lines);
  };
  EXPECT_EQ(OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Alternada), "\"NOME\"");
  expect("ORDER BY \"NOME\" ASC /* ORDER ASC */");
  OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Alternada);
  expect("ORDER BY \"NOME\" DESC /* ORDER DESC */");
  EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 2}));
  OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Alternada);
  expect("ORDER BY \"NOME\" ASC /* ORDER ASC */");
  OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Alternada);
  OrdenaTextoPorCampo(query, "CIDADE", DirecaoTexto::Alternada);
  expect("ORDER BY \"CIDADE\" ASC /* ORDER ASC */");
}

TEST_F(TitleSortTest, LineCutRulesForTheWhereMarker) {
  struct Case {
    RegraWhere rule;
    Lines before, afterFirst, afterSecond;
  } cases[] = {
      // Browse lists: the WHERE marker is added when the text has none anywhere.
      {RegraWhere::SemMarcadorWhere,
       {"select * from pessoa"},
       {"select * from pessoa", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""},
       {"select * from pessoa", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}},
      {RegraWhere::SemMarcadorWhere,
       {"select * from pessoa", "/* Clausula WHERE */", "where codigo > 1"},
       {"select * from pessoa", "/* Clausula WHERE */", "where codigo > 1", "/* Clausula ORDER BY */",
        "ORDER BY \"NOME\""},
       {"select * from pessoa", "/* Clausula WHERE */", "where codigo > 1", "/* Clausula ORDER BY */",
        "ORDER BY \"CODIGO\""}},
      // Consult forms and record editors: added when no ORDER BY marker line was found.
      {RegraWhere::SemMarcadorOrderBy,
       {"select * from pessoa", "/* Clausula WHERE */"},
       {"select * from pessoa", "/* Clausula WHERE */", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"NOME\""},
       {"select * from pessoa", "/* Clausula WHERE */", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"CODIGO\""}},
      // Search grids: never; their statements always carry the ORDER BY marker.
      {RegraWhere::Nunca,
       {"SELECT * FROM (", "select * from pessoa", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */"},
       {"SELECT * FROM (", "select * from pessoa", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"NOME\""},
       {"SELECT * FROM (", "select * from pessoa", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"CODIGO\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    SetSql(c.before);
    OrdenaLinhasPorCampo(query, "NOME", c.rule);
    EXPECT_EQ(query.SQL.Lines(), c.afterFirst);
    EXPECT_TRUE(query.Active());
    OrdenaLinhasPorCampo(query, "CODIGO", c.rule);
    EXPECT_EQ(query.SQL.Lines(), c.afterSecond);
    EXPECT_TRUE(query.Active());
  }
}

TEST_F(TitleSortTest, SearchGridRuleEmptiesAStatementWithoutMarkerAndTheReopenFails) {
  SetSql({"select * from pessoa"});
  EXPECT_THROW(OrdenaLinhasPorCampo(query, "NOME", RegraWhere::Nunca), EDatabaseError);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  EXPECT_FALSE(query.Active());
  EXPECT_EQ(Screen().Cursor, crDefault);
}

TEST_F(TitleSortTest, ViewHeaderSortAddsTheDirectionWord) {
  SetSql({"select * from pessoa"});
  OrdenaLinhasPorCampo(query, "NOME", RegraWhere::SemMarcadorWhere, " DESC");
  EXPECT_EQ(query.SQL.Lines().back(), "ORDER BY \"NOME\" DESC");
  EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 2}));
}

TEST(SortFieldTest, QuoteInAFieldNameIsDoubled) {
  EXPECT_EQ(CampoOrdenacao("NOME"), "\"NOME\"");
  EXPECT_EQ(CampoOrdenacao("A\"B"), "\"A\"\"B\"");
}

TEST_F(TitleSortTest, ParametersKeepTheirValues) {
  SetSql({"select * from pessoa where codigo >= :MINIMO"});
  query.Close();
  query.ParamByName("MINIMO").SetAsInteger(2);
  query.Open();
  OrdenaTextoPorCampo(query, "NOME", DirecaoTexto::Alternada);
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3}));
  OrdenaLinhasPorCampo(query, "CODIGO", RegraWhere::SemMarcadorWhere);
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3}));
  OrdenaPorPalavrasChave(query, "NOME");
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3}));
  EXPECT_EQ(query.ParamByName("MINIMO").AsInteger(), 2);
}

TEST_F(TitleSortTest, KeywordSplit) {
  struct Case {
    std::string before;
    Lines afterFirst;
    Lines afterSecond;
  } cases[] = {
      // Without keywords the whole text stays the head, its line break included.
      {"select * from pessoa", {"select * from pessoa", " order by \"NOME\" ASC /* ORDER ASC */"},
       {"select * from pessoa", "  order by \"NOME\" DESC /* ORDER DESC */"}},
      {"select * from pessoa where codigo > 1",
       {"select * from pessoa  where codigo > 1 order by \"NOME\" ASC /* ORDER ASC */"},
       {"select * from pessoa   where codigo > 1 order by \"NOME\" DESC /* ORDER DESC */"}},
      {"select * from pessoa order by codigo",
       {"select * from pessoa  order by \"NOME\" ASC /* ORDER ASC */"},
       {"select * from pessoa   order by \"NOME\" DESC /* ORDER DESC */"}},
      {"SELECT * FROM pessoa WHERE codigo > 1 ORDER BY codigo",
       {"SELECT * FROM pessoa  where codigo > 1 order by \"NOME\" ASC /* ORDER ASC */"},
       {"SELECT * FROM pessoa   where codigo > 1 order by \"NOME\" DESC /* ORDER DESC */"}},
      // Ordered by this very column without a direction: the order is dropped.
      {"select * from pessoa order by \"NOME\"", {"select * from pessoa "},
       {"select * from pessoa ", " order by \"NOME\" ASC /* ORDER ASC */"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SetSql({c.before});
    OrdenaPorPalavrasChave(query, "NOME");
    EXPECT_EQ(query.SQL.Lines(), c.afterFirst);
    EXPECT_TRUE(query.Active());
    OrdenaPorPalavrasChave(query, "NOME");
    EXPECT_EQ(query.SQL.Lines(), c.afterSecond);
  }
}

TEST_F(TitleSortTest, KeywordSplitCutsAtTheFirstWhereEvenInsideASubSelect) {
  SetSql({"select * from pessoa p where exists (select 1 from pessoa q where q.codigo = p.codigo)"});
  OrdenaPorPalavrasChave(query, "NOME");
  EXPECT_EQ(query.SQL.Lines(),
            Lines{"select * from pessoa p  where exists (select 1 from pessoa q where q.codigo = p.codigo) order by "
                  "\"NOME\" ASC /* ORDER ASC */"});
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3, 1}));
}

TEST_F(TitleSortTest, KeywordSplitFailureRestoresTheOldTextAndAbandons) {
  test::TestDriver driver;
  driver.ExpectMessage("Erro no filtro!", mrOk);
  SetSql({"select codigo from pessoa where codigo > 1"});
  EXPECT_THROW(OrdenaPorPalavrasChave(query, "NAO_EXISTE"), EAbort);
  EXPECT_EQ(query.SQL.Lines(), Lines{"select codigo from pessoa where codigo > 1"});
  EXPECT_TRUE(query.Active());
  EXPECT_EQ(query.RecordCount(), 2);
  EXPECT_EQ(Screen().Cursor, crDefault);
}

TEST_F(TitleSortTest, GridMembersFindTheQueryThroughTheColumn) {
  auto form = CreateForm<TF_Consult_Form5>();
  data::DataSource source(&query);
  TDBGrid* grid = form->Add<TDBGrid>("DBGrid1");
  grid->SetDataSource(&source);
  grid->OnTitleClick = [&form](TColumn* column) { form->CliqueTitulo(column); };
  SetSql({"select * from pessoa"});
  grid->ClickTitle(1);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select * from pessoa", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                      "ORDER BY \"NOME\""}));
  grid->ClickTitle(0);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select * from pessoa", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                      "ORDER BY \"CODIGO\""}));

  SetSql({"select * from pessoa"});
  OrdenaPorColuna(nullptr, &grid->Columns(2));
  EXPECT_EQ(query.SQL.Lines().back(), "ORDER BY \"CIDADE\"");
  EXPECT_EQ(Codes(), (std::vector<int>{3, 2, 1}));

  SetSql({"select * from pessoa"});
  OrdenaGridTitulo(grid, &grid->Columns(1));
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select * from pessoa", " order by \"NOME\" ASC /* ORDER ASC */"}));
}

TEST_F(TitleSortTest, ViewHeaderSortsByTheFocusedColumnAgainstTheClickedColumnsOrder) {
  auto form = CreateForm<TForm>();
  data::DataSource source(&query);
  TGridView* view = form->Add<TGridView>("View");
  view->SetDataSource(&source);
  TGridColumn* nome = form->Add<TGridColumn>("ViewNOME", view);
  nome->FieldName = "NOME";
  TGridColumn* cidade = form->Add<TGridColumn>("ViewCIDADE", view);
  cidade->FieldName = "CIDADE";
  SetSql({"select * from pessoa"});
  OrdenaViewPorColuna(view, nome, cidade);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select * from pessoa", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                      "ORDER BY \"NOME\" ASC"}));
  cidade->SetSortOrder(soAscending);
  OrdenaViewPorColuna(view, nome, cidade);
  EXPECT_EQ(query.SQL.Lines().back(), "ORDER BY \"NOME\" DESC");
  EXPECT_EQ(query.SQL.Count(), 4);
  EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 2}));
}

// A browse form that keeps the filter's order, as the generation-2 lists do.
class ListForm : public TForm, public FilterOrderMemory {
  KORVA_COMPONENT(ListForm, TForm)

 public:
  using TForm::TForm;
  data::DataSet* main = nullptr;
  std::string order;
  data::DataSet* MainTableFiltro() const override { return main; }
  void SetUltimoOrderByFiltro(const std::string& campo) override { order = campo; }
};

TEST_F(TitleSortTest, TextCutTellsTheFormItsFilterOrder) {
  auto form = CreateForm<ListForm>();
  data::DataSource source(&query);
  TDBGrid* grid = form->Add<TDBGrid>("DBGrid1");
  grid->SetDataSource(&source);
  SetSql({"select * from pessoa"});
  OrdenaPorColunaAlternando(&grid->Columns(1));
  EXPECT_EQ(form->order, "");  // another data set is the form's filtered table
  form->main = &query;
  OrdenaPorColunaAlternando(&grid->Columns(1));
  EXPECT_EQ(form->order, "\"NOME\"");
}

}  // namespace
}  // namespace korva
