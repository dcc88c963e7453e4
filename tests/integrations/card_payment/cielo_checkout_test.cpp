#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "checkout_fixture.h"
#include "integrations/card_payment/cielo_checkout.h"

namespace korva::test {
namespace {

using integrations::TCieloCheckout;

class CieloCheckoutTest : public ::testing::Test {
 protected:
  CheckoutFixture f;
  TCieloCheckout checkout{f.Db().Database()};
  std::string retorno;

  std::string Pedido(const std::string& coluna) {
    return f.Text("SELECT " + coluna + " FROM korva_ven.pedido WHERE sequencial_pedido = 100");
  }
  std::string UltimoHistorico(const std::string& coluna) {
    return f.Text("SELECT " + coluna + " FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao = "
                  "(SELECT MAX(id_historico_transacao_cartao) FROM korva_ven.historico_transacao_cartao)");
  }
  double Historicos() { return f.Number("SELECT COUNT(*) FROM korva_ven.historico_transacao_cartao"); }
};

TEST_F(CieloCheckoutTest, CaptureRenewsTheTokenAndRecordsTheCaptureOfTheWholeAmount) {
  f.AddHistory("F", 150.0);
  f.Fake().SetTransactionStatus("ORD-1", 2, 5);

  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "OK");

  const auto requests = f.Fake().Server().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/api/public/v2/token");
  EXPECT_EQ(requests[1].method, "PUT");
  EXPECT_EQ(requests[1].path, "/api/public/v2/orders/ORD-1/capture");
  EXPECT_EQ(requests[1].query, "");
  EXPECT_EQ(requests[1].Header("Authorization"), std::string("Bearer ") + CheckoutFixture::kToken);
  EXPECT_EQ(Pedido("cartao_situacao"), "A");
  EXPECT_EQ(UltimoHistorico("operacao"), "V");
  EXPECT_EQ(UltimoHistorico("status"), "2");
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao WHERE operacao = 'V'"), 150.0);
  EXPECT_EQ(f.Text("SELECT token FROM korva_mat.integracao_api"), CheckoutFixture::kToken);
  EXPECT_GT(f.Number("SELECT validade_token - SYSDATE FROM korva_mat.integracao_api"), 0.0);

  // One log row, for the capture only: the token call is never logged.
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 1.0);
  EXPECT_EQ(f.Text("SELECT situacao FROM korva_mat.integracao_log"), "Integração Concluida");
  EXPECT_EQ(f.Text("SELECT identificador FROM korva_mat.integracao_log"), "ALTERAÇÃO");
  EXPECT_EQ(f.Text("SELECT chave FROM korva_mat.integracao_log"), "100");
  EXPECT_EQ(f.Text("SELECT ultima_mensagem FROM korva_mat.integracao_recurso WHERE nome_recurso = 'CapturarTransacao'"),
            "Integração OK");
}

TEST_F(CieloCheckoutTest, CaptureOfASmallerInvoiceSendsTheAmountInCentsAndALargerOneIsRefused) {
  f.SetValidToken();
  f.AddHistory("F", 150.0);
  f.AddTitle(1, 100.0);
  f.AddTitle(2, 20.5);
  f.Fake().SetTransactionStatus("ORD-1", 2, 5);

  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "OK");
  EXPECT_EQ(f.Fake().Server().LastRequest().query, "amount=12050");
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao WHERE operacao = 'V'"), 120.5);

  f.AddTitle(3, 100.0);  // the invoice now exceeds the newest sent value (120.50)
  f.Fake().Server().ClearRequests();
  EXPECT_EQ(checkout.CapturarTransacao("100", retorno),
            "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
  EXPECT_EQ(f.Fake().Server().RequestCount(), 0u);
}

