#pragma once
// Closing and reopening an order from the order detail: the detail's "&Fechar"/"&Reabrir"
// button, the close (the database validates the order, marks it closed and splits a store-network
// order, in one committed block), the reopen with its rights and refusals, and the automatic close
// of an order that already sits in a load list.
//
// Whoever opens the detail wires it once:
//   sales::LigaFechamentoPedido(*detalhe);
#include <memory>

namespace korva {
class TF_DigitacaoPedidoDetalhe;
}

namespace korva::sales {

class FechamentoPedido {
 public:
  explicit FechamentoPedido(TF_DigitacaoPedidoDetalhe& detalhe) : detalhe_(detalhe) {}

  // Closes when the caption is "&Fechar", reopens otherwise.
  void B_FecharPedidoClick();
  void fecharPedido();
  // The close the order detail's save offers: the card payment link of a card species first.
  void FechaConfirmado();
  void reabrirPedido();
  // The order has no origin, is distributed to a store network and has orders generated from it.
  bool possuiPedidosDistribuidos();
  // An open order that already belongs to a load list is closed by the button's full close.
  void ValidaFecharAutomatico();

 private:
  // After a distributed order closed: what the database made of it.
  void InformaDistribuicao();
  // Marks the return bulletin of an order typed from it as waiting for re-invoicing.
  void MarcaBoletimRefaturamento();
  TF_DigitacaoPedidoDetalhe& detalhe_;
};

// Binds the detail's close button to a FechamentoPedido that lives as long as the handler.
std::shared_ptr<FechamentoPedido> LigaFechamentoPedido(TF_DigitacaoPedidoDetalhe& detalhe);

}  // namespace korva::sales
