// The items without reader of the load-list detail form and the credit limits each posted item
// is checked against: the customer's available credit, the limit per order and per day, the
// replicated credit history, the credit box and the rounding of the closing values.
#include "detalhe_romaneio_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

constexpr const char* kCredito = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
constexpr const char* kPorPedido = "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
constexpr const char* kPorDia = "Valor do Pedido Ultrapassou o limite por Dia do Cliente !";

// Items 100 and 101 (orders 100 and 101 of customer 80) weigh 30 kg at 20 each: 600 per order,
// 1,200 for the load list; the customer's two pending orders are worth 200 each (10 x 20).
class ItensCreditoTest : public DetalheRomaneioFixture {
 protected:
  ItensCreditoTest() {
    Execute("UPDATE korva_ven.pedido SET data_emissao = TRUNC(SYSDATE)");
    Execute("UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0");
  }
  void Cliente(const std::string& colunas) { Execute("UPDATE korva_fin.cliente SET " + colunas + " WHERE codigo_cliente = 80"); }

  // Types the item's weight and posts it; false when the post was refused (the row is cancelled).
  bool PostaPeso(Detalhe& d, int item, double peso) {
    EXPECT_TRUE(d.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(item)));
    d.Q_Item_Pedido.Edit();
    d.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").SetAsFloat(peso);
    try {
      d.Q_Item_Pedido.Post();
      return true;
    } catch (const EAbort&) {
      d.Q_Item_Pedido.Cancel();
      return false;
    }
  }
  double PesoGravado(int item) {
    return Scalar("SELECT quantidade_peso FROM korva_ven.item_pedido WHERE sequencial_item_pedido = " + std::to_string(item))
        .AsDouble();
  }
};

TEST_F(ItensCreditoTest, TheCreditCheckStopsOnlyWhenTheCategoryAndTheCustomerBlock) {
  // Available: 1,000 of credit less 400 of pending orders.
  Cliente("limite_credito = 1000, bloqueio_limite = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.dbSaldoC->DisplayText(), "600,00");
    driver_.ExpectMessage(kCredito, mrOk);
    EXPECT_FALSE(PostaPeso(d, 100, 80));  // 1,600 for the order: 1,000 more than loaded
    EXPECT_TRUE(PostaPeso(d, 100, 55));   // 500 more: within the 600 available
    EXPECT_TRUE(PostaPeso(d, 101, 10));   // less than loaded: no check
  });
  EXPECT_EQ(PesoGravado(100), 55);
  EXPECT_EQ(PesoGravado(101), 10);

  Cliente("bloqueio_limite = 0");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(PostaPeso(d, 100, 500)); });
  Cliente("bloqueio_limite = 1");
  Execute("UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = 0");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(PostaPeso(d, 100, 900)); });
  EXPECT_EQ(PesoGravado(100), 900);
}

TEST_F(ItensCreditoTest, TheOrderLimitComparesTheOrdersNewClosingTotal) {
  Cliente("limite_pedido = 1000, tipo_limite_pedido = 'P'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.Label20->Caption, "Limite p/ Pedido");
    driver_.ExpectMessage(kPorPedido, mrOk);
    EXPECT_FALSE(PostaPeso(d, 100, 51));  // 1,020 for the order
    EXPECT_TRUE(PostaPeso(d, 100, 50));   // 1,000: at the limit
  });
  Cliente("limite_pedido = 0");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(PostaPeso(d, 100, 5000)); });  // no limit
}

TEST_F(ItensCreditoTest, TheDayLimitCountsTheCustomersOtherOrdersOfTheDay) {
  // Order 101, the other order of the day, counts 200 (not shipped: its ordered value); the load
  // list as loaded is worth 1,200.
  Cliente("limite_pedido = 1500, tipo_limite_pedido = 'D'");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.Label20->Caption, "Limite p/ Dia");
    driver_.ExpectMessage(kPorDia, mrOk);
    EXPECT_FALSE(PostaPeso(d, 100, 36));  // room 1,300 < 1,200 + 120
    EXPECT_TRUE(PostaPeso(d, 100, 34));   // room 1,300 > 1,200 + 80
  });
  // The other orders reach the limit already: no room, no stop.
  Cliente("limite_pedido = 200");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(PostaPeso(d, 100, 500)); });
  Execute("UPDATE korva_ven.pedido SET data_emissao = TRUNC(SYSDATE) - 1 WHERE sequencial_pedido = 101");
  Cliente("limite_pedido = 1500");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(PostaPeso(d, 100, 40)); });  // another day: room 1,500
}

