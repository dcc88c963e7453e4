// What the translator writes for PostgreSQL otherwise than for SQLite: Oracle's functions as
// PostgreSQL's own expressions where it has them (NVL as COALESCE, DECODE as CASE, LISTAGG as
// string_agg, numeric ROUND and TRUNC, sequences) and else as the functions of the layer's
// extension (schema korva_ora, the same library SQLite registers); dates with intervals of days;
// the stand-ins of the database's packages called through the extension; and the DDL of
// Oracle's types as PostgreSQL's (postgres/pg_names.h).
#include "platform/sql/functions/function_library.h"
#include "platform/sql/postgres/pg_names.h"
#include "platform/sql/postgres/pg_values.h"
#include "platform/sql/session_context.h"
#include "platform/sql/translator_impl.h"

namespace korva::sql::translator_detail {

namespace {

bool IsText(ColumnKind kind) { return kind == ColumnKind::Text || kind == ColumnKind::Memo; }

std::string Join(const std::vector<Value>& values, size_t from = 0, size_t to = std::string::npos) {
  std::string sql;
  for (size_t i = from; i < values.size() && i < to; ++i) sql += (i > from ? ", " : "") + values[i].sql;
  return sql;
}

// The extension's function for a function of the layer's library.
std::string Extension(const std::string& name) { return "korva_ora." + QuoteIdent(AsciiLower(name)); }

// PostgreSQL's type for a value of a kind, where a result column must be declared.
std::string PgTypeOfKind(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Float: return "numeric";
    case ColumnKind::Date: return "timestamp";
    case ColumnKind::Blob: return "bytea";
    default: return "text";
  }
}

std::string ServerCallFunction(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Float: return "korva_ora.call_number";
    case ColumnKind::Date: return "korva_ora.call_date";
    default: return "korva_ora.call_text";
  }
}

// The functions PostgreSQL computes itself as Oracle does, given a numeric argument.
bool IsNativeNumberFunction(const std::string& fn) {
  return fn == "ABS" || fn == "SIGN" || fn == "FLOOR" || fn == "CEIL";
}

// Aggregates and window functions PostgreSQL has under Oracle's names.
bool IsNativeAggregate(const std::string& fn) {
  static const std::set<std::string> names = {"COUNT", "MIN", "MAX", "SUM", "AVG", "ROW_NUMBER", "RANK", "DENSE_RANK",
                                              "LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE", "NTILE", "CUME_DIST",
                                              "PERCENT_RANK", "STDDEV", "VARIANCE"};
  return names.count(fn) > 0;
}

}  // namespace

std::string Translator::PgAsText(const Value& value) const {
  if (IsText(value.info.kind) || value.sql == "NULL") return value.sql;
  if (value.info.kind == ColumnKind::Integer) return "CAST(" + value.sql + " AS text)";
  // A date as the session's date format writes it (TO_CHAR would take its day number).
  if (value.info.kind == ColumnKind::Date) return Extension("ORA_TO_CHAR_DATE") + "(" + value.sql + ")";
  return Extension("TO_CHAR") + "(" + value.sql + ")";
}

std::string Translator::PgConverted(const Value& value, ColumnKind kind) const {
  if (IsText(kind)) return PgAsText(value);
  if (value.sql == "NULL" || !IsText(value.info.kind)) return value.sql;
  if (IsNumberKind(kind)) return Extension("TO_NUMBER") + "(" + value.sql + ")";
  if (kind == ColumnKind::Date) return Extension("TO_DATE") + "(" + value.sql + ")";
  return value.sql;
}

std::string Translator::PgAssigned(const Value& value, const ColumnInfo& column) const {
  const ColumnKind from = value.info.kind;
  if (column.kind == ColumnKind::Blob && IsText(from)) return "convert_to(" + value.sql + ", 'UTF8')";
  if (IsText(column.kind) && (from == ColumnKind::Float || from == ColumnKind::Date)) return PgAsText(value);
  if (IsNumberKind(column.kind) && IsText(from)) return Extension("TO_NUMBER") + "(" + value.sql + ")";
  if (column.kind == ColumnKind::Date && IsText(from)) return Extension("TO_DATE") + "(" + value.sql + ")";
  return value.sql;
}

