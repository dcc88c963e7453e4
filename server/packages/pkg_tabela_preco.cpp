// Stand-ins of the price-table functions the sales-order items rely on.
//
// korva_ven.pkg_tabela_preco.ppl_tabela_preco(seq_tabela_preco, seq_produto, codigo_empresa,
//   codigo_cliente, seq_condicao_pagamento, data, sequencial_linha, sequencial_regiao_venda,
//   codigo_representante, seq_especie_cobranca, id_secao_comercial, peso, quantidade_prevista,
//   sequencial_item_pedido, id_campanha_fifo): one row with the prices of a product under a price
//   table for one customer on one date.
//   - The table's row is the product's korva_ven.item_preco row of that table (on a table priced
//     by payment condition, 'CO', the row of the order's condition). PRECO_TABELA is its price,
//     PRECO_MINIMO_TABELA its minimum (the price when it has none), PRECO_MAXIMO its maximum (a
//     table without maximum caps nothing: 999999999.9999), PESO_MINIMO_NEGOCIADO its minimum
//     negotiated weight.
//   - PRECO_LIBERADO: the latest price release (korva_ven.liberacao_preco) of the company,
//     customer, agent, table, condition (Null: any) and product valid on the date; its minimum
//     weight replaces the table's. PRECO_ACORDO: the customer's commercial agreement on the
//     product valid on the date. PRECO_PROMOCAO: the table's promotional price valid on the date.
//     Each is 0 when there is none.
//   - PRECO_MINIMO, the least price the seller may use: the released price when there is one;
//     otherwise the lowest of the table's minimum, the promotional and the agreement prices.
//   - VENDA_LIBERADA: 1 when the table prices the product or a release valid on the date allows
//     the sale (NVL(venda_liberada, 1) = 1), else 0.
//   - A derived table (tabela_preco.sequencial_tabela_base) gives TABELA_PRECO_BASE, its
//     NUMERO_TABELA_BASE, and, when the base table prices the product, SEQUENCIAL_PRODUTO_BASE and
//     PRECO_BASE (the base minimum); SEQUENCIAL_PRODUTO_BASE is Null when it does not.
//     TABELA_PRECO_BASE is 0 for a table of its own.
//   - PRECO_FIFO: the minimum price of the product in the FIFO campaign given (0 without one).
//   Weight, expected quantity, line, region, billing species, section and item key take no part
//   in these prices.
// korva_ven.pkg_tabela_preco.preco_minimo(tabela, produto, empresa, cliente, condicao, data,
//   sequencial_linha, sequencial_regiao_venda [, codigo_representante]): the least price of the
//   product under the table before any release, the price the release sheet shows as the table's:
//   the lowest of the table's minimum and the promotional and agreement prices valid on the date,
//   as PRECO_MINIMO above without a release; 0 when the table does not price the product. Company,
//   line, region and agent take no part.
// korva_ven.pkg_item_preco.calcula_fator(tabela, produto, quantidade): the item's quantity for a
//   negotiated mix: quantidade divided by the price row's fator_quantidade when it is positive,
//   else quantidade itself. The price table is reference data: a statement asks it once for each
//   table, product and quantity.
// korva_ven.pkg_tabela_preco.valor_unitario_tabela(tabela, produto, linha, condicao, cliente,
//   regiao): the table price of the product (the condition's row on a 'CO' table); 0 when the
//   table does not price it.
// korva_ven.peso_bruto_produto(sequencial_produto, peso, tara, quantidade): gross weight of
//   quantidade units weighing peso in all: peso plus each unit's packaging weight
//   (produto.peso_embalagem) and the tara given.
#include <algorithm>
#include <optional>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr double kSemMaximo = 999999999.9999;

using Params = std::vector<std::pair<std::string, Variant>>;

