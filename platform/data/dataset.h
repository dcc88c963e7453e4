#pragma once
// The common ground of queries and in-memory tables, after the original's TDataSet: fields,
// rows held in memory, the cursor, editing states, the change log of cached updates, filters,
// bookmarks and the events in the original's order. Data sources (and through them grids,
// data-aware controls, reports and detail queries) are told of every change.
//
// Habits kept from the original: after Next past the last row Eof is true and the fields still
// read the last row; Edit on an empty data set inserts; Cancel of an insert removes the row;
// Delete on an empty data set raises; scrolling posts a modified edit and cancels an unmodified
// one; Post in edit state runs BeforePost/AfterPost even with no change; a handler that raises
// in a BeforeX event stops the operation.
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/variant.h"
#include "platform/data/field.h"
#include "platform/data/names.h"

namespace korva::data {

class DataSource;
struct FilterExpression;

enum class DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter };
using enum DataSetState;

// A row's place in the change log of cached updates.
enum class UpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
using enum UpdateStatus;

enum LocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using LocateOptions = unsigned;

// Identifies a row for as long as the row exists in the data set; 0 is "no row".
using Bookmark = uint64_t;

// What a data set tells the data sources attached to it.
enum class DataEvent {
  deFieldChange,     // a field of the current record changed (the field is given)
  deRecordChange,    // the current record's values changed as a whole
  deDataSetChange,   // rows were added, removed, reordered or reloaded
  deDataSetScroll,   // the cursor moved
  deUpdateState,     // the state changed (open, close, edit, insert, browse)
  deUpdateRecord,    // a Post is starting: controls write their pending text
};
using enum DataEvent;

class DataSet {
 public:
  using Event = std::function<void(DataSet& dataSet)>;

  DataSet();
  virtual ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  std::string Name;  // the component name, used in error messages ("Q_Nota: Field 'X' not found")
  int Tag = 0;

  // --- opening ---
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  DataSetState State() const { return state_; }

  // --- fields ---
  // Declares a field before the data set opens (the original's persistent fields). For a
  // query a declared data field must be a column of the result and its type wins over the
  // column's; calculated fields are filled by OnCalcFields. Raises while active.
  Field& AddField(const std::string& fieldName, FieldType dataType, int size = 0, FieldKind kind = fkData);
  // Removes every declared field. Raises while active.
  void ClearFields();
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  Field& Fields(int index) const;
  // Case-insensitive; raises EDatabaseError "<Name>: Field 'X' not found" when absent.
  Field& FieldByName(std::string_view fieldName) const {
    if (Field* field = NextFieldIfNamed(fieldName)) return *field;
    return FieldByNameIndexed(fieldName);
  }
  Field* FindField(std::string_view fieldName) const {
    if (Field* field = NextFieldIfNamed(fieldName)) return field;
    return FindFieldIndexed(fieldName);
  }
  std::vector<std::string> FieldNames() const;

  // --- navigation ---
  void First();
  void Last();
  void Next();
  void Prior();
  // Moves by up to `distance` rows; returns how many rows it moved (signed).
  int MoveBy(int distance);
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const;
  // Rows visible through the filter (the row being inserted is not counted until posted).
  int RecordCount() const;
  // 1-based position of the current row; 0 when empty or inserting.
  int RecNo() const;
  void SetRecNo(int recNo);

  // --- editing ---
  virtual bool CanModify() const;
  void Append();
  void Insert();
  void Edit();
  void Post();
  // The post of a save that writes in a transaction of its own: BeforePost (the row's checks,
  // with their questions and refusals) runs before `beginWrite`, which starts the transaction;
  // then the writes BeforePost left for the row (WhenWritten), the required-field check, the
  // row's write and AfterPost, inside that transaction.
  void Post(const std::function<void()>& beginWrite);
  void Cancel();
  void Delete();
  // The same for a delete: BeforeDelete runs before `beginWrite`, the writes it left after.
  void Delete(const std::function<void()>& beginWrite);
  // For BeforePost and BeforeDelete handlers: `write` runs once the checks passed, just before the
  // row is written (after `beginWrite`, so in the save's transaction), and not while the checks
  // still run; a write may still set the row's fields. A post or delete that stops drops it; a
  // write that raises stops the post as InternalPost does: the row stays in edit.
  void WhenWritten(std::function<void()> write);
  // In edit or insert: posts when modified, cancels otherwise.
  void CheckBrowseMode();
  // Append, assign values to the first fields in order (Empty skips a field), Post.
  void AppendRecord(const std::vector<Variant>& values);
  // True when a field was assigned in the current edit.
  bool Modified() const { return modified_; }
  UpdateStatus GetUpdateStatus() const;

