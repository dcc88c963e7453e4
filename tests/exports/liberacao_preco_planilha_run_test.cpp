// The release sheet played through the shipped libfaturel.so with korva-host run on the demo
// company as shipped: the release list's "Planilha de Liberação" opens it, the client brings its
// agent and table, the default products are released within the demo user's bands (a reduction
// beyond them refused until corrected), another product is typed on a new row, the list shows
// the releases afterwards, and the default products are kept in their dialog.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

std::string Liberacoes(test::HostDatabase& db) {
  return db.Sql(
      "SELECT codigo_cliente, codigo_empresa, codigo_representante, sequencial_tabela_preco, "
      "NVL(sequencial_condicao_pagamento, 0) condicao, sequencial_produto, preco_anterior, preco_liberado, "
      "liberado_preco_fora_alcada, rede, "
      "CASE WHEN TRUNC(data_vencimento) = TRUNC(SYSDATE) AND TRUNC(data_vencimento_final) = TRUNC(SYSDATE) "
      "THEN 1 ELSE 0 END hoje FROM korva_ven.liberacao_preco ORDER BY sequencial_produto");
}

TEST(LiberacaoPrecoPlanilhaRunTest, TheDefaultProductsAndATypedOneAreReleasedForTheClientWithinTheUsersBands) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_liberacao_preco",
                    "form TF_LiberacaoPreco\n"
                    "expect DBGrid1 = 0\n"
                    "click SpeedButton1\n"
                    "form TF_LiberacaoPrecoProduto\n"
                    "expect DTVProduto = 2\n"
                    "type NumEdit2 = 11\n"
                    "expect Label5 = Bom Preço\n"
                    "expect NumEdit1 = 50\n"
                    "expect Label2 = João Vendedor\n"
                    "expect NumEdit3 = 1\n"
                    "expect Label6 = Tabela de atacado\n"
                    "click b_execute\n"
                    "expect DTVProduto ~ | 1001 | Picanha bovina resfriada | 0,000 | 69,90 | 0,00 |\n"
                    "grid DTVProduto cell 1 DTVProdutoPRECO_LIBERADO = 65,00\n"
                    "grid DTVProduto row 2\n"
                    "grid DTVProduto cell 2 DTVProdutoPRECO_LIBERADO = 35,00\n"
                    "click b_execute\n"
                    "message OK Usuário não tem permissão de liberação de preço de R$ 35,0000\n"
                    "grid DTVProduto cell 2 DTVProdutoPRECO_LIBERADO = 39,00\n"
                    "click b_execute\n"
                    "click B_Adiciona\n"
                    "grid DTVProduto cell 3 DTVProdutoCODIGO_PRODUTO = 1003\n"
                    "expect DTVProduto ~ | 1003 | Fígado bovino congelado |  | 18,75 |\n"
                    "grid DTVProduto cell 3 DTVProdutoPRECO_LIBERADO = 18,00\n"
                    "grid DTVProduto cell 3 DTVProdutoCOMISSAO = 2\n"
                    "key DTVProduto Enter\n"
                    "expect DTVProduto = 4\n"
                    "close\n"
                    "form TF_LiberacaoPreco\n"
                    "expect DBGrid1 = 3\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Liberacoes(db),
            "CODIGO_CLIENTE\tCODIGO_EMPRESA\tCODIGO_REPRESENTANTE\tSEQUENCIAL_TABELA_PRECO\tCONDICAO\t"
            "SEQUENCIAL_PRODUTO\tPRECO_ANTERIOR\tPRECO_LIBERADO\tLIBERADO_PRECO_FORA_ALCADA\tREDE\tHOJE\n"
            "11\t1\t5\t1\t0\t1\t69.9\t65\t0\t0\t1\n"
            "11\t1\t5\t1\t0\t2\t42.5\t39\t0\t0\t1\n"
            "11\t1\t5\t1\t0\t3\t18.75\t18\t0\t0\t1\n");

  // The sheet opened again lists the period's releases: the typed product among them, which can
  // be deleted; the default products cannot.
  run = db.Run(test::FaturelLibrary(), "ex_liberacao_preco",
               "form TF_LiberacaoPreco\n"
               "click SpeedButton1\n"
               "form TF_LiberacaoPrecoProduto\n"
               "type NumEdit2 = 11\n"
               "click b_execute\n"
               "expect DTVProduto ~ | 1002 | Alcatra bovina resfriada | 0,000 | 42,50 | 39,00 |\n"
               "grid DTVProduto row 3\n"
               "click B_Exclui\n"
               "message Yes Deseja excluir registro?\n"
               "expect DTVProduto = 2\n"
               "close\n"
               "form TF_LiberacaoPreco\n"
               "expect DBGrid1 = 2\n"
               "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT COUNT(*) FROM korva_ven.liberacao_preco WHERE sequencial_produto = 3"), "COUNT(*)\n0\n");
}

TEST(LiberacaoPrecoPlanilhaRunTest, AProductAddedToTheDefaultsIsOfferedByTheSheet) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_liberacao_preco",
                    "form TF_LiberacaoPreco\n"
                    "click SpeedButton1\n"
                    "form TF_LiberacaoPrecoProduto\n"
                    "click b_produtos\n"
                    "form TF_LiberacaoPrecoProdutoPadrao\n"
                    "expect DBGrid1 = 2\n"
                    "click B_Adiciona\n"
                    "form TF_PesquisaGlobal5\n"
                    "type Word_Search = Fígado\n"
                    "click B_Localiza\n"
                    "form TF_LiberacaoPrecoProdutoPadrao\n"
                    "expect DBGrid1 = 3\n"
                    "close\n"
                    "form TF_LiberacaoPrecoProduto\n"
                    "expect DTVProduto = 3\n"
                    "expect DTVProduto ~ | 1003 | Fígado bovino congelado |\n"
                    "close\n"
                    "form TF_LiberacaoPreco\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT sequencial_produto FROM korva_ven.liberacao_preco_produto ORDER BY 1"),
            "SEQUENCIAL_PRODUTO\n1\n2\n3\n");
}

}  // namespace
}  // namespace korva
