// The trip-monitoring request frame on its own: the JSON member lookup, the status translation
// and the integration-log writer (situations, identifiers, resource pointers).
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

#include <gtest/gtest.h>

#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using Tela = integrations::TF_IntegracaoMonitoramentoViagens;

// Pins which value a name finds in a JSON text. The first match going down wins, so an id inside
// an earlier object beats a later one at the top. Case and blanks around the name do not matter. A
// name whose value is an object gives an empty text, as do input that is not JSON and an array at
// the top.
TEST(MonitoramentoViagensFrame, MemberLookupIsDepthFirstOverScalarsOnly) {
  const struct {
    // In the raw literals a backslash escape reaches the JSON parser as written, whereas the same
    // escape in an ordinary literal is already the character itself.
    const char* json;
    const char* nome;
    const char* esperado;
  } casos[] = {
      {R"({"a":{"id":1},"id":2})", "id", "1"},
      {R"({"a":[],"id":2})", "id", ""},
      {R"({"a":[3],"id":2})", "id", ""},
      {R"({"lista":[{"id":7}],"id":2})", "id", "7"},
      {R"({"success":true})", "SUCCESS", "true"},
      {R"({" data ":null})", "data", "null"},
      {R"({"data":{"x":1}})", "data", ""},
      {"não é json", "id", ""},
      {R"([{"id":1}])", "id", ""},
      {R"({"nome":"Jo\u00e3o"})", "nome", "Jo\u00e3o"},
      {"{\"nome\":\"Jo\xC3\xA3o\"}", "nome", "Jo?o"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Tela::getCamposJsonString(caso.json, caso.nome), caso.esperado) << caso.json;
}

// The check is static and needs no form or database. The four statuses 400, 401, 403 and 404 have
// a specific text, 422 gets the general one, and 500 passes without an exception.
TEST(MonitoramentoViagensFrame, ClientErrorStatusesRaiseTheirMessages) {
  const std::pair<int, const char*> casos[] = {
      {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
      {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
      {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
      {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
      {422, "Falha de Comunicação"},
  };
  for (const auto& [status, mensagem] : casos) {
    try {
      Tela::TrataStatusCode(status);
      // Reached only if nothing was thrown; it records the failure and lets the remaining statuses
      // run.
      ADD_FAILURE() << status;
    } catch (const Exception& erro) {
      EXPECT_STREQ(erro.what(), mensagem);
    }
  }
  EXPECT_NO_THROW(Tela::TrataStatusCode(200));
  EXPECT_NO_THROW(Tela::TrataStatusCode(500));
}

// Writes log rows through the form and reads them back. Resource 1 starts with a null pointer and
// resource 2 with a date, to show that the pointer moves for one and stays for the other.
TEST(MonitoramentoViagensFrame, LogRowsTakeTheirSituationFromTheStatusAndMoveTheResourcePointer) {
  FixtureDatabase db;
  TestDriver driver;
  db.Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES (7, 'Ravex', 'http://x')");
  db.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "ponteiro_integracao) VALUES (1, 7, 'enviarEntregas', NULL)");
  db.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "ponteiro_integracao) VALUES (2, 7, 'obterRotas', '01/01/2026 00:00:00')");
  auto tela = CreateForm<Tela>();
  // Status, situation and resolve flag. Only 200 gives flag 0. 414 still counts as a client error
  // but 415 is unknown, so the ranges do not simply follow the hundreds.
  const std::tuple<int, const char*, int> casos[] = {
      {200, "Integração Concluida", 0},           {0, "ERRO DESCONHECIDO", 1},
      {414, "Integração Pendente (Cliente)", 1},  {415, "ERRO DESCONHECIDO", 1},
      {511, "Integração Pendente (Servidor)", 1}, {999, "Integração Pendente (Falha)", 1},
  };
  for (const auto& [status, situacao, resolve] : casos) {
    // Leaves exactly one row for the queries without WHERE below.
    db.Execute("DELETE FROM korva_mat.integracao_log");
    // The resource is registered as enviarEntregas and found here in capitals. The 0 gives the
    // insertion word as identifier, and the empty prefix adds no leading blank.
    tela->GravaLogIntegracao("ENVIARENTREGAS", 0, "", "{}", "{}", "12", status, 7);
    EXPECT_EQ(db.Scalar("SELECT situacao FROM korva_mat.integracao_log").AsString(), situacao) << status;
    EXPECT_EQ(db.Scalar("SELECT resolve_integracao FROM korva_mat.integracao_log").AsInteger(), resolve) << status;
    EXPECT_EQ(db.Scalar("SELECT identificador FROM korva_mat.integracao_log").AsString(), "INCLUSÃO");
  }
  // Checked once after all six statuses, so it proves that the pointer was set but not by which
  // call.
  EXPECT_FALSE(db.Scalar("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE "
                         "id_integracao_recurso = 1").IsNull());

  db.Execute("DELETE FROM korva_mat.integracao_log");
  // The 1 gives the alteration word, this time after the prefix and a blank. The pointer must keep
  // its old date even though the status is 200.
  tela->GravaLogIntegracao("obterrotas", 1, "Rota", "{}", "{}", "12", 200, 7);
  EXPECT_EQ(db.Scalar("SELECT identificador FROM korva_mat.integracao_log").AsString(), "Rota ALTERAÇÃO");
  EXPECT_EQ(db.Scalar("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE "
                      "id_integracao_recurso = 2").AsString(),
            "01/01/2026 00:00:00");

  // A resource not registered for the API leaves no row.
  db.Execute("DELETE FROM korva_mat.integracao_log");
  // The unknown resource is passed over silently: no row, and no exception either.
  tela->GravaLogIntegracao("enviarNotasFiscais", 0, "x", "{}", "{}", "12", 200, 7);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_mat.integracao_log").AsInteger(), 0);
}

}  // namespace
}  // namespace korva::test
