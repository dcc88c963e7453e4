// Texts copied from one column into another fit where they are written. Every INSERT and UPDATE of
// the code (the server's stand-ins included) and of the screens' components, PL/SQL blocks
// included, is read against the schema: a value written to a text column of declared length
// whose width the statement shows — a text column, what SUBSTR, NVL, DECODE, CASE, TRIM, UPPER …
// make of columns, a concatenation, a literal, a scalar subquery, and, for an update object, the
// field of the query it writes for — may not be wider than that column. A wider text is cut
// where it is written (SUBSTR to the column's length), or the column is made as wide as what
// feeds it. Values whose width the statement does not show (bound values the code computes,
// numbers written as texts) are left to the tests that write them, and a column that grows by
// what is added to it is no copy (the data layer refuses it past its length).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/functions/latin_text.h"
#include "platform/sql/lexer.h"
#include "platform/sql/name_case.h"
#include "platform/sql/parser.h"
#include "platform/sql/plsql/block_parser.h"
#include "statements/source_statements.h"
#include "statements/statement_walk.h"

namespace korva::test {
namespace {

using namespace sql::ast;

// Widths past any declared length: a CLOB.
constexpr int kUnbounded = 1 << 30;

// A table's columns as the schema declares them: each text column's length (kUnbounded for a
// CLOB), 0 for a column of another type; in the table's order.
struct Table {
  std::vector<std::string> order;
  std::map<std::string, int> widths;
};

const std::map<std::string, Table>& Schema() {
  static const std::map<std::string, Table> schema = [] {
    std::map<std::string, Table> tables;
    auto rows = StatementConnection().Prepare(
        "SELECT owner, table_name, column_name, data_type, data_length FROM all_tab_columns "
        "ORDER BY owner, table_name, column_id");
    while (rows->Step()) {
      Table& table = tables[rows->Value(0).AsString() + "." + rows->Value(1).AsString()];
      const std::string column = rows->Value(2).AsString(), type = rows->Value(3).AsString();
      int width = 0;
      if (type == "VARCHAR2" || type == "CHAR" || type == "NVARCHAR2") width = static_cast<int>(rows->Value(4).AsInteger());
      if (type == "CLOB") width = kUnbounded;
      table.order.push_back(column);
      table.widths[column] = width;
    }
    return tables;
  }();
  return schema;
}

const Table* FindTable(const Name& name) {
  const std::string joined = JoinName(name);
  const auto found = Schema().find(joined.find('.') == std::string::npos ? "KORVA." + joined : joined);
  return found == Schema().end() ? nullptr : &found->second;
}

// The tables a statement's expressions name their columns from, innermost first.
struct Scope {
  struct Entry {
    std::string qualifier;  // the alias, else the table's own name
    std::string fullName;   // SCHEMA.TABLE
    const Table* table;     // nullptr: a derived table or a function, whose columns are unknown
  };
  std::vector<Entry> entries;
  const Scope* parent = nullptr;
};

void AddFrom(const FromItem& item, Scope& scope) {
  if (item.kind == FromKind::Join) {
    if (item.left) AddFrom(*item.left, scope);
    if (item.right) AddFrom(*item.right, scope);
    return;
  }
  if (item.kind == FromKind::Table) {
    scope.entries.push_back({item.hasAlias ? item.alias.name : item.name.back().name, JoinName(item.name),
                             FindTable(item.name)});
    return;
  }
  scope.entries.push_back({item.hasAlias ? item.alias.name : "", "", nullptr});
}

Scope ScopeOf(const SelectCore& core, const Scope* parent) {
  Scope scope;
  scope.parent = parent;
  for (const FromPtr& item : core.from) AddFrom(*item, scope);
  return scope;
}

// The width a value is known to have at most, as its expression shows it; nullopt when it does
// not show. `paramWidth` gives a bound value's, when the statement's caller knows it.
class Widths {
 public:
  explicit Widths(std::function<std::optional<int>(const std::string&)> paramWidth) : paramWidth_(std::move(paramWidth)) {}

