// Database links: a link is declared in the database, attached by every session that opens it,
// and reaches the linked database's tables, sequences and (through procedures called as
// name@LINK) the stand-ins run there, all inside the session's one transaction.
#include <filesystem>
#include <fstream>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

class DatabaseLinkTest : public SqlTest {
 protected:
  void SetUp() override {
    auto master = Connection::Open(dir_.File("master.db"));
    for (Connection* connection : {master.get(), db_.get()}) {
      connection->Execute("CREATE TABLE korva_ven.caixa (id NUMBER(10), numero VARCHAR2(20), origem VARCHAR2(10))");
      connection->Execute("CREATE SEQUENCE korva_ven.sq_caixa START WITH 1");
      connection->Execute("CREATE GLOBAL TEMPORARY TABLE korva.anotacao (texto VARCHAR2(40)) ON COMMIT PRESERVE ROWS");
    }
    master->Execute("CREATE SEQUENCE korva_ven.sq_caixa_mestre START WITH 500");
    master->Execute("INSERT INTO korva_ven.caixa VALUES (korva_ven.sq_caixa.NEXTVAL, 'M1', 'MESTRE')");
    // Writes a box where it runs and notes it in the session's temporary table.
    ServerObjects::Instance().RegisterProcedure(
        {"KORVA_VEN.PKG_TESTE_LINK.GRAVA",
         {{"P_NUMERO", ParamDirection::In}},
         [](Connection& connection, std::vector<Variant>& args) {
           connection.Execute("INSERT INTO korva_ven.caixa VALUES (korva_ven.sq_caixa.NEXTVAL, :n, :o)",
                              {{"N", args[0]}, {"O", Variant(connection.DatabaseLink().empty() ? "LOCAL" : "LINK")}});
           connection.Execute("INSERT INTO korva.anotacao VALUES (:n)", {{"N", args[0]}});
         }});
    Exec("CREATE DATABASE LINK master CONNECT TO korva IDENTIFIED BY korva USING 'master.db'");
  }
};

TEST_F(DatabaseLinkTest, TablesAndSequencesOfTheLinkedDatabase) {
  EXPECT_EQ(Rows("SELECT numero, origem FROM korva_ven.caixa@MASTER"), (std::vector<std::string>{"M1|MESTRE"}));
  Exec("INSERT INTO korva_ven.caixa@MASTER (id, numero) VALUES (korva_ven.sq_caixa_mestre.NEXTVAL@MASTER, 'M2')");
  EXPECT_EQ(One("SELECT korva_ven.sq_caixa_mestre.CURRVAL@master FROM dual"), "500");
  Exec("INSERT INTO korva_ven.caixa (id, numero) VALUES (korva_ven.sq_caixa.NEXTVAL, 'L1')");
  // Each database advances its own sequence of the same name.
  EXPECT_EQ(One("SELECT korva_ven.sq_caixa.NEXTVAL@MASTER, korva_ven.sq_caixa.NEXTVAL FROM dual"), "2|2");
  EXPECT_EQ(Rows("SELECT id, numero FROM korva_ven.caixa@MASTER ORDER BY id"),
            (std::vector<std::string>{"1|M1", "500|M2"}));
  Exec("UPDATE korva_ven.caixa@MASTER SET origem = 'X' WHERE numero = 'M2'");
  Exec("DELETE FROM korva_ven.caixa@MASTER WHERE numero = 'M1'");
  EXPECT_EQ(Rows("SELECT numero, origem FROM korva_ven.caixa@MASTER"), (std::vector<std::string>{"M2|X"}));
  EXPECT_EQ(Rows("SELECT numero FROM korva_ven.caixa"), (std::vector<std::string>{"L1"}));
}

