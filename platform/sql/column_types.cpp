#include "platform/sql/column_types.h"

#include <cctype>
#include <cstdlib>

namespace korva::sql {

void DescribeDeclaredType(const std::string& declared, ColumnInfo& info) {
  std::string type;
  for (char c : declared)
    if (!std::isspace(static_cast<unsigned char>(c)) || (!type.empty() && type.back() != ' '))
      type += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  while (!type.empty() && type.back() == ' ') type.pop_back();
  info.declaredType = type;
  std::string base = type.substr(0, type.find('('));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  int first = 0, second = 0;
  bool hasFirst = false, hasSecond = false;
  size_t open = type.find('(');
  if (open != std::string::npos) {
    const char* p = type.c_str() + open + 1;
    char* end = nullptr;
    first = static_cast<int>(std::strtol(p, &end, 10));
    hasFirst = end != p;
    if (end && *end == ',') {
      const char* q = end + 1;
      second = static_cast<int>(std::strtol(q, &end, 10));
      hasSecond = end != q;
    }
  }
  info.size = 0;
  info.precision = 0;
  info.scale = 0;
  if (base == "DATE" || base.rfind("TIMESTAMP", 0) == 0) {
    info.kind = ColumnKind::Date;
  } else if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
    info.precision = hasFirst ? first : 0;
    info.scale = hasSecond ? second : 0;
    info.kind = hasFirst && info.scale == 0 ? ColumnKind::Integer : ColumnKind::Float;
  } else if (base == "INTEGER" || base == "INT" || base == "SMALLINT" || base == "BIGINT") {
    info.kind = ColumnKind::Integer;
  } else if (base == "FLOAT" || base == "REAL" || base == "DOUBLE PRECISION" || base == "DOUBLE" ||
             base == "BINARY_DOUBLE" || base == "BINARY_FLOAT") {
    info.kind = ColumnKind::Float;
  } else if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2" || base == "CHAR" || base == "NCHAR" ||
             base == "TEXT") {
    info.kind = ColumnKind::Text;
    info.size = hasFirst ? first : (base == "CHAR" || base == "NCHAR" ? 1 : 0);
  } else if (base == "CLOB" || base == "NCLOB" || base == "LONG") {
    info.kind = ColumnKind::Memo;
  } else if (base == "BLOB" || base == "RAW" || base == "LONG RAW") {
    info.kind = ColumnKind::Blob;
  } else {
    info.kind = ColumnKind::Unknown;
  }
}

}  // namespace korva::sql
