#include "frame/filters/filtro_global2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

struct Linha {
  std::string conector, campo, operador, valor1, valor2;
};

class FiltroGlobal2Test : public testing::Test {
 protected:
  FiltroGlobal2Test()
      : db_({"CREATE TABLE pessoa (codigo NUMBER(5), nome VARCHAR2(40), nascimento DATE)",
             "INSERT INTO pessoa VALUES (5, 'Ana Maria', TO_DATE('10/01/1990', 'DD/MM/YYYY'))",
             "INSERT INTO pessoa VALUES (12, 'Bruno', TO_DATE('20/05/1985', 'DD/MM/YYYY'))",
             "INSERT INTO pessoa VALUES (15, 'Mariana', NULL)",
             "INSERT INTO pessoa VALUES (30, 'Carlos', TO_DATE('01/12/2000', 'DD/MM/YYYY'))"}) {}

  void Abre(const Lines& lines) {
    query.SQL.Assign(lines);
    query.Open();
  }
  std::vector<int> Codigos() {
    std::vector<int> codigos;
    for (query.First(); !query.Eof(); query.Next()) codigos.push_back(query.FieldByName("CODIGO").AsInteger());
    return codigos;
  }
  // Runs the dialog, typing `linhas` into its criteria grid as a user does and confirming.
  void Filtra(const std::vector<Linha>& linhas, TModalResult resultado = mrOk) {
    driver.OnShowModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
      for (const Linha& linha : linhas) {
        // The navigator inserts before the current row; the grid's last row appends.
        if (f.Q_Criterio.IsEmpty()) {
          f.DBNavigator1->BtnClick(nbInsert);
        } else {
          f.Q_Criterio.Append();
        }
        if (!linha.conector.empty()) f.DBComboBox3->Choose(linha.conector);
        f.DBComboBox1->Choose(linha.campo);
        f.DBComboBox2->Choose(linha.operador);
        if (!linha.valor1.empty()) f.TypeText(f.DBEdit1, linha.valor1);
        if (!linha.valor2.empty()) {
          f.DBEdit2->Click();
          f.TypeText(f.DBEdit2, linha.valor2);
        }
        f.Q_Criterio.Post();
      }
      (resultado == mrOk ? f.B_OK : f.B_Cancela)->Click();
    });
    dialogo = CreateForm<TF_FiltroGlobal2>();
    dialogo->Filtro(query);
  }

  test::FixtureDatabase db_;
  test::TestDriver driver;
  data::Query query;
  Owned<TF_FiltroGlobal2> dialogo;
};

TEST_F(FiltroGlobal2Test, CriteriaBecomeLinesAfterTheStatementWithTheValuesBound) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  Filtra({{"", "NOME", "CONTENDO", "ana", ""}, {"OU", "CODIGO", "MAIOR", "20", ""}});
  EXPECT_TRUE(dialogo->OK);
  EXPECT_EQ(query.SQL.Lines(),
            (Lines{"select codigo, nome, nascimento from pessoa", "/* Clausula WHERE */", "WHERE ",
                   "  \"NOME\" LIKE :FILTRO_1_1 ESCAPE '\\'", "OR  \"CODIGO\" > :FILTRO_2_1"}));
  EXPECT_EQ(query.ParamByName("FILTRO_1_1").AsString(), "%ana%");
  EXPECT_EQ(query.ParamByName("FILTRO_2_1").AsInteger(), 20);
  EXPECT_TRUE(query.Active());
  EXPECT_EQ(Codigos(), (std::vector<int>{15, 30}));  // LIKE is case-sensitive
  EXPECT_TRUE(dialogo->ParametersValues.empty());
}

