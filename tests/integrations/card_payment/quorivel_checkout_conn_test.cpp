/*
 * Drives the checkout connection against a local fake server and a fixture database, and checks
 * what a call leaves behind: the returned text, the status and raw answer written to its
 * arguments, and the row in integracao_log. The tests first prepare the token, the server or the
 * API row and then call through one shared helper. The last test needs no connection: it checks
 * how credentials are masked in JSON and in plain text.
 */
#include <gtest/gtest.h>

#include "checkout_fixture.h"
#include "support/fakes/dropping_server.h"
#include "support/fakes/http_fake.h"
#include "integrations/rest/integracao_registro.h"
#include "integrations/rest/quorivel_checkout_conn.h"

namespace korva::test {
namespace {

using integrations::TAutenticacao;
using integrations::TQuorivelCheckoutConn;

class QuorivelCheckoutConnTest : public ::testing::Test {
 protected:
  CheckoutFixture f;
  TQuorivelCheckoutConn conn{f.Db().Database()};
  int status = 0;
  std::string retorno;

  // The call overwrites the members status and retorno, so a test reads them after Chama and can
  // preset them before it. The default operation "G" makes a GET and is logged as CONSULTA.
  std::string Chama(const std::string& recurso, const std::string& parametro, TAutenticacao autenticacao,
                    const std::string& operacao = "G") {
    return conn.RequestJson("7", operacao, CheckoutFake::kOrdersPath, recurso, "100", nlohmann::json::object(),
                            parametro, status, retorno, operacao, autenticacao, false, true);
  }
};

TEST_F(QuorivelCheckoutConnTest, JoinsTheParameterWithOneSlashAndKeepsItsQuery) {
  f.Fake().RequireBearer("");
  f.Fake().SetTransactionStatus("ORD-1", 2, 5);
  // The parameter has no leading slash and carries its own query. The join puts one slash after
  // the orders path, and what follows "?" arrives as the query, not as path text.
  EXPECT_EQ(Chama("CapturarTransacao", "ORD-1/capture?amount=100", TAutenticacao::BASIC, "U"), "OK");
  EXPECT_EQ(f.Fake().Server().LastRequest().path, "/api/public/v2/orders/ORD-1/capture");
  EXPECT_EQ(f.Fake().Server().LastRequest().query, "amount=100");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(retorno, R"({"success":true,"status":2})");
}

// Both calls go through the same connection object, so the Basic header of the first must not
// survive into the second. The exact comparison would also fail if both values ended up in one
// header.
TEST_F(QuorivelCheckoutConnTest, BearerAfterBasicSendsOnlyTheToken) {
  f.SetValidToken();
  f.Fake().RequireBearer("");
  Chama("", "ORD-1", TAutenticacao::BASIC);
  EXPECT_TRUE(f.Fake().Server().LastRequest().Header("Authorization").rfind("Basic ", 0) == 0);
  Chama("", "ORD-1", TAutenticacao::OAUTH2);
  EXPECT_EQ(f.Fake().Server().LastRequest().Header("Authorization"), std::string("Bearer ") + CheckoutFixture::kToken);
  // Without a resource name nothing is logged.
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0.0);
}

TEST_F(QuorivelCheckoutConnTest, HttpErrorIsTheErrorJsonAndAPendingLogRow) {
  f.SetValidToken();
  // The fake does not know ORD-X and answers 404. That is logged as pending on the client's side,
  // and the row keeps the very JSON handed to the caller.
  const std::string resultado = Chama("ConsultarPagamentoCheckoutOrderNumber", "ORD-X", TAutenticacao::OAUTH2);
  EXPECT_EQ(resultado, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar a requisição: o checkout de )"
                       R"(cartão não encontrou o registro pedido (HTTP 404)."})");
  EXPECT_EQ(status, 404);
  EXPECT_EQ(f.Text("SELECT situacao || '/' || resolve_integracao || '/' || identificador FROM korva_mat.integracao_log"),
            "Integração Pendente (Cliente)/1/CONSULTA");
  EXPECT_EQ(f.Text("SELECT json_retorno FROM korva_mat.integracao_log"), resultado);
}

