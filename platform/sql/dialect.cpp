#include "platform/sql/dialect.h"

#include <cstdio>

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/sql/column_catalog.h"
#include "platform/sql/column_types.h"
#include "platform/sql/connection_impl.h"
#include "platform/sql/functions/oracle_functions.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/session_context.h"
#include "platform/sql/registered_functions.h"
#include "platform/sql/schema_names.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sqlite_values.h"
#include "platform/sql/table_function_module.h"

namespace korva::sql {
namespace {

std::mutex registryMutex;
std::map<sqlite3*, DialectState*>& States() {
  static std::map<sqlite3*, DialectState*> states;
  return states;
}

DialectState* StateOf(sqlite3_context* context) { return static_cast<DialectState*>(sqlite3_user_data(context)); }

void Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    sqlite3_free(message);
    ThrowSqliteError(db, sql);
  }
}

std::string SqlQuote(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("''") : std::string(1, c);
  return result + "'";
}

// Advances a sequence in the database and returns the new value. A sequence of a linked
// database is named "KEY@LINK" and lives in that database's sequence table. The value is read
// back by a statement of its own rather than through RETURNING, which builds and drops a
// temporary table at every advance. The read gives this update's value: a sequence advances
// only while a statement of this session runs (NEXTVAL is a function of it), and until that
// statement ends the session reads the database as its own update left it, whatever another
// session writes meanwhile.
//
// The advance is a write of the session's transaction, so a rollback (of the transaction, a
// savepoint or a failing statement) takes it back, while a number NEXTVAL gave must never be
// given again. `drawn` is the number this session drew last (nullptr before its first draw):
// when the same sequence stands at or before it, the sequence is moved past it first. Only this
// session can have moved it back, since SQLite lets one writer at a time hold the database.
DrawnNumber AdvanceSequence(DialectState& state, const std::string& name, const DrawnNumber* drawn) {
  const size_t at = name.find('@');
  const std::string schema = at == std::string::npos ? "main" : name.substr(at + 1);
  const std::string key = at == std::string::npos ? name : name.substr(0, at);
  const std::string table = "\"" + schema + "\".korva_sequences";
  const KeptStatement advance(state, "UPDATE " + table +
                                         " SET last_value = CASE WHEN last_value IS NULL THEN start_value "
                                         "ELSE last_value + increment END WHERE name = ?1");
  const KeptStatement read(state, "SELECT last_value, increment, rowid FROM " + table + " WHERE name = ?1");
  sqlite3* db = state.Db();
  sqlite3_stmt* statement = advance.Get();
  sqlite3_stmt* value = read.Get();
  if (statement == nullptr || value == nullptr) throw EDatabaseError(sqlite3_errmsg(db));
  sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(statement);
  const bool advanced = rc == SQLITE_DONE && sqlite3_changes(db) > 0;
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_reset(statement);
  if (!message.empty()) throw EDatabaseError(message);
  if (!advanced) throw OraError(kSequenceMissingCode, "sequence does not exist: " + name);
  sqlite3_bind_text(value, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(value);
  if (rc != SQLITE_ROW) {
    message = rc == SQLITE_DONE ? "sequence does not exist: " + name : sqlite3_errmsg(db);
    sqlite3_reset(value);
    throw EDatabaseError(message);
  }
  DrawnNumber next{sqlite3_column_int64(value, 0), sqlite3_column_int64(value, 2)};
  const int64_t increment = sqlite3_column_int64(value, 1);
  sqlite3_reset(value);
  const bool behind = drawn != nullptr && drawn->sequenceRow == next.sequenceRow &&
                      (increment > 0 ? next.value <= drawn->value : increment < 0 && next.value >= drawn->value);
  if (!behind) return next;
  next.value = drawn->value + increment;
  const KeptStatement move(state, "UPDATE " + table + " SET last_value = ?2 WHERE name = ?1");
  if (move.Get() == nullptr) throw EDatabaseError(sqlite3_errmsg(db));
  sqlite3_bind_text(move.Get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(move.Get(), 2, next.value);
  rc = sqlite3_step(move.Get());
  message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_reset(move.Get());
  if (!message.empty()) throw EDatabaseError(message);
  return next;
}

}  // namespace

void KeepDrawnNumbers(DialectState& state, const std::set<std::string>& sequences) {
  for (const std::string& name : sequences) {
    const auto drawn = state.currentValues.find(name);
    if (drawn == state.currentValues.end()) continue;
    const size_t at = name.find('@');
    const std::string schema = at == std::string::npos ? "main" : name.substr(at + 1);
    const std::string key = at == std::string::npos ? name : name.substr(0, at);
    // Only the row the number came from (a sequence made again is another row), and only where
    // it stands at or before the number.
    const KeptStatement keep(state, "UPDATE \"" + schema +
                                        "\".korva_sequences SET last_value = ?2 WHERE name = ?1 AND rowid = ?3 AND "
                                        "(last_value IS NULL OR (increment > 0 AND last_value < ?2) OR "
                                        "(increment < 0 AND last_value > ?2))");
    sqlite3_stmt* statement = keep.Get();
    if (statement == nullptr) throw EDatabaseError(sqlite3_errmsg(state.Db()));
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, drawn->second.value);
    sqlite3_bind_int64(statement, 3, drawn->second.sequenceRow);
    if (sqlite3_step(statement) != SQLITE_DONE) ThrowSqliteError(state.Db(), "UPDATE korva_sequences");
  }
}

