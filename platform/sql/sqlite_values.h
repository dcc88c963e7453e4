#pragma once
// Moving values between Variant and SQLite: binds, function arguments and results.
#include <sqlite3.h>

#include "platform/base/variant.h"

namespace korva::sql {

// Empty strings and Empty/Null bind NULL; dates and currency bind as REAL, booleans as 0/1.
void BindVariant(sqlite3_stmt* statement, int index, const Variant& value);
void ResultVariant(sqlite3_context* context, const Variant& value);
// Storage class to Variant: Int64, Double, String, Blob or Null.
Variant ValueToVariant(sqlite3_value* value);
Variant ColumnToVariant(sqlite3_stmt* statement, int index);

}  // namespace korva::sql
