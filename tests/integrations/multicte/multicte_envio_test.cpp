// "Envia"/"Reenvia": one AdicionarCarga per authorised note, protocols and log rows stored.
#include "multicte_fixture.h"
#include "support/fakes/multicte_fake.h"

namespace korva::test {
namespace {

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

class MultiCTeEnvioTest : public MultiCTeFixture {
 protected:
  MultiCTeEnvioTest() {
    Execute("UPDATE korva_mat.integracao_api SET url = '" + fake_.BaseUrl() + "'");
    Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) "
            "VALUES (7, 5, 'adicionarcarga')");
    fake_.SituacaoCarga(0, "AgNFe");
  }
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    for (const RecordedRequest& pedido : fake_.Requests("AdicionarCarga")) corpos.push_back(pedido.body);
    return corpos;
  }
  std::string Ultima() { return Progresso().empty() ? "" : Progresso().back(); }

  MultiCTeFake fake_;
};

TEST_F(MultiCTeEnvioTest, ThreeNotesOnlyTheLastClosesTheLoad) {
  const int p1 = Nota(1, "A");
  Nota(2, "T");
  const int p3 = Nota(3, "A");
  fake_.AdicionarCarga(200, "", 900, 11);
  fake_.AdicionarCarga(500, "ok", 900, 12);
  fake_.AdicionarCarga(201, "", 900, 13);
  Mostra();
  form_->btnEnviarNFe->Click();

  const std::vector<std::string> corpos = Corpos();
  ASSERT_EQ(corpos.size(), 3u);
  EXPECT_TRUE(Contem(corpos[0], "<c:FecharCargaAutomaticamente>false<"));
  EXPECT_TRUE(Contem(corpos[1], "<c:FecharCargaAutomaticamente>false<"));
  EXPECT_TRUE(Contem(corpos[2], "<c:FecharCargaAutomaticamente>true<"));
  EXPECT_TRUE(Contem(corpos[0], "<c:NumeroCarga>10</c:NumeroCarga>"));
  EXPECT_TRUE(Contem(corpos[0], "<c:NumeroPedidoEmbarcador>" + std::to_string(p1) + "<"));
  EXPECT_TRUE(Contem(corpos[0], "<Token xmlns=\"Token\">tk-1</Token>"));
  EXPECT_TRUE(Contem(corpos[0], "<c:TipoTomador>Remetente</c:TipoTomador>"));
  EXPECT_TRUE(Contem(corpos[0], "<pe:RazaoSocial>Transportes Rota Ltda</pe:RazaoSocial>"));
  // Properties go in ordinal name order, whatever order they were filled in.
  EXPECT_LT(corpos[0].find("<c:Destinatario>"), corpos[0].find("<c:Distancia>"));
  EXPECT_LT(corpos[0].find("<c:FecharCargaAutomaticamente>"), corpos[0].find("<c:Filial>"));

  EXPECT_EQ(Scalar("SELECT protocolo_integracao FROM korva_ven.romaneio_multicte").AsInteger(), 900);
  EXPECT_EQ(Scalar("SELECT situacao_carga_multicte FROM korva_ven.romaneio_multicte").AsString(), "AgNFe");
  EXPECT_EQ(Scalar("SELECT protocolo_integracao FROM korva_ven.item_multicte WHERE sequencial_pedido = " +
                   std::to_string(p3)).AsInteger(), 13);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_ven.item_multicte WHERE integrado = 0 "
                   "AND protocolo_integracao_carga = 900").AsInteger(), 3);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE resolve_integracao = 0 "
                   "AND situacao = 'Integração Concluída'").AsInteger(), 3);
  EXPECT_FALSE(Contem(Scalar("SELECT MAX(json_envio) FROM korva_mat.integracao_log").AsString(), "tk-1"));
  EXPECT_EQ(Scalar("SELECT mensagem_retorno FROM korva_mat.integracao_log WHERE chave = '1'").AsString(),
            "200 - Integração realizada com sucesso!");
  EXPECT_EQ(form_->btnEnviarNFe->Caption, "Reenvia");
  const std::vector<std::string> linhas = Progresso();
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "NFe: 3 adicionada a carga com sucesso!"), linhas.end());
}

TEST_F(MultiCTeEnvioTest, RefusedAnswerStopsTheSendWithAPendingLog) {
  const int p1 = Nota(1, "A");
  Nota(2, "A");
  Nota(3, "A");
  fake_.AdicionarCarga(200, "", 900, 11);
  fake_.AdicionarCarga(404, "Carga inválida", 0, 0);
  Mostra();
  form_->btnEnviarNFe->Click();

  EXPECT_EQ(Corpos().size(), 2u);
  EXPECT_EQ(Ultima(), "Erro no envio da Carga. (\r\nCódigo Retorno: 404 Mensagem: Carga inválida)");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_ven.item_multicte").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT sequencial_pedido FROM korva_ven.item_multicte").AsInteger(), p1);
  EXPECT_EQ(Scalar("SELECT situacao || '/' || mensagem_retorno FROM korva_mat.integracao_log WHERE chave = '2'")
                .AsString(),
            "Integração Pendente/404 - Carga inválida");
  EXPECT_TRUE(Scalar("SELECT protocolo_integracao FROM korva_ven.romaneio_multicte").IsNull());
}

