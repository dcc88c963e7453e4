// Oracle's NUMBER arithmetic, where the translator sends + - * / and SUM/AVG of values that may
// not be integers: ORA_ADD, ORA_SUB, ORA_MUL, ORA_DIV, the aggregates (also window functions)
// ORA_SUM and ORA_AVG, and ORA_SCALE for what a NUMBER(p,s) column stores. Canonical operands (see platform/base/decimal_value.h) are
// computed as exact decimals and the result rounded to 15 significant digits, so 0.1 + 0.2 is
// 0.3 and a sum of cents equals its stored total; integers stay exact 64-bit integers as
// SQLite computes them. An operand that stands for no short decimal — a time of day in
// seconds, a day count between two such times — is computed in doubles, as before.
// NULL or '' gives NULL; a text converts under the session's decimal comma (a point is taken
// too); anything else is ORA-01722.
#include <algorithm>
#include <new>

#include "platform/base/decimal_arithmetic.h"
#include "platform/base/decimal_value.h"
#include "platform/base/exceptions.h"
#include "platform/sql/functions/function_families.h"
#include "platform/sql/functions/function_support.h"
#include "platform/sql/registered_functions.h"

namespace korva::sql::functions {
namespace {

struct Operand {
  bool isInteger = false;  // stored as an INTEGER
  int64_t integer = 0;
  double real = 0;  // the value as a double, whatever its storage
  bool exact = false;  // `decimal` is the value
  ScaledDecimal decimal;
};

Number ReadNumber(const Args& args, int index) {
  if (args.Type(index) == SQLITE_TEXT) {
    const std::string text = args.Text(index);
    if (std::optional<Number> number = TryParseNumberText(text)) return *number;
    if (std::optional<Number> number = TryParseNumberText(text, '.')) return *number;
    ThrowInvalidNumber();
  }
  return args.Num(index);
}

Operand Read(const Args& args, int index) {
  const Number number = ReadNumber(args, index);
  Operand operand;
  operand.real = number.AsDouble();
  if (number.isInteger) {
    operand.isInteger = true;
    operand.integer = number.integer;
    operand.exact = true;
    operand.decimal = {number.integer, 0};
  } else {
    operand.exact = ExactDecimalOf(number.real, operand.decimal);
  }
  return operand;
}

enum class Operation { Add, Subtract, Multiply };

bool IntegerResult(Operation operation, int64_t a, int64_t b, int64_t& result) {
  switch (operation) {
    case Operation::Add: return !__builtin_add_overflow(a, b, &result);
    case Operation::Subtract: return !__builtin_sub_overflow(a, b, &result);
    case Operation::Multiply: return !__builtin_mul_overflow(a, b, &result);
  }
  return false;
}

double DoubleResult(Operation operation, double a, double b) {
  switch (operation) {
    case Operation::Add: return a + b;
    case Operation::Subtract: return a - b;
    case Operation::Multiply: return a * b;
  }
  return 0;
}

bool DecimalResult(Operation operation, const ScaledDecimal& a, const ScaledDecimal& b, double& result) {
  switch (operation) {
    case Operation::Add: return DecimalAdd(a, b, result);
    case Operation::Subtract: return DecimalSubtract(a, b, result);
    case Operation::Multiply: return DecimalMultiply(a, b, result);
  }
  return false;
}

template <Operation operation>
void Arithmetic(sqlite3_context* ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  const Operand a = Read(args, 0), b = Read(args, 1);
  if (a.isInteger && b.isInteger) {
    int64_t result;
    if (IntegerResult(operation, a.integer, b.integer, result)) return sqlite3_result_int64(ctx, result);
  }
  double result;
  if (a.exact && b.exact) {
    if (!DecimalResult(operation, a.decimal, b.decimal, result))
      result = CanonicalNumber(DoubleResult(operation, a.real, b.real));
  } else {
    result = DoubleResult(operation, a.real, b.real);
  }
  ResultDouble(ctx, result);
}

// 7/2 is 3.5; an exact quotient of integers stays an integer; dividing by zero is ORA-01476
// rather than SQLite's NULL.
void Divide(sqlite3_context* ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  const Operand a = Read(args, 0), b = Read(args, 1);
  if (b.real == 0) throw OracleError("ORA-01476: divisor is equal to zero");
  if (a.isInteger && b.isInteger && !(a.integer == INT64_MIN && b.integer == -1) && a.integer % b.integer == 0)
    return sqlite3_result_int64(ctx, a.integer / b.integer);
  double result;
  if (a.exact && b.exact) {
    if (!DecimalDivide(a.decimal, b.decimal, result)) result = CanonicalNumber(a.real / b.real);
  } else {
    result = a.real / b.real;
  }
  ResultDouble(ctx, result);
}

// ORA_SCALE(value, scale): what a NUMBER(p, scale) column keeps of a value written to it, as
// Oracle stores it: rounded to the column's decimals (halves away from zero).
void Scale(sqlite3_context* ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  const Number value = ReadNumber(args, 0);
  const int64_t scale = args.Int(1);
  if (value.isInteger && scale >= 0) return ResultNumber(ctx, value);
  ResultDouble(ctx, RoundNumber(value.AsDouble(), static_cast<int>(std::clamp<int64_t>(scale, -84, 127))));
}

// The running sum of ORA_SUM / ORA_AVG, on the heap: its 128-bit total needs an alignment
// SQLite's aggregate memory does not promise.
NumberSum* State(sqlite3_context* ctx, bool create) {
  auto** slot = static_cast<NumberSum**>(sqlite3_aggregate_context(ctx, create ? sizeof(NumberSum*) : 0));
  if (!slot) {
    if (create) throw std::bad_alloc();
    return nullptr;
  }
  if (!*slot && create) *slot = new NumberSum();
  return *slot;
}

void Accumulate(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool remove) {
  Guard(ctx, [&] {
    Args args(argc, argv);
    if (args.IsNull(0)) return;
    NumberSum* sum = State(ctx, true);
    const Number value = ReadNumber(args, 0);
    if (value.isInteger)
      remove ? sum->Remove(value.integer) : sum->Add(value.integer);
    else
      remove ? sum->Remove(value.real) : sum->Add(value.real);
  });
}

void Step(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Accumulate(ctx, argc, argv, false); }
void Inverse(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Accumulate(ctx, argc, argv, true); }

// SUM of integers is an integer, as SQLite's own; of anything else the decimal total.
void SumValue(sqlite3_context* ctx) {
  Guard(ctx, [&] {
    const NumberSum* sum = State(ctx, false);
    if (!sum || sum->Count() == 0) return ResultNull(ctx);
    int64_t whole;
    if (sum->IntegerTotal(whole)) return sqlite3_result_int64(ctx, whole);
    ResultDouble(ctx, sum->Total());
  });
}

void AvgValue(sqlite3_context* ctx) {
  Guard(ctx, [&] {
    const NumberSum* sum = State(ctx, false);
    if (!sum || sum->Count() == 0) return ResultNull(ctx);
    ResultDouble(ctx, sum->Average());
  });
}

template <void (*value)(sqlite3_context*)>
void Final(sqlite3_context* ctx) {
  value(ctx);
  delete State(ctx, false);
}

template <void (*value)(sqlite3_context*)>
void RegisterSum(sqlite3* db, const char* name) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  const int rc = sqlite3_create_window_function(db, name, 1, flags, nullptr, Step, Final<value>, value, Inverse, nullptr);
  if (rc != SQLITE_OK)
    throw EDatabaseError(std::string("Cannot register SQL function ") + name + ": " + sqlite3_errmsg(db), rc);
  NoteRegisteredFunction(db, name, 1);
}

}  // namespace

void RegisterArithmeticFunctions(sqlite3* db) {
  RegisterScalar(db, "ORA_ADD", 2, 2, Arithmetic<Operation::Add>);
  RegisterScalar(db, "ORA_SUB", 2, 2, Arithmetic<Operation::Subtract>);
  RegisterScalar(db, "ORA_MUL", 2, 2, Arithmetic<Operation::Multiply>);
  RegisterScalar(db, "ORA_DIV", 2, 2, Divide);
  RegisterScalar(db, "ORA_SCALE", 2, 2, Scale);
  RegisterSum<SumValue>(db, "ORA_SUM");
  RegisterSum<AvgValue>(db, "ORA_AVG");
}

}  // namespace korva::sql::functions
