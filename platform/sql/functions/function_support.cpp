#include "platform/sql/functions/function_support.h"

#include <cmath>
#include <memory>

#include "platform/base/decimal_value.h"
#include "platform/base/exceptions.h"
#include "platform/sql/functions/date_format.h"
#include "platform/sql/functions/decimal_number.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/sql/registered_functions.h"

namespace korva::sql::functions {

void ThrowInvalidNumber() { throw OracleError("ORA-01722: número inválido"); }

void ThrowArgumentOutOfRange(std::string_view argument) {
  throw OracleError("ORA-01428: o argumento '" + std::string(argument) + "' está fora da faixa");
}

std::string NumberText(const Number& value, char decimalSeparator) {
  if (value.isInteger) return std::to_string(value.integer);
  Decimal decimal = Decimal::FromNumber(value);
  if (decimal.IsZero()) return "0";
  std::string text = decimal.negative ? "-" : "";
  text += decimal.IntegerDigits();
  std::string fraction = decimal.FractionDigits();
  if (!fraction.empty()) text += decimalSeparator + fraction;
  return text;
}

Number ParseNumberText(std::string_view text, char decimalSeparator) {
  std::optional<Number> number = TryParseNumberText(text, decimalSeparator);
  if (!number) ThrowInvalidNumber();
  return *number;
}

Number ComputedNumber(double value, bool integerInputs) {
  if (integerInputs && std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
    return Number::Integer(static_cast<int64_t>(value));
  return Number::Real(value);
}

std::optional<Number> TryParseNumberText(std::string_view text, char decimalSeparator) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  size_t pos = 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  std::string mantissa;
  bool point = false;
  size_t digitCount = 0;
  for (; pos < text.size(); ++pos) {
    char ch = text[pos];
    if (ch >= '0' && ch <= '9') {
      mantissa.push_back(ch);
      ++digitCount;
    } else if (ch == decimalSeparator && !point) {
      mantissa.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (digitCount == 0) return std::nullopt;
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 4)
      exponent = exponent * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;
  Number result = Decimal::FromPlainText(negative, mantissa, exponent).ToNumber();
  if (!result.isInteger && !std::isfinite(result.real)) throw OracleError("ORA-01426: overflow numérico");
  return result;
}

bool Args::IsNull(int index) const {
  switch (Type(index)) {
    case SQLITE_NULL:
      return true;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
      return sqlite3_value_bytes(values_[index]) == 0;
    default:
      return false;
  }
}

bool Args::AnyNull() const {
  for (int i = 0; i < count_; ++i)
    if (IsNull(i)) return true;
  return false;
}

bool Args::IsNumeric(int index) const {
  int type = Type(index);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string Args::Text(int index) const {
  sqlite3_value* value = values_[index];
  switch (Type(index)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return NumberText(Number::Real(sqlite3_value_double(value)));
    case SQLITE_BLOB: {
      static const char kHex[] = "0123456789ABCDEF";
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
      int size = sqlite3_value_bytes(value);
      std::string text;
      for (int i = 0; i < size; ++i) text += {kHex[bytes[i] >> 4], kHex[bytes[i] & 15]};
      return text;
    }
    case SQLITE_NULL:
      return "";
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      return std::string(text, static_cast<size_t>(sqlite3_value_bytes(value)));
    }
  }
}

Number Args::Num(int index) const {
  sqlite3_value* value = values_[index];
  switch (Type(index)) {
    case SQLITE_INTEGER:
      return Number::Integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return Number::Real(sqlite3_value_double(value));
    case SQLITE_TEXT:
      return ParseNumberText(Text(index));
    default:
      ThrowInvalidNumber();
  }
}

int64_t Args::Int(int index) const {
  Number number = Num(index);
  if (number.isInteger) return number.integer;
  double truncated = std::trunc(number.real);
  if (!(std::fabs(truncated) < 9.2e18)) throw OracleError("ORA-01426: overflow numérico");
  return static_cast<int64_t>(truncated);
}

TDateTime Args::Date(int index) const {
  if (IsNumeric(index)) {
    // Day numbers of 0001-01-01 … 9999-12-31, the dates Oracle can hold.
    double value = sqlite3_value_double(values_[index]);
    if (!(value >= -693593.0 && value < 2958466.0))
      throw OracleError("ORA-01841: o ano (completo) deve estar entre -4713 e +9999, e não ser 0");
    return value;
  }
  if (Type(index) == SQLITE_TEXT) return ParseOracleDate(Text(index), kSessionDateFormat, ServerNow());
  throw OracleError("ORA-00932: tipos de dados inconsistentes: esperava DATE");
}

void ResultNull(sqlite3_context* ctx) { sqlite3_result_null(ctx); }

void ResultText(sqlite3_context* ctx, std::string_view text) {
  if (text.empty()) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void ResultDouble(sqlite3_context* ctx, double value) {
  if (!std::isfinite(value)) throw OracleError("ORA-01426: overflow numérico");
  sqlite3_result_double(ctx, value);
}

void ResultNumber(sqlite3_context* ctx, const Number& value) {
  if (value.isInteger)
    sqlite3_result_int64(ctx, value.integer);
  else
    ResultDouble(ctx, CanonicalNumber(value.real));
}

void ResultDate(sqlite3_context* ctx, TDateTime value) { ResultDouble(ctx, value); }

void ResultValue(sqlite3_context* ctx, sqlite3_value* value) {
  int type = sqlite3_value_type(value);
  if ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(value) == 0)
    sqlite3_result_null(ctx);
  else
    sqlite3_result_value(ctx, value);
}

namespace {

struct ScalarEntry {
  ScalarBody body;
  int minArgs;
};

void CallScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto* entry = static_cast<const ScalarEntry*>(sqlite3_user_data(ctx));
  if (argc < entry->minArgs) {
    sqlite3_result_error(ctx, "ORA-00909: número inválido de argumentos", -1);
    return;
  }
  Guard(ctx, [&] {
    Args args(argc, argv);
    entry->body(ctx, args);
  });
}

void DestroyScalar(void* entry) { delete static_cast<ScalarEntry*>(entry); }

}  // namespace

void RegisterScalar(sqlite3* db, const char* name, int minArgs, int maxArgs, ScalarBody body, bool deterministic) {
  // Innocuous: no function here has side effects, so views and triggers may use them all.
  int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (deterministic ? SQLITE_DETERMINISTIC : 0);
  auto create = [&](int argCount) {
    auto* entry = new ScalarEntry{body, minArgs};
    // On failure SQLite itself runs the destructor on the entry.
    int rc = sqlite3_create_function_v2(db, name, argCount, flags, entry, CallScalar, nullptr, nullptr, DestroyScalar);
    if (rc != SQLITE_OK)
      throw EDatabaseError(std::string("Cannot register SQL function ") + name + ": " + sqlite3_errmsg(db), rc);
    NoteRegisteredFunction(db, name, argCount);
  };
  if (maxArgs < 0) {
    create(-1);
    return;
  }
  for (int count = minArgs; count <= maxArgs; ++count) create(count);
}

}  // namespace korva::sql::functions
