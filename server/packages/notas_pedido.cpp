// korva_ven.notas_pedido(sequencial_pedido): the numbers of the outbound notes of an order
// (korva_mat.nota_saida of the order), in the order they were issued, separated by ", "; Null
// when the order has none.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant NotasPedido(sql::Connection& connection, const std::vector<Variant>& args) {
  return JoinedValues(connection,
                      "SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = :pedido "
                      "AND nota_saida IS NOT NULL ORDER BY sequencial_nota_saida",
                      {{"PEDIDO", Arg(args, 0)}});
}

}  // namespace

void RegisterNotasPedido() {
  sql::ServerObjects::Instance().RegisterFunction({"KORVA_VEN.NOTAS_PEDIDO", sql::ColumnKind::Text, NotasPedido});
}

}  // namespace korva::server
