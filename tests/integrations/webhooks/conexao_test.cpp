#include <gtest/gtest.h>

#include "integrations/webhooks/conexao.h"
#include "platform/base/exceptions.h"
#include "webhooks_fixture.h"

namespace korva::test {
namespace {

using integrations::TConexao;

class ConexaoTest : public ::testing::Test {
 protected:
  WebhooksFixture f;
  int status = 0;

  std::string Envia(const std::string& modo = "N", const std::string& chave = "77", const std::string& letra = "I") {
    TConexao conexao(f.Db().Database());
    nlohmann::ordered_json documento = TConexao::RetornaHeadJson("Reclassificacao", "insert", chave);
    documento["dados"] = {{"senha", "nao-mostrar"}, {"peso", 1.5}};
    return conexao.RequestJson("quorivelwebhooks", "I", WebhooksFixture::kServico, chave, documento, status, letra,
                               modo);
  }
  std::string Falha(const std::string& modo = "N", const std::string& chave = "77") {
    try {
      Envia(modo, chave);
    } catch (const Exception& erro) {
      return erro.what();
    }
    ADD_FAILURE() << "no exception";
    return "";
  }
  std::string Log(const std::string& colunas, int linha = 1) {
    return f.Text("SELECT " + colunas + " FROM (SELECT l.*, ROWNUM n FROM (SELECT * FROM korva_mat.integracao_log "
                  "ORDER BY id_integracao_log) l) WHERE n = " + std::to_string(linha));
  }
};

TEST_F(ConexaoTest, SendsTheDocumentWithBasicAuthAndLogsTheCall) {
  EXPECT_EQ(Envia(), "OK");
  const RecordedRequest pedido = f.Server().LastRequest();
  EXPECT_EQ(pedido.method, "POST");
  EXPECT_EQ(pedido.path, WebhooksFixture::kCaminho) << "one slash before the service path";
  EXPECT_EQ(pedido.Header("Authorization"), "Basic aW50ZWdyYWRvcjpzM25oNA==");  // integrador:s3nh4, trimmed
  EXPECT_EQ(pedido.Header("Content-Type"), "application/json");
  EXPECT_EQ(pedido.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(pedido.body,
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77,"dados":{"senha":"nao-mostrar","peso":1.5}})");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(Log("situacao || '|' || identificador || '|' || chave || '|' || resolve_integracao"),
            "Integração Concluida|INCLUSÃO|77|0");
  EXPECT_EQ(Log("json_envio"),
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77,"dados":{"senha":"********","peso":1.5}})");
  EXPECT_EQ(Log("json_retorno"), R"({"status":"OK","message":"Recebido"})") << "mensagem renamed";
  EXPECT_EQ(f.Text("SELECT ultima_mensagem FROM korva_mat.integracao_recurso"), "Integração OK");
  EXPECT_EQ(f.Text("SELECT LENGTH(ponteiro_integracao) FROM korva_mat.integracao_recurso"), "19");
}

TEST_F(ConexaoTest, OtherModesReturnTheAnswer) {
  EXPECT_EQ(Envia("S"), R"({"status":"OK","message":"Recebido"})");
  f.Answer(R"({"message":"sem status aqui", "x":"status"})");
  EXPECT_EQ(Envia(), R"({"message":"sem status aqui", "x":"status"})") << "no status member: the answer itself";
}

TEST_F(ConexaoTest, FindsTheApiOnlyByItsWholeName) {
  f.Db().Execute("UPDATE korva_mat.integracao_api SET nome = 'QuorivelWebhooks Produção'");
  TConexao conexao(f.Db().Database());
  EXPECT_TRUE(conexao.RecursoHabilitado("QuorivelWebhooks", "reclassificacao"));
  EXPECT_EQ(conexao.RetornaNomeServico("quorivelwebhooks", "RECLASSIFICACAO"), WebhooksFixture::kServico);
  EXPECT_EQ(conexao.RetornaNomeServico("quorivelwebhooks", "Outro"), "Outro");
  status = 7;
  EXPECT_EQ(Envia(), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  EXPECT_EQ(status, 7);
  EXPECT_EQ(f.Server().RequestCount(), 0u);
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0.0);

  f.Db().Execute("UPDATE korva_mat.integracao_api SET nome = 'QuorivelWebhooks', url = NULL");
  EXPECT_FALSE(conexao.RecursoHabilitado("QuorivelWebhooks", "Reclassificacao"));
  EXPECT_EQ(Envia(), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
}

TEST_F(ConexaoTest, RefusedStatusRaisesItsMessageAndIsLoggedTwice) {
  f.Answer(R"({"status":"Erro","message":"Produto 12 sem estoque"})");
  EXPECT_EQ(Falha(), "Produto 12 sem estoque");
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 2.0);
  EXPECT_EQ(Log("situacao || '|' || resolve_integracao"), "Integração Concluida|0");
  EXPECT_EQ(Log("situacao || '|' || resolve_integracao", 2), "Integração Pendente (Cliente)|1");
  EXPECT_EQ(Log("json_retorno", 2), R"({"errorCode":"404","status":"Erro","message":"Produto 12 sem estoque"})");
}

TEST_F(ConexaoTest, MalformedAnswerRaisesAfterLoggingTheAnswer) {
  f.Answer(R"({"resultado":"OK"})");
  const std::string mensagem =
      "Atenção Json fora do padrão esperado pelo Quorivel ERP! Campos esperados: status e message, por favor "
      "verifique!";
  EXPECT_EQ(Falha(), mensagem);
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 1.0);
  EXPECT_EQ(Log("json_retorno"), R"({"resultado":"OK"})");
  EXPECT_EQ(Log("mensagem_retorno"), mensagem);
  EXPECT_EQ(Log("situacao"), "Integração Pendente (Cliente)");
}