TEST_F(CieloCheckoutTest, CaptureStillProcessingIsAnErrorAndRecordsNothing) {
  f.SetValidToken();
  f.AddHistory("F", 80.0);
  f.Fake().SetTransactionStatus("ORD-1", 1, 5);

  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "Erro ao capturar a transação: Transação em processamento");
  EXPECT_EQ(Pedido("cartao_situacao"), "P");
  EXPECT_EQ(Historicos(), 1.0);
}

TEST_F(CieloCheckoutTest, VoidRecordsTheCancellationWhateverItsStatusAndRefusesATransactionAlreadyCancelled) {
  f.SetValidToken();
  f.AddHistory("F", 80.0);
  f.Fake().SetTransactionStatus("ORD-1", 2, 1);

  EXPECT_EQ(checkout.CancelarTransacao("100", retorno), "OK");
  EXPECT_EQ(f.Fake().Server().LastRequest().path, "/api/public/v2/orders/ORD-1/void");
  EXPECT_EQ(Pedido("cartao_situacao"), "C");
  EXPECT_EQ(UltimoHistorico("operacao"), "C");
  EXPECT_EQ(UltimoHistorico("status"), "1");

  EXPECT_EQ(checkout.CancelarTransacao("100", retorno), "A Transação já está cancelado no sistema Cielo, Verifique.");
}

TEST_F(CieloCheckoutTest, ChecksRefuseBeforeAnyRequest) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* pedido;
    std::string (TCieloCheckout::*operacao)(const std::string&, std::string&);
    const char* mensagem;
  };
  const Caso casos[] = {
      {"unknown order", "", "999", &TCieloCheckout::CapturarTransacao, "Pedido não foi encontrado, Verifique."},
      {"not a checkout species", "UPDATE korva_ven.pedido SET id_especie_cobranca = 11", "100",
       &TCieloCheckout::ConsultarPagamentoIDLink, "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
      {"no link", "UPDATE korva_ven.pedido SET id_link = '  '", "100", &TCieloCheckout::ExcluirLinkPagamento,
       "ID Link Checkout Cielo não localizado, Verifique."},
      {"no order number", "UPDATE korva_ven.pedido SET order_number_link = NULL", "100",
       &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "Order Number Link não gerado para o pedido, Verifique."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    CheckoutFixture g;
    if (*caso.preparo) g.Db().Execute(caso.preparo);
    TCieloCheckout c(g.Db().Database());
    EXPECT_EQ((c.*caso.operacao)(caso.pedido, retorno), caso.mensagem);
    EXPECT_EQ(g.Fake().Server().RequestCount(), 0u);
  }
}

TEST_F(CieloCheckoutTest, DeletingALinkWithoutItsResourceRecordsTheDeletionLocally) {
  f.RemoveResource("ExcluirLinkPagamento");

  EXPECT_EQ(checkout.ExcluirLinkPagamento("100", retorno), "OK");
  EXPECT_EQ(f.Fake().Server().RequestCount(), 0u);
  EXPECT_EQ(Pedido("NVL(id_link, 'nulo') || NVL(url_link, 'nulo') || cartao_situacao"), "nulonuloC");
  EXPECT_EQ(UltimoHistorico("operacao || status"), "C5");
}

TEST_F(CieloCheckoutTest, DeletingALinkCallsTheApi) {
  f.SetValidToken();
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1"})");
  EXPECT_EQ(checkout.ExcluirLinkPagamento("100", retorno), "OK");
  EXPECT_EQ(f.Fake().Server().LastRequest().method, "DELETE");
  EXPECT_EQ(f.Fake().Server().LastRequest().path, "/api/public/v1/products/lnk-1");
  EXPECT_EQ(Pedido("cartao_situacao"), "C");
}

