#pragma once
// The filter texts data sets accept: comparisons of fields with numbers, quoted texts, NULL or
// other fields (=, <>, !=, <, <=, >, >=, LIKE with % and _), IS [NOT] NULL, joined with AND,
// OR, NOT and parentheses. "IMPRESSO = 0", "qtd_itens_leitor >= 1", "NOME LIKE 'A%'".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/variant.h"

namespace korva::data {

struct FilterNode;

struct FilterExpression {
  // Raises EDatabaseError on a text it cannot read.
  static std::shared_ptr<const FilterExpression> Parse(std::string_view text);
  // Field names the expression reads, in order of appearance (upper case, each once).
  std::vector<std::string> fieldNames;
  std::shared_ptr<const FilterNode> root;
  // `fieldValue(i)` gives the value of fieldNames[i] in the row being tested.
  bool Matches(const std::function<const Variant&(size_t)>& fieldValue) const;
};

}  // namespace korva::data
