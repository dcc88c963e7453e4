/*
 * Checks how the filter dialog turns a list's open query into a filtered and ordered statement,
 * and how typed values reach it. The fixture opens a query over three people and hands its text to
 * the dialog; Filtro then runs either hidden (true), from what the test put in the controls, or
 * modal (false), with a script pressing the buttons. Its result is compared as text or run through
 * Codigos with the parameters the same call left in ParametersValues. Expected inputs and messages
 * are queued before Filtro, because it meets them while it runs.
 */
#include "frame/filters/filtro_global.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// The text has no line end, but SQL.Text() gives it back with "\r\n", which is why the expected
// statements add one.
constexpr const char* kInicial = "select codigo, nome, nascimento from pessoa";

// Members are built in declaration order and destroyed in reverse, so the database exists before
// the query opens and outlives both the query and the dialog. Each test gets a fixture of its own,
// so controls changed by one do not reach the next.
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
    // The dialog is told the list's statement apart from the query, so a test that changes the
    // query's SQL sets this again.
    dialogo->SQL_MAINTABLE = query.SQL.Text();
  }

  // The codes a built statement returns with the dialog's parameters.
  std::vector<int> Codigos(const std::string& statement) {
    // A query of its own leaves the fixture's one on its rows. The text goes in before the
    // parameters it names, and they are bound before Open. The codes keep the order of the rows,
    // which the expected vectors compare too.
    data::Query q;
    q.SQL.SetText(statement);
    AplicaParametros(q, dialogo->ParametersValues);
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

  // The condition's values are parameters of the statement.
  dialogo->MemoWhere->SetText("nome <> 'Ana'");
  // The typed condition comes first and each part has its own parentheses, so an OR in one cannot
  // loosen the other. The literal 'Ana' becomes :FILTRO_1 while the 10 of CONDICAO_EXTRA stays in
  // the text, which leaves a single parameter.
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped + " where (nome <> :FILTRO_1) AND (codigo > 10)");
  ASSERT_EQ(dialogo->ParametersCount, 1);
  EXPECT_EQ(dialogo->ParametersValues[0].Nome, "FILTRO_1");
  EXPECT_EQ(dialogo->ParametersValues[0].Valor.AsString(), "Ana");
  EXPECT_EQ(Codigos(dialogo->ResultCommand), (std::vector<int>{12, 30}));

  // Both conditions are emptied so that no where clause stands between the wrapped statement and
  // its order.
  dialogo->CONDICAO_EXTRA = "";
  dialogo->MemoWhere->SetText("");
  dialogo->ListFieldOrderSelect->Items.Add("CODIGO");
  dialogo->ListFieldOrderSelect->Items.Add("NOME desc");
  // The suffix stays outside the quotes: the item NOME desc is written as the quoted name followed
  // by desc, while CODIGO, with no suffix, goes in as it is.
  EXPECT_EQ(dialogo->Filtro(query, true), wrapped + "/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc");
  // Fields already chosen for the order are not offered again, and NOME is recognised in spite of
  // its suffix.
  EXPECT_EQ(dialogo->ListFieldOrder->Items.CommaText(), "NASCIMENTO");
}

