#include "platform/sql/postgres/pg_connection.h"

#include <sys/socket.h>

#include <cstring>

#include "platform/sql/column_types.h"
#include "platform/sql/name_case.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/postgres/pg_errors.h"
#include "platform/sql/postgres/pg_statement.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/translation.h"

namespace korva::sql {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The server's notices are no text for a clerk: what matters reaches the program as an error. The
// last words of a server ending an idle session (FATAL) close this side of the connection at once,
// so that the next statement finds the session ended before it is sent, not after.
void OnServerNotice(void* conn, const PGresult* notice) {
  const char* severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
  if (severity == nullptr || (std::strcmp(severity, "FATAL") != 0 && std::strcmp(severity, "PANIC") != 0)) return;
  const int socket = PQsocket(static_cast<PGconn*>(conn));
  if (socket >= 0) shutdown(socket, SHUT_RDWR);
}

}  // namespace

bool IsPostgresAddress(const std::string& database) {
  return StartsWith(database, "postgresql://") || StartsWith(database, "postgres://");
}

std::string MaskedAddress(const std::string& address) {
  // postgresql://user:password@host… and …?password=…
  std::string masked = address;
  const size_t scheme = masked.find("://");
  const size_t at = masked.find('@');
  if (scheme != std::string::npos && at != std::string::npos) {
    const size_t colon = masked.find(':', scheme + 3);
    if (colon != std::string::npos && colon < at) masked.replace(colon + 1, at - colon - 1, "***");
  }
  const size_t password = masked.find("password=");
  if (password != std::string::npos) {
    const size_t end = masked.find('&', password);
    masked.replace(password + 9, (end == std::string::npos ? masked.size() : end) - password - 9, "***");
  }
  return masked;
}

PgConnection::PgConnection(PGconn* conn, bool owns) : conn_(conn), owns_(owns), handle_(HandleOf(conn)) {}

PgConnection::~PgConnection() {
  if (!owns_) return;
  handle_.reset();
  ForgetHandle(conn_);
  PQfinish(conn_);
}

std::unique_ptr<Connection> PgConnection::Open(const std::string& address, int busyTimeoutMs) {
  // A server that does not answer is given the connect time-out (a time-out the address sets
  // itself comes later and holds); the address itself may be a URI or keyword=value pairs.
  const std::string timeout = std::to_string(kConnectTimeoutSeconds);
  const char* keywords[] = {"connect_timeout", "dbname", nullptr};
  const char* values[] = {timeout.c_str(), address.c_str(), nullptr};
  PGconn* conn = PQconnectdbParams(keywords, values, /*expand_dbname=*/1);
  if (conn == nullptr || PQstatus(conn) != CONNECTION_OK) {
    const EDatabaseError error = PgConnectError(conn, MaskedAddress(address));
    PQfinish(conn);
    throw error;
  }
  PQsetNoticeReceiver(conn, OnServerNotice, conn);
  auto connection = std::make_unique<PgConnection>(conn, true);
  connection->handle_->SetUpOpened(busyTimeoutMs);
  connection->SetSessionUser(connection->handle_->Session().userName);
  return connection;
}

std::unique_ptr<Connection> PgConnection::Adopt(PGconn* conn) {
  auto connection = std::make_unique<PgConnection>(conn, false);
  connection->handle_->SetUpAdopted();
  return connection;
}

void PgConnection::Release(PGconn* conn) { ForgetHandle(conn); }

void PgConnection::CreateTemporaryTables() { handle_->CreateTemporaryTables(); }

std::unique_ptr<Statement> PgConnection::Prepare(const std::string& oracleSql) {
  try {
    return PrepareOnce(oracleSql);
  } catch (const EDatabaseError& error) {
    if (error.ErrorCode() != 942 && error.ErrorCode() != 904) throw;
    // Another session may have made the table (or the global temporary table this session has
    // no copy of yet) after this one read the catalog: read it again and try once more.
    CreateTemporaryTables();
    handle_->Session().ClearCache();
    return PrepareOnce(oracleSql);
  }
}

std::unique_ptr<Statement> PgConnection::PrepareOnce(const std::string& oracleSql) {
  PgSession& session = handle_->Session();
  std::shared_ptr<const Translation> translation = session.Cached(oracleSql);
  if (!translation) {
    translation = TranslateText(session, oracleSql);
    session.Store(oracleSql, translation);
  }
  return std::make_unique<PgStatement>(*this, std::move(translation), oracleSql);
}

void PgConnection::Check(const std::string& oracleSql) {
  std::unique_ptr<Statement> statement = Prepare(oracleSql);
  std::shared_ptr<const Translation> translation = handle_->Session().Cached(oracleSql);
  if (translation && translation->kind == TranslationKind::Block) plsql::CheckBlock(*this, *translation->block, oracleSql);
}

int64_t PgConnection::Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = Prepare(oracleSql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  statement->Execute();
  return statement->RowsAffected();
}

