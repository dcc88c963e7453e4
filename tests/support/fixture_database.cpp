#include "support/fixture_database.h"

#include <filesystem>

#include "platform/sql/connection.h"
#include "server/database_setup.h"

namespace korva::test {

namespace {

// The server's schema is built once per test program and copied for every fixture.
const std::string& SchemaTemplate(bool withDemo) {
  static TempDir folder;
  static const std::string plain = [] {
    std::string path = folder.File("schema.db");
    server::CreateDatabase(path, false);
    return path;
  }();
  if (!withDemo) return plain;
  static const std::string demo = [] {
    std::string path = folder.File("demo.db");
    server::CreateDatabase(path, true);
    return path;
  }();
  return demo;
}

}  // namespace

FixtureDatabase::FixtureDatabase(const std::vector<std::string>& ddl, const std::string& databaseName, bool withDemo)
    : path_(dir_.File("fixture.db")), database_(std::make_unique<data::Database>(databaseName)) {
  std::filesystem::copy_file(SchemaTemplate(withDemo), path_);
  database_->Open(path_);
  for (const std::string& statement : ddl) database_->Connection().Execute(statement);
}

int64_t FixtureDatabase::Execute(const std::string& sql) { return database_->Connection().Execute(sql); }

Variant FixtureDatabase::Scalar(const std::string& sql) {
  std::unique_ptr<sql::Statement> statement = database_->Connection().Prepare(sql);
  Variant value = statement->Step() ? statement->Value(0) : Variant::Null();
  statement->Reset();
  return value;
}

}  // namespace korva::test
