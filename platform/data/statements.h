#pragma once
// One-off statements on the default database ("Data_Base"): a statement without rows, or the
// first value a query gives, with their parameters bound by name, for code that runs a fixed
// text once and keeps no query of its own.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"

namespace korva::data {

// Parameter names and the values bound to them.
using NamedValues = std::vector<std::pair<std::string, Variant>>;

// Runs a statement that returns no rows (DML, a PL/SQL block).
void ExecuteSql(const std::string& sql, const NamedValues& values = {});

// The first column of the first row; Null when the query gives no row.
Variant FirstValue(const std::string& sql, const NamedValues& values = {});

}  // namespace korva::data
