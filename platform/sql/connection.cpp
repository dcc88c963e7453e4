#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <new>
#include <thread>

#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"
#include "platform/sql/bind_values.h"
#include "platform/sql/column_types.h"
#include "platform/sql/connection_impl.h"
#include "platform/sql/name_case.h"
#include "platform/sql/nls.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/postgres/pg_connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sqlite_values.h"
#include "platform/sql/statement_base.h"

namespace korva::sql {
namespace {

class StatementImpl final : public StatementBase {
 public:
  StatementImpl(ConnectionImpl& connection, std::shared_ptr<const Translation> translation, std::string original)
      : StatementBase(std::move(translation), std::move(original)), connection_(connection) {
    if (translation_->kind == TranslationKind::Query || translation_->kind == TranslationKind::Dml) {
      hash_ = StatementPool::HashOf(translation_->native);
      statement_ = connection_.AcquireStatement(translation_->native, hash_, original_);
      DescribeColumns();
    }
  }

  ~StatementImpl() override {
    if (statement_) sqlite3_reset(statement_);
    try {
      EndOwnTransaction(true);
    } catch (const std::exception&) {
      // A destructor may not raise: the connection undoes a transaction it finds open.
    }
    if (statement_) connection_.ReleaseStatement(translation_->native, hash_, statement_);
  }

  void Execute() override {
    rowsAffected_ = 0;
    switch (translation_->kind) {
      case TranslationKind::Query:
        Reset();
        while (Step()) {
        }
        break;
      case TranslationKind::Dml: {
        Reset();
        CheckBound();
        StepOnce();
        rowsAffected_ = sqlite3_changes64(connection_.Db());
        Reset();
        break;
      }
      case TranslationKind::Script:
        for (const auto& sql : translation_->script) connection_.Exec(sql, original_);
        if (translation_->changesSchema) connection_.State().ClearCache();
        if (translation_->attachesLinks) AttachDatabaseLinks(connection_.Db());
        break;
      case TranslationKind::NoOp: break;
      case TranslationKind::Commit: connection_.Commit(); break;
      case TranslationKind::Rollback: connection_.Rollback(); break;
      case TranslationKind::Block: RunBlock(connection_); break;
    }
  }

  bool Step() override {
    if (!statement_ || translation_->kind != TranslationKind::Query)
      throw EDatabaseError("the statement returns no rows\nStatement: " + MaskSecrets(original_));
    if (finished_) return false;
    if (!running_) {
      CheckBound();
      // A query that writes as it reads (a sequence's next value, a stored function that writes),
      // outside any transaction, is a writer from its start: it waits for another session's lock
      // before it runs, instead of being refused at once when its write, run inside the query,
      // meets another session's (SQLite does not wait there for a lock another session holds or
      // has just given back).
      if ((translation_->usesSequences || translation_->callsWritingFunction) && !connection_.IsInner() &&
          !connection_.InTransaction()) {
        connection_.BeginStatementTransaction();
        ownsTransaction_ = true;
      }
      running_ = true;
    }
    try {
      hasRow_ = StepOnce();
    } catch (...) {
      EndOwnTransaction(false);
      throw;
    }
    if (!hasRow_) {
      finished_ = true;
      EndOwnTransaction(true);
    }
    return hasRow_;
  }

  size_t ColumnCount() const override { return Columns().size(); }
  const ColumnInfo& Column(size_t index) const override { return Columns().at(index); }

  Variant Value(size_t index) const override {
    if (!hasRow_) NoRow();
    sqlite3_value* value = sqlite3_column_value(statement_, static_cast<int>(index));
    if (dateColumns_[index]) return DateValue(value);
    return ValueToVariant(value);
  }

