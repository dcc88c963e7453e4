// The order list played through the shipped libfaturel.so with korva-host run on the demo
// database: the company's orders of today listed with their situation, totals and colours,
// narrowed by customer, by order number (any date) and by situation, the print mark, and the
// refusals of cancel and move.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class DigitacaoPedidoRunTest : public testing::Test {
 protected:
  // The demo's five orders are emitted now; the demo user may see and cancel every order.
  DigitacaoPedidoRunTest() : db_(true) {
    // The test's own rights in place of the demo user's.
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido) "
            "VALUES (99, USER, 1, 1)");
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido", "form TF_DigitacaoPedido\n" + script + "close\n");
  }

  test::HostDatabase db_;
};

TEST_F(DigitacaoPedidoRunTest, ListsTodaysOrdersAndNarrowsByCustomer) {
  auto run = Run(
      // The list is not searched when it is shown.
      "expect view_Pedido = 0\n"
      "click B_Localiza\n"
      "expect view_Pedido = 5\n"
      "select ComboCampo = Cliente\n"
      "type Word_Search = 12\n"
      "expect lbCliente = Frigo Sul\n"
      "click B_Localiza\n"
      "expect view_Pedido = 2\n"
      "expect B_Cancela = &Cancela\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DigitacaoPedidoRunTest, AnOrderNumberIsFoundWhateverItsDateAndSituation) {
  db_.Sql("UPDATE korva_ven.pedido SET data_emissao = data_emissao - 400, situacao = 'C' WHERE numero_pedido = 1003");
  auto run = Run(
      "click B_Localiza\n"
      "expect view_Pedido = 4\n"
      "check cbTodasSituacoes off\n"
      "check cbAprovados on\n"
      "check cbExpedidos on\n"
      "click B_Localiza\n"
      "expect view_Pedido = 4\n"
      "check cbExpedidos off\n"
      "click B_Localiza\n"
      "expect view_Pedido = 0\n"
      "type Word_Search = 1003\n"
      // An order number leaves the period and the situations out.
      "click B_Localiza\n"
      "expect view_Pedido = 1\n"
      "grid view_Pedido row 1\n"
      "click B_MoverPedido\n"
      "message OK Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 1! "
      "Por favor verifique.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DigitacaoPedidoRunTest, CancelAsksStopsAtTheBulletinAndCancelsWithTheReasonChosen) {
  db_.Sql("INSERT INTO korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) "
          "VALUES (77, 5)");
  db_.Sql("INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo, descricao) VALUES (1, 'AUTOMATICO')");
  db_.Sql("INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo, descricao) VALUES (2, 'CLIENTE DESISTIU')");
  auto run = Run(
      "click B_Localiza\n"
      "grid view_Pedido row 1\n"
      "click B_Cancela\n"
      "message No Deseja cancelar o pedido selecionado ?\n"
      "click B_Cancela\n"
      "message Yes Deseja cancelar o pedido selecionado ?\n"
      "message OK Não é possivel Cancelar o Pedido 5, ele esta vinculado ao Boletim de Ocorrencia 77\n"
      "grid view_Pedido row 2\n"
      "click B_Cancela\n"
      "message Yes Deseja cancelar o pedido selecionado ?\n"
      "form TF_DigitacaoPedidoCancelamento\n"
      // The system's own reason is never offered; without a reason nothing is cancelled.
      "click btnConfirmar\n"
      "message OK É Necessário Informar o Motivo de Cancelamento!\n"
      "select cmbMotivo = AUTOMATICO\n"
      "select cmbMotivo = CLIENTE DESISTIU\n"
      "click btnConfirmar\n"
      "form TF_DigitacaoPedido\n"
      "expect view_Pedido ~ Cancelado\n");
  EXPECT_NE(run.exitCode, 0) << "reason 1 must not be offered\n" << run.output;
  const std::string script =
      "click B_Localiza\n"
      "grid view_Pedido row 2\n"
      "click B_Cancela\n"
      "message Yes Deseja cancelar o pedido selecionado ?\n"
      "form TF_DigitacaoPedidoCancelamento\n"
      "click btnConfirmar\n"
      "message OK É Necessário Informar o Motivo de Cancelamento!\n"
      "select cmbMotivo = CLIENTE DESISTIU\n"
      "click btnConfirmar\n"
      "form TF_DigitacaoPedido\n";
  run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'C' AND sequencial_motivo_cancelamento = 2 "
                    "AND data_cancelamento IS NOT NULL").find("\n1"),
            std::string::npos);
}

