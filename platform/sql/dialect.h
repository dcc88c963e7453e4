#pragma once
// The per-connection side of the dialect on SQLite: what is installed on a SQLite handle (Oracle
// functions, the layer's own helper functions, case-sensitive LIKE, the sequence and
// temporary-table catalogs, the dictionary views, the private temporary tables) and the session
// state kept for it (CURRVAL values, the catalog as SQLite answers it, besides what every
// engine's session keeps: session_state.h).
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/server_objects.h"
#include "platform/sql/session_state.h"

struct sqlite3;
struct sqlite3_stmt;

namespace korva::sql {

class Connection;
class SchemaNames;
class ColumnCatalog;
struct Translation;

// NEXTVAL gives one value per row however often a statement names the sequence: each reference
// has a slot, and the sequence advances when a slot that already took the current value asks
// again (the next row).
struct SequenceRowState {
  int64_t value = 0;
  uint64_t usedSlots = 0;
  bool started = false;
};
using SequenceContext = std::map<std::string, SequenceRowState>;

// The last number a session drew from a sequence, and the row of the sequence table it came
// from: a sequence dropped and created again under the same name is another row.
struct DrawnNumber {
  int64_t value = 0;
  int64_t sequenceRow = 0;
};

class DialectState : public SessionState {
 public:
  explicit DialectState(sqlite3* db);
  ~DialectState() override;

  sqlite3* Db() const { return db_; }
  // CURRVAL per sequence, this session: the last number it drew, which no later NEXTVAL of that
  // sequence gives again, also after a rollback took the sequence's advance back.
  std::map<std::string, DrawnNumber> currentValues;
  // The sequences this session advanced since its transaction began: a rollback takes their
  // advance back with the rest, and KeepDrawnNumbers moves them past what was drawn again.
  std::set<std::string> drawnInTransaction;
  SequenceContext* activeSequences = nullptr;     // the statement being stepped, when it uses NEXTVAL
  // The nested scopes of screens working inside a transaction another holds, innermost last
  // (Connection::BeginNestedScope): the savepoint each took ("" when it began outside any
  // transaction) and the count of transactions begun when it took it.
  struct NestedScope {
    std::string savepoint;
    uint64_t transaction = 0;
  };
  std::vector<NestedScope> nestedScopes;
  uint64_t transactionsBegun = 0;

  // sqlite3_step of `statement`, with `sequences` (nullptr when the statement uses no NEXTVAL) as
  // the active sequences while it runs; returns sqlite3_step's code.
  int Step(sqlite3_stmt* statement, SequenceContext* sequences);
  // What the stand-ins read while the data stays as it is (DataAnswers), while a statement reads;
  // null when none runs, or the handle writes.
  DataAnswers* SameDataAnswers();

  // The catalog (session_state.h), read from SQLite's schema tables (sqlite_catalog.cpp).
  std::shared_ptr<const std::vector<ColumnInfo>> TableColumns(const std::string& name, const std::string& link,
                                                              const std::string& table) override;
  std::vector<std::string> TemporaryTablesNamed(const std::string& name) override;
  std::vector<std::string> ObjectsNamed(const std::string& name) override;
  std::vector<std::string> SequencesNamed(const std::string& key, const std::string& link) override;
  bool HasDatabaseLink(const std::string& link) override;

  // The layer's own statements (a sequence's advance, catalog reads), prepared once per handle:
  // Take gives a kept statement of that text, or prepares one (nullptr when it does not
  // prepare); GiveBack resets it and keeps it for the next Take. A statement is taken while it
  // runs, so one run inside another's step (a trigger's NEXTVAL) prepares a second copy.
  sqlite3_stmt* TakeStatement(const std::string& sql);
  void GiveBackStatement(const std::string& sql, sqlite3_stmt* statement);
  // Gives up the kept statements; the caller finalizes them (before the handle closes: a handle
  // with a statement left would not close, and before this copy of the layer lets it go).
  std::vector<sqlite3_stmt*> TakeKeptStatements();

  // The main schema's object names, for resolving unqualified table names.
  SchemaNames& MainSchemaNames();
  // The tables' columns as translations read them, kept while the handle's schemas stand.
  ColumnCatalog& Columns();

