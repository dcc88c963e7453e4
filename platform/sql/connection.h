#pragma once
// A database connection speaking the Oracle dialect: the contract between the SQL layer and the
// data layer above it. Statements are given as Oracle SQL or PL/SQL blocks, translated once per
// connection (statement cache) and run on the engine underneath, which nothing above this
// contract needs to know.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/variant.h"

namespace korva::sql {

// The engines under the dialect.
enum class Engine { Sqlite, Postgres };

// A database handle as a host hands it over and Adopt takes it: the engine's own connection
// object, which the host opened and will close: a sqlite3* as it is, or a PGconn* with the
// lowest bit of its address set (postgres/pg_connection.h).
using NativeHandle = void*;

// What a result column holds, as far as the layer can tell: from the table column's declared
// type (DATE, NUMBER(p,s), VARCHAR2(n), CLOB, BLOB) or from the expression (SYSDATE, TO_DATE,
// date ± n, …). Unknown means "whatever the value's storage class is".
enum class ColumnKind { Unknown, Integer, Float, Text, Memo, Date, Blob };

class DataAnswers;

struct ColumnInfo {
  std::string name;          // as Oracle reports it: upper case unless quoted
  ColumnKind kind = ColumnKind::Unknown;
  std::string declaredType;  // the table column's declared type, upper case, when known
  int size = 0;              // declared length of a text column, 0 when unknown
  int precision = 0, scale = 0;
  std::string table;         // base table ("korva_ven.romaneio"), when the column comes from one
  std::string tableColumn;   // column name in that table
};

enum class ParamDirection { In, Out, InOut };

// A statement of a schema script and where it stands there ("korva_ven.sql:12"), which an
// error it raises names first.
struct SchemaStatement {
  std::string text;
  std::string place;
};

class Statement {
 public:
  virtual ~Statement() = default;

  // The parameters in order of first appearance, each name once, upper case (":1" gives "1").
  virtual const std::vector<std::string>& ParamNames() const = 0;
  // Binding an empty string binds NULL, as on Oracle. Dates bind as day numbers.
  virtual void Bind(const std::string& name, const Variant& value) = 0;
  virtual void Bind(size_t index, const Variant& value) = 0;  // 0-based, in ParamNames order
  // Marks a parameter of a block as OUT or IN OUT, so its value can be read back.
  virtual void SetDirection(const std::string& name, ParamDirection direction) = 0;
  // The value of an OUT or IN OUT parameter after Execute of a block.
  virtual Variant ParamValue(const std::string& name) const = 0;

  // True when the statement returns rows (a SELECT or a table function).
  virtual bool IsQuery() const = 0;
  virtual bool IsBlock() const = 0;

  // Runs a non-query statement or block to its end.
  virtual void Execute() = 0;
  // Query: advance to the next row; false at the end.
  virtual bool Step() = 0;
  virtual size_t ColumnCount() const = 0;
  virtual const ColumnInfo& Column(size_t index) const = 0;
  // The current row's value: Null, Int64, Double, String, Date (for date columns) or Blob.
  virtual Variant Value(size_t index) const = 0;
  // The first `count` values of the current row, as Value gives them, assigned to cells[0..count)
  // (a text into the room the cell's text had); `wanted[i]` is the set of types cell i is
  // wanted in: a whole number goes in as a Double where that set holds Double and not Int64 (how
  // a NUMBER field keeps them). True when every cell's type is in its set; otherwise the caller
  // converts the cells that are not. One call per row for readers that keep every cell.
  virtual bool ReadRow(Variant* cells, size_t count, const VarTypeSet* wanted) const = 0;
  // Rows written by the last Execute of a DML statement (SQL%ROWCOUNT for blocks).
  virtual int64_t RowsAffected() const = 0;
  // Ready to run again with the same or new binds.
  virtual void Reset() = 0;

