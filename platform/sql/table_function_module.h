#pragma once
// A registered table function seen by SQLite as an eponymous virtual table whose hidden columns
// are the arguments: FROM module(arg1, arg2) yields the function's rows.
#include <string>

struct sqlite3;

namespace korva::sql {

class DialectState;

void RegisterTableFunctionModule(sqlite3* db, const std::string& module, const std::string& functionName,
                                 DialectState* state);

}  // namespace korva::sql
