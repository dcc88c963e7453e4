#include "platform/data/memory_dataset.h"

namespace korva::data {

void MemoryDataSet::InternalOpen() {
  BindDeclaredFields();
  if (FieldCount() == 0) DatabaseError("Missing data provider or data packet");
  ResolveIndex();
}

void MemoryDataSet::EmptyDataSet() { ClearRecords(); }

void MemoryDataSet::SetIndexFieldNames(std::string names) {
  indexFieldNames_ = std::move(names);
  if (!Active()) return;
  CheckBrowseMode();
  ResolveIndex();
  Resync();
}

void MemoryDataSet::ResolveIndex() { indexFields_ = ResolveFields(indexFieldNames_); }

bool MemoryDataSet::RecordLess(const Record& a, const Record& b) const {
  for (int index : indexFields_) {
    int c = Variant::Compare(a.values[static_cast<size_t>(index)], b.values[static_cast<size_t>(index)]);
    if (c != 0) return c < 0;
  }
  return false;
}

void MemoryDataSet::CopyFieldsFrom(const DataSet& source) {
  ClearFields();
  for (int i = 0; i < source.FieldCount(); ++i) {
    const Field& from = source.Fields(i);
    Field& to = AddField(from.FieldName(), from.DataType(), from.Size());
    to.SetDisplayLabel(from.DisplayLabel());
    to.DisplayFormat = from.DisplayFormat;
    to.EditFormat = from.EditFormat;
    to.EditMask = from.EditMask;
    to.Visible = from.Visible;
    to.DisplayWidth = from.DisplayWidth;
    to.Alignment = from.Alignment;
  }
}

void MemoryDataSet::AppendRowsFrom(DataSet& source) {
  CheckActive();
  std::vector<std::pair<Field*, Field*>> pairs;
  for (int i = 0; i < FieldCount(); ++i)
    if (Field* from = source.FindField(Fields(i).FieldName()); from && !Fields(i).Calculated())
      pairs.emplace_back(from, &Fields(i));
  for (source.First(); !source.Eof(); source.Next()) {
    Append();
    for (auto& [from, to] : pairs) to->SetValue(from->Value());
    Post();
  }
}

}  // namespace korva::data