  bool ReadRow(Variant* cells, size_t count, const VarTypeSet* wanted) const override {
    if (!hasRow_) NoRow();
    if (count > dateColumns_.size()) throw EDatabaseError("row read past the last column\nStatement: " + MaskSecrets(original_));
    bool held = true;
    for (size_t i = 0; i < count; ++i) {
      sqlite3_value* value = sqlite3_column_value(statement_, static_cast<int>(i));
      Variant& cell = cells[i];
      const int type = sqlite3_value_type(value);
      if (dateColumns_[i]) {
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) cell.AssignDouble(sqlite3_value_double(value), VarType::Date);
        else cell = DateValue(value);
        held &= cell.IsIn(wanted[i]);
        continue;
      }
      switch (type) {
        case SQLITE_INTEGER: {
          const int64_t number = sqlite3_value_int64(value);
          constexpr VarTypeSet kNumbers = VarTypeBit(VarType::Int64) | VarTypeBit(VarType::Double);
          if ((wanted[i] & kNumbers) == VarTypeBit(VarType::Double)) cell.AssignDouble(static_cast<double>(number));
          else cell.AssignInt64(number);
          break;
        }
        case SQLITE_FLOAT: cell.AssignDouble(sqlite3_value_double(value)); break;
        case SQLITE_TEXT: {
          // In this order: the text's length is only known once SQLite has it as text.
          const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
          cell.AssignString(text, static_cast<size_t>(sqlite3_value_bytes(value)));
          break;
        }
        default: cell = ValueToVariant(value); break;
      }
      held &= cell.IsIn(wanted[i]);
    }
    return held;
  }

  void Reset() override {
    if (statement_) sqlite3_reset(statement_);
    // A query left before its last row keeps what it wrote, as SQLite keeps the writes of a
    // statement reset outside a transaction.
    EndOwnTransaction(true);
    running_ = false;
    finished_ = false;
    hasRow_ = false;
    sequences_.clear();
  }

 private:
  void Bound(size_t index, const Variant& value) override {
    if (!statement_) return;
    if (running_) Reset();
    BindVariant(statement_, static_cast<int>(index) + 1, value);
  }

  bool StepOnce() {
    int rc = connection_.State().Step(statement_, translation_->usesSequences ? &sequences_ : nullptr);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const EDatabaseError error = SqliteError(connection_.Db(), original_);
    sqlite3_reset(statement_);
    running_ = false;
    connection_.KeepDrawnAfterFailure(sequences_);
    throw error;
  }

  // A value of a date column: numbers are day numbers, a text is read as the session writes
  // dates (kept as text when it is none).
  static Variant DateValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: return Variant::FromDate(sqlite3_value_double(value));
      case SQLITE_TEXT: {
        double day;
        Variant text = ValueToVariant(value);
        if (ParseNlsDate(std::string(text.RawString()), day)) return Variant::FromDate(day);
        return text;
      }
      default: return ValueToVariant(value);
    }
  }

  // The translation's description of the result when it has one for every column (shared by
  // every statement of the text, not copied), else the one read from SQLite here.
  const std::vector<ColumnInfo>& Columns() const { return described_ ? *described_ : columns_; }

  void DescribeColumns() {
    int count = sqlite3_column_count(statement_);
    if (translation_->kind != TranslationKind::Query) return;
    if (static_cast<int>(translation_->columns.size()) == count) {
      described_ = &translation_->columns;
    } else {
      for (int i = 0; i < count; ++i) {
        ColumnInfo info;
        const char* declared = sqlite3_column_decltype(statement_, i);
        DescribeDeclaredType(declared ? declared : "", info);
        info.name = AsciiUpper(sqlite3_column_name(statement_, i));
        if (const char* table = sqlite3_column_table_name(statement_, i)) info.table = table;
        if (const char* origin = sqlite3_column_origin_name(statement_, i)) info.tableColumn = AsciiUpper(origin);
        columns_.push_back(std::move(info));
      }
    }
    for (const ColumnInfo& column : Columns()) dateColumns_.push_back(column.kind == ColumnKind::Date);
  }

  // Ends the transaction the query began for itself, if it did.
  void EndOwnTransaction(bool commit) {
    if (!ownsTransaction_) return;
    ownsTransaction_ = false;
    if (statement_) sqlite3_reset(statement_);
    connection_.EndStatementTransaction(commit);
  }

  ConnectionImpl& connection_;
  sqlite3_stmt* statement_ = nullptr;
  bool ownsTransaction_ = false;  // began a transaction of its own (Step)
  size_t hash_ = 0;  // of the SQLite text, for the pool
  std::vector<ColumnInfo> columns_;
  const std::vector<ColumnInfo>* described_ = nullptr;  // kept alive by translation_
  std::vector<unsigned char> dateColumns_;  // per column: a date column
  SequenceContext sequences_;
  bool running_ = false, finished_ = false, hasRow_ = false;
};

}  // namespace

