#pragma once
// The order detail opened from the invoicing screen for one order of its load: the order list's
// header record is built without showing the list, with origin 'CA', opened on that order and
// put in edit state; the detail is shown modally with FEdicaoDoRomaneio set and released
// afterwards (also when an error passes).
namespace korva {
class TComponent;

void EditaPedidoFaturamento(TComponent* owner, double codigoEmpresa, double sequencialPedido);

}  // namespace korva
