#include "support/library_run.h"

#include <sqlite3.h>

#include "exports/module_entry.h"
#include "host/hand_over.h"
#include "platform/os/dynamic_library.h"
#include "platform/sql/sqlite_handle.h"
#include "server/database_setup.h"

namespace korva::test {

namespace {

// Adds each finished statement's steps (and starts its count again for its next run).
int CountSteps(unsigned /*event*/, void* context, void* statement, void* /*elapsed*/) {
  *static_cast<long long*>(context) +=
      sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
  return 0;
}

}  // namespace

LibraryRun PlayScreen(const std::string& database, const std::string& library, const std::string& entry,
                      const std::string& script, const std::string& outputDir) {
  LibraryRun run;
  DynamicLibrary module(library);
  const auto sink = [](const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
  };
  if (const char* reason =
          module.RequireFunction<ScriptBeginProc>("korva_script_begin")(script.c_str(), outputDir.c_str(), sink,
                                                                        &run.transcript)) {
    run.failure = reason;
    return run;
  }
  auto connection = server::OpenDatabase(database);
  host::SetSessionCompany(*connection);
  host::WriteHandOverRows(*connection, database);
  sqlite3* handle = sql::SqliteHandle(*connection);
  if (handle != nullptr) sqlite3_trace_v2(handle, SQLITE_TRACE_PROFILE, &CountSteps, &run.sqlSteps);
  module.RequireFunction<DBSyncProc>("DBSync")(nullptr, connection->Handle(), nullptr);
  module.RequireFunction<ScreenEntryProc>(entry)(nullptr, true);
  const char* failure = module.RequireFunction<ScriptEndProc>("korva_script_end")();
  if (failure != nullptr) run.failure = failure;
  module.RequireFunction<LibExitProc>("LibExit")();
  if (handle != nullptr) sqlite3_trace_v2(handle, 0, nullptr, nullptr);
  return run;
}

}  // namespace korva::test
