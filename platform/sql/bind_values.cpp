#include "platform/sql/bind_values.h"

#include <cmath>

#include "platform/sql/column_types.h"
#include "platform/sql/functions/date_format.h"
#include "platform/sql/functions/function_support.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/sql/nls.h"
#include "platform/sql/sql_error.h"

namespace korva::sql {

namespace {

// Day numbers of 0001-01-01 … 9999-12-31, the dates Oracle can hold.
bool WithinOracleYears(double day) { return day >= -693593.0 && day < 2958466.0; }

}  // namespace

Variant ConvertBind(const std::string& name, const Variant& value, ColumnKind hint) {
  // A number Oracle's NUMBER cannot hold: an infinity or NaN (which SQLite would keep as NULL).
  if (IsNumberKind(hint) && value.IsFloat() && !std::isfinite(value.RawDouble()))
    throw OraError(1426, "overflow numérico: o valor ligado a :" + name + " não é um número finito");
  if (hint == ColumnKind::Date && (value.IsFloat() || value.IsDate()) && !WithinOracleYears(value.RawDouble()))
    throw OraError(1841, "o ano (completo) deve estar entre -4713 e +9999, e não ser 0: o valor ligado a :" + name);
  if (!value.IsString() || value.RawString().empty()) return value;
  const std::string text(value.RawString());
  double converted;
  if (IsNumberKind(hint)) {
    if (!ParseNlsNumber(text, converted))
      throw OraError(1722, "número inválido: '" + text + "' ligado a :" + name);
    return Variant(converted);
  }
  if (hint == ColumnKind::Date) {
    if (ParseNlsDate(text, converted)) return Variant::FromDate(converted);
    // Read as TO_DATE reads a text in the session's format, which tells in Oracle's words (and
    // code) what in it is no date.
    try {
      return Variant::FromDate(functions::ParseOracleDate(text, functions::kSessionDateFormat, ServerNow()));
    } catch (const functions::OracleError& error) {
      const std::string message = error.what();
      throw EDatabaseError(message + ": '" + text + "' ligado a :" + name, OraCodeOf(message));
    }
  }
  return value;
}

}  // namespace korva::sql