namespace {

// True when a file of the database (its own, its log or its journal) has reached the process's
// file-size limit, less the largest page a write adds: a write that failed may have been refused
// for it. SQLite's own record of the write's errno does not outlive its handling of the failure.
bool AtFileSizeLimit(sqlite3* db) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  const char* file = sqlite3_db_filename(db, "main");
  if (file == nullptr || *file == '\0') return false;
  constexpr rlim_t kLargestWrite = 65536 + 24;  // a page of the largest size and its frame header
  for (const char* suffix : {"", "-wal", "-journal"}) {
    struct stat status {};
    if (stat((std::string(file) + suffix).c_str(), &status) == 0 &&
        static_cast<rlim_t>(status.st_size) + kLargestWrite > limit.rlim_cur)
      return true;
  }
  return false;
}

}  // namespace

// ---- errors ----

namespace {

bool FirstWordIs(const std::string& statement, const char* word) {
  size_t start = 0;
  while (start < statement.size() && std::isspace(static_cast<unsigned char>(statement[start]))) ++start;
  size_t end = start;
  while (end < statement.size() && std::isalpha(static_cast<unsigned char>(statement[end]))) ++end;
  return AsciiUpper(statement.substr(start, end - start)) == word;
}

}  // namespace

EDatabaseError SqliteError(sqlite3* db, const std::string& original) {
  // Another session kept the lock for the whole busy wait: the user may try again, and the
  // statement means nothing to them. A lock met by a statement a function of the dialect runs
  // (a sequence's advance) comes back as that function's error, with SQLite's text.
  std::string message = sqlite3_errmsg(db);
  const int primary = sqlite3_extended_errcode(db) & 0xff;
  if (primary == SQLITE_BUSY || message == sqlite3_errstr(SQLITE_BUSY)) return DatabaseBusyError();
  // The disk the file is on is full, or fails: told as such, without SQLite's text or the statement
  // (also when a function of the dialect met it: a sequence's advance). A write SQLite reports as
  // an I/O error (the shared-memory file of the log growing at the opening, a file's truncation)
  // is a full disk when the system said so, and so is a write past the process's file-size limit.
  const int sistema = sqlite3_system_errno(db);
  const bool semEspaco = IsNoRoomError(sistema);
  const bool ioerr = primary == SQLITE_IOERR || message == sqlite3_errstr(SQLITE_IOERR);
  if (primary == SQLITE_FULL || message == sqlite3_errstr(SQLITE_FULL) ||
      (ioerr && (semEspaco || AtFileSizeLimit(db)))) {
    LogTechnical("SQLite", message);
    return DiskFullError();
  }
  if (ioerr) {
    LogTechnical("SQLite", message);
    return DiskIoError();
  }
  int code = OraCodeOf(message);
  if (code) return EDatabaseError(message, code);
  int extended = sqlite3_extended_errcode(db);
  // A trigger's RAISE(ABORT, 'text') is the database's own refusal, written for the user, as an
  // application error raised on PostgreSQL is: its text as it stands, without the statement.
  if (extended == SQLITE_CONSTRAINT_TRIGGER) return EDatabaseError(message, kApplicationErrorCode);
  if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
    return SqlError(original, "ORA-00001: unique constraint violated (" + message + ")", 1);
  if (extended == SQLITE_CONSTRAINT_NOTNULL) {
    // "NOT NULL constraint failed: korva_ven.pedido.codigo_cliente": the table's own name holds
    // the schema, the column follows the last dot.
    const std::string prefix = "NOT NULL constraint failed: ";
    const size_t dot = message.rfind('.');
    if (message.rfind(prefix, 0) == 0 && dot != std::string::npos && dot > prefix.size())
      return NotNullError(message.substr(prefix.size(), dot - prefix.size()), message.substr(dot + 1), message,
                          original);
    return SqlError(original, "ORA-01400: cannot insert NULL (" + message + ")", kNotNullCode);
  }
  // A connection the host handed over may enforce foreign keys and checks of the ERP's own tables.
  // SQLite does not say which side of a foreign key failed: a DELETE removed a parent row still
  // cited; any other statement wrote a row citing a key that is not there.
  if (extended == SQLITE_CONSTRAINT_FOREIGNKEY) {
    if (FirstWordIs(original, "DELETE"))
      return SqlError(original, "ORA-02292: integrity constraint violated - child record found (" + message + ")",
                      kChildRowsFoundCode);
    return SqlError(original, "ORA-02291: integrity constraint violated - parent key not found (" + message + ")",
                    kParentKeyMissingCode);
  }
  if (extended == SQLITE_CONSTRAINT_CHECK)
    return SqlError(original, "ORA-02290: check constraint violated (" + message + ")", kCheckConstraintCode);
  if (message.rfind("no such table", 0) == 0)
    return SqlError(original, "ORA-00942: table or view does not exist (" + message + ")", 942);
  if (message.rfind("no such column", 0) == 0 || message.rfind("no such function", 0) == 0)
    return SqlError(original, "ORA-00904: invalid identifier (" + message + ")", 904);
  return SqlError(original, message);
}