  std::optional<int> Of(const Expr& expr, const Scope& scope) const {
    switch (expr.kind) {
      case ExprKind::String: return static_cast<int>(sql::functions::CharCount(expr.text));
      case ExprKind::Param: return paramWidth_ ? paramWidth_(expr.text) : std::nullopt;
      case ExprKind::Column: return ColumnWidth(expr.parts, scope);
      case ExprKind::Subquery: return SelectedWidth(*expr.select, scope);
      case ExprKind::Case: {
        std::vector<const Expr*> results;
        const size_t end = expr.args.size() - (expr.hasElse ? 1 : 0);
        for (size_t i = expr.hasOperand ? 2 : 1; i < end; i += 2) results.push_back(expr.args[i].get());
        if (expr.hasElse) results.push_back(expr.args.back().get());
        return Widest(results, scope);
      }
      case ExprKind::Binary:
        if (expr.text == "||") {
          // What is known of the parts adds up: a part too wide already is wider joined.
          std::optional<int> sum;
          for (const ExprPtr& part : expr.args)
            if (const std::optional<int> width = Of(*part, scope)) sum = std::min(kUnbounded, sum.value_or(0) + *width);
          return sum;
        }
        return std::nullopt;
      case ExprKind::Call: return CallWidth(expr, scope);
      default: return std::nullopt;
    }
  }

 private:
  std::optional<int> ColumnWidth(const Name& parts, const Scope& scope) const {
    const std::string column = parts.back().name;
    const std::string qualifier = parts.size() >= 2 ? parts[parts.size() - 2].name : "";
    const std::string schema = parts.size() == 3 ? parts[0].name + "." : "";
    for (const Scope* level = &scope; level; level = level->parent) {
      for (const Scope::Entry& entry : level->entries) {
        if (!qualifier.empty() && entry.qualifier != qualifier &&
            (schema.empty() || entry.fullName != schema + qualifier))
          continue;
        if (!entry.table) {
          if (!qualifier.empty()) return std::nullopt;
          continue;
        }
        const auto found = entry.table->widths.find(column);
        if (found == entry.table->widths.end()) continue;
        if (found->second == 0) return std::nullopt;
        return found->second;
      }
    }
    return std::nullopt;
  }

  std::optional<int> SelectedWidth(const Select& select, const Scope& parent) const {
    std::optional<int> widest;
    for (const SelectCore& core : select.cores) {
      if (core.items.empty() || !core.items[0].expr) continue;
      const Scope scope = ScopeOf(core, &parent);
      if (const std::optional<int> width = Of(*core.items[0].expr, scope)) widest = std::max(widest.value_or(0), *width);
    }
    return widest;
  }

  std::optional<int> Widest(const std::vector<const Expr*>& values, const Scope& scope) const {
    std::optional<int> widest;
    for (const Expr* value : values)
      if (const std::optional<int> width = Of(*value, scope)) widest = std::max(widest.value_or(0), *width);
    return widest;
  }

  static std::optional<int> Literal(const Expr& expr) {
    if (expr.kind != ExprKind::Number) return std::nullopt;
    return std::max(0, std::atoi(expr.text.c_str()));
  }

