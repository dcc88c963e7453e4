// The order list's query: the planned quantity of a negotiated-quantity order still missing,
// counted in price-table units, and the orders waiting for a price release.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sales/order_list/pedido_lista_sql.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using ListaConsultaTest = PedidoTest;

// The list's statement with its parameters; only the price-release filter and the search's
// condition (in place of "/*FILTRO*/") vary.
std::unique_ptr<data::Query> AbreLista(int somenteAguardandoLiberacao, const std::string& filtro = "") {
  auto lista = std::make_unique<data::Query>("Data_Base");
  std::string texto = sales::kSqlListaPedidos;
  if (!filtro.empty()) texto.replace(texto.find("/*FILTRO*/"), 10, filtro);
  lista->SQL.SetText(texto);
  lista->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  for (const char* parametro : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    lista->ParamByName(parametro).SetAsFloat(0);
  lista->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO").SetAsFloat(somenteAguardandoLiberacao);
  lista->ParamByName("DATA").SetAsDateTime(0);
  lista->ParamByName("DATA_FINAL").SetAsDateTime(0);
  lista->Open();
  return lista;
}

TEST_F(ListaConsultaTest, OnlyOrdersWithAnItemBelowItsMinimumAndNoReleaseWaitForARelease) {
  PedidoGravado();
  MainTable.Cancel();
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  Execute("UPDATE korva_ven.pedido SET data_emissao = DATE '2026-12-14'");
  Execute("UPDATE korva_rh.funcionario SET permite_liberar_preco_venda = 1");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade) VALUES (1, 'P1', 'U')");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) "
          "VALUES (1, 1, 10, 9)");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario) VALUES (1, 1000, 1, 5, 8)");
  EXPECT_EQ(AbreLista(0)->RecordCount(), 1);
  EXPECT_EQ(AbreLista(1)->RecordCount(), 1);

  // Released at 8 for that day: nothing waits any more.
  Execute("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, "
          "sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
          "VALUES (1, 1, 100, 1, 1, 8, DATE '2026-12-14')");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 0);
  Execute("UPDATE korva_ven.liberacao_preco SET preco_liberado = 8.5");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 1);

  // A user who may not release prices sees none waiting.
  Execute("UPDATE korva_rh.funcionario SET permite_liberar_preco_venda = 0");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 0);
}

// A customer's orders are chosen before the list sums over them: its totals are those of the
// orders it lists.
TEST_F(ListaConsultaTest, ACustomersSearchSumsTheOrdersItLists) {
  PedidoGravado();
  MainTable.Cancel();
  for (const char* sql : {
           "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)",
           "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade) VALUES (1, 'P1', 'P')",
           "CREATE TABLE korva_ven.outro_cliente AS SELECT * FROM korva_fin.cliente WHERE codigo_cliente = 100",
           "UPDATE korva_ven.outro_cliente SET codigo_cliente = 101",
           "INSERT INTO korva_fin.cliente SELECT * FROM korva_ven.outro_cliente",
           "CREATE TABLE korva_ven.outro_pedido AS SELECT * FROM korva_ven.pedido WHERE sequencial_pedido = 1000",
           "UPDATE korva_ven.outro_pedido SET sequencial_pedido = 1001, numero_pedido = 1001, codigo_cliente = 101",
           "INSERT INTO korva_ven.pedido SELECT * FROM korva_ven.outro_pedido",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario) VALUES (1, 1000, 1, 10, 5)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario) VALUES (2, 1001, 1, 3, 7)",
       })
    Execute(sql);
  // What the grid's footers sum over the rows read.
  const auto soma = [](data::DataSet& lista, const char* campo) {
    double total = 0;
    for (lista.First(); !lista.Eof(); lista.Next()) total += lista.FieldByName(campo).AsFloat();
    return total;
  };
  auto todos = AbreLista(0);
  ASSERT_EQ(todos->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(soma(*todos, "QTD_PEDIDOS"), 2);
  EXPECT_DOUBLE_EQ(soma(*todos, "VALOR_TOTAL_GRID"), 71);

  auto doCliente = AbreLista(0, " AND CODIGO_CLIENTE = 101 ");
  ASSERT_EQ(doCliente->RecordCount(), 1);
  EXPECT_EQ(doCliente->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 1001);
  EXPECT_DOUBLE_EQ(soma(*doCliente, "QTD_PEDIDOS"), 1);
  EXPECT_DOUBLE_EQ(soma(*doCliente, "VALOR_TOTAL_GRID"), 21);
  EXPECT_DOUBLE_EQ(soma(*doCliente, "PESO"), 3);
}