void Translator::PgComparable(Value& left, Value& right, bool columns) const {
  auto compare = [&](Value& text, Value& number) {
    if (!IsText(text.info.kind) || !IsNumberKind(number.info.kind)) return;
    if (!columns) {
      number.sql = "CAST(" + number.sql + " AS text)";
      return;
    }
    // A text that writes no number is NaN, which equals no number and is greater than every one,
    // as SQLite holds a text greater than any number.
    text.sql = "(CASE WHEN " + text.sql + " ~ '^ *[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+) *$' THEN CAST(" + text.sql +
               " AS numeric) WHEN " + text.sql + " IS NOT NULL THEN CAST('NaN' AS numeric) END)";
  };
  compare(left, right);
  compare(right, left);
}

Value Translator::PgConcat(const std::vector<Value>& operands) {
  // Texts and whole numbers read alike in both; a fraction, a date or a value of unknown type is
  // written as Oracle writes it (decimal comma) by the extension.
  bool plain = true;
  for (const Value& operand : operands)
    plain = plain && (IsText(operand.info.kind) || operand.info.kind == ColumnKind::Integer || operand.sql == "NULL");
  if (plain) return Value{"NULLIF(pg_catalog.concat(" + Join(operands) + "), '')", KindOnly(ColumnKind::Text)};
  for (const Value& operand : operands) TypelessUse(operand.sql);
  return Value{Extension("ORA_CONCAT") + "(" + Join(operands) + ")", KindOnly(ColumnKind::Text)};
}

Value Translator::PgArithmetic(const std::string& op, const Value& left, const Value& right, ColumnKind kind) {
  const ColumnKind a = left.info.kind, b = right.info.kind;
  // A date plus or minus days, and the days between two dates (with their fraction).
  if (op == "+" && a == ColumnKind::Date && b != ColumnKind::Date)
    return Value{"(" + left.sql + " + (" + right.sql + ") * INTERVAL '1 day')", KindOnly(ColumnKind::Date)};
  if (op == "+" && b == ColumnKind::Date && a != ColumnKind::Date)
    return Value{"(" + right.sql + " + (" + left.sql + ") * INTERVAL '1 day')", KindOnly(ColumnKind::Date)};
  if (op == "-" && a == ColumnKind::Date && b == ColumnKind::Date)
    return Value{"(EXTRACT(EPOCH FROM (" + left.sql + " - " + right.sql + ")) / 86400)", KindOnly(ColumnKind::Float)};
  if (op == "-" && a == ColumnKind::Date)
    return Value{"(" + left.sql + " - (" + right.sql + ") * INTERVAL '1 day')", KindOnly(ColumnKind::Date)};
  return Value{"(" + left.sql + " " + op + " " + right.sql + ")", KindOnly(kind)};
}

Value Translator::PgCast(const Value& value, const ColumnInfo& type, const std::string& typeName) {
  switch (type.kind) {
    case ColumnKind::Date: return Value{"CAST(" + value.sql + " AS timestamp(0))", KindOnly(ColumnKind::Date)};
    // A NUMBER of fixed scale rounds as a column of it stores (its precision is not enforced).
    case ColumnKind::Integer:
    case ColumnKind::Float:
      if (type.precision > 0 || type.kind == ColumnKind::Integer)
        return Value{"round(CAST(" + value.sql + " AS numeric), " + std::to_string(type.scale) + ")", KindOnly(type.kind)};
      return Value{"CAST(" + value.sql + " AS numeric)", KindOnly(ColumnKind::Float)};
    case ColumnKind::Text:
    case ColumnKind::Memo: return Value{"CAST(" + PgAsText(value) + " AS text)", KindOnly(ColumnKind::Text)};
    default: Fail("ORA-00902: invalid datatype in CAST: " + typeName, 902);
  }
}

