#pragma once
// A query on a database named by DatabaseName, after the original's TQuery: SQL as lines,
// parameters by name and position, Open (rows are read into memory) and ExecSQL, master-detail
// through a data source, and writing rows back through an update object, at once on Post or,
// with cached updates, kept until ApplyUpdates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/exceptions.h"
#include "platform/data/data_source.h"
#include "platform/data/dataset.h"
#include "platform/data/params.h"
#include "platform/data/sql_lines.h"
#include "platform/data/update_sql.h"

namespace korva::sql {
class Statement;
}

namespace korva::data {

class Database;

enum class UpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
using enum UpdateAction;

class Query : public DataSet {
 public:
  explicit Query(std::string databaseName = "Data_Base");
  ~Query() override;

  // Found among the registered databases (case-insensitive) when the query runs.
  std::string DatabaseName;
  // A database given directly wins over DatabaseName.
  void SetDatabase(Database* database) { database_ = database; }
  Database& GetDatabase() const;

  // Changing the text closes the query, drops the prepared statement and re-reads the
  // parameters, keeping the values of those whose names survive.
  SqlLines SQL;

  Params& GetParams() { return CurrentParams(); }
  const Params& GetParams() const { return CurrentParams(); }
  int ParamCount() const { return CurrentParams().Count(); }
  Param& ParamByName(std::string_view name) { return CurrentParams().ParamByName(name); }

  void Prepare();
  void UnPrepare();
  bool Prepared() const { return statement_ != nullptr; }
  // Runs a statement that returns no rows (DML, DDL, a PL/SQL block).
  void ExecSQL();
  // Rows written by the last ExecSQL; for a SELECT, the rows read.
  int64_t RowsAffected() const { return rowsAffected_; }

  // Master-detail: parameters that were not assigned take the master's fields of the same
  // name; the query reopens whenever the master scrolls or reopens.
  void SetDataSource(DataSource* master);
  DataSource* GetDataSource() const { return masterLink_.GetDataSource(); }

  // --- writing rows back ---
  void SetUpdateObject(UpdateSql* updateObject);
  UpdateSql* UpdateObject() const { return updateObject_; }
  bool CachedUpdates() const { return cachedUpdates_; }
  // Turning cached updates off drops pending changes, as the original does.
  void SetCachedUpdates(bool cached);
  // Writes every cached change through the update object. Runs in its own transaction when
  // none is active (a failure writes nothing); inside the caller's transaction otherwise.
  // The cache is kept until CommitUpdates.
  void ApplyUpdates();
  void CommitUpdates();
  void CancelUpdates();
  bool UpdatesPending() const;
  // A row that fails to be written: the action decides (fail raises, abort raises silently,
  // skip goes on, retry writes again, applied counts it as written).
  std::function<void(DataSet& dataSet, const EDatabaseError& error, UpdateKind kind, UpdateAction& action)>
      OnUpdateError;
  // Writes a row instead of the update object when assigned.
  std::function<void(DataSet& dataSet, UpdateKind kind, UpdateAction& action)> OnUpdateRecord;

  // A query can be edited when it has an update object or an OnUpdateRecord handler.
  bool CanModify() const override;

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalPost(const Record* before, const std::vector<Variant>& values) override;
  void InternalDelete(const Record& record) override;
  bool KeepsChangeLog() const override { return cachedUpdates_; }

 private:
  friend class UpdateSql;
  friend class Database;
  void SqlChanged();
  // The parameters of the SQL as it stands, read again from the text when it changed.
  Params& CurrentParams() const;
  // Forgets the prepared statement (its connection is going away); rows read stay.
  void DropStatement();
  void BindParams(sql::Statement& statement);
  void MasterChanged();
  void WriteRow(UpdateKind kind);
  void ApplyRow(UpdateKind kind);

  Database* database_ = nullptr;
  Database* openedOn_ = nullptr;
  // Rebuilt from the text when a change left them stale; see SqlChanged.
  mutable korva::data::Params params_;
  mutable bool paramsStale_ = false;
  std::unique_ptr<sql::Statement> statement_;
  int64_t rowsAffected_ = 0;
  UpdateSql* updateObject_ = nullptr;
  bool cachedUpdates_ = false;
  DataLink masterLink_;
};

}  // namespace korva::data