TEST_F(FiltroGlobalTest, ParametersAreKeptAndAppliedToTheTest) {
  query.SQL.SetText("select codigo, nome from pessoa where codigo > :minimo");
  // The parameter is found whatever its case: MINIMO sets :minimo, which Filtro later reports as
  // the statement spells it.
  query.ParamByName("MINIMO").SetAsInteger(10);
  query.Open();
  dialogo->SQL_MAINTABLE = query.SQL.Text();
  dialogo->MemoWhere->SetText("codigo < 20");
  dialogo->Filtro(query, true);
  ASSERT_EQ(dialogo->ParametersCount, 2);
  EXPECT_EQ(dialogo->ParametersValues[0].Nome, "minimo");
  EXPECT_EQ(dialogo->ParametersValues[0].Valor.AsInteger(), 10);
  EXPECT_EQ(dialogo->ParametersValues[1].Nome, "FILTRO_1");
  EXPECT_EQ(dialogo->ParametersValues[1].Valor.AsInteger(), 20);
  // Above 10 and below 20 leaves only 12, so both parameters were bound.
  EXPECT_EQ(Codigos(dialogo->ResultCommand), (std::vector<int>{12}));

  // Filtered again: the earlier condition's values are not the list's parameters.
  query.Close();
  // The query now holds :minimo and :FILTRO_1, both bound from the first result. The second filter
  // must count minimo and a new FILTRO_1 with 13: two parameters, not three.
  query.SQL.SetText(dialogo->ResultCommand);
  AplicaParametros(query, dialogo->ParametersValues);
  query.Open();
  dialogo->MemoWhere->SetText("codigo < 13");
  dialogo->Filtro(query, true);
  ASSERT_EQ(dialogo->ParametersCount, 2);
  EXPECT_EQ(dialogo->ParametersValues[1].Valor.AsInteger(), 13);
}

// A condition the database refuses is told with the filter's own message and its reason in
// Portuguese: neither the database's text nor the statement reaches the clerk.
TEST_F(FiltroGlobalTest, AFaultyConditionShowsTheFiltersMessageAlone) {
  // Field, operators and number are acceptable one by one and only their sequence is wrong, so the
  // general reason is expected, not one that quotes a word or a character.
  dialogo->MemoWhere->SetText("nome = = 1");
  driver.ExpectMessage("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\nO critério não é uma "
                       "condição válida: confira os nomes dos campos, os operadores e os parênteses.",
                       mrOk);
  EXPECT_THROW(dialogo->Filtro(query, true), EAbort);
}