std::optional<std::vector<Variant>> PrimeiraLinha(sql::Connection& c, const std::string& sql, const Params& params) {
  auto statement = c.Prepare(sql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  if (!statement->Step()) return std::nullopt;
  std::vector<Variant> linha;
  for (size_t i = 0; i < statement->ColumnCount(); ++i) linha.push_back(statement->Value(i));
  return linha;
}

// The product's price row of a table: preco, minimo, maximo, promocao (valid on :D),
// peso_minimo_negociado, fator_quantidade.
std::optional<std::vector<Variant>> LinhaPreco(sql::Connection& c, const Variant& tabela, const Variant& produto,
                                               const Variant& condicao, const Variant& data) {
  return PrimeiraLinha(
      c,
      "SELECT ip.preco, NVL(ip.preco_minimo, ip.preco), ip.preco_maximo,\n"
      "       CASE WHEN TRUNC(:d) BETWEEN NVL(TRUNC(ip.data_inicio_promocao), TRUNC(:d))\n"
      "                              AND NVL(TRUNC(ip.data_final_promocao), TRUNC(:d))\n"
      "            THEN NVL(ip.preco_promocao, 0) ELSE 0 END,\n"
      "       NVL(ip.peso_minimo_negociado, 0), ip.fator_quantidade\n"
      "  FROM korva_ven.item_preco ip, korva_ven.tabela_preco tp\n"
      " WHERE ip.sequencial_tabela_preco = :t AND ip.sequencial_produto = :p\n"
      "   AND tp.sequencial_tabela_preco = ip.sequencial_tabela_preco\n"
      "   AND (NVL(tp.tipo_preco, ' ') <> 'CO' OR ip.sequencial_condicao_pagamento = :c)",
      {{"T", tabela}, {"P", produto}, {"C", condicao}, {"D", data}});
}

double PrecoAcordo(sql::Connection& c, const Variant& cliente, const Variant& produto, const Variant& data) {
  return std::max(
      0.0, Number(FirstValue(c,
                             "SELECT preco FROM korva_ven.acordo_preco_cliente\n"
                             " WHERE codigo_cliente = :cl AND sequencial_produto = :p\n"
                             "   AND TRUNC(:d) BETWEEN NVL(TRUNC(data_inicial), TRUNC(:d)) AND NVL(TRUNC(data_final), TRUNC(:d))\n"
                             " ORDER BY data_inicial DESC",
                             {{"CL", cliente}, {"P", produto}, {"D", data}})));
}

// The lowest of the table's minimum, the promotional and the agreement prices (those above 0).
double MenorPreco(double minimoTabela, double promocao, double acordo) {
  double minimo = minimoTabela;
  for (double outro : {promocao, acordo})
    if (outro > 0 && (minimo <= 0 || outro < minimo)) minimo = outro;
  return minimo;
}

std::vector<std::vector<Variant>> PplTabelaPreco(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant tabela = Arg(a, 0), produto = Arg(a, 1), empresa = Arg(a, 2), cliente = Arg(a, 3),
                condicao = Arg(a, 4), data = Arg(a, 5), representante = Arg(a, 8), campanha = Arg(a, 14);
  const auto linha = LinhaPreco(c, tabela, produto, condicao, data);
  const double tabelaPreco = linha ? Number((*linha)[0]) : 0;
  const double minimoTabela = linha ? Number((*linha)[1]) : 0;
  const double maximo = linha && !(*linha)[2].IsNullOrEmpty() ? Number((*linha)[2]) : kSemMaximo;
  const double promocao = linha ? Number((*linha)[3]) : 0;
  double pesoMinimo = linha ? Number((*linha)[4]) : 0;

  const auto liberacao = PrimeiraLinha(
      c,
      "SELECT preco_liberado, NVL(venda_liberada, 1), peso_minimo_liberacao FROM korva_ven.liberacao_preco\n"
      " WHERE codigo_empresa = :e AND codigo_cliente = :cl AND codigo_representante = :r\n"
      "   AND sequencial_tabela_preco = :t AND sequencial_produto = :p\n"
      "   AND NVL(sequencial_condicao_pagamento, :c) = :c\n"
      "   AND TRUNC(:d) BETWEEN TRUNC(data_vencimento) AND TRUNC(NVL(data_vencimento_final, data_vencimento))\n"
      " ORDER BY data_vencimento DESC, id_liberacao_preco DESC",
      {{"E", empresa}, {"CL", cliente}, {"R", representante}, {"T", tabela}, {"P", produto}, {"C", condicao},
       {"D", data}});
  const double liberado = liberacao ? std::max(0.0, Number((*liberacao)[0])) : 0;
  if (liberacao && !(*liberacao)[2].IsNullOrEmpty()) pesoMinimo = Number((*liberacao)[2]);

  const double acordo = PrecoAcordo(c, cliente, produto, data);
  const double minimo = liberado > 0 ? liberado : MenorPreco(minimoTabela, promocao, acordo);
  const int vendaLiberada = linha || (liberacao && Number((*liberacao)[1]) == 1) ? 1 : 0;

  Variant tabelaBase(0.0), produtoBase = Variant::Null(), numeroBase = Variant::Null();
  double precoBase = 0;
  const Variant base = FirstValue(
      c, "SELECT sequencial_tabela_base FROM korva_ven.tabela_preco WHERE sequencial_tabela_preco = :t", {{"T", tabela}});
  if (Number(base) > 0) {
    tabelaBase = Variant(Number(base));
    numeroBase = FirstValue(c, "SELECT numero_tabela FROM korva_ven.tabela_preco WHERE sequencial_tabela_preco = :b",
                            {{"B", base}});
    if (const auto linhaBase = LinhaPreco(c, base, produto, condicao, data)) {
      produtoBase = produto;
      precoBase = Number((*linhaBase)[1]);
    }
  }

  const double fifo =
      Number(campanha) > 0
          ? Number(FirstValue(c,
                              "SELECT preco_minimo FROM korva_ven.campanha_fifo_item\n"
                              " WHERE id_campanha_fifo = :f AND sequencial_produto = :p",
                              {{"F", campanha}, {"P", produto}}))
          : 0;

  return {{Variant(vendaLiberada), Variant(tabelaPreco), Variant(minimo), Variant(minimoTabela), Variant(liberado),
           Variant(acordo), Variant(promocao), Variant(maximo), tabelaBase, produtoBase, numeroBase,
           Variant(precoBase), Variant(fifo), Variant(pesoMinimo)}};
}

Variant PrecoMinimo(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant tabela = Arg(a, 0), produto = Arg(a, 1), cliente = Arg(a, 3), condicao = Arg(a, 4), data = Arg(a, 5);
  const auto linha = LinhaPreco(c, tabela, produto, condicao, data);
  if (!linha) return Variant(0.0);
  return Variant(MenorPreco(Number((*linha)[1]), Number((*linha)[3]), PrecoAcordo(c, cliente, produto, data)));
}

Variant CalculaFator(sql::Connection& c, const std::vector<Variant>& a) {
  const double quantidade = Number(Arg(a, 2));
  const double fator = Number(FirstValue(c,
                                         "SELECT fator_quantidade FROM korva_ven.item_preco\n"
                                         " WHERE sequencial_tabela_preco = :t AND sequencial_produto = :p\n"
                                         "   AND fator_quantidade > 0",
                                         {{"T", Arg(a, 0)}, {"P", Arg(a, 1)}}));
  return Variant(fator > 0 ? quantidade / fator : quantidade);
}

Variant ValorUnitarioTabela(sql::Connection& c, const std::vector<Variant>& a) {
  const auto linha = LinhaPreco(c, Arg(a, 0), Arg(a, 1), Arg(a, 3), Variant::Null());
  return Variant(linha ? Number((*linha)[0]) : 0.0);
}

Variant PesoBrutoProduto(sql::Connection& c, const std::vector<Variant>& a) {
  const double embalagem = Number(FirstValue(
      c, "SELECT NVL(peso_embalagem, 0) FROM korva_ven.produto WHERE sequencial_produto = :p", {{"P", Arg(a, 0)}}));
  return Variant(Number(Arg(a, 1)) + Number(Arg(a, 2)) + embalagem * Number(Arg(a, 3)));
}

}  // namespace

