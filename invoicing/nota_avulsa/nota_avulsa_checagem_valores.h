#pragma once
// The amounts of a manual invoice's header, and the quantities and prices of its items, as the
// clerk types them: none has a negative meaning on the note, and none may be more than its column
// holds. A value refused is told in Portuguese, naming the amount, and the field keeps its earlier
// value.
#include "platform/data/dataset.h"

namespace korva::invoicing {

// Installs the checks on the amount fields of the list's open note query.
void ChecaValoresDaNota(data::DataSet& nota);
// Installs them on the quantity, weight, unit price and total fields of the note's open items query.
void ChecaValoresDoItem(data::DataSet& itens);

}  // namespace korva::invoicing
