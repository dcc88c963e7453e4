#pragma once
// Bills and taxes paid by barcode (payment kind 11): the 44-digit FEBRABAN collection barcode
// (first digit 8) split into its four 12-digit typed-line blocks, its value and, where it holds
// one, its due date, with every check digit tested.
#include <string>

#include "finance/payables/codigo_barra_boleto.h"
#include "platform/base/datetime.h"

namespace korva::finance {

// The due date the barcode holds (from position 24 for segment 6, else 20, as YYYYMMDD), 0 when
// the digits there are no date or the date is before `emissao` (the payable's emission date).
TDateTime VencimentoCodBarraConta(const std::string& codigoBarra, TDateTime emissao);
// Whether a 44-character barcode yields a due date.
bool VencimentoValidoCodBarra(const std::string& codigoBarra, TDateTime emissao);
// Splits and checks a bill barcode: more than 44 characters or a wrong general check digit show
// their message and abandon. A shorter text is split as far as it goes.
TCodBarFEBRABAN SeparaCodBarraConta(const std::string& codigoBarra, TDateTime emissao);
// The check of one typed-line block left by the clerk (12 digits, the last one the digit of the
// first 11 by the modulus block 1 names); its message and abandon when it fails.
void ChecaBlocoLinhaDigitavel(const std::string& bloco, const std::string& bloco1);

}  // namespace korva::finance