void ThrowSqliteError(sqlite3* db, const std::string& original) { throw SqliteError(db, original); }

// ---- pool ----

StatementPool::~StatementPool() {
  for (sqlite3_stmt* statement : TakeFree()) sqlite3_finalize(statement);
}

std::vector<sqlite3_stmt*> StatementPool::TakeFree() {
  std::vector<sqlite3_stmt*> statements;
  statements.reserve(recent_.size());
  for (Entry& entry : recent_) statements.push_back(entry.statement);
  recent_.clear();
  free_.clear();
  return statements;
}

sqlite3_stmt* StatementPool::Acquire(const std::string& sql, size_t hash) {
  auto found = free_.find(Key{hash, sql});
  if (found == free_.end()) return nullptr;
  sqlite3_stmt* statement = found->second->statement;
  const auto entry = found->second;
  free_.erase(found);
  recent_.erase(entry);
  return statement;
}

void StatementPool::Release(const std::string& sql, size_t hash, sqlite3_stmt* statement) {
  constexpr size_t kMaxFree = 512, kMaxFreeOfOneText = 4;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (free_.count(Key{hash, sql}) >= kMaxFreeOfOneText) {
    sqlite3_finalize(statement);
    return;
  }
  recent_.push_front(Entry{sql, hash, statement});
  free_.emplace(Key{hash, recent_.front().sql}, recent_.begin());
  if (recent_.size() > kMaxFree) {
    const auto oldest = std::prev(recent_.end());
    auto range = free_.equal_range(Key{oldest->hash, oldest->sql});
    for (auto it = range.first; it != range.second; ++it)
      if (it->second == oldest) {
        free_.erase(it);
        break;
      }
    sqlite3_finalize(oldest->statement);
    recent_.pop_back();
  }
}

// ---- connection ----

// The busy wait: while another session holds the lock, try again every half millisecond at
// first and every two milliseconds after, until the time-out. SQLite's own wait sleeps up to a
// hundred milliseconds between tries, long after a short transaction of the other session ended.
struct BusyWait {
  std::chrono::milliseconds timeout{5000};
  std::chrono::steady_clock::time_point started{};
  std::chrono::steady_clock::time_point last{};  // the latest try
};

namespace {

// A wait for a lock is the run of tries SQLite asks for it, each a few milliseconds after the
// last. SQLite counts the tries from zero again only for some locks (not for those a statement
// run inside another one asks, as a sequence's advance is), so a wait also begins when the last
// try is longer ago than the tries' own pace: otherwise a lock met after an earlier wait would be
// given up at once.
int WaitWhileBusy(void* argument, int attempt) {
  auto* wait = static_cast<BusyWait*>(argument);
  const auto now = std::chrono::steady_clock::now();
  if (attempt == 0 || now - wait->last > std::chrono::milliseconds(100)) wait->started = now;
  wait->last = now;
  if (now - wait->started >= wait->timeout) return 0;
  std::this_thread::sleep_for(attempt < 200 ? std::chrono::microseconds(500) : std::chrono::microseconds(2000));
  return 1;
}

void SetBusyWait(sqlite3* db, std::unique_ptr<BusyWait>& wait, int milliseconds) {
  if (!wait) wait = std::make_unique<BusyWait>();
  wait->timeout = std::chrono::milliseconds(milliseconds);
  sqlite3_busy_handler(db, WaitWhileBusy, wait.get());
}

}  // namespace