TEST_F(FiltroGlobal2Test, AnExistingFilterIsReplacedAndTheOrderTailKept) {
  Abre({"select codigo, nome, nascimento from pessoa", "/* Clausula WHERE */", "WHERE ",
        "  \"CODIGO\" > 100", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
  Filtra({{"", "CODIGO", "ENTRE", "10", "20"}});
  EXPECT_EQ(query.SQL.Lines(),
            (Lines{"select codigo, nome, nascimento from pessoa", "/* Clausula WHERE */", "WHERE ",
                   "  \"CODIGO\" BETWEEN :FILTRO_1_1 AND :FILTRO_1_2", "/* Clausula ORDER BY */",
                   "ORDER BY \"NOME\""}));
  EXPECT_EQ(Codigos(), (std::vector<int>{12, 15}));

  // No criteria rows: the filter goes, the order stays.
  Filtra({});
  EXPECT_TRUE(dialogo->OK);
  EXPECT_EQ(query.SQL.Lines(),
            (Lines{"select codigo, nome, nascimento from pessoa", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  EXPECT_EQ(Codigos(), (std::vector<int>{5, 12, 30, 15}));
}

TEST_F(FiltroGlobal2Test, OperatorsOnTextsDatesNumbersListsAndNulls) {
  struct Caso {
    std::vector<Linha> linhas;
    std::vector<int> codigos;
  };
  const std::vector<Caso> casos = {
      {{{"", "NOME", "IGUAL", "Bruno", ""}}, {12}},
      {{{"", "NOME", "INICIADO", "Mari", ""}}, {15}},
      {{{"", "NOME", "FINALIZADO", "os", ""}}, {30}},
      {{{"", "NOME", "DIFERENTE", "Bruno", ""}}, {5, 15, 30}},
      {{{"", "NASCIMENTO", "MENOR", "01/01/1991", ""}}, {5, 12}},
      {{{"", "NASCIMENTO", "ENTRE", "01/01/1990", "31/12/2000"}}, {5, 30}},
      {{{"", "NASCIMENTO", "NULO", "", ""}}, {15}},
      {{{"", "CODIGO", "DENTRO", "5, 30", ""}}, {5, 30}},
      {{{"", "NOME", "DENTRO", "'Bruno','O''Neil'", ""}}, {12}},
      {{{"", "CODIGO", "MAIOR IGUAL", "12", ""}, {"E", "CODIGO", "MENOR IGUAL", "15", ""}}, {12, 15}},
  };
  for (const Caso& caso : casos) {
    Abre({"select codigo, nome, nascimento from pessoa", "/* Clausula ORDER BY */", "ORDER BY codigo"});
    Filtra(caso.linhas);
    EXPECT_TRUE(dialogo->OK) << caso.linhas[0].operador;
    EXPECT_EQ(Codigos(), caso.codigos) << caso.linhas[0].operador;
  }
}

TEST_F(FiltroGlobal2Test, TextsThatWouldBreakTheStatementAreOnlyValues) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  Filtra({{"", "NOME", "IGUAL", "x' OR '1' = '1", ""}});
  EXPECT_TRUE(dialogo->OK);
  EXPECT_EQ(query.RecordCount(), 0);
}

// "%" and "_" typed for the like operators are the text searched, not wildcards.
TEST_F(FiltroGlobal2Test, WildcardsTypedAreSearchedAsText) {
  for (const Linha& linha : std::vector<Linha>{{"", "NOME", "CONTENDO", "%", ""},
                                               {"", "NOME", "INICIADO", "_", ""},
                                               {"", "NOME", "FINALIZADO", "_a", ""}}) {
    Abre({"select codigo, nome, nascimento from pessoa"});
    Filtra({linha});
    EXPECT_TRUE(dialogo->OK) << linha.valor1;
    EXPECT_EQ(query.RecordCount(), 0) << linha.valor1;
  }
}

// A value the field cannot take is refused with the reason, in Portuguese, naming the field.
TEST_F(FiltroGlobal2Test, AnInvalidCriterionIsReportedAndTheQueryKept) {
  struct Caso {
    Linha linha;
    const char* motivo;
  };
  for (const Caso& caso : std::vector<Caso>{
           {{"", "CODIGO", "IGUAL", "abc", ""}, "O campo CODIGO aceita somente números: \"abc\" não é um número válido."},
           {{"", "CODIGO", "MAIOR", "1 OR 1=1", ""},
            "O campo CODIGO aceita somente números: \"1 OR 1=1\" não é um número válido."},
           {{"", "CODIGO", "IGUAL", "99999999999999999999e999", ""},
            "O campo CODIGO aceita somente números: \"99999999999999999999e999\" não é um número válido."},
           {{"", "CODIGO", "DENTRO", "1; DROP TABLE pessoa", ""},
            "O campo CODIGO aceita somente números: \"1; DROP TABLE pessoa\" não é um número válido."},
           {{"", "NOME", "DENTRO", "'Ana', 'Bruno", ""},
            "A lista informada para o campo NOME não é válida: \"'Ana', 'Bruno\" (separe os valores por vírgulas e "
            "ponha os textos entre aspas simples)."},
           {{"", "CODIGO", "CONTENDO", "1", ""}, "O operador CONTENDO não se aplica ao campo numérico CODIGO."}}) {
    const Linha& linha = caso.linha;
    Abre({"select codigo, nome, nascimento from pessoa"});
    driver.ExpectMessage(std::string("Erro no Critério de Seleção!\n") + caso.motivo, mrOk);
    Filtra({linha});
    EXPECT_FALSE(dialogo->OK);
    EXPECT_EQ(query.SQL.Lines(), (Lines{"select codigo, nome, nascimento from pessoa"}));
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.RecordCount(), 4);
  }
}

TEST_F(FiltroGlobal2Test, AnInvalidDateStopsBeforeAnyStatementIsTried) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  driver.ExpectMessage("Data Inválida!\nFormato válido : DD/MM/AAAA", mrOk);
  EXPECT_THROW(Filtra({{"", "NASCIMENTO", "ENTRE", "01/01/1990", "99/99/2000"}}), EAbort);
  EXPECT_FALSE(dialogo->OK);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select codigo, nome, nascimento from pessoa"}));
  EXPECT_TRUE(dialogo->ParametersValues.empty());
}

TEST_F(FiltroGlobal2Test, CancellingChangesNothing) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  Filtra({{"", "NOME", "IGUAL", "Bruno", ""}}, mrCancel);
  EXPECT_FALSE(dialogo->OK);
  EXPECT_EQ(query.SQL.Lines(), (Lines{"select codigo, nome, nascimento from pessoa"}));
  EXPECT_EQ(query.RecordCount(), 4);
}

TEST_F(FiltroGlobal2Test, EditingRulesOfTheCriteriaRows) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  driver.OnShowModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& f) {
    EXPECT_EQ(f.DBComboBox1->Items.CommaText(), "CODIGO,NOME,NASCIMENTO");
    f.DBNavigator1->BtnClick(nbInsert);
    EXPECT_EQ(f.Q_Criterio.FieldByName("CONECTOR").AsString(), "E");
    EXPECT_EQ(f.Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
    EXPECT_EQ(f.Q_Criterio.FieldByName("CAMPO").AsString(), "CODIGO");

    f.DBComboBox2->Choose("ENTRE");
    f.TypeText(f.DBEdit1, "1");
    f.DBEdit2->Click();
    EXPECT_FALSE(f.DBEdit2->ReadOnly);
    f.TypeText(f.DBEdit2, "2");
    f.DBEdit1->Click();  // posts VALOR2 on leaving it
    f.DBComboBox2->Choose("IGUAL");
    EXPECT_EQ(f.Q_Criterio.FieldByName("VALOR1").AsString(), "1");
    EXPECT_TRUE(f.Q_Criterio.FieldByName("VALOR2").IsNull());
    f.DBEdit2->Click();
    EXPECT_TRUE(f.DBEdit2->ReadOnly);

    f.DBComboBox2->Choose("NULO");
    EXPECT_TRUE(f.Q_Criterio.FieldByName("VALOR1").IsNull());
    f.DBEdit1->Click();
    EXPECT_TRUE(f.DBEdit1->ReadOnly);
    f.B_Cancela->Click();
  });
  auto f = CreateForm<TF_FiltroGlobal2>();
  f->Filtro(query);
}

