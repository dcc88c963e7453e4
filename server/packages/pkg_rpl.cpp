// korva.pkg_rpl: the session's replication mode. Updates made while it is on are the ERP's own
// corrections of replicated rows (a cancellation learned from the document service …), which
// the replication process does not send back. The stand-in keeps the mode in the session table
// korva.korva_session (row NAME 'PKG_RPL.REPLICACAO', N_VALUE 1 on, 0 off), so each connection
// has its own. Called at a database link (PKG_RPL.ENABLE_REPLICATION_MODE@MASTER) it switches the
// linked database's mode for this session, kept apart under 'PKG_RPL.REPLICACAO@LINK'.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kModoReplicacao = "PKG_RPL.REPLICACAO";

void DefinirModo(sql::Connection& connection, int ligado) {
  const std::string link = connection.DatabaseLink();
  const Variant nome(link.empty() ? std::string(kModoReplicacao) : std::string(kModoReplicacao) + "@" + link);
  connection.Execute("DELETE FROM korva.korva_session WHERE name = :name", {{"NAME", nome}});
  connection.Execute("INSERT INTO korva.korva_session (name, n_value) VALUES (:name, :ligado)",
                     {{"NAME", nome}, {"LIGADO", Variant(ligado)}});
}

}  // namespace

void RegisterPkgRpl() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA.PKG_RPL.ENABLE_REPLICATION_MODE", {}, [](sql::Connection& connection, std::vector<Variant>&) {
                                DefinirModo(connection, 1);
                              }});
  registry.RegisterProcedure({"KORVA.PKG_RPL.DISABLE_REPLICATION_MODE", {}, [](sql::Connection& connection, std::vector<Variant>&) {
                                DefinirModo(connection, 0);
                              }});
}

}  // namespace korva::server
