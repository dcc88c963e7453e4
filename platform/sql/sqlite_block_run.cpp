// What the block interpreter runs on SQLite (block_connection.h): translated statements on the
// connection's pool of prepared statements, the block's own transaction, the declared types of
// columns from the table's info.
#include "platform/sql/column_types.h"
#include "platform/sql/connection_impl.h"
#include "platform/sql/sqlite_values.h"

namespace korva::sql {

namespace {

class SqliteRun final : public TranslatedRun {
 public:
  SqliteRun(ConnectionImpl& connection, std::shared_ptr<const Translation> translation, const std::string& text,
            const std::vector<Variant>& values)
      : connection_(connection), translation_(std::move(translation)), text_(text) {
    statement_ = connection_.AcquireStatement(translation_->native, text_);
    for (size_t i = 0; i < values.size(); ++i) BindVariant(statement_, static_cast<int>(i) + 1, values[i]);
  }
  ~SqliteRun() override { connection_.ReleaseStatement(translation_->native, statement_); }

  bool Step() override {
    const int rc = connection_.State().Step(statement_, translation_->usesSequences ? &sequences_ : nullptr);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
      rowsAffected_ = sqlite3_changes64(connection_.Db());
      return false;
    }
    const EDatabaseError error = SqliteError(connection_.Db(), text_);
    sqlite3_reset(statement_);
    connection_.KeepDrawnAfterFailure(sequences_);
    throw error;
  }
  Variant Value(size_t index) const override { return ColumnToVariant(statement_, static_cast<int>(index)); }
  size_t ColumnCount() const override { return static_cast<size_t>(sqlite3_column_count(statement_)); }
  std::string ColumnName(size_t index) const override {
    return sqlite3_column_name(statement_, static_cast<int>(index));
  }
  int64_t RowsAffected() const override { return rowsAffected_; }

 private:
  ConnectionImpl& connection_;
  std::shared_ptr<const Translation> translation_;
  const std::string& text_;
  sqlite3_stmt* statement_ = nullptr;
  SequenceContext sequences_;
  int64_t rowsAffected_ = 0;
};

}  // namespace

std::unique_ptr<TranslatedRun> ConnectionImpl::RunTranslated(std::shared_ptr<const Translation> translation,
                                                             const std::string& text, const std::vector<Variant>& values) {
  return std::make_unique<SqliteRun>(*this, std::move(translation), text, values);
}

// A block that may write begins as a writer: it waits for another session's lock instead of
// failing at its first write after a read.
void ConnectionImpl::BeginBlockTransaction(bool writes) { BeginTransaction(writes ? "BEGIN IMMEDIATE" : "BEGIN"); }

void ConnectionImpl::EndBlockTransaction(bool commit) { EndTransaction(commit); }

bool ConnectionImpl::DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) {
  sqlite3_stmt* statement = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db_, "SELECT type FROM pragma_table_info(?1) WHERE upper(name) = ?2", -1, &statement,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, column.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const char* declared = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      DescribeDeclaredType(declared ? declared : "", info);
      found = true;
    }
  }
  sqlite3_finalize(statement);
  return found;
}

}  // namespace korva::sql
