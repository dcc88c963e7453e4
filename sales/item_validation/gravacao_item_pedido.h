#pragma once
// The item BeforePost the order detail hangs on its item data set: runs, in order, the price
// table choice, the item count, quantity, agent-line and product checks, the price lookup and the
// price rules, the credit limits, the order total, the table membership and the invoicing state,
// then settles the unit code. Any refusal shows its message and ends the post with the silent
// abort; the row stays in edit with what the user typed. The AfterPost writes the row and
// follows it up.
#include <functional>
#include <optional>
#include <string>

#include "sales/item_validation/validacao_item_pedido.h"
#include "sales/item_validation/validacao_preco_item.h"

namespace korva::data {
class DataSet;
}

namespace korva::sales {

// What the item checks ask of the order detail.
struct ServicosItemPedido {
  // The price lookup row of the item's product under the price table given (AbrePrecoTabela).
  std::function<LinhaPrecoTabela(const Variant& tabela)> AbrePrecoTabela;
  // Credit checks with the item's value change; UltrapassouLimiteCredito also stores the
  // available credit in the item.
  std::function<bool(bool atualizaItem, double valorPendente)> UltrapassouLimiteCredito;
  std::function<bool(double valorPendente)> UltrapassouLimiteDia;
  std::function<bool(double valorPendente)> UltrapassouLimitePedido;
  // TIPO_LIMITE_PEDIDO of the order's customer: 'D' per day, anything else per order.
  std::function<std::string()> TipoLimitePedido;

  // After the row is written: Q_Peso reopened, the credit refresh flag cleared, the payment
  // condition enabled or not and the customer's credit reopened.
  std::function<void()> AtualizaPedidoAposItem;
  // Sales parameter corte_automatico_pedido = 1: a shortage goes to the cuts list.
  bool corte_automatico_pedido = false;
  // An existing item is being changed (modifica_item).
  bool modifica_item = false;
  // Available stock of the item form (boxes when `unidades`, else weight; 0 when it has no
  // row); empty when the item form does not exist.
  std::function<std::optional<double>(bool unidades)> EstoqueDisponivel;
};

class GravacaoItemPedido {
 public:
  // `item` is the item data set (its current row is posted), `pedido` the order's header row.
  GravacaoItemPedido(data::DataSet& item, data::DataSet& pedido, PedidoDoItem dadosPedido,
                     ContextoPrecoItem contextoPreco, ServicosItemPedido servicos);

  // The item's BeforePost.
  void Q_Item_PedidoBeforePost();
  // The item's AfterPost: writes the row (cached updates of a query), refreshes the order and
  // warns about a stock shortage of a lot-shipped item.
  void Q_Item_PedidoAfterPost();

 private:
  Variant TabelaDoItem();
  void ValidaPreco(const Variant& tabela);
  double ValidaCredito();
  void SomaTotalPedido(double delta);
  void AjustaUnidade();

  data::DataSet& item_;
  data::DataSet& pedido_;
  ValidacaoItemPedido validacao_;
  ValidacaoPrecoItem validacaoPreco_;
  std::function<void()> refoca_;
  ServicosItemPedido servicos_;
  double quantidadeAnterior_ = 0;  // QUANTIDADE before the post being made
};

}  // namespace korva::sales