  std::optional<int> CallWidth(const Expr& expr, const Scope& scope) const {
    const std::string fn = sql::AsciiUpper(JoinName(expr.parts));
    const auto arg = [&](size_t i) { return i < expr.args.size() ? Of(*expr.args[i], scope) : std::nullopt; };
    if (fn == "SUBSTR") {
      const std::optional<int> whole = arg(0);
      const std::optional<int> length = expr.args.size() > 2 ? Literal(*expr.args[2]) : std::nullopt;
      if (length) return whole ? std::min(*whole, *length) : *length;
      return whole;
    }
    if (fn == "LPAD" || fn == "RPAD") return expr.args.size() > 1 ? Literal(*expr.args[1]) : std::nullopt;
    if (fn == "TRIM" || fn == "LTRIM" || fn == "RTRIM" || fn == "UPPER" || fn == "LOWER" || fn == "INITCAP") return arg(0);
    std::vector<const Expr*> alternatives;
    if (fn == "NVL" || fn == "COALESCE") {
      for (const ExprPtr& value : expr.args) alternatives.push_back(value.get());
    } else if (fn == "NVL2") {
      for (size_t i = 1; i < expr.args.size(); ++i) alternatives.push_back(expr.args[i].get());
    } else if (fn == "DECODE") {
      for (size_t i = 2; i < expr.args.size(); i += 2) alternatives.push_back(expr.args[i].get());
      if (expr.args.size() % 2 == 0) alternatives.push_back(expr.args.back().get());
    } else {
      return std::nullopt;
    }
    return Widest(alternatives, scope);
  }

  std::function<std::optional<int>(const std::string&)> paramWidth_;
};

// Where a statement was written, for the failures.
struct Place {
  std::string where;
  std::string statement;
};

class CopyCheck {
 public:
  void Statement(const std::string& text, const Place& place, const Widths& widths) {
    try {
      std::vector<sql::Token> tokens = sql::Lex(text);
      const sql::Token& first = tokens.front();
      if (first.type == sql::TokenType::Word && (first.upper == "BEGIN" || first.upper == "DECLARE")) {
        const auto block = sql::plsql::ParseBlock(text, std::move(tokens));
        Block(*block, place, widths);
        return;
      }
      sql::Parser parser(text, std::move(tokens));
      const sql::ast::Statement statement = parser.ParseStatement();
      Dml(statement, place, widths);
    } catch (const std::exception&) {
      // A statement the dialect does not parse fails in the statements' own tests.
    }
  }

  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  void Block(const sql::plsql::Block& block, const Place& place, const Widths& widths) {
    for (const auto& statement : block.body) BlockStatement(*statement, place, widths);
    for (const auto& handler : block.handlers)
      for (const auto& statement : handler.body) BlockStatement(*statement, place, widths);
  }

  void BlockStatement(const sql::plsql::Statement& statement, const Place& place, const Widths& widths) {
    if (statement.sql) Dml(*statement.sql, place, widths);
    if (statement.block) Block(*statement.block, place, widths);
    for (const auto& branch : statement.branches)
      for (const auto& inner : branch) BlockStatement(*inner, place, widths);
    for (const auto& inner : statement.elseBranch) BlockStatement(*inner, place, widths);
    for (const auto& inner : statement.body) BlockStatement(*inner, place, widths);
  }

  void Dml(const sql::ast::Statement& statement, const Place& place, const Widths& widths) {
    if (statement.kind != StatementKind::Insert && statement.kind != StatementKind::Update) return;
    const Table* table = FindTable(statement.table.name);
    if (!table) return;
    const std::string target = JoinName(statement.table.name);
    if (statement.kind == StatementKind::Update) {
      Scope scope;
      scope.entries.push_back({statement.table.hasAlias ? statement.table.alias.name : statement.table.name.back().name,
                               target, table});
      for (const Assignment& assignment : statement.assignments)
        if (assignment.columns.size() == 1 && assignment.value)
          Written(target, *table, assignment.columns[0].name, *assignment.value, scope, place, widths);
      return;
    }
    std::vector<std::string> columns;
    for (const Ident& column : statement.columns) columns.push_back(column.name);
    if (columns.empty()) columns = table->order;
    const Scope none;
    for (const auto& row : statement.rows)
      for (size_t i = 0; i < row.size() && i < columns.size(); ++i)
        Written(target, *table, columns[i], *row[i], none, place, widths);
    if (!statement.select) return;
    for (const SelectCore& core : statement.select->cores) {
      const Scope scope = ScopeOf(core, nullptr);
      for (size_t i = 0; i < core.items.size() && i < columns.size(); ++i)
        if (core.items[i].expr) Written(target, *table, columns[i], *core.items[i].expr, scope, place, widths);
    }
  }

