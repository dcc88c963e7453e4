#include <gtest/gtest.h>

#include "platform/sql/script.h"

namespace korva::sql {
namespace {

std::vector<std::string> Texts(const std::string& script) {
  std::vector<std::string> texts;
  for (const auto& statement : SplitScript(script)) texts.push_back(statement.text);
  return texts;
}

TEST(ScriptTest, SplitsAsSqlPlusDoes) {
  const std::string script =
      "PROMPT criando\n"
      "SET ECHO ON\n"
      "-- comentário; com ponto e vírgula\n"
      "CREATE TABLE t (a VARCHAR2(10));\n"
      "INSERT INTO t VALUES ('x;y');\n"
      "INSERT INTO t\n  VALUES ('z') /* fim; */ ;\n"
      "BEGIN\n"
      "  INSERT INTO t VALUES ('b');\n"
      "  IF 1 = 1 THEN NULL; END IF;\n"
      "END;\n"
      "/\n"
      "SELECT * FROM t\n"
      "/\n"
      "SET ROLE todos IDENTIFIED BY x;\n"
      "DELETE t";
  EXPECT_EQ(Texts(script), (std::vector<std::string>{
                               "CREATE TABLE t (a VARCHAR2(10))",
                               "INSERT INTO t VALUES ('x;y')",
                               "INSERT INTO t\n  VALUES ('z') /* fim; */",
                               "BEGIN\n  INSERT INTO t VALUES ('b');\n  IF 1 = 1 THEN NULL; END IF;\nEND;",
                               "SELECT * FROM t",
                               "SET ROLE todos IDENTIFIED BY x",
                               "DELETE t",
                           }));
  auto statements = SplitScript(script);
  EXPECT_EQ(statements[0].line, 4);
  EXPECT_EQ(statements[3].line, 8);
}

TEST(ScriptTest, MultiLineStringKeepsItsSemicolons) {
  EXPECT_EQ(Texts("INSERT INTO t VALUES ('a;\nb');\nSELECT 1 FROM dual;"),
            (std::vector<std::string>{"INSERT INTO t VALUES ('a;\nb')", "SELECT 1 FROM dual"}));
}

TEST(ScriptTest, DeclareBlockWithoutSlashRunsToTheEnd) {
  EXPECT_EQ(Texts("DECLARE v NUMBER;\nBEGIN\n  v := 1;\nEND;\n"),
            (std::vector<std::string>{"DECLARE v NUMBER;\nBEGIN\n  v := 1;\nEND;"}));
}

}  // namespace
}  // namespace korva::sql
