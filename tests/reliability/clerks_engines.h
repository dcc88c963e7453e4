#pragma once
// Clerks at work at once on the demo database of either engine: the file (SQLite) or a database
// of the PostgreSQL server KORVA_POSTGRES names (skipped without one). A test holds its first clerk
// inside its transaction at a chosen statement while the other clerks come to the same work, so
// that they meet there on every run: on SQLite the clerk stops itself before the statement
// (korva-host run --stop-at-sql), on PostgreSQL it waits for rows the test's own session holds
// locked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reliability/clerk_fixture.h"
#include "support/motor.h"
#include "support/postgres_database.h"

namespace korva::test {

class ClerksEnginesTest : public ClerkFixture, public testing::WithParamInterface<Motor> {
 protected:
  void SetUp() override;
  bool Postgres() const { return GetParam() == Motor::PostgreSQL; }

  // A clerk held inside its transaction.
  struct Retido {
    std::unique_ptr<ChildProcess> clerk;
    std::unique_ptr<PostgresSession> guarda;  // PostgreSQL: the session holding the rows
    void Solta();
  };
  // Starts a clerk and holds it: on SQLite before the first statement whose text contains
  // `parada`, on PostgreSQL at the first statement that writes a row `bloqueio` (a SELECT … FOR
  // UPDATE in the server's SQL) locks.
  Retido ClerkRetido(const std::string& roteiro, const std::string& parada, const std::string& bloqueio);
  // Starts the other clerks, each on its script, and returns once each has come to the lock the
  // held clerk keeps: on SQLite each is stopped before the statement containing `parada` (it has
  // read its screen) and let go on, on PostgreSQL each is seen waiting for a lock.
  std::vector<std::unique_ptr<ChildProcess>> OutrosClerks(const std::vector<std::string>& roteiros,
                                                          const std::string& parada, Retido& retido);
  // SQLite: starts the clerks, each on its script, and returns once each has stopped itself before
  // the statement containing `parada`.
  std::vector<std::unique_ptr<ChildProcess>> ClerksParados(const std::vector<std::string>& roteiros,
                                                           const std::string& parada);
  // The deadlocks the server detected in this database (0 on SQLite).
  int Deadlocks();
  // Extra korva-host run options of every clerk: a wait for the lock longer than the test.
  static std::vector<std::string> Espera() { return {"--busy-timeout", "60000"}; }

  std::optional<PostgresDatabase> server_;
};

}  // namespace korva::test
