#pragma once
// The answer of the card supplier's Supplier Pay web API, as the ERP's Supplier Pay package reads
// it: a JSON object {"status": "OK" | other, "mensagem": text, "codigoFaturamento": text,
// "codigoAutorizacao": text}. An answer is accepted only with an HTTP 2xx status and "status"
// "OK"; anything else is refused with the supplier's message, or with what was wrong with the
// answer when it carries none.
#include <string>

namespace korva::server {

struct TRespostaSupplierPay {
  bool aceita = false;
  // The supplier's message, or why the answer was refused.
  std::string mensagem;
  // The supplier's code of the invoicing it recorded (invoicing step).
  std::string codigoFaturamento;
  // The supplier's authorisation of the boletos it issued for the note's receivables.
  std::string codigoAutorizacao;
};

// Never raises: an unreadable answer is a refused one.
TRespostaSupplierPay LerRespostaSupplierPay(long statusHttp, const std::string& corpo);

}  // namespace korva::server
