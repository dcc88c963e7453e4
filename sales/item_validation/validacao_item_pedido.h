#pragma once
// The checks of an order item that read the database before it is posted: the order's item
// limit, the quantity, the agent's product lines, the product key and net weight, the table
// membership and the order's invoicing state. The order detail runs them from its item data
// set's BeforePost (the item row is in edit or insert); a failing check shows its message, sends
// the user back to the edit they were in and ends the post with the silent abort.
#include <functional>

#include "platform/base/variant.h"

namespace korva::data {
class DataSet;
}

namespace korva::sales {

// The order's values the checks read.
struct PedidoDoItem {
  Variant SEQUENCIAL_PEDIDO;
  Variant CODIGO_REPRESENTANTE;
  int limite_itens_pedido = 0;  // 0: no limit on the number of items
  std::function<void()> Refoca;  // back to the edit the user was in (may be empty)
  // vExigeInfPedidoCompraXML / vExigeInfQtdeAuxiliar: the customer's purchase-order references,
  // and the auxiliary quantity of a 'B' item, are required.
  bool vExigeInfPedidoCompraXML = false;
  bool vExigeInfQtdeAuxiliar = false;
  // The item form's edits those refusals point to (each may be empty).
  std::function<void()> FocaItemPedidoCliente;     // edtItemPedidoCliente
  std::function<void()> FocaCodigoProdutoCliente;  // edtCodigoProdutoCliente
  std::function<void()> FocaQuantidadeAuxiliar;    // DBEdit10
};

class ValidacaoItemPedido {
 public:
  explicit ValidacaoItemPedido(PedidoDoItem pedido) : pedido_(std::move(pedido)) {}

  // Item count of a new item against limite_itens_pedido.
  void ValidaQuantidadeItens(const data::DataSet& item) const;
  // An item with lot rows keeps its shipping mode: changing it raises an error (shown by the error
  // form) until the expedition is reversed.
  void ValidaFormaExpedicao(const data::DataSet& item) const;
  // Quantity above zero.
  void ValidaQuantidade(const data::DataSet& item) const;
  // The product's line is released to the agent.
  void ValidaLinhaAgente(const data::DataSet& item) const;
  // Looks the product key up from its code into SEQUENCIAL_PRODUTO; refuses a product without
  // net weight unless it is a service material.
  void AtualizaProduto(data::DataSet& item) const;
  // The product belongs to the price table `tabela`.
  void ValidaTabela(const data::DataSet& item, const Variant& tabela) const;
  // The stored order is not invoiced.
  void ValidaPedidoFaturado() const;

  // The customer's references and the auxiliary quantity when required.
  void ValidaExigencias(const data::DataSet& item) const;

  // Items the order already has stored.
  int QuantidadeItensPedido() const;

 private:
  [[noreturn]] void Recusa(const std::string& mensagem) const;

  PedidoDoItem pedido_;
};

}  // namespace korva::sales
