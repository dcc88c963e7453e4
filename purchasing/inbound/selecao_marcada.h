#pragma once
// The check marks of a cached list kept only in the screen (its update object is never applied):
// every row's mark set, or inverted, with the screen's updates suspended and the current row kept.
#include <string>

#include "platform/data/query.h"

namespace korva::purchasing {

// Sets the mark field of every row to `valor`.
void MarcaTodos(data::Query& lista, const std::string& campo, int valor);
// Marks the rows whose mark is not 1 and unmarks the others.
void InverteMarcas(data::Query& lista, const std::string& campo);

}  // namespace korva::purchasing
