// Header rules whose outcome depends on more than one row or on the list's settings.
#include <gtest/gtest.h>

#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using PedidoRegrasTest = PedidoTest;

TEST_F(PedidoRegrasTest, TheLatestBlockRecordDecidesAndTiesGoToTheGreatestId) {
  Execute("INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
          "VALUES (1, 100, TRUNC(SYSDATE) - 5, 'B')");
  // TRUNC removes the time of day, so this release and the block below fall on exactly the same
  // date and only the id can decide between them.
  Execute("INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
          "VALUES (3, 100, TRUNC(SYSDATE), 'L')");
  // Inserted after record 3 but with a smaller id. The release wins the tie, and the save below
  // passes, so the order of insertion plays no part.
  Execute("INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
          "VALUES (2, 100, TRUNC(SYSDATE), 'B')");
  NovoPedido();
  EXPECT_TRUE(Grava());

  // Frees number 1000 for the second order.
  Execute("DELETE FROM korva_ven.pedido");
  // The block now has id 4 against the release's 3, so it wins the same tie and the order is
  // refused.
  Execute("UPDATE korva_fin.historico_bloqueio_cliente SET id_historico_bloqueio = 4 WHERE id_historico_bloqueio = 2");
  NovoPedido();
  driver_.ExpectMessage("Não é possível realizar esta operação com um Cliente Bloqueado!", mrOk);
  EXPECT_FALSE(Grava());
}

TEST_F(PedidoRegrasTest, ACardOrderSkipsTheBlockChecks) {
  // This record would stop an ordinary order: a block refuses the order's customer, and reason 7
  // refuses the delivery customer. Customer 100 is given both roles below, so both checks have to
  // be skipped.
  Execute("INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, "
          "tipo_motivo) VALUES (1, 100, SYSDATE, 'B', 7)");
  NovoPedido();
  Campo("ID_ESPECIE_COBRANCA").SetAsInteger(2);
  // The type is written on the row together with the id, as the test fills the fields directly.
  Campo("TIPO_ESPECIE_COBRANCA").SetAsString("CT");
  Campo("CODIGO_CLIENTE_REMESSA").SetAsInteger(100);
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, EditingWithoutChangingTheCategoryDoesNotCheckItAgain) {
  PedidoGravado();
  // Disabled only after the order was saved with it, so a check on every save would refuse the
  // next one.
  Execute("UPDATE korva_ven.categoria_pedido SET ativa = 0");
  // Set without an Edit(), relying on PedidoGravado() to leave the row open for changes.
  Campo("OBS_CONT").SetAsString("sem troca");
  EXPECT_TRUE(Grava());

  MainTable.Edit();
  // Category 2 is disabled from the start, so choosing it must bring the check back.
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, ativa) VALUES (2, 0)");
  Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(2);
  driver_.ExpectMessage("Atenção! Esta categoria está desativada!", mrOk);
  EXPECT_FALSE(Grava());
}

TEST_F(PedidoRegrasTest, ChangingTheCategoryNeedsTheItemsIcmsGroupsForTheDestination) {
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, ativa, permissao_empresa) "
          "VALUES (2, 1, 0)");
  // Links the new category to agent 200; without this the agent's category rule could refuse the
  // save first.
  Execute("INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (2, 200)");
  Execute("INSERT INTO korva_ven.grupo_icms VALUES (1, 'G01', 'CARNES')");
  Execute("INSERT INTO korva_ven.grupo_icms VALUES (2, 'G02', 'MIUDOS')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, id_grupo_icms) "
          "VALUES (1, 'P1', 'CONTRA FILE RESFRIADO EMBALADO', 1)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, id_grupo_icms) "
          "VALUES (2, 'P2', 'FIGADO', 2)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, id_grupo_icms) "
          "VALUES (3, 'P3', 'COSTELA', 1)");
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido) VALUES (1, 'SE', 2)");
  // Group 2 is covered only for destination NE. The order goes to SE, so of the three products
  // only P2, the one in group 2, lacks an entry; P1 and P3 are in group 1, which has SE.
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido) VALUES (2, 'NE', 2)");
  PedidoGravado();
  // Item n holds product n, so the order carries products of both groups.
  for (int item = 1; item <= 3; ++item)
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, valor_unitario) VALUES (" + std::to_string(item) + ", 1000, " + std::to_string(item) +
            ", 1, 0)");
  Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(2);
  driver_.ExpectMessage(
      "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 2 e destino SE\n"
      "Grupo ICMS: G01\nProdutos: \nP2 FIGADO",
      mrOk);
  EXPECT_FALSE(Grava());
  // The caption and the icon are checked in the transcript, as ExpectMessage() is given only the
  // text and the answer.
  EXPECT_NE(driver_.Transcript().back().find("caption \"Digitação Pedido Venda\" [warning;"), std::string::npos)
      << driver_.Transcript().back();

  // Adds the one missing pair, group 2 with SE. The row still holds category 2, so the same save
  // is simply tried again.
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido) VALUES (2, 'SE', 2)");
  EXPECT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT sequencial_categoria_pedido FROM korva_ven.pedido").AsInteger(), 2);
}