  // --- searching ---
  // keyFields: names separated by ';'. Moves to the first matching row (scroll events run) and
  // returns true; leaves the cursor alone and returns false when none matches.
  bool Locate(const std::string& keyFields, const Variant& keyValue, LocateOptions options = 0);
  bool Locate(const std::string& keyFields, const std::vector<Variant>& keyValues, LocateOptions options = 0);
  // The value of resultField in the first row matching exactly; Null when none. The cursor stays.
  Variant Lookup(const std::string& keyFields, const Variant& keyValue, const std::string& resultField) const;
  Variant Lookup(const std::string& keyFields, const std::vector<Variant>& keyValues, const std::string& resultField) const;

  // --- bookmarks ---
  Bookmark GetBookmark() const;
  // Raises EDatabaseError "Record not found" for a bookmark whose row is gone or filtered out.
  void GotoBookmark(Bookmark bookmark);
  bool BookmarkValid(Bookmark bookmark) const;
  // -1, 0, 1 by position in the current order (rows gone sort first).
  int CompareBookmarks(Bookmark a, Bookmark b) const;

  // --- controls ---
  // Nested; while disabled, data sources are not told of anything. Enabling the last level
  // tells them the state and that the data set changed.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // --- filtering ---
  // Simple expressions: comparisons of a field with a number, a quoted text, NULL or another
  // field (=, <>, <, <=, >, >=), joined with AND / OR, NOT and parentheses. "IMPRESSO = 0".
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool filtered);
  // Applies the filter again (after OnFilterRecord or the data it reads changed).
  void Refilter();
  std::function<void(DataSet& dataSet, bool& accept)> OnFilterRecord;

  // --- reading other rows without moving ---
  // While the returned scope lives, fields read visible row recNo (1-based) instead of the
  // current one; no event runs. For controls that draw many rows (grids, band reports).
  class RecordScope {
   public:
    RecordScope(RecordScope&& other) noexcept;
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;
    RecordScope& operator=(RecordScope&&) = delete;
    ~RecordScope();

   private:
    friend class DataSet;
    RecordScope(DataSet* dataSet, const Variant* previous) : dataSet_(dataSet), previous_(previous) {}
    DataSet* dataSet_;
    const Variant* previous_;
  };
  RecordScope ShowRecord(int recNo);
  // The bookmark of visible row recNo (1-based) without moving; 0 when out of range.
  Bookmark BookmarkAt(int recNo) const;

  // --- events, in the original's order ---
  Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  Event BeforeInsert, OnNewRecord, AfterInsert;
  Event BeforeEdit, AfterEdit;
  Event BeforePost, AfterPost;
  Event BeforeCancel, AfterCancel;
  Event BeforeDelete, AfterDelete;
  Event BeforeScroll, AfterScroll;
  Event OnCalcFields;

 protected:
  // One row: a value per field (calculated fields included), the values as read before the
  // first cached change, and the row's place in the change log.
  struct Record {
    uint64_t id = 0;
    Variant* values = nullptr;      // FieldCount() cells kept by the data set
    // FieldCount() values as first read, kept by the data set; null unless status is usModified.
    // A record owns nothing, so rows are dropped without visiting each one.
    const Variant* original = nullptr;
    UpdateStatus status = usUnmodified;
  };

  // Makes the fields and loads the rows (BindFields, LoadRow); the state is not yet browse.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Writes a posted row somewhere (the database) before it is kept; raising keeps the edit.
  // `before` is the row being changed, nullptr for a new row.
  virtual void InternalPost(const Record* /*before*/, const std::vector<Variant>& /*values*/) {}
  virtual void InternalDelete(const Record& /*record*/) {}
  // True while the change log keeps changes for ApplyUpdates (a query with cached updates).
  virtual bool KeepsChangeLog() const { return false; }
  // Order of rows, for in-memory tables sorted by index fields; a strict weak order.
  virtual bool RecordLess(const Record& /*a*/, const Record& /*b*/) const { return false; }
  virtual bool IsSorted() const { return false; }
  // Messages: "Name: text" when the data set has a name.
  [[noreturn]] void DatabaseError(const std::string& message) const;

  // For subclasses, while opening: the fields of the result, in order. Declared fields are
  // matched by name; columns without a declared field get a field of `dataType`.
  struct ColumnField {
    std::string name;
    FieldType dataType = ftUnknown;
    int size = 0;
    int precision = 0;  // of a NUMBER(p,s) column, 0 when unknown
    int scale = 0;
    std::string origin;
  };
  void BindFields(const std::vector<ColumnField>& columns);
  // Only the declared fields (in-memory tables).
  void BindDeclaredFields();
  // Loading rows in bulk, after BindFields: a new row whose data cells take valueOf(i) for
  // each data field i (converted to the field's type) and whose calculated cells are Null.
  template <typename ValueOf>
  void LoadRow(ValueOf&& valueOf);
  // The same for a result read a row at a time, after BindFields (whose data fields come first,
  // in column order): readData(cells, n) assigns the n data cells of the new row at once (they
  // hold values of earlier rows) and answers whether each already holds a type its field keeps
  // (TypesHeldBy); if not, each is converted to its field's type afterwards. Returns true when a
  // field had to be typed again from all its values (ftUnknown), so the reader knows the wanted
  // types changed.
  template <typename ReadData>
  bool LoadRowData(ReadData&& readData);
  // The types of the values a field of the type keeps as they come from the database.
  static VarTypeSet TypesHeldBy(FieldType type);
  int DataFieldCount() const { return dataFieldCount_; }
  // Fields bound as ftUnknown (expressions nobody could type, or columns holding values their
  // type cannot) take the type of their first value that is not null: numbers read as float,
  // then dates, blobs, texts; a column of mixed kinds reads as text.
  void ResolveUnknownFieldTypes();
  // Re-sorts and re-filters the rows, keeping the current one current when it stays visible.
  void Resync();
  // Every row the change log holds, deleted ones included, for ApplyUpdates.
  std::vector<Record*> PendingRecords();
  // Forgets the change log: rows become unmodified, deleted rows go away.
  void ClearChangeLog();
  // Drops the cached changes: modified rows get their old values back, inserted rows go away,
  // deleted rows come back.
  void RevertChangeLog();
  bool HasPendingRecords() const;
  // While applying cached updates: fields read this row (OldValue from its original values).
  void SetUpdateRecord(const Record* record);
  void CheckActive() const;
  void CheckInactive() const;
  // Field indexes of names separated by ';' (raises for an unknown name).
  std::vector<int> ResolveFields(const std::string& names) const;
  // Removes every row (and the change log); the data set stays open.
  void ClearRecords();
  void NotifyDataSources(DataEvent event, Field* field = nullptr);

 private:
  friend class Field;
  friend class DataSource;

  const Variant* CurrentValues() const {
    if (overrideValues_) return overrideValues_;
    if (state_ == dsEdit || state_ == dsInsert) return buffer_.data();
    if (state_ == dsInactive || cursor_ < 0) return nullptr;
    return view_[static_cast<size_t>(cursor_)]->values;
  }
  // The cells of a new row: from the current chunk while it has room for them, live (as the cells
  // a closed data set kept are), else from MoreCells.
  Variant* AllocateCells(size_t count) {
    if (cellChunk_ < cellChunks_.size()) {
      CellChunk& chunk = cellChunks_[cellChunk_];
      if (chunk.capacity - chunk.used >= count && chunk.live - chunk.used >= count) {
        Variant* cells = chunk.cells + chunk.used;
        chunk.used += count;
        return cells;
      }
    }
    return MoreCells(count);
  }
  Variant* MoreCells(size_t count);
  Record* NewRecord();
  // Forgets every row. The room of the rows stays for the next rows (see CellChunk) unless it
  // is more than a closed data set should hold.
  void DropRows();
  // Gives the room of the rows back (after DropRows).
  void ReleaseRowRoom();
  static bool HoldsType(FieldType type, const Variant& value);
  const Record* CurrentRecord() const;
  void SetState(DataSetState state);
  void SetFieldValue(Field& field, Variant value);
  bool FieldModified(const Field& field) const;
  Variant FieldOldValue(const Field& field) const;
  void CalculateFields(Variant* values);
  bool HasCalculatedFields() const { return calcFieldCount_ > 0; }
  void BuildView(const Record* keep);
  bool Accepts(const Record& record);
  int FindRow(const std::vector<int>& fields, const std::vector<Variant>& values, LocateOptions options) const;
  int ViewIndexOf(uint64_t id) const;
  void BeginInsertAppend(bool append);
  template <typename Move>
  void Scroll(Move&& move);
  void CheckCanModify() const;
  void CheckRequiredFields();
  void PostRow(const std::function<void()>* beginWrite);
  void DeleteRow(const std::function<void()>* beginWrite);
  // Runs the writes WhenWritten left, in order.
  void RunWhenWritten();
  void EndEdit();
  void DropFields(bool keepDeclared);
  // Loops read a row's fields in the same order row after row: the field after the one found
  // last is tried first (inline, a length and a word compared), only while no name is there
  // twice (the first field of a name wins). Else the name index.
  Field* NextFieldIfNamed(std::string_view fieldName) const {
    if (!uniqueFieldNames_) return nullptr;
    const size_t next = lastFound_ + 1 < fields_.size() ? lastFound_ + 1 : 0;
    if (next >= fields_.size()) return nullptr;
    Field* field = fields_[next].get();
    if (!SameName(field->fieldName_, fieldName)) return nullptr;
    lastFound_ = next;
    return field;
  }
  Field* FindFieldIndexed(std::string_view fieldName) const;
  Field& FieldByNameIndexed(std::string_view fieldName) const;
  // Rebuilds the name index after the fields changed.
  void IndexFields();
  static size_t NameHash(std::string_view name);
  // Converts a loaded data cell to its field's type; false when the field became ftUnknown.
  bool ConvertLoadedCell(Field& field, Variant* cell);
  void AddDataSource(DataSource* source);
  void RemoveDataSource(DataSource* source);

  DataSetState state_ = dsInactive;
  std::vector<std::unique_ptr<Field>> fields_;
  // Open addressing over the field names (case-insensitive), a power of two of slots, each the
  // field index + 1 (0 is free); the first field of a name is the one found. Screens look
  // fields up by name in their row loops.
  std::vector<uint16_t> fieldSlots_;
  mutable size_t lastFound_ = 0;
  bool uniqueFieldNames_ = true;
  int dataFieldCount_ = 0;
  int calcFieldCount_ = 0;

  // Rows and their cells live in chunks: a row's address never changes while it lives. The
  // chunks outlive the rows: a data set opened again (a refresh, a detail following its
  // master) reads its new rows into the cells of the old ones, their texts into the room the
  // old texts had, instead of allocating (and the system zeroing) all of it again and freeing
  // every text at Close. Cells [0, live) of a chunk are constructed Variants; the rows use
  // [0, used).
  struct CellChunk {
    Variant* cells;
    size_t used;
    size_t live;
    size_t capacity;
  };
  std::vector<CellChunk> cellChunks_;
  size_t cellChunk_ = 0;  // the chunk AllocateCells hands cells out of
  std::vector<std::unique_ptr<Record[]>> recordChunks_;
  size_t recordChunk_ = 0;         // the chunk NewRecord takes records from
  size_t recordsInChunk_ = 0;      // records of it in use
  std::vector<Record*> records_;  // every live row, in natural order
  std::unordered_map<uint64_t, std::unique_ptr<Variant[]>> originals_;  // row id -> Record::original
  // A deleted row the change log keeps, with the row that came after it (null for the last one),
  // so that a revert puts it back where it was.
  struct DeletedRecord {
    Record* record = nullptr;
    Record* next = nullptr;
  };
  std::vector<DeletedRecord> deleted_;
  std::vector<Record*> view_;                      // visible rows in order
  mutable std::unordered_map<uint64_t, int> viewIndex_;  // row id -> view index, rebuilt lazily
  mutable bool viewIndexValid_ = false;
  uint64_t nextId_ = 1;
  int cursor_ = -1;  // index in view_, -1 when empty
  bool bof_ = true, eof_ = true;

  std::vector<Variant> buffer_;       // edit/insert buffer
  std::vector<bool> bufferModified_;  // per field, for Field::Modified
  bool modified_ = false;
  bool inserting_ = false;            // the buffer is a new row
  int insertAt_ = 0;                  // view position of the row being inserted
  // Values fields read instead of the current row (calculating, filtering, RecordScope,
  // applying updates), and the row whose old values OldValue gives meanwhile.
  const Variant* overrideValues_ = nullptr;
  Variant* calcValues_ = nullptr;
  const Record* updateRecord_ = nullptr;

  std::string filter_;
  bool filtered_ = false;
  std::shared_ptr<const FilterExpression> filterExpression_;
  std::vector<int> filterFields_;

  int disableCount_ = 0;
  DataSetState disableState_ = dsInactive;
  std::vector<DataSource*> dataSources_;
  std::vector<std::function<void()>> whenWritten_;
};

