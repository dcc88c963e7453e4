#pragma once
// How the manual-invoice header stores its items.
#include "platform/data/update_sql.h"

namespace korva::invoicing {

// Gives the header's item update object its insert, modify and delete statements.
void ConfiguraGravacaoItens(data::UpdateSql& Upd_Item_Servico);

}  // namespace korva::invoicing
