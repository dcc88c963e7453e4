/*
 * Passes a data set's events on to data links and to the source's own handlers. Dispatch receives
 * them, NotifyState compares the present state with the cached state_ and speaks up only on a
 * change, and DataLink::Notify maps events to callbacks. Links are told before the source's
 * handlers. Source and link point at each other, and whichever goes first removes itself from the
 * other.
 */
#include "platform/data/data_source.h"

#include <algorithm>

namespace korva::data {

namespace {
bool Editing(DataSetState state) { return state == dsEdit || state == dsInsert; }
}  // namespace

DataSource::DataSource(DataSet* dataSet) { SetDataSet(dataSet); }

DataSource::~DataSource() {
  if (dataSet_) dataSet_->RemoveDataSource(this);
  // The links live on without a callback; with source_ null they read as inactive.
  for (DataLink* link : links_) link->source_ = nullptr;
}

void DataSource::SetDataSet(DataSet* dataSet) {
  if (dataSet_ == dataSet) return;
  if (dataSet_) dataSet_->RemoveDataSource(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddDataSource(this);
  NotifyState();
}

void DataSource::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NotifyState();
}

void DataSource::DataSetGone() {
  dataSet_ = nullptr;
  NotifyState();
}

void DataSource::NotifyState() {
  // Disabling therefore looks to the links like closing an open data set, and enabling like
  // opening it.
  DataSetState state = (enabled_ && dataSet_) ? dataSet_->State() : dsInactive;
  if (state == state_) return;
  DataSetState prior = state_;
  // Stored before anyone is called, so handlers that ask State() see the new value and a repeated
  // call returns early.
  state_ = state;
  // Looped over as a copy because a callback may add or remove links.
  std::vector<DataLink*> links = links_;
  for (DataLink* link : links) link->Notify(deUpdateState, nullptr);
  if (OnStateChange) OnStateChange(*this);
  if (prior == dsInactive && OnDataChange) OnDataChange(*this, nullptr);
}

void DataSource::Dispatch(DataEvent event, Field* field) {
  if (!enabled_) return;
  if (event == deUpdateState) {
    NotifyState();
    return;
  }
  // state_ is the last state told, so an opening data set must send deUpdateState before its other
  // events, or they are dropped here.
  if (state_ == dsInactive) return;
  std::vector<DataLink*> links = links_;
  for (DataLink* link : links) link->Notify(event, field);
  switch (event) {
    case deFieldChange:
      if (OnDataChange) OnDataChange(*this, field);
      break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
      if (OnDataChange) OnDataChange(*this, nullptr);
      break;
    case deUpdateRecord:
      if (OnUpdateData) OnUpdateData(*this);
      break;
    default:
      break;
  }
}

// Unlinks without calling back: whoever owns the link is going away.
DataLink::~DataLink() {
  if (source_) std::erase(source_->links_, this);
}

void DataLink::SetDataSource(DataSource* source) {
  if (source_ == source) return;
  bool wasActive = Active();
  if (source_) std::erase(source_->links_, this);
  source_ = source;
  if (source_) source_->links_.push_back(this);
  // Brought up to date here so that the next deUpdateState is compared with the new source's
  // state.
  lastState_ = source_ ? source_->State() : dsInactive;
  if (wasActive != Active() && ActiveChanged) ActiveChanged();
}

bool DataLink::Active() const { return source_ && source_->State() != dsInactive; }

void DataLink::Notify(DataEvent event, Field* field) {
  switch (event) {
    case deUpdateState: {
      DataSetState now = source_ ? source_->State() : dsInactive;
      bool activeChanged = (lastState_ == dsInactive) != (now == dsInactive);
      bool editingChanged = Editing(lastState_) != Editing(now);
      lastState_ = now;
      // Going from edit to inactive changes both, and only ActiveChanged is called. Going from
      // edit to insert changes neither.
      if (activeChanged) {
        if (ActiveChanged) ActiveChanged();
      } else if (editingChanged && EditingChanged) {
        EditingChanged();
      }
      break;
    }
    case deFieldChange:
      if (RecordChanged) RecordChanged(field);
      break;
    case deRecordChange:
      if (RecordChanged) RecordChanged(nullptr);
      break;
    case deDataSetChange:
    case deDataSetScroll:
      if (DataSetChanged) DataSetChanged();
      break;
    case deUpdateRecord:
      if (UpdateData) UpdateData();
      break;
  }
}

}  // namespace korva::data