// The types of the values a field of the type keeps as they come from the database: its own
// representation, Null and Empty.
inline VarTypeSet DataSet::TypesHeldBy(FieldType type) {
  const auto with = [](VarType held) { return static_cast<VarTypeSet>(VarTypeBit(VarType::Empty) | VarTypeBit(VarType::Null) | VarTypeBit(held)); };
  switch (type) {
    case ftString:
    case ftMemo: return with(VarType::String);
    case ftInteger:
    case ftLargeint: return with(VarType::Int64);
    case ftFloat: return with(VarType::Double);
    case ftCurrency: return with(VarType::Currency);
    case ftBoolean: return with(VarType::Boolean);
    case ftDate:
    case ftTime:
    case ftDateTime: return with(VarType::Date);
    case ftBlob: return with(VarType::Blob);
    case ftUnknown: break;
  }
  return static_cast<VarTypeSet>(~VarTypeSet{0});  // an untyped field takes values as they come
}

// True when a value read from the database already has the representation of the field's type.
inline bool DataSet::HoldsType(FieldType type, const Variant& value) { return value.IsIn(TypesHeldBy(type)); }

template <typename ValueOf>
void DataSet::LoadRow(ValueOf&& valueOf) {
  const size_t count = fields_.size();
  Record* record = NewRecord();
  Variant* cells = AllocateCells(count);
  record->values = cells;
  records_.push_back(record);
  for (size_t i = 0; i < count; ++i) {
    Field& field = *fields_[i];
    Variant* cell = cells + i;
    if (field.Calculated()) {
      *cell = Variant::Null();
      continue;
    }
    *cell = valueOf(i);
    if (HoldsType(field.dataType_, *cell)) continue;
    ConvertLoadedCell(field, cell);
  }
}