Value Translator::PgSequence(const std::string& key, const std::string& pseudo) {
  if (key.find('@') != std::string::npos) Fail("ORA-02019: database links are not available on PostgreSQL", 2019);
  const std::string sequence = QuoteString(PgSequenceName(key));
  // NEXTVAL gives one value per row however often a statement names it: the first reference
  // draws, the others read what it drew.
  const bool draw = pseudo == "NEXTVAL" && nextvalDrawn_.insert(key).second;
  return Value{std::string(draw ? "pg_catalog.nextval(" : "pg_catalog.currval(") + sequence + ")",
               KindOnly(ColumnKind::Integer)};
}

Value Translator::PgServerCall(const ServerFunction& function, const std::vector<Value>& args) {
  std::string sql = ServerCallFunction(function.resultKind) + "(" + QuoteString(function.name);
  for (const Value& arg : args) {
    TypelessUse(arg.sql);
    sql += ", " + arg.sql;
  }
  return Value{sql + ")", KindOnly(function.resultKind)};
}

std::string Translator::PgTableFunction(const ServerTableFunction& function, const std::vector<Value>& args,
                                        const std::string& alias) {
  std::string sql = "korva_ora.table_call(" + QuoteString(function.name);
  for (const Value& arg : args) {
    TypelessUse(arg.sql);
    sql += ", " + arg.sql;
  }
  std::string columns;
  for (const auto& column : function.columns)
    columns += (columns.empty() ? "" : ", ") + QuoteIdent(AsciiUpper(column.name)) + " " + PgTypeOfKind(column.kind);
  return sql + ") AS " + QuoteIdent(alias) + "(" + columns + ")";
}

Value Translator::PgTypedNull(ColumnKind kind) const {
  return Value{"CAST(NULL AS " + PgTypeOfKind(kind) + ")", KindOnly(kind)};
}

std::string Translator::PgSysContext(const Expr& expr) const {
  if (expr.args.size() != 2) Fail("ORA-00909: invalid number of arguments", 909);
  for (const auto& arg : expr.args)
    if (arg->kind != ExprKind::String)
      Fail("ORA-00900: SYS_CONTEXT takes a literal namespace and parameter on PostgreSQL", 900);
  const std::string none = "CAST(NULL AS text)";
  auto literal = [&](const std::string& text) { return text.empty() ? none : QuoteString(text); };
  if (AsciiUpper(expr.args[0]->text) != "USERENV") return none;
  const std::string name = AsciiUpper(expr.args[1]->text);
  if (name == "SESSION_USER" || name == "CURRENT_USER" || name == "CURRENT_SCHEMA")
    return "pg_catalog.current_setting('korva.user_name', true)";
  if (name == "OS_USER") return literal(ClientOsUser());
  if (name == "HOST" || name == "TERMINAL") return literal(ClientHostName());
  // The server's address for this session; none when it is reached through its socket, on this
  // machine.
  if (name == "SERVER_HOST")
    return "COALESCE(pg_catalog.host(pg_catalog.inet_server_addr()), " + literal(ClientHostName()) + ")";
  if (name == "DB_NAME" || name == "INSTANCE_NAME") return "CAST(pg_catalog.current_database() AS text)";
  return none;
}

