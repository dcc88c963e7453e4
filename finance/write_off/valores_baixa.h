#pragma once
// The amounts of one row of a write-off: for an open title at the base date, the gross and net
// values, the additions (fine and interest of an overdue title) and the discounts (early-payment
// discount up to the discount date, rebate), placed by the company's financial parameters.
#include <optional>
#include <string>

#include "finance/write_off/parametros_baixa.h"
#include "platform/base/datetime.h"

namespace korva::finance {

// The fields of an open-title row the write-off reads (the three values computed by the
// database at the base date).
struct TituloAbertoBaixa {
  double sequencial_titulo_receber = 0;
  double valor_aberto = 0;
  double valor_atualizado = 0;
  double valor_multa = 0;
  double valor_mora = 0;
  double dias_atraso = 0;
  std::optional<TDateTime> data_desconto;  // no value: no discount date
  double desconto = 0;                     // percentage
  double abatimento = 0;
};

struct ValoresBaixa {
  double sequencial_titulo_receber = 0;
  double sequencial_movimento_bancario = 1;  // pending marker
  double sequencial_cheque_pre = 1;          // pending marker
  double valor_bruto = 0;
  double valor_liquido = 0;
  std::string conta_ca1, conta_ca2, conta_cd1, conta_cd2;
  double acrescimo1 = 0, acrescimo2 = 0;
  double desconto1 = 0, desconto2 = 0;
};

// The amounts, unrounded; the net value is the updated value as the database computed it, not
// recomputed from the additions and discounts.
ValoresBaixa CalculaValoresBaixa(const TituloAbertoBaixa& titulo, const ParametrosBaixa& parametros,
                                 TDateTime data_base);

// The amounts of a full goods return: both values and every addition and discount 0, no accounts.
ValoresBaixa ValoresDevolucaoIntegral(const TituloAbertoBaixa& titulo);

}  // namespace korva::finance
