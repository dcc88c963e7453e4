#pragma once
// The link between a data set and what shows or follows it, after the original's TDataSource:
// its own events (OnDataChange, OnStateChange, OnUpdateData) plus any number of data links
// (grids, data-aware controls, band reports, detail queries) that subscribe to the same news.
#include <functional>
#include <vector>

#include "platform/data/dataset.h"

namespace korva::data {

class DataLink;

class DataSource {
 public:
  explicit DataSource(DataSet* dataSet = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  std::string Name;

  DataSet* GetDataSet() const { return dataSet_; }
  void SetDataSet(DataSet* dataSet);
  // A disabled data source tells nobody anything; enabling it again tells its links that the
  // data set changed.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The data set's state as last told (dsInactive when disabled or without a data set).
  DataSetState State() const { return state_; }
  // Data-aware controls may put the data set in edit when the user types.
  bool AutoEdit = true;

  // Field is the changed field, or nullptr when the record as a whole changed (scroll, open,
  // post, cancel, rows added or removed).
  std::function<void(DataSource& sender, Field* field)> OnDataChange;
  std::function<void(DataSource& sender)> OnStateChange;
  // Before a Post: the place for controls to write their pending text into the fields.
  std::function<void(DataSource& sender)> OnUpdateData;

 private:
  friend class DataSet;
  friend class DataLink;
  void Dispatch(DataEvent event, Field* field);
  void DataSetGone();
  void NotifyState();

  DataSet* dataSet_ = nullptr;
  DataSetState state_ = dsInactive;
  bool enabled_ = true;
  std::vector<DataLink*> links_;
};

// A subscriber to a data source. Assign only the callbacks you need.
class DataLink {
 public:
  DataLink() = default;
  explicit DataLink(DataSource* source) { SetDataSource(source); }
  ~DataLink();
  DataLink(const DataLink&) = delete;
  DataLink& operator=(const DataLink&) = delete;

  DataSource* GetDataSource() const { return source_; }
  void SetDataSource(DataSource* source);
  DataSet* GetDataSet() const { return source_ ? source_->GetDataSet() : nullptr; }
  // True when the source is enabled and its data set is open.
  bool Active() const;

  // The data set opened or closed (or the link was pointed elsewhere).
  std::function<void()> ActiveChanged;
  // The cursor moved, or rows were added, removed, reordered or reloaded.
  std::function<void()> DataSetChanged;
  // A field of the current record changed (field given) or the whole record (nullptr).
  std::function<void(Field* field)> RecordChanged;
  // The data set went into or out of edit/insert.
  std::function<void()> EditingChanged;
  // A Post is starting: write pending control text into the fields.
  std::function<void()> UpdateData;

 private:
  friend class DataSource;
  void Notify(DataEvent event, Field* field);

  DataSource* source_ = nullptr;
  DataSetState lastState_ = dsInactive;
};

}  // namespace korva::data