namespace {

void OraNextval(sqlite3_context* context, int argc, sqlite3_value** argv) {
  DialectState* state = StateOf(context);
  std::string name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  int slot = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
  try {
    SequenceRowState* row = state->activeSequences ? &(*state->activeSequences)[name] : nullptr;
    uint64_t bit = uint64_t{1} << (slot & 63);
    auto current = state->currentValues.find(name);
    int64_t value;
    if (row && row->started && !(row->usedSlots & bit)) {
      row->usedSlots |= bit;
      value = row->value;
    } else {
      const bool drewBefore = current != state->currentValues.end();
      const DrawnNumber next = AdvanceSequence(*state, name, drewBefore ? &current->second : nullptr);
      if (sqlite3_get_autocommit(state->Db()) == 0) state->drawnInTransaction.insert(name);
      if (drewBefore)
        current->second = next;
      else
        state->currentValues.emplace(name, next);
      value = next.value;
      if (row) {
        row->started = true;
        row->value = value;
        row->usedSlots = bit;
      }
    }
    sqlite3_result_int64(context, value);
  } catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
  }
}

void OraCurrval(sqlite3_context* context, int, sqlite3_value** argv) {
  DialectState* state = StateOf(context);
  std::string name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  auto found = state->currentValues.find(name);
  if (found == state->currentValues.end()) {
    std::string message = "ORA-08002: sequence " + name + ".CURRVAL is not yet defined in this session";
    return sqlite3_result_error(context, message.c_str(), -1);
  }
  sqlite3_result_int64(context, found->second.value);
}

void OraUser(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_text(context, StateOf(context)->userName.c_str(), -1, SQLITE_TRANSIENT);
}

void OraUid(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_int64(context, StateOf(context)->userId); }

// SYS_CONTEXT('USERENV', parameter): what a session knows of itself. The database and the
// client run on the same machine, so the server's host is the client's; the database's name is
// its file's name without folder and extension. Other namespaces and parameters are null.
void SysContext(sqlite3_context* context, int, sqlite3_value** argv) {
  const unsigned char* space = sqlite3_value_text(argv[0]);
  const unsigned char* parameter = sqlite3_value_text(argv[1]);
  if (space == nullptr || parameter == nullptr) return sqlite3_result_null(context);
  auto upper = [](const unsigned char* text) {
    std::string result(reinterpret_cast<const char*>(text));
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
  };
  if (upper(space) != "USERENV") return sqlite3_result_null(context);
  const std::string name = upper(parameter);
  std::string value;
  if (name == "SESSION_USER" || name == "CURRENT_USER" || name == "CURRENT_SCHEMA") {
    value = StateOf(context)->userName;
  } else if (name == "OS_USER") {
    value = ClientOsUser();
  } else if (name == "HOST" || name == "TERMINAL" || name == "SERVER_HOST") {
    value = ClientHostName();
  } else if (name == "DB_NAME" || name == "INSTANCE_NAME") {
    const char* file = sqlite3_db_filename(sqlite3_context_db_handle(context), "main");
    value = file ? file : "";
    value = value.substr(value.find_last_of('/') + 1);
    value = value.substr(0, value.find('.'));
  } else {
    return sqlite3_result_null(context);
  }
  if (value.empty()) return sqlite3_result_null(context);
  sqlite3_result_text(context, value.c_str(), -1, SQLITE_TRANSIENT);
}

