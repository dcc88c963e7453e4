// Server functions the shipping and load-list tabs of the invoicing screen show:
// - korva_fin.pkg_cliente.retorna_nome_cliente(cliente, empresa): the customer's name as the
//   company's sales parameters ask the order grids to show it (tipo_nome_cliente 'R' the company
//   name, else the trade name; the company name when the trade name is empty); Null for an unknown
//   customer;
// - korva_ven.calcula_peso_itens_pedido(pedido): the order's weight, each item counting its
//   shipped weight when it has one, else its quantity times the product's net weight for items
//   sold by unit ('U'), else its quantity; 0 for an order without items.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant RetornaNomeCliente(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT DECODE((SELECT pa.tipo_nome_cliente FROM korva_ven.parametros pa\n"
                    "                WHERE pa.codigo_empresa = :e), 'R', c.razao_social,\n"
                    "              NVL(c.nome_fantazia, c.razao_social))\n"
                    "  FROM korva_fin.cliente c WHERE c.codigo_cliente = :c",
                    {{"C", Arg(args, 0)}, {"E", Arg(args, 1)}});
}

Variant CalculaPesoItensPedido(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT NVL(SUM(CASE WHEN NVL(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso\n"
                    "                    WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * NVL(pr.peso_liquido, 0)\n"
                    "                    ELSE i.quantidade END), 0)\n"
                    "  FROM korva_ven.item_pedido i, korva_ven.produto pr\n"
                    " WHERE i.sequencial_pedido = :p AND pr.sequencial_produto(+) = i.sequencial_produto",
                    {{"P", Arg(args, 0)}});
}

}  // namespace

void RegisterPedidoExpedicaoFunctions() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE", sql::ColumnKind::Text, RetornaNomeCliente});
  registry.RegisterFunction(
      {"KORVA_VEN.CALCULA_PESO_ITENS_PEDIDO", sql::ColumnKind::Float, CalculaPesoItensPedido});
}

}  // namespace korva::server
