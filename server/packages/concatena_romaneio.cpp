// Stand-in of korva_ven.concatena_romaneio(p_id_pesagem): the numbers of the load lists weighed
// on one truck weighing, in ascending order, separated by ", " (Null when there is none).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant ConcatenaRomaneio(sql::Connection& connection, const std::vector<Variant>& args) {
  return JoinedValues(connection,
                      "SELECT sequencial_romaneio FROM korva_ven.romaneio WHERE id_pesagem = :p ORDER BY sequencial_romaneio",
                      {{"P", Arg(args, 0)}});
}

}  // namespace

void RegisterConcatenaRomaneio() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.CONCATENA_ROMANEIO", sql::ColumnKind::Text, ConcatenaRomaneio});
}

}  // namespace korva::server