TEST_F(PedidoRegrasTest, ACategoryChangeOnAShippedOrderKeepsTheEntryConsistencyFlag) {
  // Category 1, the order's own, gets the flag as 1. Category 2 has 0 and category 3 has 1, so
  // only the change to 2 alters it.
  Execute("UPDATE korva_ven.categoria_pedido SET gera_consistencia_entrada = 1");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, ativa, permissao_empresa, "
          "gera_consistencia_entrada) VALUES (2, 1, 0, 0)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, ativa, permissao_empresa, "
          "gera_consistencia_entrada) VALUES (3, 1, 0, 1)");
  Execute("INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (2, 200)");
  Execute("INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (3, 200)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'P1', 'ACEM')");
  PedidoGravado();
  // Closes the open row before the order is changed beneath it by SQL; AbrePedido() then reads the
  // new state.
  MainTable.Cancel();
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario, expedido) VALUES (1, 1000, 1, 1, 0, 1)");
  Execute("UPDATE korva_ven.pedido SET fechado = 1");
  cabecalho_.AbrePedido(1000);
  // A precondition of the test: if the shipped item and the closed order did not give this status,
  // the refusal below would prove nothing.
  ASSERT_EQ(Campo("SITUACAO_PED").AsString(), "Expedido");
  MainTable.Edit();
  Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(2);
  driver_.ExpectMessage(
      "Não é permitido alterar a Categoria Pedido 1 para categoria 2, pois divergem no parâmetro Gera Consistência "
      "Entrada.\nInforme uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria "
      "anterior, ou caso \nseja necessário gere um novo pedido com a categoria desejada, e transfira as caixas "
      "expedidas pelo programa de \"Exportação Produtos Expedidos\".",
      mrOk);
  EXPECT_FALSE(Grava());

  // From 1 to 3 the flag stays at 1, so the change is allowed although the order is shipped.
  Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(3);
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, ByTeamTheTeamMustBeTheUsersAndHaveTheAgent) {
  Execute("INSERT INTO korva_ven.equipe_venda VALUES (7, 'EQ7', 'EQUIPE SETE')");
  Execute("INSERT INTO korva_ven.equipe_venda VALUES (8, 'EQ8', 'EQUIPE OITO')");
  Execute("INSERT INTO korva_ven.equipe_venda_usuario VALUES (7, 'MARIA', 1)");
  Execute("INSERT INTO korva_ven.equipe_venda_usuario VALUES (8, 'MARIA', 1)");
  // MARIA is in teams 7 and 8, but agent 200 belongs only to team 7. EQ8 therefore passes the user
  // check and fails the agent check, while EQ9 does not exist at all.
  Execute("INSERT INTO korva_ven.equipe_venda_membro VALUES (7, 200)");
  // Turns on the team rules. The steps below share one open row and correct only the team, so each
  // refusal comes from the next check in turn.
  cabecalho_.vFiltro_digitacao_pedido = "E";

  NovoPedido();
  driver_.ExpectMessage("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", mrOk);
  EXPECT_FALSE(Grava());

  Campo("CODIGO_EQUIPE_VENDA").SetAsString("EQ9");
  driver_.ExpectMessage(
      "O usuário \"MARIA\" não possui permissão de cadastro de pedidos\n"
      "na Equipe de Venda informada ou a equipe de venda não existe.\n\nInforme uma Equipe de Venda válida!",
      mrOk);
  EXPECT_FALSE(Grava());

  Campo("CODIGO_EQUIPE_VENDA").SetAsString("EQ8");
  driver_.ExpectMessage("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !",
                        mrOk);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(Campo("ID_EQUIPE_VENDA").AsInteger(), 8);  // set before the refusal, kept in the row

  Campo("CODIGO_EQUIPE_VENDA").SetAsString("EQ7");
  // A dummy text, so that finding EQUIPE SETE afterwards proves that the save filled in the name.
  Campo("DESCRICAO_EQUIPE_VENDA").SetAsString("-");
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT id_equipe_venda FROM korva_ven.pedido").AsInteger(), 7);
  EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), "EQUIPE SETE");
}