// What a hostile or careless clerk types, in the value boxes and in the condition itself: a number
// box takes numbers only, and names the field when it refuses; a condition reads the list's own
// fields and values only; wildcards typed into a like button are the text searched.
TEST_F(FiltroGlobalTest, HostileValuesAreRefusedOrSearchedAsTyped) {
  const std::string erro = "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";
  // The field codigos is read only where recusa is nullptr.
  struct Condicao {
    const char* memo;
    const char* recusa;  // nullptr: accepted
    std::vector<int> codigos;
  };
  // 1e999 lies beyond the range of a double, about 1.8e308. In the last row 9000 days are some
  // 24.6 years, which Ana and O'Neil have passed; Carlos is left out by NOT LIKE 'C%' whatever the
  // clock says.
  const std::vector<Condicao> condicoes = {
      {"codigo = 1 OR 1=1", nullptr, {5, 12, 30}},  // a typed condition on the list's own rows
      {"\"CODIGO\" = 0 OR EXISTS (SELECT 1 FROM pessoa)", "\"EXISTS\" não é um campo da lista nem uma palavra aceita "
                                                         "no critério.", {}},
      {"codigo = 5; DELETE FROM pessoa", "O caractere \";\" não é aceito no critério.", {}},
      {"codigo = 5 -- AND nome = 'x'", "O critério não aceita comentários (\"--\").", {}},
      {"codigo = 5 /* x */", "O caractere \"/\" não é aceito no critério.", {}},
      {"codigo = :minimo", "O caractere \":\" não é aceito no critério.", {}},
      {"codigo IN (SELECT codigo FROM pessoa)", "\"SELECT\" não é um campo da lista nem uma palavra aceita no "
                                                 "critério (textos vão entre aspas simples).", {}},
      {"\"SALARIO\" > 0", "\"SALARIO\" não é um campo da lista.", {}},
      {"nome = 'Ana", "Um texto do critério não tem a aspa simples que o fecha.", {}},
      {"(codigo = 5", "Há um parêntese aberto sem o seu par.", {}},
      {"codigo = 5)", "Há um parêntese fechado sem o seu par.", {}},
      {"codigo = 1e999", "\"1e999\" não é um número válido.", {}},
      {"UPPER(nome) LIKE 'O''N%' AND codigo BETWEEN 1 AND 20", nullptr, {12}},
      {"codigo IN (5, 30) AND nascimento IS NOT NULL", nullptr, {5, 30}},
      {"TRUNC(nascimento) < SYSDATE - 9000 AND NOT nome LIKE 'C%'", nullptr, {5, 12}},
  };
  for (const Condicao& c : condicoes) {
    SCOPED_TRACE(c.memo);
    dialogo->MemoWhere->SetText(c.memo);
    if (c.recusa != nullptr) {
      driver.ExpectMessage(erro + c.recusa, mrOk);
      EXPECT_THROW(dialogo->Filtro(query, true), EAbort);
    } else {
      // Filtro runs before the body of Codigos, so ParametersValues already belongs to this
      // statement.
      EXPECT_EQ(Codigos(dialogo->Filtro(query, true)), c.codigos);
    }
  }

  // The pointer to member botao lets a row name a button before any dialog is at hand; f.*v.botao
  // joins it to the one on show.
  struct Valor {
    const char* campo;
    TSpeedButton* TF_FiltroGlobal::*botao;
    const char* titulo;
    const char* digitado;
    const char* criterio;  // what the memo gets; nullptr when refused
  };
  // For a number, " 12,5 " is trimmed and its comma becomes a point. For text, each typed quote is
  // doubled, so it cannot end the literal. In '%50\%%' the outer signs are wildcards and the
  // escaped one is the sign typed.
  const std::vector<Valor> valores = {
      {"CODIGO", &TF_FiltroGlobal::SpeedButton3, "Valor igual a", "1 OR 1=1", nullptr},
      {"CODIGO", &TF_FiltroGlobal::SpeedButton3, "Valor igual a",
       "0 OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber WHERE valor > 0)", nullptr},
      {"CODIGO", &TF_FiltroGlobal::SpeedButton16, "Maior que", "abc", nullptr},
      {"CODIGO", &TF_FiltroGlobal::SpeedButton16, "Maior que", "1e999", nullptr},
      {"CODIGO", &TF_FiltroGlobal::SpeedButton14, "Menor que", " 12,5 ", " \"CODIGO\" < 12.5"},
      {"NOME", &TF_FiltroGlobal::SpeedButton3, "Valor igual a", "x' OR '1' = '1", " \"NOME\" = 'x'' OR ''1'' = ''1'"},
      {"NOME", &TF_FiltroGlobal::SpeedButton11, "Contendo", "50%", " \"NOME\" like '%50\\%%' escape '\\'"},
      {"NOME", &TF_FiltroGlobal::SpeedButton7, "Iniciado por", "O_N", " \"NOME\" like 'O\\_N%' escape '\\'"},
  };
  for (const Valor& v : valores) {
    SCOPED_TRACE(v.digitado);
    driver.ExpectInput(v.titulo, v.digitado);
    if (v.criterio == nullptr)
      driver.ExpectMessage(std::string("O campo ") + v.campo + " aceita somente números: \"" + Trim(v.digitado) +
                               "\" não é um número válido.",
                           mrOk);
    // The script runs inside the Filtro call of the same turn, so v is still alive when it is
    // read.
    driver.OnShowModal<TF_FiltroGlobal>([&v](TF_FiltroGlobal& f) {
      // This button empties the criterion left by the previous turn. A field is then selected
      // before the operator button, which would otherwise only ask for one.
      f.SpeedButton1->Click();
      f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf(v.campo));
      (f.*v.botao)->Click();
      EXPECT_EQ(f.TextoCriterio(), v.criterio == nullptr ? "" : v.criterio);
      f.B_OK->Click();
    });
    dialogo->Filtro(query, false);
  }
  // "50%" and "O_N" are searched as typed: no name holds them.
  for (const char* memo : {" \"NOME\" like '%50\\%%' escape '\\'", " \"NOME\" like 'O\\_N%' escape '\\'"}) {
    // Without the escape, the underscore would match the apostrophe and O_N would find O'Neil, so
    // the empty result shows that the escape holds.
    dialogo->MemoWhere->SetText(memo);
    EXPECT_EQ(Codigos(dialogo->Filtro(query, true)), std::vector<int>{}) << memo;
  }
  dialogo->MemoWhere->SetText(" \"NOME\" like 'O%' escape '\\'");
  EXPECT_EQ(Codigos(dialogo->Filtro(query, true)), std::vector<int>{12});
}

