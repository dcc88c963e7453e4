#include "platform/sql/bind_values.h"

#include <cmath>

#include "platform/sql/column_types.h"
#include "platform/sql/nls.h"
#include "platform/sql/sql_error.h"

namespace korva::sql {

Variant ConvertBind(const std::string& name, const Variant& value, ColumnKind hint) {
  // A number Oracle's NUMBER cannot hold: an infinity or NaN (which SQLite would keep as NULL).
  if (IsNumberKind(hint) && value.IsFloat() && !std::isfinite(value.RawDouble()))
    throw OraError(1426, "overflow numérico: o valor ligado a :" + name + " não é um número finito");
  if (!value.IsString() || value.RawString().empty()) return value;
  const std::string text(value.RawString());
  double converted;
  if (IsNumberKind(hint)) {
    if (!ParseNlsNumber(text, converted))
      throw OraError(1722, "invalid number: '" + text + "' bound to :" + name);
    return Variant(converted);
  }
  if (hint == ColumnKind::Date) {
    if (!ParseNlsDate(text, converted))
      throw OraError(1861, "literal does not match format string: '" + text + "' bound to :" + name);
    return Variant::FromDate(converted);
  }
  return value;
}

}  // namespace korva::sql
