// korva.pkg_korva.get_NO_INSERT / get_NO_UPDATE / get_NO_DELETE: whether the connected user may
// not insert, update or delete in the session's current context. The ERP sets the context when a
// screen opens; the stand-in reads it from the session table korva.korva_session (rows NAME
// 'PKG_KORVA.NO_INSERT', 'PKG_KORVA.NO_UPDATE', 'PKG_KORVA.NO_DELETE', value in N_VALUE, 1 = not
// allowed), so each connection has its own. Without a row the function answers Null, which the
// callers read as allowed (NVL(…, 0)).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant LeDireito(sql::Connection& connection, const char* row) {
  return FirstValue(connection, "SELECT n_value FROM korva.korva_session WHERE name = :name", {{"NAME", Variant(row)}});
}

}  // namespace

void RegisterPkgKorvaDireitos() {
  auto& registry = sql::ServerObjects::Instance();
  struct Direito {
    const char* function;
    const char* row;
  };
  for (const Direito& direito : {Direito{"KORVA.PKG_KORVA.GET_NO_INSERT", "PKG_KORVA.NO_INSERT"},
                                 Direito{"KORVA.PKG_KORVA.GET_NO_UPDATE", "PKG_KORVA.NO_UPDATE"},
                                 Direito{"KORVA.PKG_KORVA.GET_NO_DELETE", "PKG_KORVA.NO_DELETE"}}) {
    const char* row = direito.row;
    registry.RegisterFunction({direito.function, sql::ColumnKind::Integer,
                               [row](sql::Connection& connection, const std::vector<Variant>&) {
                                 return LeDireito(connection, row);
                               }});
  }
}

}  // namespace korva::server
