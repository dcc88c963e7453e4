// The host's side of the session hand-over, through the built library: the library reads and
// deletes exactly the hand-over rows of the host's session, leaves the host's own rows, and the
// host's session keeps working after the library is released and unloaded.
#include <gtest/gtest.h>

#include "exports/module_entry.h"
#include "platform/os/dynamic_library.h"
#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

int Count(sql::Connection& connection, const std::string& condition) {
  auto statement = connection.Prepare("SELECT COUNT(*) FROM korva.korva_session WHERE " + condition);
  statement->Step();
  return static_cast<int>(statement->Value(0).AsInt64());
}

TEST(SessionHandOver, EachLibraryTakesTheHandOverRowsOfTheHostsSession) {
  for (const std::string& path : {test::FaturelLibrary(), test::NotarelLibrary()}) {
    test::TempDir dir;
    const std::string database = dir.File("korva.db");
    korva::test::CreateSchemaDatabase(database, false);
    auto connection = server::OpenDatabase(database);
    connection->Execute(
        "BEGIN "
        "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 2); "
        "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*USER NAME', 'X', 1); "
        "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('HOST', 'fica', 0); "
        "END;");
    {
      DynamicLibrary library(path);
      library.RequireFunction<DBSyncProc>("DBSync")(nullptr, connection->Handle(), nullptr);
      EXPECT_EQ(Count(*connection, "name LIKE '*BDE*%'"), 0) << path;
      EXPECT_EQ(Count(*connection, "name = 'HOST'"), 1) << path;
      library.RequireFunction<LibExitProc>("LibExit")();
    }
    // The library is gone; the host's session still runs statements and closes cleanly.
    EXPECT_EQ(Count(*connection, "1 = 1"), 1) << path;
  }
}

TEST(SessionHandOver, KorvaHostDemoShowsTheHandOver) {
  test::TempDir dir;
  const std::string database = dir.File("korva.db");
  auto init = test::RunProcess({test::HostProgram(), "init", database});
  ASSERT_EQ(init.exitCode, 0) << init.output;
  auto demo = test::RunProcess({test::HostProgram(), "demo", database, test::FaturelLibrary()});
  ASSERT_EQ(demo.exitCode, 0) << demo.output;
  for (const char* line : {"*BDE*LANGUAGE=1", "DBSync: a biblioteca adotou a sessão do host",
                           "sessão depois de DBSync (1):\n  HOST SESSION=korva-host",
                           "LibExit: a biblioteca liberou seus objetos"})
    EXPECT_NE(demo.output.find(line), std::string::npos) << line << "\n" << demo.output;
}

}  // namespace
}  // namespace korva