  // The statement as given and as sent to SQLite (for error messages and diagnostics).
  virtual const std::string& OriginalText() const = 0;
};

class Connection {
 public:
  // Opens (creating if needed) a database file: WAL, a busy wait of `busyTimeoutMs`, dialect
  // installed. The busy wait is set before any statement runs: a session opening while another
  // holds the database (a session closing merges its log under an exclusive lock) waits for it.
  // A PostgreSQL server's address (postgresql://user@host:port/database) connects to that
  // database instead, whose lock waits last `busyTimeoutMs`.
  static std::unique_ptr<Connection> Open(const std::string& path, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  // Wraps a handle someone else opened and will close; installs the dialect on it if it is
  // not there yet (idempotent).
  static std::unique_ptr<Connection> Adopt(NativeHandle handle);
  // Gives back a handle adopted by this copy of the layer, before the code of this copy goes (a
  // module library unloaded while the host keeps its handle): what this copy installed on it
  // comes off, so that the handle calls none of this copy's code afterwards.
  static void ReleaseAdopted(NativeHandle handle);
  virtual ~Connection() = default;

  // The engine underneath.
  virtual Engine RunsOn() const = 0;
  virtual NativeHandle Handle() const = 0;
  virtual bool OwnsHandle() const = 0;

  // Translates (once, cached) and prepares. Errors carry the statement and the construct.
  virtual std::unique_ptr<Statement> Prepare(const std::string& oracleSql) = 0;
  // Translates and prepares without running anything: a query or DML statement is prepared on
  // SQLite; a block has every path walked (CheckBlock in plsql/interpreter.h). Raises what
  // running it would raise for a construct the dialect, the schema or the server objects lack.
  virtual void Check(const std::string& oracleSql) = 0;
  // Prepare, bind by name, Execute; returns RowsAffected.
  virtual int64_t Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params = {}) = 0;

  // Runs the statements of a schema script in order, to the same objects and rows as Execute of
  // each in turn would make, inside the transaction that is open (as a savepoint of it) or else
  // in one of its own: a run that fails leaves nothing it made since the script's last COMMIT.
  // An error is raised as "place: error". The engine may do the work otherwise than statement
  // by statement (see schema_plan.h).
  virtual void ExecuteSchema(const std::vector<SchemaStatement>& statements) = 0;

  // Transactions as on the original session: autocommit unless StartTransaction was called;
  // a COMMIT or ROLLBACK inside a block ends the transaction (within a nested scope, below, only
  // the scope's part of it).
  // The session's user: what USER returns and ALL_USERS lists (upper case; "KORVA" until set).
  virtual void SetSessionUser(const std::string& userName) = 0;
  // What was read of the database while the data stays as it is, when this is the connection a
  // stand-in runs on inside a statement that calls it (server_objects.h); null otherwise.
  virtual DataAnswers* AnswersForTheSameData() { return nullptr; }
  // The database link this connection's statements run at while a stand-in runs as called through
  // one (name@LINK); "" for the session's own database. Stand-ins that keep session state keep
  // the linked database's apart by it.
  virtual std::string DatabaseLink() const = 0;
  // Whether the session reaches the database of a link (its statements can run there).
  virtual bool HasDatabaseLink(const std::string& link) const = 0;

  // StartTransaction takes the database's write lock at once, on either engine, before any
  // statement of the transaction is prepared or read: a transaction is started to write, and
  // waits for another session's lock instead of failing at its first write or deadlocking with
  // it. A lock still held when the wait runs out raises DatabaseBusyError (sql_error.h), leaving
  // nothing begun.
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
  // True when the session holds a lock on the whole database for its transaction, which keeps
  // every other session from writing until the transaction ends.
  virtual bool InWriteTransaction() const = 0;
  // A savepoint of the transaction in progress, by name: set, released (its work kept in the
  // transaction) or rolled back to (its work undone, the savepoint kept).
  virtual void Savepoint(const std::string& name) = 0;
  virtual void ReleaseSavepoint(const std::string& name) = 0;
  virtual void RollbackToSavepoint(const std::string& name) = 0;

  // Runs a script in the engine's own SQL, untranslated: for the database side's own objects
  // that the dialect does not express (triggers), written for the engine RunsOn() names.
  virtual void ExecuteNative(const std::string& script) = 0;

  // A screen shown inside a transaction another screen holds works in a scope nested in that
  // transaction until EndNestedScope: Commit keeps what was done since the scope began (or since
  // its last Commit) in the holder's transaction, and Rollback undoes just that; neither ends the
  // transaction, which its holder alone commits or rolls back. A COMMIT or ROLLBACK inside a
  // block does the same. A scope begun outside any transaction changes nothing: a transaction
  // the screen starts is its own. Scopes nest; EndNestedScope ends the innermost, keeping its
  // work in the holder's transaction. The scopes belong to the handle: every connection object
  // on it (the stand-ins' too) works in them.
  virtual void BeginNestedScope() = 0;
  virtual void EndNestedScope() = 0;

  // How long a statement or a transaction's start waits for another session's write lock.
  // Only for connections this layer opened: an adopted handle keeps the wait its owner gave it.
  virtual void SetBusyTimeout(int milliseconds) = 0;
  static constexpr int kDefaultBusyTimeoutMs = 5000;
};

}  // namespace korva::sql
