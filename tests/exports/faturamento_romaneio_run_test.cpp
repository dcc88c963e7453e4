// The invoicing screen's shipping, load-list and MDF-e tabs played through the shipped
// libfaturel.so with korva-host run: on the demo database as shipped, the shipping branch
// (company 5) ships an order, edits its pending load list (an order linked, another unlinked, the
// truck and a seal), saves and releases it and builds a new one (scripts/roteiros/expedicao.txt);
// an overdue customer's order joins only with a supervisor's login; an authorised load list gets
// its cargo manifest.
#include <gtest/gtest.h>

#include <string>

#include "server/accounts/database_accounts.h"
#include "server/database_setup.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::Roteiro;

class FaturamentoRomaneioRunTest : public testing::Test {
 protected:
  FaturamentoRomaneioRunTest() : db_(true) {}

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::ProcessResult Run(const std::string& script, int empresa = 5) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento", script, {"--empresa", std::to_string(empresa)});
  }

  test::HostDatabase db_;
};

TEST_F(FaturamentoRomaneioRunTest, TheShippingBranchShipsEditsSavesAndReleasesItsLoadLists) {
  auto run = Run(Roteiro("expedicao.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);

  // The order shipped on the shipping tab: the quantities typed, every item shipped.
  EXPECT_NE(Sql("SELECT quantidade_expedido || '|' || quantidade_peso || '|' || quantidade_faturar || '|' || expedido "
                "FROM korva_ven.item_pedido WHERE sequencial_pedido = 2001 ORDER BY sequencial_item_pedido")
                .find("48|49,5|48|1\n||30|1"),
            std::string::npos);
  // Load list 50 released with the truck, its crew, plate and seal; order 2001 in, 2004 out.
  const std::string romaneio = Sql(
      "SELECT expedido, placa_veiculo, uf_placa, numero_lacre, codigo_veiculo, codigo_motorista, codigo_entregador "
      "FROM korva_ven.romaneio WHERE sequencial_romaneio = 50");
  EXPECT_NE(romaneio.find("1\tGHI5J67\tSP\t000300\t41\t41\t42"), std::string::npos) << romaneio;
  const std::string pedidos = Sql(
      "SELECT sequencial_pedido, NVL(sequencial_romaneio, 0), NVL2(usuario_inclusao_romaneio, 'com usuário', '-') "
      "FROM korva_ven.pedido WHERE codigo_empresa = 5 ORDER BY sequencial_pedido");
  // The new load list takes the next number of the sequence.
  for (const char* linha : {"2001\t50\tcom usuário", "2002\t100\tcom usuário", "2003\t100\tcom usuário", "2004\t0\t-"})
    EXPECT_NE(pedidos.find(linha), std::string::npos) << linha << "\n" << pedidos;
  EXPECT_NE(Sql("SELECT expedido, codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = 100").find("1\t5"),
            std::string::npos);
}

TEST_F(FaturamentoRomaneioRunTest, TheShippingTabOpensItsOrderInTheOrderDetailAndReadsItAgain) {
  auto run = Run(
      "form TF_Faturamento\n"
      "type edtPedidoExpedicao = 2001\n"
      "key edtPedidoExpedicao Enter\n"
      "click btnEditarPedido\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect DBText13 = 2001\n"
      "close\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Faturamento\n"
      "expect viewPedidoExpedicao = 2\n"
      "expect dbtNomeClienteExpedicao = Mercado Bom Preço Ltda\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_DigitacaoPedidoDetalhe"), std::string::npos);
}

TEST_F(FaturamentoRomaneioRunTest, AnOverdueCustomersOrderJoinsOnlyWithASupervisorsLogin) {
  Sql("UPDATE korva_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 5");
  Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, "
      "codigo_cliente, id_especie_cobranca, data_vencimento, valor) VALUES (900, 4321, 5, 13, 1, "
      "TO_DATE('02/01/2026', 'DD/MM/YYYY'), 510)");
  server::SetAccountPassword(*server::OpenDatabase(db_.Path()), "SUPERVISOR", "lib3ra");
  Sql("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, "
      "permite_cliente_dev_romaneio) VALUES (9, 9, 'Supervisora', 'SUPERVISOR', 1)");
  auto run = Run(
      "form TF_Faturamento\n"
      "page pgcPrincipal = Romaneio\n"
      "grid viewPedidosExpedidos mark 1\n"
      "grid viewPedidosExpedidos mark 2\n"
      "click btnAdicionar\n"
      "click btnGravaRomaneio\n"
      "message Yes Deseja liberar o Romaneio para o Faturamento?\n"
      "message Yes O cliente \"13 - Maria da Silva\" possui título vencido desde 02/01/2026. Confirma a inclusão "
      "deste pedido no Romaneio?\n"
      "form TF_Login_Confirmacao\n"
      "type Usuario = supervisor\n"
      "type Senha = lib3ra\n"
      "click B_OK\n"
      "form TF_Faturamento\n"
      "expect edtRomaneio = Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("lib3ra"), std::string::npos) << "the password was shown";
  const std::string pedidos =
      Sql("SELECT sequencial_pedido, sequencial_romaneio, usuario_inclusao_romaneio FROM korva_ven.pedido "
          "WHERE sequencial_pedido IN (2002, 2003) ORDER BY 1");
  EXPECT_NE(pedidos.find("2002\t100\tSUPERVISOR"), std::string::npos) << pedidos;
  EXPECT_NE(pedidos.find("2003\t100\t"), std::string::npos) << pedidos;
}

TEST_F(FaturamentoRomaneioRunTest, AnAuthorisedLoadListGetsItsCargoManifest) {
  // The demo's first load list invoiced and its notes authorised.
  Sql("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao, origem, "
      "data_saida, valor_total, peso_bruto) SELECT 900 + sequencial_pedido, 1, sequencial_pedido, 'I', 'A', SYSDATE, "
      "1000, 100 FROM korva_ven.pedido WHERE sequencial_romaneio = 1");
  Sql("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = 1");
  Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.3");
  const std::string gera =
      "form TF_Faturamento\n"
      "page pgcPrincipal = MDFe\n"
      "expect grdMDFeDBTableView1 = 1\n"
      "grid grdMDFeDBTableView1 mark 1\n"
      "click btnGerarMDFe\n";
  // The demo carrier issues no transport documents of its own: the manifest goes out in the
  // company's name, which needs a carrier with the company's CNPJ (the demo's own fleet).
  Sql("DELETE FROM korva_ven.transportadora WHERE id_transportadora = 2");
  auto recusa = Run(gera +
                        "message-containing OK não foi encontrada uma transportadora com o mesmo CNPJ cadastrado.\n"
                        "close\n",
                    1);
  ASSERT_EQ(recusa.exitCode, 0) << recusa.output;
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_fis.mdfe").find("\n0"), std::string::npos);

  Sql("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, "
      "cgc) VALUES (2, 21, 2, 'Korva Frota Própria', '11222333000181')");
  auto run = Run(gera +
                     "message OK Operação concluída.\n"
                     "expect grdMDFeDBTableView1 = 0\n"
                     "check cbMDFeAbertos on\n"
                     "expect grdMDFeDBTableView1 ~ Aberto\n"
                     "grid grdMDFeDBTableView1 mark 1\n"
                     "click b_eDocMDFe\n"
                     "form TF_eDoc\n"
                     "expect cxGridDBTVMDFe = 1\n"
                     "close\n"
                     "form TF_Faturamento\n"
                     "close\n",
                 1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string mdfe = Sql(
      "SELECT numero_mdfe, serie, modelo_codigo_documento, situacao_mdfe, emitente_razao_social, total_valor_mercadoria_transp "
      "FROM korva_fis.mdfe WHERE sequencial_romaneio = 1");
  EXPECT_NE(mdfe.find("1\t1\t58\tD\tKorva Demonstração Ltda\t3000"), std::string::npos) << mdfe;
}

}  // namespace
}  // namespace korva