TEST_F(ListaConsultaTest, TheMixRemainderIsThePlannedQuantityLessTheItemsInTableUnits) {
  PedidoGravado();
  MainTable.Cancel();
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  Execute("UPDATE korva_ven.pedido SET quantidade_prevista = 100");
  // A unit product counted two to a table unit; a product by weight of 2 kg a unit; one whose
  // weight is unknown.
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade) VALUES (1, 'P1', 'U')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_medio_estoque) "
          "VALUES (2, 'P2', 'P', 2)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido) "
          "VALUES (3, 'P3', 'P', 0)");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, fator_quantidade) "
          "VALUES (1, 1, 10, 2)");
  for (const char* item : {"(1, 1000, 1, 10)", "(2, 1000, 2, 8)", "(3, 1000, 3, 5)"})
    Execute(std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                        "sequencial_produto, quantidade) VALUES ") +
            item);

  auto lista = AbreLista(0);
  ASSERT_EQ(lista->RecordCount(), 1);
  // 100 - (10 / 2 + 8 / 2 + nothing for the product without weight).
  EXPECT_DOUBLE_EQ(lista->FieldByName("RESTANTE_MIX_PRODUTO").AsFloat(), 91);
}

// A grouped platform order counts as invoiced; the note model falls back to the category's; the
// species' minimum instalment, the re-invoicing bulletin and the items' weight band, releases,
// lots and breakdown in a stock location of the company are carried by the list.
TEST_F(ListaConsultaTest, TheListCarriesTheOrdersAndItemsDerivedColumns) {
  PedidoGravado();
  MainTable.Cancel();
  for (const char* sql : {
           "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)",
           "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')",
           "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (3, '55')",
           "UPDATE korva_ven.categoria_pedido SET id_modelo_documento_efd = 3",
           "UPDATE korva_fin.especie_cobranca SET valida_minimo_parcelas = '1', valor_minimo_parcela = 1234.5",
           "UPDATE korva_ven.pedido SET pedido_plataforma = 1",
           "INSERT INTO korva_ven.item_distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (1, 1000)",
           "INSERT INTO korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) "
           "VALUES (8, 1000)",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_bruto, peso_liquido, "
           "codigo_unidade_peso) VALUES (1, 'P1', 'U', 2.5, 2, 'KG')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_bruto, "
           "codigo_unidade_medida) VALUES (2, 'P2', 'P', 30, 'KG')",
           "INSERT INTO korva_ven.local_estoque (sequencial_local_estoque, codigo_empresa) VALUES (4, 1)",
           "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, sequencial_local_estoque) "
           "VALUES (2, 1, 4)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario) VALUES (1, 1000, 1, 10, 5)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario) VALUES (2, 1000, 2, 12, 5)",
           "INSERT INTO korva_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao) "
           "VALUES (1, 2, 1)",
           "INSERT INTO korva_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao) "
           "VALUES (2, 2, 0)",
       })
    Execute(sql);

  auto lista = AbreLista(0);
  ASSERT_EQ(lista->RecordCount(), 1);
  EXPECT_EQ(lista->FieldByName("V_PEDIDO_PLATAFORMA").AsInteger(), 1);
  EXPECT_EQ(lista->FieldByName("CONDICAO_PEDIDO").AsString(), "FATURADO");
  EXPECT_EQ(lista->FieldByName("MODELO_NF").AsString(), "55");
  EXPECT_EQ(lista->FieldByName("DESCR_VALOR_MIN_PARCELA").AsString(), "1.234,50");
  EXPECT_EQ(lista->FieldByName("PEDIDO_REFATURADO").AsInteger(), 1);

  data::Query itens("Data_Base");
  itens.SQL.SetText(sales::kSqlItemPedidoLista);
  itens.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  itens.Open();
  ASSERT_EQ(itens.RecordCount(), 2);
  struct Esperado {
    const char* campo;
    double unidade;  // item 1: 10 units of 2 kg (2.5 kg gross)
    double peso;     // item 2: 12 kg of a product broken down in the company's stock
  };
  for (const Esperado& e : {Esperado{"FAIXA_LIMITE", 0, 30}, Esperado{"QUANTIDADE_UND_PEDIDO", 10, 0},
                            Esperado{"QUANTIDADE_PESO_PEDIDO", 20, 12}, Esperado{"LIBERADO", 0, 1},
                            Esperado{"CAPOTE", 0, 1}, Esperado{"PESO_BRUTO", 25, 12}}) {
    itens.First();
    EXPECT_DOUBLE_EQ(itens.FieldByName(e.campo).AsFloat(), e.unidade) << e.campo;
    itens.Next();
    EXPECT_DOUBLE_EQ(itens.FieldByName(e.campo).AsFloat(), e.peso) << e.campo;
  }
  itens.Close();
  itens.ParamByName("CODIGO_EMPRESA").SetAsFloat(2);
  itens.Open();
  itens.Last();
  EXPECT_EQ(itens.FieldByName("CAPOTE").AsInteger(), 0);
}

}  // namespace
}  // namespace korva::test
