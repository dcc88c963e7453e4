#pragma once
// A database file of the server's schema (with the demo rows when asked) for one test. The file is
// copied from a template built once per build of the test program and kept beside the program, so
// that the tests of every process share it: each test runs in a process of its own, and copying
// the file takes a small part of the time building it does.
#include <string>

namespace korva::test {

// Creates `path` (which must not exist) as korva-host init would (CreateDemoDatabase), or with the
// schema alone as server::CreateDatabase(path, false) does.
void CreateSchemaDatabase(const std::string& path, bool withDemo);

}  // namespace korva::test
