#pragma once
// The statements of a receivable's boleto registration with the boleto registration service: the
// registration data of one receivable (program 9070, parameters OPCAO_VALOR, DATA_BASE and
// TITULO_RECEBER), its bank's boleto observation (BANCO, SEQUENCIAL_CONTA_CORRENTE) and what the
// service's print requests read (TITULO_RECEBER).
#include <string>

namespace korva::finance {

std::string SqlParametrosPlugBoleto();
// The same, for a receivable of a collection species of type "CO" only.
std::string SqlParametrosPlugBoletoCobranca();
extern const char* const kSqlObsBanco;
extern const char* const kSqlSolicitaPlugBoleto;

}  // namespace korva::finance
