// The card checkout API's stand-in as the checkout client and a paying customer speak to it: the
// token of the client credentials, links refused field by field or made with their page, a card
// refused on the page or pre-authorised into a checkout order, the payments of the link, capture
// and void by the payment's state, and what it keeps across a restart on its folder.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "services/checkout/checkout_service.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

using Json = nlohmann::json;

const Json kLink = {{"Type", "Asset"},        {"name", "Pedido (1001)"},      {"description", "PICANHA - 10,000(KG)"},
                    {"showDescription", "true"}, {"price", "45000"},         {"weight", "10000"},
                    {"shipping", {{"type", "Free"}}}, {"SoftDescriptor", "Pedido1001"}};

class CheckoutServiceTest : public testing::Test {
 protected:
  CheckoutServiceTest() { Inicia(); }
  void Inicia() {
    cliente_.reset();
    service_.emplace(0, pasta_.Path().string());
    cliente_.emplace("127.0.0.1", service_->Port());
  }
  std::string Token() {
    httplib::Client c("127.0.0.1", service_->Port());
    c.set_basic_auth(CheckoutService::kClientIdDemonstracao, CheckoutService::kClientSecretDemonstracao);
    const auto resposta = c.Post("/api/public/v2/token");
    return Json::parse(resposta->body).at("access_token").get<std::string>();
  }
  httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
  // Pays the link's page with a card; the page's text.
  httplib::Result Paga(const std::string& id, const std::string& cartao, const std::string& validade = "12/2039") {
    return cliente_->Post("/link/" + id, "numeroCartao=" + cartao + "&nomeTitular=Ana+Souza&validade=" + validade +
                                             "&cvv=123",
                          "application/x-www-form-urlencoded");
  }
  std::string NumeroDoPedido(const std::string& pagina) {
    const size_t at = pagina.find("orderNumber: ");
    return at == std::string::npos ? "" : pagina.substr(at + 13, 32);
  }

  test::TempDir pasta_;
  std::optional<CheckoutService> service_;
  std::optional<httplib::Client> cliente_;
};

TEST_F(CheckoutServiceTest, TheTokenIsHandedOnlyForTheClientCredentialsAndTheApiOnlyToItsBearer) {
  httplib::Client outro("127.0.0.1", service_->Port());
  outro.set_basic_auth(CheckoutService::kClientIdDemonstracao, "outro");
  const auto recusado = outro.Post("/api/public/v2/token");
  EXPECT_EQ(recusado->status, 401);
  EXPECT_EQ(Json::parse(recusado->body).at("error"), "invalid_client");
  EXPECT_EQ(cliente_->Post("/api/public/v1/products", kLink.dump(), "application/json")->status, 401);
  EXPECT_EQ(cliente_->Post("/api/public/v1/products", Bearer("inventado"), kLink.dump(), "application/json")->status, 401);

  const std::string token = Token();
  EXPECT_EQ(cliente_->Post("/api/public/v1/products", Bearer(token), kLink.dump(), "application/json")->status, 201);
}

TEST_F(CheckoutServiceTest, ALinkIsRefusedFieldByFieldOrMadeWithTheCustomersPage) {
  const std::string token = Token();
  Json ruim = kLink;
  ruim["Type"] = "Brinde";
  ruim["name"] = std::string(129, 'x');
  ruim["price"] = "0";
  ruim["SoftDescriptor"] = "Pedido 1001";
  ruim["shipping"] = {{"type", "Navio"}};
  const auto recusado = cliente_->Post("/api/public/v1/products", Bearer(token), ruim.dump(), "application/json");
  ASSERT_EQ(recusado->status, 400);
  const Json erros = Json::parse(recusado->body).at("modelState");
  for (const char* campo : {"productRequest.type", "productRequest.name", "productRequest.price",
                            "productRequest.softDescriptor"})
    EXPECT_TRUE(erros.contains(campo)) << campo << " " << erros.dump();

  const auto criado = cliente_->Post("/api/public/v1/products", Bearer(token), kLink.dump(), "application/json");
  ASSERT_EQ(criado->status, 201);
  const Json link = Json::parse(criado->body);
  const std::string id = link.at("id");
  EXPECT_EQ(link.at("price"), 45000);
  EXPECT_EQ(link.at("shortUrl"), service_->BaseUrl() + "/link/" + id);
  EXPECT_FALSE(link.contains("expirationDate"));
  EXPECT_EQ(cliente_->Get("/link/" + id)->body.find("R$ 450,00") != std::string::npos, true);
  // Nobody paid it yet: its payments are not found.
  const auto pagamentos = cliente_->Get("/api/public/v1/products/" + id + "/payments", Bearer(token));
  EXPECT_EQ(pagamentos->status, 404);
  EXPECT_TRUE(pagamentos->body.empty());
}

