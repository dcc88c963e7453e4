#pragma once
// The financial parameters a write-off of receivables reads for one company: the account numbers
// (korva_fis.conta_contabil.CONTA, not the keys) of additions 1 and 2 and discounts 1 and 2, and
// the switches that say which of a title's fine, interest, early-payment discount and rebate go
// into which addition or discount.
#include <optional>
#include <string>

namespace korva::finance {

struct ParametrosBaixa {
  // Account numbers as text; empty when the parameter names no account or an unknown one.
  std::string conta_ca1, conta_ca2, conta_cd1, conta_cd2;
  int acrescimo1_multa = 0, acrescimo1_mora = 0;
  int acrescimo2_multa = 0, acrescimo2_mora = 0;
  int desconto1_desconto_ate = 0, desconto1_abatimento = 0;
  int desconto2_desconto_ate = 0, desconto2_abatimento = 0;
};

// The parameters row of `empresa` joined to its four accounts (outer joins), on the module's
// session; no value when the company has no parameters row.
std::optional<ParametrosBaixa> LerParametrosBaixa(double empresa);

}  // namespace korva::finance
