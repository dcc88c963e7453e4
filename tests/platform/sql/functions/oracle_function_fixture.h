#pragma once
// A plain in-memory SQLite connection with the Oracle functions installed, and helpers that
// evaluate one expression: SELECT <expression>.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "platform/sql/functions/oracle_functions.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::sql::testing {

// An expression and the text of its value ("<NULL>" for NULL).
struct ExpressionCase {
  const char* expression;
  const char* expected;
};

class OracleFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    RegisterOracleFunctions(db_);
  }
  void TearDown() override {
    SetServerClock(std::nullopt);
    sqlite3_close(db_);
  }

  // The value as text: NULL as "<NULL>", integers plainly, doubles with 15 significant digits.
  std::string Eval(const std::string& expression) {
    std::string error;
    std::string value = Run("SELECT " + expression, error);
    if (!error.empty()) ADD_FAILURE() << expression << " failed: " << error;
    return value;
  }

  // The error message the expression raises, "" when it runs.
  std::string Error(const std::string& expression) {
    std::string error;
    Run("SELECT " + expression, error);
    return error;
  }

  std::string TypeOf(const std::string& expression) { return Eval("typeof(" + expression + ")"); }

  void Exec(const std::string& sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << text;
  }

  void ExpectCases(std::initializer_list<ExpressionCase> cases) {
    for (const ExpressionCase& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
  }

  // Each expression must fail with a message starting with its expected text.
  void ExpectErrors(std::initializer_list<ExpressionCase> cases) {
    for (const ExpressionCase& c : cases) {
      std::string error = Error(c.expression);
      EXPECT_EQ(error.substr(0, std::string(c.expected).size()), c.expected) << c.expression << " gave: " << error;
    }
  }

  // Runs a query and returns its first column of the first row.
  std::string Run(const std::string& sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return "";
    }
    std::string value;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
          value = "<NULL>";
          break;
        case SQLITE_INTEGER:
          value = std::to_string(sqlite3_column_int64(statement, 0));
          break;
        case SQLITE_FLOAT: {
          char buffer[40];
          std::snprintf(buffer, sizeof buffer, "%.15g", sqlite3_column_double(statement, 0));
          value = buffer;
          break;
        }
        default:
          value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
          break;
      }
    } else if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return value;
  }

  sqlite3* db_ = nullptr;
};

}  // namespace korva::sql::testing
