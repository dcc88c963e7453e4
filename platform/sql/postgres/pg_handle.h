#pragma once
// The state this copy of the layer keeps for one libpq connection (PGconn), shared by every
// connection object on it: the session (its catalog and temporary tables), the statements
// prepared on the server under names of this copy, and the round trips that run them.
//
// Oracle undoes a failed statement and goes on with the transaction, where PostgreSQL would
// abort the whole transaction: inside a transaction every command runs behind a savepoint of its
// own, set and released in the same round trip as the command (libpq's pipeline), and rolled
// back to when the command fails.
//
// A connection the server or the network lost is told as the layer's connection-lost error, never
// as libpq's text: when a transaction was in flight (the server undid it), every statement is told
// so again until the program ends that transaction, which is never replayed; otherwise the next
// round trip opens the session again (pg_handle_session.cpp) with its settings, its temporary
// tables and their rows as they were (pg_session_rows.h), and prepares its statements anew.
#include <libpq-fe.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/sql/postgres/pg_session.h"
#include "platform/sql/postgres/pg_session_rows.h"

namespace korva::sql {

// The database's write lock (PgConnection::TakeWriteLock): an advisory lock of the transaction,
// waited for as long as lock_timeout.
inline constexpr const char* kPgWriteLockSql = "SELECT pg_catalog.pg_advisory_xact_lock(357603702369)";  // "Korva"

// A statement prepared on the server: its name there, the types the server gave its parameters
// and its result's columns (names and types).
struct PgPrepared {
  std::string name;
  std::string sql;
  // The session (PgHandle::Generation) it is prepared in: a session opened again has it prepared
  // again, under the same name, when it runs.
  mutable uint64_t preparedIn = 0;
  std::vector<unsigned> paramTypes;
  // The parameters the server could not type by itself (a selected :p), prepared as texts: a
  // date or a number bound to one is prepared again with its type (PgRetypedHints).
  std::vector<bool> untyped;
  std::vector<std::string> columnNames;
  std::vector<unsigned> columnTypes;
  // An INSERT's own form that gives back the rows it wrote (RETURNING *), under the statement's
  // name with "_r" after it, for the inserts into a session's temporary table outside a
  // transaction: the session it is prepared in (0: not prepared).
  mutable uint64_t returningPreparedIn = 0;
  std::string ReturningName() const { return name + "_r"; }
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
  // In a transaction; also one whose connection was lost, until the program ends it.
  bool InTransaction() const;

  // ---- the session's life (pg_handle_session.cpp) ----
  // Readies a session the layer opened: its settings, a lock wait of `lockTimeoutMs`, its
  // temporary tables.
  void SetUpOpened(int lockTimeoutMs);
  // Readies a session another opened: the layer's settings and temporary tables; the lock wait
  // and user the owner gave it, and its temporary tables' rows, are read to be given again to a
  // session opened in its place.
  void SetUpAdopted();
  void SetLockTimeout(int milliseconds);
  // The user the server's functions read (USER), kept for a session opened again.
  void SetUser(const std::string& userName, int64_t userId);
  // Makes this session's copies of the global temporary tables the catalog records.
  void CreateTemporaryTables();
  // Ends the transaction: COMMIT or ROLLBACK; the tables of the session it wrote are read back
  // after a commit. The transaction of a lost connection ends here: a commit is told as lost.
  void EndTransaction(bool commit);
  // A statement about to write a temporary table: read back after it when it runs outside a
  // transaction (Execute's `temporaryTable`), else after the commit.
  void NoteTemporaryWrite(const std::string& layerName);
  // Whether the database runs the stand-ins' procedures in the server (korva_ora.call_procedure).
  bool RunsProcedures();
  // Drops what the session keeps of a table no longer there.
  void ForgetTemporaryRows(const std::string& layerName) { rows_.Forget(layerName); }

  // The statement prepared for `sql` (prepared and described the first time): a parameter the
  // translation says meets a NUMBER is numeric, a DATE timestamp; the others take the type the
  // server sees for them, a text where it sees none, and a numeric where it sees an integer or
  // a float (a bound 2.5 must not meet an integer). A parameter the translation says appears
  // only where the server sees no type (`typeless`) is a text from the start, as the server
  // would refuse it without one. Errors are raised for `original`.
  std::shared_ptr<const PgPrepared> Prepare(const std::string& sql, const std::vector<ColumnKind>& hints,
                                            const std::string& original, const std::vector<bool>& selected = {},
                                            const std::vector<bool>& typeless = {});
  // Runs a prepared statement with its parameters' texts (nullopt: NULL). `writeLock`: outside a
  // transaction, the statement takes the database's write lock first, in the same round trip
  // and the same implicit transaction.
  // `temporaryTable`: the session's temporary table the statement writes, "" for none.
  PgResult Execute(const PgPrepared& prepared, const std::vector<std::optional<std::string>>& params,
                   const std::string& original, bool writeLock = false, const std::string& temporaryTable = "");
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
  // One command of a round trip: a text with text parameters, a prepared statement's run, or the
  // preparing and describing of a statement.
  struct Command {
    enum class Kind { Text, Prepared, Prepare, Describe } kind = Kind::Text;
    std::string text;  // the SQL, or the prepared statement's name
    const std::string* preparedSql = nullptr;  // of a prepared run
    std::vector<std::string> params;
    std::vector<const char*> values;  // of a prepared run: nullptr for NULL
    std::string name;                 // Prepare
    std::vector<Oid> types;           // Prepare
  };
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

  // ---- the session's life (pg_handle_session.cpp) ----
  // Before a round trip: a connection lost outside a transaction is opened again, and a session
  // another copy of the layer opened again in its place is taken up; inside the transaction it
  // was lost in, raises the connection-lost error.
  void BeforeRoundTrip();
  // After a failed round trip begun `inTransaction` (or not): raises the connection-lost error
  // when the connection is gone.
  void RaiseIfLost(const std::string& sqlState, bool inTransaction);
  void NoteTransactionState();
  // Opens the session again on the same address and readies it as it was.
  void Reopen();
  // Takes up the session now on the connection: this copy's statements are prepared again when
  // they run, its settings and temporary tables readied (with their rows, when `restoreRows`).
  void TakeUp(bool restoreRows);
  void ApplySettings();
  void RestoreRows();
  // Reads back the tables (each a Text command's result, in order).
  void ReadBack(const std::set<std::string>& tables);

  PGconn* conn_;
  PgSession session_;
  std::string prefix_;  // of this copy's statement names
  uint64_t counter_ = 0;
  uint64_t clockSent_ = 0;
  // The session on the connection: its server process, and how many this handle took up.
  int backendPid_ = 0;
  uint64_t generation_ = 1;
  // The connection was found lost; and a transaction was in flight then, not ended since.
  bool lost_ = false;
  bool lostInTransaction_ = false;
  // Whether this handle's last round trip left the session in a transaction.
  bool knownInTransaction_ = false;
  // What a session opened again is given as this one was.
  std::string lockTimeout_;  // as the server writes it ("5s"); empty: the server's own
  std::optional<std::pair<std::string, std::string>> user_;  // name and id
  PgSessionRows rows_;
  std::optional<bool> runsProcedures_;
  // Prepared statements by text, the most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<const PgPrepared>>> recent_;
  std::unordered_map<std::string, decltype(recent_)::iterator> prepared_;
};

// This copy's handle state for a connection, made on first use; nullptr for ForgetHandle's.
std::shared_ptr<PgHandle> HandleOf(PGconn* conn);
// Forgets this copy's state of the connection (its prepared statements deallocated).
void ForgetHandle(PGconn* conn);

}  // namespace korva::sql
