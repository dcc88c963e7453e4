// korva_ven.pkg_devolucao_cliente_item.numero_lote(p_id_devolucao_cliente_item): the lots a
// returned item came back in, as the return invoices print them beside the product: the lot
// numbers of its lot rows (korva_ven.devolucao_cliente_item_lote) in the order they were
// recorded, joined by ", "; null when the item has no lot.
#include <vector>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant NumeroLote(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant item = Arg(args, 0);
  if (item.IsNullOrEmpty()) return Variant();
  return JoinedValues(connection,
                      "SELECT numero_lote FROM korva_ven.devolucao_cliente_item_lote "
                      " WHERE id_devolucao_cliente_item = :item AND numero_lote IS NOT NULL "
                      " ORDER BY id_devolucao_cliente_item_lote",
                      {{"ITEM", item}});
}

}  // namespace

void RegisterPkgDevolucaoClienteItem() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", sql::ColumnKind::Text, NumeroLote});
}

}  // namespace korva::server
