// The session's life on its connection (pg_handle.h): readied when it opens, its transaction
// ended, its loss told, and the session opened again in its place.
#include <poll.h>

#include <cstdint>

#include "platform/sql/postgres/pg_errors.h"
#include "platform/sql/postgres/pg_handle.h"
#include "platform/sql/sql_error.h"

namespace korva::sql {

namespace {

// What every session of the layer sets first: UTF-8, timestamps written as ISO (as the values'
// reading expects), warnings only, the layer's schema on the search path for its operators, and
// no JIT compilation: the modules' statements read a few rows through indexes, and compiling one
// whose estimate runs high (a plan over a plant's years of rows it never reads) costs seconds.
constexpr const char* kSessionSettings =
    "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, DMY'; SET IntervalStyle = 'postgres'; "
    "SET client_min_messages = 'warning'; SET extra_float_digits = 1; SET search_path = korva_ora, public; "
    "SET jit = off";

// The session's address for a message: user, host, port and database, never a password.
std::string AddressOf(PGconn* conn) {
  const char* user = PQuser(conn);
  const char* host = PQhost(conn);
  const char* port = PQport(conn);
  const char* db = PQdb(conn);
  return std::string("postgresql://") + (user && *user ? std::string(user) + "@" : "") + (host ? host : "") +
         (port && *port ? std::string(":") + port : "") + "/" + (db ? db : "");
}

// Whether the server ended the session while it was idle: it told so (an administrator's command,
// a shutdown) and closed the connection, which libpq learns only once it reads (a connection the
// layer opened closes its side at once on those words: PgConnection::Open).
bool EndedWhileIdle(PGconn* conn) {
  // Its last words first, then the end of the connection.
  for (int reads = 0; reads < 8; ++reads) {
    pollfd waiting{PQsocket(conn), POLLIN, 0};
    if (waiting.fd < 0 || poll(&waiting, 1, 0) <= 0) return false;
    // Read, and parsed: the words reach the notice receiver.
    const bool read = PQconsumeInput(conn) == 1;
    PQisBusy(conn);
    if (!read || PQstatus(conn) != CONNECTION_OK) return true;
  }
  return false;
}

std::string LockTimeoutText(int milliseconds) { return std::to_string(milliseconds) + "ms"; }

}  // namespace

void PgHandle::SetUpOpened(int lockTimeoutMs) {
  lockTimeout_ = LockTimeoutText(lockTimeoutMs);
  ApplySettings();
  CreateTemporaryTables();
}

void PgHandle::SetUpAdopted() {
  // The owner's settings may be another program's: the layer's own come first (its lock wait
  // stays the owner's). The temporary tables the owner made are the session's.
  Control(kSessionSettings, "SET");
  const auto given = CatalogRows("SELECT pg_catalog.current_setting('lock_timeout'), "
                                 "pg_catalog.current_setting('korva.user_name', true), "
                                 "pg_catalog.current_setting('korva.user_id', true)",
                                 {});
  lockTimeout_ = given.at(0).at(0);
  if (!given.at(0).at(1).empty()) user_.emplace(given.at(0).at(1), given.at(0).at(2));
  session_.ReadTemporaryTables();
  CreateTemporaryTables();
  ReadBack(session_.TemporaryTables());
}

void PgHandle::SetLockTimeout(int milliseconds) {
  lockTimeout_ = LockTimeoutText(milliseconds);
  Control("SET lock_timeout = '" + lockTimeout_ + "'", "SET");
}

void PgHandle::SetUser(const std::string& userName, int64_t userId) {
  user_.emplace(userName, std::to_string(userId));
  Query("SELECT pg_catalog.set_config('korva.user_name', $1, false), pg_catalog.set_config('korva.user_id', $2, false)",
        {user_->first, user_->second}, "SET");
}

void PgHandle::ApplySettings() {
  Control(std::string(kSessionSettings) + (lockTimeout_.empty() ? "" : "; SET lock_timeout = '" + lockTimeout_ + "'"),
          "SET");
  if (user_)
    Query("SELECT pg_catalog.set_config('korva.user_name', $1, false), pg_catalog.set_config('korva.user_id', $2, false)",
          {user_->first, user_->second}, "SET");
}

void PgHandle::CreateTemporaryTables() {
  const auto catalog = CatalogRows("SELECT pg_catalog.to_regclass('korva_ora.temporary_tables') IS NOT NULL", {});
  if (catalog.empty() || catalog[0][0] != "t") return;
  for (const auto& row : CatalogRows("SELECT name, ddl FROM korva_ora.temporary_tables ORDER BY name", {})) {
    if (session_.IsTemporary(row[0])) continue;
    Exec(row[1], row[1]);
    session_.NoteTemporaryTable(row[0]);
  }
}

void PgHandle::EndTransaction(bool commit) {
  if (lostInTransaction_) {
    // The server undid the transaction with the session: a rollback has nothing left to do, a
    // commit is told it could not.
    lostInTransaction_ = false;
    rows_.ForgetWritten();
    if (commit) throw ConnectionLostError(true);
    return;
  }
  try {
    Control(commit ? "COMMIT" : "ROLLBACK", commit ? "COMMIT" : "ROLLBACK");
  } catch (const EDatabaseError& error) {
    if (!IsConnectionLost(error)) throw;
    // Lost on the way: the transaction ended with the session.
    lostInTransaction_ = false;
    rows_.ForgetWritten();
    if (commit) throw;
    return;
  }
  if (commit) ReadBack(rows_.TakeWritten());
  else rows_.ForgetWritten();
}

bool PgHandle::RunsProcedures() {
  if (!runsProcedures_)
    runsProcedures_ = CatalogRows("SELECT pg_catalog.to_regprocedure('korva_ora.call_procedure(text, \"any\")') IS NOT NULL",
                                  {})
                          .at(0)
                          .at(0) == "t";
  return *runsProcedures_;
}

void PgHandle::NoteTemporaryWrite(const std::string& layerName) {
  if (InTransaction()) rows_.NoteWritten(layerName);
  else ReadBack({layerName});
}

void PgHandle::ReadBack(const std::set<std::string>& tables) {
  if (tables.empty()) return;
  std::vector<Command> commands;
  std::vector<std::string> read;
  for (const std::string& table : tables) {
    if (!session_.IsTemporary(table)) continue;
    Command command;
    command.text = PgSessionRows::ReadSql(table);
    commands.push_back(std::move(command));
    read.push_back(table);
  }
  if (commands.empty()) return;
  std::vector<PgResult> results = RunCommands(commands, "SELECT");
  for (size_t i = 0; i < read.size() && i < results.size(); ++i) rows_.Keep(read[i], results[i].get());
}

void PgHandle::BeforeRoundTrip() {
  const bool connected = !lost_ && PQstatus(conn_) == CONNECTION_OK && !EndedWhileIdle(conn_);
  if (connected && PQbackendPID(conn_) != backendPid_) {
    // Another copy of the layer on this connection opened the session again: the transaction this
    // copy was in went with the old one.
    const bool wasInTransaction = knownInTransaction_;
    TakeUp(false);
    if (wasInTransaction) lostInTransaction_ = true;
  }
  if (!connected && !lost_) {
    // Lost under another copy of the layer on the same connection.
    lost_ = true;
    lostInTransaction_ = knownInTransaction_;
  }
  if (lostInTransaction_) throw ConnectionLostError(true);
  if (lost_) Reopen();
}

void PgHandle::RaiseIfLost(const std::string& sqlState, bool inTransaction) {
  if (PQstatus(conn_) == CONNECTION_OK && !IsConnectionGoneState(sqlState)) return;
  lost_ = true;
  lostInTransaction_ = inTransaction;
  knownInTransaction_ = false;
  throw ConnectionLostError(inTransaction);
}

void PgHandle::NoteTransactionState() {
  const PGTransactionStatusType status = PQtransactionStatus(conn_);
  knownInTransaction_ = status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void PgHandle::Reopen() {
  PQreset(conn_);
  if (PQstatus(conn_) != CONNECTION_OK) throw PgConnectError(conn_, AddressOf(conn_));
  lost_ = false;
  knownInTransaction_ = false;
  TakeUp(true);
}

void PgHandle::TakeUp(bool restoreRows) {
  backendPid_ = PQbackendPID(conn_);
  ++generation_;
  clockSent_ = 0;
  session_.ForgetTemporaryTables();
  // Tables another copy made again are there already, with their rows.
  if (!restoreRows) session_.ReadTemporaryTables();
  ApplySettings();
  CreateTemporaryTables();
  if (restoreRows) RestoreRows();
}

void PgHandle::RestoreRows() {
  std::vector<Command> commands;
  const std::vector<PgSessionRows::Insert> inserts = rows_.Restoring();
  for (const PgSessionRows::Insert& insert : inserts) {
    Command command;
    command.kind = Command::Kind::Prepared;
    command.text = "";  // the unnamed statement, prepared by the command before
    Command prepare;
    prepare.kind = Command::Kind::Prepare;
    prepare.text = insert.sql;
    commands.push_back(std::move(prepare));
    command.preparedSql = &insert.sql;
    for (const auto& value : insert.values) command.values.push_back(value ? value->c_str() : nullptr);
    commands.push_back(std::move(command));
  }
  if (!commands.empty()) RunCommands(commands, "INSERT");
}

}  // namespace korva::sql
