// The invoicing tab's closing, freight, orders and distribution actions.
#include "detalhe_romaneio_fixture.h"

namespace korva::test {
namespace {

class FaturamentoAcoesTest : public DetalheRomaneioFixture {
 protected:
  void SetUp() override {
    Mostra();
    TodosEstados();
  }
  // Opens the closing of load list 10 and reports the freight flag the detail form saw.
  bool FreteNoFechamento() {
    bool frete = false;
    AbreFechamento([&](Detalhe& d) {
      frete = form_->frete;
      EXPECT_EQ(d.TBS_frete->TabVisible, frete);
    });
    return frete;
  }
};

TEST_F(FaturamentoAcoesTest, ClosingNeedsExactlyOneMarkedLoadList) {
  FaturamentoFixture::Romaneio({.romaneio = 11});
  form_->B_Localiza->Click();
  driver_.ExpectMessage("Não foi selecionado um romaneio para realizar o Fechamento.", mrOk);
  form_->b_fechamento->Click();
  Marca({10, 11});
  driver_.ExpectMessage("É permitido selecionar apenas 1 romaneio para realizar o Fechamento .", mrOk);
  form_->Fechamento1->Click();  // the menu item (Ctrl+E) runs the same action
  EXPECT_EQ(form_->b_fechamento->Hint, "Fechar Romaneio");
}

TEST_F(FaturamentoAcoesTest, ALoadListClosedByASlaughterTransferOrderIsRefusedOnce) {
  Execute("INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) VALUES (1, 10)");
  Marca({10});
  driver_.ExpectMessage(
      "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate", mrOk);
  form_->b_fechamento->Click();  // no detail form is shown
}

TEST_F(FaturamentoAcoesTest, ReaderItemsStillOpenAreCheckedOnlyWhenInvoicingByReader) {
  Execute("UPDATE korva_ven.romaneio SET local_expedicao = 'L'");
  Execute("UPDATE korva_ven.item_pedido SET modo_embarque = 'L', expedido = 0 WHERE sequencial_item_pedido = 101");
  form_->B_Localiza->Click();
  FreteNoFechamento();  // forma_faturamento 'N': not checked

  Execute("UPDATE korva.config_korva SET forma_faturamento = 'R'");
  form_->forma_faturamento = "R";
  Marca({10});
  driver_.ExpectMessage("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! ", mrOk);
  form_->b_fechamento->Click();

  // Only the load list's own orders count, not a child's.
  Execute("UPDATE korva_ven.item_pedido SET expedido = 1");
  FaturamentoFixture::Romaneio({.romaneio = 12, .mestre = 10});
  Execute("UPDATE korva_ven.item_pedido SET modo_embarque = 'L', expedido = 0 WHERE sequencial_pedido = 102");
  form_->B_Localiza->Click();
  FreteNoFechamento();
}

TEST_F(FaturamentoAcoesTest, FreightModeByParameterModalityAndCustomerCharge) {
  EXPECT_FALSE(FreteNoFechamento());
  Execute("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1, calcula_frete_automatico = 0");
  struct Caso {
    int modalidade;
    int cobrar;
    bool frete;
  };
  for (const Caso& caso : {Caso{0, 0, true}, Caso{3, 0, false}, Caso{3, 1, true}, Caso{1, 1, false}, Caso{9, 1, false}}) {
    SCOPED_TRACE(caso.modalidade);
    Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = " + std::to_string(caso.modalidade));
    Execute("UPDATE korva_ven.pedido SET cobrar_frete_venda = " + std::to_string(caso.cobrar) +
            " WHERE sequencial_pedido = 101");
    form_->B_Localiza->Click();
    EXPECT_EQ(FreteNoFechamento(), caso.frete);
    EXPECT_EQ(form_->cobrarFreteCliente(10), caso.cobrar == 1);
  }
}

TEST_F(FaturamentoAcoesTest, HiddenFreightButtonOpensTheFormInFreightModeAndResetsTheFlag) {
  EXPECT_FALSE(form_->b_frete->Visible);
  EXPECT_FALSE(form_->Frete1->Visible);
  Execute("UPDATE korva_ven.parametros SET pesquisa_automatica_romaneio = 1");
  form_->B_Localiza->Click();
  Marca({10});
  bool emFrete = false;
  driver_.OnShowModal<Detalhe>([&](Detalhe& d) {
    emFrete = form_->frete;
    EXPECT_FALSE(form_->grava_romaneio);
    EXPECT_FALSE(form_->Timer1->Enabled);
    EXPECT_TRUE(d.TBS_frete->TabVisible);
    d.B_Sair->Click();
  });
  form_->Frete1->Click();  // Ctrl+T still runs it
  EXPECT_TRUE(emFrete);
  EXPECT_FALSE(form_->frete);
  EXPECT_TRUE(form_->b_faturar->Enabled);  // the load list has shipped quantities
  EXPECT_TRUE(form_->Timer1->Enabled);
}

TEST_F(FaturamentoAcoesTest, OrdersAndDistributionOfOneLoadList) {
  driver_.ExpectMessage("Não foi selecionado um romaneio para exibir os pedidos.", mrOk);
  form_->b_Pedidos->Click();
  FaturamentoFixture::Romaneio({.romaneio = 11});
  form_->B_Localiza->Click();
  Marca({10, 11});
  driver_.ExpectMessage("É permitido selecionar apenas 1 romaneio para exibir os pedidos .", mrOk);
  form_->Pedidos1->Click();
  EXPECT_EQ(form_->b_Pedidos->Caption, "Pe&didos");
  EXPECT_EQ(form_->b_distribuir->Caption, "Dis&tribuir");
}

}  // namespace
}  // namespace korva::test
