// Stand-ins of the unit conversions the inbound items rely on.
//
// korva_mat.pkg_conta_corrente_estoque.quantidade_convertida(material, quantidade, unidade): the
//   quantity typed in `unidade` expressed in the material's own unit: unchanged in that unit,
//   times the conversion factor the material has for `unidade` (korva_mat.conversao_unidade,
//   fator_conversao, else fator); 0 when the material has no such conversion.
// korva_ven.pkg_conta_corrente_produto.quantidade_convertida(produto, quantidade): a batch
//   quantity of the product expressed in its material's unit: unchanged for a product in the
//   material's own unit, times the product's box quantity (quantidade_caixa) for a product in
//   another unit (a box of the material); Null for a Null quantity.
// korva_mat.f_fator_conversao_compra(material, unidade): the purchase factor of the material
//   for `unidade`: 1 for its own unit, the factor of its conversion for that unit, 1 when it has
//   none (a quantity in an unknown unit is taken as it stands).
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant QuantidadeConvertidaEstoque(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant material = Arg(a, 0);
  const double quantidade = Number(Arg(a, 1));
  const Variant unidade = Arg(a, 2);
  const Variant propria = FirstValue(
      c, "SELECT codigo_unidade_medida FROM korva_mat.material WHERE codigo_material = :m", {{"M", material}});
  if (!propria.IsNull() && !unidade.IsNull() && propria.AsString() == unidade.AsString()) return Variant(quantidade);
  const Variant fator = FirstValue(c,
                                   "SELECT NVL(fator_conversao, fator) FROM korva_mat.conversao_unidade\n"
                                   " WHERE codigo_material = :m AND unidade_medida_conversao = :u",
                                   {{"M", material}, {"U", unidade}});
  if (fator.IsNull()) return Variant(0.0);
  return Variant(quantidade * Number(fator));
}

Variant QuantidadeConvertidaProduto(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant quantidade = Arg(a, 1);
  if (quantidade.IsNull()) return Variant();
  const Variant caixa = FirstValue(c,
                                   "SELECT p.quantidade_caixa FROM korva_ven.produto p, korva_mat.material m\n"
                                   " WHERE p.sequencial_produto = :p AND m.codigo_material = p.codigo_material\n"
                                   "   AND p.codigo_unidade_medida <> m.codigo_unidade_medida",
                                   {{"P", Arg(a, 0)}});
  return Variant(Number(quantidade) * (Number(caixa) > 0 ? Number(caixa) : 1));
}

Variant FatorConversaoCompra(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant material = Arg(a, 0);
  const Variant unidade = Arg(a, 1);
  const Variant fator = FirstValue(c,
                                   "SELECT NVL(fator_conversao, fator) FROM korva_mat.conversao_unidade\n"
                                   " WHERE codigo_material = :m AND unidade_medida_conversao = :u\n"
                                   "   AND unidade_medida_conversao <> (SELECT codigo_unidade_medida\n"
                                   "                                      FROM korva_mat.material\n"
                                   "                                     WHERE codigo_material = :m)",
                                   {{"M", material}, {"U", unidade}});
  return Variant(fator.IsNull() ? 1.0 : Number(fator));
}

}  // namespace

void RegisterPkgContaCorrenteEstoque() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction(
      {"KORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA", sql::ColumnKind::Float, QuantidadeConvertidaEstoque});
  registry.RegisterFunction(
      {"KORVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA", sql::ColumnKind::Float, QuantidadeConvertidaProduto});
  registry.RegisterFunction({"KORVA_MAT.F_FATOR_CONVERSAO_COMPRA", sql::ColumnKind::Float, FatorConversaoCompra});
}

}  // namespace korva::server
