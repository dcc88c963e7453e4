// korva_fis.pkg_inconsistencia_contabil: the accounting inconsistencies of a failed posting.
//
// The accounting hook (CTB_ONLINE) leaves what it could not account in the session's table
// korva_fis.inconsistencia_contabil_pendente before it fails. GRAVA_INCONSISTENCIA records those
// rows in korva_fis.inconsistencia_contabilizacao, where the error form lists them;
// ZERA_INCONSISTENCIA forgets the session's pending rows. The caller deletes the recorded rows
// itself once the user has seen them.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {

void RegisterPkgInconsistenciaContabil() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", {},
                              [](sql::Connection& connection, std::vector<Variant>&) {
                                connection.Execute(
                                    "INSERT INTO korva_fis.inconsistencia_contabilizacao "
                                    "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                                    "SELECT codigo_empresa, data, chave, especie, documento, descricao_erro "
                                    "FROM korva_fis.inconsistencia_contabil_pendente");
                                connection.Execute("DELETE FROM korva_fis.inconsistencia_contabil_pendente");
                              }});
  registry.RegisterProcedure({"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", {},
                              [](sql::Connection& connection, std::vector<Variant>&) {
                                connection.Execute("DELETE FROM korva_fis.inconsistencia_contabil_pendente");
                              }});
}

}  // namespace korva::server