TEST_F(ConexaoTest, HttpErrorStatusesAreReturnedAndLogged) {
  struct Caso {
    int status;
    std::string corpo;
    std::string resultado;
    std::string situacao;
  };
  const Caso casos[] = {
      {403, "", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
       "Integração Pendente (Cliente)"},
      {403, "proibido", "proibido", "Integração Pendente (Cliente)"},
      {415, R"({"status":"Erro"})", R"({"status":"Erro"})", "ERRO DESCONHECIDO"},
      {503, "fora do ar", "fora do ar", "Integração Pendente (Servidor)"},
  };
  for (const Caso& caso : casos) {
    f.Db().Execute("DELETE FROM korva_mat.integracao_log");
    f.Answer(caso.corpo, caso.status);
    EXPECT_EQ(Envia(), caso.resultado) << caso.status;
    EXPECT_EQ(status, caso.status);
    EXPECT_EQ(Log("situacao || '|' || resolve_integracao"), caso.situacao + "|1") << caso.status;
    EXPECT_EQ(Log("json_retorno"), caso.resultado) << caso.status;
  }
}

TEST_F(ConexaoTest, RefusedConnectionIsLoggedAsServerOffline) {
  f.Server().Stop();
  EXPECT_NE(Falha().find("127.0.0.1"), std::string::npos);
  EXPECT_EQ(Log("situacao || '|' || resolve_integracao"), "Conexão Recusada (Servidor não está online)|1");
  EXPECT_EQ(f.Text("SELECT ultima_mensagem FROM korva_mat.integracao_recurso"), "Não Houve Integração");
}

TEST_F(ConexaoTest, LaterCallSupersedesPendingRowsOfTheSameKey) {
  f.Answer("fora do ar", 500);
  Envia();
  Envia("N", "78");
  f.Db().Execute("UPDATE korva_mat.integracao_recurso SET ultima_mensagem = 'marca', ponteiro_integracao = 'x'");
  Envia();
  // The third call (key 77) supersedes the first; the second (key 78) stays pending.
  EXPECT_EQ(Log("resolve_integracao || '|' || id_resolve_integracao"), "0|3");
  EXPECT_EQ(Log("resolve_integracao || '|' || NVL(id_resolve_integracao, 0)", 2), "1|0");
  EXPECT_EQ(Log("resolve_integracao", 3), "1");
  EXPECT_EQ(f.Text("SELECT ultima_mensagem || ponteiro_integracao FROM korva_mat.integracao_recurso"), "marcax");
  // A call logged under another operation leaves them alone.
  TConexao conexao(f.Db().Database());
  conexao.RequestJson("QuorivelWebhooks", "I", WebhooksFixture::kServico, "77", nlohmann::ordered_json::object(),
                      status, "D", "N");
  EXPECT_EQ(Log("resolve_integracao", 3), "1");
  EXPECT_EQ(Log("identificador", 4), "EXCLUSÃO");
}

TEST_F(ConexaoTest, UnregisteredResourceIsSentWithoutALogRow) {
  f.Server().On("POST", "/outro", FakeReply::Json(R"({"status":"OK","message":""})"));
  TConexao conexao(f.Db().Database());
  EXPECT_EQ(conexao.RequestJson("QuorivelWebhooks", "I", "outro", "1", nlohmann::ordered_json::object(), status, "I",
                                "N"),
            "OK");
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0.0);
}

// While the shared session holds the write lock the row waits for its transaction to end and
// is then committed by itself: it stays when the transaction commits and when it rolls back
// (the invoicing run undoes its work after a failed reclassification, never the log of it).
TEST_F(ConexaoTest, LogsWhileTheSharedConnectionHoldsAWriteTransaction) {
  data::Database& principal = f.Db().Database();
  principal.StartTransaction();
  f.Db().Execute("UPDATE korva_mat.integracao_api SET dominio = 'x'");
  EXPECT_EQ(Envia(), "OK");
  principal.Commit();
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 1.0);
  EXPECT_EQ(Log("situacao"), "Integração Concluida");

  principal.StartTransaction();
  f.Db().Execute("UPDATE korva_mat.integracao_api SET dominio = 'y'");
  f.Answer(R"({"status":"ERRO","message":"sem saldo"})");
  EXPECT_NE(Falha(), "");
  principal.Rollback();
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_api WHERE dominio = 'y'"), 0.0);
  // The refused call's rows (its answer and its refusal) outlive the rollback.
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE id_integracao_log > 1"), 2.0);
}

TEST_F(ConexaoTest, MissingSequenceFailsTheCall) {
  f.Db().Execute("DROP SEQUENCE korva_mat.sq_integracao_log");
  EXPECT_EQ(Falha(), "Sequence korva_mat.sq_integracao_log não existe!");
}

TEST(ConexaoHelpers, OperationAndHead) {
  EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
  EXPECT_EQ(TConexao::RetornaOperacao("Inclui"), "insert");
  EXPECT_EQ(TConexao::RetornaOperacao("U"), "update");
  EXPECT_EQ(TConexao::RetornaOperacao(""), "update");
  EXPECT_EQ(TConexao::RetornaHeadJson("Doc", "delete", "15").dump(),
            R"({"documento":"Doc","operacao":"delete","id_integracao":15})");
}

}  // namespace
}  // namespace korva::test
