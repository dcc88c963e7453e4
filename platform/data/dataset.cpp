/*
 * Holds a result set in memory and gives it a cursor, an edit buffer, a change log, filtering,
 * sorting, searching and bookmarks. Rows stay in stored order in records_, their cells in reusable
 * chunks. BuildView picks the accepted rows into view_, sorts them when a sort is set, and cursor_
 * is an index into that view. Edits go into buffer_ and reach the row in PostRow, after
 * InternalPost has accepted them. state_, overrideValues_ and calcValues_ are shared by the
 * methods to decide which cells a handler reads and writes, so code that sets them for a while
 * must put them back.
 */
#include "platform/data/dataset.h"

#include <algorithm>
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/data_source.h"
#include "platform/data/filter_expression.h"
#include "platform/data/names.h"

namespace korva::data {

namespace {

// Sets a member for the length of a scope and puts the old value back afterwards.
template <typename T>
class ScopedValue {
 public:
  // The old value also comes back when the scope is left by an exception, so a raising event
  // handler cannot leave the data set in a temporary state.
  ScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = value; }
  ~ScopedValue() { target_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& target_;
  T saved_;
};

// An unset handler is skipped: calling an empty std::function would throw.
void Fire(const DataSet::Event& event, DataSet& dataSet) {
  if (event) event(dataSet);
}

// Strips blanks, tabs and line ends at both ends; text made up of nothing else gives an empty
// string, which the callers read as "no name" or "no filter".
std::string Trimmed(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return "";
  size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(start, end - start + 1));
}

}  // namespace

DataSet::DataSet() = default;

DataSet::~DataSet() {
  // Walks a copy, so a source may take itself off dataSources_ while it is being told.
  std::vector<DataSource*> sources = dataSources_;
  for (DataSource* source : sources) source->DataSetGone();
  // The rows go before their memory: DropRows clears the lists that point into the chunks
  // ReleaseRowRoom frees.
  DropRows();
  ReleaseRowRoom();
}

// Does not return. The message starts with the component's name when it has one, as in "Orders:
// Record not found".
void DataSet::DatabaseError(const std::string& message) const {
  throw EDatabaseError(Name.empty() ? message : Name + ": " + message);
}

void DataSet::CheckActive() const {
  if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset");
}

void DataSet::CheckInactive() const {
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
}

// --- opening ---

void DataSet::Open() {
  if (Active()) return;
  Fire(BeforeOpen, *this);
  try {
    InternalOpen();
    // Calculated values are filled in before the view is built, because a filter or a sort may
    // read them.
    if (HasCalculatedFields())
      for (Record* record : records_) CalculateFields(record->values);
    BuildView(nullptr);
    cursor_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
  } catch (...) {
    // The state has not yet been moved to dsBrowse here, so a failed open leaves the data set
    // closed, with neither AfterOpen nor AfterClose fired.
    DropRows();
    InternalClose();
    throw;
  }
  SetState(dsBrowse);
  Fire(AfterOpen, *this);
  if (!IsEmpty()) Fire(AfterScroll, *this);
}

void DataSet::Close() {
  if (!Active()) return;
  Fire(BeforeClose, *this);
  // An edit still in progress is thrown away here, not posted; whoever wants it kept must post
  // before closing.
  EndEdit();
  InternalClose();
  DropRows();
  bof_ = eof_ = true;
  SetState(dsInactive);
  Fire(AfterClose, *this);
}

void DataSet::SetState(DataSetState state) {
  // Data sources hear of a real change of state. The short switches to dsCalcFields and dsFilter
  // set state_ directly and so go untold.
  if (state_ == state) return;
  state_ = state;
  NotifyDataSources(deUpdateState);
}

// --- fields ---

Field& DataSet::AddField(const std::string& fieldName, FieldType dataType, int size, FieldKind kind) {
  CheckInactive();
  // Fields made by an earlier open are removed first, so the duplicate check and the new index see
  // the declared ones alone.
  DropFields(true);
  if (FindField(fieldName)) DatabaseError("Duplicate field name '" + fieldName + "'");
  auto field = std::make_unique<Field>(*this, fieldName, dataType, size, kind);
  field->persistent_ = true;
  field->index_ = FieldCount();
  if (kind == fkCalculated) ++calcFieldCount_;
  fields_.push_back(std::move(field));
  IndexFields();
  return *fields_.back();
}

void DataSet::ClearFields() {
  CheckInactive();
  DropFields(false);
}

// Removes all fields, or with keepDeclared just those made from result columns, then numbers and
// counts the rest again, since a field's index is also its cell's place in a row.
void DataSet::DropFields(bool keepDeclared) {
  std::erase_if(fields_, [&](const std::unique_ptr<Field>& field) { return !keepDeclared || !field->persistent_; });
  calcFieldCount_ = 0;
  dataFieldCount_ = 0;
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->index_ = static_cast<int>(i);
    if (fields_[i]->Calculated()) ++calcFieldCount_;
    else ++dataFieldCount_;
  }
  IndexFields();
}

