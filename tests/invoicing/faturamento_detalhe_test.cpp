// The order detail of a load list opened from the invoicing screen's "Pe&didos": the orders of the
// load list and of its children in loading order, and an order sent back to shipping.
#include "faturamento_fixture.h"
#include "invoicing/faturamento/f_faturamento_detalhe.h"

namespace korva::test {
namespace {

// Load list 11 is a child of 10, and AbrePedidos marks 10 alone, so orders of 11 appear in the
// detail only through their parent.
class FaturamentoDetalheTest : public FaturamentoFixture {
 protected:
  FaturamentoDetalheTest() {
    Romaneio({.romaneio = 10});
    Romaneio({.romaneio = 11, .mestre = 10});
    // The loading order runs against the load list numbers, so sorting by number would put 10
    // first and fail the test.
    Execute("UPDATE korva_ven.pedido SET ordem_carregamento = 2, expedido = 1 WHERE sequencial_romaneio = 10");
    Execute("UPDATE korva_ven.pedido SET ordem_carregamento = 1, expedido = 1 WHERE sequencial_romaneio = 11");
    // 'P' is the setting under which the button back to shipping is shown; under 'R' it is hidden.
    Execute("UPDATE korva.config_korva SET forma_faturamento = 'P'");
  }
  // Marks load list 10 on the screen and opens its orders; `joga` plays the user on the form.
  void AbrePedidos(const std::function<void(invoicing::TF_Faturamento_Detalhe&)>& joga) {
    Mostra();
    TodosEstados();
    Marca({10});
    // Set before the click, which blocks while the detail is open. The handler leaves the form
    // itself, so `joga` must not close it.
    driver_.OnShowModal<invoicing::TF_Faturamento_Detalhe>([joga](invoicing::TF_Faturamento_Detalhe& detalhe) {
      joga(detalhe);
      detalhe.B_Sair->Click();
    });
    form_->b_Pedidos->Click();
  }
  // Leaves the cursor at the end of the query. A test that goes on to use the current order has to
  // call First again.
  std::vector<std::string> Pedidos(data::Query& pedidos) {
    std::vector<std::string> linhas;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
      linhas.push_back(pedidos.FieldByName("SEQUENCIAL_ROMANEIO").AsString() + ":" +
                       pedidos.FieldByName("SITUACAO_PEDIDO").AsString());
    return linhas;
  }
};

TEST_F(FaturamentoDetalheTest, TheOrdersOfTheLoadListAndItsChildrenInLoadingOrder) {
  AbrePedidos([this](invoicing::TF_Faturamento_Detalhe& detalhe) {
    EXPECT_EQ(detalhe.Owner(), form_.get());
    EXPECT_EQ(Pedidos(detalhe.Q_Pedido), (std::vector<std::string>{"11:ABERTO", "10:ABERTO"}));
    EXPECT_TRUE(detalhe.b_continuar_expedicao->Visible);
  });
  Execute("UPDATE korva.config_korva SET forma_faturamento = 'R'");
  AbrePedidos([](invoicing::TF_Faturamento_Detalhe& detalhe) { EXPECT_FALSE(detalhe.b_continuar_expedicao->Visible); });
}

TEST_F(FaturamentoDetalheTest, AnExpeditedOrderGoesBackToShippingAndAnInvoicedOneIsRefused) {
  Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = 11");
  AbrePedidos([this](invoicing::TF_Faturamento_Detalhe& detalhe) {
    data::Query& pedidos = detalhe.Q_Pedido;
    // Loading order 1 belongs to load list 11, so the first record is the invoiced order.
    pedidos.First();
    // The button is enabled even on an invoiced order: the refusal comes as a message when it is
    // clicked.
    EXPECT_TRUE(detalhe.b_continuar_expedicao->Enabled);
    driver_.ExpectMessage(
        "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!", mrOk);
    detalhe.b_continuar_expedicao->Click();
    pedidos.Next();
    // The key is kept to prove that the cursor is still on the same order after the click.
    const Variant pedido = pedidos.FieldByName("SEQUENCIAL_PEDIDO").Value();
    detalhe.b_continuar_expedicao->Click();
    EXPECT_EQ(pedidos.FieldByName("SEQUENCIAL_PEDIDO").Value(), pedido);
    EXPECT_EQ(pedidos.FieldByName("EXPEDIDO").AsInteger(), 0);
    EXPECT_FALSE(detalhe.b_continuar_expedicao->Enabled);
  });
  // Exactly one order has changed: the refused one is still expedited.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE expedido = 0"), 1);
}

}  // namespace
}  // namespace korva::test