// What one call site of ORA_CALL keeps through a run of its statement, with the function's name
// (a constant of the statement): the function, found once, and the answers of a function that
// answers alike throughout a statement.
struct OraCallSite {
  const ServerFunction* function = nullptr;
  CallSiteAnswers answers;
};

// A stored function of the server stand-in: ORA_CALL('KORVA.PKG.F', args...).
void OraCall(sqlite3_context* context, int argc, sqlite3_value** argv) {
  DialectState* state = StateOf(context);
  OraCallSite unkept;
  auto* site = static_cast<OraCallSite*>(sqlite3_get_auxdata(context, 0));
  if (site == nullptr) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const ServerFunction* function = ServerObjects::Instance().FindFunction(name);
    if (!function) {
      std::string message = "ORA-00904: " + name + ": invalid identifier";
      return sqlite3_result_error(context, message.c_str(), -1);
    }
    // SQLite keeps what is attached to the name while the statement runs (the name is a
    // constant); a site it cannot keep it for finds the function again at each call.
    auto kept = std::make_unique<OraCallSite>();
    kept->function = function;
    sqlite3_set_auxdata(context, 0, kept.release(), [](void* data) { delete static_cast<OraCallSite*>(data); });
    site = static_cast<OraCallSite*>(sqlite3_get_auxdata(context, 0));
    if (site == nullptr) {
      unkept.function = function;
      site = &unkept;
    }
  }
  const ServerFunction* function = site->function;
  std::vector<Variant> args;
  for (int i = 1; i < argc; ++i) args.push_back(ValueToVariant(argv[i]));
  if (function->sameWithinStatement)
    if (const Variant* answer = site->answers.Find(args)) return ResultVariant(context, *answer);
  DataAnswers* sameData = function->sameForTheSameData ? state->SameDataAnswers() : nullptr;
  const std::string key = sameData != nullptr ? DataAnswers::Key(function->name, args) : std::string();
  if (sameData != nullptr)
    if (const std::vector<Variant>* answer = sameData->Find(key)) return ResultVariant(context, answer->front());
  try {
    Variant answer = function->run(state->Inner(), args);
    ResultVariant(context, answer);
    if (function->sameWithinStatement) site->answers.Keep(args, answer);
    // Stamped again: what the function did is part of the state its answer stands for.
    if (sameData != nullptr && (sameData = state->SameDataAnswers()) != nullptr) sameData->Keep(key, {answer});
  } catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
  }
}

// ORA_TYPE_PART(declared type, 'LENGTH' | 'PRECISION' | 'SCALE') for the dictionary views.
void OraTypePart(sqlite3_context* context, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  ColumnInfo info;
  DescribeDeclaredType(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), info);
  std::string part = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  if (part == "LENGTH") {
    int length = info.size;
    if (info.kind == ColumnKind::Date) length = 7;
    else if (IsNumberKind(info.kind)) length = 22;
    return length ? sqlite3_result_int(context, length) : sqlite3_result_null(context);
  }
  if (!IsNumberKind(info.kind) || info.precision == 0) return sqlite3_result_null(context);
  sqlite3_result_int(context, part == "PRECISION" ? info.precision : info.scale);
}

bool HasDialectOfAnotherCopy(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  bool installed = sqlite3_prepare_v2(db, "SELECT ORA_DIALECT()", -1, &statement, nullptr) == SQLITE_OK;
  sqlite3_finalize(statement);
  return installed;
}

void DestroyState(void* pointer) {
  auto* state = static_cast<DialectState*>(pointer);
  {
    std::lock_guard<std::mutex> lock(registryMutex);
    States().erase(state->Db());
  }
  TakeRegisteredFunctions(state->Db());
  delete state;
}