void DataSet::BindFields(const std::vector<ColumnField>& columns) {
  // Names of the result, duplicates numbered as the original does (X, X_1, X_2).
  std::vector<std::string> names;
  names.reserve(columns.size());
  for (const ColumnField& column : columns) {
    std::string name = column.name;
    // The suffix grows until the name is free among those already given: columns X, X_1, X become
    // X, X_1, X_2, because X_1 is taken when the third one is named.
    for (int n = 1; std::any_of(names.begin(), names.end(), [&](const std::string& s) { return SameName(s, name); }); ++n)
      name = column.name + "_" + std::to_string(n);
    names.push_back(std::move(name));
  }
  // Every declared data field must have a column in the result. This is checked before fields_ is
  // touched, so a raise leaves the field list as it was.
  for (const auto& field : fields_) {
    if (!field->persistent_ || field->Calculated()) continue;
    bool present = std::any_of(names.begin(), names.end(), [&](const std::string& s) { return SameName(s, field->FieldName()); });
    if (!present) DatabaseError("Field '" + field->FieldName() + "' not found");
  }

  std::vector<std::unique_ptr<Field>> previous = std::move(fields_);
  fields_.clear();
  fields_.reserve(columns.size() + previous.size());
  // Hands over the earlier field of a name and leaves a null pointer behind, so no field can be
  // given to two columns.
  auto take = [&](const std::string& name) -> std::unique_ptr<Field> {
    for (auto& field : previous)
      if (field && SameName(field->FieldName(), name)) return std::move(field);
    return nullptr;
  };
  for (size_t i = 0; i < columns.size(); ++i) {
    std::unique_ptr<Field> field = take(names[i]);
    // A declared data field is kept whatever type the column has. An undeclared one is kept when
    // its size agrees and its type agrees or the column's is unknown. A kept field is the same
    // object, so pointers to it outlive a reopen.
    bool reusable = field && (field->persistent_ ? !field->Calculated()
                                                 : (field->DataType() == columns[i].dataType || columns[i].dataType == ftUnknown) &&
                                                       field->Size() == columns[i].size);
    if (!reusable) field = std::make_unique<Field>(*this, names[i], columns[i].dataType, columns[i].size, fkData);
    // An undeclared field takes the column's type anew, since the last load may have changed it,
    // in ConvertLoadedCell or ResolveUnknownFieldTypes.
    if (!field->persistent_) field->dataType_ = columns[i].dataType;
    field->precision_ = columns[i].precision;
    field->scale_ = columns[i].scale;
    // An Origin set on a declared field wins over the column's.
    if (!field->persistent_ || field->Origin.empty()) field->Origin = columns[i].origin;
    fields_.push_back(std::move(field));
  }
  // Counted before the calculated fields are added behind, so indexes 0 to dataFieldCount_ - 1
  // match the columns of the result one for one.
  dataFieldCount_ = FieldCount();
  for (auto& field : previous)
    if (field && field->persistent_ && field->Calculated()) fields_.push_back(std::move(field));
  calcFieldCount_ = FieldCount() - dataFieldCount_;
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->index_ = static_cast<int>(i);
  IndexFields();
}

// A hash of the name's length and of a few of its letters in upper case: names of one data set
// nearly always differ in them, and it costs no pass over the name.
size_t DataSet::NameHash(std::string_view name) {
  const size_t n = name.size();
  if (n == 0) return 0;
  // Mixes the length with the first, last and middle letters: "NAME" gives 4, N, E and M. Upper
  // case makes "name" hash alike, which a lookup without regard to case depends on.
  size_t hash = n * 0x9E3779B1u;
  hash ^= static_cast<unsigned char>(UpperAscii(name[0])) * 0x85EBCA77u;
  hash ^= static_cast<unsigned char>(UpperAscii(name[n - 1])) * 0xC2B2AE3Du;
  hash ^= static_cast<unsigned char>(UpperAscii(name[n / 2])) * 0x27D4EB2Fu;
  // Folds the high bits down, because the table uses just the low bits of the hash.
  return hash ^ (hash >> 15);
}

void DataSet::IndexFields() {
  // Must run after every change to fields_: the slots and lastFound_ hold positions in it, which
  // would otherwise point to the wrong field or past the end.
  lastFound_ = 0;
  uniqueFieldNames_ = true;
  // The table size is a power of two, so a mask can replace a division, and at least twice the
  // number of fields, so a probe always meets an empty slot and ends. Five fields get 16 slots.
  size_t slots = 8;
  while (slots < fields_.size() * 2) slots *= 2;
  // A slot holds the field's index plus one; 0 marks it free.
  fieldSlots_.assign(slots, 0);
  // More fields than a slot can number are looked up by scanning.
  if (fields_.size() >= 0xFFFF) {
    // An empty table is the sign for FindFieldIndexed to scan the list.
    fieldSlots_.clear();
    uniqueFieldNames_ = false;
    return;
  }
  for (size_t i = 0; i < fields_.size(); ++i) {
    const std::string& name = fields_[i]->FieldName();
    size_t slot = NameHash(name) & (slots - 1);
    bool duplicate = false;
    while (fieldSlots_[slot] != 0) {
      if (SameName(fields_[fieldSlots_[slot] - 1]->FieldName(), name)) {
        duplicate = true;  // the earlier field of the name keeps it
        break;
      }
      // A slot taken by another name sends the search to the next one, wrapping at the end;
      // FindFieldIndexed follows the same path.
      slot = (slot + 1) & (slots - 1);
    }
    if (duplicate) uniqueFieldNames_ = false;
    else fieldSlots_[slot] = static_cast<uint16_t>(i + 1);
  }
}

// Brings a freshly loaded cell to its field's type. False means the field has just lost its type,
// and its cells wait for ResolveUnknownFieldTypes.
bool DataSet::ConvertLoadedCell(Field& field, Variant* cell) {
  if (field.dataType_ == ftFloat && cell->Type() == VarType::Int64) {
    // A whole NUMBER stored as an integer: the usual conversion, done in place.
    double number = static_cast<double>(cell->RawInt());
    // The number was read out beforehand, as the old value ends here and a new one is built in the
    // same memory.
    cell->~Variant();
    new (cell) Variant(number);
    return true;
  }
  try {
    *cell = field.Convert(*cell);
  } catch (const EConvertError&) {
    // A value the column's type cannot hold: a declared field is wrong and says so; any other
    // field is typed again from all its values once the rows are in.
    if (field.persistent_) throw;
    field.dataType_ = ftUnknown;
    return false;
  }
  return true;
}

void DataSet::BindDeclaredFields() { DropFields(true); }

Field& DataSet::Fields(int index) const {
  // Indexes count from 0, and one outside the list raises.
  if (index < 0 || index >= FieldCount()) DatabaseError("List index out of bounds (" + std::to_string(index) + ")");
  return *fields_[static_cast<size_t>(index)];
}

Field* DataSet::FindFieldIndexed(std::string_view fieldName) const {
  if (fieldSlots_.empty()) {
    for (const auto& field : fields_)
      if (SameName(field->FieldName(), fieldName)) return field.get();
    return nullptr;
  }
  const size_t mask = fieldSlots_.size() - 1;
  // The first empty slot proves the name absent, since IndexFields would have put it there at the
  // latest.
  for (size_t slot = NameHash(fieldName) & mask; fieldSlots_[slot] != 0; slot = (slot + 1) & mask) {
    Field* field = fields_[fieldSlots_[slot] - 1].get();
    if (SameName(field->FieldName(), fieldName)) {
      // Remembers where the name was found, as a hint for later lookups; changed even though the
      // method is const.
      lastFound_ = static_cast<size_t>(fieldSlots_[slot] - 1);
      return field;
    }
  }
  return nullptr;
}

