#pragma once
// The database session, after the original's TDatabase: a name that queries use to find it
// (matched without regard to case, "Data_Base"), a NAME=VALUE parameter list, and a
// connection it either opens itself (then its AfterConnect handler runs) or adopts from the
// host (a handle it does not own: no AfterConnect, never closed by it). Transactions follow
// the original: statements autocommit unless StartTransaction was called.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/sql/connection.h"

namespace korva::data {

class DataSet;
class Query;
class NestedTransactionScope;
class Savepoint;

class Database {
 public:
  // Registers the database under its name; the most recently created one of a name is the
  // one queries find, until it is destroyed.
  explicit Database(std::string databaseName = "Data_Base");
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(std::string databaseName);

  // NAME=VALUE lines ("SERVER NAME", "USER NAME", "DEFAULT COMPANY", …).
  StringList& Params() { return params_; }
  const StringList& Params() const { return params_; }

  // Runs after every connect the database makes itself (Open), never after Adopt.
  std::function<void(Database& sender)> AfterConnect;

  // Opens the file named by the parameter "SERVER NAME" (or `path`), creating an empty one when
  // absent; installs the dialect and the server stand-in (server_stand_in.h), then runs AfterConnect. A failing
  // AfterConnect closes the connection again and raises.
  void Open();
  void Open(const std::string& path);
  // Uses a connection someone else opened and will close (the host's handle); installs the
  // dialect and the server stand-in when they are not there yet.
  void Adopt(sql::NativeHandle handle);
  // Forgets an adopted handle (or closes an own connection) after closing the data sets.
  void Detach();
  // Closes the data sets, then the connection (an adopted handle is only forgotten).
  void Close();
  bool Connected() const { return connection_ != nullptr; }
  // The engine's native handle, nullptr when not connected.
  sql::NativeHandle Handle() const;
  // Raises EDatabaseError when not connected.
  sql::Connection& Connection() const;

  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;
  // True when the connection holds the database's write lock: a transaction of it was started to
  // write, or has written. Another connection to the same database cannot write until it ends.
  bool InWriteTransaction() const;
  // Runs `action` on this session once the transaction in progress ends by Commit or Rollback
  // (or the connection closes), in the order given; at once when no transaction is in progress.
  // For what must stand whatever the transaction's fate, such as the log row of a failure the
  // rollback would undo: no other connection can write while this one holds the write lock. An
  // action that raises is dropped: the transaction's own outcome is what the caller sees.
  void AfterTransaction(std::function<void()> action);
  // Runs `action` once the transaction in progress is committed (at once when none is in
  // progress); a rollback drops it, also one that undoes only a screen's scope or a step's
  // savepoint inside a caller's transaction. For what the user is told of a write that was kept,
  // after the lock is given back.
  void AfterCommit(std::function<void()> action);
  // Applies the cached updates of each data set in one transaction, then commits them all;
  // on a failure rolls back, leaves every cache as it was and raises.
  void ApplyUpdates(const std::vector<DataSet*>& dataSets);

  // Closes every data set that is open on this database.
  void CloseDataSets();
  // Data sets open on this database.
  int DataSetCount() const;

  // The registered database of a name (case-insensitive), nullptr when none.
  static Database* Find(std::string_view databaseName);
  // The names of the registered databases whose session holds the write lock now.
  static std::vector<std::string> HoldingWriteLock();

 private:
  friend class Query;
  friend class NestedTransactionScope;
  friend class Savepoint;
  void Attach(std::unique_ptr<sql::Connection> connection);
  void DropStatements();
  void RunAfterTransaction();
  // A screen's scope nested in the transaction, on the connection; its rollbacks drop the
  // AfterCommit actions of the work they undo.
  void BeginNestedScope();
  void EndNestedScope();
  // Drops the AfterCommit actions given after the first `kept` ones: their work was undone.
  void DropAfterCommitBeyond(size_t kept);
  void RegisterQuery(Query* query);
  void UnregisterQuery(Query* query);

  std::string databaseName_;
  StringList params_;
  std::unique_ptr<sql::Connection> connection_;
  std::vector<Query*> queries_;  // queries holding a statement prepared on the connection
  std::vector<std::function<void()>> afterTransaction_;
  std::vector<std::function<void()>> afterCommit_;
  // Per open nested scope, innermost last: how many AfterCommit actions its rollback keeps (those
  // given before it began or before its last commit).
  std::vector<size_t> keptByScope_;
};

// While it lives, every connected database works in a nested scope of its transaction
// (sql::Connection::BeginNestedScope): a screen shown modally lives in one, so that inside a
// transaction another screen holds (a wizard across its pages, a run across the screens it
// opens) nothing the screen does commits or ends that transaction; its commits keep its work for
// the holder and its rollbacks undo only its own work. Outside any transaction it changes nothing.
class NestedTransactionScope {
 public:
  NestedTransactionScope();
  ~NestedTransactionScope();
  NestedTransactionScope(const NestedTransactionScope&) = delete;
  NestedTransactionScope& operator=(const NestedTransactionScope&) = delete;

 private:
  std::vector<std::pair<Database*, sql::NativeHandle>> scopes_;
};

// The database a statement on `databaseName` runs in; raises EDatabaseError when there is none
// or it is not connected.
Database& DatabaseByName(std::string_view databaseName);

// What a statement meets on a database with no connection, as the clerk reads it: before the
// host has handed its session over, or once the session was closed.
EDatabaseError NotConnectedError(std::string_view databaseName);

}  // namespace korva::data