void RegisterHelpers(sqlite3* db, DialectState* state) {
  struct Helper {
    const char* name;
    int argc;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
  };
  static const Helper helpers[] = {
      {"ORA_NEXTVAL", 2, OraNextval, false}, {"ORA_NEXTVAL", 1, OraNextval, false},
      {"ORA_CURRVAL", 1, OraCurrval, false},
      {"ORA_USER", 0, OraUser, false},       {"ORA_UID", 0, OraUid, false},
      {"SYS_CONTEXT", 2, SysContext, false},
      {"ORA_CALL", -1, OraCall, false},      {"ORA_TYPE_PART", 2, OraTypePart, true},
  };
  for (const auto& helper : helpers) {
    int flags = SQLITE_UTF8 | (helper.deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, helper.name, helper.argc, flags, state, helper.fn, nullptr, nullptr, nullptr);
    NoteRegisteredFunction(db, helper.name, helper.argc);
  }
  // The marker owns the state: SQLite destroys it when the connection closes (or when the marker
  // is taken off, which therefore comes last).
  sqlite3_create_function_v2(db, "ORA_DIALECT", 0, SQLITE_UTF8, state, OraUid, nullptr, nullptr, DestroyState);
}

void CreateDictionaryViews(sqlite3* db, const DialectState& state) {
  RefreshUserViews(db, state);
  Exec(db,
       "CREATE TEMP VIEW IF NOT EXISTS dual AS SELECT 'X' AS DUMMY;"
       "CREATE TEMP VIEW IF NOT EXISTS all_tab_columns AS "
       "SELECT upper(substr(m.name, 1, instr(m.name, '.') - 1)) AS OWNER, "
       "upper(substr(m.name, instr(m.name, '.') + 1)) AS TABLE_NAME, upper(p.name) AS COLUMN_NAME, "
       "upper(CASE WHEN instr(p.type, '(') > 0 THEN substr(p.type, 1, instr(p.type, '(') - 1) ELSE p.type END) "
       "AS DATA_TYPE, ORA_TYPE_PART(p.type, 'LENGTH') AS DATA_LENGTH, "
       "ORA_TYPE_PART(p.type, 'PRECISION') AS DATA_PRECISION, ORA_TYPE_PART(p.type, 'SCALE') AS DATA_SCALE, "
       "CASE WHEN p.\"notnull\" OR p.pk THEN 'N' ELSE 'Y' END AS NULLABLE, p.cid + 1 AS COLUMN_ID "
       "FROM (SELECT name FROM main.sqlite_schema WHERE type IN ('table', 'view') "
       "UNION ALL SELECT name FROM temp.sqlite_schema WHERE type IN ('table', 'view')) m "
       "JOIN pragma_table_info(m.name) p WHERE instr(m.name, '.') > 0;");
}

}  // namespace

DialectState::DialectState(sqlite3* db)
    : SessionState(Engine::Sqlite),
      db_(db),
      schemaNames_(std::make_unique<SchemaNames>()),
      columns_(std::make_unique<ColumnCatalog>()) {}
DialectState::~DialectState() = default;

