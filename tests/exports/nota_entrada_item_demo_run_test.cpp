// The inbound item form played through the shipped libfaturel.so with korva-host run on the demo
// database as shipped: a clerk types a paper note of the packaging maker with one item whose
// merchandise value and stock quantity follow its purchase quantity and unit value, whose ICMS
// is computed from the rate and then released and typed; the rows written are the rows the next
// visit of the item form reads back, with the released value kept.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

std::string Hoje() {
  const std::time_t agora = std::time(nullptr);
  std::tm dia{};
  localtime_r(&agora, &dia);
  char texto[16];
  std::strftime(texto, sizeof texto, "%d/%m/%Y", &dia);
  return texto;
}

TEST(NotaEntradaItemDemoRunTest, AnItemsValuesAndReleasedIcmsAreSavedAndReadBackOnTheDemoDatabase) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_nota_entrada",
                    "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                    "form TF_Nota_Entrada_Novo\n"
                    "click B_Novo\n"
                    "form TF_Nota_Entrada_Detalhe_Novo\n"
                    "type DBEdit28 = 2\n"
                    "type DBEdit1 = 62\n"
                    "type DBEditNotaEntrada = 1534\n"
                    "type DBEdit7 = 200\n"
                    "type dbDataEmissao = " + Hoje() + "\n"
                    "click b_AdicionaItem\n"
                    "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
                    "type CODIGO_MATERIAL = 202\n"
                    "type CODIGO_ALMOXARIFADO = 1\n"
                    "type DBEdit18 = 1556\n"
                    "expect DESCRICAO_NATUREZA_OPERACAO = COMPRA DE MATERIAL PARA USO OU CONSUMO\n"
                    "type DBEdit20 = 000\n"
                    "type DBEdit3 = 2\n"
                    "type DBEdit13 = 100\n"
                    "expect DBEdit14 = 200,00\n"
                    "expect DBTxtQdtEstoque = 100,0000\n"
                    "type ICMS = 12\n"
                    "expect VALOR_ICMS_NFE = 24,00\n"
                    // The supplier's note states 20,00 of ICMS: the value is released and typed.
                    "check chkLiberadoICMS on\n"
                    "type VALOR_ICMS_NFE = 20\n"
                    // Leaving a value unchanged keeps the released value.
                    "type DBEdit13 = 100\n"
                    "expect VALOR_ICMS_NFE = 20,00\n"
                    "page PageControl4 = IPI\n"
                    "type DBEdit38 = 03\n"
                    "click B_Grava\n"
                    "form TF_Nota_Entrada_Detalhe_Novo\n"
                    "expect view_Itens = 1\n"
                    // The item opened again shows what was saved.
                    "grid view_Itens row 1\n"
                    "click b_ModificaItem\n"
                    "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
                    "expect chkLiberadoICMS = on\n"
                    "expect VALOR_ICMS_NFE = 20,00\n"
                    "expect DBEdit13 = 100,0000\n"
                    // The show computes the item's figures again; the clerk leaves them.
                    "click B_Sair\n"
                    "message No Dados alterados. Deseja gravar o registro?\n"
                    "form TF_Nota_Entrada_Detalhe_Novo\n"
                    "click B_Sair\n"
                    "form TF_Nota_Entrada_Novo\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT quantidade_conversao || '/' || quantidade_und || '/' || quantidade || '/' || "
                   "valor_mercadoria || '/' || valor_total || '/' || icms || '/' || valor_icms_nfe || '/' || "
                   "liberado_valor_icms_nfe || '/' || codigo_base_credito || '/' || codigo_tipo_credito "
                   "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = "
                   "(SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = 1534)"),
            "QUANTIDADE_CONVERSAO||'/'||QUANTIDADE_UND||'/'||QUANTIDADE||'/'||VALOR_MERCADORIA||'/'||VALOR_TOTAL||'/'"
            "||ICMS||'/'||VALOR_ICMS_NFE||'/'||LIBERADO_VALOR_ICMS_NFE||'/'||CODIGO_BASE_CREDITO||'/'||"
            "CODIGO_TIPO_CREDITO\n100/100/100/200/200/12/20/1/13/1\n");
}

TEST(NotaEntradaItemDemoRunTest, AnItemOfTheDemosResaleCfopTakesItsCreditBaseAndIsSaved) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_nota_entrada",
                    "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                    "form TF_Nota_Entrada_Novo\n"
                    "click B_Novo\n"
                    "form TF_Nota_Entrada_Detalhe_Novo\n"
                    "type DBEdit28 = 2\n"
                    "type DBEdit1 = 62\n"
                    "type DBEditNotaEntrada = 1535\n"
                    "type DBEdit7 = 450\n"
                    "type dbDataEmissao = " + Hoje() + "\n"
                    "click b_AdicionaItem\n"
                    "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
                    "type CODIGO_MATERIAL = 202\n"
                    "type CODIGO_ALMOXARIFADO = 1\n"
                    "type DBEdit18 = 1102\n"
                    "expect DESCRICAO_NATUREZA_OPERACAO = COMPRA PARA COMERCIALIZACAO\n"
                    "type DBEdit20 = 090\n"
                    "type DBEdit3 = 0,45\n"
                    "type DBEdit13 = 1000\n"
                    "page PageControl4 = IPI\n"
                    "type DBEdit38 = 03\n"
                    "click B_Grava\n"
                    "form TF_Nota_Entrada_Detalhe_Novo\n"
                    "expect view_Itens = 1\n"
                    "click B_Sair\n"
                    "form TF_Nota_Entrada_Novo\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT codigo_natureza_operacao || '/' || codigo_base_credito || '/' || codigo_tipo_credito "
                   "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = "
                   "(SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = 1535)"),
            "CODIGO_NATUREZA_OPERACAO||'/'||CODIGO_BASE_CREDITO||'/'||CODIGO_TIPO_CREDITO\n1102/1/1\n");
}

}  // namespace
}  // namespace korva