  // A concatenation that holds the written column itself (a remark added to what it held).
  static bool AppendsTo(const Expr& value, const std::string& column) {
    if (value.kind == ExprKind::Column) return value.parts.back().name == column;
    if (value.kind == ExprKind::Binary && value.text == "||")
      return std::any_of(value.args.begin(), value.args.end(), [&](const ExprPtr& part) { return AppendsTo(*part, column); });
    if (value.kind == ExprKind::Call && sql::AsciiUpper(JoinName(value.parts)) == "TRIM" && !value.args.empty())
      return AppendsTo(*value.args[0], column);
    return false;
  }

  void Written(const std::string& target, const Table& table, const std::string& column, const Expr& value,
               const Scope& scope, const Place& place, const Widths& widths) {
    const auto declared = table.widths.find(column);
    if (declared == table.widths.end() || declared->second == 0 || declared->second == kUnbounded) return;
    // What grows a column by itself is no copy: the data layer refuses it past the column's length.
    if (AppendsTo(value, column)) return;
    const std::optional<int> width = widths.Of(value, scope);
    if (!width || *width <= declared->second) return;
    std::ostringstream failure;
    failure << place.where << ": " << target << "." << column << " holds " << declared->second
            << " characters; the value written to it may have "
            << (*width == kUnbounded ? std::string("more (a CLOB)") : std::to_string(*width)) << "\n"
            << place.statement << "\n";
    failures_.push_back(failure.str());
  }

  std::vector<std::string> failures_;
};

// The width of each field of a query's result, by its name, as the layer describes its columns.
std::map<std::string, int> FieldWidths(const std::string& query) {
  std::map<std::string, int> widths;
  try {
    std::unique_ptr<sql::Statement> statement = StatementConnection().Prepare(query);
    for (size_t i = 0; i < statement->ColumnCount(); ++i) {
      const sql::ColumnInfo& column = statement->Column(i);
      if (column.kind == sql::ColumnKind::Text && column.size > 0) widths[sql::AsciiUpper(column.name)] = column.size;
      if (column.kind == sql::ColumnKind::Memo) widths[sql::AsciiUpper(column.name)] = kUnbounded;
    }
  } catch (const std::exception&) {
    // A query that does not prepare fails in the walk's own test.
  }
  return widths;
}

TEST(ColumnCopies, NoStatementWritesATextWiderThanItsColumnWithoutCuttingIt) {
  CopyCheck check;
  const Widths unbound(nullptr);
  for (const SourceStatement& statement : StatementsOfTheCode()) {
    if (statement.createsTable || statement.assembled) continue;
    check.Statement(statement.text, {statement.file + ":" + std::to_string(statement.line), statement.text}, unbound);
  }
  for (const WalkedStatement& walked : WalkStatements().checked) {
    const std::map<std::string, int> fields =
        walked.writtenFor.empty() ? std::map<std::string, int>{} : FieldWidths(walked.writtenFor);
    const Widths widths([&fields](const std::string& param) -> std::optional<int> {
      const std::string field = param.rfind("OLD_", 0) == 0 ? param.substr(4) : param;
      const auto found = fields.find(sql::AsciiUpper(field));
      return found == fields.end() ? std::nullopt : std::optional<int>(found->second);
    });
    check.Statement(walked.statement, {walked.form + "." + walked.component, walked.statement}, widths);
  }
  std::ostringstream failures;
  for (const std::string& failure : check.Failures()) failures << "\n" << failure;
  EXPECT_TRUE(check.Failures().empty()) << check.Failures().size() << " copies may not fit:" << failures.str();
}

}  // namespace
}  // namespace korva::test
