#pragma once
// A database of the server's schema (no demo rows) for one test on either engine: a database file,
// or a database of its own on the PostgreSQL server KORVA_POSTGRES names (dropped when the test
// ends). A test on PostgreSQL skips itself first when no server is named (PostgresServer()).
#include <optional>
#include <string>

#include "support/postgres_database.h"

namespace korva::test {

class EngineSchemaDatabase {
 public:
  // `sqliteFile`: the file to create when not on PostgreSQL.
  EngineSchemaDatabase(bool onPostgres, const std::string& sqliteFile);
  const std::string& Address() const { return address_; }

 private:
  std::optional<PostgresDatabase> server_;
  std::string address_;
};

}  // namespace korva::test