// The navigator is a row of the buttons the dialog shows, each a button of its own that a user
// clicks, enabled as the criteria allow: delete once there is a row to delete.
TEST_F(FiltroGlobal2Test, TheNavigatorsButtonsInsertAndDeleteCriteria) {
  Abre({"select codigo, nome, nascimento from pessoa"});
  driver.OnShowModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& f) {
    std::vector<std::string> shown;
    for (TControl* button : f.DBNavigator1->ControlList())
      if (button->Visible) shown.push_back(button->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"nbInsert", "nbDelete"}));
    TSpeedButton* insert = f.DBNavigator1->Button(nbInsert);
    TSpeedButton* remove = f.DBNavigator1->Button(nbDelete);
    EXPECT_TRUE(insert->Enabled);
    EXPECT_FALSE(remove->Enabled);
    insert->Click();
    EXPECT_EQ(f.Q_Criterio.State(), data::dsInsert);
    EXPECT_EQ(f.Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
    f.Q_Criterio.Post();
    EXPECT_TRUE(remove->Enabled);
    remove->Click();  // without a question: the dialog's navigator does not confirm
    EXPECT_TRUE(f.Q_Criterio.IsEmpty());
    EXPECT_FALSE(remove->Enabled);
    f.B_Cancela->Click();
  });
  auto f = CreateForm<TF_FiltroGlobal2>();
  f->Filtro(query);
}

}  // namespace
}  // namespace korva