TEST_F(CieloCheckoutTest, ReadingALinkRecordsItsValidity) {
  f.SetValidToken();
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","shortUrl":"https://pague/xyz","price":25990})");
  EXPECT_EQ(checkout.ConsultarLinkPagamento("100", retorno), "OK");
  EXPECT_EQ(Pedido("url_link || cartao_situacao || situacao"), "https://pague/xyzPE");
  EXPECT_EQ(UltimoHistorico("operacao || status || link_preautorizacao"), "A1https://pague/xyz");
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao"), 259.9);
  // Without an expiration date the link holds for 360 hours.
  EXPECT_NEAR(f.Number("SELECT vigencia_autorizacao - SYSDATE FROM korva_ven.historico_transacao_cartao"), 15.0, 0.01);
}

TEST_F(CieloCheckoutTest, PaymentOfALinkRecordsTheOrderNumberAndThePayment) {
  f.SetValidToken();
  f.Fake().SetPayments("lnk-1", R"({"orders":[{"orderNumber":"ORD-9","createdDate":"2026-12-01T10:00:00",
      "payment":{"price":"30000","numberOfPayments":"1","createdDate":"2026-12-01T10:05:00","status":"Paid"}}]})");
  EXPECT_EQ(checkout.ConsultarPagamentoIDLink("100", retorno), "OK");
  EXPECT_EQ(f.Fake().Server().LastRequest().path, "/api/public/v1/products/lnk-1/payments");
  EXPECT_EQ(Pedido("order_number_link || situacao || cartao_situacao"), "ORD-9AA");
  EXPECT_EQ(UltimoHistorico("operacao || status"), "P2");
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao"), 300.0);
}

TEST_F(CieloCheckoutTest, UnknownLinkAfterTheAuthorisationExpiredIsRecordedAsExpired) {
  f.SetValidToken();
  f.AddHistory("A", 50.0, "SYSDATE - 1");
  EXPECT_EQ(checkout.ConsultarPagamentoIDLink("100", retorno), "OK");
  EXPECT_EQ(Pedido("situacao || cartao_situacao"), "CC");
  EXPECT_EQ(UltimoHistorico("operacao || status || valor"), "C40");
  EXPECT_EQ(f.Text("SELECT situacao FROM korva_mat.integracao_log"), "Integração Pendente (Cliente)");
}

TEST_F(CieloCheckoutTest, UnknownLinkWhileTheAuthorisationHoldsIsAnError) {
  f.SetValidToken();
  f.AddHistory("A", 50.0, "SYSDATE + 1");
  EXPECT_EQ(checkout.ConsultarPagamentoIDLink("100", retorno),
            R"({"errorCode":"404","status":"Erro","message":"Erro ao executar a requisição: o checkout de cartão não )"
            R"(encontrou o registro pedido (HTTP 404)."})");
  EXPECT_EQ(Pedido("cartao_situacao"), "P");
}

TEST_F(CieloCheckoutTest, InvoicingCheckRecordsBrandAndAuthorisation) {
  f.SetValidToken();
  f.Fake().SetOrder("ORD-1", R"({"cart":{"items":[{"unitPrice":45000}]},"payment":{"status":"Authorized",
      "createdDate":"2026-12-01T10:00:00","finishedDate":"2026-12-01T10:01:00","brand":"Visa","authorizationCode":"A1B2"}})");
  EXPECT_EQ(checkout.ConsultarPagamentoCheckoutOrderNumber("100", retorno), "OK");
  EXPECT_EQ(Pedido("cartao_situacao"), "A");
  EXPECT_EQ(UltimoHistorico("operacao || status || bandeira || codigo_autorizacao"), "F7VisaA1B2");
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao"), 450.0);
}

TEST_F(CieloCheckoutTest, TokenRenewalWithoutItsResourceFails) {
  f.RemoveResource("Token");
  f.AddHistory("F", 80.0);
  f.Fake().SetTransactionStatus("ORD-1", 2, 5);
  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "Falha ao gerar novo token.");
  EXPECT_EQ(f.Fake().Server().RequestCount(), 0u);
}

