#pragma once
// The session's receipt work table WORK_RECEBIMENTO (each session sees only its own rows): one row
// per title of the running write-off, pending while both link columns hold 1, until a receipt
// dialog completes it.
#include <string>

#include "finance/write_off/valores_baixa.h"
#include "platform/base/datetime.h"

namespace korva::finance {

// Makes the table when the database has none yet, and empties the session's rows.
void RecriaWorkRecebimento();
// Empties the table, as every write-off starts.
void LimpaWorkRecebimento();

// Writes one row: the account numbers become the keys of company `empresa` (ChaveContaBaixa), a
// key is stored NULL when its amount is 0, and the date is truncated to the day.
void GravaLinhaTrabalho(const ValoresBaixa& valores, double codigo_tipo_baixa, TDateTime data, double empresa,
                        const std::string& observacao = "");

}  // namespace korva::finance
