#pragma once
// A table kept in memory only, after the original's client data sets and memory tables:
// typed fields defined in code (AddField), rows appended and edited, optionally kept sorted by
// index fields. It never touches a database.
#include <string>

#include "platform/data/dataset.h"

namespace korva::data {

class MemoryDataSet : public DataSet {
 public:
  MemoryDataSet() = default;

  // Opens the table empty with the fields defined so far (Open does the same).
  void CreateDataSet() { Open(); }
  // Removes every row; the table stays open.
  void EmptyDataSet();
  // Field names separated by ';'; rows are kept in ascending order of them (Null first, texts
  // compared as written). Empty: the order rows were added in.
  const std::string& IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(std::string names);

  // Defines the same fields as `source` (names, types, sizes); the table must be closed.
  void CopyFieldsFrom(const DataSet& source);
  // Appends every row of `source` (from its first row, in its order), matching fields by name;
  // fields the source lacks stay Null. The source's cursor ends on its last row.
  void AppendRowsFrom(DataSet& source);

 protected:
  void InternalOpen() override;
  bool RecordLess(const Record& a, const Record& b) const override;
  bool IsSorted() const override { return !indexFields_.empty(); }
  // Finds the index fields among the fields bound now.
  void ResolveIndex();

 private:
  std::string indexFieldNames_;
  std::vector<int> indexFields_;
};

}  // namespace korva::data
