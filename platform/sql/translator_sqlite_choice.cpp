// NVL and DECODE in SQLite's own expressions, where they give what the library's functions give.
//
// A call of a registered function costs SQLite and the function far more than an expression
// SQLite evaluates itself, and a list's statement makes dozens of them a row. Both functions
// differ from SQLite's IFNULL and CASE only where a value is a text (or blob) of no characters,
// which the library reads as NULL: such a value cannot come from a column of the layer's tables
// (a write stores '' as NULL), from a literal ('' parses as NULL), from a bound value ('' binds
// as NULL) or from the library's functions (an empty text result is NULL), so a value of a known
// type, a column's or a computed one, never is one. DECODE also compares: on SQLite's own terms
// only a value of the type of its search values, and numbers as they are stored and computed
// (canonical doubles, which compare as their decimals do).
#include <optional>
#include <string>
#include <vector>

#include "platform/sql/translator_impl.h"

namespace korva::sql::translator_detail {
namespace {

bool KnownValue(ColumnKind kind) {
  return kind == ColumnKind::Integer || kind == ColumnKind::Float || kind == ColumnKind::Date ||
         kind == ColumnKind::Text || kind == ColumnKind::Memo;
}

bool IsTextKind(ColumnKind kind) { return kind == ColumnKind::Text || kind == ColumnKind::Memo; }

bool NumberLiteral(const Expr& expr) {
  return expr.kind == ExprKind::Number ||
         (expr.kind == ExprKind::Unary && expr.text == "-" && expr.args[0]->kind == ExprKind::Number);
}

// A value DECODE may compare on SQLite's terms: a column's, or NVL of a column and a literal
// (which SQLite's CASE reads once).
bool PlainOperand(const Expr& expr) {
  if (expr.kind == ExprKind::Column) return true;
  if (expr.kind != ExprKind::Call || expr.parts.size() != 1 || expr.parts[0].name != "NVL" || expr.args.size() != 2)
    return false;
  const Expr& other = *expr.args[1];
  return expr.args[0]->kind == ExprKind::Column &&
         (NumberLiteral(other) || other.kind == ExprKind::String || other.kind == ExprKind::Null);
}

}  // namespace

std::optional<Value> Translator::SqliteChoice(const Expr& expr, const std::string& fn, const std::vector<Value>& args,
                                              ColumnKind kind) const {
  if (Pg() || expr.over || expr.distinct || !expr.withinGroup.empty() || args.size() != expr.args.size())
    return std::nullopt;
  // What a value gives back: NULL for the NULL literal, else itself when of a known type.
  const auto given = [&](size_t i, std::string& sql) {
    if (expr.args[i]->kind == ExprKind::Null) {
      sql = "NULL";
      return true;
    }
    sql = args[i].sql;
    return KnownValue(args[i].info.kind);
  };
  if (fn == "NVL" && args.size() == 2) {
    std::string otherwise;
    if (!KnownValue(args[0].info.kind) || !given(1, otherwise)) return std::nullopt;
    return Value{"IFNULL(" + args[0].sql + ", " + otherwise + ")", KindOnly(kind)};
  }
  if (fn != "DECODE" || args.size() < 3) return std::nullopt;
  const ColumnKind compared = args[0].info.kind;
  const bool number = IsNumberKind(compared);
  if ((!number && !IsTextKind(compared)) || !PlainOperand(*expr.args[0])) return std::nullopt;
  struct Branch {
    std::string search;  // empty for the NULL search value
    std::string result;
  };
  std::vector<Branch> branches;
  bool nullSearch = false;
  size_t i = 1;
  for (; i + 1 < args.size(); i += 2) {
    const Expr& search = *expr.args[i];
    Branch branch;
    if (!given(i + 1, branch.result)) return std::nullopt;
    if (search.kind == ExprKind::Null) {
      nullSearch = true;
    } else {
      const bool literal = number ? NumberLiteral(search) : search.kind == ExprKind::String;
      const ColumnKind searched = args[i].info.kind;
      if (!literal || (number ? !IsNumberKind(searched) : !IsTextKind(searched))) return std::nullopt;
      branch.search = args[i].sql;
    }
    branches.push_back(std::move(branch));
  }
  std::string otherwise;
  if (i < args.size() && !given(i, otherwise)) return std::nullopt;
  // A NULL search value is met by testing the value again, which costs nothing only for a column.
  if (nullSearch && expr.args[0]->kind != ExprKind::Column) return std::nullopt;
  const std::string& value = args[0].sql;
  std::string sql = nullSearch ? "CASE" : "CASE " + value;
  for (const Branch& branch : branches) {
    if (!nullSearch) sql += " WHEN " + branch.search;
    else if (branch.search.empty()) sql += " WHEN " + value + " IS NULL";
    else sql += " WHEN " + value + " = " + branch.search;
    sql += " THEN " + branch.result;
  }
  if (i < args.size()) sql += " ELSE " + otherwise;
  return Value{sql + " END", KindOnly(kind)};
}

}  // namespace korva::sql::translator_detail
