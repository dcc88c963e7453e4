// korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido): carries the boxes
// recorded for an order item (korva_ven.item_pedido_lote) into the item, as the weight-file
// import of the load-list detail form relies on: the shipped quantity is the boxes' units, the
// net weight their weights, the gross weight their weights plus their packaging, and the
// quantity to invoice the units for unit items ('U') and the net weight for the others. An item
// without boxes is left as it is. It does not commit.
// korva_ven.pkg_item_pedido_lote.volumes(p_sequencial_item_pedido, p_sequencial_produto,
//   p_codigo_material): the volumes an order item was shipped in, as the delivery order prints
//   them: the number of its boxes (korva_ven.item_pedido_lote) of that product (a box without a
//   product of its own is the item's) or of another product of the same material, followed by
//   the product's kind of volume (korva_ven.produto.especie_volume, "VOLUME(S)" when it has
//   none); Null when the item has no box.
// korva_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote): the
// reception-consistency records of a box follow the box to the order its item now belongs to.
#include <string>
#include <vector>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void AtualizaItemPedido(sql::Connection& c, std::vector<Variant>& args) {
  const Variant item = Arg(args, 0);
  if (Number(FirstValue(c, "SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE sequencial_item_pedido = :i",
                        {{"I", item}})) == 0)
    return;
  c.Execute(
      "UPDATE korva_ven.item_pedido ip\n"
      "   SET quantidade_expedido = (SELECT NVL(SUM(l.quantidade), 0) FROM korva_ven.item_pedido_lote l\n"
      "                               WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido),\n"
      "       quantidade_peso = (SELECT NVL(SUM(l.peso), 0) FROM korva_ven.item_pedido_lote l\n"
      "                           WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido),\n"
      "       quantidade_peso_bruto = (SELECT NVL(SUM(NVL(l.peso, 0) + NVL(l.peso_embalagem, 0)), 0)\n"
      "                                  FROM korva_ven.item_pedido_lote l\n"
      "                                 WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido),\n"
      "       quantidade_faturar = (SELECT NVL(SUM(DECODE(ip.tipo_unidade_medida, 'U', l.quantidade, l.peso)), 0)\n"
      "                               FROM korva_ven.item_pedido_lote l\n"
      "                              WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido)\n"
      " WHERE ip.sequencial_item_pedido = :i",
      {{"I", item}});
}

Variant Volumes(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant item = Arg(args, 0);
  if (item.IsNullOrEmpty()) return Variant();
  return FirstValue(connection,
                    "SELECT DECODE(COUNT(*), 0, NULL, TO_CHAR(COUNT(*)) || ' ' || "
                    "       NVL((SELECT p.especie_volume FROM korva_ven.produto p "
                    "             WHERE p.sequencial_produto = :produto), 'VOLUME(S)')) "
                    "  FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido i, korva_ven.produto pl "
                    " WHERE l.sequencial_item_pedido = :item "
                    "   AND i.sequencial_item_pedido = l.sequencial_item_pedido "
                    "   AND pl.sequencial_produto = NVL(l.sequencial_produto, i.sequencial_produto) "
                    "   AND (pl.sequencial_produto = :produto OR pl.codigo_material = :material)",
                    {{"ITEM", item}, {"PRODUTO", Arg(args, 1)}, {"MATERIAL", Arg(args, 2)}});
}

void AtualizaConsistItemRecepcao(sql::Connection& c, std::vector<Variant>& args) {
  c.Execute(
      "UPDATE korva_ven.consistencia_item_recepcao cr\n"
      "   SET sequencial_pedido = (SELECT i.sequencial_pedido FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido i\n"
      "                             WHERE i.sequencial_item_pedido = l.sequencial_item_pedido\n"
      "                               AND l.id_item_pedido_lote = cr.id_item_pedido_lote)\n"
      " WHERE cr.id_item_pedido_lote = :l",
      {{"L", Arg(args, 0)}});
}

}  // namespace

void RegisterPkgItemPedidoLote() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
                                                    {{"P_ID_ITEM_PEDIDO_LOTE", sql::ParamDirection::In}},
                                                    AtualizaConsistItemRecepcao});
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO",
                                                    {{"P_SEQUENCIAL_ITEM_PEDIDO", sql::ParamDirection::In}},
                                                    AtualizaItemPedido});
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES", sql::ColumnKind::Text, Volumes});
}

}  // namespace korva::server
