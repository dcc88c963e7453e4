// Saving an order item as the order grows: an order of one customer and agent gets 200 items of
// one product, each inserted into the order's item list and posted, so that the item checks (item
// count, agent's line, product, the price function and the price rules, table membership,
// expedition state, final price, billing criterion, invoicing state, items per note) run and the
// item is written by the list's update statement. The time of the 200th save over the time of the
// 20th prints as "ratio order_item_save_scaling"; a check whose cost grows with the items already
// stored shows above 1. Each save is timed over 5 orders (the fastest kept), and the customer's
// credit limits, which read the order detail's credit position, are left out.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/scripted_driver.h"
#include "sales/item_validation/gravacao_item_pedido.h"
#include "sales/item_validation/preco_tabela.h"
#include "sales/order_detail/item_pedido_sql.h"
#include "support/fixture_database.h"

namespace {

using namespace korva;

constexpr int kItens = 200;
constexpr int kPedidos = 5;

void Preenche(test::FixtureDatabase& db) {
  for (const char* sql : {
           "INSERT INTO korva.config_korva (utiliza_tabela_preco) VALUES (1)",
           "INSERT INTO korva_mat.material (codigo_material, tipo_material) VALUES (1, 'P')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
           "sequencial_linha, peso_liquido, codigo_unidade_medida) VALUES (1, '101', 'PICANHA', 1, 7, 1.5, 'KG')",
           "INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (7, 40)",
           "INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela) VALUES (3, '3')",
           "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 10)",
       })
    db.Execute(sql);
  for (int p = 1; p <= kPedidos; ++p)
    db.Execute(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente, "
                           "codigo_representante, sequencial_tabela_preco, data_emissao) "
                           "VALUES ({}, 1, 'A', 100, 40, 3, SYSDATE)",
                           p));
}

// Adds the items of order `pedido` one by one; returns the seconds each save took.
std::vector<double> Grava(int pedido) {
  data::MemoryDataSet cabecalho;
  for (const char* nome : {"SEQUENCIAL_PEDIDO", "SEQUENCIAL_TABELA_PRECO", "VALOR_TOTAL", "CODIGO_EMPRESA",
                           "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "DATA_EMISSAO"})
    cabecalho.AddField(nome, data::FieldType::ftFloat);
  cabecalho.CreateDataSet();
  cabecalho.Append();
  for (auto [nome, valor] : {std::pair{"SEQUENCIAL_PEDIDO", double(pedido)}, {"SEQUENCIAL_TABELA_PRECO", 3.0},
                             {"VALOR_TOTAL", 0.0}, {"CODIGO_EMPRESA", 1.0}, {"CODIGO_CLIENTE", 100.0},
                             {"CODIGO_REPRESENTANTE", 40.0}})
    cabecalho.FieldByName(nome).SetAsFloat(valor);
  cabecalho.Post();

  data::Query itens("Data_Base"), precos("Data_Base");
  data::UpdateSql escrita;
  itens.SQL.SetText(sales::kSqlItemPedido);
  escrita.InsertSQL.SetText(sales::kSqlItemPedidoInsert);
  itens.SetUpdateObject(&escrita);
  itens.SetCachedUpdates(true);
  itens.ParamByName("V_INDICE_DOLAR").SetAsFloat(0);
  itens.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  itens.Open();

  sales::PedidoDoItem dados;
  dados.SEQUENCIAL_PEDIDO = Variant(pedido);
  dados.CODIGO_REPRESENTANTE = Variant(40);
  dados.limite_itens_pedido = 1000;
  dados.sequencial_linha = 7;
  sales::ContextoPrecoItem contexto;
  contexto.ValidaTabelaPreco = true;
  sales::ServicosItemPedido servicos;
  servicos.AbrePrecoTabela = [&](const Variant& tabela, double quantidade) {
    sales::ParametrosPrecoTabela p = sales::ParametrosDoPedido(cabecalho);
    p.tabela = tabela;
    p.produto = itens.FieldByName("SEQUENCIAL_PRODUTO").AsVariant();
    p.linha = Variant(7);
    p.quantidadePrevista = quantidade;
    p.item = itens.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
    return sales::AbrePrecoTabela(precos, p);
  };
  servicos.UltrapassouLimiteCredito = [](bool, double) { return false; };
  servicos.UltrapassouLimiteDia = [](double) { return false; };
  servicos.UltrapassouLimitePedido = [](double) { return false; };
  servicos.TipoLimitePedido = [] { return std::string("P"); };
  sales::GravacaoItemPedido gravacao(itens, cabecalho, dados, contexto, servicos);
  itens.BeforePost = [&](data::DataSet&) { gravacao.Q_Item_PedidoBeforePost(); };
  itens.AfterPost = [&](data::DataSet&) { gravacao.Q_Item_PedidoAfterPost(); };

  std::vector<double> tempos;
  for (int i = 1; i <= kItens; ++i) {
    itens.Append();
    itens.FieldByName("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(pedido * 1000 + i);
    itens.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    itens.FieldByName("CODIGO_PRODUTO").SetAsString("101");
    itens.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("P");
    itens.FieldByName("MODO_EMBARQUE").SetAsString("L");
    itens.FieldByName("QUANTIDADE").SetAsFloat(10);
    itens.FieldByName("VALOR_UNITARIO").SetAsFloat(12.5);
    itens.FieldByName("VALOR_TOTAL").SetAsFloat(125);
    const auto inicio = std::chrono::steady_clock::now();
    itens.Post();
    tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  return tempos;
}

}  // namespace

int main() {
  test::FixtureDatabase db;
  Preenche(db);
  ScriptedDriver driver;
  double melhor20 = 1e9, melhor200 = 1e9;
  for (int pedido = 1; pedido <= kPedidos; ++pedido) {
    const std::vector<double> tempos = Grava(pedido);
    melhor20 = std::min(melhor20, tempos[19]);
    melhor200 = std::min(melhor200, tempos[kItens - 1]);
  }
  const int gravados = db.Scalar("SELECT COUNT(*) FROM korva_ven.item_pedido").AsInteger();
  if (gravados != kItens * kPedidos) throw std::runtime_error(fmt::format("{} items written", gravados));
  fmt::print("20th item {:.2f} ms, 200th item {:.2f} ms\n", melhor20 * 1000, melhor200 * 1000);
  fmt::print("ratio order_item_save_scaling {:.2f}\n", melhor200 / melhor20);
  return 0;
}
