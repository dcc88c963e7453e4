#include "support/fixture_database.h"

#include "platform/sql/connection.h"
#include "support/schema_database.h"

namespace korva::test {

FixtureDatabase::FixtureDatabase(const std::vector<std::string>& ddl, const std::string& databaseName, bool withDemo)
    : path_(dir_.File("fixture.db")), database_(std::make_unique<data::Database>(databaseName)) {
  CreateSchemaDatabase(path_, withDemo);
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
