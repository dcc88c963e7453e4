#pragma once
// What every Oracle function shares: reading SQLite arguments under Oracle's rules ('' is NULL,
// text converts to a number under the session's decimal comma), writing results (an empty text
// is NULL, whole numbers from whole inputs stay integers) and turning errors into Oracle's
// "ORA-nnnnn: text" on the statement.
#include <sqlite3.h>

#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/datetime.h"

namespace korva::sql::functions {

// An error Oracle would raise; the message is the full "ORA-nnnnn: text".
class OracleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowInvalidNumber();                       // ORA-01722
[[noreturn]] void ThrowArgumentOutOfRange(std::string_view);  // ORA-01428

// A NUMBER as SQLite hands it over: an exact integer or a double.
struct Number {
  bool isInteger = false;
  int64_t integer = 0;
  double real = 0;

  static Number Integer(int64_t value) { return {true, value, static_cast<double>(value)}; }
  static Number Real(double value) { return {false, 0, value}; }
  double AsDouble() const { return isInteger ? static_cast<double>(integer) : real; }
};

// Oracle's text of a number under the session settings: no exponent, no trailing zeros, the
// decimal comma, no leading zero before it (3.5 → "3,5", 0.5 → ",5", -0.5 → "-,5").
std::string NumberText(const Number& value, char decimalSeparator = ',');

// A text read as a number the way Oracle converts it implicitly: optional blanks and sign,
// digits, the session's decimal separator, an optional exponent. Throws ORA-01722 otherwise.
Number ParseNumberText(std::string_view text, char decimalSeparator = ',');
// As ParseNumberText, nullopt for a text that is not a number.
std::optional<Number> TryParseNumberText(std::string_view text, char decimalSeparator = ',');
// A computed double: an integer when it is whole and the inputs were integers, else a double.
Number ComputedNumber(double value, bool integerInputs);

// The arguments of one call.
class Args {
 public:
  Args(int count, sqlite3_value** values) : count_(count), values_(values) {}

  int Count() const { return count_; }
  sqlite3_value* Raw(int index) const { return values_[index]; }
  int Type(int index) const { return sqlite3_value_type(values_[index]); }
  // NULL, or a text of no characters (Oracle has no empty string).
  bool IsNull(int index) const;
  bool AnyNull() const;
  bool IsNumeric(int index) const;  // stored as INTEGER or REAL
  // The value as text: numbers in Oracle's text, blobs in upper-case hexadecimal.
  std::string Text(int index) const;
  // The value as a number: text is converted under the session's decimal comma.
  Number Num(int index) const;
  double Double(int index) const { return Num(index).AsDouble(); }
  // An integer argument (positions, counts): Oracle truncates a fractional one.
  int64_t Int(int index) const;
  // A date: day numbers as they are, text read with the session's date format.
  TDateTime Date(int index) const;

 private:
  int count_;
  sqlite3_value** values_;
};

void ResultNull(sqlite3_context* ctx);
// An empty text is NULL.
void ResultText(sqlite3_context* ctx, std::string_view text);
// A NUMBER result: a double is given as the canonical double of its 15-digit decimal.
void ResultNumber(sqlite3_context* ctx, const Number& value);
// A double as it is (day numbers, and values already canonical).
void ResultDouble(sqlite3_context* ctx, double value);
void ResultDate(sqlite3_context* ctx, TDateTime value);
// Passes an argument through unchanged, except that '' comes out as NULL.
void ResultValue(sqlite3_context* ctx, sqlite3_value* value);

// Runs a function body, turning whatever it throws into the statement's error.
template <typename Body>
void Guard(sqlite3_context* ctx, Body&& body) noexcept {
  try {
    body();
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& error) {
    sqlite3_result_error(ctx, error.what(), -1);
  }
}

// The object an aggregate or window function keeps between calls, on the heap behind a pointer
// slot of SQLite's aggregate memory (which promises no alignment beyond 8 bytes): created on
// first use when `create` is set, nullptr before that; the final step deletes it.
template <typename State>
State* AggregateState(sqlite3_context* ctx, bool create) {
  auto** slot = static_cast<State**>(sqlite3_aggregate_context(ctx, create ? static_cast<int>(sizeof(State*)) : 0));
  if (!slot) {
    if (create) throw std::bad_alloc();
    return nullptr;
  }
  if (!*slot && create) *slot = new State();
  return *slot;
}

using ScalarBody = void (*)(sqlite3_context*, Args&);

// Registers a scalar function; nArgs = -1 for any count. Argument counts outside
// [minArgs, maxArgs] are rejected with Oracle's ORA-00909 before the body runs.
void RegisterScalar(sqlite3* db, const char* name, int minArgs, int maxArgs, ScalarBody body,
                    bool deterministic = true);

}  // namespace korva::sql::functions
