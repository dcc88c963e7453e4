// The statements a server function runs, and the one that advances a sequence, stay prepared on
// the handle between calls: they must see every write and every table change made between two
// calls, and must never keep the handle from closing (a session's last writes would stay in the
// write-ahead log, outside the file).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/server_objects.h"
#include "sql_fixture.h"
#include "support/temp_dir.h"

namespace korva::sql::test {
namespace {

namespace fs = std::filesystem;

// KORVA.PKG_INTERNA.SOMA(): the sum of N over korva.tmp_interna, read on the function's connection.
// KORVA.PKG_INTERNA.ANOTA(v): writes v into korva.anotacao and answers how many rows it holds.
void RegisterFunctions() {
  ServerFunction soma;
  soma.name = "KORVA.PKG_INTERNA.SOMA";
  soma.resultKind = ColumnKind::Integer;
  soma.run = [](Connection& connection, const std::vector<Variant>&) {
    auto statement = connection.Prepare("SELECT NVL(SUM(n), 0) FROM korva.tmp_interna");
    statement->Step();
    return statement->Value(0);
  };
  ServerObjects::Instance().RegisterFunction(soma);
  ServerFunction anota;
  anota.name = "KORVA.PKG_INTERNA.ANOTA";
  anota.resultKind = ColumnKind::Integer;
  anota.writes = true;
  anota.run = [](Connection& connection, const std::vector<Variant>& args) {
    connection.Execute("INSERT INTO korva.anotacao (valor) VALUES (:v)", {{"v", args.at(0)}});
    auto statement = connection.Prepare("SELECT COUNT(*) FROM korva.anotacao");
    statement->Step();
    return statement->Value(0);
  };
  ServerObjects::Instance().RegisterFunction(anota);
}

class ServerFunctionStatementsTest : public SqlTest {
 protected:
  void SetUp() override { RegisterFunctions(); }
};

TEST_F(ServerFunctionStatementsTest, AKeptStatementReadsTheTemporaryTableAsItStandsAtEachCall) {
  ExecAll({"CREATE GLOBAL TEMPORARY TABLE korva.tmp_interna (n NUMBER)", "INSERT INTO korva.tmp_interna VALUES (2)"});
  EXPECT_EQ(One("SELECT korva.pkg_interna.soma() FROM dual"), "2");
  Exec("INSERT INTO korva.tmp_interna VALUES (5)");
  EXPECT_EQ(One("SELECT korva.pkg_interna.soma() FROM dual"), "7");
  // Dropped and made again with N in another place: the function reads the new table's N.
  ExecAll({"DROP TABLE korva.tmp_interna",
           "CREATE GLOBAL TEMPORARY TABLE korva.tmp_interna (outro NUMBER, n NUMBER)",
           "INSERT INTO korva.tmp_interna VALUES (100, 1)"});
  EXPECT_EQ(One("SELECT korva.pkg_interna.soma() FROM dual"), "1");
  Exec("DELETE FROM korva.tmp_interna");
  EXPECT_EQ(One("SELECT korva.pkg_interna.soma() FROM dual"), "0");
}

// Two sessions drawing from one sequence each get the value after the other's last; a sequence
// dropped and created again starts from its new start.
TEST_F(ServerFunctionStatementsTest, ASequenceAdvancesFromWhatEverySessionDrewAndFromItsNewStart) {
  Exec("CREATE SEQUENCE korva_ven.sq_interna START WITH 10 INCREMENT BY 5");
  auto other = Connection::Open(dir_.File("test.db"));
  EXPECT_EQ(One("SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), "10");
  EXPECT_EQ(RowsOf(*other, "SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), std::vector<std::string>{"15"});
  EXPECT_EQ(One("SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), "20");
  ExecAll({"DROP SEQUENCE korva_ven.sq_interna", "CREATE SEQUENCE korva_ven.sq_interna START WITH 1"});
  EXPECT_EQ(RowsOf(*other, "SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), std::vector<std::string>{"1"});
  EXPECT_EQ(One("SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), "2");
  Exec("DROP SEQUENCE korva_ven.sq_interna");
  EXPECT_THROW(Rows("SELECT korva_ven.sq_interna.NEXTVAL FROM dual"), EDatabaseError);
}

// Closing a session that called server functions closes its database: the write-ahead log is
// merged into the database file and removed, so a copy of the file alone holds every write.
TEST(ServerFunctionStatementsClose, TheSessionsHandleClosesWithItsWritesInTheFile) {
  RegisterFunctions();
  korva::test::TempDir dir;
  const std::string path = dir.File("sessao.db");
  {
    auto connection = Connection::Open(path);
    connection->Execute("CREATE TABLE korva.anotacao (valor NUMBER)");
    EXPECT_EQ(RowsOf(*connection, "SELECT korva.pkg_interna.anota(1) FROM dual"), std::vector<std::string>{"1"});
    EXPECT_EQ(RowsOf(*connection, "SELECT korva.pkg_interna.anota(2) FROM dual"), std::vector<std::string>{"2"});
  }
  EXPECT_FALSE(fs::exists(path + "-wal"));
  const std::string copy = dir.File("copia.db");
  fs::copy_file(path, copy);
  auto reopened = Connection::Open(copy);
  EXPECT_EQ(RowsOf(*reopened, "SELECT valor FROM korva.anotacao ORDER BY valor"), (std::vector<std::string>{"1", "2"}));
}

// A host's handle, adopted by the library: once the library's connection is gone, nothing of the
// layer keeps a statement on it, whichever of the two the host closes first.
TEST(ServerFunctionStatementsClose, AnAdoptedHandleClosesOnceTheLibrarysConnectionIsGone) {
  RegisterFunctions();
  for (bool hostClosesFirst : {false, true}) {
    SCOPED_TRACE(hostClosesFirst ? "host closes first" : "library's connection goes first");
    korva::test::TempDir dir;
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("host.db").c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    auto adopted = Connection::Adopt(handle);
    adopted->Execute("CREATE TABLE korva.anotacao (valor NUMBER)");
    EXPECT_EQ(RowsOf(*adopted, "SELECT korva.pkg_interna.anota(3) FROM dual"), std::vector<std::string>{"1"});
    if (hostClosesFirst) {
      // The host's close waits for the statements still prepared (a zombie handle) and ends
      // when the library's connection finalizes them.
      EXPECT_EQ(sqlite3_close_v2(handle), SQLITE_OK);
      adopted.reset();
    } else {
      adopted.reset();
      EXPECT_EQ(sqlite3_close(handle), SQLITE_OK);
    }
    EXPECT_FALSE(fs::exists(dir.File("host.db") + "-wal"));
  }
}

}  // namespace
}  // namespace korva::sql::test
