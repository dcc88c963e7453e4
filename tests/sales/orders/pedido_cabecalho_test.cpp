#include <gtest/gtest.h>

#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using PedidoCabecalhoTest = PedidoTest;

TEST_F(PedidoCabecalhoTest, ANewOrderIsSavedWithItsDerivedKeysAndStoredDefaults) {
  NovoPedido();
  ASSERT_TRUE(Grava());

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido"), 1);
  EXPECT_EQ(Scalar("SELECT sequencial_tabela_preco FROM korva_ven.pedido").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT sequencial_condicao_pagamento FROM korva_ven.pedido").AsInteger(), 1);
  // The customer's region, taken because the order had none.
  EXPECT_EQ(Scalar("SELECT sequencial_regiao_venda FROM korva_ven.pedido").AsInteger(), 10);
  EXPECT_EQ(Scalar("SELECT tipo_frete FROM korva_ven.pedido").AsString(), "C");
  EXPECT_EQ(Scalar("SELECT pedido_cliente FROM korva_ven.pedido").AsString(), "S/N");
  EXPECT_EQ(Scalar("SELECT desconto_promocional + desconto_especial + desconto_duplicata + desconto_concedido "
                   "FROM korva_ven.pedido")
                .AsDouble(),
            0);
  EXPECT_EQ(Scalar("SELECT valor_frete FROM korva_ven.pedido").AsDouble(), 0);
  EXPECT_EQ(Scalar("SELECT reentrega FROM korva_ven.pedido").AsInteger(), 0);
  EXPECT_TRUE(Scalar("SELECT id_equipe_venda FROM korva_ven.pedido").IsNull());
  EXPECT_EQ(cabecalho_.codigo_agente, 200);
}

TEST_F(PedidoCabecalhoTest, TheRecordReadsBackItsDerivedColumns) {
  Execute("INSERT INTO korva_ven.equipe_venda VALUES (7, 'EQ7', 'EQUIPE SETE')");
  PedidoGravado();
  MainTable.Cancel();
  Execute("UPDATE korva_ven.pedido SET id_equipe_venda = 7");
  cabecalho_.AbrePedido(1000);
  EXPECT_EQ(Campo("CODIGO_REGIAO_UF").AsString(), "SE");
  EXPECT_EQ(Campo("TIPO_ESPECIE_COBRANCA").AsString(), "CO");
  EXPECT_EQ(Campo("NUMERO_TABELA").AsString(), "10");
  EXPECT_EQ(Campo("CODIGO_CONDICAO_PAGAMENTO").AsString(), "30");
  EXPECT_EQ(Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(), 100);
  EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 200);
  EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA").AsString(), "EQ7");
  EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), "EQUIPE SETE");
  EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), 0);
  EXPECT_EQ(Campo("SITUACAO_PED").AsString(), "Incompleto");
}

TEST_F(PedidoCabecalhoTest, TheOrderValueAndSituationFollowItsItems) {
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade, "
          "codigo_unidade_medida, peso_liquido) VALUES (1, 'P1', 'PICANHA', 'P', 'KG', 1)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade, "
          "codigo_unidade_medida, peso_liquido, peso_medio_estoque) VALUES (2, 'P2', 'CAIXA', 'U', 'KG', 10, 12)");
  PedidoGravado();
  MainTable.Cancel();
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario, expedido) VALUES (1, 1000, 1, 3, 10.005, 0)");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario, expedido) VALUES (2, 1000, 2, 2, 5, 0)");
  Execute("UPDATE korva_ven.pedido SET fechado = 1, situacao = 'A'");
  cabecalho_.AbrePedido(1000);
  // 3 kg at 10.005 (30.02 rounded per item) + 2 boxes of 12 kg average at 5.
  EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 30.02 + 120);
  EXPECT_EQ(Campo("SITUACAO_PED").AsString(), "Aprovado");

  Execute("UPDATE korva_ven.item_pedido SET expedido = 1, quantidade_peso = 3.5 WHERE sequencial_item_pedido = 1");
  cabecalho_.AbrePedido(1000);
  EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 35.02 + 120);
  EXPECT_EQ(Campo("SITUACAO_PED").AsString(), "Em Expedição");

  Execute("UPDATE korva_ven.item_pedido SET expedido = 1, quantidade_peso = 25 WHERE sequencial_item_pedido = 2");
  cabecalho_.AbrePedido(1000);
  EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 35.02 + 125);
  EXPECT_EQ(Campo("SITUACAO_PED").AsString(), "Expedido");
}

