#pragma once
// What a declared Oracle column type tells the layer: the kind of value, the length of a text,
// the precision and scale of a number.
#include <string>

#include "platform/sql/connection.h"

namespace korva::sql {

// Fills kind, declaredType (upper case), size, precision and scale from a declared type such as
// "NUMBER(10,2)", "VARCHAR2(40)", "DATE", "CLOB".
void DescribeDeclaredType(const std::string& declared, ColumnInfo& info);

// The value kind of an unnamed expression that holds numbers.
inline bool IsNumberKind(ColumnKind kind) { return kind == ColumnKind::Integer || kind == ColumnKind::Float; }

}  // namespace korva::sql
