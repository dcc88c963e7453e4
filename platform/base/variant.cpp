/*
 * Gives a 16-byte value its heap ownership, its conversions and its ordering. Whether a value owns
 * a heap block follows from `type_` and `small_` together, so Release must run while both still
 * describe the stored pointer, before anything overwrites it. The conversions switch on the type,
 * read the matching raw form and send text through the parsing helpers, which depend on the
 * module's settings. Compare builds on those conversions, and equality builds on Compare, with a
 * rule of its own for Null and Empty.
 */
#include "platform/base/variant.h"

#include <cstring>
#include <stdexcept>

#include "platform/base/decimal_value.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {

Variant::Variant(const char* value) { AssignString(value, std::char_traits<char>::length(value)); }

Variant::Variant(Bytes value) : type_(VarType::Blob) { SetWord(new Bytes(std::move(value))); }

Variant& Variant::operator=(const Variant& other) {
  if (this == &other) return *this;
  if (other.type_ == VarType::String) {
    // A text is assigned without releasing first, so that a heap block already held here is reused
    // when its capacity suffices.
    const std::string_view text = other.RawString();
    AssignString(text.data(), text.size());
    return *this;
  }
  Release();
  type_ = VarType::Empty;  // owns nothing until the copy is made, should its allocation fail
  CopyFrom(other);
  return *this;
}

// Frees the block but leaves the pointer and type as they were; the caller must overwrite them at
// once, or the destructor would free the same block again.
void Variant::Release() noexcept {
  if (type_ == VarType::String && small_ == kHeapText) ::operator delete(Text());
  else if (type_ == VarType::Blob) delete Blob();
}

// Expects a target that owns nothing: whatever it holds is overwritten without being released. The
// type must also be a plain one, as AssignString reads it to decide whether there is heap room to
// reuse.
void Variant::CopyFrom(const Variant& other) {
  if (other.type_ == VarType::String && other.small_ == kHeapText) {
    const HeapText* text = other.Text();
    AssignString(text->Chars(), text->size);
    return;
  }
  if (other.type_ == VarType::Blob) {
    const Bytes* bytes = other.Blob();
    // The blob is allocated before the type changes, so a failed allocation leaves an Empty value
    // with nothing to free. A moved-from blob has a null pointer and is copied as null.
    SetWord(bytes ? new Bytes(*bytes) : nullptr);
    small_ = 0;
    type_ = VarType::Blob;
    return;
  }
  // What remains keeps its whole content inside the 16 bytes, so a byte copy duplicates it without
  // sharing memory.
  std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Variant));
}

// A text that does not fit the room the value has: in place when short, else on the heap
// (a text on the heap too small for it goes).
void Variant::AssignNewString(const char* data, size_t size) {
  if (size <= kInlineText) {
    char copy[kInlineText];
    std::memcpy(copy, data, size);  // the text may be this value's own
    Release();
    std::memcpy(storage_, copy, size);
    small_ = static_cast<uint8_t>(size);
    type_ = VarType::String;
    return;
  }
  // HeapText keeps size and capacity in 32 bits, so a longer text could not record its own length.
  if (size > UINT32_MAX) throw std::length_error("texto maior que 4 GB");
  // One block holds the 8-byte header and the characters right after it: a text of 20 bytes takes
  // 28. No terminating zero is stored.
  auto* text = static_cast<HeapText*>(::operator new(sizeof(HeapText) + size));
  text->size = static_cast<uint32_t>(size);
  text->capacity = static_cast<uint32_t>(size);
  // Copied before Release because `data` may point into the block about to be freed. Allocating
  // first also leaves the old value intact if memory runs out.
  std::memcpy(text->Chars(), data, size);
  Release();
  SetWord(text);
  small_ = kHeapText;
  type_ = VarType::String;
}

const Bytes& Variant::RawBytes() const {
  static const Bytes empty;
  const Bytes* bytes = Blob();
  return bytes ? *bytes : empty;
}

Variant Variant::Null() {
  Variant value;
  value.type_ = VarType::Null;
  return value;
}
Variant Variant::FromDate(TDateTime value) {
  Variant date(value);
  date.type_ = VarType::Date;
  return date;
}
Variant Variant::FromCurrency(double value) {
  // Rounded on the way in, since the word is a plain double and nothing later enforces the 4
  // decimals: 1.23456 is kept as 1.2346.
  Variant currency(SimpleRoundTo(value, -4));
  currency.type_ = VarType::Currency;
  return currency;
}
Variant Variant::FromSmallInt(int16_t value) {
  // Widened to 64 bits because RawInt reads the whole word whatever the integer width; only the
  // type tag remembers that it was 16 bits.
  Variant number(static_cast<long long>(value));
  number.type_ = VarType::SmallInt;
  return number;
}
Variant Variant::FromWord(uint16_t value) {
  Variant number(static_cast<long long>(value));
  number.type_ = VarType::Word;
  return number;
}
Variant Variant::FromByte(uint8_t value) {
  Variant number(static_cast<long long>(value));
  number.type_ = VarType::Byte;
  return number;
}

