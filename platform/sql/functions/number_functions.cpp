// Numeric functions: TRUNC, ROUND (of numbers; a date unit as second argument truncates a date),
// ABS, MOD, FLOOR, CEIL, SIGN, POWER, SQRT, EXP, LN, LOG, BITAND, and ORA_FIT_NUMBER for what a
// NUMBER(p,s) column keeps of a value written to it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/decimal_arithmetic.h"

#include "platform/sql/functions/date_arithmetic.h"
#include "platform/sql/functions/decimal_number.h"
#include "platform/sql/functions/function_families.h"
#include "platform/sql/functions/function_support.h"

namespace korva::sql::functions {
namespace {

// A text second argument that is not a number is a date unit: TRUNC(d, 'MM').
bool IsDateUnit(const Args& args) {
  return args.Count() == 2 && args.IsText(1) && !TryParseNumberText(args.Text(1));
}

template <typename Cut>
void CutNumber(Result& ctx, Args& args, Cut cut) {
  if (args.AnyNull()) return ResultNull(ctx);
  Number value = args.Num(0);
  int64_t scale = args.Count() > 1 ? args.Int(1) : 0;
  if (value.isInteger && scale >= 0) return ResultNumber(ctx, value);
  scale = std::max<int64_t>(-400, std::min<int64_t>(400, scale));
  ResultNumber(ctx, cut(Decimal::FromNumber(value), static_cast<int>(scale)).ToNumber());
}

void Trunc(Result& ctx, Args& args) {
  if (IsDateUnit(args)) {
    if (args.AnyNull()) return ResultNull(ctx);
    return ResultDate(ctx, TruncDate(args.Date(0), args.Text(1)));
  }
  CutNumber(ctx, args, [](const Decimal& d, int scale) { return d.Truncated(scale); });
}

void Round(Result& ctx, Args& args) {
  if (IsDateUnit(args)) {
    if (args.AnyNull()) return ResultNull(ctx);
    return ResultDate(ctx, RoundDate(args.Date(0), args.Text(1)));
  }
  // A fraction below 10^15 to a few decimals (a money value to its cents) is rounded on its
  // decimal in integers, as the decimal digits below would round it, without writing it out.
  if (args.Count() == 2 && args.TypeOf(0) == ArgType::Real && !args.IsNull(1)) {
    const double value = args.RealValue(0);
    const int64_t decimals = args.Int(1);
    ScaledDecimal decimal;
    if (decimals >= 0 && decimals <= 15 && std::fabs(value) < 1e15 && ExactDecimalOf(CanonicalNumber(value), decimal))
      return ResultNumber(ctx, ComputedNumber(RoundNumber(value, static_cast<int>(decimals)), true));
  }
  CutNumber(ctx, args, [](const Decimal& d, int scale) { return d.Rounded(scale); });
}

void Abs(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  Number value = args.Num(0);
  if (value.isInteger && value.integer != std::numeric_limits<int64_t>::min())
    return ResultNumber(ctx, Number::Integer(value.integer < 0 ? -value.integer : value.integer));
  ResultNumber(ctx, Number::Real(std::fabs(value.AsDouble())));
}

// MOD keeps the dividend's sign (m - n * TRUNC(m / n)); MOD(m, 0) = m.
void Mod(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  Number m = args.Num(0), n = args.Num(1);
  if (n.AsDouble() == 0) return ResultNumber(ctx, m);
  if (m.isInteger && n.isInteger)
    return ResultNumber(ctx, Number::Integer(n.integer == -1 ? 0 : m.integer % n.integer));
  // On the decimal values scaled to integers, so MOD(5.5, 1.1) is 0 as on Oracle rather than a
  // binary remainder; a double's remainder when the scaled values do not fit.
  Decimal dm = Decimal::FromNumber(m), dn = Decimal::FromNumber(n);
  int scale = static_cast<int>(std::max(dm.FractionDigits().size(), dn.FractionDigits().size()));
  auto scaled = [scale](Decimal d, int64_t& out) {
    d.exponent += scale;
    Number number = d.IsZero() ? Number::Integer(0) : d.ToNumber();
    out = number.integer;
    return number.isInteger;
  };
  int64_t a = 0, b = 0;
  if (scale <= 18 && scaled(dm, a) && scaled(dn, b)) {
    Decimal remainder = Decimal::FromNumber(Number::Integer(b == -1 ? 0 : a % b));
    if (!remainder.IsZero()) remainder.exponent -= scale;
    return ResultNumber(ctx, Number::Real(remainder.ToNumber().AsDouble()));
  }
  ResultNumber(ctx, Number::Real(std::fmod(m.AsDouble(), n.AsDouble())));
}

template <double (*Whole)(double)>
void WholeNumber(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  Number value = args.Num(0);
  if (value.isInteger) return ResultNumber(ctx, value);
  ResultNumber(ctx, ComputedNumber(Whole(value.real), true));
}

double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }

void Sign(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  double value = args.Double(0);
  ResultNumber(ctx, Number::Integer(value > 0 ? 1 : value < 0 ? -1 : 0));
}

bool IntegerInputs(const Args& args) {
  for (int i = 0; i < args.Count(); ++i)
    if (!args.Num(i).isInteger) return false;
  return true;
}

void Power(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  double base = args.Double(0), exponent = args.Double(1);
  if (base < 0 && exponent != std::trunc(exponent)) ThrowArgumentOutOfRange(args.Text(1));
  if (base == 0 && exponent < 0) ThrowArgumentOutOfRange(args.Text(1));
  ResultNumber(ctx, ComputedNumber(std::pow(base, exponent), IntegerInputs(args)));
}

void Sqrt(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  double value = args.Double(0);
  if (value < 0) ThrowArgumentOutOfRange(args.Text(0));
  ResultNumber(ctx, ComputedNumber(std::sqrt(value), IntegerInputs(args)));
}

void Exp(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  ResultNumber(ctx, ComputedNumber(std::exp(args.Double(0)), IntegerInputs(args)));
}

void Ln(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  double value = args.Double(0);
  if (value <= 0) ThrowArgumentOutOfRange(args.Text(0));
  ResultNumber(ctx, ComputedNumber(std::log(value), IntegerInputs(args)));
}

// LOG(base, n)
void Log(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  double base = args.Double(0), value = args.Double(1);
  if (base <= 0 || base == 1) ThrowArgumentOutOfRange(args.Text(0));
  if (value <= 0) ThrowArgumentOutOfRange(args.Text(1));
  ResultNumber(ctx, ComputedNumber(std::log(value) / std::log(base), IntegerInputs(args)));
}

void BitAnd(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  ResultNumber(ctx, Number::Integer(args.Int(0) & args.Int(1)));
}

// ORA_FIT_NUMBER(value, precision, scale, column): what a NUMBER(precision, scale) column keeps
// of a value written to it, as Oracle stores it: rounded to the scale (halves away from zero),
// then refused when it has more integer digits than precision − scale leave (ORA-01438); a text
// is read as a number under the session's decimal comma (a point is taken too) and refused when
// it is none (ORA-01722). A precision of 0 (NUMBER, INTEGER, FLOAT) takes any number of Oracle's
// range: a magnitude of 10^126 or more, an infinity or NaN is refused (ORA-01426), one below
// 10^-130 is kept as 0. `column` names the column as the messages do ("SCHEMA"."TABLE"."COLUMN").
void FitNumber(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  const auto column = [&args] { return args.Text(3); };
  Number value;
  if (args.IsText(0)) {
    const std::string text = args.Text(0);
    std::optional<Number> parsed = TryParseNumberText(text);
    if (!parsed) parsed = TryParseNumberText(text, '.');
    if (!parsed) throw OracleError("ORA-01722: número inválido para a coluna " + column());
    value = *parsed;
  } else if (args.IsNumeric(0)) {
    value = args.Num(0);
  } else {
    throw OracleError("ORA-01722: número inválido para a coluna " + column());
  }
  const int64_t precision = args.Int(1), scale = std::clamp<int64_t>(args.Int(2), -84, 127);
  const auto tooLarge = [&] {
    return OracleError("ORA-01438: valor maior que a precisão especificada usado para esta coluna " + column() +
                       " (precisão: " + std::to_string(precision) + ", escala: " + std::to_string(scale) + ")");
  };
  if (precision <= 0) {
    if (!value.isInteger && !(std::fabs(value.real) < 1e126))
      throw OracleError("ORA-01426: overflow numérico para a coluna " + column());
    if (!value.isInteger && std::fabs(value.real) < 1e-130) value = Number::Integer(0);
    return ResultNumber(ctx, value);
  }
  if (!value.isInteger && !std::isfinite(value.real)) throw tooLarge();
  if (!value.isInteger || scale < 0) {
    const double rounded = RoundNumber(value.AsDouble(), static_cast<int>(scale));
    value = scale <= 0 && std::fabs(rounded) < 9.2e18 ? Number::Integer(static_cast<int64_t>(rounded))
                                                      : Number::Real(rounded);
  }
  // The integer digits the column leaves: |value| < 10^(precision − scale).
  const int64_t digits = precision - scale;
  bool fits;
  if (value.isInteger) {
    const uint64_t magnitude =
        value.integer < 0 ? 0 - static_cast<uint64_t>(value.integer) : static_cast<uint64_t>(value.integer);
    uint64_t limit = 1;
    for (int64_t i = 0; i < digits && limit <= std::numeric_limits<uint64_t>::max() / 10; ++i) limit *= 10;
    fits = digits <= 0 ? magnitude == 0 : (digits >= 20 || magnitude < limit);
  } else {
    fits = std::fabs(value.real) < std::pow(10.0, static_cast<double>(digits));
  }
  if (!fits) throw tooLarge();
  ResultNumber(ctx, value);
}

}  // namespace

const std::vector<ScalarFunction>& NumberFunctions() {
  static const std::vector<ScalarFunction> functions = {
      {"TRUNC", 1, 2, Trunc, ResultKind::Number},
      {"ROUND", 1, 2, Round, ResultKind::Number},
      {"ABS", 1, 1, Abs, ResultKind::Number},
      {"MOD", 2, 2, Mod, ResultKind::Number},
      {"FLOOR", 1, 1, WholeNumber<Floor>, ResultKind::Number},
      {"CEIL", 1, 1, WholeNumber<Ceil>, ResultKind::Number},
      {"SIGN", 1, 1, Sign, ResultKind::Number},
      {"POWER", 2, 2, Power, ResultKind::Number},
      {"SQRT", 1, 1, Sqrt, ResultKind::Number},
      {"EXP", 1, 1, Exp, ResultKind::Number},
      {"LN", 1, 1, Ln, ResultKind::Number},
      {"LOG", 2, 2, Log, ResultKind::Number},
      {"BITAND", 2, 2, BitAnd, ResultKind::Number},
      {"ORA_FIT_NUMBER", 4, 4, FitNumber, ResultKind::Number},
  };
  return functions;
}

}  // namespace korva::sql::functions
