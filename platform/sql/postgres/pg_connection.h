#pragma once
// The PostgreSQL engine of the data layer, through libpq: the connection a database given as a
// postgresql:// address opens, the engine a plant's clerks share.
//
// How it stands beside SQLite, the embedded default:
// - The seam is the connection (connection.h): each engine implements the contract (SQLite's
//   ConnectionImpl, this PgConnection), and nothing above it knows which engine it is on. The
//   translator writes each engine's SQL from one tree of the Oracle statement, asking the
//   session's catalog about tables and sequences (PgSession here, PostgreSQL's own catalog).
// - Oracle's types are PostgreSQL's: NUMBER is numeric, so the engine's arithmetic is decimal
//   and gives Oracle's answers itself; DATE is timestamp(0); the ERP's schemas are PostgreSQL
//   schemas, sequences its sequences, FOR UPDATE [NOWAIT] its row locks. Dates cross as the
//   layer's day numbers, written as timestamps at bind time and read back (pg_values.h).
// - Whatever a statement runs row by row — Oracle's functions from the layer's library, the
//   database packages' stand-ins called from SQL, their table functions, the triggers that call
//   them — runs inside the server, in the layer's PostgreSQL extension (server/postgres), which
//   korva-host init installs in the database; there the stand-ins' own SQL runs through SPI on
//   the same translator. Where PostgreSQL has Oracle's construct itself (NVL as COALESCE, DECODE
//   as CASE, LISTAGG as string_agg, numeric ROUND and TRUNC) the translation uses it, which costs
//   nothing over plain SQL; a function of the extension costs a call into it per row.
// - Blocks and the procedures they call run here, each statement a round trip, as they run on
//   SQLite; what a statement calls inside the server needs no round trip. A procedure that works
//   on the database alone (ServerProcedure::runsInServer: the invoicing's notes) runs there
//   whole, as an Oracle package does, in one round trip: its statements are not seen here (nor by
//   a stop point), and what it did is undone with its call when it fails.
// - Oracle undoes a failed statement and goes on with the transaction: every statement inside a
//   transaction runs behind a savepoint of its own, sent in its round trip (pg_handle.h).
// - Sessions write one at a time, as on SQLite: the database's write lock is an advisory lock
//   that a transaction the program starts (StartTransaction, a block that writes) takes in its
//   first round trip, before any of its statements is prepared or read, and that a statement
//   writing outside a transaction takes in its own. Preparing a statement already locks its
//   tables; taken after the write lock, every session takes its locks in one order (the write
//   lock, then the tables' and rows'), so ordinary work never deadlocks. A wait longer than the
//   busy time-out (lock_timeout) is the layer's busy error, as on SQLite.
//
// The host hands its connection over as a NativeHandle: a PGconn* with the lowest bit of the
// address set (a sqlite3* never has it), PgNativeHandle below.
#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/block_connection.h"
#include "platform/sql/postgres/pg_handle.h"

namespace korva::sql {

// Whether a database name is the address of a PostgreSQL server (postgresql://…, postgres://…).
bool IsPostgresAddress(const std::string& database);
// The address with any password in it masked, for messages.
std::string MaskedAddress(const std::string& address);

inline NativeHandle PgNativeHandle(PGconn* conn) {
  return reinterpret_cast<NativeHandle>(reinterpret_cast<uintptr_t>(conn) | 1u);
}
inline bool IsPgNativeHandle(NativeHandle handle) { return (reinterpret_cast<uintptr_t>(handle) & 1u) != 0; }
inline PGconn* PgConnOf(NativeHandle handle) {
  return reinterpret_cast<PGconn*>(reinterpret_cast<uintptr_t>(handle) & ~uintptr_t{1});
}

class PgConnection final : public BlockConnection {
 public:
  // Connects to the server at the address and readies the session: the session's settings, its
  // copies of the global temporary tables, a lock wait of `busyTimeoutMs`.
  static std::unique_ptr<Connection> Open(const std::string& address, int busyTimeoutMs);
  // On a connection someone else opened and will close.
  static std::unique_ptr<Connection> Adopt(PGconn* conn);
  // Forgets this copy's state of an adopted connection.
  static void Release(PGconn* conn);

  PgConnection(PGconn* conn, bool owns);
  ~PgConnection() override;

  Engine RunsOn() const override { return Engine::Postgres; }
  NativeHandle Handle() const override { return PgNativeHandle(conn_); }
  bool OwnsHandle() const override { return owns_; }
  std::unique_ptr<Statement> Prepare(const std::string& oracleSql) override;
  void Check(const std::string& oracleSql) override;
  int64_t Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params) override;
  void ExecuteSchema(const std::vector<SchemaStatement>& statements) override;  // pg_schema.cpp
  void SetSessionUser(const std::string& userName) override;
  std::string DatabaseLink() const override { return handle_->Session().link; }
  bool HasDatabaseLink(const std::string&) const override { return false; }
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override { return handle_->InTransaction(); }
  bool InWriteTransaction() const override { return HoldsWriteLock(); }
  void Savepoint(const std::string& name) override;
  void ReleaseSavepoint(const std::string& name) override;
  void RollbackToSavepoint(const std::string& name) override;
  void ExecuteNative(const std::string& script) override;
  void BeginNestedScope() override;
  void EndNestedScope() override;
  void SetBusyTimeout(int milliseconds) override;

  SessionState& Session() override { return handle_->Session(); }
  std::unique_ptr<TranslatedRun> RunTranslated(std::shared_ptr<const Translation> translation, const std::string& text,
                                               const std::vector<Variant>& values) override;
  void BeginBlockTransaction(bool writes) override;
  // The database's write lock, held to the transaction's end: sessions write one at a time, as
  // they do on SQLite, so that a key drawn from the rows (MAX + 1) or a number taken from a
  // table is never drawn by two sessions. A session waits for it as long as its busy wait.
  // Taken here by a transaction begun without it (one a block that only reads began), before
  // its first statement that writes or locks is prepared.
  void TakeWriteLock();
  bool HoldsWriteLock() const;
  void EndBlockTransaction(bool commit) override;
  Connection& StandInConnection() override { return *this; }
  // A procedure that runs in the server runs there in one statement, when the database has the
  // extension's call for it; else here, a round trip per statement.
  void RunProcedure(const ServerProcedure& procedure, std::vector<Variant>& args) override;
  bool DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) override;

  PgHandle& Native() { return *handle_; }
  // Makes this session's copies of the global temporary tables the catalog records.
  void CreateTemporaryTables();

 private:
  std::unique_ptr<Statement> PrepareOnce(const std::string& oracleSql);
  // BEGIN, with the write lock taken in the same round trip when the transaction will write.
  void BeginTransaction(bool writes);
  void ForgetLockTakenSinceBegin();
  // The savepoint of the innermost nested scope of this transaction, "" when there is none.
  std::string HeldSavepoint() const;

  PGconn* conn_;
  bool owns_;
  std::shared_ptr<PgHandle> handle_;
};

}  // namespace korva::sql
