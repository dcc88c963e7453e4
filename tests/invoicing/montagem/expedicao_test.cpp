// The invoicing screen's shipping tab: reading an order by its number and the refusals, the
// shipped quantities written item by item, and the conclusion of the order's shipping (F5).
#include "montagem_fixture.h"

namespace korva::test {
namespace {

class ExpedicaoTest : public MontagemFixture {
 protected:
  void Localiza(const std::string& numero) {
    form_->edtPedidoExpedicao->SetText(numero);
    form_->btnLocalizaPedidos->Click();
  }
  bool Carregado() { return form_->Q_Pedido.Active() && form_->Q_Item_Pedido.Active(); }
  std::string Item(int item) {
    return Scalar("SELECT quantidade_expedido || '|' || quantidade_faturar || '|' || quantidade_peso || '|' || expedido "
                  "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = " + std::to_string(item))
        .AsString();
  }
};

TEST_F(ExpedicaoTest, TheScreenOpensOnTheShippingTab) {
  Mostra();
  EXPECT_EQ(form_->pgcPrincipal->ActivePage(), form_->tbsExpedicao);
  EXPECT_TRUE(form_->tbsRomaneio->TabVisible);
  EXPECT_FALSE(form_->btnConcluirExpedicao->Enabled);
}

TEST_F(ExpedicaoTest, RefusedOrdersLeaveTheTabBlank) {
  Pedido({.pedido = 201, .itensExpedidos = false});
  Execute("UPDATE korva_ven.pedido SET codigo_empresa = 2 WHERE sequencial_pedido = 201");
  Pedido({.pedido = 202});
  Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 202");
  Pedido({.pedido = 203, .itensExpedidos = false});
  Execute("UPDATE korva_ven.pedido SET situacao = 'P', expedido = 0 WHERE sequencial_pedido = 203");
  Pedido({.pedido = 204});
  Execute("UPDATE korva_ven.pedido SET situacao = 'E' WHERE sequencial_pedido = 204");
  Mostra();
  struct Caso {
    const char* numero;
    const char* mensagem;
  };
  for (const Caso& caso : {Caso{"  ", "Informe o número do pedido!"}, Caso{"999", "Pedido não encontrado!"},
                           Caso{"201", "Pedido não encontrado!"},  // another company's
                           Caso{"202", "Pedido já faturado. Nenhuma alteração será permitida."},
                           Caso{"203", "Pedido deve estar com situação \"Aprovado\"."},
                           Caso{"204", "Pedido deve estar com situação \"Aprovado\"."}}) {
    SCOPED_TRACE(caso.numero);
    driver_.ExpectMessage(caso.mensagem, mrOk);
    Localiza(caso.numero);
    EXPECT_FALSE(Carregado());
    EXPECT_FALSE(form_->btnConcluirExpedicao->Enabled);
  }
}

TEST_F(ExpedicaoTest, AShippedOrderAsksBeforeItsShippingIsChangedAgain) {
  Pedido({.pedido = 201});
  Mostra();
  driver_.ExpectMessage("Pedido já foi expedido. Deseja alterar os dados de expedição?", mrNo);
  Localiza("201");
  EXPECT_FALSE(Carregado());
  driver_.ExpectMessage("Pedido já foi expedido. Deseja alterar os dados de expedição?", mrYes);
  Localiza("201");
  EXPECT_TRUE(Carregado());
}

TEST_F(ExpedicaoTest, ShippedQuantitiesAreWrittenAtOnceAndConcludingShipsEveryItem) {
  Pedido({.pedido = 201, .itensExpedidos = false});
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
          "quantidade_faturar, tipo_unidade_medida, modo_embarque, expedido) VALUES (202, 201, 1, 3, 3, 'U', 'B', 1)");
  Mostra();
  Localiza("201");  // partly shipped: no question
  ASSERT_TRUE(Carregado());
  data::Query& itens = form_->Q_Item_Pedido;
  // Sold by weight: 10 kg of a 2 kg product are 5 pieces; shown as shipped while none was recorded.
  EXPECT_DOUBLE_EQ(itens.FieldByName("QUANTIDADE_UND_PEDIDO").AsFloat(), 5);
  EXPECT_DOUBLE_EQ(itens.FieldByName("QUANTIDADE_EXPEDIDO").AsFloat(), 5);
  EXPECT_DOUBLE_EQ(itens.FieldByName("QUANTIDADE_PESO").AsFloat(), 10);

  TGridView* grade = form_->viewPedidoExpedicao;
  grade->TypeCell(0, form_->viewPedidoExpedicaoQUANTIDADE_EXPEDIDO, "-1");
  driver_.ExpectMessage("A \"quantidade\" não pode ser menor que zero!", mrOk);
  EXPECT_THROW(itens.Post(), EAbort);
  itens.FieldByName("QUANTIDADE_EXPEDIDO").SetAsFloat(4);
  itens.FieldByName("QUANTIDADE_PESO").SetAsFloat(-2);
  driver_.ExpectMessage("O \"peso\" não pode ser menor zero!", mrOk);
  EXPECT_THROW(itens.Post(), EAbort);
  itens.FieldByName("QUANTIDADE_PESO").SetAsFloat(8.5);
  itens.Post();
  EXPECT_EQ(Item(201), "4|4|8,5|0");
  // Changing a shipped item reopens its shipping.
  itens.Next();
  itens.Edit();
  itens.FieldByName("QUANTIDADE_EXPEDIDO").SetAsFloat(2);
  itens.Post();
  EXPECT_EQ(Item(202), "2|2|6|0");

  driver_.ExpectMessage("Deseja concluir a expedição do pedido?", mrYes);
  form_->PressKey(VK_F5);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE expedido = 1"), 2);
  EXPECT_EQ(Item(201), "4|4|8,5|1");
  EXPECT_FALSE(Carregado());
  EXPECT_EQ(form_->edtPedidoExpedicao->Text(), "");
  // The order now waits on the load-list tab.
  form_->pgcPrincipal->SelectPage(form_->tbsRomaneio);
  EXPECT_EQ(Candidatos(), (std::vector<int>{201}));
}

TEST_F(ExpedicaoTest, EnterInTheOrderEditReadsTheOrder) {
  Pedido({.pedido = 201, .itensExpedidos = false});
  Mostra();
  form_->edtPedidoExpedicao->SetFocus();
  form_->TypeText(form_->edtPedidoExpedicao, "201");
  form_->PressKey(VK_RETURN);
  EXPECT_TRUE(Carregado());
  EXPECT_EQ(form_->dbtNomeClienteExpedicao->DisplayText(), "Cliente 50 Ltda");
}

}  // namespace
}  // namespace korva::test