TEST_F(DatabaseLinkTest, AProcedureCalledAtTheLinkRunsThereButKeepsTheSessionsTemporaryTables) {
  Exec(
      "BEGIN\n"
      "  korva_ven.pkg_teste_link.grava@master('M9');\n"
      "  korva_ven.pkg_teste_link.grava('L9');\n"
      "END;");
  EXPECT_EQ(Rows("SELECT id, numero, origem FROM korva_ven.caixa@MASTER ORDER BY id"),
            (std::vector<std::string>{"1|M1|MESTRE", "2|M9|LINK"}));
  EXPECT_EQ(Rows("SELECT id, numero, origem FROM korva_ven.caixa"), (std::vector<std::string>{"1|L9|LOCAL"}));
  EXPECT_EQ(Rows("SELECT texto FROM korva.anotacao ORDER BY texto"), (std::vector<std::string>{"L9", "M9"}));
}

TEST_F(DatabaseLinkTest, BothDatabasesCommitOrRollBackTogether) {
  db_->StartTransaction();
  Exec("INSERT INTO korva_ven.caixa@MASTER (id, numero) VALUES (korva_ven.sq_caixa.NEXTVAL@MASTER, 'M2')");
  Exec("INSERT INTO korva_ven.caixa (id, numero) VALUES (korva_ven.sq_caixa.NEXTVAL, 'L2')");
  db_->Rollback();
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_ven.caixa@MASTER"), "1");
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_ven.caixa"), "0");
  // A block failing after writing at the link leaves nothing there.
  EXPECT_THROW(Exec("BEGIN\n"
                    "  korva_ven.pkg_teste_link.grava@master('M3');\n"
                    "  RAISE_APPLICATION_ERROR(-20001, 'falhou');\n"
                    "END;"),
               EDatabaseError);
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_ven.caixa@MASTER"), "1");
}

TEST_F(DatabaseLinkTest, EverySessionOpeningTheDatabaseAttachesItsLinks) {
  auto other = Connection::Open(dir_.File("test.db"));
  EXPECT_EQ(RowsOf(*other, "SELECT numero FROM korva_ven.caixa@MASTER"), (std::vector<std::string>{"M1"}));
  Exec("DROP DATABASE LINK master");
  auto third = Connection::Open(dir_.File("test.db"));
  for (Connection* connection : {db_.get(), third.get()}) {
    try {
      RowsOf(*connection, "SELECT numero FROM korva_ven.caixa@MASTER");
      ADD_FAILURE() << "the dropped link still answers";
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("ORA-02019"), std::string::npos) << error.what();
    }
  }
}

TEST_F(DatabaseLinkTest, AnUnknownLinkFailsWithOraclesMessage) {
  for (const char* sql : {"SELECT 1 FROM korva_ven.caixa@OUTRO", "SELECT korva_ven.sq_caixa.NEXTVAL@OUTRO FROM dual",
                          "BEGIN korva_ven.pkg_teste_link.grava@outro('X'); END;"}) {
    try {
      Exec(sql);
      ADD_FAILURE() << sql;
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("ORA-02019"), std::string::npos) << error.what();
    }
  }
  // A link declared on a database file that is not there stays unattached: nothing is created.
  Exec("CREATE DATABASE LINK ausente USING 'ausente.db'");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("ausente.db")));
  EXPECT_THROW(Exec("SELECT 1 FROM korva_ven.caixa@AUSENTE"), EDatabaseError);
  // Nor does a file that is no database keep the database from opening.
  { std::ofstream(dir_.File("texto.db")) << "não é um banco"; }
  Exec("CREATE DATABASE LINK texto USING 'texto.db'");
  auto outra = Connection::Open(dir_.File("test.db"));
  EXPECT_EQ(RowsOf(*outra, "SELECT numero FROM korva_ven.caixa@MASTER"), (std::vector<std::string>{"M1"}));
  EXPECT_THROW(RowsOf(*outra, "SELECT 1 FROM korva_ven.caixa@TEXTO"), EDatabaseError);
}

}  // namespace
}  // namespace korva::sql::test
