#pragma once
// The statements of the invoiced-notes laser boleto run: the open receivables of the selected
// notes (a load-list text and a manual-invoice text; the run appends the note selection and the
// order), and the observation of the bank or account.
#include <string>

namespace korva {

// Parameters OPCAO_VALOR, DATA_BASE and BANCO (0: every bank); outer alias t.
std::string SqlBoletoLaserNotas();
std::string SqlBoletoLaserNotasAvulsas();

// OBSERVACAO_BOLETO: the account's text when it is not blank, else the bank's.
extern const char* const kSqlObservacaoBancoLaser;

}  // namespace korva