TEST_F(CieloCheckoutTest, RejectedCredentialsFailTheRenewalWithoutShowingTheSecret) {
  f.Fake().SetCredentials(CheckoutFixture::kClientId, "outro");
  f.AddHistory("F", 80.0);
  const std::string resultado = checkout.CapturarTransacao("100", retorno);
  // The cause in the clerk's words, never the secret nor the token endpoint's answer.
  EXPECT_EQ(resultado, "Falha ao gerar novo token. Erro ao executar a requisição: o checkout de cartão recusou o "
                       "usuário ou a senha (HTTP 401). Verifique o cadastro da API.");
  EXPECT_EQ(resultado.find("outro"), std::string::npos);
  EXPECT_EQ(resultado.find("invalid_client"), std::string::npos);
  EXPECT_EQ(f.Text("SELECT NVL(token, 'nulo') FROM korva_mat.integracao_api"), "nulo");
}

TEST_F(CieloCheckoutTest, AnswersThatRecordNothing) {
  f.SetValidToken();
  f.Fake().SetPayments("lnk-1", R"({"orders":[]})");
  EXPECT_EQ(checkout.ConsultarPagamentoIDLink("100", retorno), "OK");
  f.Fake().SetPayments("lnk-1", R"({"orders":[{"orderNumber":"ORD-9","payment":{"price":1,"createdDate":"2026-12-01T10:05:00","status":"Pending"}}]})");
  EXPECT_EQ(checkout.ConsultarPagamentoIDLink("100", retorno), "OK");
  f.AddHistory("F", 10.0);
  f.Fake().SetTransactionStatus("ORD-1", 0, 9);
  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "OK");
  EXPECT_EQ(checkout.CancelarTransacao("100", retorno), "OK");
  EXPECT_EQ(Historicos(), 1.0);
  EXPECT_EQ(Pedido("NVL(order_number_link, 'nulo') || cartao_situacao"), "ORD-1P");
}

TEST_F(CieloCheckoutTest, LinkAnswerWithoutARequiredMemberFailsTheRecordStep) {
  f.SetValidToken();
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","price":100})");
  EXPECT_NE(checkout.ConsultarLinkPagamento("100", retorno), "OK");
  EXPECT_EQ(retorno, R"({"id":"lnk-1","price":100})");
  EXPECT_EQ(Historicos(), 0.0);
}

TEST_F(CieloCheckoutTest, LinkExpirationDateIsTheValidity) {
  f.SetValidToken();
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","shortUrl":"u","price":100,"expirationDate":"2027-01-15T08:30:00"})");
  EXPECT_EQ(checkout.ConsultarLinkPagamento("100", retorno), "OK");
  EXPECT_EQ(UltimoHistorico("TO_CHAR(vigencia_autorizacao, 'DD/MM/YYYY HH24:MI')"), "15/01/2027 08:30");
}

TEST_F(CieloCheckoutTest, AnswerFieldsThatAreNoNumberOrDateAreNamed) {
  f.SetValidToken();
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","shortUrl":"u","price":"259,90"})");
  EXPECT_EQ(checkout.ConsultarLinkPagamento("100", retorno), "O campo price do retorno da API não é numérico: 259,90");
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","shortUrl":"u","price":100,"expirationDate":"amanhã"})");
  EXPECT_EQ(checkout.ConsultarLinkPagamento("100", retorno),
            "O campo expirationDate do retorno da API não é uma data: amanhã");
  f.AddHistory("F", 150.0);
  f.Fake().Server().On("PUT", "/api/public/v2/orders/ORD-1/capture", FakeReply::Json(R"({"status":"dois"})"));
  EXPECT_EQ(checkout.CapturarTransacao("100", retorno), "O campo status do retorno da API não é numérico: dois");
  EXPECT_EQ(Historicos(), 1.0) << "nothing recorded";
}

