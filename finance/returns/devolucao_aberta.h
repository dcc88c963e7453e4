#pragma once
// The open return: the state of a customer's return of goods that the goods-return screen hands to
// the goods-return wizard and to the screens the wizard opens in return mode (the returns order
// entry, the collection instructions, the receipt screen). The goods-return screen is the host's:
// it writes its return as one korva_ven.devolucao_aberta row with its returned products in
// korva_ven.temp_item_pedido, and the library reads them into this state when the wizard starts.
// The wizard writes back the return id and whether it concluded.
//
// While a return runs, DevolucaoAtual() is that return; otherwise it is null.
#include <functional>
#include <memory>
#include <string>

#include "platform/data/query.h"

namespace korva::finance {

// The kinds of return, as the goods-return screen's kind choice numbers them.
enum TipoDevolucao {
  kDevolucao = 0,                  // "Devolução"
  kRefaturamento = 1,              // "Refaturamento"
  kInstrucoes = 2,                 // "Instruções"
  kBonificacao = 3,                // "Bonificação"
  kRetornoBonificacao = 4,         // "Retorno de Bonificação"
  kDevolucaoRejeitada = 5,         // "Devolução Rejeitada"
  kClassificacao = 6,              // "Classificação"
  kDevolucaoTituloPagar = 7,       // "Devolução com Título a Pagar"
  kDevolucaoAbatimentoOutraVenda = 8  // "Devolução com Abatimento Outra Venda"
};

// Extent of the return: 0 "Parcial", 1 "Integral".
inline constexpr int kParcial = 0;
inline constexpr int kIntegral = 1;

struct DevolucaoAberta {
  double id_devolucao_aberta = 0;  // the host's row
  int tipo = kDevolucao;           // return kind
  int extensao = kParcial;         // extent
  bool quebra_peso = false;        // "Quebra de Peso"
  double codigo_empresa = 0;
  double sequencial_pedido = 0;      // returned order
  double sequencial_nota_saida = 0;  // returned invoice
  int distribuicao = 0;              // 1: the returned order is part of an order distribution
  double codigo_cliente = 0;
  double codigo_fornecedor = 0;      // the supplier code under which the client is paid
  double valor_devolucao = 0;        // the value a refund payable pays
  // Load data of the returned load, for the re-invoicing order's load list.
  Variant sequencial_transportadora;
  Variant placa_veiculo;
  Variant numero_lacre;

  // Returned products, one row each (korva_ven.temp_item_pedido of the return), with the totals
  // over all rows in every row (TOTAL_GERAL, TOTAL_DESCONTO, TOTAL_DESCONTO_2,
  // TOTAL_VALOR_ICMS_ST, DESCONTO_SOBREPRECO).
  data::Query itens{"Data_Base"};
  // The company's collection parameters: the instruction codes of the return kinds.
  data::Query parametros_cobranca{"Data_Base"};
  // COMPOSICAO: the composition of the commission type of the returned order's agent.
  data::Query representante{"Data_Base"};
  // The open receivables of an order (parameter SEQUENCIAL_PEDIDO), for the instruction screen.
  std::string sql_titulos_abertos;

  // Written by the wizard.
  double id_devolucao_pedido = 0;  // the return record INCLUI_DEVOLUCAO created
  bool concluido = false;
  int executando = 0;
  // This wizard run's claim on the return (korva_ven.devolucao_aberta_execucao); 0 before it is
  // taken. The pieces the run writes are recorded under it (pecas_devolucao.h).
  double id_execucao = 0;

  // Removes the current returned product; the list moves to the next row.
  void RemoveItem();
};

// The return being worked, null when none.
DevolucaoAberta* DevolucaoAtual();
void DefineDevolucaoAtual(DevolucaoAberta* devolucao);

// Reads the host's open return `id` (its korva_ven.devolucao_aberta row and returned products);
// raises a Portuguese error when there is no such return.
std::unique_ptr<DevolucaoAberta> LeDevolucaoAberta(double id);

// Writes the wizard's outcome (return id, concluded, running) back to the host's row.
void GravaResultadoDevolucao(const DevolucaoAberta& devolucao);

}  // namespace korva::finance
