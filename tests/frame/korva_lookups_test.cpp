// Shared lookups against a database built from the server's schema.
#include <gtest/gtest.h>

#include <vector>

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame_database.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/functions/server_clock.h"

namespace korva {
namespace {

// Exercises the lookup functions on a small known stock: entity 15 is active and named, entity 16
// is inactive with a null name, and company 1 has a line of business. No session user or company
// is chosen here, so the tests that need one set it themselves.
class LookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (15, 'Cliente Quinze', 1)");
    db.Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (16, NULL, 0)");
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) "
               "VALUES (1, 'Korva Demonstração Ltda', 'IND')");
  }
  test::FrameDatabase db;
};

TEST_F(LookupsTest, BuscaValorBindsTheKeyAsTextAndAnswersNullWithoutRow) {
  EXPECT_EQ(BuscaValor("korva_ven.entidade", "razao_social", "id_entidade", "", Variant(15)).AsString(),
            "Cliente Quinze");
  EXPECT_EQ(BuscaValor("korva_ven.entidade", "razao_social", "id_entidade", "ativa = 1", Variant(15)).AsString(),
            "Cliente Quinze");
  // Entity 15 exists, but the extra condition is combined with the key and excludes it. The answer
  // is null, just as for the absent key 99, so a caller cannot tell the two apart.
  EXPECT_TRUE(BuscaValor("korva_ven.entidade", "razao_social", "id_entidade", "ativa = 0", Variant(15)).IsNull());
  EXPECT_TRUE(BuscaValor("korva_ven.entidade", "razao_social", "id_entidade", "", Variant(99)).IsNull());
  // The column argument may be an expression, not just a plain name. Only entity 16 has ativa 0,
  // hence the count of 1.
  EXPECT_EQ(BuscaValor("korva_ven.entidade", "COUNT(1)", "ativa", "", Variant(0)).AsInteger(), 1);
}

TEST_F(LookupsTest, LookupsRefuseANameThatIsNotAnIdentifier) {
  // Names become part of the statement and cannot be bound like the key, so they are checked
  // first. The last example would otherwise be valid SQL: the constant 1 under the alias
  // ativa_log_auditoria.
  EXPECT_THROW(BuscaValor("korva_ven.entidade where 1=1 --", "razao_social", "id_entidade", "", Variant(15)),
               EDatabaseError);
  EXPECT_THROW(BuscaValor("korva_ven.entidade", "razao_social", "id_entidade = id_entidade or 1", "", Variant(15)),
               EDatabaseError);
  EXPECT_THROW(ValorConfig("1 ativa_log_auditoria"), EDatabaseError);
}

TEST_F(LookupsTest, BuscaRegistroGivesEachColumnAsTextAndNullWithoutRow) {
  auto record = BuscaRegistro("korva_ven.entidade", "id_entidade, razao_social, ativa", "id_entidade", "", Variant(16));
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->Count(), 3);
  EXPECT_EQ((*record)[0].Name(), "ID_ENTIDADE");
  EXPECT_EQ((*record)[0].AsString(), "16");
  EXPECT_EQ((*record)[1].Name(), "RAZAO_SOCIAL");
  // A null column reads as empty text but keeps the type ftString, so the text alone does not
  // reveal that it was null.
  EXPECT_EQ((*record)[1].AsString(), "");
  EXPECT_EQ((*record)[1].DataType(), data::ftString);
  EXPECT_EQ((*record)[2].GetParamType(), data::ptInputOutput);
  // Without a matching row the result is nullptr, not an empty record, so callers must test it
  // before use.
  EXPECT_EQ(BuscaRegistro("korva_ven.entidade", "razao_social", "id_entidade", "", Variant(99)), nullptr);
}

TEST_F(LookupsTest, ValorConfigReadsTheOneRow) {
  EXPECT_TRUE(ValorConfig("ativa_log_auditoria").IsNull());  // no row yet
  db.Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  EXPECT_EQ(ValorConfig("ATIVA_LOG_AUDITORIA").AsInteger(), 0);
  // An unknown column raises, which keeps it distinct from the null that stands for a missing
  // configuration row.
  EXPECT_THROW(ValorConfig("coluna_que_nao_existe"), EDatabaseError);
}

