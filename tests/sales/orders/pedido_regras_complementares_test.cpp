// Header rules that guard what other programs built on an order (a grouped platform order, the
// store-network distribution) and the delivery-date limit checked after a header post.
#include <gtest/gtest.h>

#include "platform/base/datetime.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

// An order editor whose "Data Entrega" box is ticked.
class EditorComEntrega : public EditorPedidoTeste {
 public:
  // Fixed to true, so the delivery-date test does not depend on a real check box.
  bool DataEntregaMarcada() const override { return true; }
};

using PedidoRegrasComplementaresTest = PedidoTest;

TEST_F(PedidoRegrasComplementaresTest, DroppingTheNetworkDistributionDeletesItsRowsOnlyWithTheSave) {
  PedidoGravado();
  Execute("UPDATE korva_ven.pedido SET distribuicao_rede = 1");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade) "
          "VALUES (901, 1000, 10)");
  // The row refers to item 901 and carries no order number, so the order's rows can only be found
  // through its items.
  Execute("INSERT INTO korva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, "
          "codigo_cliente_1, quantidade_1) VALUES (1, 901, 300, 4)");
  const char* linhas = "SELECT COUNT(*) FROM korva_ven.pedido_distribuicao_rede";

  // A later rule refuses the save: the distribution stays.
  cabecalho_.AbrePedido(1000);
  MainTable.Edit();
  Campo("DISTRIBUICAO_REDE").SetAsInteger(0);
  // Modality 1 with freight charged is what refuses the save, while DISTRIBUICAO_REDE is already 0
  // in the row. Deleting the rows at that moment would lose them for an order that was not saved.
  Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(1);
  Campo("COBRAR_FRETE_VENDA").SetAsInteger(1);
  driver_.ExpectMessage("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", mrOk);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(Count(linhas), 1);

  // The row is still in edit with DISTRIBUICAO_REDE at 0, so correcting the freight alone lets the
  // pending removal go through.
  Campo("COBRAR_FRETE_VENDA").SetAsInteger(0);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Count(linhas), 0);
}

TEST_F(PedidoRegrasComplementaresTest, AGroupedPlatformOrderIsNotChanged) {
  PedidoGravado();
  Execute("UPDATE korva_ven.pedido SET pedido_plataforma = 1");
  Execute("INSERT INTO korva.config_korva (utiliza_pedido_plataforma) VALUES ('1')");
  Execute("INSERT INTO korva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (1, 2000)");
  // Ties order 1000 to the distribution headed by order 2000. The second half of the test leaves
  // this row and the order's flag in place and turns off only the setting.
  Execute("INSERT INTO korva_ven.item_distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (1, 1000)");
  cabecalho_.AbrePedido(1000);
  MainTable.Edit();
  driver_.ExpectMessage("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!",
                        mrOk);
  EXPECT_FALSE(Grava());
  MainTable.Cancel();

  // Without the platform setting the order may change.
  Execute("UPDATE korva.config_korva SET utiliza_pedido_plataforma = '0'");
  cabecalho_.AbrePedido(1000);
  MainTable.Edit();
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasComplementaresTest, TheDeliveryDateIsHeldToTheCompanysLimitAfterThePost) {
  Execute("UPDATE korva_ven.parametros SET dias_maximo_entrega = 5, tipo_dias_maximo_entrega = 'C'");
  // Selected after the update, so that the company's new limit is the one in force.
  cabecalho_.SelecionaEmpresa(1);
  EditorComEntrega editor;
  // The header now asks this local editor, which must outlive the saves below.
  cabecalho_.editor = &editor;
  const TDateTime emissao = EncodeDate(2026, 12, 14);
  // Counted from 14 December: the 19th is on the limit and passes, the 20th is one day over, and
  // the 13th, before the issue date, is refused with the same message.
  struct Caso {
    int dias;
    bool aceita;
  } casos[] = {{5, true}, {6, false}, {-1, false}};
  int pedido = 1000;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dias);
    // A new number for each case, so the count below sees only that case's order.
    NovoPedido(++pedido);
    Campo("DATA_EMISSAO").SetAsDateTime(emissao);
    Campo("DATA_ENTREGA").SetAsDateTime(emissao + caso.dias);
    if (!caso.aceita)
      driver_.ExpectMessage("Data de Entrega ultrapassou o limite permitido de 5 dias! Verificar o Parametro \"Dias "
                            "Máximo Entrega\" nos cadastro de Parametro Comercial!",
                            mrOk);
    EXPECT_EQ(Grava(), caso.aceita);
    // The limit is checked after the header post, so a count of 0 shows that a refusal also undoes
    // the post.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = " + std::to_string(pedido)),
              caso.aceita ? 1 : 0);
  }
  // In working days the limit comes from the prorogation of each next day.
  EXPECT_GE(cabecalho_.DataLimiteEntrega(emissao, 5, "U"), emissao + 5);
  // With "C" the limit is plain date arithmetic and must match exactly.
  EXPECT_EQ(cabecalho_.DataLimiteEntrega(emissao, 5, "C"), emissao + 5);
}

}  // namespace
}  // namespace korva::test
