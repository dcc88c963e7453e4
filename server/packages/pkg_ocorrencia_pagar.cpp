// What the payables screens call about occurrence kinds and suppliers:
//
// korva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar): 1 when the connected
//   database user may record and remove occurrences of the kind, 0 otherwise. A kind listed in
//   korva_fin.ocorrencia_pagar_usuario is restricted to the users listed there; a kind without
//   such rows is open to every user. An unknown kind gives 0.
// korva_mat.situacao_fornecedor(codigo_fornecedor): the supplier's situation for payments: 'B'
//   while it is blocked (korva_mat.fornecedor.situacao_bloqueio), else its situacao; Null for an
//   unknown supplier.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant PermissaoUsuario(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant id = Arg(args, 0);
  if (FirstValue(connection, "SELECT 1 FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :id",
                 {{"ID", id}})
          .IsNull())
    return Variant(0);
  const double restritos = Number(FirstValue(
      connection, "SELECT COUNT(*) FROM korva_fin.ocorrencia_pagar_usuario WHERE id_ocorrencia_pagar = :id",
      {{"ID", id}}));
  if (restritos == 0) return Variant(1);
  const double proprio = Number(FirstValue(connection,
                                           "SELECT COUNT(*) FROM korva_fin.ocorrencia_pagar_usuario "
                                           "WHERE id_ocorrencia_pagar = :id AND UPPER(usuario) = UPPER(TRIM(USER))",
                                           {{"ID", id}}));
  return Variant(proprio > 0 ? 1 : 0);
}

Variant SituacaoFornecedor(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT NVL(situacao_bloqueio, situacao) FROM korva_mat.fornecedor WHERE codigo_fornecedor = :c",
                    {{"C", Arg(args, 0)}});
}

}  // namespace

void RegisterPkgOcorrenciaPagar() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", sql::ColumnKind::Integer, PermissaoUsuario});
  registry.RegisterFunction({"KORVA_MAT.SITUACAO_FORNECEDOR", sql::ColumnKind::Text, SituacaoFornecedor});
}

}  // namespace korva::server
