#pragma once
// A database file of the server's schema (with the demo rows when asked) for one test. The file is
// copied from a template built once per build of the test program and kept beside the program, so
// that the tests of every process share it: building the schema runs hundreds of ALTER TABLE
// statements, and SQLite parses the whole schema again after each of them.
#include <string>

namespace korva::test {

// Creates `path` (which must not exist) as server::CreateDatabase(path, withDemo) would.
void CreateSchemaDatabase(const std::string& path, bool withDemo);

}  // namespace korva::test
