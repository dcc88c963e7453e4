// The Oracle dialect layer: statement and block text (what screens build, including filter text
// users type) split as a script, lexed, parsed and translated for SQLite. Nothing is run.
//
// Input: a script of statements in Oracle SQL; the whole input is also translated as one
// statement.
#include <sqlite3.h>

#include "fuzz/support/fuzz_support.h"
#include "platform/sql/dialect.h"
#include "platform/sql/script.h"
#include "platform/sql/translation.h"

using namespace korva;

namespace {

sql::DialectState& Dialect() {
  static sql::DialectState& state = [] () -> sql::DialectState& {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    return sql::InstallDialect(db);
  }();
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  sql::DialectState& state = Dialect();
  fuzz::Read([&] { sql::TranslateText(state, text); });
  std::vector<sql::ScriptStatement> statements;
  if (!fuzz::Read([&] { statements = sql::SplitScript(text); })) return 0;
  for (const sql::ScriptStatement& statement : statements) fuzz::Read([&] { sql::TranslateText(state, statement.text); });
  return 0;
}
