#pragma once
// The columns an order item takes from what is stored and from the item form before it is
// posted: its expedition state and flags, the final unit price, the billing product and unit,
// the quantities of a re-invoiced item, and its units, weights and unit code. The checks among
// them (zero price, billing unit) show their message and end the post with the silent abort.
#include <functional>
#include <optional>

#include "sales/item_validation/gravacao_item_pedido.h"

namespace korva::data {
class DataSet;
}

namespace korva::sales {

class DerivacaoItemPedido {
 public:
  DerivacaoItemPedido(data::DataSet& item, const PedidoDoItem& pedido) : item_(item), pedido_(pedido) {}

  // Expedition state of the stored item and the shipping flags; `quantidadeAbertura` is the
  // item form's quantity when it opened (empty without the form).
  void AtualizaExpedicao(std::optional<double> quantidadeAbertura);
  // The unit price lifted to the FIFO campaign's minimum `fifo` below the fourth decimal, else
  // truncated to 4 decimals by the database; a zero price is refused.
  void AjustaValorUnitario(double fifo);
  // Billing product key and billing unit; the unit must be a conversion of the product and,
  // while the form shows the billing criterion, differ from the item's unit.
  void ValidaCriterioFaturamento(const std::optional<FormularioItem>& form);
  // A re-invoiced item counts as expedited with the quantity and weight entered.
  void QuantidadesRefaturamento(bool quantidadeAlterou);
  // QUANTIDADE_ITEM and PESO_ITEM, the average stock weight of a weight item and the unit code.
  void AjustaUnidades(double quantidadeItem, double pesoItem, std::optional<double> xPeso);

 private:
  [[noreturn]] void Recusa(const std::string& mensagem, const std::function<void()>& foco);

  data::DataSet& item_;
  const PedidoDoItem& pedido_;
};

}  // namespace korva::sales
