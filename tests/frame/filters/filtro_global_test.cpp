#include "frame/filters/filtro_global.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

constexpr const char* kInicial = "select codigo, nome, nascimento from pessoa";

class FiltroGlobalTest : public testing::Test {
 protected:
  FiltroGlobalTest()
      : db_({"CREATE TABLE pessoa (codigo NUMBER(5), nome VARCHAR2(40), nascimento DATE)",
             "INSERT INTO pessoa VALUES (5, 'Ana', TO_DATE('10/01/1990', 'DD/MM/YYYY'))",
             "INSERT INTO pessoa VALUES (12, 'O''Neil', TO_DATE('20/05/1985', 'DD/MM/YYYY'))",
             "INSERT INTO pessoa VALUES (30, 'Carlos', TO_DATE('01/12/2000', 'DD/MM/YYYY'))"}) {
    query.SQL.SetText(kInicial);
    query.Open();
    dialogo = CreateForm<TF_FiltroGlobal>();
    dialogo->SQL_MAINTABLE = query.SQL.Text();
  }

  // The codes a built statement returns.
  std::vector<int> Codigos(const std::string& statement) {
    data::Query q;
    q.SQL.SetText(statement);
    q.Open();
    std::vector<int> codigos;
    for (; !q.Eof(); q.Next()) codigos.push_back(q.FieldByName("CODIGO").AsInteger());
    return codigos;
  }

  test::FixtureDatabase db_;
  test::TestDriver driver;
  data::Query query;
  Owned<TF_FiltroGlobal> dialogo;
};

TEST_F(FiltroGlobalTest, HiddenOkWrapsTheInitialStatementWithConditionsAndOrder) {
  const std::string wrapped = std::string("SELECT * FROM ( ") + kInicial + "\r\n) X";
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped);

  dialogo->CONDICAO_EXTRA = "codigo > 10";
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped + " where (codigo > 10)");

  dialogo->MemoWhere->SetText("nome <> 'Ana'");
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped + " where (nome <> 'Ana') AND (codigo > 10)");
  EXPECT_EQ(Codigos(dialogo->ResultCommand), (std::vector<int>{12, 30}));

  dialogo->CONDICAO_EXTRA = "";
  dialogo->MemoWhere->SetText("");
  dialogo->ListFieldOrderSelect->Items.Add("CODIGO");
  dialogo->ListFieldOrderSelect->Items.Add("NOME desc");
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped + "/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc");
  EXPECT_EQ(dialogo->ListFieldOrder->Items.CommaText(), "NASCIMENTO");
}

TEST_F(FiltroGlobalTest, ParametersAreKeptAndAppliedToTheTest) {
  query.SQL.SetText("select codigo, nome from pessoa where codigo > :minimo");
  query.ParamByName("MINIMO").SetAsInteger(10);
  query.Open();
  dialogo->SQL_MAINTABLE = query.SQL.Text();
  dialogo->MemoWhere->SetText("codigo < 20");
  dialogo->Filtro(query, true);
  ASSERT_EQ(dialogo->ParametersCount, 1);
  EXPECT_EQ(dialogo->ParametersValues[0].Nome, "minimo");
  EXPECT_EQ(dialogo->ParametersValues[0].Valor.AsInteger(), 10);
}

TEST_F(FiltroGlobalTest, AFaultyConditionShowsTheDatabaseMessageAndAbandons) {
  dialogo->MemoWhere->SetText("nome = = 1");
  driver.ExpectMessageContaining("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n", mrOk);
  EXPECT_THROW(dialogo->Filtro(query, true), EAbort);
}

TEST_F(FiltroGlobalTest, OperatorButtonsBuildTheConditionAndOkReturnsIt) {
  driver.ExpectInput("Valor igual a", "O'Neil")
      .ExpectInput("Maior que", "1")
      .ExpectInput("Valor Inicial", "1/13/1989")
      .ExpectMessage("Data Inválida!\nEstilo válido : DD/MM/AAAA", mrOk)
      .ExpectInput("Valor Inicial", "01/01/1989")
      .ExpectInput("Valor Final", "31/12/2001")
      .ExpectInput("Iniciado por", " Car ");
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    EXPECT_EQ(f.ListFieldWhere->Items.CommaText(), "CODIGO,NASCIMENTO,NOME");
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("NOME"));
    f.SpeedButton3->Click();
    f.SpeedButton8->Click();
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("CODIGO"));
    f.SpeedButton16->Click();
    EXPECT_EQ(f.TextoCriterio(), " \"NOME\" = 'O''Neil' OR  \"CODIGO\" > 1");
    f.SpeedButton1->Click();
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("NASCIMENTO"));
    f.SpeedButton12->Click();  // the first value is no date: nothing is appended
    f.SpeedButton12->Click();
    f.SpeedButton9->Click();
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("NOME"));
    f.SpeedButton7->Click();
    f.B_OK->Click();
  });
  const std::string resultado = dialogo->Filtro(query, false);
  EXPECT_EQ(dialogo->TextoCriterio(),
            " \"NASCIMENTO\" BETWEEN TO_DATE('01/01/1989', 'DD-MM-YYYY') AND TO_DATE('31/12/2001', 'DD-MM-YYYY') AND  "
            "\"NOME\" like 'Car%'");
  EXPECT_EQ(Codigos(resultado), (std::vector<int>{30}));
}

TEST_F(FiltroGlobalTest, CancelReturnsTheCurrentStatementAndMissingFieldsAreReported) {
  driver.ExpectMessage("Selecione um campo disponível!", mrOk);
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    f.SpeedButton3->Click();
    EXPECT_EQ(f.TextoCriterio(), "");
    f.B_Cancela->Click();
  });
  EXPECT_EQ(dialogo->Filtro(query, false), query.SQL.Text());
}

TEST_F(FiltroGlobalTest, OrderListMovesFieldsBothWays) {
  dialogo->Filtro(query, true);
  dialogo->ckDesc->SetChecked(true);
  dialogo->ListFieldOrder->SetItemIndex(dialogo->ListFieldOrder->Items.IndexOf("NOME"));
  dialogo->B_adicionaClick(nullptr);
  EXPECT_EQ(dialogo->ListFieldOrderSelect->Items.CommaText(), "\"NOME desc\"");
  EXPECT_EQ(dialogo->AjustaOrdemDecrescente(), "\"NOME\" desc");
  dialogo->ListFieldOrderSelect->SetItemIndex(0);
  dialogo->B_RemoveClick(nullptr);
  EXPECT_EQ(dialogo->ListFieldOrderSelect->Items.Count(), 0);
  EXPECT_EQ(dialogo->ListFieldOrder->Items.CommaText(), "CODIGO,NASCIMENTO,NOME");
}

}  // namespace
}  // namespace korva
