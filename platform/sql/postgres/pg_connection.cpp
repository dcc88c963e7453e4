#include "platform/sql/postgres/pg_connection.h"

#include "platform/sql/column_types.h"
#include "platform/sql/name_case.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/postgres/pg_statement.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/translation.h"

namespace korva::sql {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// What every session of the layer sets first: UTF-8, timestamps written as ISO (as the values'
// reading expects), warnings only, the layer's schema on the search path for its operators, and
// no JIT compilation: the modules' statements read a few rows through indexes, and compiling one
// whose estimate runs high (a plan over a plant's years of rows it never reads) costs seconds.
// The advisory lock that stands for the database's write lock.
constexpr long long kWriteLockKey = 0x4b6f727661;  // "Korva"

constexpr const char* kSessionSettings =
    "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, DMY'; SET IntervalStyle = 'postgres'; "
    "SET client_min_messages = 'warning'; SET extra_float_digits = 1; SET search_path = korva_ora, public; "
    "SET jit = off";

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
  PGconn* conn = PQconnectdb(address.c_str());
  if (conn == nullptr || PQstatus(conn) != CONNECTION_OK) {
    std::string message = conn != nullptr ? PQerrorMessage(conn) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    PQfinish(conn);
    throw EDatabaseError("não foi possível conectar ao PostgreSQL em " + MaskedAddress(address) + ": " + message);
  }
  auto connection = std::make_unique<PgConnection>(conn, true);
  connection->handle_->Control(std::string(kSessionSettings) + "; SET lock_timeout = " + std::to_string(busyTimeoutMs),
                               "SET");
  connection->SetSessionUser(connection->handle_->Session().userName);
  connection->CreateTemporaryTables();
  return connection;
}

std::unique_ptr<Connection> PgConnection::Adopt(PGconn* conn) {
  auto connection = std::make_unique<PgConnection>(conn, false);
  // The owner's settings may be another program's: the layer's own come first (its lock wait
  // stays the owner's). The temporary tables the owner made are the session's.
  connection->handle_->Control(kSessionSettings, "SET");
  connection->handle_->Session().ReadTemporaryTables();
  connection->CreateTemporaryTables();
  return connection;
}

void PgConnection::Release(PGconn* conn) { ForgetHandle(conn); }

void PgConnection::CreateTemporaryTables() {
  PgSession& session = handle_->Session();
  const auto catalog = handle_->CatalogRows("SELECT pg_catalog.to_regclass('korva_ora.temporary_tables') IS NOT NULL", {});
  if (catalog.empty() || catalog[0][0] != "t") return;
  for (const auto& row : handle_->CatalogRows("SELECT name, ddl FROM korva_ora.temporary_tables ORDER BY name", {})) {
    if (session.IsTemporary(row[0])) continue;
    handle_->Exec(row[1], row[1]);
    session.NoteTemporaryTable(row[0]);
  }
}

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
  handle_->Query("SELECT pg_catalog.set_config('korva.user_name', $1, false), "
                 "pg_catalog.set_config('korva.user_id', $2, false)",
                 {session.userName, std::to_string(session.userId)}, "SET");
}

void PgConnection::StartTransaction() {
  handle_->Control("BEGIN", "START TRANSACTION");
  ++handle_->Session().transactionsBegun;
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
    handle_->Control("COMMIT", "COMMIT");
    return;
  }
  handle_->Control("RELEASE SAVEPOINT " + savepoint + "; SAVEPOINT " + savepoint, "COMMIT");
}

void PgConnection::Rollback() {
  if (!InTransaction()) return;
  const std::string savepoint = HeldSavepoint();
  // Undone to a savepoint, the lock may have been taken after it: taken again when needed (the
  // server counts a lock a session takes twice).
  handle_->Session().writeLockedIn = 0;
  handle_->Control(savepoint.empty() ? std::string("ROLLBACK") : "ROLLBACK TO SAVEPOINT " + savepoint, "ROLLBACK");
}

void PgConnection::Savepoint(const std::string& name) { handle_->Control("SAVEPOINT " + name, "SAVEPOINT " + name); }
void PgConnection::ReleaseSavepoint(const std::string& name) {
  handle_->Control("RELEASE SAVEPOINT " + name, "RELEASE " + name);
}
void PgConnection::RollbackToSavepoint(const std::string& name) {
  handle_->Session().writeLockedIn = 0;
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
  if (owns_) handle_->Control("SET lock_timeout = " + std::to_string(milliseconds), "SET");
}

void PgConnection::BeginBlockTransaction(bool writes) {
  StartTransaction();
  if (writes) TakeWriteLock();
}

void PgConnection::TakeWriteLock() {
  PgSession& session = handle_->Session();
  if (!InTransaction() || session.writeLockedIn == session.transactionsBegun) return;
  handle_->Exec("SELECT pg_catalog.pg_advisory_xact_lock(" + std::to_string(kWriteLockKey) + ")", "LOCK");
  session.writeLockedIn = session.transactionsBegun;
}

void PgConnection::EndBlockTransaction(bool commit) {
  handle_->Control(commit ? "COMMIT" : "ROLLBACK", commit ? "COMMIT" : "ROLLBACK");
}

bool PgConnection::DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) {
  for (const ColumnInfo& each : *handle_->Session().TableColumns(table, "", table))
    if (each.name == column) {
      info = each;
      return true;
    }
  return false;
}

}  // namespace korva::sql
