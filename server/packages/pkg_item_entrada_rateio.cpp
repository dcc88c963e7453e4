// Stand-ins of the stored routines the recalculation of an inbound invoice's item shares calls:
//
// korva_mat.pkg_item_entrada.atualizar_distribuicao_financ(item, old discount share, old expense
//   share, new discount share, new expense share): the item's cost split (the invoice's
//   korva_mat.objeto_custo_item_entrada lines of the item's material and warehouse) follows the
//   change of the item's shares: its last line takes (new expenses − old expenses) − (new discount
//   − old discount). An item without split lines is left alone. Does not commit.
// korva_mat.calcula_valor_unitario(invoice, material, invoice discount, invoice products): the
//   value of the invoice's items of that material less their share of the invoice's discount
//   (their value against the products, rounded to cents); the whole value when the products are 0.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void AtualizarDistribuicaoFinanc(sql::Connection& connection, std::vector<Variant>& args) {
  const double diferenca = (Number(Arg(args, 4)) - Number(Arg(args, 2))) - (Number(Arg(args, 3)) - Number(Arg(args, 1)));
  if (diferenca == 0) return;
  const Variant ultima = FirstValue(connection,
                                    "SELECT MAX(o.id_objeto_custo_item_entrada) "
                                    "  FROM korva_mat.objeto_custo_item_entrada o, korva_mat.item_entrada i "
                                    " WHERE i.sequencial_item_entrada = :item "
                                    "   AND o.sequencial_nota_entrada = i.sequencial_nota_entrada "
                                    "   AND o.codigo_material = i.codigo_material "
                                    "   AND o.codigo_almoxarifado = i.codigo_almoxarifado",
                                    {{"ITEM", Arg(args, 0)}});
  if (ultima.IsNullOrEmpty()) return;
  connection.Execute("UPDATE korva_mat.objeto_custo_item_entrada SET valor = NVL(valor, 0) + :diferenca "
                     " WHERE id_objeto_custo_item_entrada = :id",
                     {{"DIFERENCA", Variant(diferenca)}, {"ID", ultima}});
}

Variant CalculaValorUnitario(sql::Connection& connection, const std::vector<Variant>& args) {
  const double valor = Number(FirstValue(connection,
                                         "SELECT NVL(SUM(valor_total), 0) FROM korva_mat.item_entrada "
                                         " WHERE sequencial_nota_entrada = :nota AND codigo_material = :material",
                                         {{"NOTA", Arg(args, 0)}, {"MATERIAL", Arg(args, 1)}}));
  const double produtos = Number(Arg(args, 3));
  if (produtos == 0) return Variant(valor);
  return Variant(valor - Round2(valor * Number(Arg(args, 2)) / produtos));
}

}  // namespace

void RegisterPkgItemEntradaRateio() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC",
                              {{"P_SEQUENCIAL_ITEM_ENTRADA", sql::ParamDirection::In},
                               {"P_OLD_DESCONTO_NOTA", sql::ParamDirection::In},
                               {"P_OLD_DESPESAS_ACESSORIAS", sql::ParamDirection::In},
                               {"P_NEW_DESCONTO_NOTA", sql::ParamDirection::In},
                               {"P_NEW_DESPESAS_ACESSORIAS", sql::ParamDirection::In}},
                              AtualizarDistribuicaoFinanc});
  registry.RegisterFunction({"KORVA_MAT.CALCULA_VALOR_UNITARIO", sql::ColumnKind::Float, CalculaValorUnitario});
}

}  // namespace korva::server
