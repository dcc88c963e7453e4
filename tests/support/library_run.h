#pragma once
// A screen of a shipped library played from a script in the test's own process, as korva-host run
// plays it on a database (the session in its company with the hand-over rows, DBSync, the entry
// point called modally, or a note layout given the notes to print, the script's end, LibExit),
// and the work the database did for it: on SQLite, the virtual machine's steps of every statement
// the session ran from the hand-over on (support/sql_steps.h).
#include <string>
#include <vector>

namespace korva::test {

struct LibraryRun {
  std::vector<std::string> transcript;
  std::string failure;  // empty: the script ran to its end
  long long sqlSteps = 0;
};

// With `notes`, `entry` is a note layout (as korva-host run … --notas) printing them.
LibraryRun PlayScreen(const std::string& database, const std::string& library, const std::string& entry,
                      const std::string& script, const std::string& outputDir, const std::vector<long long>& notes = {});

}  // namespace korva::test
