// A schema script run as one (Connection::ExecuteSchema) makes what its statements run one by
// one make: the same objects with the same SQL text and the same rows, or the same error at the
// same statement. Where the columns of an ALTER TABLE ... ADD are written into their table's
// CREATE TABLE instead, the plan shows it; each case below says which statements it expects to
// be planned so.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/schema_plan.h"
#include "support/database_dump.h"
#include "support/temp_dir.h"

namespace korva::sql {
namespace {

struct SchemaCase {
  const char* name;
  std::vector<std::string> statements;
  // One letter a statement: R run as it is, C a CREATE TABLE the columns of later ALTERs go
  // into, A an ALTER whose columns its CREATE TABLE made.
  std::string plan;
  std::string error;  // what both ways raise ("s:3: ..."), empty when the script runs
};

void PrintTo(const SchemaCase& c, std::ostream* out) { *out << c.name; }

std::vector<SchemaStatement> Placed(const std::vector<std::string>& texts) {
  std::vector<SchemaStatement> statements;
  for (size_t i = 0; i < texts.size(); ++i) statements.push_back({texts[i], "s:" + std::to_string(i + 1)});
  return statements;
}

std::string PlanLetters(const std::vector<std::string>& texts) {
  std::string letters;
  for (const SchemaStep& step : PlanSchema(texts).steps)
    letters += step.kind == SchemaStep::Kind::Create ? 'C' : step.kind == SchemaStep::Kind::Added ? 'A' : 'R';
  return letters;
}

// Each statement run by itself, in one transaction; the error as ExecuteSchema words it.
std::string RunOneByOne(Connection& connection, const std::vector<std::string>& texts) {
  connection.StartTransaction();
  for (size_t i = 0; i < texts.size(); ++i) {
    try {
      connection.Execute(texts[i]);
    } catch (const EDatabaseError& error) {
      connection.Rollback();
      return "s:" + std::to_string(i + 1) + ": " + error.what();
    }
  }
  connection.Commit();
  return "";
}

std::string RunAsOne(Connection& connection, const std::vector<std::string>& texts) {
  try {
    connection.ExecuteSchema(Placed(texts));
  } catch (const EDatabaseError& error) {
    return error.what();
  }
  return "";
}

const std::string kCarga = "CREATE TABLE korva_ven.carga (numero NUMBER(10) NOT NULL, peso NUMBER(10,2), "
                           "CONSTRAINT pk_carga PRIMARY KEY (numero))";
const std::string kDestino = "CREATE TABLE korva_ven.destino (id NUMBER(10), nome VARCHAR2(40), "
                             "numero NUMBER(10), cidade VARCHAR2(40), UNIQUE (id, nome))";

const std::vector<SchemaCase> kCases = {
    {"ColumnsGoWhereSqliteWritesThemBeforeTheConstraints",
     {kCarga, kDestino, "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)",
      "ALTER TABLE korva_ven.carga ADD (situacao VARCHAR2(1) DEFAULT 'P' NOT NULL, usuario VARCHAR2(30) DEFAULT USER, "
      "saida DATE DEFAULT SYSDATE, \"DEFAULT\" NUMBER(1), lacres NUMBER(3) DEFAULT -1)",
      "ALTER TABLE korva_ven.destino ADD uf VARCHAR2(2) NOT NULL"},
     "CCAAA",
     ""},
    {"AViewInBetweenSeesTheTableAsItStoodThere",
     {kCarga, kDestino, "CREATE VIEW korva_ven.v_carga AS SELECT * FROM korva_ven.carga",
      // cidade is only the destination's here: the load's cidade comes later.
      "CREATE VIEW korva_ven.v_carga_destino AS SELECT c.*, cidade FROM korva_ven.carga c, korva_ven.destino d "
      "WHERE d.numero = c.numero",
      "ALTER TABLE korva_ven.carga ADD cidade VARCHAR2(40)",
      "CREATE OR REPLACE VIEW korva_ven.v_carga AS SELECT * FROM korva_ven.carga",
      "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)"},
     "CRRRARA",
     ""},
    // Rows of another table do not matter; once a table has rows its ALTERs run as they are.
    {"RowsWrittenBeforeAnAlterKeepItAsItIs",
     {kCarga, kDestino, "INSERT INTO korva_ven.destino (id, nome) VALUES (1, 'Cuiabá')",
      "ALTER TABLE korva_ven.carga ADD situacao VARCHAR2(1) DEFAULT 'P'",
      "INSERT INTO korva_ven.carga VALUES (1, 10.5, 'F')", "INSERT INTO korva_ven.carga (numero) VALUES (2)",
      "ALTER TABLE korva_ven.destino ADD uf VARCHAR2(2) DEFAULT 'MT'",
      "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8) DEFAULT 'AAA0000'"},
     "CRRARRRR",
     ""},
    {"ANotNullColumnWithoutDefaultOnATableWithRowsFailsAtItsAlter",
     {kCarga, "INSERT INTO korva_ven.carga (numero) VALUES (1)", "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8) NOT NULL"},
     "RRR",
     "s:3: Cannot add a NOT NULL column with default value NULL"},
    {"AnIndexOnAColumnNotAddedYetFailsWhereItStands",
     {kCarga, "CREATE INDEX korva_ven.ix_carga_peso ON korva_ven.carga (peso)",
      "CREATE INDEX korva_ven.ix_carga_placa ON korva_ven.carga (placa)", "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)"},
     "RRRR",
     "s:3: "},
    {"AnIndexOnOtherColumnsLetsTheColumnsIn",
     {kCarga, "CREATE UNIQUE INDEX korva_ven.ix_carga_peso ON korva_ven.carga (peso DESC)",
      "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)", "CREATE INDEX korva_ven.ix_carga_placa ON korva_ven.carga (placa)"},
     "CRAR",
     ""},
    // The unique indexes that take a missing value as a value read their columns through
    // expressions, some under a condition: the columns added later still go into the table.
    {"AnIndexOnExpressionsAndAConditionLetsOtherColumnsIn",
     {kCarga,
      "CREATE UNIQUE INDEX korva_ven.ux_carga ON korva_ven.carga (COALESCE(peso, -1), numero) "
      "WHERE COALESCE(numero, 0) > 0",
      "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)", "INSERT INTO korva_ven.carga VALUES (1, NULL, 'AAA0000')",
      "INSERT INTO korva_ven.carga VALUES (2, NULL, 'AAA0000')"},
     "CRARR",
     ""},
    {"AColumnAnIndexExpressionReadsIsNotFoldedInBeforeIt",
     {kCarga, "CREATE INDEX korva_ven.ix_carga_placa ON korva_ven.carga (NVL(placa, 'x'))",
      "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)"},
     "RRR",
     "s:2: "},
    {"AColumnTheTableHasFailsAtItsAlter",
     {kCarga, "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)", "ALTER TABLE korva_ven.carga ADD PLACA VARCHAR2(8)",
      "ALTER TABLE korva_ven.carga ADD cidade VARCHAR2(40)"},
     "CARR",
     "s:3: "},
    {"ABlockOrADropEndsTheFolding",
     {kCarga, kDestino, "BEGIN NULL; END;", "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)",
      "DROP TABLE korva_ven.destino", kDestino, "ALTER TABLE korva_ven.destino ADD uf VARCHAR2(2)"},
     "RRRRRCA",
     ""},
    {"AStatementThatDoesNotParseFailsWhereItStands",
     {kCarga, "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)", "CREATE TABELA korva_ven.x (a NUMBER)",
      "ALTER TABLE korva_ven.carga ADD cidade VARCHAR2(40)"},
     "CARR",
     "s:3: "},
    {"ATemporaryTableIsAlteredAsItIs",
     {"CREATE GLOBAL TEMPORARY TABLE korva.lista (chave VARCHAR2(20))", "ALTER TABLE korva.lista ADD numero NUMBER(10)",
      "INSERT INTO korva.lista (chave, numero) VALUES ('a', 1)"},
     "RRR",
     ""},
};

class SchemaRunTest : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(SchemaRunTest, MakesWhatTheStatementsOneByOneMake) {
  const SchemaCase& c = GetParam();
  EXPECT_EQ(PlanLetters(c.statements), c.plan);
  test::TempDir dir;
  const std::string oneByOne = dir.File("one_by_one.db"), asOne = dir.File("as_one.db");
  auto first = Connection::Open(oneByOne);
  auto second = Connection::Open(asOne);
  const std::string expected = RunOneByOne(*first, c.statements);
  const std::string error = RunAsOne(*second, c.statements);
  EXPECT_EQ(error, expected);
  EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  EXPECT_EQ(test::OrderedDump(asOne), test::OrderedDump(oneByOne));
}

INSTANTIATE_TEST_SUITE_P(Cases, SchemaRunTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The statements translated after the run see every column, and a table the run did not create
// is altered as it is.
TEST(SchemaRunTest, TheTablesStandWholeAfterTheRun) {
  test::TempDir dir;
  auto connection = Connection::Open(dir.File("x.db"));
  connection->Execute("CREATE TABLE korva_ven.antes (id NUMBER(10))");
  connection->ExecuteSchema(Placed({kCarga, "CREATE VIEW korva_ven.v_carga AS SELECT * FROM korva_ven.carga",
                                    "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)",
                                    "ALTER TABLE korva_ven.antes ADD nome VARCHAR2(20)"}));
  connection->Execute("INSERT INTO korva_ven.carga VALUES (1, 2, 'ABC1234')");
  connection->Execute("INSERT INTO korva_ven.antes VALUES (1, 'x')");
  auto star = connection->Prepare("SELECT * FROM korva_ven.carga");
  EXPECT_EQ(star->ColumnCount(), 3u);
  auto view = connection->Prepare("SELECT * FROM korva_ven.v_carga");
  EXPECT_EQ(view->ColumnCount(), 2u);
}

// A run that fails leaves nothing, inside the caller's transaction too, which stays open.
TEST(SchemaRunTest, AFailedRunLeavesNothing) {
  test::TempDir dir;
  auto connection = Connection::Open(dir.File("x.db"));
  const std::vector<std::string> failing = {kCarga, "CREATE VIEW korva_ven.v_carga AS SELECT * FROM korva_ven.carga",
                                            "INSERT INTO korva.nada (a) VALUES (1)",
                                            "ALTER TABLE korva_ven.carga ADD placa VARCHAR2(8)"};
  EXPECT_THROW(connection->ExecuteSchema(Placed(failing)), EDatabaseError);
  EXPECT_FALSE(connection->InTransaction());
  connection->StartTransaction();
  connection->Execute("CREATE TABLE korva_ven.antes (id NUMBER(10))");
  try {
    connection->ExecuteSchema(Placed(failing));
    FAIL();
  } catch (const EDatabaseError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("s:3: ORA-00942", 0), 0u) << error.what();
  }
  EXPECT_TRUE(connection->InTransaction());
  connection->Commit();
  auto tables = connection->Prepare("SELECT name FROM sqlite_master WHERE name LIKE 'korva_ven.%' ORDER BY name");
  std::vector<std::string> names;
  while (tables->Step()) names.push_back(tables->Value(0).AsString());
  EXPECT_EQ(names, std::vector<std::string>{"korva_ven.antes"});
}

}  // namespace
}  // namespace korva::sql
