// Stand-in of korva.PERMISSAO_EMPRESA(p_codigo_empresa): 1 when the session's user may work for
// the company (it is listed in korva.empresas_permitidas), else 0.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {

void RegisterPermissaoEmpresa() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA.PERMISSAO_EMPRESA", sql::ColumnKind::Integer, [](sql::Connection& connection, const std::vector<Variant>& args) {
         auto statement = connection.Prepare(
             "SELECT COUNT(*) FROM korva.empresas_permitidas WHERE codigo_empresa = :empresa");
         statement->Bind("EMPRESA", args.empty() ? Variant::Null() : args[0]);
         return Variant(statement->Step() && statement->Value(0).AsInteger() > 0 ? 1 : 0);
       }});
}

}  // namespace korva::server
