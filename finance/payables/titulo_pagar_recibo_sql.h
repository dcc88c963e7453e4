#pragma once
// Statements of the payment receipts of payables (program 4043): the company, the parties of the
// payables selected for the receipt (korva.clausula_in, CHAVE 0), their payments and the layout-A
// rows.
#include <string>

namespace korva::finance {

extern const char* const kSqlEmpresaReport;
extern const char* const kSqlFirma;
extern const char* const kSqlRecibo;
extern const char* const kSqlHistoricoPagamento;
// The sum paid to a party, and the list of its payments.
std::string SqlPagamento();
std::string SqlFormaPagamento();
extern const char* const kSqlReciboLayoutA;
// The latest payment date of a payable, counted over the settlement types that pay (PAGAR 1,
// TIPO 'B', 'C' or 'D').
extern const char* const kSqlUltimoPagamento;

}  // namespace korva::finance
