#pragma once
// A database file for one test: a fresh folder, the file built from the server's schema files
// (server/schema, through server/database_setup.h) plus the test's own DDL (Oracle SQL, run
// through the dialect layer), and a session connected to it — "Data_Base" unless told — so that
// queries find it by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "support/temp_dir.h"

namespace korva::test {

class FixtureDatabase {
 public:
  // `ddl`: statements run in order after the server's schema. withDemo adds server/demo rows.
  explicit FixtureDatabase(const std::vector<std::string>& ddl = {}, const std::string& databaseName = "Data_Base",
                           bool withDemo = false);
  FixtureDatabase(const FixtureDatabase&) = delete;
  FixtureDatabase& operator=(const FixtureDatabase&) = delete;

  const std::string& Path() const { return path_; }
  data::Database& Database() { return *database_; }
  // Runs one statement on the session (DML, DDL or a block); returns the rows it wrote.
  int64_t Execute(const std::string& sql);
  // The first column of the first row of a query, Null when there is no row.
  Variant Scalar(const std::string& sql);

 private:
  TempDir dir_;
  std::string path_;
  std::unique_ptr<data::Database> database_;
};

}  // namespace korva::test
