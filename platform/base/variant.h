#pragma once
// A typed value as the original's Variant holds it: what fields, parameters and SQL results carry.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/datetime.h"

namespace korva {

enum class VarType : uint8_t {
  Empty,
  Null,
  Boolean,
  SmallInt,  // 16 bits
  Integer,   // 32 bits
  Int64,
  Word,      // unsigned 16 bits
  Byte,      // unsigned 8 bits
  Double,
  Currency,  // fixed point, 4 decimals
  Date,
  String,    // UTF-8 text
  Blob,      // raw bytes
};

using Bytes = std::vector<unsigned char>;

// A set of value types, a bit per VarType.
using VarTypeSet = uint16_t;
constexpr VarTypeSet VarTypeBit(VarType type) { return static_cast<VarTypeSet>(1u << static_cast<unsigned>(type)); }

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool value) : type_(VarType::Boolean) { SetWord<int64_t>(value); }
  Variant(int value) : type_(VarType::Integer) { SetWord<int64_t>(value); }
  Variant(long value) : type_(VarType::Int64) { SetWord<int64_t>(value); }
  Variant(long long value) : type_(VarType::Int64) { SetWord<int64_t>(value); }
  Variant(double value) : type_(VarType::Double) { SetWord(value); }
  Variant(const char* value);
  Variant(const std::string& value) { AssignString(value.data(), value.size()); }
  Variant(Bytes value);

  Variant(const Variant& other) {
    if (other.IsPlain()) std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Variant));
    else CopyFrom(other);
  }
  Variant(Variant&& other) noexcept { TakeFrom(other); }
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~Variant() {
    if (!IsPlain()) Release();
  }

  static Variant Null();
  static Variant FromDate(TDateTime value);
  static Variant FromCurrency(double value);  // rounded to 4 decimals
  static Variant FromSmallInt(int16_t value);
  static Variant FromWord(uint16_t value);
  static Variant FromByte(uint8_t value);

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null; }
  bool IsNullOrEmpty() const { return type_ == VarType::Null || type_ == VarType::Empty; }
  bool IsOrdinal() const;  // boolean and the integer widths
  bool IsNumeric() const;  // ordinal, double, currency
  bool IsFloat() const { return type_ == VarType::Double || type_ == VarType::Currency; }
  bool IsString() const { return type_ == VarType::String; }
  bool IsDate() const { return type_ == VarType::Date; }
  bool IsBlob() const { return type_ == VarType::Blob; }
  bool IsIn(VarTypeSet types) const { return (types >> static_cast<unsigned>(type_)) & 1u; }

  // Conversions with the module's settings. Null and Empty read as '' / 0 / false; a text that
  // does not convert raises EConvertError.
  std::string AsString() const;
  double AsDouble() const;
  int64_t AsInt64() const;
  int AsInteger() const;
  bool AsBoolean() const;
  TDateTime AsDateTime() const;
  double AsCurrency() const;
  Bytes AsBytes() const;

  // Makes the value the text of `size` bytes at `data`, reusing the room of a text it holds
  // already: data sets read each row of a result into the cells of the rows read before.
  void AssignString(const char* data, size_t size) {
    if (type_ == VarType::String && small_ == kHeapText) {
      if (size <= Text()->capacity) {
        HeapText* text = Text();
        std::memmove(text->Chars(), data, size);
        text->size = static_cast<uint32_t>(size);
        return;
      }
    } else if (size <= kInlineText && type_ != VarType::Blob) {
      // Nothing to give back: the text goes in place (memmove, as it may be this value's own).
      std::memmove(storage_, data, size);
      small_ = static_cast<uint8_t>(size);
      type_ = VarType::String;
      return;
    }
    AssignNewString(data, size);
  }
  // The same for a number kept as a double (Double, Currency already rounded, Date) and for a
  // whole number (Int64), without building a value to move in.
  void AssignDouble(double value, VarType type = VarType::Double) {
    if (!IsPlain()) Release();
    SetWord(value);
    type_ = type;
  }
  void AssignInt64(int64_t value) {
    if (!IsPlain()) Release();
    SetWord(value);
    type_ = VarType::Int64;
  }

  // Raw access without conversion; only for the matching type. A text is seen in place: the
  // view lasts while the value is neither changed nor destroyed.
  int64_t RawInt() const { return Word<int64_t>(); }
  double RawDouble() const { return Word<double>(); }
  std::string_view RawString() const {
    if (small_ != kHeapText) return {storage_, small_};
    const HeapText* text = Text();
    return {text->Chars(), text->size};
  }
  const Bytes& RawBytes() const;

  // Null and Empty equal each other only; numbers compare as the decimals they stand for (a
  // double as its 15 significant digits: 0.1 + 0.2 equals 0.3, as on the database), dates as
  // day numbers, a text against a number is converted under the module's settings.
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }
  // -1, 0 or 1; Null sorts before anything else.
  static int Compare(const Variant& a, const Variant& b);

 private:
  // A text longer than fits in the value: its length and room on the heap, its bytes after them.
  struct HeapText {
    uint32_t size;
    uint32_t capacity;
    char* Chars() { return reinterpret_cast<char*>(this + 1); }
    const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
  };
  // Data sets keep one value per cell in memory, so a value is 16 bytes: a whole number, a
  // double, a text of up to 14 bytes in place (its length in small_), a longer text on the heap
  // (small_ is kHeapText) or a blob on the heap; the type in the last byte.
  static constexpr size_t kInlineText = 14;
  static constexpr uint8_t kHeapText = 0xFF;

  // Holds no heap memory: neither a long text nor a blob.
  bool IsPlain() const { return type_ != VarType::Blob && !(type_ == VarType::String && small_ == kHeapText); }
  void Release() noexcept;
  void AssignNewString(const char* data, size_t size);
  void CopyFrom(const Variant& other);
  void TakeFrom(Variant& other) noexcept {
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Variant));
    // What the move leaves behind is an empty value of the same type.
    if (other.type_ == VarType::String) other.small_ = 0;
    else if (other.type_ == VarType::Blob) other.SetWord<Bytes*>(nullptr);
  }

  // The first 8 bytes hold the number or the heap pointer; a text in place takes 14.
  template <typename T>
  T Word() const {
    T value;
    std::memcpy(&value, storage_, sizeof value);
    return value;
  }
  template <typename T>
  void SetWord(T value) {
    std::memcpy(storage_, &value, sizeof value);
  }
  HeapText* Text() const { return Word<HeapText*>(); }
  Bytes* Blob() const { return Word<Bytes*>(); }  // null for the empty blob a move leaves behind

  alignas(8) char storage_[kInlineText] = {};
  uint8_t small_ = 0;  // a text's length when in place, kHeapText when on the heap
  VarType type_ = VarType::Empty;
};
static_assert(sizeof(Variant) == 16);

std::string VarToStr(const Variant& value);
bool VarIsNull(const Variant& value);  // Null or Empty, as the original's VarIsNull on field values
const char* VarTypeName(VarType type);

}  // namespace korva
