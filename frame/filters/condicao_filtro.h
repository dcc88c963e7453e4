#pragma once
// The condition of the free-text filter as the database receives it. The clerk builds it with the
// filter's buttons or types it: names of the list's fields (in double quotes, or bare as Oracle
// reads them), texts in single quotes, numbers, SYSDATE, the comparisons, LIKE with its ESCAPE,
// BETWEEN, IN lists, IS [NOT] NULL, AND, OR, NOT, parentheses, arithmetic and a few functions of
// values (TO_DATE, UPPER, NVL, TRUNC …).
// Each text and number becomes a parameter of the statement, so that nothing typed becomes part of
// it; anything else (another table, a sub-query, a statement separator, a comment, a parameter)
// is refused with the reason in Portuguese.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/variant.h"

namespace korva {

struct CondicaoFiltro {
  // The condition with each value replaced by its parameter (":FILTRO_1", ":FILTRO_2" …).
  std::string Texto;
  // Each parameter's name and value, in order of appearance.
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// A condition the filter does not accept; the message says why, in Portuguese.
class ECondicaoFiltro : public Exception {
 public:
  using Exception::Exception;
};

// Reads `condicao` over the fields `campos` of the filtered list; raises ECondicaoFiltro.
CondicaoFiltro LeCondicaoFiltro(const std::string& condicao, const std::vector<std::string>& campos);

}  // namespace korva