Field& DataSet::FieldByNameIndexed(std::string_view fieldName) const {
  // No return is needed after the raise, because DatabaseError does not come back.
  if (Field* field = FindFieldIndexed(fieldName)) return *field;
  DatabaseError("Field '" + std::string(fieldName) + "' not found");
}

std::vector<std::string> DataSet::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& field : fields_) names.push_back(field->FieldName());
  return names;
}

// --- row storage ---

// Cells and records come in chunks that start small and double up to a ceiling: most data
// sets hold a handful of rows (a lookup, one record), and a chunk sized for a large result
// would be allocated (and, for records, zeroed) on every such Open.
namespace {
constexpr size_t kFirstChunkRows = 16;
size_t ChunkRows(size_t chunksSoFar, size_t ceiling) {
  // Gives 16, 32, 64 and so on; a ceiling of 1024 is reached at the seventh chunk (16 << 6). The
  // limit on the shift keeps it from overflowing when there are many chunks.
  return std::min(ceiling, kFirstChunkRows << std::min<size_t>(chunksSoFar, 16));
}
}  // namespace

// Returns `count` cells in one piece, so a row does not straddle two chunks. A chunk with too
// little left is passed over until the next DropRows.
Variant* DataSet::MoreCells(size_t count) {
  while (cellChunk_ < cellChunks_.size() && cellChunks_[cellChunk_].capacity - cellChunks_[cellChunk_].used < count)
    ++cellChunk_;
  if (cellChunk_ == cellChunks_.size()) {
    constexpr size_t kChunkCells = 2048;
    const size_t width = std::max<size_t>(count, 1);
    // Rows of 10 cells get a first chunk of 160 cells, then 320, up to 2048. A row wider than 2048
    // cells gets a chunk of exactly its own width.
    size_t capacity = std::max(count, std::min(kChunkCells, width * ChunkRows(cellChunks_.size(), kChunkCells)));
    // This is raw memory: no Variant exists in it until the loop below builds one.
    cellChunks_.push_back({static_cast<Variant*>(::operator new(capacity * sizeof(Variant))), 0, 0, capacity});
  }
  CellChunk& chunk = cellChunks_[cellChunk_];
  Variant* cells = chunk.cells + chunk.used;
  chunk.used += count;
  // `used` counts the cells handed out, `live` those constructed. After DropRows `used` starts
  // again at 0 while `live` stays, so reused cells are not built twice. They may still hold values
  // of earlier rows, which the caller must overwrite.
  for (; chunk.live < chunk.used; ++chunk.live) new (chunk.cells + chunk.live) Variant(Variant::Null());
  return cells;
}

DataSet::Record* DataSet::NewRecord() {
  constexpr size_t kChunkRecords = 1024;
  // The capacity of a chunk is worked out again from its number, so this call and the allocation
  // below must use the same formula and ceiling.
  if (recordChunks_.empty() || recordsInChunk_ == ChunkRows(recordChunk_, kChunkRecords)) {
    if (!recordChunks_.empty()) ++recordChunk_;
    if (recordChunk_ == recordChunks_.size())
      recordChunks_.push_back(std::make_unique<Record[]>(ChunkRows(recordChunk_, kChunkRecords)));
    recordsInChunk_ = 0;
  }
  Record& record = recordChunks_[recordChunk_][recordsInChunk_++];
  // The record may have served a row of an earlier open; its status and pointers must not carry
  // over.
  record = Record{};
  // DropRows does not set the counter back, so a bookmark from before a reopen does not match one
  // of the new rows by chance.
  record.id = nextId_++;
  return &record;
}

// A closed data set keeps the room of up to this many cells (16 MB, with their texts of up to 14 bytes) for its next Open.
constexpr size_t kKeptCells = size_t{1} << 20;

// Forgets all rows but keeps their memory for the next load, up to a limit. It must run while
// fields_ still has the layout the rows were stored with, because cells are found by row width.
void DataSet::DropRows() {
  originals_.clear();
  records_.clear();
  deleted_.clear();
  view_.clear();
  viewIndexValid_ = false;
  cursor_ = -1;
  recordChunk_ = 0;
  recordsInChunk_ = 0;
  cellChunk_ = 0;
  size_t live = 0;
  for (const CellChunk& chunk : cellChunks_) live += chunk.live;
  // The test counts constructed cells, used or not. With 20 columns the limit of 1048576 cells is
  // passed after about 52000 rows, and then everything is given back.
  if (live > kKeptCells) {
    ReleaseRowRoom();
    return;
  }
  // The texts of fields declared with a length keep their room; memos, blobs and texts of no
  // known length may be large, and go. Every row holds FieldCount() cells, so a column's
  // cells are found without visiting the others.
  std::vector<size_t> freed;
  for (const auto& field : fields_) {
    FieldType type = field->dataType_;
    bool boundedText = type == ftString && field->size_ > 0 && field->size_ <= 4000;
    if (!boundedText && (type == ftString || type == ftMemo || type == ftBlob || type == ftUnknown))
      freed.push_back(static_cast<size_t>(field->index_));
  }
  const size_t width = fields_.size();
  for (CellChunk& chunk : cellChunks_) {
    // Each chunk begins with a whole row: 160 used cells of width 10 are 16 rows, and column 3 of
    // row 2 is cell 23.
    const size_t rows = width > 0 && !freed.empty() ? chunk.used / width : 0;
    for (size_t row = 0; row < rows; ++row)
      for (size_t column : freed) chunk.cells[row * width + column] = Variant::Null();
    chunk.used = 0;
  }
}

// Gives back the memory of cells and records. Nothing may still point to a row, so DropRows clears
// its lists before it gets here.
void DataSet::ReleaseRowRoom() {
  for (CellChunk& chunk : cellChunks_) {
    // The cells are long out of the cache by now: ask for them a few rows' worth ahead, so the
    // destructors do not wait on memory one cell at a time.
    constexpr size_t kCellsAhead = 64;
    // Runs to `live`, not `used`: after DropRows `used` is 0, but the cells still hold constructed
    // values whose destructors must run.
    for (size_t i = 0; i < chunk.live; ++i) {
      if (i + kCellsAhead < chunk.live) __builtin_prefetch(chunk.cells + i + kCellsAhead);
      chunk.cells[i].~Variant();
    }
    ::operator delete(chunk.cells);
  }
  cellChunks_.clear();
  cellChunk_ = 0;
  recordChunks_.clear();
  recordChunk_ = 0;
  recordsInChunk_ = 0;
}

