// korva_mat.composicao_virtual(codigo_material): 1 when a product of the material is a virtual
// composition (a product made of other products, korva_ven.composicao), else 0. The note
// cancellation asks it of a destination order's products: such an order's shipped labels must
// be moved by hand.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant ComposicaoVirtual(sql::Connection& connection, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNullOrEmpty()) return Variant(0);
  auto statement = connection.Prepare(
      "SELECT COUNT(*) FROM korva_ven.produto p, korva_ven.composicao c "
      "WHERE p.codigo_material = :material AND c.sequencial_produto = p.sequencial_produto");
  statement->Bind("MATERIAL", args[0]);
  statement->Step();
  return Variant(statement->Value(0).AsInteger() > 0 ? 1 : 0);
}

}  // namespace

void RegisterComposicaoVirtual() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_MAT.COMPOSICAO_VIRTUAL", sql::ColumnKind::Integer, ComposicaoVirtual});
}

}  // namespace korva::server