TEST_F(CheckoutServiceTest, ACardPreAuthorisesTheLinkIntoAnOrderThatIsCapturedOrVoided) {
  const std::string token = Token();
  const std::string id =
      Json::parse(cliente_->Post("/api/public/v1/products", Bearer(token), kLink.dump(), "application/json")->body)
          .at("id");
  EXPECT_EQ(Paga(id, "4111111111111112")->status, 400);  // check digit
  EXPECT_EQ(Paga(id, "4111111111111111", "01/2020")->status, 400);
  const std::string negado = NumeroDoPedido(Paga(id, "4000000000000002")->body);
  EXPECT_EQ(service_->PaymentStatus(negado), "Denied");

  const std::string numero = NumeroDoPedido(Paga(id, "4111111111111111")->body);
  ASSERT_EQ(numero.size(), 32u);
  EXPECT_EQ(service_->PaymentStatus(numero), "Authorized");
  EXPECT_NE(Paga(id, "4111111111111111")->body.find("já foi pago"), std::string::npos);

  const Json pagamentos =
      Json::parse(cliente_->Get("/api/public/v1/products/" + id + "/payments", Bearer(token))->body);
  EXPECT_EQ(pagamentos.at("orders").size(), 2u);
  const Json pedido = Json::parse(cliente_->Get("/api/public/v2/orders/" + numero, Bearer(token))->body);
  EXPECT_EQ(pedido.at("cart").at("items").at(0).at("unitPrice"), 45000);
  EXPECT_EQ(pedido.at("payment").at("brand"), "Visa");
  EXPECT_FALSE(pedido.at("payment").at("authorizationCode").get<std::string>().empty());

  // More than was authorised is not captured; the authorised amount, or less, is.
  const std::string caminho = "/api/public/v2/orders/" + numero;
  EXPECT_EQ(Json::parse(cliente_->Put(caminho + "/capture?amount=45001", Bearer(token), "", "")->body).at("success"), false);
  const Json captura = Json::parse(cliente_->Put(caminho + "/capture?amount=40000", Bearer(token), "", "")->body);
  EXPECT_EQ(captura.at("success"), true);
  EXPECT_EQ(captura.at("status"), 2);
  EXPECT_EQ(Json::parse(cliente_->Put(caminho + "/capture", Bearer(token), "", "")->body).at("success"), false);
  EXPECT_EQ(Json::parse(cliente_->Put("/api/public/v2/orders/" + negado + "/void", Bearer(token), "", "")->body).at("status"), 3);
  EXPECT_EQ(Json::parse(cliente_->Put(caminho + "/void", Bearer(token), "", "")->body).at("status"), 5);
  EXPECT_EQ(service_->PaymentStatus(numero), "Voided");
  EXPECT_EQ(cliente_->Put("/api/public/v2/orders/desconhecido/capture", Bearer(token), "", "")->status, 404);
}

TEST_F(CheckoutServiceTest, LinksOrdersAndTokensStayAcrossARestartOnItsFolder) {
  const std::string token = Token();
  const std::string id =
      Json::parse(cliente_->Post("/api/public/v1/products", Bearer(token), kLink.dump(), "application/json")->body)
          .at("id");
  const std::string numero = NumeroDoPedido(Paga(id, "5555666677778884")->body);
  service_->Stop();
  Inicia();
  // The client's stored token still serves, as the API's does.
  EXPECT_EQ(cliente_->Get("/api/public/v1/products/" + id, Bearer(token))->status, 200);
  EXPECT_EQ(service_->OrderNumbers(id), std::vector<std::string>{numero});
  const Json pedido = Json::parse(cliente_->Get("/api/public/v2/orders/" + numero, Bearer(token))->body);
  EXPECT_EQ(pedido.at("payment").at("brand"), "Master");
  EXPECT_EQ(cliente_->Delete("/api/public/v1/products/" + id, Bearer(token))->status, 204);
  service_->Stop();
  Inicia();
  EXPECT_EQ(cliente_->Get("/api/public/v1/products/" + id, Bearer(token))->status, 404);
}

}  // namespace
}  // namespace korva::services