ConnectionImpl::ConnectionImpl(sqlite3* db, bool ownsHandle, bool inner, std::unique_ptr<BusyWait> busyWait)
    : db_(db),
      owns_(ownsHandle),
      inner_(inner),
      busyWait_(std::move(busyWait)),
      state_(&InstallDialect(db)),
      pool_(std::make_shared<StatementPool>(db)) {
  HoldBackFileSizeSignal();
}

ConnectionImpl::~ConnectionImpl() {
  // A transaction left open when its own connection closes is undone as Rollback undoes it,
  // keeping the numbers it drew.
  if (owns_ && InTransaction()) {
    try {
      Rollback();
    } catch (const std::exception&) {
      // A destructor may not raise; closing the handle undoes the transaction all the same.
    }
  }
  // The handle may have been closed already (a host closing its handle before the library's
  // connection goes), its dialect state gone with it: the inner statements are found through
  // the handle's registration, never through state_.
  if (!inner_) ReleaseInnerStatements(db_, state_);
  pool_.reset();
  if (owns_) sqlite3_close_v2(db_);
}

sqlite3_stmt* ConnectionImpl::AcquireStatement(const std::string& sql, const std::string& original) {
  return AcquireStatement(sql, StatementPool::HashOf(sql), original);
}

sqlite3_stmt* ConnectionImpl::AcquireStatement(const std::string& sql, size_t hash, const std::string& original) {
  if (sqlite3_stmt* statement = pool_->Acquire(sql, hash)) return statement;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    ThrowSqliteError(db_, original);
  }
  return statement;
}

void ConnectionImpl::ReleaseStatement(const std::string& sql, sqlite3_stmt* statement) {
  pool_->Release(sql, StatementPool::HashOf(sql), statement);
}

void ConnectionImpl::ReleaseStatement(const std::string& sql, size_t hash, sqlite3_stmt* statement) {
  pool_->Release(sql, hash, statement);
}

void ConnectionImpl::Exec(const std::string& sql, const std::string& original) {
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ThrowSqliteError(db_, original);
}

std::unique_ptr<Statement> ConnectionImpl::Prepare(const std::string& oracleSql) {
  try {
    return PrepareOnce(oracleSql);
  } catch (const EDatabaseError& error) {
    if (error.ErrorCode() != 942) throw;
    // A global temporary table created by another connection after this one opened: create
    // this connection's copy and try once more.
    CreateTemporaryTables(db_);
    state_->ClearCache();
    return PrepareOnce(oracleSql);
  }
}

std::unique_ptr<Statement> ConnectionImpl::PrepareOnce(const std::string& oracleSql) {
  std::shared_ptr<const Translation> translation = state_->Cached(oracleSql);
  if (!translation) {
    translation = TranslateText(*state_, oracleSql);
    state_->Store(oracleSql, translation);
  }
  return PrepareTranslated(std::move(translation), oracleSql);
}

std::unique_ptr<Statement> ConnectionImpl::PrepareTranslated(std::shared_ptr<const Translation> translation,
                                                             const std::string& oracleSql) {
  return std::make_unique<StatementImpl>(*this, std::move(translation), oracleSql);
}

void ConnectionImpl::Check(const std::string& oracleSql) {
  std::unique_ptr<Statement> statement = Prepare(oracleSql);
  std::shared_ptr<const Translation> translation = state_->Cached(oracleSql);
  if (translation && translation->kind == TranslationKind::Block) plsql::CheckBlock(*this, *translation->block, oracleSql);
}

