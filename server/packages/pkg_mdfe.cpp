// Stand-in of korva_fis.pkg_mdfe.faturar_mdfe_romaneio(p_sequencial_romaneio, p_origem): builds the
// cargo manifest of an invoiced load list, one korva_fis.mdfe row in typing ('D') per load list
// (a second call for the same load list makes none). It does not commit.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void FaturarMdfeRomaneio(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute(
      "INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, situacao) "
      "SELECT korva_fis.sq_mdfe.NEXTVAL, r.codigo_empresa, r.sequencial_romaneio, 'D' FROM korva_ven.romaneio r "
      "WHERE r.sequencial_romaneio = :r "
      "AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe m WHERE m.sequencial_romaneio = r.sequencial_romaneio)",
      {{"R", args.at(0)}});
}

}  // namespace

void RegisterPkgMdfe() {
  sql::ServerObjects::Instance().RegisterProcedure(
      {"KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO",
       {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In}, {"P_ORIGEM", sql::ParamDirection::In}},
       FaturarMdfeRomaneio});
}

}  // namespace korva::server
