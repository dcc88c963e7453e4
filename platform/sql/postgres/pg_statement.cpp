#include "platform/sql/postgres/pg_statement.h"

#include <cstdlib>

#include "platform/sql/column_types.h"
#include "platform/sql/name_case.h"
#include "platform/sql/postgres/pg_connection.h"
#include "platform/sql/postgres/pg_values.h"
#include "platform/sql/procedure_values.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/translation.h"

namespace korva::sql {

namespace {

ColumnKind KindOfPgType(unsigned type) {
  switch (type) {
    case pg_type::kInt2:
    case pg_type::kInt4:
    case pg_type::kInt8:
    case pg_type::kBool:
    case pg_type::kOid: return ColumnKind::Integer;
    case pg_type::kNumeric:
    case pg_type::kFloat4:
    case pg_type::kFloat8: return ColumnKind::Float;
    case pg_type::kTimestamp:
    case pg_type::kTimestampTz:
    case pg_type::kDate: return ColumnKind::Date;
    case pg_type::kBytea: return ColumnKind::Blob;
    case pg_type::kText: return ColumnKind::Memo;
    default: return ColumnKind::Text;
  }
}

// Whether the statement writes the shared database or locks its rows or tables: preparing it
// already locks its tables, so inside a transaction the database's write lock comes first.
bool TakesWriteLock(const Translation& translation) {
  return (translation.kind == TranslationKind::Dml && !translation.writesTemporary) || translation.locksRows;
}

}  // namespace

std::vector<ColumnInfo> PgDescribedColumns(const PgPrepared& prepared, const Translation& translation) {
  if (translation.columns.size() == prepared.columnTypes.size()) return translation.columns;
  std::vector<ColumnInfo> columns;
  for (size_t i = 0; i < prepared.columnTypes.size(); ++i) {
    ColumnInfo info;
    info.name = AsciiUpper(prepared.columnNames[i]);
    info.kind = KindOfPgType(prepared.columnTypes[i]);
    columns.push_back(std::move(info));
  }
  return columns;
}

std::vector<std::optional<std::string>> PgParameterTexts(const PgPrepared& prepared, const std::vector<Variant>& values) {
  std::vector<std::optional<std::string>> texts;
  texts.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    texts.push_back(PgParameterText(values[i], i < prepared.paramTypes.size() ? prepared.paramTypes[i] : pg_type::kText));
  return texts;
}

// The hints with, for each parameter the server could not type, the kind of the value bound to
// it; empty when that changes none.
std::vector<ColumnKind> RetypedHints(const PgPrepared& prepared, const std::vector<ColumnKind>& hints,
                                     const std::vector<Variant>& values) {
  if (prepared.untyped.empty() || values.size() != hints.size()) return {};
  std::vector<ColumnKind> retyped = hints;
  bool changed = false;
  for (size_t i = 0; i < prepared.untyped.size() && i < values.size(); ++i) {
    if (!prepared.untyped[i]) continue;
    switch (values[i].Type()) {
      case VarType::Date: retyped[i] = ColumnKind::Date; break;
      case VarType::Double:
      case VarType::Currency: retyped[i] = ColumnKind::Float; break;
      case VarType::SmallInt:
      case VarType::Integer:
      case VarType::Int64:
      case VarType::Word:
      case VarType::Byte: retyped[i] = ColumnKind::Integer; break;
      default: continue;
    }
    changed = true;
  }
  return changed ? retyped : std::vector<ColumnKind>{};
}

PgStatement::PgStatement(PgConnection& connection, std::shared_ptr<const Translation> translation, std::string original)
    : StatementBase(std::move(translation), std::move(original)), connection_(connection) {
  if (TakesWriteLock(*translation_)) connection_.TakeWriteLock();
  if (translation_->kind == TranslationKind::Query || translation_->kind == TranslationKind::Dml) {
    prepared_ = connection_.Native().Prepare(translation_->native, translation_->paramHints, original_,
                                             translation_->paramSelected, translation_->paramTypeless);
    if (translation_->kind == TranslationKind::Query) columns_ = PgDescribedColumns(*prepared_, *translation_);
  }
}

void PgStatement::Run() {
  CheckBound();
  // Prepared outside the transaction it runs in, or before the transaction took the lock.
  const bool locks = TakesWriteLock(*translation_);
  if (locks) connection_.TakeWriteLock();
  if (prepared_) {
    const std::vector<ColumnKind> retyped = RetypedHints(*prepared_, translation_->paramHints, binds_);
    if (!retyped.empty()) {
      prepared_ = connection_.Native().Prepare(translation_->native, retyped, original_, {},
                                               translation_->paramTypeless);
      if (translation_->kind == TranslationKind::Query) columns_ = PgDescribedColumns(*prepared_, *translation_);
    }
  }
  result_ = connection_.Native().Execute(*prepared_, PgParameterTexts(*prepared_, binds_), original_, locks,
                                         translation_->temporaryTable);
  rows_ = PQntuples(result_.get());
  row_ = -1;
  running_ = true;
}

void PgStatement::RunScript() {
  PgSession& session = connection_.Native().Session();
  if (translation_->onlyInTransaction && !connection_.InTransaction()) return;
  if (translation_->locksRows) connection_.TakeWriteLock();
  PgHandle& handle = connection_.Native();
  for (const auto& sql : translation_->script) handle.Exec(sql, original_);
  if (!translation_->temporaryTable.empty()) handle.NoteTemporaryWrite(translation_->temporaryTable);
  if (!translation_->createsTemporary.empty()) session.NoteTemporaryTable(translation_->createsTemporary);
  if (!translation_->dropsTable.empty()) {
    session.ForgetTemporaryTable(translation_->dropsTable);
    handle.ForgetTemporaryRows(translation_->dropsTable);
  }
  if (translation_->changesSchema) session.ClearCache();
}

void PgStatement::Execute() {
  rowsAffected_ = 0;
  switch (translation_->kind) {
    case TranslationKind::Query:
      Reset();
      Run();
      break;
    case TranslationKind::Dml: {
      Reset();
      Run();
      rowsAffected_ = std::atoll(PQcmdTuples(result_.get()));
      Reset();
      break;
    }
    case TranslationKind::Script: RunScript(); break;
    case TranslationKind::NoOp: break;
    case TranslationKind::Commit: connection_.Commit(); break;
    case TranslationKind::Rollback: connection_.Rollback(); break;
    case TranslationKind::Block: RunBlock(connection_); break;
  }
}

bool PgStatement::Step() {
  if (!prepared_ || translation_->kind != TranslationKind::Query)
    throw EDatabaseError("the statement returns no rows\nStatement: " + MaskSecrets(original_));
  if (!running_) Run();
  if (row_ + 1 >= rows_) {
    row_ = rows_;
    return false;
  }
  ++row_;
  return true;
}

Variant PgStatement::Value(size_t index) const {
  if (!running_ || row_ < 0 || row_ >= rows_) NoRow();
  const int column = static_cast<int>(index);
  if (PQgetisnull(result_.get(), row_, column)) return Variant::Null();
  return PgResultValue(PQftype(result_.get(), column), PQgetvalue(result_.get(), row_, column),
                       static_cast<size_t>(PQgetlength(result_.get(), row_, column)), columns_.at(index).kind);
}

bool PgStatement::ReadRow(Variant* cells, size_t count, const VarTypeSet* wanted) const {
  if (!running_ || row_ < 0 || row_ >= rows_) NoRow();
  if (count > columns_.size()) throw EDatabaseError("row read past the last column\nStatement: " + MaskSecrets(original_));
  bool held = true;
  for (size_t i = 0; i < count; ++i) {
    const int column = static_cast<int>(i);
    Variant& cell = cells[i];
    if (PQgetisnull(result_.get(), row_, column)) {
      cell = Variant::Null();
    } else {
      AssignPgResultValue(cell, PQftype(result_.get(), column), PQgetvalue(result_.get(), row_, column),
                          static_cast<size_t>(PQgetlength(result_.get(), row_, column)), columns_[i].kind);
      constexpr VarTypeSet kNumbers = VarTypeBit(VarType::Int64) | VarTypeBit(VarType::Double);
      if (cell.Type() == VarType::Int64 && (wanted[i] & kNumbers) == VarTypeBit(VarType::Double))
        cell.AssignDouble(static_cast<double>(cell.RawInt()));
    }
    held &= cell.IsIn(wanted[i]);
  }
  return held;
}

void PgStatement::Reset() {
  result_.reset();
  rows_ = 0;
  row_ = -1;
  running_ = false;
}

}  // namespace korva::sql

