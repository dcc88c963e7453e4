#pragma once
// What the payables read of the inbound-invoice detail while it is open. The inbound-invoice
// screens live above the finance screens, so the detail implements this interface and registers
// itself in F_Nota_Entrada_Detalhe_Novo for as long as it exists; nullptr means that no inbound
// invoice is being worked on.
#include <string>

#include "platform/data/dataset.h"

namespace korva::finance {

class NotaEntradaDetalhe {
 public:
  virtual ~NotaEntradaDetalhe() = default;
  // The invoice shown: its current row has SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,
  // CODIGO_FORNECEDOR (or CODIGO_CLIENTE), VALOR_TOTAL, NOTA_ENTRADA,
  // SEQUENCIAL_CATEGORIA_ENTRADA and ESPECIE.
  virtual data::DataSet& NotaAtual() = 0;
  // "Adiciona" while a payable is added for one of the invoice's due dates, "Modifica" while one
  // is changed.
  virtual std::string flag() const = 0;
  // Empty when the new payable gets no due date.
  virtual std::string InsereDataVencimentoTitulo() const = 0;
};

extern NotaEntradaDetalhe* F_Nota_Entrada_Detalhe_Novo;

}  // namespace korva::finance