// Exactly the types whose word is an int64_t, which is what lets Compare call RawInt on them. Date
// is neither ordinal nor numeric here, although it is stored as a double.
bool Variant::IsOrdinal() const {
  switch (type_) {
    case VarType::Boolean:
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Word:
    case VarType::Byte:
      return true;
    default:
      return false;
  }
}

bool Variant::IsNumeric() const { return IsOrdinal() || IsFloat(); }

std::string Variant::AsString() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return "";
    case VarType::Boolean:
      return RawInt() ? "True" : "False";
    case VarType::Double:
    case VarType::Currency:
      return FloatToStr(RawDouble());
    case VarType::Date:
      return DateTimeToStr(RawDouble());
    case VarType::String:
      return std::string(RawString());
    case VarType::Blob:
      return std::string(RawBytes().begin(), RawBytes().end());
    default:
      return std::to_string(RawInt());
  }
}

double Variant::AsDouble() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return 0.0;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
      return RawDouble();
    case VarType::String:
      // An empty text counts as zero instead of reaching the parser, where it would not convert.
      return RawString().empty() ? 0.0 : StrToFloat(std::string(RawString()));
    case VarType::Blob:
      throw EConvertError("Não é possível converter um valor binário em número");
    default:
      return static_cast<double>(RawInt());
  }
}

int64_t Variant::AsInt64() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return 0;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
      // Fractions go through Round rather than a cast, which would cut them off.
      return Round(RawDouble());
    case VarType::String:
      return RawString().empty() ? 0 : Round(StrToFloat(std::string(RawString())));
    case VarType::Blob:
      throw EConvertError("Não é possível converter um valor binário em número");
    default:
      return RawInt();
  }
}

int Variant::AsInteger() const { return static_cast<int>(AsInt64()); }

// Three spellings each of true and false are recognised; other text must be a number, so "0" is
// false and "2" is true. Types other than text go through AsDouble, so Null is false and a blob
// raises.
bool Variant::AsBoolean() const {
  if (type_ == VarType::String) {
    const std::string_view s = RawString();
    if (s == "True" || s == "true" || s == "TRUE") return true;
    if (s == "False" || s == "false" || s == "FALSE" || s.empty()) return false;
    return StrToFloat(std::string(s)) != 0.0;
  }
  return AsDouble() != 0.0;
}

TDateTime Variant::AsDateTime() const {
  if (type_ == VarType::String) return RawString().empty() ? 0.0 : StrToDateTime(std::string(RawString()));
  return AsDouble();
}

double Variant::AsCurrency() const { return SimpleRoundTo(AsDouble(), -4); }

// Anything but a blob gives the bytes of its text form: the integer 12 becomes the two characters
// "1" and "2", not its binary form.
Bytes Variant::AsBytes() const {
  if (type_ == VarType::Blob) return RawBytes();
  std::string s = AsString();
  return Bytes(s.begin(), s.end());
}

// The order of the tests matters: Null and Empty are settled first, then two texts bytewise ("10"
// before "9"), then blobs, and only what is left is converted to numbers. A text against a number
// can therefore raise EConvertError.
int Variant::Compare(const Variant& a, const Variant& b) {
  bool an = a.IsNullOrEmpty(), bn = b.IsNullOrEmpty();
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  if (a.IsString() && b.IsString()) {
    int c = a.RawString().compare(b.RawString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (a.IsBlob() || b.IsBlob()) {
    Bytes x = a.AsBytes(), y = b.AsBytes();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.IsOrdinal() && b.IsOrdinal()) {
    // Compared as integers because a double is exact only up to 2^53: 9007199254740993 and
    // 9007199254740992 would otherwise come out equal.
    const int64_t x = a.RawInt(), y = b.RawInt();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  double x = a.AsDouble(), y = b.AsDouble();
  // Moments compare exactly; numbers as the decimals they stand for, as the database compares.
  if (a.IsDate() || b.IsDate()) return x < y ? -1 : (x > y ? 1 : 0);
  return CompareNumbers(x, y);
}

bool operator==(const Variant& a, const Variant& b) {
  // Stricter than Compare, which returns 0 for Null against Empty; here the types must match too.
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty() && a.type_ == b.type_;
  return Variant::Compare(a, b) == 0;
}

std::string VarToStr(const Variant& value) { return value.AsString(); }
bool VarIsNull(const Variant& value) { return value.IsNullOrEmpty(); }

const char* VarTypeName(VarType type) {
  switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Boolean: return "Boolean";
    case VarType::SmallInt: return "SmallInt";
    case VarType::Integer: return "Integer";
    case VarType::Int64: return "Int64";
    case VarType::Word: return "Word";
    case VarType::Byte: return "Byte";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    case VarType::Blob: return "Blob";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

}  // namespace korva
