// korva.pkg_korva: the session's current company, kept in the session table
// korva.korva_session (row NAME 'PKG_KORVA.EMPRESA', value in N_VALUE), so each connection has
// its own. The rights functions GET_NO_INSERT/UPDATE/DELETE are in pkg_korva_direitos.cpp.
// korva.SET_NLS_PARAMETERS: the dialect layer's NLS settings are fixed (decimal comma,
// dd/mm/yyyy), so the procedure has nothing to change.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kCompanyRow = "PKG_KORVA.EMPRESA";

void SetEmpresa(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("DELETE FROM korva.korva_session WHERE name = :name", {{"NAME", kCompanyRow}});
  connection.Execute("INSERT INTO korva.korva_session (name, n_value) VALUES (:name, :empresa)",
                     {{"NAME", kCompanyRow}, {"EMPRESA", args.at(0)}});
}

Variant GetEmpresa(sql::Connection& connection, const std::vector<Variant>&) {
  return FirstValue(connection, "SELECT n_value FROM korva.korva_session WHERE name = :name",
                    {{"NAME", Variant(kCompanyRow)}});
}

}  // namespace

void RegisterPkgKorva() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA.PKG_KORVA.SET_EMPRESA", {{"P_EMPRESA", sql::ParamDirection::In}}, SetEmpresa,
       /*writesNothingShared=*/true});
  registry.RegisterFunction({"KORVA.PKG_KORVA.GET_EMPRESA", sql::ColumnKind::Integer, GetEmpresa});
  registry.RegisterProcedure(
      {"KORVA.SET_NLS_PARAMETERS", {}, [](sql::Connection&, std::vector<Variant>&) {}, /*writesNothingShared=*/true});
}

}  // namespace korva::server
