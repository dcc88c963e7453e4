/*
 * Takes the lowest number in the session's IN-list as the bulletin, loads it and hands it to an
 * order-list form that this code creates but doesn't show.
 */
#include "sales/reinvoicing/pedido_refaturamento_boletim.h"

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "sales/order_list/f_digitacao_pedido.h"
#include "sales/reinvoicing/boletim_refaturamento.h"

namespace korva::sales {

void AbreNovoPedidoRefaturamento() {
  const Variant boletim = BuscaValor("korva.clausula_in", "MIN(numero)", "chave", "",
                                     Variant(kClausulaBoletimRefaturamento));
  // Checked before the conversion to double, because MIN over an empty list yields null.
  if (boletim.IsNullOrEmpty()) throw Exception("Informe o boletim de ocorrência a refaturar.");
  BoletimRefaturamento refaturamento(boletim.AsDouble());
  Owned<TF_DigitacaoPedido> lista(CreateOwned<TF_DigitacaoPedido>(ApplicationOwner()));
  lista->NovoPedidoRefaturamento(refaturamento);
}

}  // namespace korva::sales
