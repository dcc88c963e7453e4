// The order detail played through the shipped libfaturel.so with korva-host run, opened from the
// order list on the demo's open order 1004: the freight tab (a modality paid by the recipient
// takes back the freight charged to the client), the close offered by the save, the client's
// purchase-order number it requires, and the re-delivery history and commission tabs.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PedidoDetalheRunTest : public testing::Test {
 protected:
  PedidoDetalheRunTest() : db_(true) {
    // The test's own rights in place of the demo user's.
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido, "
            "visualiza_frete_pedido) VALUES (99, USER, 1, 1, 1)");
    for (const char* sql : test::kPedidoAbertoDemo) db_.Sql(sql);
    db_.Sql("UPDATE korva_ven.parametros SET utiliza_frete_pedido = 1");
    // The agent's entity code, which the save's agent field reads back.
    db_.Sql("UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50");
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\n"
                   "type Word_Search = 1004\n"
                   "click B_Localiza\n"
                   "click B_Altera\n"
                   "form TF_DigitacaoPedidoDetalhe\n" +
                       script + "form TF_DigitacaoPedido\nclose\n");
  }

  std::string Pedido(const std::string& colunas) {
    return db_.Sql("SELECT " + colunas + " FROM korva_ven.pedido WHERE numero_pedido = 1004");
  }

  test::HostDatabase db_;
};

TEST_F(PedidoDetalheRunTest, ARecipientPaidModalityTakesTheFreightOffTheClientAndTheSaveClosesTheOrder) {
  auto run = Run(
      "page PageControl1 = &Fretes\n"
      "check chkCobrarFrete on\n"
      "type edtValorFrete = 150\n"
      "select dblkModalidadeFrete = 1 - Contratação do Frete por conta do Destinatário (FOB)\n"
      "expect chkCobrarFrete = off\n"
      "click B_Grava\n"
      "message Yes Fechar o pedido?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido("codigo_modalidade_frete, cobrar_frete_venda, NVL(valor_frete, 0), fechado").find("\n1\t0\t0\t1"),
            std::string::npos)
      << Pedido("codigo_modalidade_frete, cobrar_frete_venda, valor_frete, fechado");
}

TEST_F(PedidoDetalheRunTest, ASenderPaidModalityKeepsTheFreightChargedAndNoKeepsTheOrderOpen) {
  auto run = Run(
      "page PageControl1 = &Fretes\n"
      "select dblkModalidadeFrete = 0 - Contratação do Frete por conta do Remetente (CIF)\n"
      "check chkCobrarFrete on\n"
      "type edtValorFrete = 150\n"
      "click B_Grava\n"
      "message No Fechar o pedido?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido("codigo_modalidade_frete, cobrar_frete_venda, valor_frete, fechado").find("\n0\t1\t150\t0"),
            std::string::npos)
      << Pedido("codigo_modalidade_frete, cobrar_frete_venda, valor_frete, fechado");
}

TEST_F(PedidoDetalheRunTest, AClientThatRequiresItsPurchaseOrderNumberIsNotSavedWithoutIt) {
  db_.Sql("UPDATE korva_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 11");
  db_.Sql("UPDATE korva_ven.pedido SET pedido_cliente = 'S/N' WHERE numero_pedido = 1004");
  auto run = Run(
      "click B_Grava\n"
      "message OK Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!\n"
      "page PageControl1 = &Entrega\n"
      "type DBEdit12 = PC-77\n"
      "click B_Grava\n"
      "message No Fechar o pedido?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido("pedido_cliente").find("\nPC-77"), std::string::npos) << Pedido("pedido_cliente");
}

TEST_F(PedidoDetalheRunTest, ARedeliveredOrderShowsItsHistoryAndTheCommissionTabItsEntries) {
  for (const char* sql : {
           "UPDATE korva_ven.pedido SET reentrega = 1 WHERE numero_pedido = 1004",
           "INSERT INTO korva_ven.motivo_ocorrencia (codigo_motivo_ocorrencia, descricao) VALUES (3, 'Cliente ausente')",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
           "codigo_motivo_ocorrencia, observacao, usuario, data_criacao) "
           "SELECT 40, sequencial_pedido, 'R', 3, 'Portão fechado', 'MARIA', SYSDATE - 2 FROM korva_ven.pedido "
           "WHERE numero_pedido = 1004",
           "INSERT INTO korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega, "
           "situacao, id_boletim_ocorrencia_dev, usuario, data) SELECT sequencial_pedido, 2, 'F', 40, 'MARIA', "
           "SYSDATE - 1 FROM korva_ven.pedido WHERE numero_pedido = 1004",
           "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (1, 'Venda', 'C')",
           "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (2, 'Estorno', 'D')",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "codigo_representante, sequencial_pedido, documento, data_criacao, valor_base, aliquota_comissao, "
           "valor_comissao) SELECT 1, 1, 5, sequencial_pedido, 'NF 10', SYSDATE, 1000, 2, 20 FROM korva_ven.pedido "
           "WHERE numero_pedido = 1004",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "codigo_representante, sequencial_pedido, documento, data_criacao, valor_base, aliquota_comissao, "
           "valor_comissao) SELECT 2, 2, 5, sequencial_pedido, 'DEV 3', SYSDATE, 250, 2, 5 FROM korva_ven.pedido "
           "WHERE numero_pedido = 1004",
       })
    db_.Sql(sql);
  auto run = Run(
      "page PageControl1 = &Entrega\n"
      "page pgcEntrega = Histórico Reentrega\n"
      "expect grdHistoricoReentrega = 1\n"
      "page PageControl1 = Comissão\n"
      "expect grdComissao = 2\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(PedidoDetalheRunTest, ANewOrdersClientProposesItsFreightModality) {
  db_.Sql("UPDATE korva_fin.cliente SET codigo_modalidade_frete = 2, cobrar_frete_venda = 0 WHERE codigo_cliente = 11");
  auto run = db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                     "form TF_DigitacaoPedido\n"
                     "click B_Novo\n"
                     "form TF_DigitacaoPedidoDetalhe\n"
                     "type DBEdit1 = 50\n"
                     "type DBEdit4 = 11\n"
                     "page PageControl1 = &Fretes\n"
                     "expect dblkModalidadeFrete = 2 - Contratação do Frete por conta de Terceiros\n"
                     "close\n"
                     "message No Dados alterados. Deseja gravar o registro?\n"
                     "form TF_DigitacaoPedido\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace korva
