// The opening of the order detail played through the shipped libfaturel.so with korva-host run on
// the demo's open order 1004: the header texts read from the order, the item pop-up with the cut
// commands of a company that cuts orders, and the release of an order whose client could not be
// consulted at SEFAZ (the user's right, a supervisor's login and the reason typed in the dialog).
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_fixture.h"
#include "server/accounts/database_accounts.h"
#include "server/database_setup.h"

namespace korva {
namespace {

using PedidoAberturaRunTest = test::PedidoAbertoRunTest;

TEST_F(PedidoAberturaRunTest, TheHeaderShowsTheOrdersRegionTermsAndTheCutCommandsOfACuttingCompany) {
  db_.Sql("UPDATE korva_ven.parametros SET corte_automatico_pedido = 1");
  db_.Sql("UPDATE korva_ven.pedido SET sequencial_regiao_venda = 1 WHERE numero_pedido = 1004");
  auto run = Run(
      "expect DBText17 = Noroeste\n"
      "expect DBText14 = ( 01) Korva Demonstração Ltda\n"
      "expect DBText4 = 28 dias\n"
      "expect dbtValorMinimoParcela = Não há\n"
      "click ListadeCortesdeProdutos1\n"
      "form TF_DigitacaoPedidoListaCortesProdutos\n"
      "expect cxGridPendentesDBBTV = 0\n"
      "close\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(PedidoAberturaRunTest, ASupervisorReleasesTheOrderWithAReasonKeptAsAClientOccurrence) {
  db_.Sql("UPDATE korva_ven.pedido SET situacao_sintegra = 'N' WHERE numero_pedido = 1004");
  db_.Sql("UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1");
  db_.Sql("UPDATE korva_rh.funcionario SET libera_pedido_sem_sintegra = 1");
  server::SetAccountPassword(*server::OpenDatabase(db_.Path()), "SUPERVISOR", "s3nh@");
  auto run = Run(
      "expect txtSituacaoConsultaSefaz = Não foi possível consultar...\n"
      "click btnHabilitaPedido\n"
      "form TF_Login_Confirmacao\n"
      "type Usuario = supervisor\n"
      "type Senha = s3nh@\n"
      "key Senha Enter\n"
      "form TF_MotivoSintegra\n"
      "click B_Sair\n"
      "message OK Informe um Motivo!\n"
      "type Memo1 = Cliente visitado, CNPJ ativo\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect txtSituacaoConsultaSefaz = HABILITADO PELO USUÁRIO\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido("situacao_sintegra").find("\nF"), std::string::npos) << Pedido("situacao_sintegra");
  const std::string ocorrencia =
      db_.Sql("SELECT tipo_consulta, historico FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = 11");
  EXPECT_NE(ocorrencia.find("O\tCliente visitado, CNPJ ativo"), std::string::npos) << ocorrencia;
}

TEST_F(PedidoAberturaRunTest, ACancelledReasonLeavesTheOrderBlocked) {
  db_.Sql("UPDATE korva_ven.pedido SET situacao_sintegra = 'N' WHERE numero_pedido = 1004");
  db_.Sql("UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1");
  db_.Sql("UPDATE korva_rh.funcionario SET libera_pedido_sem_sintegra = 1");
  server::SetAccountPassword(*server::OpenDatabase(db_.Path()), "SUPERVISOR", "s3nh@");
  auto run = Run(
      "click btnHabilitaPedido\n"
      "form TF_Login_Confirmacao\n"
      "type Usuario = supervisor\n"
      "type Senha = s3nh@\n"
      "key Senha Enter\n"
      "form TF_MotivoSintegra\n"
      "type Memo1 = sem motivo\n"
      "click B_Cancelar\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido("situacao_sintegra").find("\nN"), std::string::npos) << Pedido("situacao_sintegra");
  EXPECT_EQ(db_.Sql("SELECT COUNT(*) FROM korva_fin.ocorrencia_cliente").find("\n1"), std::string::npos);
}

// A new order: the agent and the client bring the category, the price table and the payment
// condition of their registrations; once the billing species is typed the header is complete, it is
// saved and the first item opens.
TEST_F(PedidoAberturaRunTest, ANewOrdersClientBringsItsTermsAndTheCompleteHeaderIsSavedAndOpensTheFirstItem) {
  auto run = db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                     "form TF_DigitacaoPedido\n"
                     "click B_Novo\n"
                     "form TF_DigitacaoPedidoDetalhe\n"
                     "type DBEdit1 = 50\n"
                     "type DBEdit4 = 11\n"
                     "expect DBText1 = VENDA DE MERCADORIA\n"
                     "expect DBText3 = Tabela de atacado\n"
                     "expect DBText4 = 28 dias\n"
                     "type DBEdit11 = 1\n"
                     "form TF_DigitacaoPedidoDetalheProduto\n"
                     "close\n"
                     "message No Dados alterados. Deseja gravar o registro?\n"
                     "form TF_DigitacaoPedidoDetalhe\n"
                     "expect DBText5 = Carteira\n"
                     "close\n"
                     "form TF_DigitacaoPedido\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The header was saved before the first item was typed.
  const std::string novo = db_.Sql(
      "SELECT codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, id_especie_cobranca "
      "FROM korva_ven.pedido WHERE codigo_cliente = 11 AND numero_pedido <> 1004");
  EXPECT_NE(novo.find("\n5\t1\t1\t1"), std::string::npos) << novo;
}

}  // namespace
}  // namespace korva