namespace korva::sql {

namespace {

// A statement of a block, run with the block's values.
class PgRun final : public TranslatedRun {
 public:
  PgRun(PgConnection& connection, std::shared_ptr<const Translation> translation, const std::string& text,
        const std::vector<Variant>& values)
      : connection_(connection), translation_(std::move(translation)), text_(text) {
    locks_ = TakesWriteLock(*translation_);
    if (locks_) connection_.TakeWriteLock();
    prepared_ = connection_.Native().Prepare(translation_->native, translation_->paramHints, text_,
                                             translation_->paramSelected, translation_->paramTypeless);
    const std::vector<ColumnKind> retyped = RetypedHints(*prepared_, translation_->paramHints, values);
    if (!retyped.empty())
      prepared_ = connection_.Native().Prepare(translation_->native, retyped, text_, {}, translation_->paramTypeless);
    columns_ = PgDescribedColumns(*prepared_, *translation_);
    params_ = PgParameterTexts(*prepared_, values);
  }

  bool Step() override {
    if (!result_) {
      result_ = connection_.Native().Execute(*prepared_, params_, text_, locks_, translation_->temporaryTable);
      // A write gives no rows of its own (an insert into a temporary table gives back what it wrote).
      rows_ = translation_->kind == TranslationKind::Query ? PQntuples(result_.get()) : 0;
      rowsAffected_ = std::atoll(PQcmdTuples(result_.get()));
    }
    if (row_ + 1 >= rows_) return false;
    ++row_;
    return true;
  }
  Variant Value(size_t index) const override {
    const int column = static_cast<int>(index);
    if (PQgetisnull(result_.get(), row_, column)) return Variant::Null();
    return PgResultValue(PQftype(result_.get(), column), PQgetvalue(result_.get(), row_, column),
                         static_cast<size_t>(PQgetlength(result_.get(), row_, column)), columns_.at(index).kind);
  }
  size_t ColumnCount() const override { return columns_.size(); }
  std::string ColumnName(size_t index) const override { return columns_.at(index).name; }
  int64_t RowsAffected() const override { return rowsAffected_; }

