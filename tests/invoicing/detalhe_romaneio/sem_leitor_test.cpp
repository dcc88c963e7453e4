// The items without reader by gross weight ("Pedido Sem Leitor") of companies of line of business
// "OUTR": the net weight derived from the packaging, the item written at once, the order shipped
// when all its items are, and the re-posting on save.
#include "detalhe_romaneio_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class SemLeitorTest : public DetalheRomaneioFixture {
 protected:
  SemLeitorTest() {
    Execute("UPDATE korva_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_ven.embalagem (sequencial_embalagem, descricao, peso) VALUES (1, 'Caixa', 0.25)");
    Execute("UPDATE korva_ven.produto SET sequencial_embalagem = 1");
    Execute("UPDATE korva_ven.item_pedido SET tipo_unidade_medida = 'U'");
  }
  // Types the gross weight and the boxes of an item and posts it; false when refused.
  bool Posta(Detalhe& d, int item, double bruto, double quantidade) {
    data::Query& itens = d.Q_ItensSemLeitorMorvaldi;
    EXPECT_TRUE(itens.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(item)));
    itens.Edit();
    itens.FieldByName("PESO_BRUTO").SetAsFloat(bruto);
    itens.FieldByName("QUANTIDADE_EXPEDIDA").SetAsFloat(quantidade);
    try {
      itens.Post();
      return true;
    } catch (const EAbort&) {
      itens.Cancel();
      return false;
    }
  }
  std::string Gravado(int item) {
    return Scalar("SELECT quantidade_peso || '|' || quantidade_peso_bruto || '|' || quantidade_expedido || '|' || "
                  "quantidade_faturar FROM korva_ven.item_pedido WHERE sequencial_item_pedido = " + std::to_string(item))
        .AsString();
  }
};

TEST_F(SemLeitorTest, TheNetWeightIsTheGrossWeightLessThePackagingOfTheBoxes) {
  AbreFechamento([&](Detalhe& d) {
    EXPECT_FALSE(d.TabPedidoSemLeitor->TabVisible);
    ASSERT_TRUE(d.TabPedidoSemLeitorMorvaldi->TabVisible);
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabPedidoSemLeitorMorvaldi);
    EXPECT_EQ(d.dbgItensSemLeitorMorvaldi->RowCount(), 2);
    EXPECT_TRUE(Posta(d, 100, 25.5, 10));
    EXPECT_TRUE(Posta(d, 101, 0, 10));
    driver_.ExpectMessage("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!", mrOk);
    EXPECT_FALSE(Posta(d, 101, 12, 0));
    // The grid adds no rows.
    EXPECT_THROW(d.Q_ItensSemLeitorMorvaldi.Append(), EAbort);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Gravado(100), "23|25,5|10|10");  // 10 boxes of 0.25 kg
  EXPECT_EQ(Gravado(101), "10|10|10|10");    // no weight typed: the units
}

TEST_F(SemLeitorTest, AnOrderIsShippedOnlyWhenAllItsItemsOnTheTabAre) {
  Item(102, 100, 0, 0);
  Item(103, 100, 0, 0);
  Execute("UPDATE korva_ven.item_pedido SET expedido = 1, tipo_unidade_medida = 'U' WHERE sequencial_item_pedido IN (100, 102)");
  Execute("UPDATE korva_ven.pedido SET expedido = 1");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(Posta(d, 102, 5, 2)); });
  EXPECT_EQ(Count("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = 100"), 0);
  Execute("UPDATE korva_ven.item_pedido SET expedido = 1");
  AbreFechamento([&](Detalhe& d) { EXPECT_TRUE(Posta(d, 103, 5, 2)); });
  EXPECT_EQ(Count("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = 100"), 1);
}

TEST_F(SemLeitorTest, TheSaveRewritesTheItemsOnlyWhileTheirTabIsOnShow) {
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.Q_TotalItensMorvaldi.FieldByName("QUANTIDADE_PEDIDO_UND").AsInteger(), 20);
    // Typed on the grid, not posted: the save posts and rewrites every item of the tab.
    ASSERT_TRUE(d.Q_ItensSemLeitorMorvaldi.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(101)));
    d.Q_ItensSemLeitorMorvaldi.Edit();
    d.Q_ItensSemLeitorMorvaldi.FieldByName("PESO_BRUTO").SetAsFloat(8.5);
    d.B_Grava->Click();
  });
  // Item 100 rewritten from what the tab showed (30 kg and 3 boxes of packaging 0.75 kg).
  EXPECT_EQ(Gravado(100), "30|30,75|3|3");
  EXPECT_EQ(Gravado(101), "7,75|8,5|3|3");

  Execute("UPDATE korva_ven.item_pedido SET quantidade_peso = 1 WHERE sequencial_item_pedido = 100");
  Execute("UPDATE korva_ven.parametros SET utiliza_controle_csn = 1 WHERE codigo_empresa = 1");
  AbreFechamento([&](Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheet3);
    d.B_Grava->Click();
  });
  EXPECT_EQ(Gravado(100), "1|30,75|3|3");  // not re-posted
}

}  // namespace
}  // namespace korva::test
