#include "support/engine_schema_database.h"

#include "server/database_setup.h"
#include "support/schema_database.h"

namespace korva::test {

EngineSchemaDatabase::EngineSchemaDatabase(bool onPostgres, const std::string& sqliteFile) {
  if (onPostgres) {
    server_.emplace(/*withDialect=*/false);
    address_ = server_->Address();
    server::CreateDatabase(address_, false);
  } else {
    address_ = sqliteFile;
    CreateSchemaDatabase(address_, false);
  }
}

}  // namespace korva::test