Value Translator::PgCall(const Expr& expr, const std::string& fn, std::vector<Value>& args, ColumnKind kind,
                         const Scope& scope) {
  const std::string over = expr.over ? EmitOver(*expr.over, scope) : "";
  if (!expr.withinGroup.empty()) {
    if (fn != "LISTAGG") Fail("ORA-00900: WITHIN GROUP is only supported for LISTAGG", 900);
    if (expr.over) Fail("ORA-00900: LISTAGG … WITHIN GROUP as an analytic function is not supported on PostgreSQL", 900);
    std::string sql = "string_agg(" + (args.empty() ? std::string("NULL") : PgAsText(args[0])) + ", " +
                      (args.size() > 1 ? "COALESCE(" + args[1].sql + ", '')" : std::string("''")) + " ORDER BY " +
                      EmitOrder(expr.withinGroup, scope, nullptr) + ")";
    return Value{sql, KindOnly(ColumnKind::Text)};
  }
  if (expr.distinct && expr.over) return EmitCountDistinctOver(expr, fn, args, scope);
  auto value = [&](std::string sql, ColumnKind resultKind) { return Value{std::move(sql) + over, KindOnly(resultKind)}; };

  if (fn == "NVL" || fn == "COALESCE") {
    // The later values take the first one's type, as Oracle converts them.
    if (!args.empty())
      for (size_t i = 1; i < args.size(); ++i) args[i].sql = PgConverted(args[i], args[0].info.kind);
    return value("COALESCE(" + Join(args) + ")", kind);
  }
  if (fn == "NVL2") {
    if (args.size() != 3) Fail("ORA-00909: invalid number of arguments", 909);
    // The third value takes the second one's type, as Oracle converts it.
    const std::string otherwise = args[1].sql == "NULL" ? args[2].sql : PgConverted(args[2], args[1].info.kind);
    return value("(CASE WHEN " + args[0].sql + " IS NOT NULL THEN " + args[1].sql + " ELSE " + otherwise + " END)",
                 kind);
  }
  if (fn == "DECODE") {
    if (args.size() < 3) Fail("ORA-00909: invalid number of arguments", 909);
    // DECODE matches NULL with NULL. Its value and search values are of the first search
    // value's type already (a NULL first search value leaves a text beside a number: compared as
    // texts); the results take the first one's type.
    const ColumnKind results = args[2].info.kind;
    std::string sql = "(CASE";
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
      std::string search = args[i].sql;
      if (IsText(args[0].info.kind) && IsNumberKind(args[i].info.kind)) search = "CAST(" + search + " AS text)";
      sql += " WHEN " + args[0].sql + " IS NOT DISTINCT FROM " + search + " THEN " + PgConverted(args[i + 1], results);
    }
    if (args.size() % 2 == 0) sql += " ELSE " + PgConverted(args.back(), results);
    return value(sql + " END)", kind);
  }
  if (fn == "GREATEST" || fn == "LEAST") {
    // Oracle's is NULL when any argument is; PostgreSQL's would leave NULLs out. A NULL written
    // makes the whole NULL, whatever the types of the others.
    for (const Value& arg : args)
      if (arg.sql == "NULL") return value(PgTypedNull(kind == ColumnKind::Unknown ? ColumnKind::Text : kind).sql, kind);
    std::string anyNull;
    for (const Value& arg : args) anyNull += (anyNull.empty() ? "" : " OR ") + arg.sql + " IS NULL";
    return value("(CASE WHEN " + anyNull + " THEN NULL ELSE " + AsciiLower(fn) + "(" + Join(args) + ") END)", kind);
  }
  if (fn == "NULLIF") return value("NULLIF(" + Join(args) + ")", kind);
  if (fn == "SYS_CONTEXT") return value(PgSysContext(expr), ColumnKind::Text);
  if ((fn == "TRUNC" || fn == "ROUND") && !args.empty()) {
    std::string sql = AsciiLower(fn) + "(CAST(" + args[0].sql + " AS numeric)";
    if (args.size() > 1) sql += ", CAST(" + args[1].sql + " AS integer)";
    return value(sql + ")", kind);
  }
  if (IsNativeNumberFunction(fn) && args.size() == 1)
    return value(AsciiLower(fn) + "(CAST(" + args[0].sql + " AS numeric))", kind == ColumnKind::Unknown ? ColumnKind::Float : kind);
  if (fn == "ORA_SUM" || fn == "ORA_AVG" || IsNativeAggregate(fn)) {
    const std::string name = fn == "ORA_SUM" ? "sum" : fn == "ORA_AVG" ? "avg" : AsciiLower(fn);
    std::string sql = name + "(";
    if (expr.starArg) sql += "*";
    if (expr.distinct) sql += "DISTINCT ";
    return value(sql + Join(args) + ")", kind);
  }
  if (fn == "LISTAGG") {
    std::string sql = "string_agg(" + (args.empty() ? std::string("NULL") : PgAsText(args[0])) + ", " +
                      (args.size() > 1 ? "COALESCE(" + args[1].sql + ", '')" : std::string("''")) + ")";
    return value(sql, ColumnKind::Text);
  }
  if (const functions::ScalarFunction* library = functions::FindLibraryFunction(fn)) {
    if (static_cast<int>(args.size()) < library->minArgs ||
        (library->maxArgs >= 0 && static_cast<int>(args.size()) > library->maxArgs))
      Fail("ORA-00909: invalid number of arguments: " + fn, 909);
    for (const Value& arg : args) TypelessUse(arg.sql);
    return value(Extension(fn) + "(" + Join(args) + ")", kind);
  }
  // A function PostgreSQL has under the same name.
  std::string sql = AsciiLower(fn) + "(";
  if (expr.starArg) sql += "*";
  if (expr.distinct) sql += "DISTINCT ";
  return value(sql + Join(args) + ")", kind);
}

