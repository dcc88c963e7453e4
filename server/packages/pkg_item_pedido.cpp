// Stand-in of korva_ven.pkg_item_pedido as the order list relies on it.
//
// aguardando_liberacao_preco(p_sequencial_pedido, p_sequencial_tabela_preco, p_codigo_empresa,
//   p_codigo_cliente, p_sequencial_condicao_pagamento, p_data_emissao, p_sequencial_regiao_venda,
//   p_codigo_representante, p_id_especie_cobranca, p_id_secao_comercial, p_quantidade_prevista):
//   the number of the order's items sold below the minimum price of the order's price table
//   (korva_ven.item_preco.preco_minimo) for which no price release of the company, customer,
//   table and product (korva_ven.liberacao_preco) lets that price through on the emission date.
//   The other arguments narrow the ERP's own rules, which these libraries do not hold.
// peso_medio(p_sequencial_produto, p_codigo_empresa, p_data, p_almoxarifado): the average weight
//   of a box of the product's material in the warehouse (korva_mat.estoque peso / quantidade);
//   Null when the warehouse holds none of it.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant AguardandoLiberacaoPreco(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT COUNT(*) FROM korva_ven.item_pedido I, korva_ven.item_preco P\n"
                    " WHERE I.sequencial_pedido = :pedido\n"
                    "   AND P.sequencial_tabela_preco = :tabela AND P.sequencial_produto = I.sequencial_produto\n"
                    "   AND NVL(I.valor_unitario, 0) < NVL(P.preco_minimo, 0)\n"
                    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.liberacao_preco L\n"
                    "                    WHERE L.codigo_empresa = :empresa AND L.codigo_cliente = :cliente\n"
                    "                      AND L.sequencial_tabela_preco = :tabela\n"
                    "                      AND L.sequencial_produto = I.sequencial_produto\n"
                    "                      AND NVL(L.venda_liberada, 1) = 1\n"
                    "                      AND NVL(L.preco_liberado, 0) <= NVL(I.valor_unitario, 0)\n"
                    "                      AND TRUNC(:emissao) BETWEEN TRUNC(NVL(L.data_vencimento, :emissao))\n"
                    "                                              AND TRUNC(NVL(L.data_vencimento_final,\n"
                    "                                                            NVL(L.data_vencimento, :emissao))))",
                    {{"PEDIDO", Arg(args, 0)},
                     {"TABELA", Arg(args, 1)},
                     {"EMPRESA", Arg(args, 2)},
                     {"CLIENTE", Arg(args, 3)},
                     {"EMISSAO", Arg(args, 5)}});
}

Variant PesoMedio(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT SUM(E.peso) / NULLIF(SUM(E.quantidade), 0)\n"
                    "  FROM korva_mat.estoque E, korva_ven.produto PR\n"
                    " WHERE PR.sequencial_produto = :produto AND E.codigo_material = PR.codigo_material\n"
                    "   AND E.codigo_almoxarifado = :almoxarifado",
                    {{"PRODUTO", Arg(args, 0)}, {"ALMOXARIFADO", Arg(args, 3)}});
}

}  // namespace

void RegisterPkgItemPedido() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO", sql::ColumnKind::Float, AguardandoLiberacaoPreco});
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO", sql::ColumnKind::Float, PesoMedio});
}

}  // namespace korva::server