TEST_F(PedidoRegrasTest, WithoutTeamsTheTeamIsCleared) {
  Execute("INSERT INTO korva_ven.equipe_venda VALUES (7, 'EQ7', 'EQUIPE SETE')");
  NovoPedido();
  // Team 7 exists, so the id is dropped because the team filter is off and not because it is
  // unknown.
  Campo("ID_EQUIPE_VENDA").SetAsInteger(7);
  ASSERT_TRUE(Grava());
  EXPECT_TRUE(Scalar("SELECT id_equipe_venda FROM korva_ven.pedido").IsNull());
}

TEST_F(PedidoRegrasTest, ByRegionAUserWhoSeesEveryOrderNeedsTheAgentInTheRegion) {
  cabecalho_.vFiltro_digitacao_pedido = "R";
  NovoPedido();
  // Region 30 is refused before the charge type or the agent is looked at.
  Campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(30);
  driver_.ExpectMessage("Região de Venda não permitida para o usuário! ", mrOk);
  EXPECT_FALSE(Grava());

  Campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(10);
  // Once a region lists charge types, only those are accepted. The list holds just type 2, so the
  // order is refused until type 1 is added below.
  Execute("INSERT INTO korva_fin.regiao_especie_cobranca VALUES (10, 2)");
  driver_.ExpectMessage("Espécie de Cobrança não permitida para esta Região de Venda! ", mrOk);
  EXPECT_FALSE(Grava());

  Execute("INSERT INTO korva_fin.regiao_especie_cobranca VALUES (10, 1)");
  driver_.ExpectMessage("Este agente não é permitido para a região do cliente!", mrOk);
  EXPECT_FALSE(Grava());

  // Satisfies the agent check, which leaves the user's own right to the region as the next
  // obstacle.
  Execute("INSERT INTO korva_fin.regiao_representante (sequencial_regiao_venda, codigo_entidade) VALUES (10, 200)");
  Execute("UPDATE korva_rh.funcionario SET visualizar_regioes = 0");
  // The permission was changed in the database, so it has to be fetched again before the save can
  // act on it.
  cabecalho_.BuscaPermissaoUsuario();
  driver_.ExpectMessage(
      "Região de Venda não permitida para o usuário!\nUsuário sem permissão de visualizar todas as regiões de venda",
      mrOk);
  EXPECT_FALSE(Grava());

  // A direct link between the user and region 10 makes up for the missing right to see all
  // regions.
  Execute("INSERT INTO korva_fin.regiao_usuario VALUES (10, 'MARIA')");
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, ByRegionAUserOfHisOwnRegionsNeedsRegionAndAgentTogether) {
  // Without the right to see all orders, the user needs a link to the region from the start, and a
  // different message is used when the agent is missing.
  Execute("UPDATE korva_rh.funcionario SET visualizar_pedidos = 0");
  cabecalho_.BuscaPermissaoUsuario();
  cabecalho_.vFiltro_digitacao_pedido = "R";
  NovoPedido();
  driver_.ExpectMessage("Região de Venda não permitida para o usuário! ", mrOk);
  EXPECT_FALSE(Grava());

  Execute("INSERT INTO korva_fin.regiao_usuario VALUES (10, 'MARIA')");
  // The user's link is now there, so what still fails is the agent's link to the same region.
  driver_.ExpectMessage("Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! ", mrOk);
  EXPECT_FALSE(Grava());

  Execute("INSERT INTO korva_fin.regiao_representante (sequencial_regiao_venda, codigo_entidade) VALUES (10, 200)");
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, TheCreditLimitIsAskedOnlyWhenTheValueCustomerOrCategoryChanges) {
  NovoPedido();
  ASSERT_TRUE(Grava());
  EXPECT_EQ(editor_.consultasCredito, 0);  // a new order without value

  MainTable.Edit();
  Campo("OBS_CONT").SetAsString("x");
  ASSERT_TRUE(Grava());
  // Editing a remark changes neither value, customer nor category, so the counter stays at 0.
  EXPECT_EQ(editor_.consultasCredito, 0);

  // Customer 101 gets a CEP, a region and the link to agent 200, so that the other customer rules
  // pass and the credit limit is what refuses the order.
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, cep, uf, sequencial_regiao_venda, "
          "sequencial_situacao_cliente) VALUES (101, 500, '01000-000', 'SP', 10, 1)");
  Execute("INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (101, 200)");
  MainTable.Edit();
  Campo("CODIGO_CLIENTE").SetAsInteger(101);
  editor_.ultrapassouCredito = true;
  driver_.ExpectMessage("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", mrOk);
  EXPECT_FALSE(Grava());
  // One save asks once, even though it ends in a refusal.
  EXPECT_EQ(editor_.consultasCredito, 1);
  EXPECT_NE(driver_.Transcript().back().find("caption \".:: Advertência ::.\""), std::string::npos);

  MainTable.Cancel();
  NovoPedido(1001);
  // Unlike the first new order, this one has a value, so the limit is asked. The counter runs
  // through the whole test and reaches 2.
  Campo("VALOR_TOTAL").SetAsFloat(10);
  driver_.ExpectMessage("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", mrOk);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(editor_.consultasCredito, 2);
}

