#include <gtest/gtest.h>

#include "integrations/webhooks/reclassificacao.h"
#include "reclassificacao_fixture.h"

namespace korva::test {
namespace {

using integrations::TReclassificacao;

class ReclassificacaoTest : public ::testing::Test {
 protected:
  ReclassificacaoFixture f;

  std::string Posta(const std::string& id, const std::string& operacao, const std::string& tipo) {
    TReclassificacao reclassificacao(f.Db().Database());
    return reclassificacao.Post_Reclassificacao(id, operacao, tipo, "N");
  }
};

TEST_F(ReclassificacaoTest, InboundInvoicePostsTheReceivedChildrenOfItsComposition) {
  EXPECT_EQ(Posta("900", "I", "NF"), "OK");
  ASSERT_EQ(f.Server().RequestCount(), 1u);
  EXPECT_EQ(f.Server().LastRequest().body,
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":900,"dados":{)"
            R"("codigo_empresa":1,"data":"2026-03-10 00:00:00","documento":"NE900","itens":[)"
            R"({"codigo_produto_origem":"50","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"51","codigo_almoxarifado_destino":3,"id_endereco_destino":" ",)"
            R"("quantidade":2,"peso":15},)"
            R"({"codigo_produto_origem":"50","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"52","codigo_almoxarifado_destino":3,"id_endereco_destino":" ",)"
            R"("quantidade":6,"peso":9.5}]}})");
  EXPECT_EQ(f.Text("SELECT identificador || '|' || chave FROM korva_mat.integracao_log"), "INCLUSÃO|900");
}

TEST_F(ReclassificacaoTest, LoadListTakesItsEarliestOrderAndTheLotsOfAllOrders) {
  EXPECT_EQ(Posta("30", "I", "FAT"), "OK");
  ASSERT_EQ(f.Server().RequestCount(), 1u);
  EXPECT_EQ(f.Server().LastRequest().body,
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":30,"dados":{)"
            R"("codigo_empresa":2,"data":"2026-03-11 08:00:00","documento":"ROM30","itens":[)"
            R"({"codigo_produto_origem":"P80","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"P70","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
            R"("quantidade":2,"peso":10.25},)"
            R"({"codigo_produto_origem":"P81","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"P70","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
            R"("quantidade":1,"peso":3}]}})");
}

TEST_F(ReclassificacaoTest, ProductionTablesPostTheirLotsAndDebonedChildren) {
  EXPECT_EQ(Posta("40", "I", "OP"), "OK");
  EXPECT_EQ(f.Server().LastRequest().body,
            R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":40,"dados":{)"
            R"("codigo_empresa":1,"data":"2026-03-15 00:00:00","documento":"OP40","itens":[)"
            R"({"codigo_produto_origem":"P70","codigo_almoxarifado_origem":6,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"P80","codigo_almoxarifado_destino":6,"id_endereco_destino":" ",)"
            R"("quantidade":2,"peso":12},)"
            R"({"codigo_produto_origem":"P70","codigo_almoxarifado_origem":6,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"P81","codigo_almoxarifado_destino":6,"id_endereco_destino":" ",)"
            R"("quantidade":1,"peso":2}]}})");
  EXPECT_EQ(Posta("41", "U", "EP"), "OK");
  EXPECT_EQ(f.Server().LastRequest().body,
            R"({"documento":"Reclassificacao","operacao":"update","id_integracao":41,"dados":{)"
            R"("codigo_empresa":1,"data":"2026-03-16 00:00:00","documento":"EP41","itens":[)"
            R"({"codigo_produto_origem":"51","codigo_almoxarifado_origem":8,"id_endereco_origem":" ",)"
            R"("codigo_produto_destino":"P60","codigo_almoxarifado_destino":8,"id_endereco_destino":" ",)"
            R"("quantidade":2,"peso":35.5}]}})");
  EXPECT_EQ(f.Text("SELECT identificador FROM korva_mat.integracao_log WHERE chave = '41'"), "ALTERAÇÃO");
  // Table 41 is no reclassification table, and table 40 deboned nothing.
  EXPECT_EQ(Posta("41", "I", "OP"), "OK");
  EXPECT_EQ(Posta("40", "I", "EP"), "OK");
  EXPECT_EQ(f.Server().RequestCount(), 2u);
}

TEST_F(ReclassificacaoTest, DeletionIsPostedAndLoggedAsDeletion) {
  EXPECT_EQ(Posta("30", "D", "FAT"), "OK");
  EXPECT_EQ(f.Server().LastRequest().method, "POST");
  EXPECT_NE(f.Server().LastRequest().body.find(R"("operacao":"delete")"), std::string::npos);
  EXPECT_EQ(f.Text("SELECT identificador FROM korva_mat.integracao_log"), "EXCLUSÃO");
}

TEST_F(ReclassificacaoTest, NothingToPostIsOk) {
  // Another type, another key, and a key that is no number find no document.
  EXPECT_EQ(Posta("900", "I", "FAT"), "OK");
  EXPECT_EQ(Posta("901", "I", "NF"), "OK");
  EXPECT_EQ(Posta("abc", "I", "NF"), "OK");
  // A reception of other products.
  f.Db().Execute("DELETE FROM korva_ven.composicao");
  EXPECT_EQ(Posta("900", "I", "NF"), "OK");
  EXPECT_EQ(f.Server().RequestCount(), 0u);
  EXPECT_EQ(f.Number("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0.0);
}

TEST_F(ReclassificacaoTest, ResourceOffPostsNothing) {
  f.Db().Execute("UPDATE korva_mat.integracao_api SET url = NULL");
  EXPECT_EQ(Posta("900", "I", "NF"), "OK");
  f.Db().Execute("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:1'");
  f.Db().Execute("DELETE FROM korva_mat.integracao_recurso");
  EXPECT_EQ(Posta("900", "I", "NF"), "OK");
  EXPECT_EQ(f.Server().RequestCount(), 0u);
}

TEST_F(ReclassificacaoTest, OnlySameProductItemsIsAnError) {
  f.Db().Execute("DELETE FROM korva_ven.item_recepcao_produto WHERE sequencial_produto <> 60");
  EXPECT_EQ(Posta("900", "I", "NF"), "Não foi encontrado o item para a Reclassificacao informada: 900");
  EXPECT_EQ(f.Server().RequestCount(), 0u);
}

TEST_F(ReclassificacaoTest, RefusalOfTheApiIsTheResult) {
  f.Answer(R"({"status":"Erro","message":"Documento ROM30 já integrado"})");
  EXPECT_EQ(Posta("30", "I", "FAT"), "Documento ROM30 já integrado");
  f.Server().Stop();
  EXPECT_NE(Posta("30", "I", "FAT").find("Falha na comunicação"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