sqlite3_stmt* DialectState::TakeStatement(const std::string& sql) {
  {
    std::lock_guard<std::mutex> lock(keptMutex_);
    auto found = kept_.find(sql);
    if (found != kept_.end()) {
      sqlite3_stmt* statement = found->second;
      kept_.erase(found);
      return statement;
    }
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

void DialectState::GiveBackStatement(const std::string& sql, sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  std::lock_guard<std::mutex> lock(keptMutex_);
  kept_.emplace(sql, statement);
}

std::vector<sqlite3_stmt*> DialectState::TakeKeptStatements() {
  std::lock_guard<std::mutex> lock(keptMutex_);
  std::vector<sqlite3_stmt*> statements;
  for (const auto& [sql, statement] : kept_) statements.push_back(statement);
  kept_.clear();
  return statements;
}

SchemaNames& DialectState::MainSchemaNames() { return *schemaNames_; }
ColumnCatalog& DialectState::Columns() { return *columns_; }

int DialectState::Step(sqlite3_stmt* statement, SequenceContext* sequences) {
  SequenceContext* previous = activeSequences;
  if (sequences != nullptr) activeSequences = sequences;
  const int rc = sqlite3_step(statement);
  activeSequences = previous;
  return rc;
}

// While the handle reads and writes nothing (a statement runs, whatever copy of the layer steps it:
// a module library's steps the statements its screens open; none writes, nor does a transaction
// in progress), the answers stand for the same day, no change written since (by this session's
// statements, the stand-ins' included) and the same version of the database file (what others
// committed).
DataAnswers* DialectState::SameDataAnswers() {
  if (sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_READ) return nullptr;
  unsigned version = 0;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
  // The day, read again once a second.
  const std::time_t second = std::time(nullptr);
  if (second != dayReadAt_) {
    dayReadAt_ = second;
    day_ = static_cast<int64_t>(std::floor(Now()));
  }
  sameData_.Stamp({day_, sqlite3_total_changes64(db_), static_cast<int64_t>(version)});
  return &sameData_;
}

Connection& DialectState::Inner() {
  if (!inner_) inner_ = MakeInnerConnection(db_);
  return *inner_;
}

std::vector<sqlite3_stmt*> DialectState::TakeInnerStatements() {
  if (!inner_) return {};
  return static_cast<ConnectionImpl&>(*inner_).TakeFreeStatements();
}

void ReleaseInnerStatements(sqlite3* db, const DialectState* state) {
  std::vector<sqlite3_stmt*> statements;
  {
    std::lock_guard<std::mutex> lock(registryMutex);
    auto found = States().find(db);
    if (found == States().end() || found->second != state) return;
    statements = found->second->TakeInnerStatements();
    for (sqlite3_stmt* statement : found->second->TakeKeptStatements()) statements.push_back(statement);
  }
  // Outside the lock: the handle's closing, when this is its last statement, takes it again.
  for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
}

std::string DialectState::TableFunctionModule(const std::string& functionName) {
  auto found = modules_.find(functionName);
  if (found != modules_.end()) return found->second;
  // The name carries this state's address: a module library adopting the host's handle links its
  // own copy of the layer, and two copies numbering their modules alike would replace each
  // other's registrations on the one handle.
  char prefix[40];
  std::snprintf(prefix, sizeof prefix, "ora_table_function_%p_", static_cast<const void*>(this));
  std::string module = prefix + std::to_string(modules_.size() + 1);
  RegisterTableFunctionModule(db_, module, functionName, this);
  modules_[functionName] = module;
  return module;
}

void DialectState::DropTableFunctionModules() {
  for (const auto& [functionName, module] : modules_)
    sqlite3_create_module_v2(db_, module.c_str(), nullptr, nullptr, nullptr);
  modules_.clear();
}

DialectState* InstalledState(sqlite3* db) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto found = States().find(db);
  return found == States().end() ? nullptr : found->second;
}

bool HasDialect(sqlite3* db) { return HasDialectOfAnotherCopy(db); }

void ReleaseDialect(sqlite3* db) {
  DialectState* state = nullptr;
  {
    std::lock_guard<std::mutex> lock(registryMutex);
    auto found = States().find(db);
    if (found == States().end()) return;
    state = found->second;
  }
  state->DropTableFunctionModules();
  for (sqlite3_stmt* statement : state->TakeInnerStatements()) sqlite3_finalize(statement);
  for (sqlite3_stmt* statement : state->TakeKeptStatements()) sqlite3_finalize(statement);
  std::vector<RegisteredFunction> functions = TakeRegisteredFunctions(db);
  if (functions.empty()) {
    // Another copy owns the dialect on this handle: forget only this copy's state.
    {
      std::lock_guard<std::mutex> lock(registryMutex);
      States().erase(db);
    }
    delete state;
    return;
  }
  // Taking off the marker (last in the list) runs DestroyState, which frees the state.
  for (const auto& [name, argCount] : functions)
    sqlite3_create_function_v2(db, name.c_str(), argCount, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void RefreshUserViews(sqlite3* db, const DialectState& state) {
  std::string users;
  int id = 0;
  std::vector<std::string> names = ServerObjects::Instance().Schemas();
  if (std::find(names.begin(), names.end(), state.userName) == names.end()) names.push_back(state.userName);
  for (const auto& name : names) {
    if (!users.empty()) users += " UNION ALL ";
    users += "SELECT " + SqlQuote(name) + " AS USERNAME, " + std::to_string(++id) + " AS USER_ID, NULL AS CREATED";
  }
  Exec(db, "DROP VIEW IF EXISTS temp.all_users; CREATE TEMP VIEW all_users AS " + users);
}

void CreateTemporaryTables(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT ddl FROM main.korva_temporary_tables ORDER BY rowid", -1, &statement,
                         nullptr) != SQLITE_OK)
    throw EDatabaseError(sqlite3_errmsg(db));
  std::vector<std::string> ddl;
  while (sqlite3_step(statement) == SQLITE_ROW)
    ddl.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  for (const auto& sql : ddl) Exec(db, sql);
}

bool HasDatabaseLink(sqlite3* db, const std::string& link) {
  return !link.empty() && sqlite3_db_filename(db, link.c_str()) != nullptr;
}

void AttachDatabaseLinks(sqlite3* db) {
  // SQLite attaches nothing inside a transaction; the links are attached by the next session.
  if (sqlite3_get_autocommit(db) == 0) return;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name, target FROM main.korva_database_links ORDER BY name", -1, &statement,
                         nullptr) != SQLITE_OK)
    throw EDatabaseError(sqlite3_errmsg(db));
  std::vector<std::pair<std::string, std::string>> links;
  while (sqlite3_step(statement) == SQLITE_ROW)
    links.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                       reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  sqlite3_finalize(statement);
  const char* mainFile = sqlite3_db_filename(db, "main");
  const std::filesystem::path folder =
      mainFile && *mainFile ? std::filesystem::path(mainFile).parent_path() : std::filesystem::path();
  for (const auto& [name, target] : links) {
    if (HasDatabaseLink(db, name)) continue;
    std::filesystem::path file(target);
    if (file.is_relative()) file = folder / file;
    // A link whose database is missing stays unattached: attaching would create an empty file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ?2", -1, &statement, nullptr) != SQLITE_OK)
      throw EDatabaseError(sqlite3_errmsg(db));
    sqlite3_bind_text(statement, 1, file.string().c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    // A file that is no database (or one too many attached) leaves the link unattached as well:
    // the session still opens, and a statement through the link fails naming it.
    sqlite3_step(statement);
    sqlite3_finalize(statement);
  }
}

