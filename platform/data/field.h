#pragma once
// A field of a data set: one column of its rows, typed, with the original's conversions
// (AsString, AsFloat, …), display properties, provider flags and events. A field does not hold
// a value itself: it reads and writes the data set's current record (or its edit buffer).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/base/variant.h"

namespace korva::data {

class DataSet;

enum class FieldType {
  ftUnknown,
  ftString,
  ftInteger,
  ftLargeint,
  ftFloat,
  ftCurrency,
  ftBoolean,
  ftDate,
  ftTime,
  ftDateTime,
  ftMemo,
  ftBlob,
};
using enum FieldType;

// Data fields come from the rows; calculated fields are filled by the data set's OnCalcFields.
enum class FieldKind { fkData, fkCalculated };
using enum FieldKind;

enum class TextAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TextAlignment;

// How a field takes part in the statements that write a row back.
enum ProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using ProviderFlags = unsigned;

const char* FieldTypeName(FieldType type);

class Field {
 public:
  Field(DataSet& owner, std::string fieldName, FieldType dataType, int size, FieldKind kind);
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  DataSet& GetDataSet() const { return *owner_; }
  const std::string& FieldName() const { return fieldName_; }
  // Position among the data set's fields (0-based).
  int Index() const { return index_; }
  FieldType DataType() const { return dataType_; }
  FieldKind Kind() const { return kind_; }
  bool Calculated() const { return kind_ == fkCalculated; }
  bool IsBlob() const { return dataType_ == ftMemo || dataType_ == ftBlob; }
  // Declared length of a text field (0 when unknown); for others 0.
  int Size() const { return size_; }
  // Of a field read from a NUMBER(p,s) column: its precision p (0 when unknown) and scale s.
  int Precision() const { return precision_; }
  int Scale() const { return scale_; }
  // True for a field declared in code before the data set opened (kept across Close/Open).
  bool Persistent() const { return persistent_; }

  // --- the value of the current record ---
  // Null when the data set is inactive or empty. Value and the As* reads of a value already in
  // the field's representation are inline (dataset.h), as screens call them for every cell.
  const Variant& Value() const;
  // Converts to the field's type; raises outside edit/insert (or calc fields outside
  // OnCalcFields), on a read-only field, or when OnValidate raises (the old value stays).
  void SetValue(const Variant& value);
  bool IsNull() const;
  void Clear() { SetValue(Variant::Null()); }

  // Null reads as '' / 0 / 0 / 0 / false. AsString of a float uses the module's decimal
  // comma; AsInteger of a float rounds as Round does (halves to even).
  std::string AsString() const;
  double AsFloat() const;
  int AsInteger() const;
  int64_t AsLargeInt() const;
  double AsCurrency() const;
  TDateTime AsDateTime() const;
  bool AsBoolean() const;
  Variant AsVariant() const { return Value(); }
  Bytes AsBytes() const;
  // Setting an empty text on a text field stores Null (as the server would).
  void SetAsString(const std::string& value);
  void SetAsFloat(double value);
  void SetAsInteger(int value);
  void SetAsLargeInt(int64_t value);
  void SetAsCurrency(double value);
  void SetAsDateTime(TDateTime value);
  void SetAsBoolean(bool value);
  void SetAsVariant(const Variant& value) { SetValue(value); }
  void SetAsBytes(Bytes value);

  // The value as read from the database (before any cached change) and the value being
  // written; outside editing both follow the current record.
  Variant OldValue() const;
  Variant NewValue() const;

  // Text for editing (OnGetText with displayText false, else EditFormat/AsString) and for
  // showing (OnGetText with displayText true, else DisplayFormat/AsString). SetText goes
  // through OnSetText when assigned.
  std::string Text() const;
  void SetText(const std::string& text);
  std::string DisplayText() const;

  // --- blobs and memos ---
  int BlobSize() const;
  void LoadFromStream(std::istream& stream);
  void SaveToStream(std::ostream& stream) const;
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  // Set when the field's value was changed in the current edit; cleared by Post/Cancel.
  bool Modified() const;

  // --- display and editing properties ---
  std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
  std::string DisplayFormat;  // FormatFloat / FormatDateTime mask for DisplayText
  std::string EditFormat;     // mask for Text of numeric fields
  std::string EditMask;       // input mask of data-aware edits
  bool ReadOnly = false;
  bool Required = false;      // Post raises "Field 'X' must have a value" when Null
  bool Visible = true;
  int DisplayWidth = 0;       // characters; 0 means "from Size or type"
  TextAlignment Alignment = taLeftJustify;
  ProviderFlags Flags = pfInUpdate | pfInWhere;
  std::string Origin;         // "table.column" the value came from, when known
  int Tag = 0;

  // --- events ---
  // After a value was stored.
  std::function<void(Field& sender)> OnChange;
  // Before a value is kept: reading the field gives the new value; raising refuses it.
  std::function<void(Field& sender)> OnValidate;
  std::function<void(Field& sender, std::string& text, bool displayText)> OnGetText;
  std::function<void(Field& sender, const std::string& text)> OnSetText;

 private:
  friend class DataSet;
  // Stores without conversion checks of state (used by the data set when loading rows).
  Variant Convert(const Variant& value) const;
  std::string FormatForDisplay(const std::string& format) const;

  DataSet* owner_;
  std::string fieldName_;
  std::string displayLabel_;
  FieldType dataType_;
  FieldKind kind_;
  int size_;
  int precision_ = 0;
  int scale_ = 0;
  int index_ = -1;
  bool persistent_ = false;

  static const Variant& NullValue();
  // The reads of a value not in the field's representation.
  std::string ConvertedString(const Variant& value) const;
  static int64_t ConvertedLargeInt(const Variant& value);
};

}  // namespace korva::data

// The inline reads need the data set.
#include "platform/data/dataset.h"
