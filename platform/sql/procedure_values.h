#pragma once
// The arguments of a stand-in procedure run inside a PostgreSQL server, as they come back to the
// client once it ran (its OUT and IN OUT ones written): each a kind letter and a text, read back
// as the Variant it was (a number as the integer or the double it was, a date as its day number,
// a text as it is, NULL as NULL).
#include <string>
#include <utility>

#include "platform/base/variant.h"

namespace korva::sql {

std::pair<char, std::string> ProcedureValueText(const Variant& value);
Variant ProcedureValueOf(char kind, const std::string& text);

}  // namespace korva::sql