TEST_F(QuorivelCheckoutConnTest, ApiWithoutUrlAnswers500AndIsLogged) {
  f.Db().Execute("UPDATE korva_mat.integracao_api SET url = NULL");
  // The errorCode reads "404" although status is 500, and a refused connection gives the same
  // code, so the two must not be taken for the same number. With the URL gone the resource also
  // counts as not enabled, though its own row was not touched.
  EXPECT_EQ(Chama("CapturarTransacao", "ORD-1", TAutenticacao::OAUTH2),
            R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  EXPECT_EQ(status, 500);
  EXPECT_EQ(f.Text("SELECT situacao FROM korva_mat.integracao_log"), "Integração Pendente (Servidor)");
  EXPECT_FALSE(conn.RecursoHabilitado("7", "CapturarTransacao"));
}

TEST_F(QuorivelCheckoutConnTest, RefusedConnectionKeepsTheStatus) {
  f.Fake().Server().Stop();
  // An arbitrary preset: finding it again afterwards shows that a failed connection does not write
  // status, so a caller that reuses the variable still sees the old value.
  status = 123;
  EXPECT_EQ(Chama("CapturarTransacao", "ORD-1", TAutenticacao::OAUTH2),
            R"({"errorCode":"404","status":"Erro","message":"Erro ao executar a requisição: o checkout de cartão não )"
            R"(respondeu. Verifique se o serviço está ativo e tente novamente."})");
  EXPECT_EQ(status, 123);
}

// What the clerk reads of each failure, in Portuguese, while the log keeps the checkout's answer.
TEST_F(QuorivelCheckoutConnTest, EachFailureReadsAsTheClerksMessage) {
  f.SetValidToken();
  struct Caso {
    const char* nome;
    int status;
    std::string corpo;
    TAutenticacao autenticacao;
    std::string mensagem;
  };
  // The 400 case turns the modelState keys productRequest.price and productRequest.name into
  // "valor, nome", in their order of arrival. The two 401 cases read differently: with OAUTH2 the
  // message names the token, with BASIC the user or password.
  const Caso casos[] = {
      {"documento recusado", 400,
       R"({"message":"The request is invalid.","modelState":{"productRequest.price":["The price field must be a )"
       R"(whole number of cents greater than 0."],"productRequest.name":["The name field is required."]}})",
       TAutenticacao::OAUTH2,
       "Erro ao executar a requisição: o checkout de cartão recusou o documento (HTTP 400): verifique valor, nome."},
      {"token recusado", 401, R"({"message":"Authorization has been denied for this request."})", TAutenticacao::OAUTH2,
       "Erro ao executar a requisição: o checkout de cartão recusou o token de acesso (HTTP 401). Verifique o cadastro "
       "da API."},
      {"usuário recusado", 401, R"({"error":"invalid_client"})", TAutenticacao::BASIC,
       "Erro ao executar a requisição: o checkout de cartão recusou o usuário ou a senha (HTTP 401). Verifique o "
       "cadastro da API."},
      {"erro do checkout", 500, "Internal Server Error", TAutenticacao::OAUTH2,
       "Erro ao executar a requisição: o checkout de cartão respondeu com erro (HTTP 500). Tente novamente mais tarde."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Registering the same route again replaces the answer of the previous pass.
    f.Fake().Server().On("GET", std::string("/") + CheckoutFake::kOrdersPath + "/ORD-X",
                         FakeReply::Json(caso.corpo, caso.status));
    const std::string resultado = Chama("ConsultarPagamentoCheckoutOrderNumber", "ORD-X", caso.autenticacao);
    // MensagemDoResultado takes the readable message out of the returned JSON, while retorno keeps
    // the body as received. The log joins the two with "Resposta: " between them. Earlier passes
    // leave their rows, hence the newest is read first.
    EXPECT_EQ(integrations::MensagemDoResultado(resultado), caso.mensagem);
    EXPECT_EQ(retorno, caso.corpo);
    EXPECT_NE(f.Text("SELECT json_retorno FROM korva_mat.integracao_log ORDER BY id_integracao_log DESC")
                  .find(caso.mensagem + " Resposta: "),
              std::string::npos);
  }
}

