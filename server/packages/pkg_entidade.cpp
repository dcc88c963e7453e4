// korva_ven.pkg_entidade.telefone_entidade(p_id_entidade): the entity's phone number as its
// register keeps it (korva_ven.entidade.fone); null for an unknown entity or one without a phone.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {

void RegisterPkgEntidade() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE", sql::ColumnKind::Text,
       [](sql::Connection& c, const std::vector<Variant>& a) {
         return FirstValue(c, "SELECT fone FROM korva_ven.entidade WHERE id_entidade = :e", {{"E", Arg(a, 0)}});
       }});
}

}  // namespace korva::server
