// korva_fro.descricao_equipamento(codigo): the description of a fleet vehicle, Null for an unknown
// or missing code (the transit guides print it as the means of transport).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant DescricaoEquipamento(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant codigo = Arg(args, 0);
  if (codigo.IsNull()) return Variant();
  return FirstValue(connection,
                    "SELECT descricao_equipamento FROM korva_fro.equipamento WHERE codigo_equipamento = :codigo",
                    {{"CODIGO", codigo}});
}

}  // namespace

void RegisterDescricaoEquipamento() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_FRO.DESCRICAO_EQUIPAMENTO", sql::ColumnKind::Text, DescricaoEquipamento});
}

}  // namespace korva::server
