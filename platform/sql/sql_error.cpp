#include "platform/sql/sql_error.h"

#include <cctype>
#include <cstdio>

namespace korva::sql {

EDatabaseError OraError(int code, const std::string& text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
  return EDatabaseError(prefix + text, code);
}

EDatabaseError DatabaseBusyError() {
  return EDatabaseError("O banco de dados está em uso por outro usuário; tente novamente.", kDatabaseBusyCode);
}

std::string MaskSecrets(const std::string& statement) {
  std::string upper = statement;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string result = statement;
  size_t from = 0;
  for (;;) {
    size_t at = upper.find("IDENTIFIED", from);
    if (at == std::string::npos) break;
    size_t by = at + 10;
    while (by < upper.size() && std::isspace(static_cast<unsigned char>(upper[by]))) ++by;
    if (upper.compare(by, 2, "BY") != 0) {
      from = at + 10;
      continue;
    }
    size_t start = by + 2;
    while (start < upper.size() && std::isspace(static_cast<unsigned char>(upper[start]))) ++start;
    size_t end = start;
    while (end < upper.size() && !std::isspace(static_cast<unsigned char>(upper[end])) && upper[end] != ';' &&
           upper[end] != ',')
      ++end;
    result.replace(start, end - start, "***");
    upper.replace(start, end - start, "***");
    from = start + 3;
  }
  return result;
}

EDatabaseError SqlError(const std::string& statement, const std::string& reason, int code) {
  return EDatabaseError(reason + "\nStatement: " + MaskSecrets(statement), code);
}

}  // namespace korva::sql