TEST_F(PedidoCabecalhoTest, TheFreightModalitySetsTheFreightType) {
  const struct {
    int modalidade;
    const char* tipo;
  } casos[] = {{0, "C"}, {1, "F"}, {2, "F"}, {3, "C"}, {4, "F"}, {9, "C"}};
  for (const auto& caso : casos) {
    NovoPedido();
    Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(caso.modalidade);
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Scalar("SELECT tipo_frete FROM korva_ven.pedido").AsString(), caso.tipo) << caso.modalidade;
    Execute("DELETE FROM korva_ven.pedido");
  }
}

TEST_F(PedidoCabecalhoTest, APrintMarkPostOrSwitchedOffRulesRunNothing) {
  for (int vez = 0; vez < 2; ++vez) {
    NovoPedido(1000 + vez);
    Campo("CODIGO_CLIENTE").SetAsInteger(999);  // no such customer: every rule would refuse
    Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(1);
    if (vez == 0) cabecalho_.vSelecao = true;
    else cabecalho_.validarGravacaoPedido = false;
    ASSERT_TRUE(Grava());
    EXPECT_TRUE(Campo("TIPO_FRETE").IsNull());
    cabecalho_.vSelecao = false;
    cabecalho_.validarGravacaoPedido = true;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido"), 2);
}

TEST_F(PedidoCabecalhoTest, AnOrderWithARegionKeepsIt) {
  NovoPedido();
  Campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(20);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT sequencial_regiao_venda FROM korva_ven.pedido").AsInteger(), 20);
}

TEST_F(PedidoCabecalhoTest, TheUpdateWritesWhatChangedButNeverTheStateColumns) {
  PedidoGravado();
  Campo("SITUACAO").SetAsString("F");
  Campo("FECHADO").SetAsInteger(1);
  Campo("PEDIDO_CLIENTE").Clear();
  Campo("MERCADO").Clear();
  Campo("COMISSAO").Clear();
  Campo("OBS_CONT").SetAsString("ligar antes");
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_ven.pedido").AsString(), "A");
  EXPECT_EQ(Scalar("SELECT fechado FROM korva_ven.pedido").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT pedido_cliente FROM korva_ven.pedido").AsString(), "S/N");
  EXPECT_EQ(Scalar("SELECT mercado FROM korva_ven.pedido").AsString(), "I");
  EXPECT_EQ(Scalar("SELECT comissao FROM korva_ven.pedido").AsDouble(), 0);
  EXPECT_EQ(Scalar("SELECT obs_cont FROM korva_ven.pedido").AsString(), "ligar antes");
}

TEST_F(PedidoCabecalhoTest, RemarksAreWrittenAtOnceByTheOrderKey) {
  cabecalho_.AbreObservacoes(1000);
  ASSERT_EQ(cabecalho_.Q_Observacoes.RecordCount(), 1);
  EXPECT_EQ(cabecalho_.Q_Observacoes.FieldByName("OBSERVACAO").AsString(), " ");
  EXPECT_EQ(cabecalho_.Q_Observacoes.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 1000);

  PedidoGravado();
  MainTable.Cancel();
  cabecalho_.AbreObservacoes(1000);
  cabecalho_.Q_Observacoes.Edit();
  cabecalho_.Q_Observacoes.FieldByName("OBSERVACAO_NOTA").SetAsString("entregar pela manhã");
  cabecalho_.Q_Observacoes.Post();
  EXPECT_EQ(Scalar("SELECT observacao_nota FROM korva_ven.pedido").AsString(), "entregar pela manhã");
}

}  // namespace
}  // namespace korva::test
