// The manual export of expedited quantities played through the shipped libfaturel.so with
// korva-host run on the demo company: the host lists the orders a goods return posted (IN-list 0),
// the first is shown, quantities and weights are typed on two orders and the items hold them,
// with the quantity to invoice following the quantity.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(DevolucaoExportacaoProdutosManualRunTest, QuantitiesTypedOnThePostedOrdersAreWrittenOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_devolucao_exportacao_produtos_manual",
                    "form TF_DevolucaoExportacaoProdutosManual\n"
                    "expect EditPedido = 4\n"
                    "expect Label4 = Mercado Bom Preço Ltda\n"
                    "expect cxGrid1DBTableView1 = 1\n"
                    "grid cxGrid1DBTableView1 cell 1 cxGrid1DBTableView1QUANTIDADE_EXPEDIDO = 85\n"
                    "grid cxGrid1DBTableView1 cell 1 cxGrid1DBTableView1QUANTIDADE_PESO = 86,4\n"
                    "type EditPedido = 5\n"
                    "expect Label4 = Frigo Sul Distribuidora Ltda\n"
                    "expect cxGrid1DBTableView1 = 2\n"
                    "grid cxGrid1DBTableView1 cell 2 cxGrid1DBTableView1QUANTIDADE_EXPEDIDO = 95\n"
                    "close\n",
                    {"--lista", "0=4,5"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT sequencial_item_pedido, quantidade_expedido, quantidade_peso, quantidade_faturar "
                   "FROM korva_ven.item_pedido WHERE sequencial_pedido IN (4, 5) ORDER BY 1"),
            "SEQUENCIAL_ITEM_PEDIDO\tQUANTIDADE_EXPEDIDO\tQUANTIDADE_PESO\tQUANTIDADE_FATURAR\n"
            "6\t85\t86.4\t85\n"
            "7\t200\t200\t200\n"
            "8\t95\t100\t95\n");
}

}  // namespace
}  // namespace korva
