// A table's columns, which translations read and the session keeps, follow every schema change
// of the session's databases, whoever makes it: a statement translated after the change sees the
// table as it stands then.
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

class ColumnCatalogTest : public SqlTest {
 protected:
  void SetUp() override {
    ExecAll({"CREATE TABLE korva_ven.carga (numero NUMBER(10), peso NUMBER(10))",
             "INSERT INTO korva_ven.carga (numero, peso) VALUES (1, 10)"});
  }
};

TEST_F(ColumnCatalogTest, AColumnAnotherSessionAddsIsInTheNextStatementsStar) {
  EXPECT_EQ(Rows("SELECT * FROM korva_ven.carga"), (std::vector<std::string>{"1|10"}));
  auto other = Connection::Open(dir_.File("test.db"));
  other->Execute("ALTER TABLE korva_ven.carga ADD destino VARCHAR2(20)");
  other->Execute("UPDATE korva_ven.carga SET destino = 'Cuiabá'");
  EXPECT_EQ(Rows("SELECT * FROM korva_ven.carga WHERE numero = 1"), (std::vector<std::string>{"1|10|Cuiabá"}));
}

// The declared type decides what a NUMBER(p,s) column keeps of a value: the type the table has
// when the statement is translated, not the one a statement before read.
TEST_F(ColumnCatalogTest, ATableMadeAgainByAnotherSessionIsWrittenByItsNewTypes) {
  Exec("INSERT INTO korva_ven.carga (numero, peso) VALUES (2, 2.567)");
  auto other = Connection::Open(dir_.File("test.db"));
  other->Execute("DROP TABLE korva_ven.carga");
  other->Execute("CREATE TABLE korva_ven.carga (numero NUMBER(10), peso NUMBER(10,2))");
  Exec("INSERT INTO korva_ven.carga (peso, numero) VALUES (2.567, 3)");
  EXPECT_EQ(Rows("SELECT numero, peso FROM korva_ven.carga"), (std::vector<std::string>{"3|2.57"}));
}

TEST_F(ColumnCatalogTest, ATableOfALinkedDatabaseFollowsChangesMadeThere) {
  auto master = Connection::Open(dir_.File("master.db"));
  master->Execute("CREATE TABLE korva_ven.carga (numero NUMBER(10))");
  master->Execute("INSERT INTO korva_ven.carga (numero) VALUES (7)");
  Exec("CREATE DATABASE LINK master CONNECT TO korva IDENTIFIED BY korva USING 'master.db'");
  EXPECT_EQ(Rows("SELECT * FROM korva_ven.carga@MASTER"), (std::vector<std::string>{"7"}));
  master->Execute("ALTER TABLE korva_ven.carga ADD peso NUMBER(10)");
  master->Execute("UPDATE korva_ven.carga SET peso = 70");
  EXPECT_EQ(Rows("SELECT * FROM korva_ven.carga@MASTER WHERE numero = 7"), (std::vector<std::string>{"7|70"}));
  // The session's own table of the name is another table.
  EXPECT_EQ(Rows("SELECT * FROM korva_ven.carga WHERE numero = 1"), (std::vector<std::string>{"1|10"}));
}

}  // namespace
}  // namespace korva::sql::test