template <typename ReadData>
bool DataSet::LoadRowData(ReadData&& readData) {
  const size_t count = fields_.size();
  const size_t data = static_cast<size_t>(dataFieldCount_);
  Record* record = NewRecord();
  Variant* cells = AllocateCells(count);
  record->values = cells;
  records_.push_back(record);
  for (size_t i = data; i < count; ++i) cells[i] = Variant::Null();
  if (readData(cells, data)) return false;
  bool retyped = false;
  for (size_t i = 0; i < data; ++i) {
    Variant* cell = cells + i;
    Field& field = *fields_[i];
    if (HoldsType(field.dataType_, *cell)) continue;
    retyped = !ConvertLoadedCell(field, cell) || retyped;
  }
  return retyped;
}

// --- the reads of a field (declared in field.h) ---

inline const Variant& Field::Value() const {
  const Variant* values = owner_->CurrentValues();
  if (!values || index_ < 0) return NullValue();
  return values[index_];
}

inline std::string Field::AsString() const {
  const Variant& value = Value();
  if (value.IsString() && (dataType_ == ftString || dataType_ == ftMemo)) return std::string(value.RawString());
  return ConvertedString(value);
}

inline double Field::AsFloat() const {
  const Variant& value = Value();
  return value.Type() == VarType::Double ? value.RawDouble() : value.AsDouble();
}

inline int64_t Field::AsLargeInt() const {
  const Variant& value = Value();
  return value.Type() == VarType::Int64 ? value.RawInt() : ConvertedLargeInt(value);
}

inline int Field::AsInteger() const { return static_cast<int>(AsLargeInt()); }

inline TDateTime Field::AsDateTime() const {
  const Variant& value = Value();
  return value.IsDate() ? value.RawDouble() : value.AsDateTime();
}

}  // namespace korva::data
