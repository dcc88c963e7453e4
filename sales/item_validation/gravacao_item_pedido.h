#pragma once
// The item BeforePost the order detail hangs on its item data set: runs, in order, the price
// table choice, the item count, shipping-mode, quantity, agent-line and product checks, the
// quantity for the price table, the price lookup and the price rules, the commission composition,
// the credit limits, the order total, the table membership, the expedition state and unit price,
// the billing criterion, the grouping and invoicing state, the re-invoice quantities, the items
// per note and the customer's references, then settles the units, weights and the unit code. Any
// refusal shows its message and ends the post with the silent abort; the row stays in edit with
// what the user typed. The AfterPost writes the row and follows it up.
#include <functional>
#include <optional>
#include <string>

#include "sales/item_validation/validacao_item_pedido.h"
#include "sales/item_validation/validacao_preco_item.h"

namespace korva::data {
class DataSet;
}

namespace korva::sales {

// What the checks read of the item form while it is open (its averages as last computed).
struct FormularioItem {
  double MediaQuantidade = 0;  // units of a kilo-sold item
  double MediaPeso = 0;        // weight of the item
  double xPeso = 0;            // average weight per unit
  double Quantidade = 0;       // quantity of the item when the form opened
  std::string lbMedia;         // caption of the average label
  // Takes the thousands separators out of the average label's caption and returns it.
  std::function<std::string()> LimpaMedia;
  std::string vUnidadeMedida;  // "UN" or "KG"
  bool vVisualizaCriterioFat = false;
  // Checks of the form; each shows its message and aborts (or raises) when it refuses.
  std::function<void()> validaTabelaPrecoItem;
  std::function<void()> VerificaExpedicao;
  std::function<bool(double comissao)> ValidaPermissaoUsuario;
  std::function<void()> FocaCriterioUnidade;  // DBEdit6
};

// What the item checks ask of the order detail.
struct ServicosItemPedido {
  // The price lookup row of the item's product under the price table given, with the quantity
  // for the price table (AbrePrecoTabela).
  std::function<LinhaPrecoTabela(const Variant& tabela, double quantidade)> AbrePrecoTabela;
  // Credit checks with the item's value change; UltrapassouLimiteCredito also stores the
  // available credit in the item.
  std::function<bool(bool atualizaItem, double valorPendente)> UltrapassouLimiteCredito;
  std::function<bool(double valorPendente)> UltrapassouLimiteDia;
  std::function<bool(double valorPendente)> UltrapassouLimitePedido;
  // TIPO_LIMITE_PEDIDO of the order's customer: 'D' per day, anything else per order.
  std::function<std::string()> TipoLimitePedido;
  // Closes the credit data and reopens the customer before the credit checks.
  std::function<void()> ReabreCliente;
  // The item's value changed: the replicated credit is refreshed again at the next check.
  std::function<void()> LimpaAtualizacaoCredito;
  // The item form's state; empty while the form is closed.
  std::function<std::optional<FormularioItem>()> Formulario;
  // The product of the item last posted or deleted (old_sequencial_produto); may be null.
  double* old_sequencial_produto = nullptr;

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
  // The item's AfterPost: writes the row (cached updates of a query), refreshes the order, warns
  // about a stock shortage of a lot-shipped item and keeps the item's chain-distribution row.
  void Q_Item_PedidoAfterPost();

 private:
  Variant TabelaDoItem(const std::optional<FormularioItem>& form);
  double QuantidadeTabela(const Variant& tabela, const std::optional<FormularioItem>& form);
  LinhaPrecoTabela ValidaPreco(const Variant& tabela, double quantidade);
  void ComposicaoComissao(const Variant& tabela, const LinhaPrecoTabela& linha);
  double ValidaCredito();
  void SomaTotalPedido(double delta);
  void GravaDistribuicaoRede();

  data::DataSet& item_;
  data::DataSet& pedido_;
  PedidoDoItem dadosPedido_;
  ValidacaoItemPedido validacao_;
  ContextoPrecoItem contextoPreco_;
  ValidacaoPrecoItem validacaoPreco_;
  std::function<void()> refoca_;
  ServicosItemPedido servicos_;
  double quantidadeAnterior_ = 0;  // QUANTIDADE before the post being made
};

}  // namespace korva::sales
