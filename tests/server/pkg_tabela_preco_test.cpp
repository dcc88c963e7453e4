// The price function of the order items: table, minimum and maximum prices, a release valid on
// the order's date, the customer's agreement, a promotion, a derived table's base price and a FIFO
// campaign's minimum.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_database.h"

namespace korva::test {
namespace {

class PkgTabelaPrecoTest : public testing::Test {
 protected:
  PkgTabelaPrecoTest() {
    for (const char* sql : {
             "INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela) VALUES (1, '10')",
             "INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, sequencial_tabela_base) "
             "VALUES (2, '20', 1)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, "
             "preco_maximo) VALUES (1, 7, 12, 10.5, 15)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (2, 7, 13)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (2, 8, 9)",
         })
      db_.Execute(sql);
  }

  // One column of the price row of product `produto` under table `tabela` for customer 100, agent
  // 200, company 1, condition 3 on 2026-03-10, campaign `campanha`.
  std::string Coluna(const std::string& coluna, int tabela = 1, int produto = 7, int campanha = 0) {
    const Variant v = db_.Scalar("SELECT " + coluna + " FROM TABLE(korva_ven.pkg_tabela_preco.ppl_tabela_preco(" +
                                 std::to_string(tabela) + ", " + std::to_string(produto) +
                                 ", 1, 100, 3, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 0, 0, 200, 0, 0, 0, 0, 0, " +
                                 std::to_string(campanha) + "))");
    return v.IsNull() ? "null" : v.AsString();
  }

  FixtureDatabase db_;
};

TEST_F(PkgTabelaPrecoTest, TheTablesOwnPricesWithoutReleaseAgreementOrPromotion) {
  EXPECT_EQ(Coluna("VENDA_LIBERADA"), "1");
  EXPECT_EQ(Coluna("PRECO_TABELA"), "12");
  EXPECT_EQ(Coluna("PRECO_MINIMO"), "10,5");
  EXPECT_EQ(Coluna("PRECO_MINIMO_TABELA"), "10,5");
  EXPECT_EQ(Coluna("PRECO_MAXIMO"), "15");
  EXPECT_EQ(Coluna("PRECO_LIBERADO") + Coluna("PRECO_ACORDO") + Coluna("PRECO_PROMOCAO"), "000");
  EXPECT_EQ(Coluna("TABELA_PRECO_BASE"), "0");
  // A product the table does not price is not released for sale.
  EXPECT_EQ(Coluna("VENDA_LIBERADA", 1, 9), "0");
}

TEST_F(PkgTabelaPrecoTest, AReleaseValidOnTheDateBecomesTheMinimumAndItsWeightTheNegotiatedOne) {
  for (const char* sql : {
           // Valid on the 10th, for this customer, agent, table and any condition.
           "INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
           "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento, "
           "data_vencimento_final, peso_minimo_liberacao) VALUES (1, 100, 1, 200, 1, 7, 9.25, "
           "TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'), 40)",
           // Another customer's release and one expired the day before are not this one's.
           "INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
           "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
           "VALUES (2, 101, 1, 200, 1, 7, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
           "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
           "VALUES (3, 100, 1, 200, 1, 7, 2, TO_DATE('09/03/2026', 'DD/MM/YYYY'))",
       })
    db_.Execute(sql);
  EXPECT_EQ(Coluna("PRECO_LIBERADO"), "9,25");
  EXPECT_EQ(Coluna("PRECO_MINIMO"), "9,25");
  EXPECT_EQ(Coluna("PRECO_MINIMO_TABELA"), "10,5");
  EXPECT_EQ(Coluna("PESO_MINIMO_NEGOCIADO"), "40");
}

TEST_F(PkgTabelaPrecoTest, AgreementAndPromotionLowerTheMinimumOnlyWhileValid) {
  db_.Execute("INSERT INTO korva_ven.acordo_preco_cliente (codigo_cliente, sequencial_produto, preco, data_inicial) "
              "VALUES (100, 7, 10.25, TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
  EXPECT_EQ(Coluna("PRECO_ACORDO"), "10,25");
  EXPECT_EQ(Coluna("PRECO_MINIMO"), "10,25");
  db_.Execute("UPDATE korva_ven.item_preco SET preco_promocao = 10, data_inicio_promocao = "
              "TO_DATE('10/03/2026', 'DD/MM/YYYY'), data_final_promocao = TO_DATE('12/03/2026', 'DD/MM/YYYY') "
              "WHERE sequencial_tabela_preco = 1");
  EXPECT_EQ(Coluna("PRECO_PROMOCAO"), "10");
  EXPECT_EQ(Coluna("PRECO_MINIMO"), "10");
  db_.Execute("UPDATE korva_ven.item_preco SET data_final_promocao = TO_DATE('09/03/2026', 'DD/MM/YYYY')");
  EXPECT_EQ(Coluna("PRECO_PROMOCAO"), "0");
}

TEST_F(PkgTabelaPrecoTest, ADerivedTableNamesItsBaseAndTheProductsBasePrice) {
  EXPECT_EQ(Coluna("TABELA_PRECO_BASE", 2), "1");
  EXPECT_EQ(Coluna("NUMERO_TABELA_BASE", 2), "10");
  EXPECT_EQ(Coluna("SEQUENCIAL_PRODUTO_BASE", 2), "7");
  EXPECT_EQ(Coluna("PRECO_BASE", 2), "10,5");
  // Product 8 is priced by the derived table only: its base key is missing.
  EXPECT_EQ(Coluna("SEQUENCIAL_PRODUTO_BASE", 2, 8), "null");
}

TEST_F(PkgTabelaPrecoTest, TheCampaignsMinimumOfTheProduct) {
  db_.Execute("INSERT INTO korva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco_minimo) "
              "VALUES (5, 7, 8.75)");
  EXPECT_EQ(Coluna("PRECO_FIFO", 1, 7, 5), "8,75");
  EXPECT_EQ(Coluna("PRECO_FIFO", 1, 7, 0), "0");
}

TEST_F(PkgTabelaPrecoTest, TheFactorAndTheTablePriceFunctions) {
  EXPECT_EQ(db_.Scalar("SELECT korva_ven.pkg_item_preco.calcula_fator(1, 7, 30) FROM dual").AsDouble(), 30);
  db_.Execute("UPDATE korva_ven.item_preco SET fator_quantidade = 12 WHERE sequencial_tabela_preco = 1");
  EXPECT_EQ(db_.Scalar("SELECT korva_ven.pkg_item_preco.calcula_fator(1, 7, 30) FROM dual").AsDouble(), 2.5);
  EXPECT_EQ(db_.Scalar("SELECT korva_ven.pkg_tabela_preco.valor_unitario_tabela(1, 7, 0, 3, 100, 0) FROM dual")
                .AsDouble(),
            12);
}

}  // namespace
}  // namespace korva::test
