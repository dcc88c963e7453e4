#pragma once
// The weight files the expedition scales write, one per order: one line per box, in fixed
// positions (1-based): the order key (1-6), the box number in two parts (8-15 and 17-19), the
// product code (29-32), the net weight with 4 integer digits, a comma and 3 decimals (39-46),
// the packaging weight (48-54), the quantity (56-58) and the production year (63-66), month
// (67-68), day (69-70), hour (72-73) and minute (74-75). Each field is trimmed before use;
// other positions are not read.
#include <string>

#include "platform/base/datetime.h"

namespace korva::invoicing {

struct CaixaArquivoPesos {
  double pedido = 0;           // the order key of the line
  std::string codigoProduto;   // the product code as read
  std::string numeroCaixa;
  std::string idLote;          // the box's lot bar code
  double peso = 0;             // net weight
  double pesoEmbalagem = 0;
  double quantidade = 0;
  TDateTime dataProducao = 0;  // production date, hour and minute (seconds 0)
};

// The file name of an order's weight file: the order key formatted "000000" and ".EXP".
std::string NomeArquivoPesos(double sequencialPedido);

// Reads one line. A number or the date that is not valid raises Exception with a Portuguese
// message naming the field and the text read.
CaixaArquivoPesos LeLinhaArquivoPesos(const std::string& linha);

}  // namespace korva::invoicing