// Needs all rows loaded. It types each column left unknown by its first value that is not empty,
// then converts the others to that type.
void DataSet::ResolveUnknownFieldTypes() {
  for (const auto& field : fields_) {
    if (field->dataType_ != ftUnknown) continue;
    const size_t i = static_cast<size_t>(field->index_);
    // A column with nothing but empty values stays text.
    field->dataType_ = ftString;
    for (const Record* record : records_) {
      const Variant& value = record->values[i];
      if (value.IsNullOrEmpty()) continue;
      field->dataType_ = value.IsNumeric() ? ftFloat : value.IsDate() ? ftDateTime : value.IsBlob() ? ftBlob : ftString;
      break;
    }
    if (field->dataType_ == ftFloat) field->Alignment = taRightJustify;
    // The lambda reads the field's type when it runs, so the second call below converts to text
    // what the first one may already have turned into numbers.
    auto convertAll = [&] {
      for (Record* record : records_) {
        Variant& value = record->values[i];
        if (!HoldsType(field->dataType_, value)) value = field->Convert(value);
      }
    };
    try {
      convertAll();
    } catch (const EConvertError&) {
      // Values of mixed kinds (NVL(number, 'text')): the column reads as text.
      field->dataType_ = ftString;
      field->Alignment = taLeftJustify;
      convertAll();
    }
  }
}

// --- current values ---

const DataSet::Record* DataSet::CurrentRecord() const {
  // While a new row is being entered there is no current record: its values exist in buffer_
  // alone.
  if (state_ == dsInactive || inserting_ || cursor_ < 0) return nullptr;
  return view_[static_cast<size_t>(cursor_)];
}

void DataSet::SetFieldValue(Field& field, Variant value) {
  size_t i = static_cast<size_t>(field.index_);
  // Inside OnCalcFields a handler may set calculated fields and no others. The value goes straight
  // into the row, with no validation, change event or notice, so calculating does not set off
  // another calculation.
  if (state_ == dsCalcFields) {
    if (!field.Calculated() || !calcValues_) DatabaseError("Field '" + field.DisplayLabel() + "' cannot be modified");
    calcValues_[i] = std::move(value);
    return;
  }
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode");
  if (field.ReadOnly || field.Calculated()) DatabaseError("Field '" + field.DisplayLabel() + "' cannot be modified");
  // Lets the handlers below read the edit buffer even when a ShowRecord scope is showing another
  // row.
  ScopedValue<const Variant*> editing(overrideValues_, nullptr);
  Variant old = std::move(buffer_[i]);
  // The new value goes in before OnValidate, so the handler reads it through the field. If the
  // handler raises, the old value returns and the row does not count as modified by this call.
  buffer_[i] = std::move(value);
  if (field.OnValidate) {
    try {
      field.OnValidate(field);
    } catch (...) {
      buffer_[i] = std::move(old);
      throw;
    }
  }
  // Set without comparing, so writing the same value again also counts as a change.
  bufferModified_[i] = true;
  modified_ = true;
  // Calculated fields are brought up to date before OnChange, so its handler sees them fitting the
  // new value. A raise from OnChange does not take the value back.
  if (HasCalculatedFields()) CalculateFields(buffer_.data());
  if (field.OnChange) field.OnChange(field);
  NotifyDataSources(deFieldChange, &field);
}

bool DataSet::FieldModified(const Field& field) const {
  if (state_ != dsEdit && state_ != dsInsert) return false;
  return bufferModified_[static_cast<size_t>(field.index_)];
}

// Gives the value as last read or applied, for the record set by SetUpdateRecord or else the
// current one. With a change log, a price read as 10, posted as 12 and now edited to 15 gives 10.
// A new row has no old values and gives null.
Variant DataSet::FieldOldValue(const Field& field) const {
  const Record* record = updateRecord_ ? updateRecord_ : CurrentRecord();
  if (!record || record->status == usInserted) return Variant::Null();
  size_t i = static_cast<size_t>(field.index_);
  return record->status == usModified && record->original ? record->original[i] : record->values[i];
}

// `values` must be a whole row of cells, either a record's or the edit buffer.
void DataSet::CalculateFields(Variant* values) {
  // Cleared first, so a field the handler does not set reads as null and not as the value of an
  // earlier calculation.
  for (const auto& field : fields_)
    if (field->Calculated()) values[static_cast<size_t>(field->index_)] = Variant::Null();
  if (!OnCalcFields) return;
  ScopedValue<DataSetState> state(state_, dsCalcFields);
  ScopedValue<const Variant*> reading(overrideValues_, values);
  ScopedValue<Variant*> writing(calcValues_, values);
  OnCalcFields(*this);
}

// --- the visible rows ---

bool DataSet::Accepts(const Record& record) {
  // A row must pass both the filter expression and the OnFilterRecord handler; the handler is not
  // asked about rows the expression refuses.
  if (!filtered_) return true;
  if (filterExpression_ &&
      !filterExpression_->Matches([&](size_t k) -> const Variant& { return record.values[static_cast<size_t>(filterFields_[k])]; }))
    return false;
  if (OnFilterRecord) {
    // In this state SetFieldValue raises, so a filter handler can read the row but not change it.
    ScopedValue<DataSetState> state(state_, dsFilter);
    ScopedValue<const Variant*> reading(overrideValues_, record.values);
    bool accept = true;
    OnFilterRecord(*this, accept);
    return accept;
  }
  return true;
}

