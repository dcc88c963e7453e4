// Stand-in of korva_mat.pkg_ordem_compra_entregue.concatena_ordem_compra(p_sequencial_nota_entrada):
// the purchase orders an inbound invoice delivered (korva_mat.ordem_compra_entregue), each once,
// in ascending order, separated by ", " (Null when there is none).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant ConcatenaOrdemCompra(sql::Connection& connection, const std::vector<Variant>& args) {
  return JoinedValues(connection,
                      "SELECT DISTINCT sequencial_ordem_compra FROM korva_mat.ordem_compra_entregue "
                      "WHERE sequencial_nota_entrada = :p AND sequencial_ordem_compra IS NOT NULL "
                      "ORDER BY sequencial_ordem_compra",
                      {{"P", Arg(args, 0)}});
}

}  // namespace

void RegisterConcatenaOrdemCompra() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", sql::ColumnKind::Text, ConcatenaOrdemCompra});
}

}  // namespace korva::server
