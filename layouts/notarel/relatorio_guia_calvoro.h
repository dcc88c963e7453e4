#pragma once
// The Calvoro transit guide's own report: one row per order, product and certificate composition
// line of the selected orders' invoiced notes, in product-code order, with the range of all their
// note numbers and "DIVERSOS" where consignees or destinations differ.
#include "platform/data/query.h"

namespace korva::layouts {

// Closes the query, replaces its statement with the guide's report and opens it.
void AbreRelatorioGuiaCalvoro(data::Query& query);

}  // namespace korva::layouts
