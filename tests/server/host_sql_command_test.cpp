// korva-host init and sql, run as a person at a terminal runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

class HostSqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(HostProgram())) GTEST_SKIP() << "korva-host is not built";
    path_ = dir_.File("host.db");
    ASSERT_EQ(RunProcess({HostProgram(), "init", path_}).exitCode, 0);
  }
  ProcessResult Sql(const std::string& statement) { return RunProcess({HostProgram(), "sql", path_, statement}); }

  TempDir dir_;
  std::string path_;
};

TEST_F(HostSqlTest, PrintsHeaderAndTabSeparatedRows) {
  auto result = Sql(
      "SELECT 3.5 a, 1234.5 b, -0.01 c, NULL d, TO_DATE('05/01/2026 13:04:05', 'DD/MM/YYYY HH24:MI:SS') e, "
      "TO_DATE('05/01/2026', 'DD/MM/YYYY') \"f\" FROM dual");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "A\tB\tC\tD\tE\tf\n3.5\t1234.5\t-0.01\t\t05/01/2026 13:04:05\t05/01/2026\n");
}

TEST_F(HostSqlTest, RunsScriptsWithBlocks) {
  std::string script = dir_.File("script.sql");
  std::ofstream(script) << "CREATE TABLE korva_ven.t (a NUMBER(5), b VARCHAR2(10));\n"
                           "BEGIN\n"
                           "  FOR i IN 1..2 LOOP\n"
                           "    INSERT INTO korva_ven.t VALUES (i, 'x' || i);\n"
                           "  END LOOP;\n"
                           "END;\n"
                           "/\n"
                           "SELECT a, b FROM korva_ven.t ORDER BY a;\n";
  auto result = RunProcess({HostProgram(), "sql", path_, "-f", script});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "A\tB\n1\tx1\n2\tx2\n");
}

TEST_F(HostSqlTest, ErrorGoesToStderrWithNonZeroExit) {
  auto result = Sql("SELECT * FROM korva_ven.nao_existe");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.output.find("ORA-00942"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace korva::test
