#pragma once
// What the manual-invoice header's lookups share: the first-generation search dialog run on a
// statement with values bound to its parameters, and writing a chosen code into the note.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/dataset.h"

namespace korva::invoicing {

using ValoresPesquisaNota = std::vector<std::pair<std::string, Variant>>;

// F_PesquisaGlobal on `sql` (with :WordSearch when `palavra`), `valores` bound by name: column
// `resultado` of the chosen row, Null on cancel.
Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra, const ValoresPesquisaNota& valores);

// Writes a value into the note's column, putting the note into edit as typing would.
void EscreveNaNota(data::DataSet& nota, const std::string& campo, const Variant& valor);

}  // namespace korva::invoicing
