#pragma once
// The price checks an order item must pass before it is posted: the sale must be released under
// the price table, the FIFO campaign minimum, the table's minimum / agreed / released /
// promotional / base prices and the maximum price. The order detail runs them from the item data
// set's BeforePost; a refused price shows its message and ends the post with the silent abort.
#include <functional>

#include "platform/base/variant.h"

namespace korva::sales {

// Rounding used by the price checks.
double ArredondaCasas4(double valor);  // 4 decimals, ties to even
double TruncaCasas4(double valor);     // 4 decimals, toward zero
double ArredondaUnidade4(double valor);  // divided by 0.0001, rounded (ties to even), times 0.0001

// The one row of the price lookup (Q_PPL_TABELA_PRECO) the checks rely on.
struct LinhaPrecoTabela {
  int VENDA_LIBERADA = 0;
  double PRECO_TABELA = 0;
  double PRECO_MINIMO = 0;
  double PRECO_MINIMO_TABELA = 0;
  double PRECO_LIBERADO = 0;
  double PRECO_ACORDO = 0;
  double PRECO_PROMOCAO = 0;
  double PRECO_MAXIMO = 0;
  double TABELA_PRECO_BASE = 0;
  Variant SEQUENCIAL_PRODUTO_BASE = Variant::Null();  // Null: the product is missing from the base table
  Variant NUMERO_TABELA_BASE = Variant::Null();
  double PRECO_BASE = 0;
  double PRECO_FIFO = 0;
  double PESO_MINIMO_NEGOCIADO = 0;
};

// The item's columns the price checks read and fill.
struct PrecoItem {
  double CODIGO_PRODUTO = 0;
  double QUANTIDADE = 0;
  double VALOR_UNITARIO = 0;
  double ID_CAMPANHA_FIFO = 0;
  Variant VALOR_UNITARIO_TABELA = Variant::Null();
  Variant VALOR_UNITARIO_MINIMO = Variant::Null();
  Variant PESO_MINIMO_NEGOCIADO = Variant::Null();
};

// Order, parameter and configuration state the checks depend on.
struct ContextoPrecoItem {
  int item_pedido_abaixo_tabela = 0;    // sales parameter: any positive price is accepted
  int CONDICAO_DESCONTO_ACRESCER = 0;   // order: discount-or-add condition
  bool ValidaTabelaPreco = false;       // configuration UTILIZA_TABELA_PRECO = 1
  bool necessitaAprovacao = false;      // the order's category needs approval
  bool calculoMetodoO = false;          // configuration CALCULO_FATURAMENTO = 'METODO_O'
  // Where the user is sent back after a refusal (each may be empty).
  std::function<void()> Refoca;          // back to the edit the user was in
  std::function<void()> FocaPreco;       // the price edit
  std::function<void()> FocaProduto;     // the product code edit
};

class ValidacaoPrecoItem {
 public:
  explicit ValidacaoPrecoItem(ContextoPrecoItem contexto) : contexto_(std::move(contexto)) {}

  // Sale released, FIFO minimum and table-price rules, in that order; fills the item's table
  // price, minimum price and minimum negotiated weight. Aborts silently after the message of a
  // refusal.
  void Valida(PrecoItem& item, const LinhaPrecoTabela& linha) const;

  // Maximum price: `v`, `liberado` and `maximo` arrive rounded to 4 decimals; the table price is
  // not used. Returns when the price is accepted; aborts after the warning when it is not.
  void ValidaPrecoMaximo(double v, double tabela, double liberado, double maximo, double idCampanhaFifo) const;

 private:
  [[noreturn]] void Recusa(double minimo) const;
  void RegraTabela(PrecoItem& item, const LinhaPrecoTabela& linha) const;

  ContextoPrecoItem contexto_;
};

}  // namespace korva::sales
