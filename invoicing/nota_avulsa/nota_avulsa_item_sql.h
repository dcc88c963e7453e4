#pragma once
// How the manual-invoice header reads and stores its items.
#include "platform/data/update_sql.h"

namespace korva::invoicing {

// The statement of the header's Q_Item_Servico (parameter SEQUENCIAL_NOTA_SAIDA).
extern const char* const kSqlItemServico;

// Gives the header's item update object its insert, modify and delete statements.
void ConfiguraGravacaoItens(data::UpdateSql& Upd_Item_Servico);

}  // namespace korva::invoicing