// Rebuilds view_ from records_ and puts the cursor on `keep` if that row is still visible.
void DataSet::BuildView(const Record* keep) {
  if (filtered_ && filterExpression_) {
    // The names are resolved on each build, because a new open may have given the fields other
    // indexes. An unknown name raises before the old view is touched.
    filterFields_.clear();
    for (const std::string& name : filterExpression_->fieldNames) filterFields_.push_back(FieldByName(name).Index());
  }
  view_.clear();
  view_.reserve(records_.size());
  for (Record* record : records_)
    if (Accepts(*record)) view_.push_back(record);
  if (IsSorted())
    std::stable_sort(view_.begin(), view_.end(), [this](const Record* a, const Record* b) { return RecordLess(*a, *b); });
  viewIndexValid_ = false;
  if (view_.empty()) {
    cursor_ = -1;
    bof_ = eof_ = true;
    return;
  }
  int found = keep ? ViewIndexOf(keep->id) : -1;
  // If the row to keep is gone, the cursor stays at its place as near as it can: position 7 in a
  // view of 5 rows becomes 4, and -1 becomes 0.
  if (found >= 0) cursor_ = found;
  else cursor_ = std::clamp(cursor_, 0, static_cast<int>(view_.size()) - 1);
}

int DataSet::ViewIndexOf(uint64_t id) const {
  // The map from id to position is built when first asked for. Whatever changes view_ must clear
  // viewIndexValid_, or bookmarks lead to wrong rows.
  if (!viewIndexValid_) {
    viewIndex_.clear();
    viewIndex_.reserve(view_.size());
    for (size_t i = 0; i < view_.size(); ++i) viewIndex_[view_[i]->id] = static_cast<int>(i);
    viewIndexValid_ = true;
  }
  auto it = viewIndex_.find(id);
  return it == viewIndex_.end() ? -1 : it->second;
}

void DataSet::Resync() {
  BuildView(CurrentRecord());
  NotifyDataSources(deDataSetChange);
}

// A new row being entered counts, although it is not in the view yet.
bool DataSet::IsEmpty() const { return view_.empty() && state_ != dsInsert; }
// Counts the rows the filter lets through, not all those stored.
int DataSet::RecordCount() const { return static_cast<int>(view_.size()); }

int DataSet::RecNo() const {
  // Rows count from 1; 0 means there is no row or a new one is being entered.
  if (!Active() || inserting_ || cursor_ < 0) return 0;
  return cursor_ + 1;
}

// --- navigation ---

template <typename Move>
void DataSet::Scroll(Move&& move) {
  // A handler that raises here stops the move before the cursor has changed.
  Fire(BeforeScroll, *this);
  move();
  if (HasCalculatedFields() && cursor_ >= 0) CalculateFields(view_[static_cast<size_t>(cursor_)]->values);
  NotifyDataSources(deDataSetScroll);
  Fire(AfterScroll, *this);
}

void DataSet::First() {
  CheckActive();
  // Ends an edit first, by posting or cancelling it; if that post raises, the cursor does not
  // move.
  CheckBrowseMode();
  Scroll([this] {
    cursor_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
  });
}

void DataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  Scroll([this] {
    cursor_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
  });
}

void DataSet::Next() { MoveBy(1); }
void DataSet::Prior() { MoveBy(-1); }

int DataSet::MoveBy(int distance) {
  CheckActive();
  CheckBrowseMode();
  // Past either end there is nowhere to go. An empty view has both flags set, so it is left here
  // too.
  if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
  int moved = 0;
  Scroll([&] {
    bof_ = eof_ = false;
    int last = static_cast<int>(view_.size()) - 1;
    int target = cursor_ + distance;
    // Reaching the last row does not set eof_; trying to go beyond it does. With 3 rows and the
    // cursor on the second, MoveBy(5) stops on the third, sets eof_ and returns 1.
    if (target > last) {
      target = last;
      eof_ = true;
    }
    if (target < 0) {
      target = 0;
      bof_ = true;
    }
    moved = target - cursor_;
    cursor_ = target;
  });
  return moved;
}

void DataSet::SetRecNo(int recNo) {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) return;
  // A number out of range goes to the nearest row: 99 in a view of 5 rows means the fifth, 0 the
  // first.
  int target = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
  if (target == cursor_) return;
  Scroll([&] {
    cursor_ = target;
    bof_ = eof_ = false;
  });
}

// --- editing ---

bool DataSet::CanModify() const { return true; }

void DataSet::CheckCanModify() const {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
}

void DataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // With no row to edit, a new one is begun.
  if (view_.empty()) {
    Insert();
    return;
  }
  CheckCanModify();
  Fire(BeforeEdit, *this);
  // Fetched after BeforeEdit, whose handler may have moved the cursor.
  const Variant* values = view_[static_cast<size_t>(cursor_)]->values;
  // Editing works on a copy and the record stays as it was until the post, so Cancel has just to
  // drop the buffer.
  buffer_.assign(values, values + fields_.size());
  bufferModified_.assign(fields_.size(), false);
  modified_ = false;
  inserting_ = false;
  SetState(dsEdit);
  NotifyDataSources(deRecordChange);
  Fire(AfterEdit, *this);
}

void DataSet::Append() { BeginInsertAppend(true); }
void DataSet::Insert() { BeginInsertAppend(false); }

void DataSet::BeginInsertAppend(bool append) {
  CheckActive();
  CheckBrowseMode();
  CheckCanModify();
  Fire(BeforeInsert, *this);
  Fire(BeforeScroll, *this);
  buffer_.assign(fields_.size(), Variant::Null());
  bufferModified_.assign(fields_.size(), false);
  inserting_ = true;
  // With 5 rows and the cursor at 2, Insert gives 2, so the new row lands before the third, and
  // Append gives 5. The cursor itself stays put, which is how Cancel finds the way back.
  insertAt_ = (append || cursor_ < 0) ? static_cast<int>(view_.size()) : cursor_;
  bof_ = false;
  eof_ = append;
  SetState(dsInsert);
  try {
    Fire(OnNewRecord, *this);
  } catch (...) {
    // A failing OnNewRecord ends the insert altogether, and the data set is back in browse state
    // before the error goes on.
    EndEdit();
    bof_ = eof_ = view_.empty();
    SetState(dsBrowse);
    NotifyDataSources(deDataSetChange);
    throw;
  }
  // Defaults set by OnNewRecord do not count as an entry: CheckBrowseMode cancels a new row the
  // user has not touched.
  modified_ = false;
  if (HasCalculatedFields()) CalculateFields(buffer_.data());
  NotifyDataSources(deDataSetChange);
  Fire(AfterInsert, *this);
  Fire(AfterScroll, *this);
}

void DataSet::CheckRequiredFields() {
  for (const auto& field : fields_) {
    // Calculated fields are exempt, as nobody can enter them.
    if (field->Required && !field->Calculated() && buffer_[static_cast<size_t>(field->index_)].IsNullOrEmpty())
      DatabaseError("Field '" + field->DisplayLabel() + "' must have a value");
  }
}