  // A connection object the stand-ins receive.
  Connection& Inner();
  // Gives up the inner connection's statements kept for reuse; the caller finalizes them.
  std::vector<sqlite3_stmt*> TakeInnerStatements();
  // Registers the virtual-table module of a table function once per connection; returns its name.
  std::string TableFunctionModule(const std::string& functionName);
  // Takes the table-function modules this state registered off its handle.
  void DropTableFunctionModules();

 private:
  sqlite3* db_;
  std::mutex keptMutex_;
  std::unordered_multimap<std::string, sqlite3_stmt*> kept_;
  std::unique_ptr<SchemaNames> schemaNames_;
  std::unique_ptr<ColumnCatalog> columns_;
  std::unique_ptr<Connection> inner_;
  std::map<std::string, std::string> modules_;
  DataAnswers sameData_;
  std::time_t dayReadAt_ = 0;
  int64_t day_ = 0;
};

// A statement of the layer's own taken from a state for one use and given back at the end.
class KeptStatement {
 public:
  KeptStatement(DialectState& state, std::string sql)
      : state_(state), sql_(std::move(sql)), statement_(state.TakeStatement(sql_)) {}
  ~KeptStatement() {
    if (statement_) state_.GiveBackStatement(sql_, statement_);
  }
  KeptStatement(const KeptStatement&) = delete;
  KeptStatement& operator=(const KeptStatement&) = delete;
  // nullptr when the text did not prepare (sqlite3_errmsg tells why).
  sqlite3_stmt* Get() const { return statement_; }

 private:
  DialectState& state_;
  std::string sql_;
  sqlite3_stmt* statement_;
};

// Moves each of the sequences named past the number this session last drew from it, where a
// rollback (of the transaction, a savepoint or a failed statement) took the sequence back: a
// number NEXTVAL gave is never given again, by this session or another. A write of the
// transaction in progress, or one of its own outside any.
void KeepDrawnNumbers(DialectState& state, const std::set<std::string>& sequences);

// Installs the dialect on a handle (idempotent) and returns its state.
DialectState& InstallDialect(sqlite3* db);
// This copy's state on the handle, nullptr when this copy did not install the dialect there.
DialectState* InstalledState(sqlite3* db);
// Whether any copy of this layer installed the dialect on the handle.
bool HasDialect(sqlite3* db);
// Gives back a handle this copy of the layer installed the dialect on but does not own (a module
// library's view of the host's handle, before the library is unloaded): takes off every function
// and module this copy registered on it and frees its state, so the handle keeps working with
// plain SQL and calls no code of this copy. When another copy installed the dialect, only this
// copy's state and modules go. Functions in use by a statement still running cannot be taken off.
void ReleaseDialect(sqlite3* db);
// Finalizes the statements `state` keeps for reuse (its inner connection's and the layer's own
// kept statements), when `state` is still the dialect state of `db` (the handle may have closed
// and freed it), so that the handle can close. Finalizing the last statement of a handle closed meanwhile frees the state.
void ReleaseInnerStatements(sqlite3* db, const DialectState* state);
// Rebuilds ALL_USERS after the session's user changed.
void RefreshUserViews(sqlite3* db, const DialectState& state);
// Creates this connection's copies of the global temporary tables recorded in the catalog.
void CreateTemporaryTables(sqlite3* db);

// Attaches, under its own name, every database link of the catalog whose database file exists
// and is not attached yet; a relative file name is taken from the main database's folder. A link
// that cannot be attached stays unattached (as on the original, a link is only checked when used).
void AttachDatabaseLinks(sqlite3* db);
// Whether the database link is attached to the handle (its statements can run).
bool HasDatabaseLink(sqlite3* db, const std::string& link);

// Name of the table that holds the sequences, of the catalog of global temporary tables and of
// the catalog of database links.
inline constexpr const char* kSequenceTable = "korva_sequences";
inline constexpr const char* kTemporaryTableCatalog = "korva_temporary_tables";
inline constexpr const char* kDatabaseLinkCatalog = "korva_database_links";

}  // namespace korva::sql