TEST_F(LookupsTest, ProximoValorSequenciaTrimsAndNamesAnUnknownSequence) {
  // The blanks around the name are trimmed, so both calls advance the same sequence and give 1,
  // then 2.
  EXPECT_EQ(ProximoValorSequencia("  korva.sq_preferencia_usuario "), 1);
  EXPECT_EQ(ProximoValorSequencia("korva.sq_preferencia_usuario"), 2);
  struct Case {
    std::string name, message;
  };
  // The message carries the trimmed name: " korva_ven.sq_nada " is reported without its blanks.
  // Malformed and empty names get the same message, and the empty one leaves two blanks in a row.
  const std::vector<Case> failures = {
      {" korva_ven.sq_nada ", "Sequence korva_ven.sq_nada não existe!"},
      {"dual; drop table x", "Sequence dual; drop table x não existe!"},
      {"", "Sequence  não existe!"},
  };
  for (const auto& c : failures) {
    try {
      ProximoValorSequencia(c.name);
      // Reached only if nothing was thrown. The try block is used because the message text matters
      // here, not just the exception type.
      ADD_FAILURE() << c.name;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

// A sequence kept prepared for a batch advances from wherever other users left it, and a
// failing one fails again at the next call.
TEST_F(LookupsTest, APreparedSequenceTakesTheValueAfterTheLastOneGivenAnywhere) {
  SequenciaPreparada sequencia(" korva.sq_preferencia_usuario");
  EXPECT_EQ(sequencia.Proximo(), 1);
  EXPECT_EQ(ProximoValorSequencia("korva.sq_preferencia_usuario"), 2);
  // The value is drawn at each call. The direct call in between took 2, so this one gives 3;
  // numbers reserved in advance would show up here as a 2.
  EXPECT_EQ(sequencia.Proximo(), 3);
  // Constructing the object for an unknown sequence does not raise; the error comes from Proximo,
  // which is why only that call sits inside the try.
  SequenciaPreparada nenhuma("korva_ven.sq_nada");
  for (int vez = 0; vez < 2; ++vez) {
    try {
      nenhuma.Proximo();
      ADD_FAILURE() << vez;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "Sequence korva_ven.sq_nada não existe!");
    }
  }
}

TEST_F(LookupsTest, SessionFacts) {
  sql::SetServerClock(EncodeDateTime(2026, 3, 10, 12, 0, 0));
  EXPECT_EQ(DataServidor(), EncodeDateTime(2026, 3, 10, 12, 0, 0));
  // This fixture has no TearDown to release the clock, so the test does it before going on.
  sql::SetServerClock(std::nullopt);
  EXPECT_EQ(UsuarioAtual(), "KORVA");
  db.SetSessionUser("JOAO");
  EXPECT_EQ(UsuarioAtual(), "JOAO");
  EXPECT_GT(CodigoUsuarioAtual(), 0);
  EXPECT_EQ(EmpresaAtual().AsInteger(), 0);  // the session has no company yet
  // The company is session state set through the package; functions that depend on it, such as
  // EmpresaAtual, change their answer from here on.
  db.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
  EXPECT_EQ(EmpresaAtual().AsInteger(), 1);
}

TEST_F(LookupsTest, CompanyNames) {
  // Zero and negative codes mean all companies, whereas a positive code without a row, such as 7,
  // gives empty text.
  EXPECT_EQ(NomeEmpresa(0), "<Todas>");
  EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
  // The stored 'Korva Demonstração Ltda' comes back in capitals, and the accented letters must be
  // converted as well.
  EXPECT_EQ(NomeEmpresa(1), "KORVA DEMONSTRAÇÃO LTDA");
  EXPECT_EQ(NomeEmpresa(7), "");
  EXPECT_EQ(RamoAtividadeEmpresa(1), "IND");
  EXPECT_EQ(RamoAtividadeEmpresa(7), "");
  db.Execute("INSERT INTO korva.parameters (name) VALUES ('beta')");
  db.Execute("INSERT INTO korva.parameters (name) VALUES ('alfa')");
  // The answer is 'alfa' in capitals although 'beta' was inserted first, so it does not follow the
  // order of insertion.
  EXPECT_EQ(RetornaNomeParametros(), "ALFA");
}

TEST_F(LookupsTest, MensagemPkgFallsBackToTheMessage) {
  // The "ORA-20001:" prefix and the blank behind it are removed. If only blanks would remain, as
  // in the second example, the whole message is returned unchanged so that the user never gets an
  // empty text.
  EXPECT_EQ(MensagemPkg("ORA-20001: Nota já faturada"), "Nota já faturada");
  EXPECT_EQ(MensagemPkg("ORA-20001:  "), "ORA-20001:  ");
  EXPECT_EQ(MensagemPkg("texto livre"), "texto livre");
}

TEST_F(LookupsTest, ClausulaInTakesNumbersDatesAndTextsOnly) {
  // The type of the variant picks the column: numbers go to numero, dates to data and texts to
  // caracter. The row under key 8 is there to show later that clearing key 7 leaves other keys
  // alone.
  InsereClausulaIn(7, Variant(1.5));
  InsereClausulaIn(7, Variant(42));
  InsereClausulaIn(7, Variant::FromDate(EncodeDate(2026, 2, 1)));
  InsereClausulaIn(7, Variant("ABC"));
  InsereClausulaIn(8, Variant(3));
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7 AND numero = 1.5").AsInteger(), 1);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7 AND numero = 42").AsInteger(), 1);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7 "
                      "AND data = TO_DATE('01/02/2026', 'DD/MM/YYYY')")
                .AsInteger(),
            1);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7 AND caracter = 'ABC'").AsInteger(), 1);

  // An int64 is refused although the plain int 42 above was accepted, so a 64-bit id needs
  // converting before it is passed.
  for (const Variant& refused : {Variant(true), Variant(int64_t{5}), Variant::Null(), Variant()}) {
    try {
      InsereClausulaIn(7, refused);
      ADD_FAILURE() << VarTypeName(refused.Type());
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "Tipo de dado inválido!");
    }
  }
  // Still the four rows from the start, so no refused value left a partly filled row behind.
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7").AsInteger(), 4);

  LimpaClausulaIn(7);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7").AsInteger(), 0);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 8").AsInteger(), 1);
}