TEST_F(PedidoRegrasTest, ADiscountMaximumOfZeroMeansNone) {
  NovoPedido();
  Campo("DESCONTO_PROMOCIONAL").SetAsFloat(50);
  Campo("DESCONTO_ESPECIAL").SetAsFloat(50);
  Campo("DESCONTO_DUPLICATA").SetAsFloat(50);
  // A discount equal to its maximum is accepted. The other two maximums are not set here, and
  // their discounts of 50 pass as well.
  editor_.especialAte = 50;
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, TheDeliveryPlaceComesFromTheEditorsChoice) {
  NovoPedido();
  // Set on the editor and not on the row: the save itself copies the choice into the order.
  editor_.localEntrega = Variant(7);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT sequencial_local_entrega FROM korva_ven.pedido").AsInteger(), 7);

  MainTable.Edit();
  // A null choice must erase the 7 stored earlier, not leave it in place.
  editor_.localEntrega = Variant::Null();
  ASSERT_TRUE(Grava());
  EXPECT_TRUE(Scalar("SELECT sequencial_local_entrega FROM korva_ven.pedido").IsNull());
}

TEST_F(PedidoRegrasTest, ACommercialSectionIsKeptOnlyWhenItIsTheCustomers) {
  NovoPedido();
  // Customer 100 has no sections yet, so section 3 is silently dropped and the order is saved. The
  // refusal is for a customer who has sections, when the order names a different one.
  Campo("ID_SECAO_COMERCIAL").SetAsInteger(3);
  ASSERT_TRUE(Grava());
  EXPECT_TRUE(Scalar("SELECT id_secao_comercial FROM korva_ven.pedido").IsNull());

  Execute("INSERT INTO korva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (3, 100)");
  MainTable.Edit();
  // Set again because the first save stored no section.
  Campo("ID_SECAO_COMERCIAL").SetAsInteger(3);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT id_secao_comercial FROM korva_ven.pedido").AsInteger(), 3);
}

TEST_F(PedidoRegrasTest, DecentralisedPriceTablesAreLookedUpInTheSelectedCompany) {
  // Moves the existing price table to company 2, so that the table added below is the only one for
  // company 1.
  Execute("UPDATE korva_ven.tabela_preco SET codigo_empresa = 2");
  Execute("INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, tipo_preco) "
          "VALUES (5, '10', 1, 'UN')");
  // Without this link table 5 would be refused as not belonging to agent 200.
  Execute("INSERT INTO korva_ven.tabela_preco_representante VALUES (5, 200)");
  Execute("UPDATE korva_ven.parametros SET tabela_preco_descentralizada = 1");
  // Makes the changed parameter take effect and fixes the company in which the table is looked up,
  // which is why 5 is expected.
  cabecalho_.SelecionaEmpresa(1);
  NovoPedido();
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT sequencial_tabela_preco FROM korva_ven.pedido").AsInteger(), 5);
}

TEST_F(PedidoRegrasTest, WithEitherLinkTheCategoryMayBelongToTheCustomer) {
  // With 2 either link is enough. The agent's links are deleted next, so the order can pass only
  // through customer 100's link to category 1.
  Execute("UPDATE korva_ven.parametros SET filtro_categoria_pedido = 2");
  Execute("DELETE FROM korva_ven.categoria_pedido_representante");
  Execute("INSERT INTO korva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) VALUES (1, 100)");
  NovoPedido();
  EXPECT_TRUE(Grava());
}

TEST_F(PedidoRegrasTest, ACategoryReturningProcessedGoodsNeedsTheOwnersStock) {
  Execute("UPDATE korva_ven.categoria_pedido SET retorno_benef_terceiro = 1");
  // Both the type and the related party matter: the store must be of type 'Estoque de Terceiro'
  // and belong to 100, the third party of the order. Without such a store the same category is
  // refused.
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, descricao, tipo, id_entidade_relacionada) "
          "VALUES (1, 'TERCEIRO 100', 'Estoque de Terceiro', 100)");
  NovoPedido();
  EXPECT_TRUE(Grava());
}

}  // namespace
}  // namespace korva::test
