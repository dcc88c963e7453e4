// Translation of a parsed Oracle statement into the engine's SQL: names mapped to the objects of
// the database, Oracle's operators and pseudo-columns replaced by the engine's equivalents, (+)
// joins turned into LEFT JOINs, ROWNUM limits into LIMIT, and the kind of every result column
// worked out from the declared types of the tables. What PostgreSQL writes otherwise than SQLite
// is in translator_postgres.cpp.
#include "platform/sql/postgres/pg_names.h"
#include "platform/sql/postgres/pg_values.h"
#include "platform/sql/translator_impl.h"

namespace korva::sql {

using namespace ast;
using namespace translator_detail;

namespace translator_detail {

namespace {

enum class Family { None, Number, Text, Date };

Family FamilyOf(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Float: return Family::Number;
    case ColumnKind::Text:
    case ColumnKind::Memo: return Family::Text;
    case ColumnKind::Date: return Family::Date;
    default: return Family::None;
  }
}

const char* FamilyName(Family family) {
  switch (family) {
    case Family::Number: return "NUMBER";
    case Family::Text: return "CHAR";
    case Family::Date: return "DATE";
    case Family::None: break;
  }
  return "";
}

// A value that stands for NULL: the NULL literal, or '' (Oracle has no empty text).
bool NullLiteral(const Expr& expr) {
  return expr.kind == ExprKind::Null || (expr.kind == ExprKind::String && expr.text.empty());
}

}  // namespace

// ---- the engine's writing ----

std::string Translator::NumberSql(double value) const { return Pg() ? PgNumberText(value) : NumberText(value); }

std::string Translator::DateSql(double day) const {
  return Pg() ? "TIMESTAMP '" + PgTimestampText(day) + "'" : NumberText(day);
}

std::string Translator::TableSql(const std::string& sqliteName, const std::string& link) {
  if (Pg()) return PgObjectName(sqliteName, IsTemporaryTable(sqliteName));
  return (link.empty() ? "" : QuoteIdent(link) + ".") + QuoteIdent(sqliteName);
}

// ---- catalog ----

std::vector<ColumnInfo> Translator::TableColumns(const std::string& sqliteName, const std::string& dblink,
                                                 const std::string& fullName) {
  return *state_.TableColumns(sqliteName, dblink, AsciiLower(fullName));
}

// The SQLite name of a table: "schema.object"; an unqualified name that is no table of its own
// finds the one schema that has it, as a public synonym would.
std::string Translator::TableLink(const std::string& dblink, const std::string& sqliteName) {
  std::string link = dblink;
  if (link.empty() && !state_.link.empty() && !IsTemporaryTable(sqliteName)) link = state_.link;
  if (!link.empty() && !state_.HasDatabaseLink(link))
    Fail("ORA-02019: connection description for remote database not found: " + link, 2019);
  return link;
}

// The session's private temporary tables stay the session's own at a database link.
bool Translator::IsTemporaryTable(const std::string& sqliteName) {
  return !state_.TemporaryTablesNamed(sqliteName).empty();
}

std::string Translator::ResolveTableName(const Name& name, const std::string& dblink) {
  if (name.size() > 2) Fail("ORA-00942: table or view does not exist: " + JoinName(name), 942);
  std::string sqliteName;
  for (const auto& part : name) {
    if (!sqliteName.empty()) sqliteName += '.';
    sqliteName += part.quoted ? part.name : AsciiLower(part.name);
  }
  if (name.size() == 1 && dblink.empty()) {
    // The session's temporary objects first, then the main schema's (read once per schema
    // version): an object of that name, then a table or view of that name in some schema.
    std::vector<std::string> found = state_.TemporaryTablesNamed(sqliteName);
    for (std::string& mainName : state_.ObjectsNamed(sqliteName)) found.push_back(std::move(mainName));
    if (found.size() == 1) return found.front();
    if (!found.empty() && AsciiLower(found.front()) == AsciiLower(sqliteName)) return found.front();
  }
  return sqliteName;
}

// A sequence's key; one of a linked database (its own link, or the one statements run at) is
// "KEY@LINK", which NEXTVAL advances in that database.
std::string Translator::ResolveSequence(const Name& name, const std::string& dblink) {
  std::string key = SequenceKey(name);
  const std::string link = dblink.empty() ? state_.link : dblink;
  if (!link.empty() && !state_.HasDatabaseLink(link))
    Fail("ORA-02019: connection description for remote database not found: " + link, 2019);
  const std::vector<std::string> found = state_.SequencesNamed(key, link);
  if (found.empty()) Fail("ORA-02289: sequence does not exist: " + key + (link.empty() ? "" : "@" + link),
                          kSequenceMissingCode);
  return link.empty() ? found.front() : found.front() + "@" + link;
}

// ---- expressions ----

std::vector<Value> Translator::EmitArgs(const Expr& expr, const Scope& scope, size_t from) {
  std::vector<Value> values;
  for (size_t i = from; i < expr.args.size(); ++i) values.push_back(Emit(*expr.args[i], scope));
  return values;
}

static std::string JoinSql(const std::vector<Value>& values, size_t from = 0) {
  std::string result;
  for (size_t i = from; i < values.size(); ++i) {
    if (i > from) result += ", ";
    result += values[i].sql;
  }
  return result;
}

Value Translator::Emit(const Expr& expr, const Scope& scope) {
  switch (expr.kind) {
    case ExprKind::Number: {
      ColumnKind kind = expr.text.find_first_of(".eE") == std::string::npos ? ColumnKind::Integer : ColumnKind::Float;
      // PostgreSQL reads a decimal literal as the exact numeric it writes.
      return Value{Pg() ? expr.text : LiteralText(expr.text), KindOnly(kind)};
    }
    case ExprKind::String: return Value{QuoteString(expr.text), KindOnly(ColumnKind::Text)};
    case ExprKind::Null: {
      const auto typed = typedNulls_.find(&expr);
      if (typed != typedNulls_.end()) return PgTypedNull(typed->second);
      return Value{"NULL", KindOnly(ColumnKind::Unknown)};
    }
    case ExprKind::Param: return Value{ParamUse(ParamIndex(expr.text)), KindOnly(ColumnKind::Unknown)};
    case ExprKind::Column: return EmitColumn(expr, scope);
    case ExprKind::Star: Fail("ORA-00936: '*' is only allowed in a select list or COUNT(*)", 936);
    case ExprKind::Call: return EmitCall(expr, scope);
    case ExprKind::Unary: {
      Value operand = Emit(*expr.args[0], scope);
      if (expr.text == "NOT") return Value{"(NOT " + operand.sql + ")", KindOnly(ColumnKind::Integer)};
      if (expr.text == "PRIOR") Fail("PRIOR (hierarchical query)");
      return Value{"(" + expr.text + operand.sql + ")", KindOnly(operand.info.kind)};
    }
    case ExprKind::Binary: return EmitBinary(expr, scope);
    case ExprKind::Between: {
      Value value = Emit(*expr.args[0], scope);
      Hint(*expr.args[1], value.info.kind);
      Hint(*expr.args[2], value.info.kind);
      Value low = Coerce(*expr.args[1], Emit(*expr.args[1], scope), value.info.kind);
      Value high = Coerce(*expr.args[2], Emit(*expr.args[2], scope), value.info.kind);
      // On PostgreSQL, TRUNC(:d) BETWEEN two dates rounds a date, as against one in a comparison.
      if (Pg() && value.info.kind != ColumnKind::Date && RoundsParam(*expr.args[0]) &&
          (low.info.kind == ColumnKind::Date || high.info.kind == ColumnKind::Date)) {
        Hint(*expr.args[0], ColumnKind::Date);
        value = Emit(*expr.args[0], scope);
      }
      return Value{"(" + value.sql + (expr.negated ? " NOT" : "") + " BETWEEN " + low.sql + " AND " + high.sql + ")",
                   KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::InList: {
      Value value = Emit(*expr.args[0], scope);
      std::vector<Value> items;
      for (size_t i = 1; i < expr.args.size(); ++i) {
        Hint(*expr.args[i], value.info.kind);
        items.push_back(Coerce(*expr.args[i], Emit(*expr.args[i], scope), value.info.kind));
      }
      // On PostgreSQL each value of the list compares with the value as in a comparison (the value
      // converted once, for every item).
      Value compared = value;
      std::string list;
      for (size_t i = 0; i < items.size(); ++i) {
        Value tested = value;
        if (Pg()) PgComparable(tested, items[i], IsColumn(*expr.args[0], value) && IsColumn(*expr.args[i + 1], items[i]));
        if (tested.sql != value.sql) compared = tested;
        list += (i ? ", " : "") + items[i].sql;
      }
      value = compared;
      return Value{"(" + value.sql + (expr.negated ? " NOT IN (" : " IN (") + list + "))", KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::InSelect: {
      Value value = Emit(*expr.args[0], scope);
      QueryResult query = EmitSelect(*expr.select, &scope);
      if (query.columns.size() == 1) Hint(*expr.args[0], query.columns[0].kind);
      if (Pg() && query.columns.size() == 1) {
        // The sub-query's value compares with the value as in a comparison: a column it selects
        // is a column, and a conversion of it reads it from the sub-query's rows.
        const ast::SelectCore& core = expr.select->cores.front();
        const bool selectsColumn = expr.select->cores.size() == 1 && core.items.size() == 1 && core.items[0].expr &&
                                   core.items[0].expr->kind == ExprKind::Column;
        Value selected{"\"korva_in\"." + QuoteIdent(query.columns[0].name), query.columns[0]};
        const std::string bare = selected.sql;
        PgComparable(value, selected, IsColumn(*expr.args[0], value) && selectsColumn);
        if (selected.sql != bare) query.sql = "SELECT " + selected.sql + " FROM (" + query.sql + ") AS \"korva_in\"";
      }
      return Value{"(" + value.sql + (expr.negated ? " NOT IN (" : " IN (") + query.sql + "))",
                   KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::Quantified: {
      Value value = Emit(*expr.args[0], scope);
      QueryResult query = EmitSelect(*expr.select, &scope);
      if (expr.text == "=" && expr.typeName == "ANY")
        return Value{"(" + value.sql + " IN (" + query.sql + "))", KindOnly(ColumnKind::Integer)};
      if (expr.text == "<>" && expr.typeName == "ALL")
        return Value{"(" + value.sql + " NOT IN (" + query.sql + "))", KindOnly(ColumnKind::Integer)};
      Fail("ORA-00900: comparison " + expr.text + " " + expr.typeName + " (sub-query) is not supported", 900);
    }
    case ExprKind::Like: {
      Value value = Emit(*expr.args[0], scope);
      Value pattern = Emit(*expr.args[1], scope);
      // Oracle matches a number or a date by its text.
      if (Pg()) value.sql = PgAsText(value);
      std::string sql = "(" + value.sql + (expr.negated ? " NOT LIKE " : " LIKE ") + pattern.sql;
      if (expr.args.size() > 2) sql += " ESCAPE " + Emit(*expr.args[2], scope).sql;
      // A pattern without ESCAPE has no escape character on Oracle; PostgreSQL's is the backslash.
      else if (Pg()) sql += " ESCAPE ''";
      return Value{sql + ")", KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::IsNull: {
      Value value = Emit(*expr.args[0], scope);
      TypelessUse(value.sql);
      return Value{"(" + value.sql + (expr.negated ? " IS NOT NULL)" : " IS NULL)"), KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::Exists: {
      QueryResult query = EmitSelect(*expr.select, &scope);
      return Value{"EXISTS (" + query.sql + ")", KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::Subquery: {
      QueryResult query = EmitSelect(*expr.select, &scope);
      ColumnInfo info = query.columns.size() == 1 ? query.columns[0] : ColumnInfo{};
      info.name.clear();
      return Value{"(" + query.sql + ")", info};
    }
    case ExprKind::Case: {
      std::string sql = "CASE";
      size_t i = 0;
      Value operand;
      if (expr.hasOperand) {
        operand = Emit(*expr.args[0], scope);
        sql += " " + operand.sql;
        i = 1;
      }
      ColumnInfo info;
      std::vector<Value> results;
      size_t pairsEnd = expr.args.size() - (expr.hasElse ? 1 : 0);
      for (; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
        if (expr.hasOperand) Hint(*expr.args[i], operand.info.kind);
        Value when = Emit(*expr.args[i], scope);
        Value then = Emit(*expr.args[i + 1], scope);
        if (info.kind == ColumnKind::Unknown) info = KindOnly(then.info.kind);
        if (!NullLiteral(*expr.args[i + 1])) results.push_back(then);
        sql += " WHEN " + when.sql + " THEN " + then.sql;
      }
      if (expr.hasElse) {
        Value otherwise = Emit(*expr.args.back(), scope);
        if (info.kind == ColumnKind::Unknown) info = KindOnly(otherwise.info.kind);
        if (!NullLiteral(*expr.args.back())) results.push_back(otherwise);
        sql += " ELSE " + otherwise.sql;
      }
      CheckOneType(results, "CASE");
      return Value{sql + " END", info};
    }
    case ExprKind::Cast: {
      Value value = Emit(*expr.args[0], scope);
      ColumnInfo info;
      DescribeDeclaredType(expr.typeName, info);
      if (Pg()) return PgCast(value, info, expr.typeName);
      switch (info.kind) {
        case ColumnKind::Date: return Value{value.sql, KindOnly(ColumnKind::Date)};
        // A NUMBER of fixed scale (an integer type has scale 0) rounds as a column of it stores.
        case ColumnKind::Integer: return Value{Scaled(value.sql, info), KindOnly(ColumnKind::Integer)};
        case ColumnKind::Float:
          if (info.precision > 0) return Value{Scaled(value.sql, info), KindOnly(ColumnKind::Float)};
          return Value{"CAST(" + value.sql + " AS NUMERIC)", KindOnly(ColumnKind::Float)};
        case ColumnKind::Text:
        case ColumnKind::Memo: return Value{"CAST(" + value.sql + " AS TEXT)", KindOnly(ColumnKind::Text)};
        default: Fail("ORA-00902: invalid datatype in CAST: " + expr.typeName, 902);
      }
    }
    case ExprKind::Extract: {
      Value value = Emit(*expr.args[0], scope);
      static const std::set<std::string> fields = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"};
      if (!fields.count(expr.typeName)) Fail("ORA-00907: EXTRACT of " + expr.typeName + " is not supported", 907);
      if (Pg())
        return Value{"EXTRACT(" + expr.typeName + " FROM " +
                         (value.info.kind == ColumnKind::Date ? value.sql : "CAST(" + value.sql + " AS timestamp)") + ")",
                     KindOnly(expr.typeName == "SECOND" ? ColumnKind::Float : ColumnKind::Integer)};
      return Value{"ORA_EXTRACT('" + expr.typeName + "', " + value.sql + ")",
                   KindOnly(expr.typeName == "SECOND" ? ColumnKind::Float : ColumnKind::Integer)};
    }
    case ExprKind::Tuple: {
      std::vector<Value> values = EmitArgs(expr, scope);
      return Value{"(" + JoinSql(values) + ")", KindOnly(ColumnKind::Unknown)};
    }
    case ExprKind::Pseudo: {
      if (Pg()) {
        if (expr.text == "SYSDATE") return Value{"korva_ora.ora_sysdate()", KindOnly(ColumnKind::Date)};
        if (expr.text == "SYSTIMESTAMP") return Value{"korva_ora.ora_systimestamp()", KindOnly(ColumnKind::Date)};
        if (expr.text == "USER")
          return Value{"pg_catalog.current_setting('korva.user_name', true)", KindOnly(ColumnKind::Text)};
        if (expr.text == "UID")
          return Value{"CAST(pg_catalog.current_setting('korva.user_id') AS numeric)", KindOnly(ColumnKind::Integer)};
      }
      if (expr.text == "SYSDATE") return Value{"ORA_SYSDATE()", KindOnly(ColumnKind::Date)};
      if (expr.text == "SYSTIMESTAMP") return Value{"ORA_SYSTIMESTAMP()", KindOnly(ColumnKind::Date)};
      if (expr.text == "USER") return Value{"ORA_USER()", KindOnly(ColumnKind::Text)};
      if (expr.text == "UID") return Value{"ORA_UID()", KindOnly(ColumnKind::Integer)};
      if (expr.text == "ROWNUM") return Value{"ROW_NUMBER() OVER ()", KindOnly(ColumnKind::Integer)};
      Fail("ORA-00900: " + expr.text + " (hierarchical query) is not supported", 900);
    }
    case ExprKind::Sequence: {
      std::string key = ResolveSequence(expr.parts, expr.dblink);
      if (Pg()) return PgSequence(key, expr.text);
      out_.usesSequences = true;
      if (expr.text == "NEXTVAL")
        return Value{"ORA_NEXTVAL(" + QuoteString(key) + ", " + std::to_string(sequenceSlot_++) + ")",
                     KindOnly(ColumnKind::Integer)};
      return Value{"ORA_CURRVAL(" + QuoteString(key) + ")", KindOnly(ColumnKind::Integer)};
    }
    case ExprKind::DateLiteral: {
      double day;
      std::string text = expr.text;
      int y, m, d, hh = 0, mi = 0, ss = 0;
      int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hh, &mi, &ss);
      if (read < 3 || !IsValidDate(y, m, d)) Fail("ORA-01861: literal does not match format string: " + text, 1861);
      day = EncodeDate(y, m, d) + (hh * 3600 + mi * 60 + ss) / 86400.0;
      return Value{DateSql(day), KindOnly(ColumnKind::Date)};
    }
  }
  Fail("unsupported expression");
}

Value Translator::EmitColumn(const Expr& expr, const Scope& scope) {
  if (expr.outer && !allowOuter_) Fail("ORA-01416: the (+) outer-join marker is only supported in WHERE conditions", 1416);
  const Name& parts = expr.parts;
  const std::string& column = parts.back().name;
  bool isRowid = !parts.back().quoted && column == "ROWID";
  // PostgreSQL names a row by its place in the table, which stands until the row is written.
  const std::string rowid = Pg() ? "ctid" : "rowid";
  const ColumnKind rowidKind = Pg() ? ColumnKind::Text : ColumnKind::Integer;
  auto emitFound = [&](const ScopeTable& table, const ColumnInfo* info) {
    // A table without a qualifier (a partial index's own) names its columns bare.
    const std::string qualified = table.qualifier.empty() ? "" : table.qualifier + ".";
    if (isRowid) return Value{qualified + rowid, KindOnly(rowidKind)};
    Value value{qualified + QuoteIdent(info ? info->name : column), info ? *info : ColumnInfo{}};
    value.info.name = column;
    return value;
  };
  if (parts.size() == 1) {
    for (const Scope* level = &scope; level; level = level->parent) {
      const ScopeTable* match = nullptr;
      const ColumnInfo* matchInfo = nullptr;
      int matches = 0;
      for (const auto& table : level->tables) {
        for (const auto& info : table.columns) {
          if (info.name == column || (parts.back().quoted && AsciiUpper(info.name) == AsciiUpper(column))) {
            match = &table;
            matchInfo = &info;
            ++matches;
            break;
          }
        }
      }
      if (matches == 1 && !level->hasUnknownTable()) return emitFound(*match, matchInfo);
      if (matches >= 1 || level->hasUnknownTable()) {
        if (isRowid) return Value{rowid, KindOnly(rowidKind)};
        Value value{QuoteIdent(column), matchInfo ? *matchInfo : ColumnInfo{}};
        return value;
      }
      if (isRowid && level->tables.size() == 1) return emitFound(level->tables[0], nullptr);
    }
  } else {
    std::string qualifier = parts.size() == 2 ? parts[0].name : parts[0].name + "." + parts[1].name;
    for (const Scope* level = &scope; level; level = level->parent) {
      for (const auto& table : level->tables) {
        bool named = parts.size() == 2 ? (table.alias.empty() ? table.objectName == qualifier || table.fullName == qualifier
                                                              : table.alias == qualifier)
                                       : table.alias.empty() && table.fullName == qualifier;
        if (!named) continue;
        for (const auto& info : table.columns)
          if (info.name == column) return emitFound(table, &info);
        return emitFound(table, nullptr);
      }
    }
  }
  if (parts.size() == 1 && !parts[0].quoted && (column == "TRUE" || column == "FALSE"))
    return Value{column == "TRUE" ? "1" : "0", KindOnly(ColumnKind::Integer)};
  ColumnKind kind = ColumnKind::Unknown;
  if (variables_ && variables_->IsVariable(parts, kind)) {
    // On PostgreSQL the server types the variable's value as the variable is declared.
    std::string name = "$" + JoinName(parts);
    const int index = ParamIndex(name);
    if (Pg()) Hint(expr, kind);
    return Value{ParamUse(index), KindOnly(kind)};
  }
  // A function without arguments may be named without parentheses.
  if (parts.size() > 1) {
    if (const ServerFunction* function = ServerObjects::Instance().FindFunction(JoinName(parts))) {
      out_.callsWritingFunction |= function->writes;
      if (Pg()) return PgServerCall(*function, {});
      return Value{"ORA_CALL(" + QuoteString(function->name) + ")", KindOnly(function->resultKind)};
    }
  }
  std::string sql;
  for (const auto& part : parts) {
    if (!sql.empty()) sql += ".";
    sql += QuoteIdent(part.name);
  }
  return Value{sql, ColumnInfo{}};
}

Value Translator::EmitBinary(const Expr& expr, const Scope& scope) {
  const std::string& op = expr.text;
  if (op == "||") {
    // A chain a || b || c … becomes one call with every operand, so that a long text built of
    // many parts does not nest one call per part (SQLite's parser limits the nesting depth).
    std::vector<const Expr*> operands;
    const Expr* chain = &expr;
    while (chain->kind == ExprKind::Binary && chain->text == "||") {
      operands.push_back(chain->args[1].get());
      chain = chain->args[0].get();
    }
    operands.push_back(chain);
    if (Pg()) {
      std::vector<Value> values;
      for (auto operand = operands.rbegin(); operand != operands.rend(); ++operand) values.push_back(Emit(**operand, scope));
      return PgConcat(values);
    }
    std::string sql = "ORA_CONCAT(";
    for (auto operand = operands.rbegin(); operand != operands.rend(); ++operand)
      sql += (operand == operands.rbegin() ? "" : ", ") + Emit(**operand, scope).sql;
    return Value{sql + ")", KindOnly(ColumnKind::Text)};
  }
  Value left = Emit(*expr.args[0], scope);
  Value right = Emit(*expr.args[1], scope);
  if (op == "/") {
    // Oracle divides as decimals: 7 / 2 is 3.5, never the integer division of two integers.
    if (Pg()) return Value{"(CAST(" + left.sql + " AS numeric) / " + right.sql + ")", KindOnly(ColumnKind::Float)};
    return Value{"ORA_DIV(" + left.sql + ", " + right.sql + ")", KindOnly(ColumnKind::Float)};
  }
  if (op == "**") return Value{"POWER(" + left.sql + ", " + right.sql + ")", KindOnly(ColumnKind::Float)};
  if (op == "AND" || op == "OR") return Value{"(" + left.sql + " " + op + " " + right.sql + ")", KindOnly(ColumnKind::Integer)};
  if (op == "+" || op == "-" || op == "*") {
    // On PostgreSQL a value bound as a date is one here too: :d - 1 is the day before.
    auto boundDate = [&](const Expr& side, Value& value) {
      if (Pg() && side.kind == ExprKind::Param && value.info.kind == ColumnKind::Unknown &&
          out_.paramHints[ParamIndex(side.text)] == ColumnKind::Date)
        value.info.kind = ColumnKind::Date;
    };
    if (op != "*") {
      boundDate(*expr.args[0], left);
      if (op == "+") boundDate(*expr.args[1], right);
    }
    ColumnKind a = left.info.kind, b = right.info.kind, kind = ColumnKind::Float;
    if (op == "+" && (a == ColumnKind::Date || b == ColumnKind::Date)) kind = ColumnKind::Date;
    else if (op == "-" && a == ColumnKind::Date) kind = b == ColumnKind::Date ? ColumnKind::Float : ColumnKind::Date;
    else if (a == ColumnKind::Integer && b == ColumnKind::Integer) kind = ColumnKind::Integer;
    if (kind == ColumnKind::Date || a == ColumnKind::Date) {
      Hint(*expr.args[1], ColumnKind::Float);
    }
    // A product of two values neither of which has a type (two bound values) is one of numbers.
    if (op == "*" && a == ColumnKind::Unknown && b == ColumnKind::Unknown) {
      Hint(*expr.args[0], ColumnKind::Float);
      Hint(*expr.args[1], ColumnKind::Float);
    }
    if (Pg()) return PgArithmetic(op, left, right, kind);
    // Dates and integers keep SQLite's own operators (exact for integers, day numbers as they
    // are); any other operand may be a fraction and takes NUMBER's decimal arithmetic.
    if (kind == ColumnKind::Date || a == ColumnKind::Date || b == ColumnKind::Date ||
        (a == ColumnKind::Integer && b == ColumnKind::Integer))
      return Value{"(" + left.sql + " " + op + " " + right.sql + ")", KindOnly(kind)};
    const char* function = op == "+" ? "ORA_ADD(" : op == "-" ? "ORA_SUB(" : "ORA_MUL(";
    return Value{function + left.sql + ", " + right.sql + ")", KindOnly(kind)};
  }
  // comparisons
  // A side whose values a date hint changes (TRUNC(:d), or TRUNC(:d) + 1, against a date) is
  // written again with it.
  if (left.info.kind == ColumnKind::Date && right.info.kind != ColumnKind::Date && RoundsParamDay(*expr.args[1])) {
    Hint(*expr.args[1], ColumnKind::Date);
    right = Emit(*expr.args[1], scope);
  }
  if (right.info.kind == ColumnKind::Date && left.info.kind != ColumnKind::Date && RoundsParamDay(*expr.args[0])) {
    Hint(*expr.args[0], ColumnKind::Date);
    left = Emit(*expr.args[0], scope);
  }
  Hint(*expr.args[0], right.info.kind);
  Hint(*expr.args[1], left.info.kind);
  left = Coerce(*expr.args[0], left, right.info.kind);
  right = Coerce(*expr.args[1], right, left.info.kind);
  if (Pg()) PgComparable(left, right, IsColumn(*expr.args[0], left) && IsColumn(*expr.args[1], right));
  return Value{"(" + left.sql + " " + op + " " + right.sql + ")", KindOnly(ColumnKind::Integer)};
}

std::string Translator::EmitOver(const Over& over, const Scope& scope) {
  std::string sql = " OVER (";
  if (!over.partition.empty()) {
    sql += "PARTITION BY ";
    for (size_t i = 0; i < over.partition.size(); ++i) {
      if (i) sql += ", ";
      sql += Emit(*over.partition[i], scope).sql;
    }
  }
  if (!over.order.empty()) {
    if (!over.partition.empty()) sql += " ";
    sql += "ORDER BY " + EmitOrder(over.order, scope, nullptr);
  }
  if (!over.frame.empty()) sql += " " + over.frame;
  return sql + ")";
}

// COUNT(DISTINCT x) OVER (PARTITION BY p), which SQLite's window functions do not take: the
// number of distinct values of x in the row's partition is the row's dense rank by x ascending
// plus its dense rank by x descending, less one, less one more when the partition holds a NULL
// x (COUNT leaves NULL out; the ranks count it as a value). Oracle takes no ORDER BY or window
// here (ORA-30487).
Value Translator::EmitCountDistinctOver(const Expr& expr, const std::string& fn, const std::vector<Value>& args,
                                        const Scope& scope) {
  if (fn != "COUNT" || args.size() != 1)
    Fail("ORA-00900: DISTINCT in an analytic function other than COUNT(DISTINCT expr) is not supported", 900);
  const Over& over = *expr.over;
  if (!over.order.empty() || !over.frame.empty()) Fail("ORA-30487: ORDER BY not allowed here", 30487);
  std::string partition;
  for (size_t i = 0; i < over.partition.size(); ++i)
    partition += (i ? ", " : "PARTITION BY ") + Emit(*over.partition[i], scope).sql;
  const std::string& value = args[0].sql;
  const std::string by = partition.empty() ? "" : partition + " ";
  const std::string sql = "(DENSE_RANK() OVER (" + by + "ORDER BY " + value + ") + DENSE_RANK() OVER (" + by +
                          "ORDER BY " + value + " DESC) - 1 - MAX(CASE WHEN " + value +
                          " IS NULL THEN 1 ELSE 0 END) OVER (" + partition + "))";
  return Value{sql, KindOnly(ColumnKind::Integer)};
}

std::string Translator::Converted(const Value& value, ColumnKind kind) const {
  if (Pg()) return PgConverted(value, kind);
  const Family wanted = FamilyOf(kind), given = FamilyOf(value.info.kind);
  if (value.sql == "NULL" || given == Family::None || wanted == Family::None || given == wanted) return value.sql;
  if (wanted == Family::Text) return (given == Family::Date ? "ORA_TO_CHAR_DATE(" : "TO_CHAR(") + value.sql + ")";
  // A number and a date are left as they are: a value the layer cannot see the type of is taken
  // for a number (TRUNC(:d)).
  if (given != Family::Text) return value.sql;
  return (wanted == Family::Number ? "TO_NUMBER(" : "TO_DATE(") + value.sql + ")";
}

void Translator::ConvertDecodeComparands(const Expr& expr, std::vector<Value>& args) {
  // The value decoded and every search value take the type of the first search value, as Oracle
  // converts them before comparing: DECODE('01', 1, …) compares 1 with 1, DECODE(1, '01', …)
  // compares '1' with '01'.
  if (args.size() < 3 || NullLiteral(*expr.args[1])) return;
  const ColumnKind target = args[1].info.kind;
  const Family wanted = FamilyOf(target);
  if (wanted == Family::None) return;
  auto convert = [&](size_t i) {
    const Family given = FamilyOf(args[i].info.kind);
    if (NullLiteral(*expr.args[i]) || given == Family::None || given == wanted) return;
    if (given != Family::Text && wanted != Family::Text) return;  // a number and a date alike
    args[i].sql = Converted(args[i], target);
    args[i].info = KindOnly(target);
  };
  convert(0);
  for (size_t i = 3; i + 1 < args.size(); i += 2) convert(i);
}

Translator::Alternatives Translator::ConvertAlternatives(const Expr& expr, const std::string& fn,
                                                       std::vector<Value>& args) {
  Alternatives result;
  // COALESCE and NULLIF convert nothing: their values are of one type, as Oracle requires.
  if (fn == "COALESCE" || fn == "NULLIF") {
    std::vector<Value> given;
    for (size_t i = 0; i < args.size() && i < expr.args.size(); ++i)
      if (!NullLiteral(*expr.args[i])) given.push_back(args[i]);
    CheckOneType(given, fn);
    return result;
  }
  if (fn == "DECODE") ConvertDecodeComparands(expr, args);
  // The value whose type the others take, and the others.
  size_t first = 0;
  std::vector<size_t> others;
  const bool everyValue = fn == "NVL" || fn == "GREATEST" || fn == "LEAST";
  if (everyValue) {
    for (size_t i = 1; i < args.size(); ++i) others.push_back(i);
  } else if (fn == "NVL2" && args.size() == 3) {
    first = NullLiteral(*expr.args[1]) ? 2 : 1;
    if (first == 1) others.push_back(2);
  } else if (fn == "DECODE" && args.size() >= 3) {
    first = 2;
    for (size_t i = 4; i < args.size(); i += 2) others.push_back(i);
    if (args.size() % 2 == 0) others.push_back(args.size() - 1);
  } else {
    return result;
  }
  if (first >= args.size() || first >= expr.args.size() || NullLiteral(*expr.args[first])) return result;
  const ColumnKind target = args[first].info.kind;
  const Family wanted = FamilyOf(target);
  if (wanted == Family::None) return result;
  for (size_t i : others) {
    const Expr& other = *expr.args[i];
    if (NullLiteral(other)) continue;
    if (everyValue && other.kind == ExprKind::String && wanted != Family::Text) {
      double value = 0;
      if (wanted == Family::Number) {
        if (!ParseNlsNumber(other.text, value))
          Fail("ORA-01722: número inválido: '" + other.text + "' em " + fn + " de " + args[first].sql, 1722);
        args[i] = Value{NumberSql(value), KindOnly(ColumnKind::Float)};
      } else {
        if (!ParseNlsDate(other.text, value))
          Fail("ORA-01858: foi encontrado um caractere não numérico onde era esperado um numérico: '" + other.text +
                   "' em " + fn + " de " + args[first].sql,
               1858);
        args[i] = Value{DateSql(value), KindOnly(ColumnKind::Date)};
      }
      continue;
    }
    // A number and a date are left as they are: a value the layer cannot see the type of is
    // taken for a number (TRUNC(:d)).
    const Family given = FamilyOf(args[i].info.kind);
    if (given == Family::None || given == wanted || (given != Family::Text && wanted != Family::Text)) continue;
    // GREATEST and LEAST compare every value as one of the first one's type, on both engines.
    if (fn == "GREATEST" || fn == "LEAST") {
      args[i].sql = Converted(args[i], target);
      args[i].info = KindOnly(target);
      continue;
    }
    if (Pg()) continue;  // PostgreSQL's writing converts the value given
    if (wanted == Family::Text || everyValue) {
      args[i].sql = Converted(args[i], target);
      args[i].info = KindOnly(target);
      // A conversion that may fail runs only for the value NVL gives.
      if (wanted != Family::Text) result.lazy = true;
    } else {
      result.converter = wanted == Family::Number ? "TO_NUMBER" : "TO_DATE";
    }
  }
  return result;
}

void Translator::CheckOneType(const std::vector<Value>& values, const std::string& where) const {
  // A text beside a number or a date (a number and a date are not told apart: a value the layer
  // cannot see the type of is taken for a number).
  const Value* text = nullptr;
  const Value* other = nullptr;
  for (const Value& value : values) {
    const Family family = FamilyOf(value.info.kind);
    if (family == Family::Text && !text) text = &value;
    else if (family != Family::Text && family != Family::None && !other) other = &value;
  }
  if (!text || !other) return;
  const bool textFirst = text < other;
  const char* expected = textFirst ? "CHAR" : FamilyName(FamilyOf(other->info.kind));
  const char* got = textFirst ? FamilyName(FamilyOf(other->info.kind)) : "CHAR";
  Fail(std::string("ORA-00932: tipos de dados inconsistentes: esperado ") + expected + " obtido " + got + " em " +
           where,
       932);
}

Value Translator::EmitCall(const Expr& expr, const Scope& scope) {
  std::string name = JoinName(expr.parts);
  if (expr.parts.size() > 1 || ServerObjects::Instance().FindFunction(name)) {
    const ServerFunction* function = ServerObjects::Instance().FindFunction(name);
    if (!function) {
      if (ServerObjects::Instance().FindTableFunction(name))
        Fail("ORA-00904: " + name + " is a table function; use it in FROM", 904);
      Fail("ORA-00904: " + name + ": invalid identifier (no such server function)", 904);
    }
    out_.callsWritingFunction |= function->writes;
    std::vector<Value> args = EmitArgs(expr, scope);
    if (Pg()) return PgServerCall(*function, args);
    std::string sql = "ORA_CALL(" + QuoteString(function->name);
    for (const auto& arg : args) sql += ", " + arg.sql;
    return Value{sql + ")", KindOnly(function->resultKind)};
  }
  std::vector<Value> args = EmitArgs(expr, scope);
  auto argKind = [&](size_t i) { return i < args.size() ? args[i].info.kind : ColumnKind::Unknown; };
  auto isStringLiteral = [&](size_t i) { return i < expr.args.size() && expr.args[i]->kind == ExprKind::String; };
  std::string fn = name;
  ColumnKind kind = ColumnKind::Unknown;
  bool dateArg = argKind(0) == ColumnKind::Date;
  if (fn == "TO_CHAR") {
    if (dateArg || (argKind(0) == ColumnKind::Unknown && isStringLiteral(1) && LooksLikeDateFormat(expr.args[1]->text))) {
      fn = "ORA_TO_CHAR_DATE";
      // On PostgreSQL a value bound to be written as a date is one (:d - 1 further on is a day before).
      if (Pg()) Hint(*expr.args[0], ColumnKind::Date);
    }
    kind = ColumnKind::Text;
  } else if (fn == "TRUNC" || fn == "ROUND") {
    // A bound value compared with a date is a date.
    const bool dateParam = argKind(0) == ColumnKind::Unknown && !expr.args.empty() &&
                           expr.args[0]->kind == ExprKind::Param &&
                           out_.paramHints[ParamIndex(expr.args[0]->text)] == ColumnKind::Date;
    if (dateArg || dateParam || (argKind(0) == ColumnKind::Unknown && isStringLiteral(1))) {
      fn = fn == "TRUNC" ? "ORA_TRUNC_DATE" : "ORA_ROUND_DATE";
      kind = ColumnKind::Date;
    } else {
      kind = args.size() > 1 || argKind(0) == ColumnKind::Float ? ColumnKind::Float : ColumnKind::Integer;
      if (argKind(0) == ColumnKind::Unknown) kind = ColumnKind::Float;
    }
  } else if (fn == "TO_DATE" || fn == "ADD_MONTHS" || fn == "LAST_DAY" || fn == "NEXT_DAY" || fn == "SYSDATE") {
    kind = ColumnKind::Date;
    if (fn == "ADD_MONTHS") Hint(*expr.args.at(0), ColumnKind::Date);
  } else if (fn == "NVL" || fn == "COALESCE" || fn == "GREATEST" || fn == "LEAST" || fn == "NULLIF" || fn == "MIN" ||
             fn == "MAX" || fn == "FIRST_VALUE" || fn == "LAST_VALUE" || fn == "LAG" || fn == "LEAD" || fn == "ABS") {
    // On PostgreSQL, TRUNC(:d) or ROUND(:d) beside a date (NVL(TRUNC(:d), TRUNC(SYSDATE))) rounds a
    // date, as against one in a comparison: the value is bound as a date.
    const bool alternatives = fn == "NVL" || fn == "COALESCE" || fn == "GREATEST" || fn == "LEAST";
    if (Pg() && alternatives) {
      bool dated = false;
      for (const Value& arg : args) dated |= arg.info.kind == ColumnKind::Date;
      for (size_t i = 0; dated && i < args.size(); ++i)
        if (args[i].info.kind != ColumnKind::Date && RoundsParam(*expr.args[i])) {
          Hint(*expr.args[i], ColumnKind::Date);
          args[i] = Emit(*expr.args[i], scope);
        }
    }
    for (size_t i = 0; i < args.size() && kind == ColumnKind::Unknown; ++i)
      if (fn != "LAG" && fn != "LEAD" ? true : i == 0) kind = args[i].info.kind;
    if (fn == "NVL" || fn == "COALESCE" || fn == "GREATEST" || fn == "LEAST")
      for (size_t i = 0; i < expr.args.size(); ++i) Hint(*expr.args[i], kind);
    if ((fn == "MIN" || fn == "MAX") && args.size() == 1 && !expr.over) {
      ColumnInfo info = args[0].info;
      info.name.clear();
      std::string sql = fn + "(" + std::string(expr.distinct ? "DISTINCT " : "") + args[0].sql + ")";
      return Value{sql, info};
    }
  } else if (fn == "NVL2") {
    kind = argKind(1) != ColumnKind::Unknown ? argKind(1) : argKind(2);
  } else if (fn == "DECODE") {
    for (size_t i = 2; i < args.size() && kind == ColumnKind::Unknown; i += 2) kind = args[i].info.kind;
    if (kind == ColumnKind::Unknown && !args.empty() && args.size() % 2 == 0) kind = args.back().info.kind;
    for (size_t i = 1; i + 1 < expr.args.size(); i += 2) Hint(*expr.args[i], argKind(0));
    // On PostgreSQL a value bound as a later result is of the first result's type, as Oracle
    // converts it (DECODE(x, 1, SYSDATE, :d) binds :d as a date wherever else :d stands).
    if (Pg() && kind != ColumnKind::Unknown) Hint(expr, kind);
  } else if (fn == "COUNT" || fn == "LENGTH" || fn == "INSTR" || fn == "ROW_NUMBER" || fn == "RANK" ||
             fn == "DENSE_RANK" || fn == "ASCII" || fn == "SIGN") {
    kind = ColumnKind::Integer;
  } else if (fn == "SUM" || fn == "AVG" || fn == "TO_NUMBER" || fn == "MONTHS_BETWEEN" || fn == "POWER" ||
             fn == "SQRT" || fn == "MOD" || fn == "FLOOR" || fn == "CEIL") {
    kind = fn == "SUM" && argKind(0) == ColumnKind::Integer ? ColumnKind::Integer : ColumnKind::Float;
    // Sums and averages of what may be fractions add the decimals exactly.
    if (fn == "SUM" && kind == ColumnKind::Float) fn = "ORA_SUM";
    if (fn == "AVG") fn = "ORA_AVG";
  } else if (fn == "TO_CHAR" || fn == "SUBSTR" || fn == "UPPER" || fn == "LOWER" || fn == "LPAD" || fn == "RPAD" ||
             fn == "TRIM" || fn == "LTRIM" || fn == "RTRIM" || fn == "REPLACE" || fn == "TRANSLATE" ||
             fn == "INITCAP" || fn == "CHR" || fn == "LISTAGG" || fn == "SYS_GUID" || fn == "REGEXP_SUBSTR" ||
             fn == "REGEXP_REPLACE") {
    kind = ColumnKind::Text;
  }
  const Alternatives alternatives = ConvertAlternatives(expr, fn, args);
  if (Pg()) return PgCall(expr, fn, args, kind, scope);
  // A conversion that may fail runs only for the value given, as PostgreSQL's COALESCE runs it
  // (the library's NVL and COALESCE take every value).
  if (alternatives.lazy) {
    std::string sql = "CASE";
    for (size_t i = 0; i + 1 < args.size(); ++i) sql += " WHEN " + args[i].sql + " IS NOT NULL THEN " + args[i].sql;
    return Value{sql + " ELSE " + args.back().sql + " END", KindOnly(kind)};
  }
  if (alternatives.converter.empty())
    if (std::optional<Value> native = SqliteChoice(expr, fn, args, kind)) return *native;
  if (!expr.withinGroup.empty()) {
    if (fn != "LISTAGG") Fail("ORA-00900: WITHIN GROUP is only supported for LISTAGG", 900);
    // ORA_LISTAGG(value, delimiter, key1, 'ASC|DESC NULLS FIRST|LAST', key2, ...)
    std::string sql = "ORA_LISTAGG(" + (args.empty() ? std::string("NULL") : args[0].sql) + ", " +
                      (args.size() > 1 ? args[1].sql : std::string("NULL"));
    for (const auto& item : expr.withinGroup) {
      bool nullsFirst = item.nulls == OrderItem::Nulls::Default ? item.descending : item.nulls == OrderItem::Nulls::First;
      sql += ", " + Emit(*item.expr, scope).sql + ", '" + (item.descending ? "DESC" : "ASC") +
             (nullsFirst ? " NULLS FIRST'" : " NULLS LAST'");
    }
    sql += ")";
    if (expr.over) sql += EmitOver(*expr.over, scope);
    return Value{sql, KindOnly(ColumnKind::Text)};
  }
  if (expr.distinct && expr.over) return EmitCountDistinctOver(expr, fn, args, scope);
  std::string sql = fn + "(";
  if (expr.starArg) sql += "*";
  if (expr.distinct) sql += "DISTINCT ";
  sql += JoinSql(args) + ")";
  if (expr.over) sql += EmitOver(*expr.over, scope);
  if (!alternatives.converter.empty()) sql = alternatives.converter + "(" + sql + ")";
  return Value{sql, KindOnly(kind)};
}

std::string Translator::EmitOrder(const std::vector<OrderItem>& items, const Scope& scope,
                                  const std::vector<std::string>* outputNames) {
  std::string sql;
  for (size_t i = 0; i < items.size(); ++i) {
    const OrderItem& item = items[i];
    if (i) sql += ", ";
    const Expr& expr = *item.expr;
    bool byOutputName = false;
    if (outputNames && expr.kind == ExprKind::Column && expr.parts.size() == 1) {
      for (const auto& name : *outputNames)
        if (name == expr.parts[0].name) byOutputName = true;
    }
    if (byOutputName) sql += QuoteIdent(expr.parts[0].name);
    else sql += Emit(expr, scope).sql;
    sql += item.descending ? " DESC" : " ASC";
    // Oracle sorts NULLs as the largest value.
    bool nullsFirst = item.nulls == OrderItem::Nulls::Default ? item.descending : item.nulls == OrderItem::Nulls::First;
    sql += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
  }
  return sql;
}

// ---- queries ----

namespace {

void SplitConjuncts(const Expr* expr, std::vector<const Expr*>& out) {
  if (!expr) return;
  if (expr->kind == ExprKind::Binary && expr->text == "AND") {
    SplitConjuncts(expr->args[0].get(), out);
    SplitConjuncts(expr->args[1].get(), out);
    return;
  }
  out.push_back(expr);
}

void CollectColumns(const Expr* expr, std::vector<const Expr*>& out) {
  if (!expr) return;
  if (expr->kind == ExprKind::Column) out.push_back(expr);
  for (const auto& arg : expr->args) CollectColumns(arg.get(), out);
}

bool IsRownum(const Expr& expr) { return expr.kind == ExprKind::Pseudo && expr.text == "ROWNUM"; }

// A derived table may give two columns one name (a row's "T.*" beside a column it also names),
// which Oracle keeps apart: "X.*" over it gives each column's own value. The names that tell them
// apart, as SQLite gives them to the columns of a subquery (the second "NOME" is "NOME:1", the
// third "NOME:2"; the engine makes the names of later ones up), and on PostgreSQL as the derived
// table's column list; empty when every name is one column's, or a name is used too often to
// be told apart so.
std::vector<std::string> DistinctColumnNames(const std::vector<ColumnInfo>& columns) {
  std::map<std::string, int> seen;
  std::vector<std::string> names;
  bool twice = false;
  for (const ColumnInfo& column : columns) {
    const int earlier = seen[AsciiUpper(column.name)]++;
    if (earlier > 3) return {};
    twice |= earlier > 0;
    names.push_back(earlier == 0 ? column.name : column.name + ":" + std::to_string(earlier));
  }
  if (!twice) return {};
  return names;
}

}  // namespace

std::string Translator::EmitFromItem(const FromItem& item, Scope& scope, const Scope* parent) {
  ScopeTable table;
  table.alias = item.hasAlias ? item.alias.name : "";
  std::string aliasSql = item.hasAlias ? " AS " + QuoteIdent(item.alias.name) : "";
  switch (item.kind) {
    case FromKind::Table: {
      // PostgreSQL has no DUAL of its own: a row of one column stands for it.
      if (Pg() && item.name.size() == 1 && !item.name[0].quoted && item.name[0].name == "DUAL" && item.dblink.empty()) {
        ColumnInfo dummy = KindOnly(ColumnKind::Text);
        dummy.name = "DUMMY";
        dummy.size = 1;
        table.columns.push_back(dummy);
        table.columnsKnown = true;
        table.objectName = "DUAL";
        table.fullName = "DUAL";
        table.qualifier = QuoteIdent(item.hasAlias ? item.alias.name : "dual");
        scope.tables.push_back(std::move(table));
        return "(SELECT CAST('X' AS varchar(1)) AS \"DUMMY\") AS " + QuoteIdent(item.hasAlias ? item.alias.name : "dual");
      }
      std::string sqliteName = ResolveTableName(item.name, item.dblink);
      const std::string link = TableLink(item.dblink, sqliteName);
      table.fullName = AsciiUpper(sqliteName);
      table.objectName = AsciiUpper(item.name.back().name);
      table.columns = TableColumns(sqliteName, link, sqliteName);
      table.columnsKnown = !table.columns.empty();
      std::string sql = TableSql(sqliteName, link);
      table.qualifier = item.hasAlias ? QuoteIdent(item.alias.name) : QuoteIdent(sqliteName);
      scope.tables.push_back(std::move(table));
      // On PostgreSQL a table without an alias takes the layer's name as one, which its columns
      // are qualified with.
      if (Pg() && !item.hasAlias) return sql + " AS " + QuoteIdent(sqliteName);
      return sql + aliasSql;
    }
    case FromKind::Subquery: {
      QueryResult query = EmitSelect(*item.select, parent);
      table.columns = query.columns;
      table.columnsKnown = query.exact;
      std::string alias = item.hasAlias ? item.alias.name : "subquery_" + std::to_string(scope.tables.size() + 1);
      table.qualifier = QuoteIdent(alias);
      std::string sql = "(" + query.sql + ") AS " + QuoteIdent(alias);
      if (query.exact) {
        table.columnRefs = DistinctColumnNames(query.columns);
        if (!table.columnRefs.empty() && Pg()) {
          sql += " (";
          for (size_t i = 0; i < table.columnRefs.size(); ++i) sql += (i ? ", " : "") + QuoteIdent(table.columnRefs[i]);
          sql += ")";
        }
      }
      scope.tables.push_back(std::move(table));
      return sql;
    }
    case FromKind::Function: {
      std::string name = JoinName(item.call->parts);
      const ServerTableFunction* function = ServerObjects::Instance().FindTableFunction(name);
      if (!function) Fail("ORA-00904: " + name + ": invalid identifier (no such table function)", 904);
      Scope empty;
      empty.parent = parent;
      std::vector<Value> args = EmitArgs(*item.call, parent ? *parent : empty);
      if (args.size() > function->params.size())
        Fail("PLS-00306: wrong number or types of arguments in call to " + function->name, 6550);
      if (Pg()) {
        std::string alias = item.hasAlias ? item.alias.name : AsciiUpper(item.call->parts.back().name);
        for (const auto& column : function->columns) {
          ColumnInfo info = KindOnly(column.kind);
          info.name = AsciiUpper(column.name);
          table.columns.push_back(info);
        }
        table.columnsKnown = true;
        table.qualifier = QuoteIdent(alias);
        table.objectName = alias;
        scope.tables.push_back(std::move(table));
        return PgTableFunction(*function, args, alias);
      }
      std::string module = static_cast<DialectState&>(state_).TableFunctionModule(function->name);
      for (const auto& column : function->columns) {
        ColumnInfo info = KindOnly(column.kind);
        info.name = AsciiUpper(column.name);
        table.columns.push_back(info);
      }
      table.columnsKnown = true;
      std::string alias = item.hasAlias ? item.alias.name : AsciiUpper(item.call->parts.back().name);
      table.qualifier = QuoteIdent(alias);
      table.objectName = alias;
      scope.tables.push_back(std::move(table));
      return QuoteIdent(module) + "(" + JoinSql(args) + ") AS " + QuoteIdent(alias);
    }
    case FromKind::Join: {
      std::string left = EmitFromItem(*item.left, scope, parent);
      std::string right = EmitFromItem(*item.right, scope, parent);
      if (item.joinType == "RIGHT" || item.joinType == "FULL")
        Fail("ORA-00900: " + item.joinType + " OUTER JOIN is not supported", 900);
      std::string sql = left + (item.joinType == "LEFT" ? " LEFT JOIN " : item.joinType == "CROSS" ? " CROSS JOIN " : " JOIN ") + right;
      if (item.on) {
        Scope joined = scope;
        joined.parent = parent;
        sql += " ON " + Emit(*item.on, joined).sql;
      }
      if (!item.usingColumns.empty()) {
        sql += " USING (";
        for (size_t i = 0; i < item.usingColumns.size(); ++i) sql += (i ? ", " : "") + QuoteIdent(item.usingColumns[i].name);
        sql += ")";
      }
      return sql;
    }
  }
  return "";
}

// FROM with Oracle's (+) joins: each table marked (+) in a WHERE condition becomes a LEFT JOIN
// whose ON holds every condition that marks it, placed after the tables those conditions read.
std::string Translator::EmitFrom(const SelectCore& core, Scope& scope, const Scope* parent,
                                 std::vector<const Expr*>& where) {
  std::vector<std::string> itemSql;
  std::vector<size_t> firstTable, lastTable;
  for (const auto& item : core.from) {
    firstTable.push_back(scope.tables.size());
    itemSql.push_back(EmitFromItem(*item, scope, parent));
    lastTable.push_back(scope.tables.size());
  }
  scope.parent = parent;
  // Which FROM item a column belongs to, -1 when none or outer.
  auto itemOf = [&](const Expr& column) -> int {
    const Name& parts = column.parts;
    for (size_t i = 0; i < core.from.size(); ++i) {
      for (size_t t = firstTable[i]; t < lastTable[i]; ++t) {
        const ScopeTable& table = scope.tables[t];
        if (parts.size() >= 2) {
          std::string qualifier = parts.size() == 2 ? parts[0].name : parts[0].name + "." + parts[1].name;
          if (table.alias.empty() ? (table.objectName == qualifier || table.fullName == qualifier) : table.alias == qualifier)
            return static_cast<int>(i);
        } else {
          for (const auto& info : table.columns)
            if (info.name == parts[0].name) return static_cast<int>(i);
        }
      }
    }
    return -1;
  };
  std::map<int, std::vector<const Expr*>> outerConditions;
  std::map<int, std::set<int>> dependsOn;
  std::vector<const Expr*> remaining;
  for (const Expr* conjunct : where) {
    std::vector<const Expr*> columns;
    CollectColumns(conjunct, columns);
    int outerItem = -1;
    for (const Expr* column : columns) {
      if (!column->outer) continue;
      int item = itemOf(*column);
      if (item < 0) Fail("ORA-00904: cannot tell which table the (+) column " + JoinName(column->parts) + " belongs to", 904);
      if (outerItem >= 0 && outerItem != item) Fail("ORA-01468: a predicate may reference only one outer-joined table", 1468);
      outerItem = item;
    }
    if (outerItem < 0) {
      remaining.push_back(conjunct);
      continue;
    }
    if (core.from[outerItem]->kind == FromKind::Join) Fail("ORA-25156: old style outer join (+) cannot be used with ANSI joins", 25156);
    outerConditions[outerItem].push_back(conjunct);
    for (const Expr* column : columns) {
      int item = itemOf(*column);
      if (item >= 0 && item != outerItem) dependsOn[outerItem].insert(item);
    }
  }
  where = remaining;
  std::string sql;
  std::vector<bool> placed(core.from.size(), false);
  const bool locking = &core == lockingCore_;
  // PostgreSQL joins a LEFT JOIN to the item just before it, where SQLite joins it to all of
  // them: ahead of outer joins the items are joined as CROSS JOINs, which see one another.
  const std::string separator = Pg() && !outerConditions.empty() ? " CROSS JOIN " : ", ";
  for (size_t i = 0; i < core.from.size(); ++i) {
    if (outerConditions.count(static_cast<int>(i))) continue;
    if (!sql.empty()) sql += separator;
    sql += itemSql[i];
    placed[i] = true;
    if (!locking) continue;
    if (core.from[i]->kind == FromKind::Join && core.from[i]->joinType == "LEFT") lockingOuterJoin_ = true;
    for (size_t t = firstTable[i]; t < lastTable[i]; ++t) lockedTables_.push_back(scope.tables[t].qualifier);
  }
  if (locking && !outerConditions.empty()) lockingOuterJoin_ = true;
  size_t left = outerConditions.size();
  while (left > 0) {
    bool progress = false;
    for (auto& [item, conditions] : outerConditions) {
      if (placed[item]) continue;
      bool ready = true;
      for (int dependency : dependsOn[item])
        if (!placed[dependency]) ready = false;
      if (!ready) continue;
      std::string on;
      for (const Expr* condition : conditions) {
        if (!on.empty()) on += " AND ";
        on += EmitOuterCondition(*condition, scope);
      }
      sql += (sql.empty() ? "" : " LEFT JOIN ") + itemSql[item] + " ON " + on;
      placed[item] = true;
      progress = true;
      --left;
    }
    if (!progress) Fail("ORA-01416: two tables cannot be outer-joined to each other", 1416);
  }
  return sql;
}

Translator::QueryResult Translator::EmitCore(const SelectCore& core, const Scope* parent,
                                             const std::vector<OrderItem>* orderBy, bool wrapLimit) {
  QueryResult result;
  if (core.nested) {
    QueryResult nested = EmitSelect(*core.nested, parent);
    result.sql = "SELECT * FROM (" + nested.sql + ")" + (Pg() ? " AS korva_nested" : "");
    result.columns = nested.columns;
    result.exact = nested.exact;
    return result;
  }
  Scope scope;
  scope.parent = parent;
  std::vector<const Expr*> where;
  SplitConjuncts(core.where.get(), where);
  // ROWNUM limits
  std::string limit;
  {
    std::vector<const Expr*> kept;
    for (const Expr* conjunct : where) {
      bool isLimit = false;
      if (conjunct->kind == ExprKind::Binary && conjunct->args.size() == 2) {
        const Expr& a = *conjunct->args[0];
        const Expr& b = *conjunct->args[1];
        std::string op = conjunct->text;
        const Expr* bound = nullptr;
        if (IsRownum(a)) bound = &b;
        else if (IsRownum(b)) {
          bound = &a;
          op = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
        }
        if (bound) {
          Scope empty;
          empty.parent = parent;
          std::string value = Emit(*bound, empty).sql;
          if (op == "=" && bound->kind == ExprKind::Number && bound->text == "1") limit = "1";
          else if (op == "<=") limit = value;
          else if (op == "<") limit = "(" + value + ") - 1";
          else Fail("ORA-00900: ROWNUM " + op + " ... is not supported (only ROWNUM = 1, <= n, < n)", 900);
          isLimit = true;
        }
      }
      if (!isLimit) kept.push_back(conjunct);
    }
    where = kept;
  }
  std::string from = core.from.empty() ? "" : EmitFrom(core, scope, parent, where);
  std::string sql = core.distinct ? "SELECT DISTINCT " : "SELECT ";
  std::vector<std::string> outputNames;
  bool first = true;
  auto addColumn = [&](const std::string& expression, ColumnInfo info, const std::string& name) {
    if (!first) sql += ", ";
    first = false;
    sql += expression + " AS " + QuoteIdent(name);
    info.name = name;
    outputNames.push_back(name);
    result.columns.push_back(std::move(info));
  };
  for (const auto& item : core.items) {
    const Expr& expr = *item.expr;
    if (expr.kind == ExprKind::Param) {
      const size_t index = static_cast<size_t>(ParamIndex(expr.text));
      out_.paramSelected.resize(std::max(out_.paramSelected.size(), index + 1), false);
      out_.paramSelected[index] = true;
    }
    if (expr.kind == ExprKind::Star) {
      std::vector<const ScopeTable*> tables;
      for (const auto& table : scope.tables) {
        if (expr.parts.empty()) {
          tables.push_back(&table);
          continue;
        }
        std::string qualifier = JoinName(expr.parts);
        if (table.alias.empty() ? (table.objectName == qualifier || table.fullName == qualifier) : table.alias == qualifier)
          tables.push_back(&table);
      }
      if (tables.empty()) Fail("ORA-00904: " + JoinName(expr.parts) + ".*: invalid identifier", 904);
      for (const ScopeTable* table : tables) {
        if (!table->columnsKnown) {
          if (!first) sql += ", ";
          first = false;
          sql += table->qualifier + ".*";
          result.exact = false;
          continue;
        }
        for (size_t c = 0; c < table->columns.size(); ++c) {
          const ColumnInfo& info = table->columns[c];
          const std::string& ref = table->columnRefs.empty() ? info.name : table->columnRefs[c];
          addColumn(table->qualifier + "." + QuoteIdent(ref), info, info.name);
        }
      }
      continue;
    }
    Value value = Emit(expr, scope);
    if (expr.kind == ExprKind::Param) TypelessUse(value.sql);
    std::string name = item.hasAlias ? item.alias.name
                       : expr.kind == ExprKind::Column ? expr.parts.back().name
                                                       : item.sourceText;
    addColumn(value.sql, value.info, name);
  }
  if (!from.empty()) sql += " FROM " + from;
  if (!where.empty()) {
    std::string condition;
    for (const Expr* conjunct : where) {
      if (!condition.empty()) condition += " AND ";
      condition += Emit(*conjunct, scope).sql;
    }
    sql += " WHERE " + condition;
  }
  if (!core.groupBy.empty()) {
    sql += " GROUP BY ";
    for (size_t i = 0; i < core.groupBy.size(); ++i) sql += (i ? ", " : "") + Emit(*core.groupBy[i], scope).sql;
  }
  if (core.having) sql += " HAVING " + Emit(*core.having, scope).sql;
  if (orderBy && !orderBy->empty()) sql += " ORDER BY " + EmitOrder(*orderBy, scope, &outputNames);
  if (!limit.empty()) {
    sql += " LIMIT " + limit;
    if (wrapLimit) sql = "SELECT * FROM (" + sql + ")" + (Pg() ? " AS korva_limited" : "");
  }
  result.sql = sql;
  return result;
}

Translator::QueryResult Translator::EmitSelect(const Select& select, const Scope* parent) {
  if (select.cores.size() == 1) return EmitCore(select.cores[0], parent, &select.orderBy, false);
  QueryResult result;
  // On PostgreSQL a NULL selected in one branch is of the type the other branches give the column
  // (as on Oracle): a branch that must compare its rows (DISTINCT, GROUP BY) would type it as a
  // text of its own, which no number or date of the other branches matches.
  auto typeNulls = [&](const SelectCore& core) {
    bool typed = false;
    for (size_t c = 0; Pg() && c < core.items.size() && c < result.columns.size(); ++c)
      if (core.items[c].expr && core.items[c].expr->kind == ExprKind::Null &&
          result.columns[c].kind != ColumnKind::Unknown) {
        typedNulls_[core.items[c].expr.get()] = result.columns[c].kind;
        typed = true;
      }
    return typed;
  };
  std::string first;
  for (size_t i = 0; i < select.cores.size(); ++i) {
    if (i > 0) typeNulls(select.cores[i]);
    QueryResult core = EmitCore(select.cores[i], parent, nullptr, true);
    if (i == 0) {
      result.columns = core.columns;
      result.exact = core.exact;
      first = core.sql;
      continue;
    }
    const std::string& op = select.setOps[i - 1];
    result.sql += op == "MINUS" ? " EXCEPT " : " " + op + " ";
    for (size_t c = 0; c < result.columns.size() && c < core.columns.size(); ++c)
      if (result.columns[c].kind == ColumnKind::Unknown) result.columns[c].kind = core.columns[c].kind;
    result.sql += core.sql;
  }
  // The first branch's NULLs take the types the later ones gave (a set operation draws no
  // sequence number, so the branch is written again as it was).
  if (typeNulls(select.cores[0])) first = EmitCore(select.cores[0], parent, nullptr, true).sql;
  result.sql = first + result.sql;
  if (!select.orderBy.empty()) {
    // A compound orders by its result columns: positions or names.
    std::string order;
    for (size_t i = 0; i < select.orderBy.size(); ++i) {
      const OrderItem& item = select.orderBy[i];
      const Expr& expr = *item.expr;
      std::string term;
      if (expr.kind == ExprKind::Number) term = expr.text;
      else if (expr.kind == ExprKind::Column) {
        for (size_t c = 0; c < result.columns.size(); ++c)
          if (result.columns[c].name == expr.parts.back().name) term = std::to_string(c + 1);
      }
      if (term.empty()) Fail("ORA-01785: ORDER BY item must be the number or name of a select-list column", 1785);
      bool nullsFirst = item.nulls == OrderItem::Nulls::Default ? item.descending : item.nulls == OrderItem::Nulls::First;
      order += (i ? ", " : "") + term + (item.descending ? " DESC" : " ASC") + (nullsFirst ? " NULLS FIRST" : " NULLS LAST");
    }
    result.sql += " ORDER BY " + order;
  }
  return result;
}

// ---- statements ----

ScopeTable Translator::TargetTable(const TableRef& ref, std::string& sqlName) {
  ScopeTable table;
  std::string sqliteName = ResolveTableName(ref.name, ref.dblink);
  const std::string link = TableLink(ref.dblink, sqliteName);
  sqlName = TableSql(sqliteName, link);
  out_.writesTemporary = IsTemporaryTable(sqliteName);
  if (out_.writesTemporary) out_.temporaryTable = sqliteName;
  // On PostgreSQL the target takes the layer's name as its alias when it has none of its own.
  if (Pg()) sqlName += " AS " + (ref.hasAlias ? QuoteIdent(ref.alias.name) : QuoteIdent(sqliteName));
  table.fullName = AsciiUpper(sqliteName);
  table.objectName = AsciiUpper(ref.name.back().name);
  table.alias = ref.hasAlias ? ref.alias.name : "";
  table.qualifier = ref.hasAlias ? QuoteIdent(ref.alias.name) : QuoteIdent(sqliteName);
  table.columns = TableColumns(sqliteName, link, sqliteName);
  table.columnsKnown = !table.columns.empty();
  if (!table.columnsKnown) Fail("ORA-00942: table or view does not exist: " + JoinName(ref.name), 942);
  return table;
}

namespace {

// The column as Oracle's messages name it: "SCHEMA"."TABLE"."COLUMN".
std::string MessageName(const ColumnInfo& column, const ScopeTable& table) {
  std::string nome;
  for (size_t from = 0; from <= table.fullName.size();) {
    const size_t dot = std::min(table.fullName.find('.', from), table.fullName.size());
    nome += "\"" + table.fullName.substr(from, dot - from) + "\".";
    from = dot + 1;
  }
  return nome + "\"" + AsciiUpper(column.name) + "\"";
}

}  // namespace

std::string Translator::LengthChecked(const std::string& sql, const ColumnInfo& column, const ScopeTable& table) {
  const std::string call = Pg() ? "korva_ora.\"ora_fit_column\"" : "ORA_FIT_COLUMN";
  TypelessUse(sql);
  return call + "(" + sql + ", " + std::to_string(column.size) + ", " + QuoteString(MessageName(column, table)) + ")";
}

std::string Translator::NumberFitted(const std::string& sql, const ColumnInfo& column, const ScopeTable& table) {
  const std::string call = Pg() ? "korva_ora.\"ora_fit_number\"" : "ORA_FIT_NUMBER";
  TypelessUse(sql);
  return call + "(" + sql + ", " + std::to_string(column.precision) + ", " + std::to_string(column.scale) + ", " +
         QuoteString(MessageName(column, table)) + ")";
}

std::string Translator::DateHeld(const Value& value, const Expr* expr) {
  if (expr && NullLiteral(*expr)) return value.sql;
  // A number is no date: a number written, or a NUMBER column's value.
  const bool numberLiteral =
      expr && (expr->kind == ExprKind::Number ||
               (expr->kind == ExprKind::Unary && expr->text == "-" && expr->args[0]->kind == ExprKind::Number));
  if (IsNumberKind(value.info.kind) && (numberLiteral || !value.info.declaredType.empty()))
    Fail("ORA-00932: tipos de dados inconsistentes: esperado DATE obtido NUMBER", 932);
  // A bound value is converted as it is bound; a date the layer made (a DATE column's, SYSDATE,
  // TO_DATE's, a day's truncation) is one; a date reckoned with days is checked against Oracle's
  // years.
  if (expr && expr->kind == ExprKind::Param) return value.sql;
  const bool reckoned = expr && expr->kind == ExprKind::Binary;
  if (value.info.kind == ColumnKind::Date && !reckoned) return value.sql;
  if (Pg()) return reckoned ? "korva_ora.\"to_date\"(" + value.sql + ")" : value.sql;  // PgAssigned reads a text
  // On SQLite a text is read in the session's format and any other value is a day of Oracle's
  // years, as TO_DATE reads them, or refused with Oracle's code.
  return "TO_DATE(" + value.sql + ")";
}

std::string Translator::Assigned(Value value, const Expr* expr, const ColumnInfo& column, const ScopeTable& table) {
  if (NeedsNumberFit(column, value.info, expr)) return NumberFitted(value.sql, column, table);
  if (column.kind == ColumnKind::Date) value.sql = DateHeld(value, expr);
  if (Pg()) value.sql = PgAssigned(value, column);
  if (NeedsLengthCheck(column, expr)) value.sql = LengthChecked(value.sql, column, table);
  return value.sql;
}

Translation Translator::EmitInsert(const ast::Statement& statement) {
  std::string target;
  ScopeTable table = TargetTable(statement.table, target);
  std::vector<const ColumnInfo*> columns;
  std::string columnList;
  if (statement.columns.empty()) {
    for (const auto& info : table.columns) columns.push_back(&info);
  } else {
    for (const auto& ident : statement.columns) {
      const ColumnInfo* found = nullptr;
      for (const auto& info : table.columns)
        if (info.name == ident.name || AsciiUpper(info.name) == AsciiUpper(ident.name)) found = &info;
      if (!found) Fail("ORA-00904: \"" + ident.name + "\": invalid identifier", 904);
      columns.push_back(found);
      columnList += (columnList.empty() ? "" : ", ") + QuoteIdent(found->name);
    }
  }
  std::string sql = "INSERT INTO " + target +
                    (statement.table.hasAlias && !Pg() ? " AS " + QuoteIdent(statement.table.alias.name) : "");
  if (!columnList.empty()) sql += " (" + columnList + ")";
  Scope scope;
  if (!statement.rows.empty()) {
    const auto& row = statement.rows[0];
    if (row.size() != columns.size())
      Fail(row.size() < columns.size() ? "ORA-00947: not enough values" : "ORA-00913: too many values",
           row.size() < columns.size() ? 947 : 913);
    std::string values;
    for (size_t i = 0; i < row.size(); ++i) {
      Hint(*row[i], columns[i]->kind);
      const Value value = Coerce(*row[i], Emit(*row[i], scope), columns[i]->kind);
      values += (i ? ", " : "") + Assigned(value, row[i].get(), *columns[i], table);
    }
    sql += " VALUES (" + values + ")";
  } else {
    // A value bound as a selected column takes the type of the column it fills.
    for (const ast::SelectCore& core : statement.select->cores)
      for (size_t i = 0; i < core.items.size() && i < columns.size(); ++i)
        if (core.items[i].expr) Hint(*core.items[i].expr, columns[i]->kind);
    QueryResult query = EmitSelect(*statement.select, nullptr);
    // The selected rows go through a named source whose columns are renamed by position, so
    // each can be held as its target column holds it: a number fitted to its precision and
    // scale, a text checked against its length.
    // A date column takes what a date column holds (DateHeld), seen through the selected item
    // when one query gives the rows.
    const auto fits = [&](size_t i) { return NeedsNumberFit(*columns[i], query.columns[i], nullptr); };
    const auto item = [&](size_t i) -> const Expr* {
      const auto& cores = statement.select->cores;
      return cores.size() == 1 && i < cores[0].items.size() ? cores[0].items[i].expr.get() : nullptr;
    };
    const auto name = [](size_t i) { return "c" + std::to_string(i + 1); };
    const auto dated = [&](size_t i) {
      std::string held = DateHeld(Value{name(i), query.columns[i]}, item(i));
      // PostgreSQL reads a text written to a date column as its session's format (PgAssigned).
      if (Pg() && held == name(i) && FamilyOf(query.columns[i].kind) == Family::Text)
        held = PgAssigned(Value{name(i), query.columns[i]}, *columns[i]);
      return held;
    };
    bool checking = false;
    if (query.exact && query.columns.size() == columns.size())
      for (size_t i = 0; i < columns.size(); ++i)
        checking = checking || fits(i) || NeedsLengthCheck(*columns[i], nullptr) ||
                   (columns[i]->kind == ColumnKind::Date && dated(i) != name(i));
    if (checking) {
      std::string names, selected;
      for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + name(i);
        std::string value = name(i);
        if (fits(i)) value = NumberFitted(value, *columns[i], table);
        else if (NeedsLengthCheck(*columns[i], nullptr)) value = LengthChecked(value, *columns[i], table);
        else if (columns[i]->kind == ColumnKind::Date) value = dated(i);
        selected += (i ? ", " : "") + value;
      }
      sql += " WITH korva_inserted_rows(" + names + ") AS (" + query.sql + ") SELECT " + selected +
             " FROM korva_inserted_rows";
    } else {
      sql += " " + query.sql;
    }
  }
  out_.kind = TranslationKind::Dml;
  out_.native = sql;
  return out_;
}

Translation Translator::EmitUpdate(const ast::Statement& statement) {
  std::string target;
  Scope scope;
  scope.tables.push_back(TargetTable(statement.table, target));
  const ScopeTable& table = scope.tables[0];
  std::string sql = "UPDATE " + target +
                    (statement.table.hasAlias && !Pg() ? " AS " + QuoteIdent(statement.table.alias.name) : "") + " SET ";
  for (size_t i = 0; i < statement.assignments.size(); ++i) {
    const Assignment& assignment = statement.assignments[i];
    if (i) sql += ", ";
    if (assignment.columns.size() == 1) {
      const ColumnInfo* found = nullptr;
      for (const auto& info : table.columns)
        if (info.name == assignment.columns[0].name) found = &info;
      if (!found) Fail("ORA-00904: \"" + assignment.columns[0].name + "\": invalid identifier", 904);
      Hint(*assignment.value, found->kind);
      const Value value = Coerce(*assignment.value, Emit(*assignment.value, scope), found->kind);
      sql += QuoteIdent(found->name) + " = " + Assigned(value, assignment.value.get(), *found, table);
    } else {
      std::string names;
      for (const auto& column : assignment.columns) names += (names.empty() ? "" : ", ") + QuoteIdent(column.name);
      sql += "(" + names + ") = " + Emit(*assignment.value, scope).sql;
    }
  }
  if (statement.where) sql += " WHERE " + Emit(*statement.where, scope).sql;
  out_.kind = TranslationKind::Dml;
  out_.native = sql;
  return out_;
}

// The WHERE of a partial index: its condition on the table's own columns, written bare.
// The entries of an index: columns, and expressions of the row's columns (written without the
// table's name, as an index's own columns are).
std::string Translator::IndexColumns(const ast::Statement& statement) {
  std::string target;
  Scope scope;
  scope.tables.push_back(TargetTable(statement.table, target));
  scope.tables.back().qualifier.clear();
  std::string columns;
  for (size_t i = 0; i < statement.columns.size(); ++i) {
    const ast::Expr* expression = i < statement.indexExpressions.size() ? statement.indexExpressions[i].get() : nullptr;
    std::string entry = QuoteIdent(statement.columns[i].name);
    if (expression != nullptr) {
      entry = Emit(*expression, scope).sql;
      if (Pg()) entry = "(" + entry + ")";
    }
    columns += (i ? ", " : "") + entry + (statement.indexDescending[i] ? " DESC" : "");
  }
  return columns;
}

std::string Translator::IndexCondition(const ast::Statement& statement) {
  if (!statement.where) return "";
  std::string target;
  Scope scope;
  scope.tables.push_back(TargetTable(statement.table, target));
  scope.tables.back().qualifier.clear();
  return " WHERE " + Emit(*statement.where, scope).sql;
}

Translation Translator::EmitDelete(const ast::Statement& statement) {
  std::string target;
  Scope scope;
  scope.tables.push_back(TargetTable(statement.table, target));
  std::string sql = "DELETE FROM " + target +
                    (statement.table.hasAlias && !Pg() ? " AS " + QuoteIdent(statement.table.alias.name) : "");
  if (statement.where) sql += " WHERE " + Emit(*statement.where, scope).sql;
  out_.kind = TranslationKind::Dml;
  out_.native = sql;
  return out_;
}

// A column as ALTER TABLE ... ADD COLUMN writes it (the text SQLite then adds to the table's own).
std::string Translator::AddedColumn(const ColumnDef& column) {
  Scope empty;
  std::string sql = QuoteIdent(column.name.name) + " " + column.type;
  if (column.defaultValue) sql += " DEFAULT (" + Emit(*column.defaultValue, empty).sql + ")";
  if (column.notNull) sql += " NOT NULL";
  return sql;
}

Translation Translator::EmitCreateTable(const ast::Statement& statement, const std::vector<const ColumnDef*>& added) {
  if (Pg()) return PgCreateTable(statement, added);
  // SqliteTableName gives the quoted form; keep the bare text for catalogs.
  std::string quoted = SqliteTableName(statement.table.name);
  std::string bare = quoted.substr(1, quoted.size() - 2);
  out_.kind = TranslationKind::Script;
  out_.changesSchema = true;
  if (statement.select) {
    QueryResult query = EmitSelect(*statement.select, nullptr);
    out_.script.push_back("CREATE TABLE " + quoted + " AS " + query.sql);
    return out_;
  }
  std::string body;
  Scope empty;
  for (const auto& column : statement.columnDefs) {
    if (!body.empty()) body += ", ";
    body += QuoteIdent(column.name.name) + " " + column.type;
    if (column.primaryKey) body += " PRIMARY KEY";
    if (column.notNull) body += " NOT NULL";
    if (column.unique) body += " UNIQUE";
    if (column.defaultValue) body += " DEFAULT (" + Emit(*column.defaultValue, empty).sql + ")";
  }
  // Where SQLite writes the columns ALTER TABLE adds: after the others, before the table's
  // constraints.
  for (const ColumnDef* column : added) body += ", " + AddedColumn(*column);
  auto keyList = [&](const std::vector<Ident>& key) {
    std::string list;
    for (const auto& ident : key) list += (list.empty() ? "" : ", ") + QuoteIdent(ident.name);
    return list;
  };
  if (!statement.primaryKey.empty()) body += ", PRIMARY KEY (" + keyList(statement.primaryKey) + ")";
  for (const auto& key : statement.uniqueKeys) body += ", UNIQUE (" + keyList(key) + ")";
  if (!out_.paramNames.empty()) Fail("ORA-01027: bind variables are not allowed in a table definition", 1027);
  if (statement.temporary) {
    std::string ddl = "CREATE TEMP TABLE IF NOT EXISTS " + quoted + " (" + body + ")";
    out_.script.push_back(ddl);
    out_.script.push_back("INSERT OR REPLACE INTO main.korva_temporary_tables (name, ddl) VALUES (" +
                          QuoteString(bare) + ", " + QuoteString(ddl) + ")");
  } else {
    out_.script.push_back("CREATE TABLE " + quoted + " (" + body + ")");
  }
  return out_;
}

Translation Translator::EmitDdl(const ast::Statement& statement) {
  if (Pg()) return PgDdl(statement);
  out_.kind = TranslationKind::Script;
  out_.changesSchema = true;
  switch (statement.kind) {
    case StatementKind::CreateSequence:
      // A row of its own, under a rowid drawn at random rather than the one after the largest
      // (which a sequence dropped and created again would take back): the sessions that drew
      // from the old sequence tell it from the new one by its row.
      out_.script.push_back(
          "INSERT INTO main.korva_sequences (rowid, name, start_value, increment, last_value) VALUES "
          "(RANDOM() & 9223372036854775807, " +
          QuoteString(SequenceKey(statement.objectName)) + ", " + std::to_string(statement.start) + ", " +
          std::to_string(statement.increment) + ", NULL)");
      break;
    case StatementKind::CreateDatabaseLink:
      // Recorded in the catalog, then attached (here and by every session that opens later).
      out_.script.push_back("INSERT INTO main.korva_database_links (name, target) VALUES (" +
                            QuoteString(statement.objectName.front().name) + ", " +
                            QuoteString(statement.linkTarget) + ")");
      out_.attachesLinks = true;
      break;
    case StatementKind::CreateView: {
      QueryResult query = EmitSelect(*statement.select, nullptr);
      std::string name = SqliteTableName(statement.objectName);
      if (statement.orReplace) out_.script.push_back("DROP VIEW IF EXISTS " + name);
      std::string columns;
      for (const auto& ident : statement.columns) columns += (columns.empty() ? "" : ", ") + QuoteIdent(ident.name);
      out_.script.push_back("CREATE VIEW " + name + (columns.empty() ? "" : " (" + columns + ")") + " AS " + query.sql);
      if (!out_.paramNames.empty()) Fail("ORA-01027: bind variables are not allowed in a view", 1027);
      break;
    }
    case StatementKind::CreateIndex: {
      Name indexName = statement.objectName;
      if (indexName.size() == 1 && statement.table.name.size() == 2) indexName.insert(indexName.begin(), statement.table.name[0]);
      out_.script.push_back(std::string("CREATE ") + (statement.unique ? "UNIQUE " : "") + "INDEX " +
                            SqliteTableName(indexName) + " ON " + SqliteTableName(statement.table.name) + " (" +
                            IndexColumns(statement) + ")" + IndexCondition(statement));
      break;
    }
    case StatementKind::Drop: {
      std::string name = SqliteTableName(statement.objectName);
      if (statement.objectType == "DATABASE LINK") {
        const std::string link = statement.objectName.front().name;
        if (state_.HasDatabaseLink(link)) out_.script.push_back("DETACH DATABASE " + QuoteIdent(link));
        out_.script.push_back("DELETE FROM main.korva_database_links WHERE name = " + QuoteString(link));
      } else if (statement.objectType == "SEQUENCE") {
        std::string key = ResolveSequence(statement.objectName, "");
        out_.script.push_back("DELETE FROM main.korva_sequences WHERE name = " + QuoteString(key));
      } else {
        out_.script.push_back("DROP " + statement.objectType + " " + name);
        if (statement.objectType == "TABLE")
          out_.script.push_back("DELETE FROM main.korva_temporary_tables WHERE name = " +
                                QuoteString(name.substr(1, name.size() - 2)));
      }
      break;
    }
    case StatementKind::AlterTableAdd: {
      std::string table = SqliteTableName(statement.table.name);
      for (const auto& column : statement.columnDefs)
        out_.script.push_back("ALTER TABLE " + table + " ADD COLUMN " + AddedColumn(column));
      break;
    }
    case StatementKind::Truncate: {
      std::string target;
      TargetTable(statement.table, target);
      out_.script.push_back("DELETE FROM " + target);
      out_.changesSchema = false;
      break;
    }
    default: Fail("unsupported statement");
  }
  return out_;
}

Translation Translator::Run(const ast::Statement& statement) {
  switch (statement.kind) {
    case StatementKind::Select: {
      if (statement.select->cores.size() == 1 && !statement.select->cores[0].into.empty() && !variables_)
        Fail("ORA-00905: SELECT INTO is only allowed inside a block", 905);
      const bool locks = Pg() && statement.select->forUpdate && statement.select->cores.size() == 1;
      if (locks) lockingCore_ = &statement.select->cores[0];
      QueryResult query = EmitSelect(*statement.select, nullptr);
      out_.kind = TranslationKind::Query;
      out_.native = query.sql;
      out_.locksRows = statement.select->forUpdate;
      // On PostgreSQL FOR UPDATE takes the rows' locks (SQLite's writer holds the whole database).
      if (locks) {
        std::string of;
        if (lockingOuterJoin_)
          for (const std::string& table : lockedTables_) of += (of.empty() ? " OF " : ", ") + table;
        out_.native += " FOR UPDATE" + of + (statement.select->nowait ? " NOWAIT" : "");
      }
      if (query.exact) out_.columns = query.columns;
      return out_;
    }
    case StatementKind::Insert: return EmitInsert(statement);
    case StatementKind::Update: return EmitUpdate(statement);
    case StatementKind::Delete: return EmitDelete(statement);
    case StatementKind::CreateTable: return EmitCreateTable(statement);
    case StatementKind::LockTable:
      // On PostgreSQL the table's lock is taken for the transaction; SQLite's writer holds the
      // whole database anyway.
      out_.locksRows = true;
      if (Pg()) {
        std::string target;
        TargetTable(statement.table, target);
        const std::string mode = statement.lockMode == "SHARE UPDATE" ? "ROW SHARE" : statement.lockMode;
        out_.kind = TranslationKind::Script;
        out_.onlyInTransaction = true;
        out_.script.push_back("LOCK TABLE " + target.substr(0, target.find(" AS ")) + " IN " + mode + " MODE" +
                              (statement.nowait ? " NOWAIT" : ""));
        return out_;
      }
      out_.kind = TranslationKind::NoOp;
      return out_;
    case StatementKind::SetRole: out_.kind = TranslationKind::NoOp; return out_;
    case StatementKind::Commit: out_.kind = TranslationKind::Commit; return out_;
    case StatementKind::Rollback: out_.kind = TranslationKind::Rollback; return out_;
    case StatementKind::Block: Fail("a block is not a SQL statement");
    default: return EmitDdl(statement);
  }
}

Translation Translator::RunExpression(const Expr& expr) {
  Scope empty;
  Value value = Emit(expr, empty);
  out_.kind = TranslationKind::Query;
  out_.native = "SELECT " + value.sql;
  ColumnInfo info = value.info;
  info.name = "VALUE";
  out_.columns.push_back(info);
  return out_;
}

}  // namespace translator_detail

std::string SqliteTableName(const Name& name) {
  std::string result;
  for (const auto& part : name) {
    if (!result.empty()) result += '.';
    result += part.quoted ? part.name : AsciiLower(part.name);
  }
  return QuoteIdent(result);
}

std::string SequenceKey(const Name& name) { return AsciiUpper(JoinName(name)); }

Translation TranslateStatement(SessionState& state, const std::string& text, const ast::Statement& statement,
                               const VariableResolver* variables) {
  Translator translator(state, text, variables);
  return translator.Run(statement);
}

Translation TranslateCreateTable(SessionState& state, const std::string& text, const ast::Statement& create,
                                 const std::vector<const ast::ColumnDef*>& added) {
  Translator translator(state, text, nullptr);
  return translator.RunCreateTable(create, added);
}

Translation TranslateExpression(SessionState& state, const std::string& text, const Expr& expr,
                                const VariableResolver* variables) {
  Translator translator(state, text, variables);
  return translator.RunExpression(expr);
}

}  // namespace korva::sql
