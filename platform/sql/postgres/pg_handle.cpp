#include "platform/sql/postgres/pg_handle.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/base/exceptions.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/sql/postgres/pg_errors.h"
#include "platform/sql/postgres/pg_names.h"
#include "platform/sql/postgres/pg_statement_watch.h"
#include "platform/sql/postgres/pg_values.h"
#include "platform/sql/sql_error.h"

namespace korva::sql {

namespace {

constexpr size_t kMaxPrepared = 1024;
constexpr const char* kStatementSavepoint = "korva_statement";

std::string ErrorState(const PGresult* result) {
  const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  return state != nullptr ? state : "";
}

std::string ErrorMessage(PGconn* conn, const PGresult* result) {
  const char* primary = result != nullptr ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  // A NULL in a column that takes none: the table as the layer names it (the server's message
  // names it without its schema), so that the error names the column as Oracle does.
  const auto field = [result](int code) {
    const char* value = result != nullptr ? PQresultErrorField(result, code) : nullptr;
    return value != nullptr ? std::string(value) : std::string();
  };
  if (primary != nullptr && ErrorState(result) == "23502" && !field(PG_DIAG_TABLE_NAME).empty() &&
      !field(PG_DIAG_COLUMN_NAME).empty())
    return "null value in column \"" + field(PG_DIAG_COLUMN_NAME) + "\" of relation \"" +
           LayerNameOf(field(PG_DIAG_SCHEMA_NAME), field(PG_DIAG_TABLE_NAME)) + "\" violates not-null constraint";
  if (primary != nullptr) return primary;
  std::string message = PQerrorMessage(conn);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message.empty() ? "the PostgreSQL server did not answer" : message;
}

bool Failed(const PGresult* result) {
  if (result == nullptr) return true;
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE || status == PGRES_NONFATAL_ERROR;
}

// "could not determine data type of parameter $3": 3.
int IndeterminateParameter(const std::string& message) {
  const size_t at = message.rfind('$');
  return at == std::string::npos ? 0 : std::atoi(message.c_str() + at + 1);
}

// Whether the statement only adds rows (an INSERT that gives nothing back of its own).
bool AddsRowsOnly(const std::string& sql) {
  const size_t start = sql.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || sql.size() - start < 6) return false;
  std::string verb = sql.substr(start, 6);
  for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (verb != "INSERT") return false;
  std::string upper = sql;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find("RETURNING") == std::string::npos;
}

bool IsIntegerOrFloat(unsigned type) {
  return type == pg_type::kInt2 || type == pg_type::kInt4 || type == pg_type::kInt8 || type == pg_type::kFloat4 ||
         type == pg_type::kFloat8;
}

std::mutex handlesMutex;
std::map<PGconn*, std::shared_ptr<PgHandle>>& Handles() {
  static std::map<PGconn*, std::shared_ptr<PgHandle>> handles;
  return handles;
}

}  // namespace

PgHandle::PgHandle(PGconn* conn) : conn_(conn), session_(*this), clockSent_(1), backendPid_(PQbackendPID(conn)) {
  // The names carry this state's address: a module library adopting the host's connection
  // links its own copy of the layer, which must not take the names of the host's statements.
  char prefix[48];
  std::snprintf(prefix, sizeof prefix, "korva_%p_", static_cast<const void*>(this));
  prefix_ = prefix;
}

PgHandle::~PgHandle() = default;