TEST_F(MultiCTeEnvioTest, MissingCarrierFailsBeforeAnyCall) {
  Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = 999");
  Nota(1, "A");
  fake_.AdicionarCarga(200, "", 900, 11);
  Mostra();
  form_->btnEnviarNFe->Click();
  EXPECT_TRUE(Corpos().empty());
  EXPECT_EQ(Ultima(),
            "Erro no envio da Carga. (\r\nErro na geração do Transportadora. (\r\n"
            "Transportadora não informada ou não localizada.))");
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST_F(MultiCTeEnvioTest, RequestCarriesProductsDriverTrailerAndOnlyItsOwnLists) {
  Execute("INSERT INTO korva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (1, 'Resfriado')");
  Execute("INSERT INTO korva_mat.grupo (codigo_grupo, nome) VALUES (4, 'Frios')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_grupo, peso_liquido, peso_bruto) "
          "VALUES (40, 'Queijo', 4, 1.5, 1.75)");
  for (const char* produto : {"'Q1'", "'Q2'"})
    Execute(std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, "
                        "id_tipo_conservacao) VALUES (") + (produto[2] == '1' ? "1" : "2") + ", " + produto +
            ", 40, 1)");
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, quantidade, "
          "unidade_medida, valor_unitario) VALUES (1, 1, 'Q1', 'Queijo 1', 2, 'KG', 10.5)");
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, quantidade, "
          "unidade_medida, valor_unitario) VALUES (2, 1, 'Q2', 'Queijo 2', 3, 'KG', 7)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) "
          "VALUES (9, 900, 'João Motorista', '111.222.333-44')");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, id_entidade) VALUES (1, 70, 9)");
  Execute("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao) VALUES (55, 'Carreta')");
  Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, codigo_tipo) VALUES (1, 'REB1A23', 55)");
  Execute("UPDATE korva_ven.romaneio SET codigo_motorista = 70, placa_reboque1 = 'REB-1A23'");
  Nota(1, "A");
  Nota(2, "A");
  fake_.AdicionarCarga(200, "", 900, 11);
  Mostra();
  form_->btnEnviarNFe->Click();

  const std::vector<std::string> corpos = Corpos();
  ASSERT_EQ(corpos.size(), 2u) << ::testing::PrintToString(Progresso());
  const std::string produto = "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/"
                              "Dominio.ObjetosDeValor.Embarcador.Pedido\">";
  const std::string& primeiro = corpos[0];
  EXPECT_TRUE(Contem(primeiro, produto + "<ep:Altura>0</ep:Altura>")) << primeiro;
  EXPECT_NE(primeiro.find(produto, primeiro.find(produto) + 1), std::string::npos);
  EXPECT_TRUE(Contem(primeiro, "<ep:ValorUnitario>10.5</ep:ValorUnitario>"));
  EXPECT_TRUE(Contem(primeiro, "<c:TipoCargaEmbarcador><ec:CodigoIntegracao>1</ec:CodigoIntegracao>"
                               "<ec:Descricao>RESFRIADO</ec:Descricao>"));
  EXPECT_TRUE(Contem(primeiro, "<Motorista xmlns=\"http://schemas.datacontract.org/2004/07/"
                               "Dominio.ObjetosDeValor.Embarcador.Carga\"><ec:CPF>111.222.333-44</ec:CPF>"));
  EXPECT_TRUE(Contem(primeiro, "<fr:Reboques><Veiculo>"));
  EXPECT_TRUE(Contem(primeiro, "<fr:Placa>REB1A23</fr:Placa>"));
  EXPECT_TRUE(Contem(primeiro, "<c:ModeloVeicular><ec:CodigoIntegracao>55</ec:CodigoIntegracao></c:ModeloVeicular>"));
  // The second note has no items: its product list is empty, not the first note's.
  EXPECT_FALSE(Contem(corpos[1], produto));
  EXPECT_TRUE(Contem(corpos[1], "<c:Produtos />") || Contem(corpos[1], "<c:Produtos/>")) << corpos[1];
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST_F(MultiCTeEnvioTest, ResendSendsIntegratedNotesAgainWithoutClosingTheLoad) {
  const int pedido = Nota(1, "A");
  Registro(1, 4000, "AgNFe", "");
  Item(1, pedido, 4000, 1, "");
  fake_.AdicionarCarga(200, "", 4000, 77);
  Mostra();
  ASSERT_EQ(form_->btnEnviarNFe->Caption, "Reenvia");
  form_->btnEnviarNFe->Click();

  const std::vector<std::string> corpos = Corpos();
  ASSERT_EQ(corpos.size(), 1u);
  EXPECT_TRUE(Contem(corpos[0], "<c:FecharCargaAutomaticamente>false<"));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_ven.item_multicte").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT protocolo_integracao || '/' || integrado FROM korva_ven.item_multicte").AsString(), "77/0");
  const std::vector<std::string> linhas = Progresso();
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Preparando o reenvio da NFe: 1"), linhas.end());
}

}  // namespace
}  // namespace korva::test
