// How deep a statement may nest: as deep as the engine itself runs (its parser stops near a
// hundred levels), and a far deeper one is refused with the parser's error instead of exhausting
// the stack.
#include "platform/base/exceptions.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

std::string Repete(const std::string& texto, int vezes) {
  std::string saida;
  for (int i = 0; i < vezes; ++i) saida += texto;
  return saida;
}

class NestingTest : public SqlTest {};

TEST_F(NestingTest, DeepButReasonableStatementsRun) {
  EXPECT_EQ(One("SELECT " + Repete("(", 90) + "1" + Repete(")", 90) + " FROM dual"), "1");
  EXPECT_EQ(One("SELECT 0" + Repete(" + 1", 90) + " FROM dual"), "90");
  EXPECT_EQ(One("SELECT COUNT(*) FROM dual WHERE 1 = 0" + Repete(" OR 1 = 1", 40)), "1");
  EXPECT_NO_THROW(Exec("BEGIN " + Repete("BEGIN ", 100) + "NULL; " + Repete("END; ", 101)));
  // Brackets round brackets round a query, and brackets round an expression that opens with a
  // sub-query, many deep.
  EXPECT_EQ(One("SELECT " + Repete("(", 10) + "SELECT 1 FROM dual" + Repete(")", 10) + " FROM dual"), "1");
  EXPECT_EQ(One("SELECT " + Repete("(", 40) + "(SELECT 1 FROM dual)" + Repete(" + 1)", 40) + " FROM dual"), "41");
  EXPECT_EQ(One("SELECT " + Repete("(", 30) + "(SELECT 1 FROM dual)" + Repete(")", 10) + Repete(" + 1)", 20) +
                " FROM dual"),
            "21");
}

TEST_F(NestingTest, DeeperStatementsAreRefused) {
  for (const std::string& sql : {"SELECT " + Repete("(", 5000) + "1" + Repete(")", 5000) + " FROM dual",
                                 "SELECT 0" + Repete(" + 1", 5000) + " FROM dual",
                                 "SELECT " + Repete("- ", 5000) + "1 FROM dual",
                                 "SELECT " + Repete("NOT ", 5000) + "1 = 1 FROM dual",
                                 "BEGIN " + Repete("BEGIN ", 5000) + "NULL; " + Repete("END; ", 5001)}) {
    try {
      Rows(sql);
      ADD_FAILURE() << "accepted: " << sql.substr(0, 40);
    } catch (const EDatabaseError& erro) {
      EXPECT_NE(std::string(erro.what()).find("statement nested too deeply"), std::string::npos) << erro.what();
    }
  }
}

}  // namespace
}  // namespace korva::sql::test