void RegisterPkgTabelaPreco() {
  auto& registry = sql::ServerObjects::Instance();
  sql::ServerTableFunction ppl;
  ppl.name = "KORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO";
  ppl.params = {"SEQ_TABELA_PRECO",     "SEQ_PRODUTO",          "CODIGO_EMPRESA",         "CODIGO_CLIENTE",
                "SEQ_CONDICAO_PAGAMENTO", "DATA",               "SEQUENCIAL_LINHA",       "SEQUENCIAL_REGIAO_VENDA",
                "CODIGO_REPRESENTANTE", "SEQ_ESPECIE_COBRANCA", "ID_SECAO_COMERCIAL",     "PESO",
                "QUANTIDADE_PREVISTA",  "SEQUENCIAL_ITEM_PEDIDO", "ID_CAMPANHA_FIFO"};
  using K = sql::ColumnKind;
  ppl.columns = {{"VENDA_LIBERADA", K::Integer},    {"PRECO_TABELA", K::Float},     {"PRECO_MINIMO", K::Float},
                 {"PRECO_MINIMO_TABELA", K::Float}, {"PRECO_LIBERADO", K::Float},   {"PRECO_ACORDO", K::Float},
                 {"PRECO_PROMOCAO", K::Float},      {"PRECO_MAXIMO", K::Float},     {"TABELA_PRECO_BASE", K::Float},
                 {"SEQUENCIAL_PRODUTO_BASE", K::Float}, {"NUMERO_TABELA_BASE", K::Text}, {"PRECO_BASE", K::Float},
                 {"PRECO_FIFO", K::Float},          {"PESO_MINIMO_NEGOCIADO", K::Float}};
  ppl.run = PplTabelaPreco;
  registry.RegisterTableFunction(std::move(ppl));
  registry.RegisterFunction({"KORVA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO", K::Float, PrecoMinimo});
  registry.RegisterFunction(
      {"KORVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR", K::Float, CalculaFator, /*sameWithinStatement=*/true});
  registry.RegisterFunction({"KORVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA", K::Float, ValorUnitarioTabela});
  registry.RegisterFunction({"KORVA_VEN.PESO_BRUTO_PRODUTO", K::Float, PesoBrutoProduto});
}

}  // namespace korva::server
