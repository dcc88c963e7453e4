#pragma once
// The Cestrine return form, and what the Olmatra form takes of its design: the header statement
// of the returns (ordered by the inbound invoice's number) and the page it is drawn for.
#include <string>

#include "layouts/engine/print_run.h"

namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Cestrine(void* owner, print::TRDprint* printer);

namespace layouts {

// 66 lines of 140 columns at six lines an inch, 12 characters an inch.
extern const PageSetup kPaginaDevolucaoCestrine;

// One row per selected return, in the order of the inbound invoices' numbers. `mark` follows the
// SELECT; with `tipoNota` the return's TIPO_NOTA follows its OBSERVACAO; with `property` the
// customer's address columns are the property's parameters (InformaPropriedade).
std::string CabecalhoDevolucaoCestrineSql(const std::string& mark, bool tipoNota, bool property);

}  // namespace layouts
}  // namespace korva