 private:
  PgConnection& connection_;
  std::shared_ptr<const Translation> translation_;
  const std::string& text_;
  std::shared_ptr<const PgPrepared> prepared_;
  std::vector<ColumnInfo> columns_;
  std::vector<std::optional<std::string>> params_;
  PgResult result_;
  int rows_ = 0, row_ = -1;
  int64_t rowsAffected_ = 0;
  bool locks_ = false;
};

}  // namespace

std::unique_ptr<TranslatedRun> PgConnection::RunTranslated(std::shared_ptr<const Translation> translation,
                                                           const std::string& text, const std::vector<Variant>& values) {
  return std::make_unique<PgRun>(*this, std::move(translation), text, values);
}

}  // namespace korva::sql

namespace korva::sql {

void PgConnection::RunProcedure(const ServerProcedure& procedure, std::vector<Variant>& args) {
  if (!procedure.runsInServer || !handle_->RunsProcedures()) {
    BlockConnection::RunProcedure(procedure, args);
    return;
  }
  // The procedure's name and its arguments, each typed as its value is; its arguments come back
  // as rows, in order, as they stand once it ran.
  std::string sql = "SELECT kind, value FROM korva_ora.call_procedure($1";
  std::vector<ColumnKind> hints = {ColumnKind::Text};
  std::vector<Variant> values = {Variant(procedure.name)};
  for (const Variant& arg : args) {
    sql += ", $" + std::to_string(values.size() + 1);
    hints.push_back(arg.Type() == VarType::Date ? ColumnKind::Date
                    : arg.IsNullOrEmpty() || arg.Type() == VarType::String || arg.Type() == VarType::Blob
                        ? ColumnKind::Unknown
                        : ColumnKind::Float);
    values.push_back(arg);
  }
  sql += ")";
  const std::string original = "BEGIN " + procedure.name + "(…); END;";
  // The arguments of a text, or of none, are the server's to type, which it cannot: texts at once.
  std::vector<bool> typeless;
  for (ColumnKind hint : hints) typeless.push_back(hint == ColumnKind::Unknown);
  std::shared_ptr<const PgPrepared> prepared = handle_->Prepare(sql, hints, original, {}, typeless);
  PgResult result = handle_->Execute(*prepared, PgParameterTexts(*prepared, values), original);
  for (int row = 0; row < PQntuples(result.get()) && static_cast<size_t>(row) < args.size(); ++row)
    args[static_cast<size_t>(row)] = ProcedureValueOf(*PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1));
}

}  // namespace korva::sql
