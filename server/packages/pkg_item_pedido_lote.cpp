// korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido): carries the boxes
// recorded for an order item (korva_ven.item_pedido_lote) into the item, as the weight-file
// import of the load-list detail form relies on: the shipped quantity is the boxes' units, the
// net weight their weights, the gross weight their weights plus their packaging, and the
// quantity to invoice the units for unit items ('U') and the net weight for the others. An item
// without boxes is left as it is. It does not commit.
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

}  // namespace

void RegisterPkgItemPedidoLote() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO",
                                                    {{"P_SEQUENCIAL_ITEM_PEDIDO", sql::ParamDirection::In}},
                                                    AtualizaItemPedido});
}

}  // namespace korva::server