TEST(GetCamposJsonString, FindsTheFirstMemberDepthFirst) {
  struct Caso {
    const char* json;
    const char* campo;
    const char* esperado;
  };
  const Caso casos[] = {
      {R"({"orders":[{"orderNumber":"ORD-9","payment":{"status":"Paid"}}]})", "orderNumber", "ORD-9"},
      {R"({"orders":[{"orderNumber":"ORD-9","payment":{"status":"Paid"}}]})", "STATUS", "Paid"},
      {R"({"orders":[]})", "orderNumber", ""},
      {R"({"orders":[1,2]})", "orderNumber", ""},
      {R"({"a":{"price":1500},"price":2})", "price", "1500"},
      {R"({"nome":"Ação"})", "nome", "A??o"},
      {"não é json", "x", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.json);
    EXPECT_EQ(integrations::getCamposJsonString(caso.json, caso.campo), caso.esperado);
  }
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

class CieloCriarLinkTest : public CieloCheckoutTest {
 protected:
  void SetUp() override {
    f.AddResource(8, "CriarLinkPagamento", CheckoutFake::kProductsPath);
    f.SetValidToken();
    f.Db().Execute("UPDATE korva_fin.especie_cobranca SET prec_acresc_pre_autorizado = 10 WHERE id_especie_cobranca = 10");
    f.Db().Execute("UPDATE korva_ven.pedido SET id_link = NULL, url_link = NULL, order_number_link = NULL, "
                   "cartao_situacao = NULL");
    f.Db().Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
                   "codigo_unidade_medida) VALUES (1, 1, 'LINGUICA TOSCANA CONGELADA', 2.5, 'KG')");
    f.Db().Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
                   "codigo_unidade_medida) VALUES (2, 2, 'BACON', 1, 'KG')");
    // 4 units of 2.5 kg priced per kilo (100.00), and 1200 kg of bacon at 10.00 (12,000.00).
    f.Db().Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                   "quantidade, valor_unitario, tipo_unidade_medida) VALUES (1, 100, 1, 4, 10, 'U')");
    f.Db().Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                   "quantidade, valor_unitario, tipo_unidade_medida) VALUES (2, 100, 2, 1200, 10, 'K')");
  }
};

TEST_F(CieloCriarLinkTest, CreatingALinkPostsTheOrderDocumentAndRecordsTheLink) {
  EXPECT_EQ(checkout.CriarLinkPagamento("100", retorno), "OK");

  const auto pedido = f.Fake().Server().LastRequest();
  EXPECT_EQ(pedido.method, "POST");
  EXPECT_EQ(pedido.path, "/api/public/v1/products");
  EXPECT_EQ(pedido.body.rfind(R"x({"Type":"Asset","name":"Pedido (5001)","description":)x", 0), 0u) << pedido.body;
  const nlohmann::json corpo = nlohmann::json::parse(pedido.body);
  EXPECT_EQ(corpo.at("Type"), "Asset");
  EXPECT_EQ(corpo.at("name"), "Pedido (5001)");
  EXPECT_EQ(corpo.at("showDescription"), "true");
  // The database's pre-authorisation amount (4 x 10.00 + 1200 x 10.00, plus the species' 10 %
  // surcharge) in cents; 10 kg + 1200 kg in grams.
  EXPECT_EQ(corpo.at("price"), "1324400");
  EXPECT_EQ(corpo.at("weight"), "1210000");
  EXPECT_EQ(corpo.at("shipping").at("type"), "Free");
  EXPECT_EQ(corpo.at("SoftDescriptor"), "Pedido5001");
  EXPECT_EQ(corpo.at("description"),
            "LINGUICA TOSCANA CON - 10,000(KG) - R$ 100,00|BACON                - 1.200,000(KG) - R$ 12.000,00|");

  // The link the API made: its id and the page where the customer pays it; no expiry asked, so
  // the pre-authorisation holds 15 days.
  const std::string id = Pedido("id_link");
  ASSERT_FALSE(f.Fake().Link(id).empty()) << id;
  const std::string pagina = f.Fake().BaseUrl() + "/link/" + id;
  EXPECT_EQ(Pedido("url_link || ' ' || situacao || cartao_situacao"), pagina + " EP");
  EXPECT_EQ(UltimoHistorico("operacao || status || ' ' || link_preautorizacao"), "A1 " + pagina);
  EXPECT_DOUBLE_EQ(f.Number("SELECT valor FROM korva_ven.historico_transacao_cartao"), 13244.0);
  EXPECT_EQ(UltimoHistorico("ROUND(vigencia_autorizacao - data)"), "15");
}

