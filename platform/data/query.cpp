#include "platform/data/query.h"

#include "platform/data/creation_watch.h"
#include "platform/data/database.h"
#include "platform/data/names.h"
#include "platform/sql/connection.h"

namespace korva::data {

namespace {

FieldType FieldTypeOfColumn(sql::ColumnKind kind) {
  switch (kind) {
    case sql::ColumnKind::Integer:
    case sql::ColumnKind::Float: return ftFloat;  // NUMBER columns read as float fields
    case sql::ColumnKind::Text: return ftString;
    case sql::ColumnKind::Memo: return ftMemo;
    case sql::ColumnKind::Date: return ftDateTime;
    case sql::ColumnKind::Blob: return ftBlob;
    case sql::ColumnKind::Unknown: break;
  }
  return ftUnknown;
}

sql::ParamDirection DirectionOf(ParamType type) {
  return type == ptInputOutput ? sql::ParamDirection::InOut : sql::ParamDirection::Out;
}

bool IsOutput(ParamType type) { return type == ptOutput || type == ptInputOutput || type == ptResult; }

}  // namespace

Query::Query(std::string databaseName) : DatabaseName(std::move(databaseName)) {
  SQL.OnChange = [this] { SqlChanged(); };
  masterLink_.ActiveChanged = [this] {
    if (masterLink_.Active()) MasterChanged();
  };
  masterLink_.DataSetChanged = [this] {
    if (Active()) MasterChanged();
  };
  masterLink_.RecordChanged = [this](Field* field) {
    if (!field && Active()) MasterChanged();
  };
  CreationWatch::Created(this);
}

Query::~Query() {
  CreationWatch::Destroyed(this);
  if (updateObject_) updateObject_->dataSet_ = nullptr;
  DropStatement();
}

Database& Query::GetDatabase() const {
  if (database_) {
    if (!database_->Connected()) throw NotConnectedError(database_->DatabaseName());
    return *database_;
  }
  return DatabaseByName(DatabaseName);
}

void Query::SqlChanged() {
  Close();
  UnPrepare();
  // Each change rebuilds the parameters from the new text, keeping the values of those whose
  // names remain. With no parameters there is nothing a rebuild could keep or drop, so the
  // text is read once when they are next needed: SQL written line by line after a Clear is
  // not parsed again at every line.
  if (params_.Count() == 0) {
    paramsStale_ = true;
    return;
  }
  paramsStale_ = false;
  params_.Rebuild(ParseParamNames(SQL.Text()));
}

Params& Query::CurrentParams() const {
  if (paramsStale_) {
    paramsStale_ = false;
    params_.Rebuild(ParseParamNames(SQL.Text()));
  }
  return params_;
}

void Query::Prepare() {
  if (statement_) return;
  Database& database = GetDatabase();
  statement_ = database.Connection().Prepare(SQL.Text());
  openedOn_ = &database;
  database.RegisterQuery(this);
}

void Query::UnPrepare() {
  Close();
  DropStatement();
}

void Query::DropStatement() {
  statement_.reset();
  if (openedOn_) openedOn_->UnregisterQuery(this);
  openedOn_ = nullptr;
}

void Query::BindParams(sql::Statement& statement) {
  const std::vector<std::string>& names = statement.ParamNames();
  DataSet* master = masterLink_.Active() ? masterLink_.GetDataSet() : nullptr;
  Params& params = CurrentParams();
  for (size_t i = 0; i < names.size(); ++i) {
    // Both lists come from the same text, nearly always in the same order.
    const Param* param = params.UniqueNames() && i < static_cast<size_t>(params.Count()) && SameName(params[static_cast<int>(i)].Name(), names[i])
                             ? &params[static_cast<int>(i)]
                             : params.FindParam(names[i]);
    Variant value = Variant::Null();
    if (param && param->Bound()) {
      value = param->GetParamType() == ptOutput || param->GetParamType() == ptResult ? Variant::Null() : param->BindValue();
    } else if (master) {
      if (const Field* field = master->FindField(names[i])) value = field->Value();
    }
    statement.Bind(i, value);
    if (param && IsOutput(param->GetParamType())) statement.SetDirection(names[i], DirectionOf(param->GetParamType()));
  }
}

void Query::InternalOpen() {
  Prepare();
  sql::Statement& statement = *statement_;
  statement.Reset();
  BindParams(statement);
  if (!statement.IsQuery()) DatabaseError("Error creating cursor handle");

  const size_t columnCount = statement.ColumnCount();
  std::vector<ColumnField> columns(columnCount);
  for (size_t c = 0; c < columnCount; ++c) {
    const sql::ColumnInfo& info = statement.Column(c);
    ColumnField& column = columns[c];
    column.name = info.name;
    column.dataType = FieldTypeOfColumn(info.kind);  // ftUnknown: decided by the values read
    column.size = info.size;
    column.precision = info.precision;
    column.scale = info.scale;
    if (!info.table.empty()) column.origin = info.table + "." + info.tableColumn;
  }
  BindFields(columns);
  // The data fields come first, one per column: each row is read whole into its cells, each
  // cell in its field's representation where the value allows (the whole numbers of float
  // fields read as such).
  const size_t dataFields = static_cast<size_t>(DataFieldCount());
  std::unique_ptr<VarTypeSet[]> wanted(new VarTypeSet[dataFields + 1]);
  const auto wantedTypes = [&] {
    for (size_t i = 0; i < dataFields; ++i) wanted[i] = TypesHeldBy(Fields(static_cast<int>(i)).DataType());
  };
  wantedTypes();
  int64_t rows = 0;
  try {
    while (statement.Step()) {
      if (LoadRowData([&](Variant* cells, size_t count) { return statement.ReadRow(cells, count, wanted.get()); }))
        wantedTypes();
      ++rows;
    }
  } catch (...) {
    statement.Reset();
    throw;
  }
  // Release the read at once: rows live in memory from here on.
  statement.Reset();
  ResolveUnknownFieldTypes();
  rowsAffected_ = rows;
}

void Query::InternalClose() {
  if (statement_) statement_->Reset();
}

void Query::ExecSQL() {
  Prepare();
  sql::Statement& statement = *statement_;
  statement.Reset();
  BindParams(statement);
  statement.Execute();
  rowsAffected_ = statement.RowsAffected();
  for (const auto& param : CurrentParams())
    if (IsOutput(param->GetParamType())) param->StoreResult(statement.ParamValue(param->Name()));
}

void Query::SetDataSource(DataSource* master) { masterLink_.SetDataSource(master); }

void Query::MasterChanged() {
  DisableControls();
  try {
    Close();
    Open();
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

// --- writing rows back ---

bool Query::CanModify() const { return updateObject_ != nullptr || static_cast<bool>(OnUpdateRecord); }

void Query::SetUpdateObject(UpdateSql* updateObject) {
  if (updateObject_ == updateObject) return;
  if (updateObject_) updateObject_->dataSet_ = nullptr;
  updateObject_ = updateObject;
  if (updateObject_) {
    if (updateObject_->dataSet_) updateObject_->dataSet_->updateObject_ = nullptr;
    updateObject_->dataSet_ = this;
  }
}

void Query::SetCachedUpdates(bool cached) {
  if (cachedUpdates_ == cached) return;
  if (!cached && Active()) CancelUpdates();
  cachedUpdates_ = cached;
}

void Query::ApplyRow(UpdateKind kind) {
  for (;;) {
    UpdateAction action = uaFail;
    try {
      if (OnUpdateRecord) {
        OnUpdateRecord(*this, kind, action);
        if (action == uaFail) DatabaseError(kRegistroAlteradoPorOutroUsuario);
      } else {
        if (!updateObject_) DatabaseError("Cannot modify a read-only dataset");
        updateObject_->Apply(kind);
        action = uaApplied;
      }
    } catch (const EAbort&) {
      throw;
    } catch (const EDatabaseError& error) {
      if (!OnUpdateError) throw;
      action = uaFail;
      OnUpdateError(*this, error, kind, action);
      if (action == uaFail) throw;
    }
    switch (action) {
      case uaAbort: Abort();
      case uaRetry: continue;
      default: return;
    }
  }
}

void Query::WriteRow(UpdateKind kind) {
  struct Restore {
    Query* query;
    ~Restore() { query->SetUpdateRecord(nullptr); }
  } restore{this};
  ApplyRow(kind);
}

void Query::InternalPost(const Record* before, const std::vector<Variant>& values) {
  if (cachedUpdates_) return;
  std::vector<Variant> posted = values;
  std::vector<Variant> original;
  Record row;
  row.values = posted.data();
  if (before) {
    original.assign(before->values, before->values + posted.size());
    row.original = original.data();
    row.status = usModified;
  } else {
    row.status = usInserted;
  }
  SetUpdateRecord(&row);
  WriteRow(before ? ukModify : ukInsert);
}

void Query::InternalDelete(const Record& record) {
  if (cachedUpdates_) return;
  SetUpdateRecord(&record);
  WriteRow(ukDelete);
}

void Query::ApplyUpdates() {
  CheckActive();
  CheckBrowseMode();
  if (!cachedUpdates_) DatabaseError("Not in cached update mode");
  Database& database = GetDatabase();
  bool ownTransaction = !database.InTransaction();
  if (ownTransaction) database.StartTransaction();
  try {
    for (Record* record : PendingRecords()) {
      SetUpdateRecord(record);
      WriteRow(record->status == usDeleted ? ukDelete : record->status == usInserted ? ukInsert : ukModify);
    }
    if (ownTransaction && database.InTransaction()) database.Commit();
  } catch (...) {
    if (ownTransaction && database.InTransaction()) database.Rollback();
    throw;
  }
}

void Query::CommitUpdates() {
  if (Active()) ClearChangeLog();
}

void Query::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  RevertChangeLog();
  NotifyDataSources(deDataSetChange);
}

bool Query::UpdatesPending() const { return Active() && HasPendingRecords(); }

}  // namespace korva::data
