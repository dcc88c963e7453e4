// The cancellation-reason dialog: a reason is required, the card side of an order paid through
// the checkout link is undone before the order is cancelled (the order number read from the
// link's payments when it was not stored yet, the void, the link deleted), and an order
// without a link is cancelled at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sales/order_dialogs/f_digitacao_pedido_cancelamento.h"
#include "support/fakes/checkout_fake.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using sales::TF_DigitacaoPedidoCancelamento;

// Each test sets the columns of order 1000 that matter to it, plays the user through Cancela, then
// reads the order row back with Pedido and the calls that reached the fake checkout from its
// request log.
class PedidoCancelamentoTest : public PedidoTest {
 protected:
  PedidoCancelamentoTest() {
    PedidoGravado();
    MainTable.Cancel();
    Execute("INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo, descricao) VALUES (1, 'SISTEMA')");
    Execute("INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo, descricao) VALUES (3, 'PRECO')");
    // The token the fake requires is the one stored in the API row, and that row's expiry lies a
    // day ahead, so the dialog's calls can go out with the stored token.
    fake_.RequireBearer("token-1");
    Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token) "
            "VALUES (7, 'Checkout', '" + fake_.BaseUrl() + "/', 'c', 's', 'token-1', SYSDATE + 1)");
    // The loop gives the two link resources ids 1 and 2 on the same products path; the void goes
    // to the orders path and so has its own row, with id 9 clear of theirs.
    int id = 1;
    for (const char* recurso : {"ConsultarPagamentoIDLink", "ExcluirLinkPagamento"})
      Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (" + std::to_string(id++) + ", 7, '" + recurso + "', '" +
              CheckoutFake::kProductsPath + "')");
    Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure) VALUES (9, 7, 'CancelarTransacao', '" + std::string(CheckoutFake::kOrdersPath) + "')");
    // Charge type 20 leads to API 7. An order reaches the checkout settings only once a test sets
    // its id_especie_cobranca to 20.
    Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, tipo_integracao_api, id_integracao_api) "
            "VALUES (20, 'CT', 1, 7)");
  }

  // Shows the dialog for order 1000; `acao` plays the user.
  void Cancela(const std::function<void(TF_DigitacaoPedidoCancelamento&)>& acao) {
    auto dialogo = CreateForm<TF_DigitacaoPedidoCancelamento>();
    dialogo->pedido = 1000;
    // The handler has to be registered before ShowModal, which runs it. Holding `acao` by
    // reference is enough because the modal call ends before Cancela returns.
    driver_.OnShowModal<TF_DigitacaoPedidoCancelamento>([&acao](TF_DigitacaoPedidoCancelamento& f) { acao(f); });
    dialogo->ShowModal();
  }
  // `coluna` is pasted into the SELECT, so it may be an expression joining several columns; a NULL
  // result comes back as an empty string.
  std::string Pedido(const std::string& coluna) {
    const Variant v = Scalar("SELECT " + coluna + " FROM korva_ven.pedido WHERE sequencial_pedido = 1000");
    return v.IsNull() ? "" : v.AsString();
  }

  // As a member it is built before the constructor body runs, so BaseUrl() can already be written
  // into the API row.
  CheckoutFake fake_;
};

TEST_F(PedidoCancelamentoTest, AReasonIsRequiredAndTheSystemsOwnIsNotOffered) {
  Cancela([&](TF_DigitacaoPedidoCancelamento& f) {
    EXPECT_EQ(f.Q_Motivo.RecordCount(), 2);  // the blank reason and reason 3
    // The first click comes with no reason chosen and must leave the dialog open, since the same
    // callback then picks reason 3 and confirms again.
    driver_.ExpectMessage("É Necessário Informar o Motivo de Cancelamento!", mrOk);
    f.btnConfirmar->Click();
    f.cmbMotivo->SelectKey(Variant(3));
    f.btnConfirmar->Click();
  });
  EXPECT_EQ(Pedido("situacao || sequencial_motivo_cancelamento"), "C3");
  EXPECT_EQ(fake_.Server().RequestCount(), 0u);
}

TEST_F(PedidoCancelamentoTest, APaidCardOrderIsVoidedAndItsLinkDeletedBeforeItIsCancelled) {
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 20, id_link = 'lnk-5', cartao_situacao = 'A' "
          "WHERE sequencial_pedido = 1000");
  Execute("INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
          "operacao, data, valor, status, vigencia_autorizacao) VALUES (korva_ven.sq_historico_transacao_cartao.NEXTVAL, 1000, 'A', SYSDATE, 50, 2, SYSDATE + 5)");
  // ORD-9 appears in no column of the order, only in this answer, so the void path checked below
  // shows that the number was taken from here.
  fake_.SetPayments("lnk-5", R"({"orders":[{"orderNumber":"ORD-9","payment":{"createdDate":"2026-12-01T10:00:00",)"
                             R"("status":"Paid","price":5000}}]})");
  fake_.SetTransactionStatus("ORD-9", 2, 5);
  fake_.SetLink("lnk-5", R"({"id":"lnk-5"})");
  Cancela([](TF_DigitacaoPedidoCancelamento& f) {
    f.cmbMotivo->SelectKey(Variant(3));
    f.btnConfirmar->Click();
  });
  const auto pedidos = fake_.Server().Requests();
  // The count is asserted first because the indexing below would run past the end if a call were
  // missing.
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[0].path, "/api/public/v1/products/lnk-5/payments");
  EXPECT_EQ(pedidos[1].path, "/api/public/v2/orders/ORD-9/void");
  EXPECT_EQ(pedidos[2].method, "DELETE");
  // NVL makes the cleared link visible: "C-" means cancelled with no link, while a link left
  // behind would give "Clnk-5".
  EXPECT_EQ(Pedido("situacao || NVL(id_link, '-')"), "C-");
}

TEST_F(PedidoCancelamentoTest, AnUnpaidLinkIsDeletedWithoutAVoid) {
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 20, id_link = 'lnk-6', cartao_situacao = 'P' "
          "WHERE sequencial_pedido = 1000");
  // No payments are set for lnk-6, so there is no order number to void.
  fake_.SetLink("lnk-6", R"({"id":"lnk-6"})");
  Cancela([](TF_DigitacaoPedidoCancelamento& f) {
    f.cmbMotivo->SelectKey(Variant(3));
    f.btnConfirmar->Click();
  });
  const auto pedidos = fake_.Server().Requests();
  ASSERT_EQ(pedidos.size(), 2u);  // the payments (none yet) and the deletion
  EXPECT_EQ(pedidos[1].method, "DELETE");
  EXPECT_EQ(Pedido("situacao"), "C");
}

}  // namespace
}  // namespace korva::test