TEST_F(CieloCriarLinkTest, ChangingALinkPutsTheDocumentWithoutShowDescriptionToTheLink) {
  f.AddResource(9, "AtualizarLinkPagamento", CheckoutFake::kProductsPath);
  EXPECT_EQ(checkout.AtualizarLinkPagamento("100", retorno), "ID Link Checkout Cielo não localizado, Verifique.");
  EXPECT_EQ(f.Fake().Server().RequestCount(), 0u);

  f.Db().Execute("UPDATE korva_ven.pedido SET id_link = 'lnk-1'");
  f.Fake().SetLink("lnk-1", R"({"id":"lnk-1","shortUrl":"https://pague/novo","price":1324400})");
  EXPECT_EQ(checkout.AtualizarLinkPagamento("100", retorno), "OK");
  const auto pedido = f.Fake().Server().LastRequest();
  EXPECT_EQ(pedido.method, "PUT");
  EXPECT_EQ(pedido.path, "/api/public/v1/products/lnk-1");
  // The members in the API's order, without "showDescription"; the surcharge is taken only when a
  // link is created.
  EXPECT_EQ(pedido.body,
            R"x({"Type":"Asset","name":"Pedido (5001)","description":"LINGUICA TOSCANA CON - 10,000(KG) - R$ 100,00|)x"
            R"x(BACON                - 1.200,000(KG) - R$ 12.000,00|","price":"1204000","weight":"1210000",)x"
            R"("shipping":{"type":"Free"},"SoftDescriptor":"Pedido5001"})");
  EXPECT_EQ(Pedido("id_link || ' ' || url_link || ' ' || situacao || cartao_situacao"), "lnk-1 https://pague/novo EP");
  EXPECT_EQ(UltimoHistorico("operacao || status || ' ' || link_preautorizacao"), "A1 https://pague/novo");
  EXPECT_EQ(f.Text("SELECT identificador FROM korva_mat.integracao_log WHERE id_integracao_recurso = 9"), "ALTERAÇÃO");
}

TEST_F(CieloCriarLinkTest, CreatingALinkWithoutItsResourceOrForAnotherSpeciesSendsNothing) {
  f.RemoveResource("CriarLinkPagamento");
  EXPECT_EQ(checkout.CriarLinkPagamento("100", retorno), "Retorno da API vazio. Por favor verifique.");
  f.Db().Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 11");
  EXPECT_EQ(checkout.CriarLinkPagamento("100", retorno),
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
  EXPECT_EQ(f.Fake().Server().RequestCount(), 0u);
  EXPECT_EQ(Historicos(), 0.0);
}

TEST_F(CieloCriarLinkTest, ALinkRefusedByTheApiIsAnErrorAndRecordsNothing) {
  // Nothing to pre-authorise: the API takes no link of price 0.
  f.Db().Execute("UPDATE korva_ven.item_pedido SET valor_unitario = 0");
  const std::string resultado = checkout.CriarLinkPagamento("100", retorno);
  EXPECT_NE(resultado.find("Erro ao executar a requisição: o checkout de cartão recusou o documento (HTTP 400): "
                           "verifique valor."),
            std::string::npos)
      << resultado;
  EXPECT_EQ(Pedido("NVL(id_link, 'nulo')"), "nulo");
  EXPECT_EQ(Historicos(), 0.0);
}

}  // namespace
}  // namespace korva::test
