#pragma once
// The state this copy of the layer keeps for one libpq connection (PGconn), shared by every
// connection object on it: the session (its catalog and temporary tables), the statements
// prepared on the server under names of this copy, and the round trips that run them.
//
// Oracle undoes a failed statement and goes on with the transaction, where PostgreSQL would
// abort the whole transaction: inside a transaction every command runs behind a savepoint of its
// own, set and released in the same round trip as the command (libpq's pipeline), and rolled
// back to when the command fails.
#include <libpq-fe.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/sql/postgres/pg_session.h"

namespace korva::sql {

// The database's write lock (PgConnection::TakeWriteLock): an advisory lock of the transaction,
// waited for as long as lock_timeout.
inline constexpr const char* kPgWriteLockSql = "SELECT pg_catalog.pg_advisory_xact_lock(357603702369)";  // "Korva"

// A statement prepared on the server: its name there, the types the server gave its parameters
// and its result's columns (names and types).
struct PgPrepared {
  std::string name;
  std::string sql;
  std::vector<unsigned> paramTypes;
  // The parameters the server could not type by itself (a selected :p), prepared as texts: a
  // date or a number bound to one is prepared again with its type (PgRetypedHints).
  std::vector<bool> untyped;
  std::vector<std::string> columnNames;
  std::vector<unsigned> columnTypes;
};

// A PGresult owned.
struct PgResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultDeleter>;

class PgHandle final : public PgQueries {
 public:
  explicit PgHandle(PGconn* conn);
  ~PgHandle() override;
  PgHandle(const PgHandle&) = delete;
  PgHandle& operator=(const PgHandle&) = delete;

  PGconn* Conn() const { return conn_; }
  PgSession& Session() { return session_; }
  bool InTransaction() const;

  // The statement prepared for `sql` (prepared and described the first time): a parameter the
  // translation says meets a NUMBER is numeric, a DATE timestamp; the others take the type the
  // server sees for them, a text where it sees none, and a numeric where it sees an integer or
  // a float (a bound 2.5 must not meet an integer). Errors are raised for `original`.
  std::shared_ptr<const PgPrepared> Prepare(const std::string& sql, const std::vector<ColumnKind>& hints,
                                            const std::string& original, const std::vector<bool>& selected = {});
  // Runs a prepared statement with its parameters' texts (nullopt: NULL). `writeLock`: outside a
  // transaction, the statement takes the database's write lock first, in the same round trip
  // and the same implicit transaction.
  PgResult Execute(const PgPrepared& prepared, const std::vector<std::optional<std::string>>& params,
                   const std::string& original, bool writeLock = false);
  // Runs SQL without parameters (one command or several separated by ';'), behind a savepoint
  // inside a transaction.
  void Exec(const std::string& sql, const std::string& original);
  // Runs a command of the transaction itself (BEGIN, COMMIT, SAVEPOINT …), as it is.
  void Control(const std::string& sql, const std::string& original);
  // Runs one command without parameters and gives its result.
  PgResult Query(const std::string& sql, const std::vector<std::string>& params, const std::string& original);

  std::vector<std::vector<std::string>> CatalogRows(const std::string& sql,
                                                    const std::vector<std::string>& params) override;

  // Drops the statements this copy prepared on the server (the handle stays the host's).
  void DeallocateAll();

 private:
  struct Command;
  struct PgFailure {
    std::string state;    // SQLSTATE
    std::string message;  // empty with the state: no failure
  };
  // Runs the commands in one round trip, behind a savepoint inside a transaction; returns the
  // result of each, or raises the failed one's error once the savepoint is rolled back to.
  std::vector<PgResult> RunCommands(std::vector<Command>& commands, const std::string& original);
  // The same, the failure given back instead of raised.
  std::vector<PgResult> TryCommands(std::vector<Command>& commands, PgFailure& failure);
  // The settings the server's functions read that changed since they were last sent (the
  // server's clock a test fixed), as commands to send first; how many.
  size_t AddPendingSettings(std::vector<Command>& commands);

  PGconn* conn_;
  PgSession session_;
  std::string prefix_;  // of this copy's statement names
  uint64_t counter_ = 0;
  uint64_t clockSent_ = 0;
  // Prepared statements by text, the most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<const PgPrepared>>> recent_;
  std::unordered_map<std::string, decltype(recent_)::iterator> prepared_;
};

// This copy's handle state for a connection, made on first use; nullptr for ForgetHandle's.
std::shared_ptr<PgHandle> HandleOf(PGconn* conn);
// Forgets this copy's state of the connection (its prepared statements deallocated).
void ForgetHandle(PGconn* conn);

}  // namespace korva::sql
