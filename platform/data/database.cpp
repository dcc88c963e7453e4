/*
 * Manages named sessions: the connection, the queries registered with it, and actions that wait
 * for a transaction to end. Sessions enter a process-wide list on construction, where
 * DatabaseByName and the nested scopes find them. Commit and Rollback drive two queues:
 * afterCommit_ runs only once the outermost work is committed, afterTransaction_ after either
 * outcome. While a nested scope is open, keptByScope_ marks how much of afterCommit_ survives a
 * rollback of that scope.
 */
#include "platform/data/database.h"

#include <algorithm>
#include <mutex>

#include "platform/base/exceptions.h"
#include "platform/data/names.h"
#include "platform/data/query.h"
#include "platform/data/server_stand_in.h"

namespace korva::data {

namespace {

// Built on first use, so sessions that are global objects can register during program start; the
// list below works the same way.
std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<Database*>& Registry() {
  static std::vector<Database*> registry;
  return registry;
}

}  // namespace

Database::Database(std::string databaseName) : databaseName_(std::move(databaseName)) {
  std::lock_guard lock(RegistryMutex());
  Registry().push_back(this);
}

Database::~Database() {
  {
    // Off the list first, so that no lookup finds a session being taken apart.
    std::lock_guard lock(RegistryMutex());
    std::erase(Registry(), this);
  }
  // Queries keep the rows they read; they only lose their statements.
  DropStatements();
}

void Database::SetDatabaseName(std::string databaseName) {
  std::lock_guard lock(RegistryMutex());
  databaseName_ = std::move(databaseName);
}

Database* Database::Find(std::string_view databaseName) {
  std::lock_guard lock(RegistryMutex());
  auto& registry = Registry();
  // Searched from the newest, so of two sessions with the same name the one created last is found.
  for (auto it = registry.rbegin(); it != registry.rend(); ++it)
    if (SameName((*it)->databaseName_, databaseName)) return *it;
  return nullptr;
}

std::vector<std::string> Database::HoldingWriteLock() {
  std::lock_guard lock(RegistryMutex());
  std::vector<std::string> names;
  for (const Database* database : Registry())
    if (database->InWriteTransaction()) names.push_back(database->databaseName_);
  return names;
}

Database& DatabaseByName(std::string_view databaseName) {
  Database* database = Database::Find(databaseName);
  if (!database) throw EDatabaseError("Banco de dados desconhecido: " + std::string(databaseName));
  if (!database->Connected()) throw NotConnectedError(databaseName);
  return *database;
}

EDatabaseError NotConnectedError(std::string_view databaseName) {
  return EDatabaseError("Sem conexão com o banco de dados " + std::string(databaseName) +
                        ": a sessão ainda não foi aberta ou já foi encerrada.");
}

void Database::Open() {
  std::string path = params_.Values("SERVER NAME");
  // Raised before Close, so a missing address leaves a present connection as it was.
  if (path.empty()) throw EDatabaseError("Banco de dados " + databaseName_ +
                                        ": não há endereço de servidor (SERVER NAME) configurado para a conexão.");
  Open(path);
}

void Database::Open(const std::string& path) {
  Close();
  InstallServerStandIn();
  Attach(sql::Connection::Open(path));
  if (!AfterConnect) return;
  try {
    AfterConnect(*this);
  } catch (...) {
    Close();
    throw;
  }
}

void Database::Adopt(sql::NativeHandle handle) {
  if (!handle) throw EDatabaseError("Database " + databaseName_ + ": no handle to adopt");
  Close();
  InstallServerStandIn();
  Attach(sql::Connection::Adopt(handle));
}

void Database::Attach(std::unique_ptr<sql::Connection> connection) { connection_ = std::move(connection); }

void Database::Detach() { Close(); }

void Database::Close() {
  // Data sets and statements go before the connection they were made on.
  CloseDataSets();
  DropStatements();
  // Actions that wait for a commit are dropped, since closing commits nothing.
  afterCommit_.clear();
  keptByScope_.clear();
  if (connection_ && !afterTransaction_.empty()) {
    // Closing undoes an unfinished transaction; what waited for its end runs before the close.
    if (connection_->InTransaction()) connection_->Rollback();
    RunAfterTransaction();
  }
  connection_.reset();
}

void Database::DropStatements() {
  // A copy, so a query that registers or unregisters during the loop does not disturb it.
  std::vector<Query*> queries = queries_;
  for (Query* query : queries) query->DropStatement();
  queries_.clear();
}

sql::NativeHandle Database::Handle() const { return connection_ ? connection_->Handle() : nullptr; }

sql::Connection& Database::Connection() const {
  if (!connection_) throw NotConnectedError(databaseName_);
  return *connection_;
}

void Database::StartTransaction() { Connection().StartTransaction(); }
// Within a screen's nested scope the transaction goes on after a commit or a rollback: what waits
// for its end waits on.
void Database::Commit() {
  Connection().Commit();
  // With two actions waiting when the scope began, its mark is 2; three more and a commit move it
  // to 5, so a later rollback in the scope drops only what was queued after those five.
  if (InTransaction()) {
    // The scope's work is kept for the holder, and so is what waits for the holder's commit.
    if (!keptByScope_.empty()) keptByScope_.back() = afterCommit_.size();
    return;
  }
  std::vector<std::function<void()>> actions;
  // Taken out of the list first, so an action that starts a transaction of its own queues into an
  // empty list.
  actions.swap(afterCommit_);
  RunAfterTransaction();
  for (const std::function<void()>& action : actions) action();
}

void Database::Rollback() {
  Connection().Rollback();
  if (InTransaction()) {
    // Only the scope's work was undone: what it was to tell goes with it.
    if (!keptByScope_.empty()) DropAfterCommitBeyond(keptByScope_.back());
    return;
  }
  afterCommit_.clear();
  RunAfterTransaction();
}

void Database::AfterCommit(std::function<void()> action) {
  // With no transaction open there is nothing to wait for, and an exception from the action
  // reaches the caller.
  if (!InTransaction()) {
    action();
    return;
  }
  afterCommit_.push_back(std::move(action));
}

void Database::DropAfterCommitBeyond(size_t kept) {
  if (afterCommit_.size() > kept) afterCommit_.resize(kept);
}

void Database::BeginNestedScope() {
  Connection().BeginNestedScope();
  // Marked after the connection opened its scope, so a failure there leaves no stray mark.
  keptByScope_.push_back(afterCommit_.size());
}

void Database::EndNestedScope() {
  // Only the mark goes; the queued actions stay for the holder's commit.
  if (!keptByScope_.empty()) keptByScope_.pop_back();
  Connection().EndNestedScope();
}

void Database::AfterTransaction(std::function<void()> action) {
  afterTransaction_.push_back(std::move(action));
  // Queued even when it can run at once, so its exceptions are dropped like those of the others.
  if (!InTransaction()) RunAfterTransaction();
}

void Database::RunAfterTransaction() {
  std::vector<std::function<void()>> actions;
  actions.swap(afterTransaction_);
  for (const std::function<void()>& action : actions) {
    try {
      action();
    } catch (const std::exception&) {
      // Dropped, as documented: the transaction ended as its owner decided.
    }
  }
}
bool Database::InTransaction() const { return connection_ && connection_->InTransaction(); }

bool Database::InWriteTransaction() const {
  return connection_ && connection_->InWriteTransaction();
}

void Database::ApplyUpdates(const std::vector<DataSet*>& dataSets) {
  std::vector<Query*> queries;
  for (DataSet* dataSet : dataSets) {
    auto* query = dynamic_cast<Query*>(dataSet);
    // The whole list is checked before the transaction starts, so a wrong data set fails before
    // anything is written.
    if (!query || !query->CachedUpdates()) throw EDatabaseError("Not in cached update mode");
    queries.push_back(query);
  }
  StartTransaction();
  try {
    for (Query* query : queries) query->ApplyUpdates();
    if (InTransaction()) Commit();
  } catch (...) {
    if (InTransaction()) Rollback();
    throw;
  }
  // Reached only when the transaction went through; after a failure no query is told to commit its
  // updates.
  for (Query* query : queries) query->CommitUpdates();
}

void Database::CloseDataSets() {
  std::vector<Query*> queries = queries_;
  for (Query* query : queries) query->Close();
}

int Database::DataSetCount() const {
  return static_cast<int>(std::count_if(queries_.begin(), queries_.end(), [](const Query* q) { return q->Active(); }));
}

void Database::RegisterQuery(Query* query) {
  if (std::find(queries_.begin(), queries_.end(), query) == queries_.end()) queries_.push_back(query);
}

void Database::UnregisterQuery(Query* query) { std::erase(queries_, query); }

NestedTransactionScope::NestedTransactionScope() {
  std::vector<Database*> databases;
  {
    std::lock_guard lock(RegistryMutex());
    // Copied so that the lock is free again while the scopes are opened.
    databases = Registry();
  }
  for (Database* database : databases) {
    sql::NativeHandle handle = database->Handle();
    if (handle == nullptr) continue;
    // Two sessions on one handle share its scopes: each handle gets one.
    bool seen = false;
    for (const auto& scope : scopes_) seen = seen || scope.second == handle;
    if (seen) continue;
    database->BeginNestedScope();
    // The handle is kept to recognise later whether the session still has the same connection.
    scopes_.emplace_back(database, handle);
  }
}

NestedTransactionScope::~NestedTransactionScope() {
  for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
    {
      std::lock_guard lock(RegistryMutex());
      // The address is only looked up in the list, not followed, because the session may have been
      // destroyed meanwhile.
      if (std::find(Registry().begin(), Registry().end(), it->first) == Registry().end()) continue;
    }
    // A session closed or reconnected meanwhile took its scopes with it.
    if (it->first->Handle() != it->second) continue;
    try {
      it->first->EndNestedScope();
    } catch (const std::exception&) {
      // A destructor may not raise; the scope's work stays in the holder's transaction either way.
    }
  }
}

}  // namespace korva::data
