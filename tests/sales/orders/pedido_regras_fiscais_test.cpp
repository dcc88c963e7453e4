// Header rules after the commercial checks: the commercial agreement an order takes, the sales
// sector of its region, re-invoicing origin, active customer and agent, freight charged to the
// customer, and the delivery date the export layouts need.
#include <gtest/gtest.h>

#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using PedidoRegrasFiscaisTest = PedidoTest;

TEST_F(PedidoRegrasFiscaisTest, TheAgreementWithAWildcardKeyRanksFirstAndTheHeadOfficesOnlyWithoutOwn) {
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (900, 'Matriz', '11.111.111/0001-11')");
  // Customer 100 is linked to customer 900 by cgc_matriz matching the other's cgc. Agreement 3
  // belongs to 900 and has incluir_rede set, so it can serve customer 100.
  Execute("UPDATE korva_fin.cliente SET cgc_matriz = '11.111.111/0001-11' WHERE codigo_cliente = 100");
  Execute("INSERT INTO korva_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, desconto_financeiro, "
          "desconto_financeiro_acrescido, incluir_rede) VALUES (3, 900, 7, 1, 1)");
  NovoPedido();
  ASSERT_TRUE(Grava());
  // Customer 100 has no agreement of its own yet, so the head office's 7 and 1 are taken.
  EXPECT_EQ(Campo("CONDICAO_DESCONTO_VALOR").AsFloat(), 7);
  EXPECT_EQ(Campo("CONDICAO_DESCONTO_ACRESCER").AsFloat(), 1);

  Execute("INSERT INTO korva_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, "
          "desconto_instrucao, desconto_instrucao_acrescido) VALUES (1, 1, 100, 2, 0)");
  // Agreement 1 names company 1 and gives 2; this one leaves the company NULL and gives 5. The
  // expected 5 shows that the NULL key wins over the exact one, and that the head office's 7 is
  // dropped once the customer has its own.
  Execute("INSERT INTO korva_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, "
          "desconto_instrucao, desconto_instrucao_acrescido) VALUES (2, NULL, 100, 5, 1)");
  NovoPedido(1001);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Campo("CONDICAO_DESCONTO_VALOR").AsFloat(), 5);

  Execute("DELETE FROM korva_ven.condicao_desconto");
  MainTable.Edit();
  Campo("CODIGO_CLIENTE").SetAsInteger(100);
  // Writes the payment term back with its own value. The save must still pass with no agreement
  // left to find.
  Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsFloat(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasFiscaisTest, FreightIsChargedToTheCustomerOnlyWithModalityZeroOrThree) {
  for (const auto& [modalidade, aceita] : {std::pair{0, true}, {3, true}, {1, false}, {9, false}}) {
    // Gives 1000, 1003, 1001 and 1009, so an order already saved is never numbered again.
    NovoPedido(1000 + modalidade);
    Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(modalidade);
    Campo("COBRAR_FRETE_VENDA").SetAsInteger(1);
    if (!aceita)
      driver_.ExpectMessage("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", mrOk);
    EXPECT_EQ(Grava(), aceita) << modalidade;
    // Discards the refused row before the next NovoPedido().
    if (!aceita) MainTable.Cancel();
  }
}

TEST_F(PedidoRegrasFiscaisTest, AnInactiveAgentOrAnExportLayoutWithoutDeliveryDateIsRefused) {
  Execute("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM "
          "korva_fin.representante WHERE codigo_representante = 200)");
  NovoPedido();
  driver_.ExpectMessage("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                        mrOk);
  EXPECT_FALSE(Grava());
  MainTable.Cancel();

  // Reactivates the agent, so that only the missing delivery date can refuse the next order.
  Execute("UPDATE korva_ven.entidade SET ativa = 1");
  Execute("UPDATE korva_ven.parametros SET layout_exportacao_dados = 5");
  // The export layout is a company parameter, so the company is selected again after the change.
  cabecalho_.SelecionaEmpresa(1);
  NovoPedido(1001);
  Campo("DATA_ENTREGA").Clear();
  driver_.ExpectMessage("É necessário informar a data de entrega!", mrOk);
  EXPECT_FALSE(Grava());
}

TEST_F(PedidoRegrasFiscaisTest, ARegionGivesItsSectorAndAReinvoicingListMarksTheOrigin) {
  Execute("UPDATE korva_fin.regiao_venda SET sequencial_setor_venda = 44");
  // The list's "BO" is not stored as it stands: the saved order carries "R".
  cabecalho_.origem = "BO";
  NovoPedido();
  ASSERT_TRUE(Grava());
  // The sector was set only on the region, so finding 44 on the order shows that the save copied
  // it.
  EXPECT_EQ(Scalar("SELECT sequencial_setor_venda FROM korva_ven.pedido WHERE sequencial_pedido = 1000").AsInteger(),
            44);
  EXPECT_EQ(Scalar("SELECT origem FROM korva_ven.pedido WHERE sequencial_pedido = 1000").AsString(), "R");
}

}  // namespace
}  // namespace korva::test