TEST_F(FiltroGlobalTest, OperatorButtonsBuildTheConditionAndOkReturnsIt) {
  // The answers stand in the order of the clicks below. Month 13 makes the first date invalid, so
  // no final value is asked and the next click starts again at the initial one.
  driver.ExpectInput("Valor igual a", "O'Neil")
      .ExpectInput("Maior que", "1")
      .ExpectInput("Valor Inicial", "1/13/1989")
      .ExpectMessage("Data Inválida!\nEstilo válido : DD/MM/AAAA", mrOk)
      .ExpectInput("Valor Inicial", "01/01/1989")
      .ExpectInput("Valor Final", "31/12/2001")
      .ExpectInput("Iniciado por", " Car ");
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    // The fields are offered in alphabetical order, not in that of the select.
    EXPECT_EQ(f.ListFieldWhere->Items.CommaText(), "CODIGO,NASCIMENTO,NOME");
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("NOME"));
    f.SpeedButton3->Click();
    f.SpeedButton8->Click();
    f.ListFieldWhere->SelectIndex(f.ListFieldWhere->Items.IndexOf("CODIGO"));
    f.SpeedButton16->Click();
    // The two spaces after OR are the connective's trailing one and the condition's leading one.
    EXPECT_EQ(f.TextoCriterio(), " \"NOME\" = 'O''Neil' OR  \"CODIGO\" > 1");
    // The criterion is emptied here, so the one returned starts at NASCIMENTO.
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
            "\"NOME\" like 'Car%' escape '\\'");
  // Ana (1990) and Carlos (2000) fall within the dates, and only Carlos begins with "Car", the
  // trimmed form of what was typed.
  EXPECT_EQ(Codigos(resultado), (std::vector<int>{30}));
}

TEST_F(FiltroGlobalTest, CancelReturnsTheCurrentStatementAndMissingFieldsAreReported) {
  driver.ExpectMessage("Selecione um campo disponível!", mrOk);
  driver.OnShowModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    // No field is selected, so the button reports it and asks for no value.
    f.SpeedButton3->Click();
    EXPECT_EQ(f.TextoCriterio(), "");
    f.B_Cancela->Click();
  });
  EXPECT_EQ(dialogo->Filtro(query, false), query.SQL.Text());
}

TEST_F(FiltroGlobalTest, OrderListMovesFieldsBothWays) {
  // The hidden call fills ListFieldOrder, without which there would be no NOME to move.
  dialogo->Filtro(query, true);
  // The box is ticked before the field is added, since the suffix is joined to the item at that
  // moment.
  dialogo->ckDesc->SetChecked(true);
  dialogo->ListFieldOrder->SetItemIndex(dialogo->ListFieldOrder->Items.IndexOf("NOME"));
  dialogo->B_adicionaClick(nullptr);
  // These quotes come from CommaText, which adds them because the item has a space; the item
  // itself is NOME desc.
  EXPECT_EQ(dialogo->ListFieldOrderSelect->Items.CommaText(), "\"NOME desc\"");
  EXPECT_EQ(dialogo->AjustaOrdemDecrescente(), "\"NOME\" desc");
  dialogo->ListFieldOrderSelect->SetItemIndex(0);
  dialogo->B_RemoveClick(nullptr);
  EXPECT_EQ(dialogo->ListFieldOrderSelect->Items.Count(), 0);
  // Removing the item drops its suffix and returns NOME to the fields on offer.
  EXPECT_EQ(dialogo->ListFieldOrder->Items.CommaText(), "CODIGO,NASCIMENTO,NOME");
}

}  // namespace
}  // namespace korva