// ---- DDL ----

std::string Translator::PgColumnDefinition(const ColumnDef& column, bool withConstraints) {
  Scope empty;
  const PgType type = PgColumnType(column.type);
  // The domain a sized type is, made when the database has none of it yet.
  if (!type.domain.empty() && declaredTypes_.insert(type.domain).second)
    out_.script.push_back("SELECT korva_ora.declare_type(" + QuoteString(type.domain) + ", " + QuoteString(type.base) + ")");
  std::string sql = QuoteIdent(column.name.name) + " " + type.sql;
  if (withConstraints && column.primaryKey) sql += " PRIMARY KEY";
  if (column.notNull) sql += " NOT NULL";
  if (withConstraints && column.unique) sql += " UNIQUE";
  if (column.defaultValue) sql += " DEFAULT (" + Emit(*column.defaultValue, empty).sql + ")";
  return sql;
}

Translation Translator::PgCreateTable(const ast::Statement& statement, const std::vector<const ColumnDef*>& added) {
  const std::string quoted = SqliteTableName(statement.table.name);
  const std::string bare = quoted.substr(1, quoted.size() - 2);
  out_.kind = TranslationKind::Script;
  out_.changesSchema = true;
  const std::string schema = PgSchemaOf(bare);
  if (!statement.temporary && schema != "public") out_.script.push_back("CREATE SCHEMA IF NOT EXISTS " + QuoteIdent(schema));
  const std::string name = PgObjectName(bare, statement.temporary);
  if (statement.select) {
    QueryResult query = EmitSelect(*statement.select, nullptr);
    out_.script.push_back("CREATE TABLE " + name + " AS " + query.sql);
    return out_;
  }
  std::string body;
  for (const auto& column : statement.columnDefs) body += (body.empty() ? "" : ", ") + PgColumnDefinition(column, true);
  for (const ColumnDef* column : added) body += ", " + PgColumnDefinition(*column, false);
  auto keyList = [&](const std::vector<Ident>& key) {
    std::string list;
    for (const auto& ident : key) list += (list.empty() ? "" : ", ") + QuoteIdent(ident.name);
    return list;
  };
  if (!statement.primaryKey.empty()) body += ", PRIMARY KEY (" + keyList(statement.primaryKey) + ")";
  for (const auto& key : statement.uniqueKeys) body += ", UNIQUE (" + keyList(key) + ")";
  if (!out_.paramNames.empty()) Fail("ORA-01027: bind variables are not allowed in a table definition", 1027);
  if (statement.temporary) {
    // Each session makes its own copy from the catalog when it opens.
    const std::string ddl = "CREATE TEMP TABLE IF NOT EXISTS " + name + " (" + body + ")";
    out_.script.push_back(ddl);
    out_.script.push_back("INSERT INTO korva_ora.temporary_tables (name, ddl) VALUES (" + QuoteString(bare) + ", " +
                          QuoteString(ddl) + ") ON CONFLICT (name) DO UPDATE SET ddl = EXCLUDED.ddl");
    out_.createsTemporary = bare;
    return out_;
  }
  out_.script.push_back("CREATE TABLE " + name + " (" + body + ")");
  return out_;
}

