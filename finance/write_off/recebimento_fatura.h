#pragma once
// Completing a single-title write-off (cash, payroll deduction, cancellation): the confirmed work
// row becomes one invoice receipt in korva_fin.recebimento_fatura. Also the check that a
// conversion settles titles of one client only.
#include "platform/data/dataset.h"

namespace korva::finance {

// Inserts one korva_fin.recebimento_fatura row from the current values of the work row `linha`
// (its fourteen columns; the key is left to the database). Runs in whatever transaction the
// session has, so it is committed at once when none is open.
void GravaRecebimentoFatura(const data::DataSet& linha);

// The number of distinct clients of the receivables in WORK_RECEBIMENTO.
int ClientesDoTrabalho();
// Shows "ATENÇÃO: Os titulos devem ser do mesmo cliente !" (error) and aborts when the work rows
// belong to more than one client.
void VerificaMesmoCliente();

}  // namespace korva::finance