int64_t ConnectionImpl::Execute(const std::string& oracleSql,
                                const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = Prepare(oracleSql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  statement->Execute();
  return statement->RowsAffected();
}

std::string ConnectionImpl::DatabaseLink() const { return state_->link; }
bool ConnectionImpl::HasDatabaseLink(const std::string& link) const { return sql::HasDatabaseLink(db_, link); }

void ConnectionImpl::SetSessionUser(const std::string& userName) {
  state_->userName = AsciiUpper(userName);
  RefreshUserViews(db_, *state_);
}

// A transaction started here will write: it takes the write lock at once (waiting for another
// session's), so that its first write never finds the lock taken after it has read.
void ConnectionImpl::StartTransaction() { BeginTransaction("BEGIN IMMEDIATE"); }

// Every transaction the layer begins marks its start with a savepoint, so that a rollback can
// undo its work and still keep the sequences' advances (a number NEXTVAL gave is never given
// again) before it gives the lock back.
void ConnectionImpl::BeginTransaction(const char* begin) {
  Exec(std::string(begin) + "; SAVEPOINT " + kTransactionStart, "START TRANSACTION");
  NoteTransactionBegun();
  state_->drawnInTransaction.clear();
}

// The transaction of one query that writes as it reads: begun as a writer, with the mark of its
// start, so that an undo keeps the sequences' advances as a transaction's does.
void ConnectionImpl::BeginStatementTransaction() {
  Exec(std::string("BEGIN IMMEDIATE; SAVEPOINT ") + kTransactionStart, "START TRANSACTION");
  state_->drawnInTransaction.clear();
}

void ConnectionImpl::EndStatementTransaction(bool commit) {
  if (InTransaction()) EndTransaction(commit);
}

void ConnectionImpl::EndTransaction(bool commit) {
  std::set<std::string> drawn;
  drawn.swap(state_->drawnInTransaction);
  if (commit) {
    // A failed statement of the transaction took its draws back with it.
    KeepDrawnNumbers(*state_, drawn);
    Exec("COMMIT", "COMMIT");
    return;
  }
  if (drawn.empty()) {
    Exec("ROLLBACK", "ROLLBACK");
    return;
  }
  if (sqlite3_exec(db_, (std::string("ROLLBACK TO ") + kTransactionStart).c_str(), nullptr, nullptr, nullptr) ==
      SQLITE_OK) {
    KeepDrawnNumbers(*state_, drawn);
    Exec("COMMIT", "ROLLBACK");
    return;
  }
  // A transaction begun without the layer (by the host, or by a savepoint) has no mark of its start:
  // the numbers are kept by a write of their own right after it.
  Exec("ROLLBACK", "ROLLBACK");
  KeepDrawnNumbers(*state_, drawn);
}

void ConnectionImpl::KeepDrawnAfterFailure(const SequenceContext& sequences) {
  if (InTransaction() || sequences.empty()) return;
  std::set<std::string> drawn;
  for (const auto& [name, row] : sequences) drawn.insert(name);
  KeepDrawnNumbers(*state_, drawn);
}

void ConnectionImpl::NoteTransactionBegun() { ++state_->transactionsBegun; }

std::string ConnectionImpl::HeldSavepoint() const {
  const auto& scopes = state_->nestedScopes;
  if (scopes.empty() || !InTransaction()) return {};
  const DialectState::NestedScope& scope = scopes.back();
  return scope.transaction == state_->transactionsBegun ? scope.savepoint : std::string();
}

// Inside a nested scope a commit keeps the scope's work for the holder and marks where the
// scope's next work begins; a rollback undoes the scope's work since that mark.
void ConnectionImpl::Commit() {
  if (!InTransaction()) return;
  const std::string savepoint = HeldSavepoint();
  if (savepoint.empty()) {
    EndTransaction(true);
    return;
  }
  Exec("RELEASE " + savepoint, "COMMIT");
  Exec("SAVEPOINT " + savepoint, "COMMIT");
}

void ConnectionImpl::Rollback() {
  if (!InTransaction()) return;
  const std::string savepoint = HeldSavepoint();
  if (savepoint.empty()) {
    EndTransaction(false);
    return;
  }
  Exec("ROLLBACK TO " + savepoint, "ROLLBACK");
  KeepDrawnNumbers(*state_, state_->drawnInTransaction);
}

bool ConnectionImpl::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
bool ConnectionImpl::InWriteTransaction() const { return sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE; }

void ConnectionImpl::Savepoint(const std::string& name) { Exec("SAVEPOINT " + name, "SAVEPOINT " + name); }
void ConnectionImpl::ReleaseSavepoint(const std::string& name) { Exec("RELEASE " + name, "RELEASE " + name); }
void ConnectionImpl::RollbackToSavepoint(const std::string& name) {
  Exec("ROLLBACK TO " + name, "ROLLBACK TO " + name);
  KeepDrawnNumbers(*state_, state_->drawnInTransaction);
}

void ConnectionImpl::ExecuteNative(const std::string& script) {
  char* error = nullptr;
  if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
  const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
  sqlite3_free(error);
  // The lock, the disk: as for any statement; anything else with SQLite's own text.
  EDatabaseError mapped = SqliteError(db_, script);
  const int code = mapped.ErrorCode();
  if (code == kDatabaseBusyCode || code == kDiskFullCode || code == kDiskIoErrorCode) throw mapped;
  throw EDatabaseError(message);
}

void ConnectionImpl::BeginNestedScope() {
  auto& scopes = state_->nestedScopes;
  DialectState::NestedScope scope;
  scope.transaction = state_->transactionsBegun;
  if (InTransaction()) {
    scope.savepoint = "korva_screen_" + std::to_string(scopes.size() + 1);
    Exec("SAVEPOINT " + scope.savepoint, "SAVEPOINT");
  }
  scopes.push_back(scope);
}

void ConnectionImpl::EndNestedScope() {
  const std::string savepoint = HeldSavepoint();
  auto& scopes = state_->nestedScopes;
  if (scopes.empty()) return;
  scopes.pop_back();
  if (!savepoint.empty()) Exec("RELEASE " + savepoint, "RELEASE");
}

void ConnectionImpl::SetBusyTimeout(int milliseconds) { SetBusyWait(db_, busyWait_, milliseconds); }

std::unique_ptr<Connection> MakeInnerConnection(sqlite3* db) { return std::make_unique<ConnectionImpl>(db, false, true); }

std::unique_ptr<Connection> Connection::Open(const std::string& path, int busyTimeoutMs) {
  // A write past the process's file-size limit fails and is told as the full disk it amounts to
  // (SqliteError), from the log's shared memory that the opening grows on.
  HoldBackFileSizeSignal();
  if (IsPostgresAddress(path)) return PgConnection::Open(path, busyTimeoutMs);
  sqlite3* db = nullptr;
  // Without a lock of its own: a connection is used by one thread at a time. A session's
  // connection stays with the thread that opened it (the host's thread, on which the libraries
  // do all their work; each thread of the tests and benchmarks opens its own), its statements and
  // its stand-ins' inner connection run on that thread, and nothing hands it to another one.
  // SQLite's serialized mode would take and give back the connection's lock on every call, each
  // column of each row read included.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int system = db ? sqlite3_system_errno(db) : 0;
    sqlite3_close(db);
    LogTechnical("SQLite " + path, message);
    if (rc == SQLITE_FULL || system == ENOSPC || system == EDQUOT) throw DiskFullError();
    throw EDatabaseError("Não foi possível abrir o banco de dados " + path +
                         (rc == SQLITE_NOTADB ? ": o arquivo não é um banco de dados. Verifique o caminho configurado."
                                              : ": verifique se a pasta existe e se o usuário pode ler e gravar nela."));
  }
  try {
    // First of all, before any statement: even reading the schema waits while another session
    // holds the database.
    std::unique_ptr<BusyWait> wait;
    SetBusyWait(db, wait, busyTimeoutMs);
    // Readers never wait for a writer, nor a writer for readers.
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
      ThrowSqliteError(db, "PRAGMA journal_mode = WAL");
    // The session's temporary tables and the journal of a savepoint stay in memory: a PL/SQL
    // block in a transaction runs in a savepoint, which keeps a copy of every page the block
    // changes, and past 64 KiB that copy would go to a temporary file, written page by page.
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    return std::make_unique<ConnectionImpl>(db, true, false, std::move(wait));
  } catch (...) {
    sqlite3_busy_handler(db, nullptr, nullptr);
    sqlite3_close_v2(db);
    throw;
  }
}

std::unique_ptr<Connection> Connection::Adopt(NativeHandle handle) {
  HoldBackFileSizeSignal();
  if (IsPgNativeHandle(handle)) return PgConnection::Adopt(PgConnOf(handle));
  return std::make_unique<ConnectionImpl>(SqliteHandle(handle), false, false);
}

void Connection::ReleaseAdopted(NativeHandle handle) {
  if (IsPgNativeHandle(handle)) PgConnection::Release(PgConnOf(handle));
  else ReleaseDialect(SqliteHandle(handle));
}

sqlite3* SqliteHandle(const Connection& connection) {
  return connection.RunsOn() == Engine::Sqlite ? SqliteHandle(connection.Handle()) : nullptr;
}

}  // namespace korva::sql
