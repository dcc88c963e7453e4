// What a write-off looks up in the database: the account key behind a typed account number
// (company or a company it is a branch of) and the collection-species restriction of a type.
#include <gtest/gtest.h>

#include "finance/write_off/conta_baixa.h"
#include "finance/write_off/restricao_especie.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* conta : {"(61, 1, 311)", "(60, 1, 311)", "(62, 2, 500)", "(63, 3, 600)", "(64, 1, 0)"})
    rows.push_back(std::string("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta)"
                               " VALUES ") + conta);
  // Company 1 is a branch of company 2, so company 1 also finds company 2's accounts.
  rows.push_back("INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)");
  for (const char* titulo : {"(1, 'T-1', 5)", "(2, 'T-2', 6)", "(3, 'T-3', 5)", "(4, 'T-4', NULL)"})
    rows.push_back(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                               " id_especie_cobranca) VALUES ") + titulo);
  rows.push_back("INSERT INTO korva_fin.tipo_baixa_especie_cobranca VALUES (9, 5)");
  rows.push_back("INSERT INTO korva_fin.tipo_baixa_especie_cobranca VALUES (8, 6)");
  return rows;
}

class ContaEEspecieTest : public FinanceTest {
 protected:
  ContaEEspecieTest() : FinanceTest(Linhas(), "MARIA") {}
};

TEST_F(ContaEEspecieTest, AnAccountNumberBecomesTheKeyOfItsCompanyOrParent) {
  struct Caso {
    const char* conta;
    double empresa;
    double chave;  // 0: Null
  };
  const Caso casos[] = {
      {"311", 1, 60},     // the lowest key of two accounts with the number
      {"500", 1, 62},     // an account of company 2, of which 1 is a branch
      {"500", 2, 62},
      {"311", 2, 0},   // company 1 is no parent of company 2
      {"600", 1, 0},   // another company's account
      {"999", 1, 0},   // no such account
      {"", 1, 0},      // empty number
      {"0", 1, 0},     // zero number, even with an account numbered 0
  };
  for (const Caso& caso : casos) {
    const Variant chave = finance::ChaveContaBaixa(caso.conta, caso.empresa);
    EXPECT_EQ(chave.IsNull(), caso.chave == 0) << caso.conta << " / " << caso.empresa;
    if (!chave.IsNull()) {
      EXPECT_EQ(chave.AsDouble(), caso.chave) << caso.conta << " / " << caso.empresa;
    }
  }
}

TEST_F(ContaEEspecieTest, OnlyTheGivenTitlesOfARestrictedSpeciesAreReported) {
  EXPECT_EQ(finance::TitulosRestritosPorEspecie(9, {1, 2, 3, 4}), "T-1, T-3");
  EXPECT_EQ(finance::TitulosRestritosPorEspecie(9, {2, 4}), "");
  EXPECT_EQ(finance::TitulosRestritosPorEspecie(8, {2}), "T-2");
  EXPECT_EQ(finance::TitulosRestritosPorEspecie(9, {}), "");
  // IN-list key 1 holds the titles of the latest check only.
  data::Query clausula;
  clausula.SQL.SetText("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 1");
  clausula.Open();
  EXPECT_EQ(clausula.Fields(0).AsInteger(), 0);
}

TEST_F(ContaEEspecieTest, ARestrictedTitleStopsTheWriteOffWithItsNumbers) {
  driver_.ExpectMessage(
      "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): T-3!", mrOk);
  EXPECT_THROW(finance::VerificaEspecieCobranca(9, {3, 4}), EAbort);
  EXPECT_NO_THROW(finance::VerificaEspecieCobranca(9, {2, 4}));
}

}  // namespace
}  // namespace korva::test