// A checkout that dies while it holds the request is told as not answering, not as a false 404.
TEST_F(QuorivelCheckoutConnTest, ACheckoutCutOffMidwayDidNotAnswer) {
  DroppingServer morto;
  f.Db().Execute("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(morto.Port()) + "'");
  EXPECT_EQ(integrations::MensagemDoResultado(Chama("CapturarTransacao", "ORD-1", TAutenticacao::OAUTH2)),
            "Erro ao executar a requisição: o checkout de cartão não respondeu. Verifique se o serviço está ativo e "
            "tente novamente.");
  // One dropped connection means that the request was sent once and not repeated after the cut.
  EXPECT_EQ(morto.Dropped(), 1);
}

// Resource names match without regard to case, and API 8, which has no such resource, gives false
// rather than an error. A service name that is not registered comes back as it was given, while an
// id that is not a number throws.
TEST_F(QuorivelCheckoutConnTest, ResourceLookUps) {
  EXPECT_TRUE(conn.RecursoHabilitado("7", "capturartransacao"));
  EXPECT_FALSE(conn.RecursoHabilitado("8", "CapturarTransacao"));
  EXPECT_EQ(conn.RetornaNomeServico("7", "TOKEN"), CheckoutFake::kTokenPath);
  EXPECT_EQ(conn.RetornaNomeServico("7", "Outro"), "Outro");
  EXPECT_THROW(conn.RetornaNomeServico("sete", "Token"), Exception);
}

TEST(MascaraCredenciais, HidesCredentialsAndTokens) {
  using integrations::MascaraCredenciais;
  // Masking goes by key name and reaches nested objects: the inner password is hidden, while the
  // number in expires_in stays as it is.
  EXPECT_EQ(MascaraCredenciais(R"({"access_token":"abc","expires_in":1200,"user":{"password":"x"}})"),
            R"({"access_token":"********","expires_in":1200,"user":{"password":"********"}})");
  EXPECT_EQ(MascaraCredenciais("client_secret=abc&grant=1"), "client_secret=********&grant=1");
  EXPECT_EQ(MascaraCredenciais(R"({"status":2})"), R"({"status":2})");
  // In plain text a key may merely contain the sensitive word, as x_usuario does. Quotes and the
  // closing brace stay in place, and an empty value gets the mask too.
  EXPECT_EQ(MascaraCredenciais("x_usuario = \"maria\", Senha:abc} token=&y"),
            "x_usuario = \"********\", Senha:********} token=********&y");
  // An address whose path ends in a sensitive word keeps the reason that follows it; its query does
  // not.
  EXPECT_EQ(MascaraCredenciais("Falha na comunicação com http://h:1/ravex/token: Failed to connect"),
            "Falha na comunicação com http://h:1/ravex/token: Failed to connect");
  EXPECT_EQ(MascaraCredenciais("http://h/login?token=abc&x=1"), "http://h/login?token=********&x=1");
  // Long answers that are no JSON (an error page) or nest too deep are masked as text, at once.
  const std::string pagina = "<html>" + std::string(200000, 'x') + " password=segredo&x=1</html>";
  EXPECT_EQ(MascaraCredenciais(pagina), "<html>" + std::string(200000, 'x') + " password=********&x=1</html>");
  std::string fundo;
  // 100,000 objects are opened around one more that holds the token, hence the 100,001 closing
  // braces. The number 1 is replaced by a mask without quotes, as happens in text mode.
  for (int i = 0; i < 100000; ++i) fundo += "{\"a\":";
  EXPECT_EQ(MascaraCredenciais(fundo + "{\"token\":1" + std::string(100001, '}')),
            fundo + "{\"token\":********" + std::string(100001, '}'));
}

}  // namespace
}  // namespace korva::test
