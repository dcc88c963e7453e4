#pragma once
// The SQLite implementation of Connection and Statement.
#include <sqlite3.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/block_connection.h"
#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/sqlite_handle.h"
#include "platform/sql/translation.h"

namespace korva::sql {

// Prepared SQLite statements kept for reuse by text, finalized when the connection goes. A text
// is looked up by its hash, which the caller may give when it knows it already.
class StatementPool {
 public:
  explicit StatementPool(sqlite3* db) : db_(db) {}
  ~StatementPool();
  static size_t HashOf(const std::string& sql) { return std::hash<std::string>{}(sql); }
  sqlite3_stmt* Acquire(const std::string& sql, size_t hash);
  void Release(const std::string& sql, size_t hash, sqlite3_stmt* statement);
  // Gives up every free statement (those in use come back when released); the caller finalizes.
  std::vector<sqlite3_stmt*> TakeFree();

 private:
  struct Entry {
    std::string sql;
    size_t hash;
    sqlite3_stmt* statement;
  };
  // A text as the index knows it: its hash and a view of the text its entry holds.
  struct Key {
    size_t hash;
    std::string_view sql;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };
  struct KeyEqual {
    bool operator()(const Key& a, const Key& b) const { return a.hash == b.hash && a.sql == b.sql; }
  };
  sqlite3* db_;
  // Free statements, the most recently released first: when the pool is full the one released
  // longest ago goes, so that the statements a screen runs row after row stay prepared however
  // many other statements the session has run before.
  std::list<Entry> recent_;
  std::unordered_multimap<Key, std::list<Entry>::iterator, KeyHash, KeyEqual> free_;
};

struct BusyWait;

class ConnectionImpl : public BlockConnection {
 public:
  // `inner`: the connection the server stand-ins run on (see MakeInnerConnection). `busyWait`: the
  // busy handler's state when the caller set the handler on the handle already.
  ConnectionImpl(sqlite3* db, bool ownsHandle, bool inner, std::unique_ptr<BusyWait> busyWait = nullptr);
  ~ConnectionImpl() override;

  Engine RunsOn() const override { return Engine::Sqlite; }
  NativeHandle Handle() const override { return db_; }
  sqlite3* Db() const { return db_; }
  bool OwnsHandle() const override { return owns_; }
  std::unique_ptr<Statement> Prepare(const std::string& oracleSql) override;
  void Check(const std::string& oracleSql) override;
  int64_t Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params) override;
  void ExecuteSchema(const std::vector<SchemaStatement>& statements) override;  // connection_schema.cpp
  void SetSessionUser(const std::string& userName) override;
  std::string DatabaseLink() const override;
  bool HasDatabaseLink(const std::string& link) const override;
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override;
  bool InWriteTransaction() const override;
  void Savepoint(const std::string& name) override;
  void ReleaseSavepoint(const std::string& name) override;
  void RollbackToSavepoint(const std::string& name) override;
  void ExecuteNative(const std::string& script) override;
  void BeginNestedScope() override;
  void EndNestedScope() override;
  void SetBusyTimeout(int milliseconds) override;
  // Notes that a transaction begins on the handle: the savepoints nested scopes took in an
  // earlier transaction are gone with it.
  void NoteTransactionBegun();

  DialectState& State() { return *state_; }

  // What the block interpreter runs on (block_connection.h).
  SessionState& Session() override { return *state_; }
  std::unique_ptr<TranslatedRun> RunTranslated(std::shared_ptr<const Translation> translation, const std::string& text,
                                               const std::vector<Variant>& values) override;
  void BeginBlockTransaction(bool writes) override;
  void EndBlockTransaction(bool commit) override;
  Connection& StandInConnection() override { return state_->Inner(); }
  DataAnswers* AnswersForTheSameData() override { return inner_ ? state_->SameDataAnswers() : nullptr; }
  bool DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) override;
  // A prepared SQLite statement for the text (from the pool when there is one).
  sqlite3_stmt* AcquireStatement(const std::string& sql, const std::string& original);
  void ReleaseStatement(const std::string& sql, sqlite3_stmt* statement);
  // The same with the text's hash (StatementPool::HashOf) known.
  sqlite3_stmt* AcquireStatement(const std::string& sql, size_t hash, const std::string& original);
  void ReleaseStatement(const std::string& sql, size_t hash, sqlite3_stmt* statement);
  // A statement of a translation made already (TranslateStatement) of `oracleSql`.
  std::unique_ptr<Statement> PrepareTranslated(std::shared_ptr<const Translation> translation,
                                               const std::string& oracleSql);
  // Runs SQLite text without parameters or results.
  void Exec(const std::string& sql, const std::string& original);
  // Gives up the statements kept for reuse that no statement object holds; the caller finalizes.
  std::vector<sqlite3_stmt*> TakeFreeStatements() { return pool_->TakeFree(); }
  // After a statement that drew from `sequences` failed outside a transaction (which took its
  // draws back with it): the numbers it drew are kept, never given again.
  void KeepDrawnAfterFailure(const SequenceContext& sequences);
  // The transaction a query outside any transaction begins for itself when it may write, and its
  // end (commit or undo) once its rows are read.
  void BeginStatementTransaction();
  void EndStatementTransaction(bool commit);
  // The stand-ins' connection, whose statements run inside a statement of the session's own.
  bool IsInner() const { return inner_; }

 private:
  // The savepoint that marks where a transaction the layer began starts.
  static constexpr const char* kTransactionStart = "korva_transaction";
  void BeginTransaction(const char* begin);
  // Commits, or rolls back keeping the numbers the transaction drew.
  void EndTransaction(bool commit);
  std::unique_ptr<Statement> PrepareOnce(const std::string& oracleSql);
  // The innermost nested scope's savepoint while the transaction it was taken in lasts, else "".
  std::string HeldSavepoint() const;
  void RunSchemaStatement(const std::string& text, const ast::Statement* statement);

  sqlite3* db_;
  bool owns_;
  bool inner_;
  // The busy handler's state (SetBusyTimeout); before the dialect, whose installation runs
  // statements.
  std::unique_ptr<BusyWait> busyWait_;
  DialectState* state_;
  std::shared_ptr<StatementPool> pool_;
};

// A connection for the stand-ins, on a handle that already has the dialect. It keeps its
// statements prepared like any connection; since it lives as long as the handle's dialect state,
// which SQLite frees only once the handle has no statement left, every other connection on the
// handle finalizes the inner one's free statements when it goes (else closing the handle would
// leave it open, its write-ahead log never merged into the database file, until the process
// ends).
std::unique_ptr<Connection> MakeInnerConnection(sqlite3* db);

// Raises the error SQLite reports for a failed call, in Oracle's form where there is one; a
// lock another session still holds after the busy wait is the database-busy error, never
// SQLite's own text.
[[noreturn]] void ThrowSqliteError(sqlite3* db, const std::string& original);
// The same error, given back.
EDatabaseError SqliteError(sqlite3* db, const std::string& original);

}  // namespace korva::sql