void DataSet::EndEdit() {
  buffer_.clear();
  bufferModified_.clear();
  inserting_ = false;
  modified_ = false;
}

void DataSet::Post() { PostRow(nullptr); }

void DataSet::Post(const std::function<void()>& beginWrite) { PostRow(&beginWrite); }

// Queues a write to run within the current post or delete. PostRow and DeleteRow empty the queue
// before they fire their Before event, so a write queued ahead of that is lost.
void DataSet::WhenWritten(std::function<void()> write) { whenWritten_.push_back(std::move(write)); }

void DataSet::RunWhenWritten() {
  std::vector<std::function<void()>> writes;
  // The list is taken out first, so a write that queues another does not change the list being
  // walked; the added one does not run in this pass.
  writes.swap(whenWritten_);
  for (const std::function<void()>& write : writes) write();
}

void DataSet::PostRow(const std::function<void()>* beginWrite) {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Comes before BeforePost, so whatever the data sources still put into the fields is part of
  // what the handler sees and the checks test.
  NotifyDataSources(deUpdateRecord);
  whenWritten_.clear();
  Record* current = nullptr;
  try {
    Fire(BeforePost, *this);
    // Called after BeforePost, so a handler that refuses the row does so before any write has
    // begun.
    if (beginWrite != nullptr && *beginWrite) (*beginWrite)();
    RunWhenWritten();
    // Checked after the handler and the queued writes, which may still fill in a required field.
    CheckRequiredFields();
    current = inserting_ ? nullptr : view_[static_cast<size_t>(cursor_)];
    InternalPost(current, buffer_);
  } catch (...) {
    // The buffer and the edit or insert state are left alone, so the user can correct the row and
    // post again.
    whenWritten_.clear();
    throw;
  }
  Record* posted = current;
  const size_t count = fields_.size();
  if (inserting_) {
    Record* record = NewRecord();
    record->values = AllocateCells(count);
    std::move(buffer_.begin(), buffer_.end(), record->values);
    record->status = KeepsChangeLog() ? usInserted : usUnmodified;
    posted = record;
    // The view position is turned into a place in records_ by its neighbour. With A B C D stored
    // and B D visible, position 1 puts the new row before D in both lists.
    size_t at = static_cast<size_t>(insertAt_);
    auto place = at < view_.size() ? std::find(records_.begin(), records_.end(), view_[at]) : records_.end();
    records_.insert(place, record);
    view_.insert(view_.begin() + static_cast<std::ptrdiff_t>(std::min(at, view_.size())), posted);
    cursor_ = static_cast<int>(std::min(at, view_.size() - 1));
    viewIndexValid_ = false;
  } else {
    // The values are saved at the first change alone, so later posts keep the row as it was read.
    // A new row stays usInserted and needs no saved copy.
    if (KeepsChangeLog() && current->status == usUnmodified) {
      auto original = std::make_unique<Variant[]>(count);
      std::copy(current->values, current->values + count, original.get());
      // originals_ owns the copy; the record just points to it.
      current->original = (originals_[current->id] = std::move(original)).get();
      current->status = usModified;
    }
    std::move(buffer_.begin(), buffer_.end(), current->values);
  }
  EndEdit();
  bof_ = eof_ = false;
  // The new values may move the row in the sort order or out of the filter. The flags are set
  // before this, because BuildView sets them again if no row is left.
  if (IsSorted() || filtered_) BuildView(posted);
  SetState(dsBrowse);
  NotifyDataSources(deDataSetChange);
  Fire(AfterPost, *this);
}

void DataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  Fire(BeforeCancel, *this);
  bool wasInsert = state_ == dsInsert;
  if (wasInsert) Fire(BeforeScroll, *this);
  EndEdit();
  // The cursor did not move during the insert, so the row that was current before is current
  // again; only the flags need resetting.
  bof_ = eof_ = view_.empty();
  SetState(dsBrowse);
  NotifyDataSources(deDataSetChange);
  Fire(AfterCancel, *this);
  if (wasInsert) Fire(AfterScroll, *this);
}

void DataSet::Delete() { DeleteRow(nullptr); }

void DataSet::Delete(const std::function<void()>& beginWrite) { DeleteRow(&beginWrite); }

void DataSet::DeleteRow(const std::function<void()>* beginWrite) {
  CheckActive();
  // Deleting a row that was not posted yet just abandons it, without the delete events.
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (view_.empty()) DatabaseError("Cannot perform this operation on an empty dataset");
  CheckCanModify();
  whenWritten_.clear();
  Record* record = nullptr;
  try {
    Fire(BeforeDelete, *this);
    if (beginWrite != nullptr && *beginWrite) (*beginWrite)();
    RunWhenWritten();
    Fire(BeforeScroll, *this);
    // Taken after the handlers and queued writes, which may have moved the cursor.
    record = view_[static_cast<size_t>(cursor_)];
    InternalDelete(*record);
  } catch (...) {
    whenWritten_.clear();
    throw;
  }
  // An edit of the row in progress is dropped once InternalDelete has succeeded.
  EndEdit();
  view_.erase(view_.begin() + cursor_);
  viewIndexValid_ = false;
  const auto place = std::find(records_.begin(), records_.end(), record);
  // The following row in stored order, visible or not, is noted so RevertChangeLog can put this
  // one back before it.
  Record* next = place + 1 < records_.end() ? *(place + 1) : nullptr;
  records_.erase(place);
  if (KeepsChangeLog() && record->status != usInserted) {
    record->status = usDeleted;
    deleted_.push_back({record, next});
  } else {
    // Gone for good (a new row): a deleted row that it followed goes back before the row after it.
    for (DeletedRecord& deleted : deleted_)
      if (deleted.next == record) deleted.next = next;
  }
  // The cursor keeps its number and so stands on the row that followed. Deleting the third of 3
  // rows moves it to the second and sets eof_, which ends a loop that deletes until the end.
  bool wasLast = cursor_ >= static_cast<int>(view_.size());
  if (wasLast) cursor_ = static_cast<int>(view_.size()) - 1;
  bof_ = view_.empty();
  eof_ = view_.empty() || wasLast;
  SetState(dsBrowse);
  if (HasCalculatedFields() && cursor_ >= 0) CalculateFields(view_[static_cast<size_t>(cursor_)]->values);
  NotifyDataSources(deDataSetChange);
  Fire(AfterDelete, *this);
  Fire(AfterScroll, *this);
}

void DataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Sent before modified_ is tested, because a data source may still set a field in answer and so
  // make the row worth posting.
  NotifyDataSources(deUpdateRecord);
  if (modified_) Post();
  else Cancel();
}

// Values go to the fields by position. Surplus ones are ignored, and an empty one is skipped so
// that what OnNewRecord set stays.
void DataSet::AppendRecord(const std::vector<Variant>& values) {
  Append();
  for (size_t i = 0; i < values.size() && i < fields_.size(); ++i)
    if (!values[i].IsEmpty()) fields_[i]->SetValue(values[i]);
  Post();
}

UpdateStatus DataSet::GetUpdateStatus() const {
  if (inserting_) return usInserted;
  const Record* record = CurrentRecord();
  return record ? record->status : usUnmodified;
}

// --- change log ---

void DataSet::SetUpdateRecord(const Record* record) {
  // While a record is set here, fields read its cells and FieldOldValue its saved values. The
  // caller must pass nullptr when done, as nothing restores the former setting.
  updateRecord_ = record;
  overrideValues_ = record ? record->values : nullptr;
}

std::vector<DataSet::Record*> DataSet::PendingRecords() {
  std::vector<Record*> pending;
  // Deleted rows come first, then changed and new ones in stored order; applied that way, a new
  // row can take a key a deleted one has freed.
  for (const DeletedRecord& deleted : deleted_) pending.push_back(deleted.record);
  for (Record* record : records_)
    if (record->status != usUnmodified) pending.push_back(record);
  return pending;
}

bool DataSet::HasPendingRecords() const {
  return !deleted_.empty() ||
         std::any_of(records_.begin(), records_.end(), [](const Record* r) { return r->status != usUnmodified; });
}

// Makes the present values the ones a later revert returns to. The pointers to the saved copies
// are cleared along with the copies themselves.
void DataSet::ClearChangeLog() {
  for (Record* record : records_) {
    record->status = usUnmodified;
    record->original = nullptr;
  }
  deleted_.clear();
  originals_.clear();
}

void DataSet::RevertChangeLog() {
  const Record* current = CurrentRecord();
  // The id is kept and not the pointer, as the current row may be a new one that goes away below;
  // the cursor then stays near its old position.
  uint64_t keepId = current ? current->id : 0;
  // The deleted rows go back where they were, the last deleted first: the row each one preceded
  // is then in place again (new rows included, which go next).
  for (auto deleted = deleted_.rbegin(); deleted != deleted_.rend(); ++deleted) {
    const auto place =
        deleted->next ? std::find(records_.begin(), records_.end(), deleted->next) : records_.end();
    records_.insert(place, deleted->record);
  }
  deleted_.clear();
  // New rows are removed after the deleted ones are back, since a deleted row may have been placed
  // by a new one.
  std::erase_if(records_, [](const Record* r) { return r->status == usInserted; });
  for (Record* record : records_) {
    // A row changed and then deleted comes back as it was read too.
    if ((record->status == usModified || record->status == usDeleted) && record->original)
      std::copy(record->original, record->original + fields_.size(), record->values);
    record->original = nullptr;
    record->status = usUnmodified;
  }
  originals_.clear();
  const Record* keep = nullptr;
  for (const Record* record : records_)
    if (record->id == keepId) keep = record;
  BuildView(keep);
}

void DataSet::ClearRecords() {
  CheckActive();
  // Drops an edit in progress before the rows go. The rows are not deleted one by one: no delete
  // events fire, and the change log is emptied with them.
  Cancel();
  DropRows();
  bof_ = eof_ = true;
  NotifyDataSources(deDataSetChange);
}

// --- searching ---

std::vector<int> DataSet::ResolveFields(const std::string& names) const {
  std::vector<int> indexes;
  size_t start = 0;
  // Splits at semicolons and skips empty parts: "ID; ;NAME" gives two fields. An unknown name
  // raises.
  while (start <= names.size()) {
    size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = Trimmed(std::string_view(names).substr(start, end - start));
    if (!name.empty()) indexes.push_back(FieldByName(name).Index());
    start = end + 1;
  }
  return indexes;
}

int DataSet::FindRow(const std::vector<int>& fields, const std::vector<Variant>& values, LocateOptions options) const {
  if (fields.size() != values.size()) DatabaseError("Locate: the number of key values differs from the key fields");
  // With options set, the keys are turned to text once, ahead of the scan, and to upper case if
  // case is not to matter.
  std::vector<std::string> keys(values.size());
  if (options != 0) {
    for (size_t k = 0; k < values.size(); ++k)
      keys[k] = (options & loCaseInsensitive) ? AnsiUpperCase(values[k].AsString()) : values[k].AsString();
  }
  auto matches = [&](const Record& record) {
    for (size_t k = 0; k < fields.size(); ++k) {
      const Variant& value = record.values[static_cast<size_t>(fields[k])];
      const Variant& key = values[k];
      // An empty key matches an empty value and nothing else.
      if (key.IsNullOrEmpty() || value.IsNullOrEmpty()) {
        if (key.IsNullOrEmpty() != value.IsNullOrEmpty()) return false;
        continue;
      }
      // Options affect text comparisons; two values that are not text are compared as they are.
      // With both options, key "mil" finds "Miller", as "MILLER" begins with "MIL". A text shorter
      // than the key does not match.
      if (options != 0 && (value.IsString() || key.IsString())) {
        std::string text = (options & loCaseInsensitive) ? AnsiUpperCase(value.AsString()) : value.AsString();
        bool equal = (options & loPartialKey) ? text.compare(0, keys[k].size(), keys[k]) == 0 : text == keys[k];
        if (!equal) return false;
        continue;
      }
      try {
        if (Variant::Compare(value, key) != 0) return false;
      } catch (const EConvertError&) {
        // Values that cannot be compared count as different, so one odd row does not stop the
        // search.
        return false;
      }
    }
    return true;
  };
  for (size_t i = 0; i < view_.size(); ++i)
    if (matches(*view_[i])) return static_cast<int>(i);
  return -1;
}

