// Unqualified table names resolved from the main schema's names, read once per schema version.
#include "platform/sql/schema_names.h"

#include <sqlite3.h>

#include "platform/base/exceptions.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

// The matching agrees with SQLite's own LIKE (case-sensitive, as the dialect sets it) and NOCASE.
TEST(SchemaNamesMatching, AgreesWithSqlite) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ?1 LIKE ?2, ?1 = ?2 COLLATE NOCASE", -1, &statement, nullptr), SQLITE_OK);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"%.nota_entrada", "korva_mat.nota_entrada"}, {"%.nota_entrada", "korva_mat.notaXentrada"},
      {"%.nota_entrada", "korva_mat.NOTA_ENTRADA"}, {"%.nota_entrada", "a.b.nota_entrada"},
      {"%.nota_entrada", "nota_entrada"},           {"%.nota_entrada", "korva_mat.nota_entrada_item"},
      {"%.n_o", "korva.não"},                       {"%.n__o", "korva.não"},
      {"%.a%b", "x.a.b"},                           {"%.a%b", "x.ab.c"},
      {"%.", "x."},                                 {"%.", "x"},
      {"%.dual", "dual"},                           {"DUAL", "dual"},
      {"Não", "nÃo"},                               {"ção", "ÇÃO"},
  };
  for (const auto& c : cases) {
    sqlite3_bind_text(statement, 1, c.text, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, c.pattern, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(LikeCaseSensitive(c.pattern, c.text), sqlite3_column_int(statement, 0) == 1)
        << c.text << " LIKE " << c.pattern;
    EXPECT_EQ(EqualNoCase(c.pattern, c.text), sqlite3_column_int(statement, 1) == 1) << c.text << " = " << c.pattern;
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

class SchemaNamesTest : public SqlTest {
 protected:
  void SetUp() override {
    ExecAll({"CREATE TABLE korva_ven.romaneio (numero NUMBER(10) PRIMARY KEY)",
             "INSERT INTO korva_ven.romaneio (numero) VALUES (1)"});
  }
};

// A name the session resolved once still follows the schema as other sessions change it.
TEST_F(SchemaNamesTest, UnqualifiedNamesFollowAnotherSessionsSchemaChanges) {
  EXPECT_EQ(One("SELECT COUNT(*) FROM romaneio"), "1");
  auto other = Connection::Open(dir_.File("test.db"));
  other->Execute("CREATE TABLE korva_fin.avulso (valor NUMBER(15,2))");
  other->Execute("INSERT INTO korva_fin.avulso (valor) VALUES (2.5)");
  EXPECT_EQ(One("SELECT valor FROM avulso"), "2.5");
  // A second table of the name in another schema: the name no longer stands for one table.
  other->Execute("CREATE TABLE korva_mat.romaneio (numero NUMBER(10))");
  EXPECT_THROW(Rows("SELECT numero FROM romaneio WHERE numero > 0"), EDatabaseError);
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_ven.romaneio"), "1");
}

}  // namespace
}  // namespace korva::sql::test
