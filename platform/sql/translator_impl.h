#pragma once
// The translator's own header, shared by its files (translator.cpp, translator_postgres.cpp):
// the emitted values, the scopes of names and the Translator class, which turns a parsed
// Oracle statement into the SQL of the session's engine.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/base/datetime.h"
#include "platform/base/decimal_value.h"
#include "platform/sql/column_catalog.h"
#include "platform/sql/column_types.h"
#include "platform/sql/dialect.h"
#include "platform/sql/functions/latin_text.h"
#include "platform/sql/name_case.h"
#include "platform/sql/nls.h"
#include "platform/sql/schema_names.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/translation.h"

namespace korva::sql::translator_detail {

using namespace ast;

inline std::string QuoteIdent(const std::string& name) {
  std::string result = "\"";
  for (char c : name) result += c == '"' ? std::string("\"\"") : std::string(1, c);
  return result + "\"";
}

inline std::string QuoteString(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("''") : std::string(1, c);
  return result + "'";
}

// A number as SQLite text that SQLite reads back as exactly this double. SQLite's own reading of
// a decimal literal is not always the nearest double (0.005754 comes out one unit off), and a
// literal must be the canonical double a bound or computed number is: a fraction is written as
// an exact division — units / 10^scale for a short decimal, a binary fraction otherwise.
inline std::string NumberText(double value) {
  if (std::floor(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  ScaledDecimal decimal;
  if (ExactDecimalOf(value, decimal))
    return "(" + std::to_string(decimal.units) + "/1e" + std::to_string(decimal.scale) + ")";
  int exponent = 0;
  const double mantissa = std::frexp(value, &exponent);  // value = mantissa × 2^exponent
  auto units = static_cast<long long>(std::ldexp(mantissa, 53));
  int shift = 53 - exponent;
  while (shift > 0 && units % 2 == 0) {
    units /= 2;
    --shift;
  }
  if (shift > 0 && shift <= 62) return "(" + std::to_string(units) + ".0/" + std::to_string(1LL << shift) + ")";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// A numeric literal as written: integers as they are, anything with a point or an exponent as
// the exact form of its nearest double.
inline std::string LiteralText(const std::string& text) {
  if (text.find_first_of(".eE") == std::string::npos) return text;
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value) || (value == std::floor(value) && std::fabs(value) < 1e15)) return text;
  return NumberText(value);
}

inline bool LooksLikeDateFormat(const std::string& format) {
  std::string upper = AsciiUpper(format);
  for (const char* token : {"DD", "MM", "YY", "RR", "HH", "SS", "MON", "DAY", "DY"})
    if (upper.find(token) != std::string::npos) return true;
  return false;
}

inline ColumnInfo KindOnly(ColumnKind kind) {
  ColumnInfo info;
  info.kind = kind;
  return info;
}

struct Value {
  std::string sql;
  ColumnInfo info;
};

struct ScopeTable {
  std::string qualifier;   // how the emitted SQL names it
  std::string alias;       // upper case alias, empty when none
  std::string fullName;    // SCHEMA.OBJECT, upper case (tables)
  std::string objectName;  // OBJECT, upper case (tables)
  std::vector<ColumnInfo> columns;
  // How the emitted SQL names each column, when that differs from its name (a derived table's
  // columns of one name); empty otherwise.
  std::vector<std::string> columnRefs;
  bool columnsKnown = false;
};

struct Scope {
  std::vector<ScopeTable> tables;
  const Scope* parent = nullptr;
  bool hasUnknownTable() const {
    for (const auto& table : tables)
      if (!table.columnsKnown) return true;
    return false;
  }
};

// What CAST(x AS NUMBER(p,s)) keeps of a value: rounded to the type's scale.
inline std::string Scaled(const std::string& sql, const ColumnInfo& column) {
  return "ORA_SCALE(" + sql + ", " + std::to_string(column.scale) + ")";
}

// Oracle's NUMBER holds magnitudes below 10^126; a larger one, an infinity or NaN is refused
// (ORA-01426).
inline constexpr double kNumberLimit = 1e126;

// A column of a binary floating type, which keeps any double (infinities and NaN included).
inline bool IsBinaryFloat(const ColumnInfo& column) { return column.declaredType.rfind("BINARY_", 0) == 0; }

// A value written to a NUMBER column, as Oracle holds it (ORA_FIT_NUMBER, the same on both
// engines): a NUMBER(p,s) column rounds it to its scale and refuses more integer digits than it
// has; a NUMBER of no precision refuses what is past Oracle's range; any NUMBER column refuses a
// text that writes no number. Nothing is needed for NULL, for a number literal the column keeps
// as written, for a column of a type the target holds whole (no more integer digits, no more
// decimals; any NUMBER column's value for a NUMBER of no precision), nor for a whole number of the
// engine's (which no range exceeds).
inline bool NeedsNumberFit(const ColumnInfo& column, const ColumnInfo& value, const Expr* expr) {
  if (!IsNumberKind(column.kind)) return false;
  if (expr && expr->kind == ExprKind::Null) return false;
  const bool text = value.kind == ColumnKind::Text || value.kind == ColumnKind::Memo;
  if (column.precision <= 0) {
    if (text) return true;
    if (IsBinaryFloat(column)) return false;
    if (expr && expr->kind == ExprKind::Number) {
      const double number = std::fabs(std::strtod(expr->text.c_str(), nullptr));
      return !(number < kNumberLimit && (number == 0 || number >= 1e-130));
    }
    if (IsNumberKind(value.kind) && !value.declaredType.empty() && !IsBinaryFloat(value)) return false;
    return value.kind != ColumnKind::Integer;
  }
  const int digits = column.precision - column.scale;
  if (expr && expr->kind == ExprKind::Number) {
    const double number = std::strtod(expr->text.c_str(), nullptr);
    ScaledDecimal decimal;
    if (ExactDecimalOf(number, decimal) && decimal.scale <= column.scale && std::fabs(number) < std::pow(10.0, digits))
      return false;
  }
  if (!text && IsNumberKind(value.kind) && !value.declaredType.empty() && value.precision > 0 &&
      value.scale <= column.scale && value.precision - value.scale <= digits)
    return false;
  return true;
}

// A value written to a text column of declared length, which Oracle refuses when it is longer
// (ORA-12899): checked as it is written, unless it is a literal that fits.
inline bool NeedsLengthCheck(const ColumnInfo& column, const Expr* literal) {
  if ((column.kind != ColumnKind::Text) || column.size <= 0) return false;
  if (literal && literal->kind == ExprKind::Null) return false;
  if (literal && literal->kind == ExprKind::String &&
      functions::CharCount(literal->text) <= static_cast<size_t>(column.size))
    return false;
  return true;
}

class Translator {
 public:
  Translator(SessionState& state, const std::string& text, const VariableResolver* variables)
      : state_(state), text_(text), variables_(variables) {}

  Translation Run(const ast::Statement& statement);
  Translation RunExpression(const Expr& expr);
  Translation RunCreateTable(const ast::Statement& create, const std::vector<const ast::ColumnDef*>& added) {
    return EmitCreateTable(create, added);
  }

 private:
  [[noreturn]] void Fail(const std::string& reason, int code = 0) const { throw SqlError(text_, reason, code); }

  // The engine written for: PostgreSQL's SQL where it differs from SQLite's.
  bool Pg() const { return state_.Target() == Engine::Postgres; }
  // A number, a date and a parameter as the engine's SQL writes them.
  std::string NumberSql(double value) const;
  std::string DateSql(double day) const;
  std::string ParamSql(int index) const { return (Pg() ? "$" : "?") + std::to_string(index + 1); }
  // A parameter written into the statement (its uses counted); and a written value met where
  // PostgreSQL cannot tell a parameter's type (Translation::paramTypeless).
  std::string ParamUse(int index) {
    const size_t at = static_cast<size_t>(index);
    if (paramUses_.size() <= at) paramUses_.resize(at + 1, {0, 0});
    ++paramUses_[at].first;
    NoteTypeless(at);
    return ParamSql(index);
  }
  void TypelessUse(const std::string& sql) {
    if (!Pg() || sql.size() < 2 || sql[0] != '$' || sql.find_first_not_of("0123456789", 1) != std::string::npos) return;
    const size_t at = static_cast<size_t>(std::stoi(sql.substr(1)) - 1);
    if (at >= paramUses_.size()) return;
    ++paramUses_[at].second;
    NoteTypeless(at);
  }
  void NoteTypeless(size_t at) {
    out_.paramTypeless.resize(std::max(out_.paramTypeless.size(), at + 1), false);
    out_.paramTypeless[at] = paramUses_[at].first > 0 && paramUses_[at].first == paramUses_[at].second;
  }
  // A table as FROM, INSERT INTO, UPDATE and DELETE name it (without its alias).
  std::string TableSql(const std::string& sqliteName, const std::string& link);

  // parameters
  int ParamIndex(const std::string& name) {
    auto found = paramIndex_.find(name);
    if (found != paramIndex_.end()) return found->second;
    int index = static_cast<int>(out_.paramNames.size());
    out_.paramNames.push_back(name);
    out_.paramHints.push_back(ColumnKind::Unknown);
    paramIndex_[name] = index;
    return index;
  }
  // TRUNC(:p) or ROUND(:p): what a date hint turns into a date's rounding.
  static bool RoundsParam(const Expr& expr) {
    return expr.kind == ExprKind::Call && expr.parts.size() == 1 && !expr.args.empty() &&
           expr.args[0]->kind == ExprKind::Param &&
           (AsciiUpper(expr.parts[0].name) == "TRUNC" || AsciiUpper(expr.parts[0].name) == "ROUND");
  }
  // TRUNC(:d) or ROUND(:d), or that day or :d plus or minus days (the day after a period's last).
  static bool RoundsParamDay(const Expr& expr) {
    return RoundsParam(expr) ||
           (expr.kind == ExprKind::Binary && (expr.text == "+" || expr.text == "-") && expr.args.size() == 2 &&
            (RoundsParam(*expr.args[0]) || expr.args[0]->kind == ExprKind::Param));
  }
  void Hint(const Expr& expr, ColumnKind kind) {
    // TRUNC(:d) or ROUND(:d) where a date goes rounds a date: the value is bound as one.
    if (kind == ColumnKind::Date && expr.kind == ExprKind::Call && expr.parts.size() == 1 && !expr.args.empty() &&
        (AsciiUpper(expr.parts[0].name) == "TRUNC" || AsciiUpper(expr.parts[0].name) == "ROUND"))
      return Hint(*expr.args[0], kind);
    // A date plus or minus days: the first operand is the date.
    if (kind == ColumnKind::Date && expr.kind == ExprKind::Binary && (expr.text == "+" || expr.text == "-") &&
        !expr.args.empty())
      return Hint(*expr.args[0], kind);
    // On PostgreSQL a DECODE's results are what it gives (a NULL first result leaves its type to
    // the others): a value bound as one is bound as the DECODE is wanted.
    if (Pg() && expr.kind == ExprKind::Call && expr.parts.size() == 1 && AsciiUpper(expr.parts[0].name) == "DECODE" &&
        expr.args.size() >= 3) {
      for (size_t i = 2; i < expr.args.size(); i += 2) Hint(*expr.args[i], kind);
      if (expr.args.size() % 2 == 0) Hint(*expr.args.back(), kind);
      return;
    }
    if (kind != ColumnKind::Integer && kind != ColumnKind::Float && kind != ColumnKind::Date) return;
    const int index = BoundIndex(expr);
    if (index >= 0 && out_.paramHints[index] == ColumnKind::Unknown) out_.paramHints[index] = kind;
  }
  // The parameter a bound value is: a parameter's, or on PostgreSQL that of a block's variable the
  // statement already names (the server types it as a parameter); -1 for anything else.
  int BoundIndex(const Expr& expr) {
    if (expr.kind == ExprKind::Param) return ParamIndex(expr.text);
    if (!Pg() || expr.kind != ExprKind::Column) return -1;
    const auto found = paramIndex_.find("$" + JoinName(expr.parts));
    return found == paramIndex_.end() ? -1 : found->second;
  }
  // A text literal compared with a NUMBER or DATE column converts under the session's NLS.
  Value Coerce(const Expr& expr, Value value, ColumnKind kind) {
    if (expr.kind != ExprKind::String) return value;
    double number;
    if (kind == ColumnKind::Date && ParseNlsDate(expr.text, number)) return Value{DateSql(number), KindOnly(kind)};
    if (IsNumberKind(kind) && ParseNlsNumber(expr.text, number)) return Value{NumberSql(number), KindOnly(kind)};
    return value;
  }

  // catalog
  std::vector<ColumnInfo> TableColumns(const std::string& sqliteName, const std::string& dblink,
                                       const std::string& fullName);
  std::string ResolveTableName(const Name& name, const std::string& dblink);
  // The database link a table is read at: its own, else the one statements run at (but for the
  // session's temporary tables); an unattached link fails.
  std::string TableLink(const std::string& dblink, const std::string& sqliteName);
  bool IsTemporaryTable(const std::string& sqliteName);
  std::string ResolveSequence(const Name& name, const std::string& dblink);

  // expressions
  Value Emit(const Expr& expr, const Scope& scope);
  Value EmitColumn(const Expr& expr, const Scope& scope);
  Value EmitCall(const Expr& expr, const Scope& scope);
  Value EmitBinary(const Expr& expr, const Scope& scope);
  std::string EmitOver(const Over& over, const Scope& scope);
  Value EmitCountDistinctOver(const Expr& expr, const std::string& fn, const std::vector<Value>& args, const Scope& scope);
  std::string EmitOrder(const std::vector<OrderItem>& items, const Scope& scope,
                        const std::vector<std::string>* outputNames);
  std::vector<Value> EmitArgs(const Expr& expr, const Scope& scope, size_t from = 0);

  // NVL, NVL2, DECODE, GREATEST and LEAST: the values one of them gives or compares take the type
  // of the first, as Oracle converts them between texts and numbers or dates (a number and a date
  // are left as they are). NVL, GREATEST and LEAST convert every value: a text literal is read
  // here, and refused here when it writes no number or date; NVL2 and DECODE convert the value
  // they give, when they give it, and DECODE compares its value and its search values as of the
  // first search value's type. COALESCE and NULLIF convert nothing: a text beside a number or a
  // date is refused (ORA-00932), as Oracle refuses it. PostgreSQL's writing converts the values
  // NVL, NVL2 and DECODE give itself; the rest is written here for both engines.
  struct Alternatives {
    bool lazy = false;       // NVL with a conversion that may fail, which runs only for the
                             // value given
    std::string converter;   // NVL2 or DECODE on SQLite: the conversion of the value given
  };
  Alternatives ConvertAlternatives(const Expr& expr, const std::string& fn, std::vector<Value>& args);
  // NVL or DECODE, with its values written, as an expression SQLite evaluates itself where that
  // gives what the library's function gives (translator_sqlite_choice.cpp); nullopt otherwise.
  std::optional<Value> SqliteChoice(const Expr& expr, const std::string& fn, const std::vector<Value>& args,
                                    ColumnKind kind) const;
  void ConvertDecodeComparands(const Expr& expr, std::vector<Value>& args);
  // The value as one of the kind's type, converted as Oracle converts it implicitly (a text read
  // as a number or a date under the session's settings, a number or a date written as the
  // session writes it), in the engine's SQL.
  std::string Converted(const Value& value, ColumnKind kind) const;
  // The values are of one type, as Oracle requires of a CASE's results, COALESCE's and NULLIF's
  // values (ORA-00932 naming `where` otherwise).
  void CheckOneType(const std::vector<Value>& values, const std::string& where) const;

  // PostgreSQL's own writing of what it does otherwise (translator_postgres.cpp).
  Value PgCall(const Expr& expr, const std::string& fn, std::vector<Value>& args, ColumnKind kind, const Scope& scope);
  Value PgServerCall(const ServerFunction& function, const std::vector<Value>& args);
  // A NULL of the type of a kind.
  Value PgTypedNull(ColumnKind kind) const;
  // SYS_CONTEXT('USERENV', parameter), as the layer answers it on SQLite: the session's user, the
  // database's name, the client's host and system user (this program's) and the server's host.
  // Other namespaces and parameters are null; arguments that are not literals are refused.
  std::string PgSysContext(const Expr& expr) const;
  Value PgConcat(const std::vector<Value>& operands);
  Value PgArithmetic(const std::string& op, const Value& left, const Value& right, ColumnKind kind);
  Value PgCast(const Value& value, const ColumnInfo& type, const std::string& typeName);
  Value PgSequence(const std::string& key, const std::string& pseudo);
  std::string PgTableFunction(const ServerTableFunction& function, const std::vector<Value>& args,
                              const std::string& alias);
  std::string PgColumnDefinition(const ColumnDef& column, bool withConstraints);
  Translation PgCreateTable(const ast::Statement& statement, const std::vector<const ast::ColumnDef*>& added);
  Translation PgDdl(const ast::Statement& statement);
  // A column of a table as `expr` names it (not a bound value, a block's variable or an
  // expression).
  static bool IsColumn(const Expr& expr, const Value& value) {
    return expr.kind == ExprKind::Column && !value.info.name.empty();
  }
  // A text and a number compared on PostgreSQL, as SQLite compares them: two columns as numbers
  // (the text read as the number it writes; a text that writes none is greater than any number),
  // a column and a number written or bound, or an expression, as texts.
  void PgComparable(Value& left, Value& right, bool columns) const;
  // The text an Oracle implicit conversion gives a number or a date where a text is expected.
  std::string PgAsText(const Value& value) const;
  // The value as one of the given kind, converted as Oracle converts it implicitly.
  std::string PgConverted(const Value& value, ColumnKind kind) const;
  // A value written to a column, converted as Oracle converts it to the column's type where
  // PostgreSQL would refuse the assignment (a text to a BLOB, a NUMBER or a DATE column).
  std::string PgAssigned(const Value& value, const ColumnInfo& column) const;
  // The value written to a text column of declared length of `table`, refused when longer.
  std::string LengthChecked(const std::string& sql, const ColumnInfo& column, const ScopeTable& table);
  // The value written to a NUMBER column of `table`, as the column holds it (NeedsNumberFit).
  std::string NumberFitted(const std::string& sql, const ColumnInfo& column, const ScopeTable& table);
  // A value of `expr` written to a DATE column, as Oracle holds it: a number refused (ORA-00932);
  // on SQLite a text read in the session's format and a reckoned day kept within Oracle's years,
  // refused with Oracle's codes otherwise, as PostgreSQL's timestamp refuses them.
  std::string DateHeld(const Value& value, const Expr* expr);
  // A value of `expr` written to `column` of `table`, in the engine's SQL: converted, rounded and
  // checked as Oracle holds it in that column.
  std::string Assigned(Value value, const Expr* expr, const ColumnInfo& column, const ScopeTable& table);

  // queries
  struct QueryResult {
    std::string sql;
    std::vector<ColumnInfo> columns;
    bool exact = true;  // false when a * could not be expanded
  };
  QueryResult EmitSelect(const Select& select, const Scope* parent);
  QueryResult EmitCore(const SelectCore& core, const Scope* parent, const std::vector<OrderItem>* orderBy,
                       bool wrapLimit);
  void AddFromItem(const FromItem& item, Scope& scope, std::string& sql, const Scope* parent);
  std::string EmitFromItem(const FromItem& item, Scope& scope, const Scope* parent);
  std::string EmitFrom(const SelectCore& core, Scope& scope, const Scope* parent, std::vector<const Expr*>& where);

  // statements
  Translation EmitInsert(const ast::Statement& statement);
  Translation EmitUpdate(const ast::Statement& statement);
  Translation EmitDelete(const ast::Statement& statement);
  std::string IndexColumns(const ast::Statement& statement);
  std::string IndexCondition(const ast::Statement& statement);
  Translation EmitCreateTable(const ast::Statement& statement, const std::vector<const ast::ColumnDef*>& added = {});
  std::string AddedColumn(const ast::ColumnDef& column);
  Translation EmitDdl(const ast::Statement& statement);
  ScopeTable TargetTable(const TableRef& ref, std::string& sqlName);

  SessionState& state_;
  const std::string& text_;
  const VariableResolver* variables_;
  Translation out_;
  std::map<std::string, int> paramIndex_;
  std::vector<std::pair<int, int>> paramUses_;  // by index: uses, and those PostgreSQL cannot type
  int sequenceSlot_ = 0;
  std::set<std::string> nextvalDrawn_;  // PostgreSQL: sequences the statement drew from already
  std::set<std::string> declaredTypes_;  // PostgreSQL: the domains of sized types the DDL makes
  // PostgreSQL: the query whose rows FOR UPDATE locks, and the tables of it that an outer join
  // does not leave empty (PostgreSQL locks no row on the nullable side of an outer join).
  const SelectCore* lockingCore_ = nullptr;
  std::vector<std::string> lockedTables_;
  bool lockingOuterJoin_ = false;
  bool allowOuter_ = false;  // while emitting the ON condition made of (+) predicates
  // PostgreSQL: NULLs selected in a branch of a set operation, of the type the other branches
  // give their column.
  std::map<const Expr*, ColumnKind> typedNulls_;

  std::string EmitOuterCondition(const Expr& condition, const Scope& scope) {
    allowOuter_ = true;
    std::string sql = Emit(condition, scope).sql;
    allowOuter_ = false;
    return sql;
  }
};


}  // namespace korva::sql::translator_detail
