// The card payment link of an order, played through the shipped libfaturel.so with korva-host run
// on the demo database against the card checkout's stand-in: the salesperson's order of the demo's
// card species closed on the order screen gets its payment link, the customer pays it on the link's
// page, and the order's cancellation voids the payment and deletes the link. The checkout works on
// the session the host handed over: no role password is set.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <string>

#include "services/checkout/checkout_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PedidoCartaoRunTest : public testing::Test {
 protected:
  PedidoCartaoRunTest() : db_(true) {
    unsetenv("KORVA_ROLE_PASSWORD");
    db_.Sql("UPDATE korva_mat.integracao_api SET url = '" + checkout_.BaseUrl() + "' WHERE nome = 'Checkout Cartão'");
  }

  // The journey's salesperson types his order collected by the card (species 6) and closes it;
  // `fechamento` is what the closing shows. `semPreco`: the item's price is left empty.
  test::ProcessResult FechaPedido(const std::string& fechamento, bool semPreco = false) {
    std::string roteiro = test::Roteiro("jornada1/pedido.txt");
    if (semPreco) {
      roteiro.erase(roteiro.find("type DBEdit3 = 42,50\n"), 21);
      roteiro.replace(roteiro.find("expect cxGridItens = 1"), 22, "expect cxGridItens = 0");
    }
    roteiro.replace(roteiro.find("type DBEdit11 = 1"), 17, "type DBEdit11 = 6");
    roteiro.replace(roteiro.find("expect DBText5 = Carteira"), 25,
                    "expect DBText5 = Cartão de crédito (link de pagamento)");
    roteiro = roteiro.substr(0, roteiro.find("click B_FecharPedido")) + "click B_FecharPedido\n" + fechamento +
              "form TF_DigitacaoPedido\nclose\n";
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido", roteiro);
  }
  std::string Pedido(const std::string& colunas) {
    return db_.Valor("SELECT " + colunas + " FROM korva_ven.pedido WHERE id_especie_cobranca = 6");
  }

  services::CheckoutService checkout_;
  test::HostDatabase db_;
};

TEST_F(PedidoCartaoRunTest, TheClosedOrdersLinkIsPaidByTheCustomerAndVoidedWhenTheOrderIsCancelled) {
  auto run = FechaPedido("");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The link the checkout made: 35 kg of alcatra at 42,50 with the species' 5 % surcharge.
  const std::string id = Pedido("id_link");
  ASSERT_FALSE(checkout_.Link(id).empty()) << run.output;
  EXPECT_NE(checkout_.Link(id).find("\"price\":156188"), std::string::npos) << checkout_.Link(id);
  EXPECT_EQ(Pedido("url_link || '|' || situacao || cartao_situacao"),
            checkout_.BaseUrl() + "/link/" + id + "|EP");
  EXPECT_EQ(db_.Valor("SELECT operacao || status || '|' || valor FROM korva_ven.historico_transacao_cartao"),
            "A1|1561,88");
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_mat.integracao_log WHERE id_integracao_recurso = 112"),
            "Integração Concluida");

  // The customer pays on the link's page: the card pre-authorised.
  httplib::Client cliente("127.0.0.1", checkout_.Port());
  const auto pago = cliente.Post("/link/" + id, "numeroCartao=4111111111111111&nomeTitular=Mercado+Bom+Preco&"
                                 "validade=12%2F2039&cvv=123", "application/x-www-form-urlencoded");
  ASSERT_EQ(pago->status, 200) << pago->body;
  ASSERT_EQ(checkout_.OrderNumbers(id).size(), 1u);
  const std::string numero = checkout_.OrderNumbers(id).front();
  EXPECT_EQ(checkout_.PaymentStatus(numero), "Authorized");

  // The order is cancelled: the payment found through the link, voided, and the link deleted.
  db_.Sql("INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo, descricao) VALUES (9, 'CLIENTE DESISTIU')");
  run = db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                "click B_Localiza\n"
                "grid view_Pedido row where view_PedidoNUMERO_PEDIDO = 10000\n"
                "click B_Cancela\n"
                "message Yes Deseja cancelar o pedido selecionado ?\n"
                "form TF_DigitacaoPedidoCancelamento\n"
                "select cmbMotivo = CLIENTE DESISTIU\n"
                "click btnConfirmar\n"
                "form TF_DigitacaoPedido\n"
                "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(checkout_.PaymentStatus(numero), "Voided");
  EXPECT_TRUE(checkout_.Link(id).empty());
  EXPECT_EQ(Pedido("order_number_link || '|' || NVL(id_link, 'sem link') || '|' || situacao || cartao_situacao"),
            numero + "|sem link|CC");
}

// An item whose price was left empty is not kept (leaving the item form without a price saves
// nothing): the order, with no item to charge, is refused before the checkout is asked for a link.
TEST_F(PedidoCartaoRunTest, AnOrderWithoutAPricedItemAsksTheCheckoutForNoLink) {
  const auto run = FechaPedido("message OK Atenção! É Necessário informar os itens do pedido.\n"
                               "form TF_DigitacaoPedidoDetalhe\nclose\n",
                               true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Pedido("NVL(id_link, 'sem link') || '|' || NVL(fechado, 0)"), "sem link|0");
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.integracao_log"), "0");
  EXPECT_EQ(run.output.find("The price field"), std::string::npos) << run.output;
}

// Stopped, or dying while it holds the request, the checkout is told in the clerk's words, with no
// raw error JSON and no false "404".
TEST_F(PedidoCartaoRunTest, AServiceDownStopsTheClosingWithTheMessage) {
  checkout_.Stop();
  const auto run = FechaPedido("error Erro ao comunicar com a Cielo\nform TF_DigitacaoPedidoDetalhe\nclose\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("o checkout de cartão não respondeu. Verifique se o serviço está ativo e tente novamente."),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("errorCode"), std::string::npos) << run.output;
  EXPECT_EQ(Pedido("NVL(id_link, 'sem link')"), "sem link");
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_ven.historico_transacao_cartao"), "0");
}

TEST_F(PedidoCartaoRunTest, CredentialsTheCheckoutRefusesCreateNoLink) {
  checkout_.SetCredentials("korva-demonstracao", "outro-segredo");
  const auto run = FechaPedido("error Falha ao gerar novo token.\nform TF_DigitacaoPedidoDetalhe\nclose\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Pedido("NVL(id_link, 'sem link')"), "sem link");
  EXPECT_EQ(run.output.find("segredo-da-demonstracao"), std::string::npos);
}

}  // namespace
}  // namespace korva