void PgConnection::SetSessionUser(const std::string& userName) {
  PgSession& session = handle_->Session();
  session.userName = AsciiUpper(userName);
  handle_->SetUser(session.userName, session.userId);
}

void PgConnection::StartTransaction() { BeginTransaction(true); }

void PgConnection::BeginTransaction(bool writes) {
  PgSession& session = handle_->Session();
  if (!writes) {
    handle_->Control("BEGIN", "START TRANSACTION");
    ++session.transactionsBegun;
    session.writeLockFromBegin = false;
    return;
  }
  try {
    handle_->Control(std::string("BEGIN; ") + kPgWriteLockSql, "START TRANSACTION");
  } catch (const EDatabaseError&) {
    // The lock still held when the wait ran out: nothing is left begun.
    if (handle_->InTransaction()) handle_->Control("ROLLBACK", "ROLLBACK");
    throw;
  }
  ++session.transactionsBegun;
  session.writeLockedIn = session.transactionsBegun;
  session.writeLockFromBegin = true;
}

std::string PgConnection::HeldSavepoint() const {
  const auto& scopes = handle_->Session().nestedScopes;
  if (scopes.empty() || !InTransaction()) return {};
  const PgSession::NestedScope& scope = scopes.back();
  return scope.transaction == handle_->Session().transactionsBegun ? scope.savepoint : std::string();
}

// Inside a nested scope a commit keeps the scope's work for the holder and marks where the
// scope's next work begins; a rollback undoes the scope's work since that mark.
void PgConnection::Commit() {
  if (!InTransaction()) return;
  const std::string savepoint = HeldSavepoint();
  if (savepoint.empty()) {
    handle_->EndTransaction(true);
    return;
  }
  handle_->Control("RELEASE SAVEPOINT " + savepoint + "; SAVEPOINT " + savepoint, "COMMIT");
}

void PgConnection::Rollback() {
  if (!InTransaction()) return;
  const std::string savepoint = HeldSavepoint();
  ForgetLockTakenSinceBegin();
  if (savepoint.empty()) handle_->EndTransaction(false);
  else handle_->Control("ROLLBACK TO SAVEPOINT " + savepoint, "ROLLBACK");
}

// Undone to a savepoint, a lock taken after the transaction's start may have been taken after it
// too, and is gone with it: taken again when needed (the server counts a lock taken twice).
void PgConnection::ForgetLockTakenSinceBegin() {
  PgSession& session = handle_->Session();
  if (!session.writeLockFromBegin) session.writeLockedIn = 0;
}

void PgConnection::Savepoint(const std::string& name) { handle_->Control("SAVEPOINT " + name, "SAVEPOINT " + name); }
void PgConnection::ReleaseSavepoint(const std::string& name) {
  handle_->Control("RELEASE SAVEPOINT " + name, "RELEASE " + name);
}
void PgConnection::RollbackToSavepoint(const std::string& name) {
  ForgetLockTakenSinceBegin();
  handle_->Control("ROLLBACK TO SAVEPOINT " + name, "ROLLBACK TO " + name);
}

void PgConnection::ExecuteNative(const std::string& script) { handle_->Exec(script, script); }

void PgConnection::BeginNestedScope() {
  PgSession& session = handle_->Session();
  PgSession::NestedScope scope;
  scope.transaction = session.transactionsBegun;
  if (InTransaction()) {
    scope.savepoint = "korva_screen_" + std::to_string(session.nestedScopes.size() + 1);
    Savepoint(scope.savepoint);
  }
  session.nestedScopes.push_back(scope);
}

void PgConnection::EndNestedScope() {
  const std::string savepoint = HeldSavepoint();
  auto& scopes = handle_->Session().nestedScopes;
  if (scopes.empty()) return;
  scopes.pop_back();
  if (!savepoint.empty()) ReleaseSavepoint(savepoint);
}

void PgConnection::SetBusyTimeout(int milliseconds) {
  if (owns_) handle_->SetLockTimeout(milliseconds);
}

void PgConnection::BeginBlockTransaction(bool writes) { BeginTransaction(writes); }

bool PgConnection::HoldsWriteLock() const {
  const PgSession& session = handle_->Session();
  return InTransaction() && session.writeLockedIn == session.transactionsBegun;
}

void PgConnection::TakeWriteLock() {
  if (!InTransaction() || HoldsWriteLock()) return;
  PgSession& session = handle_->Session();
  handle_->Exec(kPgWriteLockSql, "LOCK");
  session.writeLockedIn = session.transactionsBegun;
  session.writeLockFromBegin = false;
}

void PgConnection::EndBlockTransaction(bool commit) { handle_->EndTransaction(commit); }

bool PgConnection::DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) {
  for (const ColumnInfo& each : *handle_->Session().TableColumns(table, "", table))
    if (each.name == column) {
      info = each;
      return true;
    }
  return false;
}

}  // namespace korva::sql
