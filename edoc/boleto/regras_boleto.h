#pragma once
// Rules both boleto fillings share (the boleto generation form and the invoiced-notes laser run):
// the bank code printed, the payment place when the bank names none, and the wallet.
#include <string>

#include "platform/base/variant.h"

namespace korva::edoc {

// Banks 107 and 741 collect under Bradesco's code, "237"; every other bank under its own.
std::string CodigoBancoImpresso(double codigoBanco);

// The bank's payment place; when it has none: the Itaú sentence for bank 341, else the payer's city.
std::string LocalPagamentoBoleto(const Variant& localPagamento, double codigoBanco, const std::string& cidade);

// The wallet printed on the boleto, from the wallet's printed code (CARTEIRA_IMPRESSAO), the bank,
// the registered-collection flag, the wallet's collection kind, the invoicing method and the
// species' wallet code.
std::string CarteiraBoleto(const Variant& carteiraImpressao, double codigoBanco, int cobrancaRegistrada,
                           int tipoCobrancaCarteira, const std::string& metodoFaturamento, const std::string& carteira);

}  // namespace korva::edoc
