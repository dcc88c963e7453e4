#pragma once
// The account key behind an account number typed on a write-off row: the write-off works with
// the visible numbers (korva_fis.conta_contabil.CONTA) and stores the keys.
#include <string>

#include "platform/base/variant.h"

namespace korva::finance {

// codigo_conta_contabil of the first account (lowest key) whose conta is `conta` and whose company
// is `empresa` or one of the companies that have `empresa` as a branch (korva_fis.filial); Null
// for an empty or zero number and for a number without such an account.
Variant ChaveContaBaixa(const std::string& conta, double empresa);

// The condition on korva_fis.conta_contabil that keeps the accounts of company `empresa` and of the
// companies that have it as a branch; the company is written into it as digits.
std::string CondicaoEmpresaConta(double empresa);

}  // namespace korva::finance
