// The load-list closing and its freight played through the shipped libfaturel.so with
// korva-host run: the invoicing screen opens the detail form from "F&echamento", the user closes
// the freight and the load list, and the database holds the release.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class DetalheRomaneioRunTest : public testing::Test {
 protected:
  DetalheRomaneioRunTest() : db_(false) {
    for (const std::string& sql : {
             std::string("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)"),
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) "
                         "VALUES (1, 'Korva Demonstração Ltda', 'IND')"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             // The screen opens on the session's company; "<Todas>" reads the parameters of code 0.
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao) VALUES (0, 1)"),
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao) VALUES (1, 1)"),
             std::string("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (50, 'Transportes Norte', 1)"),
             std::string("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, "
                         "razao_social, id_entidade) VALUES (5, 5, 'Transportes Norte Ltda', 50)"),
             std::string("INSERT INTO korva_fro.equipamento (codigo_equipamento, capacidade_carga, ativo_inativo) "
                         "VALUES (7, 1000, 'A')"),
             std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido) "
                         "VALUES (1, 'P1', 'PICANHA', 10)"),
             // The session's database user may close freight.
             std::string("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, "
                         "permite_fechamento_frete_venda) SELECT 1, 'Expedição', USER, 1 FROM dual"),
             std::string("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, "
                         "sequencial_transportadora, codigo_veiculo, codigo_modalidade_frete) "
                         "VALUES (900, 1, SYSDATE, 5, 7, 1)"),
             std::string("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
                         "numero_pedido, expedido) VALUES (901, 1, 'A', 900, 901, 1)"),
             std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                         "sequencial_produto, modo_embarque, quantidade, quantidade_faturar, quantidade_expedido, "
                         "quantidade_peso, quantidade_peso_bruto, expedido) VALUES (901, 901, 1, 'B', 3, 3, 3, 30, 1500, 0)"),
         })
      Sql(sql);
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento", script);
  }

  test::HostDatabase db_;
};

TEST_F(DetalheRomaneioRunTest, ClosingALoadListReleasesItForInvoicing) {
  auto run = Run(
      "form TF_Faturamento\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_fechamento\n"
      "form TF_Faturamento_Detalhe_Romaneio\n"
      "expect btnEncerrar = &Fechar Romaneio\n"
      "click btnEncerrar\n"
      "message-containing Yes Deseja fechar o Romaneio?\n"
      "message OK Atenção! É necessário informar o número do lacre!\n"
      "type DBEdit6 = L-90\n"
      "click btnEncerrar\n"
      "message-containing Yes Deseja fechar o Romaneio?\n"
      "expect btnEncerrar = &Reabrir Romaneio\n"
      "close\n"
      "form TF_Faturamento\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Faturamento_Detalhe_Romaneio \"Detalhes Romaneio\""), std::string::npos)
      << run.output;
  const std::string romaneio =
      Sql("SELECT numero_lacre, NVL2(usuario_liberacao_faturamento, 'liberado', 'aberto') FROM korva_ven.romaneio");
  EXPECT_NE(romaneio.find("L-90\tliberado"), std::string::npos) << romaneio;
  EXPECT_NE(Sql("SELECT expedido FROM korva_ven.item_pedido").find("\n1"), std::string::npos);
}

TEST_F(DetalheRomaneioRunTest, FreightIsApportionedAndClosedBeforeTheLoadList) {
  Sql("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1, calcula_frete_automatico = 0");
  Sql("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 0");
  auto run = Run(
      "form TF_Faturamento\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_fechamento\n"
      "form TF_Faturamento_Detalhe_Romaneio\n"
      "page pgc_dados_gerais = Frete\n"
      "type edtValorFreteTabela = 0,5\n"
      "click b_FecharFrete\n"
      "message Yes Deseja fechar o cálculo do frete ?\n"
      "expect b_FecharFrete = Reabrir Frete\n"
      "page pgc_dados_gerais = Dados Gerais\n"
      "type DBEdit6 = L-91\n"
      "click btnEncerrar\n"
      "message-containing Yes Deseja fechar o Romaneio?\n"
      "expect btnEncerrar = &Reabrir Romaneio\n"
      "close\n"
      "form TF_Faturamento\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // 1500 kg on a 1000 kg vehicle at 0.5 per kg.
  EXPECT_NE(Sql("SELECT valor_frete_pagar FROM korva_ven.pedido").find("750"), std::string::npos);
  const std::string romaneio = Sql(
      "SELECT numero_lacre, NVL2(data_fechamento_frete, 'frete fechado', 'frete aberto'), "
      "NVL2(usuario_liberacao_faturamento, 'liberado', 'aberto') FROM korva_ven.romaneio");
  EXPECT_NE(romaneio.find("L-91\tfrete fechado\tliberado"), std::string::npos) << romaneio;
}

}  // namespace
}  // namespace korva
