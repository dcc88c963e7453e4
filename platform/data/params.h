#pragma once
// Parameters of a statement, after the original's TParams: by name (case-insensitive) and by
// position, each with a data type, a direction and a Variant value that is Null until assigned.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/field.h"

namespace korva::data {

enum class ParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
using enum ParamType;

class Param {
 public:
  explicit Param(std::string name, FieldType dataType = ftUnknown, ParamType paramType = ptInput)
      : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

  const std::string& Name() const { return name_; }
  FieldType DataType() const { return dataType_; }
  void SetDataType(FieldType dataType) { dataType_ = dataType; }
  ParamType GetParamType() const { return paramType_; }
  void SetParamType(ParamType paramType) { paramType_ = paramType; }

  // True once a value was assigned (Clear keeps it bound, to Null).
  bool Bound() const { return bound_; }
  bool IsNull() const { return value_.IsNullOrEmpty(); }
  const Variant& Value() const { return value_; }
  // The data type follows the value's type unless one was set.
  void SetValue(const Variant& value);
  void Clear();

  // Each setter fixes the data type, as the original's AsXxx do.
  void SetAsString(const std::string& value);
  void SetAsFloat(double value);
  void SetAsInteger(int value);
  void SetAsLargeInt(int64_t value);
  void SetAsCurrency(double value);
  void SetAsDateTime(TDateTime value);
  void SetAsDate(TDateTime value);
  void SetAsBoolean(bool value);
  void SetAsBlob(Bytes value);
  std::string AsString() const { return value_.AsString(); }
  double AsFloat() const { return value_.AsDouble(); }
  int AsInteger() const { return value_.AsInteger(); }
  int64_t AsLargeInt() const { return value_.AsInt64(); }
  double AsCurrency() const { return value_.AsCurrency(); }
  TDateTime AsDateTime() const { return value_.AsDateTime(); }
  bool AsBoolean() const { return value_.AsBoolean(); }

  // The value as it is sent to SQL: converted to the data type when one is set, Null when
  // unassigned.
  Variant BindValue() const;
  // Stores a value read back from the database (OUT parameters) without changing the type.
  void StoreResult(const Variant& value);

 private:
  std::string name_;
  FieldType dataType_;
  ParamType paramType_;
  Variant value_ = Variant::Null();
  bool bound_ = false;
};

class Params {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises for an index out of range.
  Param& operator[](int index);
  const Param& operator[](int index) const;
  Param& Items(int index) { return (*this)[index]; }
  // Raises EDatabaseError "Parameter 'X' not found".
  Param& ParamByName(std::string_view name);
  const Param& ParamByName(std::string_view name) const;
  Param* FindParam(std::string_view name);
  const Param* FindParam(std::string_view name) const;
  Param& CreateParam(FieldType dataType, const std::string& name, ParamType paramType);
  void Clear() {
    items_.clear();
    lastFound_ = 0;
    unique_ = true;
  }
  // Replaces the list by `names` (in order), keeping the type and value of each name that
  // was already there.
  void Rebuild(const std::vector<std::string>& names);
  // False once CreateParam added a name already there (FindParam then finds the first).
  bool UniqueNames() const { return unique_; }

  std::vector<std::unique_ptr<Param>>::const_iterator begin() const { return items_.begin(); }
  std::vector<std::unique_ptr<Param>>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<std::unique_ptr<Param>> items_;
  // Where the last name was found: callers mostly assign a statement's parameters in the order
  // of its text, so the search starts after it.
  size_t lastFound_ = 0;
  bool unique_ = true;  // no name twice (CreateParam may add one again: the first then wins)
};

// The parameter names of an SQL text in order of first appearance, each once, as written
// (":NAME", ":1"); quoted texts, quoted names, comments and ":=" are skipped.
std::vector<std::string> ParseParamNames(std::string_view sql);

}  // namespace korva::data