// An order grouped by the platform counts as invoiced: without an outbound note that is not
// cancelled, cancelling it asks a second time before the reason is asked.
TEST_F(DigitacaoPedidoRunTest, AGroupedPlatformOrderIsCancelledAsAnInvoicedOne) {
  db_.Sql("UPDATE korva_ven.pedido SET pedido_plataforma = 1 WHERE sequencial_pedido = 4");
  db_.Sql("INSERT INTO korva_ven.item_distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (1, 4)");
  auto run = Run(
      "click B_Localiza\n"
      "grid view_Pedido row 2\n"
      "expect view_Pedido ~ 1004\n"
      "click B_Cancela\n"
      "message Yes Deseja cancelar o pedido selecionado ?\n"
      "message No Confirma o cancelamento do pedido?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DigitacaoPedidoRunTest, MarksArePostedWithoutTheSaveRules) {
  auto run = Run(
      "click B_Localiza\n"
      "click b_SelecionarTodos\n"
      "click b_InverterSelecao\n"
      "grid view_Pedido mark 2\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The mark lives only in the list's cache.
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE data_alteracao IS NOT NULL").find("\n0"),
            std::string::npos);
}

TEST_F(DigitacaoPedidoRunTest, OrdersOpenInTheDetailAfterTheRightsAndNewOrdersTakeTheirNumberFromTheKey) {
  auto run = Run(
      "click B_Localiza\n"
      "grid view_Pedido row 1\n"
      // A shipped order needs ALTERAR_PEDIDOS: the change button stays disabled after the refusal.
      "click B_Altera\n"
      "message OK ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do "
      "funcionário!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  db_.Sql("UPDATE korva_rh.funcionario SET alterar_pedidos = 1");
  db_.Sql("UPDATE korva.config_korva SET controla_numeracao_pedido = '1'");
  run = Run(
      "click B_Localiza\n"
      "grid view_Pedido row 1\n"
      "click B_Novo\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect DBText13 = 10000\n"
      "expect txtSituacaoPedido = Incompleto\n"
      "close\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The number-control row is written as the key is drawn; the unsaved order itself is not.
  EXPECT_NE(db_.Sql("SELECT sequencial_pedido, status_pedido FROM korva_ven.ocorrencia_pedido").find("\n10000\t0"),
            std::string::npos);
  // The demo company's six orders.
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 1").find("\n7"), std::string::npos);
}

TEST_F(DigitacaoPedidoRunTest, AnAgentStartingAnOrderIsWarnedOfHisPendingOrdersOfEarlierDays) {
  for (const char* sql : {
           // The user is the demo's salesperson 5.
           "UPDATE korva_rh.funcionario SET id_entidade = 50",
           "UPDATE korva_ven.pedido SET codigo_representante = 5, data_emissao = TRUNC(SYSDATE) - 3, "
           "sequencial_romaneio = NULL WHERE numero_pedido = 1004",
           "UPDATE korva_ven.parametros SET emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, "
           "dias_cancelamento_pedido = 10",
       })
    db_.Sql(sql);
  auto run = Run(
      "click B_Novo\n"
      "message OK Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
      "infromações. Não havendo atualizações o pedido será cancelado em 7 dias!\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DigitacaoPedidoRunTest, TheLoadListButtonShowsWithItsSettingAndNeedsItsRight) {
  db_.Sql("UPDATE korva.config_korva SET gerar_romaneio_pedido = 1");
  auto run = Run(
      "click B_Localiza\n"
      "click B_Carregamento\n"
      "message OK Atenção! Usuário sem permissão para gerar romaneio! Verifique!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  db_.Sql("UPDATE korva_rh.funcionario SET permite_gerar_rom_tela_pedido = 1");
  run = Run(
      "click B_Localiza\n"
      "click B_Carregamento\n"
      "form TF_AdicionaPedidoRomaneio\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DigitacaoPedidoRunTest, TheSearchBoxNamesTheSalesTeamAndTheRegionTheUserMaySee) {
  for (const char* sql : {
           "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (7, 'NO', 'Noroeste')",
           "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) "
           "VALUES (3, '12', 'Equipe Norte')",
           "INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (3, USER)",
       })
    db_.Sql(sql);
  auto run = Run(
      "select ComboCampo = Equipe de Venda\n"
      "type Word_Search = 12\n"
      "expect lbEquipeVendas = Equipe Norte\n"
      "select ComboCampo = Região de Venda\n"
      "type Word_Search = 7\n"
      "expect lbRegiaoVenda = Noroeste\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // A user who sees only his regions sees the name of one of them.
  db_.Sql("UPDATE korva_rh.funcionario SET visualizar_pedidos = 0");
  db_.Sql("INSERT INTO korva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (7, USER)");
  run = Run(
      "select ComboCampo = Região de Venda\n"
      "type Word_Search = 7\n"
      "expect lbRegiaoVenda = Noroeste\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

// A closed order outside any load list moves to another company of the group: the dialog offers
// only the other companies, and the database cancels the order here and recreates it there.
TEST_F(DigitacaoPedidoRunTest, AClosedOrderMovesToAnotherCompanyOfTheGroup) {
  for (const char* sql : {
           "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Filial Norte')",
           "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (2)",
           "UPDATE korva_ven.pedido SET fechado = 1, sequencial_romaneio = NULL WHERE numero_pedido = 1004",
       })
    db_.Sql(sql);
  auto run = Run(
      "type Word_Search = 1004\n"
      "click B_Localiza\n"
      "grid view_Pedido row 1\n"
      "click B_MoverPedido\n"
      "form TF_DigitacaoPedidoMover\n"
      "expect lblPedido = 1004\n"
      "expect ComboEmpresa = (02) Filial Norte\n"
      "click B_Confirmar\n"
      "message No O Pedido 1004 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?\n"
      "click B_Confirmar\n"
      "message Yes O Pedido 1004 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(db_.Sql("SELECT situacao FROM korva_ven.pedido WHERE numero_pedido = 1004").find("\nC"), std::string::npos);
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 2").find("\n1"), std::string::npos);
}

// The marked orders print on the sales page layout and are marked printed; a preview marks
// nothing.
TEST_F(DigitacaoPedidoRunTest, MarkedOrdersPrintOnTheSalesLayoutAndAreMarkedPrinted) {
  auto run = Run(
      "click B_Localiza\n"
      "grid view_Pedido mark 1\n"
      "grid view_Pedido mark 2\n"
      "click B_Print\n"
      "form TF_DigitacaoPedidoParametroRelatorio\n"
      "expect Label2 ~ (\n"
      "click B_Imprime\n"
      "print OK\n"
      "close\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print"), std::string::npos) << run.output;
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1").find("\n2"), std::string::npos);
}

// The items are the orders' detail level: "Expandir Ítens" shows every order's items under it and
// "Retrair Ítens" folds them away again.
TEST_F(DigitacaoPedidoRunTest, EveryOrdersItemsExpandAndCollapseUnderIt) {
  auto run = Run(
      "click B_Localiza\n"
      "click b_Expandir\n"
      "expect view_Pedido ~ Picanha bovina resfriada\n"
      "click b_Retrair\n"
      "expect view_Pedido ~ Picanha bovina resfriada\n");
  EXPECT_NE(run.exitCode, 0) << "the items must fold away\n" << run.output;
  run = Run(
      "click B_Localiza\n"
      "click b_Expandir\n"
      "click b_Retrair\n"
      "click b_Expandir\n"
      "expect view_Pedido ~ Picanha bovina resfriada\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

// "Selecionar Todos" and "Inverter Seleção" find each order by its key, which the grid does not
// show: every listed order is marked, then only the one left after inverting is printed.
TEST_F(DigitacaoPedidoRunTest, SelectAllAndInvertMarkEveryListedOrderByItsKey) {
  auto run = Run(
      "click B_Localiza\n"
      "click b_SelecionarTodos\n"
      "click B_Print\n"
      "form TF_DigitacaoPedidoParametroRelatorio\n"
      "click B_Imprime\n"
      "print OK\n"
      "close\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1").find("\n5"), std::string::npos);

  db_.Sql("UPDATE korva_ven.pedido SET impresso = 0");
  run = Run(
      "click B_Localiza\n"
      "grid view_Pedido mark 2\n"
      "click b_InverterSelecao\n"
      "click b_InverterSelecao\n"
      "click B_Print\n"
      "form TF_DigitacaoPedidoParametroRelatorio\n"
      "click B_Imprime\n"
      "print OK\n"
      "close\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1").find("\n1"), std::string::npos);
}

// The day's availability by the region typed in the search: only products with an initial
// quantity are listed; a company organised neither by region nor by team shows nothing.
TEST_F(DigitacaoPedidoRunTest, TheStockConsultShowsTheDaysAvailabilityOfTheRegion) {
  for (const char* sql : {
           "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (7, 'NO', 'Noroeste')",
           "UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'R'",
           "INSERT INTO korva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) "
           "SELECT 1, codigo_empresa, TRUNC(SYSDATE) FROM korva_ven.parametros WHERE codigo_empresa = 1",
           "INSERT INTO korva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, "
           "sequencial_produto) VALUES (1, 1, 1)",
           "INSERT INTO korva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, "
           "sequencial_produto) VALUES (2, 1, 2)",
           "INSERT INTO korva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, "
           "sequencial_regiao_venda, quantidade_inicial, quantidade_realocada, vendido) VALUES (1, 1, 7, 100, 20, 30)",
           "INSERT INTO korva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, "
           "sequencial_regiao_venda, quantidade_inicial, quantidade_realocada, vendido) VALUES (2, 2, 7, 0, 5, 5)",
       })
    db_.Sql(sql);
  auto run = Run(
      "select ComboCampo = Região de Venda\n"
      "type Word_Search = 7\n"
      "click B_Pesquisa_Principal\n"
      "form TF_DigitacaoPedidoConsultaSaldo\n"
      "expect cxGridConsultaEstoque = 1\n"
      "expect cxGridConsultaEstoque ~ 001001-Picanha bovina resfriada\n"
      "expect cxGridConsultaEstoque ~ 90,000\n"
      "close\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  db_.Sql("UPDATE korva_ven.parametros SET filtro_digitacao_pedido = NULL");
  run = Run(
      "click B_Pesquisa_Principal\n"
      "form TF_DigitacaoPedidoConsultaSaldo\n"
      "expect cxGridConsultaEstoque = 0\n"
      "close\n"
      "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

// The demo's order 1004, out of its load list and still open, with what its header's save rules
// ask of an agent, a region, a price table and a payment condition.
class FechamentoPedidoRunTest : public DigitacaoPedidoRunTest {
 protected:
  FechamentoPedidoRunTest() {
    for (const char* sql : test::kPedidoAbertoDemo)
      db_.Sql(sql);
  }

  std::string Pedido() {
    return db_.Sql("SELECT fechado, NVL(revalidar_pedido, 9) FROM korva_ven.pedido WHERE numero_pedido = 1004");
  }

  static constexpr const char* kAbre =
      "type Word_Search = 1004\n"
      "click B_Localiza\n"
      "click B_Altera\n"
      "form TF_DigitacaoPedidoDetalhe\n";
};

TEST_F(FechamentoPedidoRunTest, ClosingValidatesInTheDatabaseAndReopeningNeedsTheRight) {
  auto run = Run(std::string(kAbre) +
                 "expect B_FecharPedido = &Fechar\n"
                 "click B_FecharPedido\n"
                 // A closed order closes the detail.
                 "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido().find("\n1\t0"), std::string::npos) << Pedido();

  run = Run(std::string(kAbre) +
            "expect B_FecharPedido = &Reabrir\n"
            "click B_FecharPedido\n"
            "message OK Atenção! Usuário sem permissão para Reabrir pedido. Verifique!\n"
            "expect B_FecharPedido = &Reabrir\n"
            // A closed order is only looked at: leaving it asks nothing.
            "close\n"
            "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido().find("\n1\t0"), std::string::npos) << Pedido();

  db_.Sql("UPDATE korva_rh.funcionario SET permite_reabrir_pedido = 1");
  run = Run(std::string(kAbre) +
            "click B_FecharPedido\n"
            "expect B_FecharPedido = &Fechar\n"
            "close\n"
            "message No Dados alterados. Deseja gravar o registro?\n"
            "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido().find("\n0\t1"), std::string::npos) << Pedido();
}

// Enter on an order number found alone opens that order in the detail; an order of a contract is
// listed with the change button off, so Enter only finds it.
TEST_F(FechamentoPedidoRunTest, EnterOnAnOrderNumberOpensItUnlessItComesFromAContract) {
  auto run = Run(
      "type Word_Search = 1004\n"
      "key Word_Search Enter\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect B_FecharPedido = &Fechar\n"
      // Only looked at: leaving it asks nothing.
      "close\n"
      "form TF_DigitacaoPedido\n"
      "expect view_Pedido = 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  db_.Sql("UPDATE korva_ven.pedido SET id_contrato = 3 WHERE numero_pedido = 1004");
  run = Run(
      "type Word_Search = 1004\n"
      "key Word_Search Enter\n"
      "expect view_Pedido = 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The change button stays off for it.
  run = Run(
      "type Word_Search = 1004\n"
      "key Word_Search Enter\n"
      "click B_Altera\n");
  EXPECT_NE(run.output.find("B_Altera is disabled"), std::string::npos) << run.output;
}

TEST_F(FechamentoPedidoRunTest, AnOrderWithoutItemsStaysOpen) {
  db_.Sql("DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido = 4");
  auto run = Run(std::string(kAbre) +
                 "click B_FecharPedido\n"
                 "message OK Atenção! É Necessário informar os itens do pedido.\n"
                 "close\n"
                 "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido().find("\n0\t"), std::string::npos) << Pedido();
}

// A category that issues a remittance note needs the remittance customer before the close.
TEST_F(FechamentoPedidoRunTest, ARemittanceCategoryNeedsItsCustomerBeforeTheClose) {
  db_.Sql("UPDATE korva_ven.categoria_pedido SET gerar_nota_remessa = 1 WHERE sequencial_categoria_pedido = 1");
  auto run = Run(std::string(kAbre) +
                 "click B_FecharPedido\n"
                 "message OK Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor "
                 "verifique.\n"
                 "close\n"
                 "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Pedido().find("\n0\t"), std::string::npos) << Pedido();
}

TEST_F(FechamentoPedidoRunTest, ADistributedOrderIsSplitIntoItsStoresOrdersWhenClosed) {
  for (const char* sql : {
           // The agent's entity code, which the agent edit checks when the focus leaves it.
           "UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50",
           "UPDATE korva_fin.cliente SET cgc_matriz = '44555666000181' WHERE codigo_cliente = 11",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz) "
           "VALUES (21, 'AAA Loja Um', 'Loja Um', 'J', '44555666000262', '44555666000181')",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz) "
           "VALUES (22, 'AAB Loja Dois', 'Loja Dois', 'J', '44555666000343', '44555666000181')",
           "UPDATE korva_ven.pedido SET distribuicao_rede = 1 WHERE numero_pedido = 1004",
           "UPDATE korva_ven.item_pedido SET quantidade = 10 WHERE sequencial_pedido = 4",
       })
    db_.Sql(sql);
  auto run = Run(std::string(kAbre) +
                 "expect ckbDistribuicaoRede = on\n"
                 "page PageControl1 = Distribuição Rede\n"
                 "click btnDestinos\n"
                 "form TF_DigitacaoPedidoDetalhesRedeLojas\n"
                 "grid cxGridRedesLojasDBTV mark 1\n"
                 "grid cxGridRedesLojasDBTV mark 2\n"
                 "click B_Adicionar\n"
                 "form TF_DigitacaoPedidoDetalhe\n"
                 "grid cxGridDistribuicaoRedeDBBTV cell 1 cxGridDistribuicaoRedeDBBTVQUANTIDADE_1 = 11\n"
                 "error A quantidade total distribuída não pode ultrapassar a quantidade do pedido.\n"
                 "grid cxGridDistribuicaoRedeDBBTV cell 1 cxGridDistribuicaoRedeDBBTVQUANTIDADE_1 = 4\n"
                 "grid cxGridDistribuicaoRedeDBBTV cell 1 cxGridDistribuicaoRedeDBBTVQUANTIDADE_2 = 6\n"
                 "click B_FecharPedido\n"
                 "message OK Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.\n"
                 "form TF_DigitacaoPedido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT situacao FROM korva_ven.pedido WHERE numero_pedido = 1004"), "SITUACAO\nC\n");
  EXPECT_EQ(db_.Sql("SELECT P.codigo_cliente, SUM(I.quantidade) FROM korva_ven.pedido P, korva_ven.item_pedido I "
                    "WHERE I.sequencial_pedido = P.sequencial_pedido AND P.sequencial_pedido_origem = 4 "
                    "GROUP BY P.codigo_cliente ORDER BY 1"),
            "CODIGO_CLIENTE\tSUM(I.QUANTIDADE)\n21\t4\n22\t6\n");
}

}  // namespace
}  // namespace korva