bool PgHandle::InTransaction() const {
  if (lostInTransaction_) return true;
  const PGTransactionStatusType status = PQtransactionStatus(conn_);
  return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

size_t PgHandle::AddPendingSettings(std::vector<Command>& commands) {
  const uint64_t generation = ServerClockGeneration();
  if (generation == clockSent_) return 0;
  const std::optional<TDateTime> fixed = FixedServerClock();
  Command clock;
  clock.text = "SELECT pg_catalog.set_config('korva.server_clock', $1, false)";
  clock.params = {fixed ? PgTimestampText(*fixed) : std::string()};
  commands.insert(commands.begin(), std::move(clock));
  clockSent_ = generation;
  return 1;
}

std::vector<PgResult> PgHandle::RunCommands(std::vector<Command>& commands, const std::string& original) {
  PgFailure failure;
  std::vector<PgResult> results = TryCommands(commands, failure);
  if (!failure.state.empty() || !failure.message.empty()) ThrowPgError(failure.state, failure.message, original);
  return results;
}

std::vector<PgResult> PgHandle::TryCommands(std::vector<Command>& commands, PgFailure& failure) {
  BeforeRoundTrip();
  const size_t settings = AddPendingSettings(commands);
  for (const Command& command : commands)
    if (command.kind == Command::Kind::Text) WatchStatement(command.text.c_str());
    else if (command.kind == Command::Kind::Prepared) WatchStatement(command.preparedSql->c_str());
  const bool guarded = InTransaction();
  std::vector<PgResult> own;
  if (!guarded && commands.size() == 1 && commands[0].kind == Command::Kind::Prepared) {
    // A lone statement outside a transaction is its own: one exchange, nothing to guard.
    Command& only = commands[0];
    PgResult result(PQexecPrepared(conn_, only.text.c_str(), static_cast<int>(only.values.size()), only.values.data(),
                                   nullptr, nullptr, 0));
    if (Failed(result.get())) {
      failure = {ErrorState(result.get()), ErrorMessage(conn_, result.get())};
      RaiseIfLost(failure.state, false);
      return own;
    }
    own.push_back(std::move(result));
    return own;
  }
  if (PQenterPipelineMode(conn_) != 1) {
    failure = {"", ErrorMessage(conn_, nullptr)};
    RaiseIfLost(failure.state, guarded);
    return own;
  }
  size_t sent = 0;
  auto send = [&](const Command& command) {
    int ok = 0;
    switch (command.kind) {
      case Command::Kind::Text: {
        std::vector<const char*> values;
        for (const std::string& param : command.params) values.push_back(param.c_str());
        ok = PQsendQueryParams(conn_, command.text.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                               nullptr, nullptr, 0);
        break;
      }
      case Command::Kind::Prepared:
        ok = PQsendQueryPrepared(conn_, command.text.c_str(), static_cast<int>(command.values.size()),
                                 command.values.data(), nullptr, nullptr, 0);
        break;
      case Command::Kind::Prepare:
        ok = PQsendPrepare(conn_, command.name.c_str(), command.text.c_str(), static_cast<int>(command.types.size()),
                           command.types.data());
        break;
      case Command::Kind::Describe: ok = PQsendDescribePrepared(conn_, command.name.c_str()); break;
    }
    if (ok == 1) ++sent;
    return ok == 1;
  };
  Command savepoint, release;
  savepoint.text = std::string("SAVEPOINT ") + kStatementSavepoint;
  release.text = std::string("RELEASE SAVEPOINT ") + kStatementSavepoint;
  bool allSent = !guarded || send(savepoint);
  for (const Command& command : commands) allSent = allSent && send(command);
  if (guarded && allSent) allSent = send(release);
  const bool synced = PQpipelineSync(conn_) == 1;

  // Every result, then the synchronisation point; a command after a failed one is "aborted".
  std::vector<PgResult> results;
  PgResult failed;
  size_t received = 0;
  for (;;) {
    PGresult* raw = PQgetResult(conn_);
    if (raw == nullptr) {
      // Between commands; past the last one the connection has nothing more to give.
      if (!synced && received >= sent) break;
      if (PQstatus(conn_) != CONNECTION_OK) break;
      continue;
    }
    PgResult result(raw);
    if (PQresultStatus(raw) == PGRES_PIPELINE_SYNC) break;
    ++received;
    if (Failed(raw) && !failed) failed = std::move(result);
    else results.push_back(std::move(result));
  }
  PQexitPipelineMode(conn_);
  if (failed || !allSent || !synced) {
    failure = {failed ? ErrorState(failed.get()) : "", ErrorMessage(conn_, failed.get())};
    RaiseIfLost(failure.state, guarded);
    if (guarded && InTransaction()) {
      // Only the failed command is undone; the transaction goes on.
      PgResult undo(PQexec(conn_, (std::string("ROLLBACK TO SAVEPOINT ") + kStatementSavepoint + "; RELEASE SAVEPOINT " +
                                   kStatementSavepoint)
                                      .c_str()));
    }
    NoteTransactionState();
    return own;
  }
  NoteTransactionState();
  // The commands' own results: not the savepoint's, nor the settings'.
  const size_t first = (guarded ? 1 : 0) + settings;
  for (size_t i = first; i < first + commands.size() - settings && i < results.size(); ++i)
    own.push_back(std::move(results[i]));
  return own;
}

std::shared_ptr<const PgPrepared> PgHandle::Prepare(const std::string& sql, const std::vector<ColumnKind>& hints,
                                                    const std::string& original, const std::vector<bool>& selected,
                                                    const std::vector<bool>& typeless) {
  // The same text prepared with other types is another statement of the server's.
  std::string key = sql;
  key += '\x1f';
  for (ColumnKind hint : hints) key += static_cast<char>('0' + static_cast<int>(hint));
  const auto found = prepared_.find(key);
  if (found != prepared_.end()) {
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->second;
  }
  std::vector<Oid> types;
  for (ColumnKind hint : hints)
    types.push_back(hint == ColumnKind::Integer || hint == ColumnKind::Float ? pg_type::kNumeric
                    : hint == ColumnKind::Date                               ? pg_type::kTimestamp
                                                                             : 0);
  auto prepared = std::make_shared<PgPrepared>();
  prepared->sql = sql;
  for (size_t i = 0; i < typeless.size() && i < types.size(); ++i) {
    if (!typeless[i] || types[i] != 0) continue;
    types[i] = pg_type::kText;
    prepared->untyped.resize(std::max(prepared->untyped.size(), i + 1), false);
    prepared->untyped[i] = true;
  }
  for (size_t attempt = 0;; ++attempt) {
    prepared->name = prefix_ + std::to_string(++counter_);
    std::vector<Command> commands(2);
    commands[0].kind = Command::Kind::Prepare;
    commands[0].name = prepared->name;
    commands[0].text = sql;
    commands[0].types = types;
    commands[1].kind = Command::Kind::Describe;
    commands[1].name = prepared->name;
    PgFailure failure;
    std::vector<PgResult> results = TryCommands(commands, failure);
    if (!failure.state.empty() || !failure.message.empty()) {
      // A parameter the server cannot type by itself (a bare :p IS NULL, a selected :p) is a text;
      // the server says so as indeterminate (42P18) or, for one it met in a select list before
      // anywhere else, as ambiguous (42P08).
      const bool untyped = failure.state == "42P18" ||
                           (failure.state == "42P08" && failure.message.rfind("could not determine data type", 0) == 0);
      const int parameter = untyped ? IndeterminateParameter(failure.message) : 0;
      if (parameter < 1 || attempt > hints.size()) ThrowPgError(failure.state, failure.message, original);
      types.resize(std::max(types.size(), static_cast<size_t>(parameter)), 0);
      types[static_cast<size_t>(parameter) - 1] = pg_type::kText;
      prepared->untyped.resize(std::max(prepared->untyped.size(), static_cast<size_t>(parameter)), false);
      prepared->untyped[static_cast<size_t>(parameter) - 1] = true;
      continue;
    }
    const PGresult* description = results.back().get();
    prepared->paramTypes.clear();
    bool retype = false;
    for (int i = 0; i < PQnparams(description); ++i) {
      const unsigned type = PQparamtype(description, i);
      prepared->paramTypes.push_back(type);
      // A selected parameter given no type that the server made a text by itself.
      const size_t index = static_cast<size_t>(i);
      if (type == pg_type::kText && (index >= types.size() || types[index] == 0) && index < selected.size() &&
          selected[index]) {
        prepared->untyped.resize(std::max(prepared->untyped.size(), index + 1), false);
        prepared->untyped[index] = true;
      }
      if (IsIntegerOrFloat(type)) {
        types.resize(static_cast<size_t>(PQnparams(description)), 0);
        types[static_cast<size_t>(i)] = pg_type::kNumeric;
        retype = true;
      }
    }
    if (retype) {
      Exec("DEALLOCATE " + prepared->name, original);
      continue;
    }
    for (int i = 0; i < PQnfields(description); ++i) {
      prepared->columnNames.emplace_back(PQfname(description, i));
      prepared->columnTypes.push_back(PQftype(description, i));
    }
    prepared->preparedIn = generation_;
    break;
  }
  recent_.emplace_front(key, prepared);
  prepared_[key] = recent_.begin();
  // A session building statements with literal values in them would keep them all.
  if (recent_.size() > kMaxPrepared) {
    auto oldest = std::prev(recent_.end());
    if (oldest->second.use_count() == 1) {
      const std::string name = oldest->second->name, returningName = oldest->second->ReturningName();
      const bool onServer = oldest->second->preparedIn == generation_;
      const bool returningOnServer = oldest->second->returningPreparedIn == generation_;
      prepared_.erase(oldest->first);
      recent_.pop_back();
      if (onServer) Exec("DEALLOCATE " + name, original);
      if (returningOnServer) Exec("DEALLOCATE " + returningName, original);
    }
  }
  return prepared;
}

PgResult PgHandle::Execute(const PgPrepared& prepared, const std::vector<std::optional<std::string>>& params,
                           const std::string& original, bool writeLock, const std::string& temporaryTable) {
  BeforeRoundTrip();
  std::vector<Command> commands;
  // The commands of one round trip outside a transaction run in one implicit transaction, which
  // the lock lasts.
  if (writeLock && !InTransaction()) {
    Command lock;
    lock.text = kPgWriteLockSql;
    commands.push_back(std::move(lock));
  }
  // A temporary table written outside a transaction: what the session keeps of its rows is
  // brought up to date in the same round trip. An insert gives back the rows it wrote, so that n
  // rows written one by one cost n rows read, not the whole table after each; any other write
  // reads the table back.
  const bool keep = !temporaryTable.empty() && !InTransaction();
  const bool returning = keep && AddsRowsOnly(prepared.sql);
  const bool readBack = keep && !returning;
  if (!temporaryTable.empty() && !keep) rows_.NoteWritten(temporaryTable);
  const std::string returningSql = returning ? prepared.sql + " RETURNING *" : "";
  // Prepared in a session lost since (or, the insert that gives back its rows, not prepared yet
  // with the same parameter types): prepared in this one first.
  uint64_t& preparedIn = returning ? prepared.returningPreparedIn : prepared.preparedIn;
  const std::string name = returning ? prepared.ReturningName() : prepared.name;
  const bool prepare = preparedIn != generation_;
  if (prepare) {
    Command again;
    again.kind = Command::Kind::Prepare;
    again.name = name;
    again.text = returning ? returningSql : prepared.sql;
    again.types.assign(prepared.paramTypes.begin(), prepared.paramTypes.end());
    commands.push_back(std::move(again));
  }
  Command run;
  run.kind = Command::Kind::Prepared;
  run.text = name;
  run.preparedSql = returning ? &returningSql : &prepared.sql;
  for (const auto& param : params) run.values.push_back(param ? param->c_str() : nullptr);
  commands.push_back(std::move(run));
  if (readBack) {
    Command read;
    read.text = PgSessionRows::ReadSql(temporaryTable);
    commands.push_back(std::move(read));
  }
  std::vector<PgResult> results = RunCommands(commands, original);
  if (prepare) preparedIn = generation_;
  if (returning) rows_.Add(temporaryTable, results.back().get());
  if (!readBack) return std::move(results.back());
  rows_.Keep(temporaryTable, results.back().get());
  return std::move(results[results.size() - 2]);
}

void PgHandle::Exec(const std::string& sql, const std::string& original) {
  BeforeRoundTrip();
  WatchStatement(sql.c_str());
  const bool guarded = InTransaction();
  const std::string text = guarded ? std::string("SAVEPOINT ") + kStatementSavepoint + "; " + sql + "; RELEASE SAVEPOINT " +
                                         kStatementSavepoint
                                   : sql;
  PgResult result(PQexec(conn_, text.c_str()));
  if (!Failed(result.get())) {
    NoteTransactionState();
    return;
  }
  const std::string state = ErrorState(result.get()), message = ErrorMessage(conn_, result.get());
  RaiseIfLost(state, guarded);
  if (guarded && InTransaction())
    PgResult(PQexec(conn_, (std::string("ROLLBACK TO SAVEPOINT ") + kStatementSavepoint + "; RELEASE SAVEPOINT " +
                            kStatementSavepoint)
                               .c_str()));
  NoteTransactionState();
  ThrowPgError(state, message, original);
}

void PgHandle::Control(const std::string& sql, const std::string& original) {
  BeforeRoundTrip();
  WatchStatement(sql.c_str());
  const bool inTransaction = InTransaction();
  PgResult result(PQexec(conn_, sql.c_str()));
  if (!Failed(result.get())) {
    NoteTransactionState();
    return;
  }
  const std::string state = ErrorState(result.get());
  RaiseIfLost(state, inTransaction);
  NoteTransactionState();
  ThrowPgError(state, ErrorMessage(conn_, result.get()), original);
}

PgResult PgHandle::Query(const std::string& sql, const std::vector<std::string>& params, const std::string& original) {
  std::vector<Command> commands(1);
  commands[0].text = sql;
  commands[0].params = params;
  std::vector<PgResult> results = RunCommands(commands, original);
  return std::move(results.back());
}

std::vector<std::vector<std::string>> PgHandle::CatalogRows(const std::string& sql,
                                                            const std::vector<std::string>& params) {
  PgResult result = Query(sql, params, sql);
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < PQntuples(result.get()); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < PQnfields(result.get()); ++c) row.emplace_back(PQgetvalue(result.get(), r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

void PgHandle::DeallocateAll() {
  if (PQstatus(conn_) != CONNECTION_OK) return;
  for (const auto& [sql, prepared] : recent_) {
    PgResult(PQexec(conn_, ("DEALLOCATE " + prepared->name).c_str()));
    if (prepared->returningPreparedIn == generation_)
      PgResult(PQexec(conn_, ("DEALLOCATE " + prepared->ReturningName()).c_str()));
  }
  recent_.clear();
  prepared_.clear();
}

std::shared_ptr<PgHandle> HandleOf(PGconn* conn) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto& handle = Handles()[conn];
  if (!handle) handle = std::make_shared<PgHandle>(conn);
  return handle;
}

void ForgetHandle(PGconn* conn) {
  std::shared_ptr<PgHandle> handle;
  {
    std::lock_guard<std::mutex> lock(handlesMutex);
    auto found = Handles().find(conn);
    if (found == Handles().end()) return;
    handle = found->second;
    Handles().erase(found);
  }
  handle->DeallocateAll();
}

}  // namespace korva::sql
