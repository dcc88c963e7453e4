#include "support/library_run.h"

#include "exports/module_entry.h"
#include "host/hand_over.h"
#include "platform/os/dynamic_library.h"
#include "platform/sql/sqlite_handle.h"
#include "server/database_setup.h"
#include "support/sql_steps.h"

namespace korva::test {

LibraryRun PlayScreen(const std::string& database, const std::string& library, const std::string& entry,
                      const std::string& script, const std::string& outputDir, const std::vector<long long>& notes) {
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
  {
    const SqlStepCount steps(sql::SqliteHandle(*connection));
    module.RequireFunction<DBSyncProc>("DBSync")(nullptr, connection->Handle(), nullptr);
    if (notes.empty()) {
      module.RequireFunction<ScreenEntryProc>(entry)(nullptr, true);
    } else {
      // The notes to print, as a host lists them for a layout: IN-list 0 of its session.
      connection->Execute("DELETE FROM korva.clausula_in WHERE chave = 0");
      for (long long note : notes)
        connection->Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, :numero)",
                            {{"NUMERO", Variant(static_cast<double>(note))}});
      void** form = module.RequireFunction<ScriptHostFormProc>("korva_script_host_form")();
      if (form != nullptr) module.RequireFunction<FormLayoutProc>(entry)(form);
    }
    const char* failure = module.RequireFunction<ScriptEndProc>("korva_script_end")();
    if (failure != nullptr) run.failure = failure;
    module.RequireFunction<LibExitProc>("LibExit")();
    run.sqlSteps = steps.Steps();
  }
  return run;
}

}  // namespace korva::test
