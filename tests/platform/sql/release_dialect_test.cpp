// Giving back a handle this layer does not own: everything the layer put on it comes off, the
// handle keeps working with plain SQL, and a dialect another copy of the layer installed stays.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/server_objects.h"
#include "support/temp_dir.h"

namespace korva::sql {
namespace {

// Runs `sql` on the raw handle; returns SQLite's message, empty on success.
std::string RawExec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return "";
  std::string text = message ? message : "error";
  sqlite3_free(message);
  return text;
}

class ReleaseDialectTest : public ::testing::Test {
 protected:
  ReleaseDialectTest() { EXPECT_EQ(sqlite3_open(dir_.File("raw.db").c_str(), &db_), SQLITE_OK); }
  ~ReleaseDialectTest() override { EXPECT_EQ(sqlite3_close(db_), SQLITE_OK); }

  korva::test::TempDir dir_;
  sqlite3* db_ = nullptr;
};

// Counts the table-function modules on the handle.
int TableFunctionModules(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_module_list WHERE name LIKE 'ora_table_function%'",
                               -1, &statement, nullptr),
            SQLITE_OK);
  sqlite3_step(statement);
  const int count = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return count;
}

TEST_F(ReleaseDialectTest, TakesOffEverythingThisCopyInstalled) {
  ASSERT_EQ(RawExec(db_, "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (7)"), "");
  ASSERT_FALSE(HasDialect(db_));
  ServerTableFunction numbers;
  numbers.name = "KORVA.PKG_LIBERA.NUMEROS";
  numbers.columns = {{"N", ColumnKind::Integer}};
  numbers.run = [](Connection&, const std::vector<Variant>&) {
    return std::vector<std::vector<Variant>>{{Variant(1)}, {Variant(2)}};
  };
  ServerObjects::Instance().RegisterTableFunction(numbers);
  {
    auto adopted = Connection::Adopt(db_);
    EXPECT_EQ(adopted->Execute("UPDATE t SET x = NVL(NULL, 8)"), 1);
    auto statement = adopted->Prepare("SELECT count(*) FROM TABLE(korva.pkg_libera.numeros())");
    ASSERT_TRUE(statement->Step());
    EXPECT_EQ(statement->Value(0).AsInt64(), 2);
    ASSERT_TRUE(HasDialect(db_));
    EXPECT_EQ(TableFunctionModules(db_), 1);
  }
  ReleaseDialect(db_);
  EXPECT_FALSE(HasDialect(db_));
  EXPECT_EQ(TableFunctionModules(db_), 0);
  for (const char* sql : {"SELECT NVL(NULL, 1)", "SELECT ORA_DIV(1, 2)", "SELECT LISTAGG(x) FROM t",
                          "SELECT ORA_NEXTVAL('S')", "SELECT TO_CHAR(1)"})
    EXPECT_NE(RawExec(db_, sql).find("no such function"), std::string::npos) << sql;
  EXPECT_EQ(RawExec(db_, "INSERT INTO t SELECT x + 1 FROM t; SELECT count(*) FROM t"), "");
  // Releasing twice, or a handle never installed on, does nothing.
  ReleaseDialect(db_);
  // The layer can adopt the handle again afterwards.
  auto again = Connection::Adopt(db_);
  EXPECT_EQ(again->Execute("DELETE FROM t WHERE x = NVL(NULL, 9)"), 1);
  again.reset();
  ReleaseDialect(db_);
  EXPECT_FALSE(HasDialect(db_));
}

void OtherCopyMarker(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_int(context, 42); }

TEST_F(ReleaseDialectTest, LeavesADialectAnotherCopyInstalled) {
  // What another copy of the layer leaves on the handle, as far as this copy can see it.
  ASSERT_EQ(sqlite3_create_function_v2(db_, "ORA_DIALECT", 0, SQLITE_UTF8, nullptr, OtherCopyMarker, nullptr,
                                       nullptr, nullptr),
            SQLITE_OK);
  {
    auto adopted = Connection::Adopt(db_);
    EXPECT_EQ(adopted->Execute("CREATE TABLE t (x INTEGER)"), 0);
    // This copy's own table-function modules still go: they run this copy's code.
    ServerTableFunction numbers;
    numbers.name = "KORVA.PKG_LIBERA.UM";
    numbers.columns = {{"N", ColumnKind::Integer}};
    numbers.run = [](Connection&, const std::vector<Variant>&) {
      return std::vector<std::vector<Variant>>{{Variant(1)}};
    };
    ServerObjects::Instance().RegisterTableFunction(numbers);
    auto statement = adopted->Prepare("SELECT count(*) FROM TABLE(korva.pkg_libera.um())");
    ASSERT_TRUE(statement->Step());
    EXPECT_EQ(TableFunctionModules(db_), 1);
  }
  ReleaseDialect(db_);
  EXPECT_EQ(TableFunctionModules(db_), 0);
  EXPECT_TRUE(HasDialect(db_));
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db_, "SELECT ORA_DIALECT()", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 42);
  sqlite3_finalize(statement);
}

}  // namespace
}  // namespace korva::sql