TEST_F(ItensCreditoTest, TheReplicatedHistoryIsRefreshedOnceBetweenTwoItemPosts) {
  Execute("UPDATE korva_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 1");
  Cliente("limite_credito = 1000, bloqueio_limite = 1");
  const auto historicos = [&] { return Count("SELECT COUNT(*) FROM korva_ven.historico_limite_credito_rpl"); };
  AbreFechamento([&](Detalhe& d) {
    d.PausaAtualizacaoCredito = 0;
    EXPECT_EQ(historicos(), 1);  // refreshed on show
    EXPECT_EQ(d.dbObservacaoAtualizacao->DisplayText(), " ");
    driver_.ExpectMessage(kCredito, mrOk);
    EXPECT_FALSE(PostaPeso(d, 100, 80));
    EXPECT_EQ(historicos(), 1);  // the check reads the history refreshed already
    EXPECT_TRUE(PostaPeso(d, 100, 35));
    EXPECT_EQ(historicos(), 2);  // refreshed again after the post
  });
}

TEST_F(ItensCreditoTest, TheCreditBoxShowsTheNetworkColumnForABranchOfANetwork) {
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, limite_pedido) "
          "VALUES (81, 'Mercado Sul Matriz', '12.345.678/0001-00', 7000)");
  Cliente("cgc_matriz = '12.345.678/0001-00', limite_pedido = 300");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.dbLimitePedidoR->Visible);
    EXPECT_FALSE(d.dbLimitePedidoC->Visible);
    EXPECT_EQ(d.dbLimitePedidoR->DisplayText(), "7.000,00");
  });
  Cliente("ignorar_limite_credito_matriz = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.dbLimitePedidoR->Visible);
    EXPECT_EQ(d.dbLimitePedidoC->DisplayText(), "300,00");
  });
}

TEST_F(ItensCreditoTest, GrossWeightFollowsTheNetWeightUnlessTheProductAsksForItOrTheLoadIsExported) {
  Execute("UPDATE korva_ven.produto SET peso_embalagem = 0.5 WHERE sequencial_produto = 1");
  Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
  Execute("UPDATE korva_fis.empresa SET sequencial_pais = 1 WHERE codigo_empresa = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.v_pedido_exportacao);
    EXPECT_FALSE(d.cxGridItensPESO_BRUTO->Editing);
    EXPECT_TRUE(PostaPeso(d, 100, 40));
  });
  // 40 kg and three boxes of half a kilogram.
  EXPECT_DOUBLE_EQ(Scalar("SELECT quantidade_peso_bruto FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 100")
                       .AsDouble(),
                   41.5);

  Execute("UPDATE korva_ven.produto SET inf_peso_bruto_fecha_romaneio = 1");
  AbreFechamento([&](Detalhe& d) {
    EXPECT_TRUE(d.cxGridItensPESO_BRUTO->Editing);
    EXPECT_TRUE(PostaPeso(d, 100, 20));
  });
  EXPECT_DOUBLE_EQ(Scalar("SELECT quantidade_peso_bruto FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 100")
                       .AsDouble(),
                   41.5);
}

TEST_F(ItensCreditoTest, MissingItemsAreZeroedAndUnmarkingOrdersThemAgain) {
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(100)));
    d.Q_Item_Pedido.Edit();
    d.Q_Item_Pedido.FieldByName("CANCELADO").SetAsInteger(1);
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("ROTULO").AsString(), "CANCELADO");
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("EXPEDIDO").AsInteger(), 1);
    EXPECT_FALSE(d.cxGridItensPESO->Editing);
    d.Q_Item_Pedido.FieldByName("CANCELADO").SetAsInteger(0);
    EXPECT_TRUE(d.Q_Item_Pedido.FieldByName("ROTULO").IsNull());
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE").AsInteger(), 10);
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE_FATURAR").AsInteger(), 10);
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").AsInteger(), 0);
    EXPECT_EQ(d.Q_Item_Pedido.FieldByName("EXPEDIDO").AsInteger(), 0);
    EXPECT_TRUE(d.cxGridItensPESO->Editing);
    d.Q_Item_Pedido.Cancel();
  });
}

TEST_F(ItensCreditoTest, TheItemsTotalFollowsEveryPostedItem) {
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.DBText_ValorTotal->DisplayText(), "1.200,00");
    EXPECT_TRUE(PostaPeso(d, 101, 15.5));
    EXPECT_EQ(d.DBText_ValorTotal->DisplayText(), "910,00");
    // The grid cannot add an item.
    d.Q_Item_Pedido.Append();
    EXPECT_EQ(d.Q_Item_Pedido.State(), data::dsBrowse);
    EXPECT_EQ(d.Q_Item_Pedido.RecordCount(), 2);
  });
}

TEST(ArredondaCasasTest, HalvesRoundToTheEvenNeighbour) {
  using invoicing::TF_Faturamento_Detalhe_Romaneio;
  EXPECT_DOUBLE_EQ(TF_Faturamento_Detalhe_Romaneio::ArredondaCasas(2, 0.125), 0.12);
  EXPECT_DOUBLE_EQ(TF_Faturamento_Detalhe_Romaneio::ArredondaCasas(2, 0.375), 0.38);
  EXPECT_DOUBLE_EQ(TF_Faturamento_Detalhe_Romaneio::ArredondaCasas(2, 12.3456), 12.35);
}

}  // namespace
}  // namespace korva::test
