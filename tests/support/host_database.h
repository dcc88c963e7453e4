#pragma once
// A database of the project's schema in a fresh folder, worked through the korva-host program as
// the ERP would: statements by `korva-host sql`, screens played from a script by `korva-host run`.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/postgres_database.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace korva::test {

// Where the database is: a file, or a database of its own on the PostgreSQL server of the tests
// (KORVA_POSTGRES).
enum class HostEngine { SQLite, PostgreSQL };

// The name a test run on `engine` ends with ("SQLite", "PostgreSQL"), for INSTANTIATE_TEST_SUITE_P.
inline std::string HostEngineName(const testing::TestParamInfo<HostEngine>& info) {
  return info.param == HostEngine::PostgreSQL ? "PostgreSQL" : "SQLite";
}

// The values of a one-column query run by `korva-host sql` on the database `database` (a file or a
// server's address), row by row (its empty ones left out). A failing statement fails the test.
std::vector<std::string> HostSqlValues(const std::string& database, const std::string& sql);

class HostDatabase {
 public:
  // `withDemo`: the demo rows on top of the schema.
  explicit HostDatabase(bool withDemo, HostEngine engine = HostEngine::SQLite);

  // The file, or the server database's address.
  const std::string& Path() const { return database_; }
  bool OnServer() const { return server_.has_value(); }

  // Runs one statement; its printed result. A failing statement fails the test.
  std::string Sql(const std::string& sql);
  // The last row a query prints ("" when it prints none): the one value of a one-column, one-row
  // query.
  std::string Valor(const std::string& sql);
  // The values of a one-column query, row by row (its empty ones left out).
  std::vector<std::string> Valores(const std::string& sql);

  // Plays `script` on the screen export `entry` of `library`, shown modally; `arguments` follow
  // (the host's selection: "--lista", "21=40").
  ProcessResult Run(const std::string& library, const std::string& entry, const std::string& script,
                    const std::vector<std::string>& arguments = {});

 private:
  TempDir dir_;
  std::optional<PostgresDatabase> server_;
  std::string database_;
};

}  // namespace korva::test
