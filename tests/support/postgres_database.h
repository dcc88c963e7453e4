#pragma once
// A database of its own for one test on the PostgreSQL server that KORVA_POSTGRES names
// (postgresql://…/postgres, as `bash scripts/postgres start` prints it; scripts/test starts one
// and sets it): created empty with the layer's dialect installed, dropped when the test ends.
// Without a server named, the tests that need one are skipped.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace korva::test {

// The server's address, when one is named.
std::optional<std::string> PostgresServer();

class PostgresDatabase {
 public:
  // `withDialect`: the layer's schema and functions, as a database the system made has them.
  explicit PostgresDatabase(bool withDialect = true);
  ~PostgresDatabase();
  PostgresDatabase(const PostgresDatabase&) = delete;
  PostgresDatabase& operator=(const PostgresDatabase&) = delete;
  const std::string& Address() const { return address_; }

 private:
  std::string server_, name_, address_;
};

// A session of the test's own on a database of the server, beside the system's layer (plain SQL
// of the server, names as the layer made them: korva_ven.romaneio, "SEQUENCIAL_ROMANEIO"): it
// holds rows locked in a transaction of its own, so that a clerk waits at the statement that
// writes them, and it reads what the server knows of the database's sessions.
class PostgresSession {
 public:
  explicit PostgresSession(const std::string& address);
  ~PostgresSession();
  PostgresSession(const PostgresSession&) = delete;
  PostgresSession& operator=(const PostgresSession&) = delete;
  // Runs the statements; raises std::runtime_error with the server's message when one fails.
  void Execute(const std::string& sql);
  // The first column of the first row, as text ("" for NULL or no row).
  std::string Value(const std::string& sql);
  // Waits until at least `sessions` other sessions of the database wait for a lock; false when
  // the deadline passes first.
  bool WaitForLockWaiters(int sessions, std::chrono::milliseconds deadline = std::chrono::seconds(60));

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace korva::test