bool DataSet::Locate(const std::string& keyFields, const Variant& keyValue, LocateOptions options) {
  return Locate(keyFields, std::vector<Variant>{keyValue}, options);
}

bool DataSet::Locate(const std::string& keyFields, const std::vector<Variant>& keyValues, LocateOptions options) {
  CheckActive();
  CheckBrowseMode();
  std::vector<int> fields = ResolveFields(keyFields);
  Fire(BeforeScroll, *this);
  // Searches after BeforeScroll, so the position found fits any change its handler made to the
  // rows.
  int row = FindRow(fields, keyValues, options);
  // When nothing is found the cursor and flags stay as they are, though a pending edit has been
  // ended and BeforeScroll has fired.
  if (row < 0) return false;
  cursor_ = row;
  bof_ = eof_ = false;
  if (HasCalculatedFields()) CalculateFields(view_[static_cast<size_t>(cursor_)]->values);
  NotifyDataSources(deDataSetScroll);
  Fire(AfterScroll, *this);
  return true;
}

Variant DataSet::Lookup(const std::string& keyFields, const Variant& keyValue, const std::string& resultField) const {
  return Lookup(keyFields, std::vector<Variant>{keyValue}, resultField);
}

// Reads from the stored rows without moving the cursor, firing scroll events or ending an edit, so
// values not yet posted are not seen. Gives null when no row matches.
Variant DataSet::Lookup(const std::string& keyFields, const std::vector<Variant>& keyValues, const std::string& resultField) const {
  CheckActive();
  int result = FieldByName(resultField).Index();
  int row = FindRow(ResolveFields(keyFields), keyValues, 0);
  if (row < 0) return Variant::Null();
  return view_[static_cast<size_t>(row)]->values[static_cast<size_t>(result)];
}

// --- bookmarks ---

Bookmark DataSet::GetBookmark() const {
  const Record* record = CurrentRecord();
  // A bookmark is the record's id, so it survives sorting and refiltering; 0 stands for no row.
  return record ? record->id : 0;
}

void DataSet::GotoBookmark(Bookmark bookmark) {
  CheckActive();
  CheckBrowseMode();
  int index = bookmark == 0 ? -1 : ViewIndexOf(bookmark);
  // A row hidden by the filter cannot be reached either and raises like a deleted one.
  if (index < 0) DatabaseError("Record not found");
  Scroll([&] {
    cursor_ = index;
    bof_ = eof_ = false;
  });
}

bool DataSet::BookmarkValid(Bookmark bookmark) const {
  return Active() && bookmark != 0 && ViewIndexOf(bookmark) >= 0;
}

int DataSet::CompareBookmarks(Bookmark a, Bookmark b) const {
  // Compares positions in the present view, not ids. A row that is not visible counts as -1 and so
  // comes before all visible ones.
  int ia = a == 0 ? -1 : ViewIndexOf(a);
  int ib = b == 0 ? -1 : ViewIndexOf(b);
  return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

// --- controls ---

void DataSet::DisableControls() {
  // Calls nest; the state is noted at the outermost one, to see at the end whether it changed.
  if (disableCount_++ == 0) disableState_ = state_;
}

void DataSet::EnableControls() {
  // Waits for the call that matches the first DisableControls; one call too many does nothing.
  if (disableCount_ == 0 || --disableCount_ > 0) return;
  if (disableState_ != state_) NotifyDataSources(deUpdateState);
  // Events were dropped meanwhile, not queued, so one general notice stands in for them, provided
  // the data set was open before and still is.
  if (disableState_ != dsInactive && state_ != dsInactive) NotifyDataSources(deDataSetChange);
}

void DataSet::NotifyDataSources(DataEvent event, Field* field) {
  if (disableCount_ > 0) return;
  // By index: a handler may attach or detach data sources meanwhile.
  for (size_t i = 0; i < dataSources_.size(); ++i) dataSources_[i]->Dispatch(event, field);
}

void DataSet::AddDataSource(DataSource* source) { dataSources_.push_back(source); }

void DataSet::RemoveDataSource(DataSource* source) { std::erase(dataSources_, source); }

// --- filtering ---

void DataSet::SetFilter(std::string filter) {
  std::string text = Trimmed(filter);
  // Parsed before anything is stored, so a text with a syntax error raises and leaves the former
  // filter in force.
  filterExpression_ = text.empty() ? nullptr : FilterExpression::Parse(text);
  filter_ = std::move(filter);
  if (filtered_) Refilter();
}

void DataSet::SetFiltered(bool filtered) {
  if (filtered_ == filtered) return;
  filtered_ = filtered;
  Refilter();
}

void DataSet::Refilter() {
  // On a closed data set nothing needs doing, because Open builds the view with the filter then
  // set.
  if (!Active()) return;
  CheckBrowseMode();
  BuildView(nullptr);
  // Unlike Resync, which tries to stay on the current row, a new filter starts at the first row.
  cursor_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  if (HasCalculatedFields() && cursor_ >= 0) CalculateFields(view_[static_cast<size_t>(cursor_)]->values);
  NotifyDataSources(deDataSetChange);
}

// --- reading other rows ---

DataSet::RecordScope DataSet::ShowRecord(int recNo) {
  CheckActive();
  if (recNo < 1 || recNo > RecordCount()) DatabaseError("Record not found");
  const Variant* previous = overrideValues_;
  size_t index = static_cast<size_t>(recNo - 1);
  // For the row being edited the buffer is shown, so a grid painting all rows shows what has been
  // typed.
  bool editingThis = (state_ == dsEdit) && static_cast<int>(index) == cursor_;
  overrideValues_ = editingThis ? buffer_.data() : view_[index]->values;
  return RecordScope(this, previous);
}

Bookmark DataSet::BookmarkAt(int recNo) const {
  if (state_ == dsInactive || recNo < 1 || recNo > static_cast<int>(view_.size())) return 0;
  return view_[static_cast<size_t>(recNo - 1)]->id;
}

DataSet::RecordScope::RecordScope(RecordScope&& other) noexcept
    : dataSet_(other.dataSet_), previous_(other.previous_) {
  // The scope moved from is disarmed, so the previous row is put back once, by the scope that took
  // over.
  other.dataSet_ = nullptr;
}

DataSet::RecordScope::~RecordScope() {
  if (dataSet_) dataSet_->overrideValues_ = previous_;
}

}  // namespace korva::data