// A list of numbers is written many to a statement: every member once, under its key only.
TEST_F(LookupsTest, ClausulaInTakesAListOfNumbersWhole) {
  InsereClausulaIn(8, Variant(3));
  std::vector<double> numeros;
  for (int i = 1; i <= 450; ++i) numeros.push_back(i);
  // A fraction among the whole numbers shows that values are not rounded on their way into the
  // statement.
  numeros.push_back(0.25);
  InsereClausulaIn(7, numeros);
  // An empty list adds nothing and does not raise, so callers need no check of their own.
  InsereClausulaIn(7, std::vector<double>{});
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7").AsInteger(), 451);
  // 1 to 450 add up to 101475, and 0.25 makes it 101475.25. A double holds that value exactly, so
  // comparing for equality is sound. With the distinct count below, this rules out one member lost
  // and another written twice.
  EXPECT_EQ(db.Scalar("SELECT SUM(numero) FROM korva.clausula_in WHERE chave = 7").AsDouble(), 450 * 451 / 2 + 0.25);
  EXPECT_EQ(db.Scalar("SELECT COUNT(DISTINCT numero) FROM korva.clausula_in WHERE chave = 7").AsInteger(), 451);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 7 AND numero IS NULL").AsInteger(), 0);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 8").AsInteger(), 1);
}

}  // namespace
}  // namespace korva
