#pragma once
// The screen of the receivables the goods-return wizard opens that lives below it, attached as each
// library loads (exports/…): while it is not attached, the wizard's step stops with a message
// naming it.
#include <functional>
#include <string>

#include "platform/base/variant.h"

namespace korva::finance {

// What the wizard sets on the collection instructions screen it opens in return mode.
struct InstrucaoDevolucao {
  std::string sql_titulos;     // the titles statement (the open return's open-titles statement)
  double sequencial_pedido = 0;  // its SEQUENCIAL_PEDIDO
  Variant codigo_instrucao;    // the preset instruction (Null: none)
  std::string descricao_instrucao;
  // Also lock the period, the company and "Selecionar &Todos" (the abatement instructions).
  bool trava_selecao = false;
};

struct ServicosDevolucao {
  // The collection instructions screen (TF_Instrucao_Titulo) in return mode, shown modally and
  // released.
  std::function<void(const InstrucaoDevolucao&)> instrucao;
};

ServicosDevolucao& ServicosDevolucaoAtuais();

}  // namespace korva::finance
