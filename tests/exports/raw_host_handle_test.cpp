// A host that does not use this layer hands the library a plain SQLite handle: the library
// installs the dialect on it for its own statements and must take it off again in LibExit, so
// the handle neither runs nor destroys anything in the unloaded library afterwards.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "exports/module_entry.h"
#include "platform/os/dynamic_library.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

bool Prepares(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
  sqlite3_finalize(statement);
  return ok;
}

TEST(RawHostHandle, SurvivesTheLibraryBeingUnloaded) {
  for (const std::string& path : {test::FaturelLibrary(), test::NotarelLibrary()}) {
    test::TempDir dir;
    const std::string database = dir.File("korva.db");
    korva::test::CreateSchemaDatabase(database, false);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    ASSERT_FALSE(Prepares(db, "SELECT NVL(NULL, 1)"));
    {
      DynamicLibrary library(path);
      library.RequireFunction<DBSyncProc>("DBSync")(nullptr, db, nullptr);
      EXPECT_TRUE(Prepares(db, "SELECT NVL(NULL, 1)")) << path;
      library.RequireFunction<LibExitProc>("LibExit")();
    }
    EXPECT_FALSE(Prepares(db, "SELECT NVL(NULL, 1)")) << path;
    EXPECT_FALSE(Prepares(db, "SELECT ORA_DIALECT()")) << path;
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE host_own (x); INSERT INTO host_own VALUES (1); SELECT * FROM host_own",
                           nullptr, nullptr, &message),
              SQLITE_OK)
        << (message ? message : "") << path;
    sqlite3_free(message);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK) << path;
  }
}

}  // namespace
}  // namespace korva
