#pragma once
// The check every receipt makes in the transaction that writes it, under the database's write
// lock: each receivable it settles is still as the write-off read it. Another clerk may have
// received it (in full or in part) since the open-titles list was read, and a receipt written from
// the amounts read then would receive it twice.
#include "platform/data/dataset.h"

namespace korva::finance {

// Reads again the receivable of the work row `linha` (SEQUENCIAL_TITULO_RECEBER with VALOR_ABERTO,
// the open balance the write-off read): one settled meanwhile, or gone, raises "Título receber
// inexistente nesta empresa ou já liquidado !"; one whose open balance is no longer the one read
// (received in part meanwhile) raises "O registro foi alterado por outro usuário. Feche e abra
// novamente.". Must run inside the transaction that writes the receipt.
void VerificaTituloAberto(const data::DataSet& linha);
// The same for every work row of `titulos`, which is left on its first row.
void VerificaTitulosAbertos(data::DataSet& titulos);

}  // namespace korva::finance