Translation Translator::PgDdl(const ast::Statement& statement) {
  out_.kind = TranslationKind::Script;
  out_.changesSchema = true;
  auto ensureSchema = [&](const std::string& bare) {
    const std::string schema = PgSchemaOf(bare);
    if (schema != "public") out_.script.push_back("CREATE SCHEMA IF NOT EXISTS " + QuoteIdent(schema));
  };
  auto bareName = [](const Name& name) {
    const std::string quoted = SqliteTableName(name);
    return quoted.substr(1, quoted.size() - 2);
  };
  switch (statement.kind) {
    case StatementKind::CreateSequence: {
      const std::string key = SequenceKey(statement.objectName);
      ensureSchema(AsciiLower(key));
      // Oracle's sequences have no bounds worth the name; PostgreSQL's default ones would refuse a
      // descending sequence's first value.
      out_.script.push_back("CREATE SEQUENCE " + PgSequenceName(key) + " START WITH " + std::to_string(statement.start) +
                            " INCREMENT BY " + std::to_string(statement.increment) +
                            " MINVALUE -9223372036854775807 MAXVALUE 9223372036854775807 NO CYCLE");
      break;
    }
    case StatementKind::CreateDatabaseLink:
      Fail("ORA-02019: database links are not available on PostgreSQL: " + JoinName(statement.objectName), 2019);
    case StatementKind::CreateView: {
      QueryResult query = EmitSelect(*statement.select, nullptr);
      const std::string bare = bareName(statement.objectName);
      ensureSchema(bare);
      const std::string name = PgObjectName(bare, false);
      if (statement.orReplace) out_.script.push_back("DROP VIEW IF EXISTS " + name);
      std::string columns;
      for (const auto& ident : statement.columns) columns += (columns.empty() ? "" : ", ") + QuoteIdent(ident.name);
      out_.script.push_back("CREATE VIEW " + name + (columns.empty() ? "" : " (" + columns + ")") + " AS " + query.sql);
      if (!out_.paramNames.empty()) Fail("ORA-01027: bind variables are not allowed in a view", 1027);
      break;
    }
    case StatementKind::CreateIndex: {
      const std::string table = bareName(statement.table.name);
      const Ident& index = statement.objectName.back();
      out_.script.push_back(std::string("CREATE ") + (statement.unique ? "UNIQUE " : "") + "INDEX " +
                            QuoteIdent(index.quoted ? index.name : AsciiLower(index.name)) + " ON " +
                            PgObjectName(table, IsTemporaryTable(table)) + " (" + IndexColumns(statement) + ")" +
                            IndexCondition(statement));
      break;
    }
    case StatementKind::Drop: {
      if (statement.objectType == "DATABASE LINK")
        Fail("ORA-02019: database links are not available on PostgreSQL: " + JoinName(statement.objectName), 2019);
      const std::string ifExists = statement.ifExists ? "IF EXISTS " : "";
      if (statement.objectType == "SEQUENCE") {
        out_.script.push_back("DROP SEQUENCE " + ifExists + PgSequenceName(ResolveSequence(statement.objectName, "")));
        break;
      }
      const std::string bare = bareName(statement.objectName);
      if (statement.objectType == "INDEX") {
        out_.script.push_back("DROP INDEX " + ifExists + PgObjectName(bare, false));
        break;
      }
      const bool temporary = IsTemporaryTable(bare);
      out_.script.push_back("DROP " + statement.objectType + " " + ifExists + PgObjectName(bare, temporary));
      if (statement.objectType == "TABLE") {
        if (temporary)
          out_.script.push_back("DELETE FROM korva_ora.temporary_tables WHERE name = " + QuoteString(bare));
        out_.dropsTable = bare;
      }
      break;
    }
    case StatementKind::AlterTableAdd: {
      const std::string bare = bareName(statement.table.name);
      const std::string name = PgObjectName(bare, IsTemporaryTable(bare));
      for (const auto& column : statement.columnDefs)
        out_.script.push_back("ALTER TABLE " + name + " ADD COLUMN " + PgColumnDefinition(column, false));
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

}  // namespace korva::sql::translator_detail