DialectState& InstallDialect(sqlite3* db) {
  {
    std::lock_guard<std::mutex> lock(registryMutex);
    auto found = States().find(db);
    if (found != States().end()) return *found->second;
  }
  auto* state = new DialectState(db);
  {
    std::lock_guard<std::mutex> lock(registryMutex);
    States()[db] = state;
  }
  // Another copy of this layer in the process may have installed the dialect on the handle
  // already: a module library that adopts the host's handle links its own copy. Its functions
  // (and the state they carry) stay; replacing them would free the other copy's state under it
  // and leave the handle calling into a library that may be unloaded before the handle closes.
  // This copy keeps a state of its own for its statements.
  if (HasDialectOfAnotherCopy(db)) return *state;
  RegisterHelpers(db, state);
  // A double-quoted name that matches nothing must be an error, never a string.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  RegisterOracleFunctions(db);
  NoteRegisteredFunction(db, "ORA_DIALECT", 0);
  Exec(db,
       "PRAGMA case_sensitive_like = ON;"
       "CREATE TABLE IF NOT EXISTS main.korva_sequences (name TEXT PRIMARY KEY, start_value INTEGER NOT NULL, "
       "increment INTEGER NOT NULL, last_value INTEGER);"
       "CREATE TABLE IF NOT EXISTS main.korva_temporary_tables (name TEXT PRIMARY KEY, ddl TEXT NOT NULL);"
       "CREATE TABLE IF NOT EXISTS main.korva_database_links (name TEXT PRIMARY KEY, target TEXT NOT NULL);");
  CreateDictionaryViews(db, *state);
  CreateTemporaryTables(db);
  AttachDatabaseLinks(db);
  return *state;
}

}  // namespace korva::sql
