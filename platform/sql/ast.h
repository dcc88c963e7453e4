#pragma once
// The tree of an Oracle statement as the parser builds it and the translator reads it.
#include <memory>
#include <string>
#include <vector>

namespace korva::sql::ast {

// One part of a name: upper case unless it was written in double quotes.
struct Ident {
  std::string name;
  bool quoted = false;
};
using Name = std::vector<Ident>;
std::string JoinName(const Name& name);  // "KORVA_VEN.ROMANEIO"

struct Expr;
struct Select;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

enum class ExprKind {
  Number,    // text
  String,    // text (never empty: '' parses as Null)
  Null,
  Param,     // text = name, upper case
  Column,    // parts = [schema.][table.]column, outer = marked (+)
  Star,      // parts = qualifier (may be empty)
  Call,      // parts = function name, args, distinct, starArg, over
  Unary,     // text = "-", "+", "NOT", "PRIOR"; args[0]
  Binary,    // text = operator ("+", "||", "=", "AND", ...); args[0], args[1]
  Between,   // args = value, low, high; negated
  InList,    // args[0] IN (args[1..]); negated
  InSelect,  // args[0] IN (select); negated; args[0] may be a Tuple
  Like,      // args = value, pattern[, escape]; negated
  IsNull,    // args[0]; negated = IS NOT NULL
  Exists,    // select
  Subquery,  // select (a scalar subquery)
  Case,      // hasOperand: args[0] is the operand; then pairs WHEN, THEN; hasElse: last is ELSE
  Cast,      // args[0], typeName
  Extract,   // typeName = field (YEAR, MONTH, ...), args[0]
  Tuple,     // (a, b)
  Pseudo,    // text = SYSDATE, SYSTIMESTAMP, USER, UID, ROWNUM, LEVEL
  Sequence,  // parts = sequence name, text = NEXTVAL or CURRVAL
  DateLiteral,  // DATE 'yyyy-mm-dd' / TIMESTAMP 'yyyy-mm-dd hh:mi:ss'; text
  Quantified,   // args[0] op ANY/ALL (select); text = operator, typeName = ANY or ALL
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
  enum class Nulls { Default, First, Last } nulls = Nulls::Default;
};

struct Over {
  std::vector<ExprPtr> partition;
  std::vector<OrderItem> order;
  std::string frame;  // ROWS/RANGE clause, as SQLite text
};

struct Expr {
  ExprKind kind = ExprKind::Null;
  std::string text;
  Name parts;
  std::vector<ExprPtr> args;
  SelectPtr select;
  std::unique_ptr<Over> over;
  std::vector<OrderItem> withinGroup;  // LISTAGG(...) WITHIN GROUP (ORDER BY ...)
  std::string typeName;
  std::string dblink;  // Sequence: seq.NEXTVAL@DBLINK, upper case
  bool negated = false;
  bool distinct = false;
  bool starArg = false;
  bool outer = false;
  bool hasOperand = false;
  bool hasElse = false;
  size_t offset = 0;
};

enum class FromKind { Table, Subquery, Function, Join };

struct FromItem {
  FromKind kind = FromKind::Table;
  Name name;            // Table
  std::string dblink;   // Table@DBLINK, upper case
  SelectPtr select;     // Subquery
  ExprPtr call;         // Function: a Call expression (from TABLE(f(...)) or a bare f(...))
  Ident alias;
  bool hasAlias = false;
  // Join
  std::unique_ptr<FromItem> left, right;
  std::string joinType;  // INNER, LEFT, RIGHT, FULL, CROSS
  ExprPtr on;
  std::vector<Ident> usingColumns;
};
using FromPtr = std::unique_ptr<FromItem>;

struct SelectItem {
  ExprPtr expr;
  Ident alias;
  bool hasAlias = false;
  std::string sourceText;  // the expression as written, for the default column name
};

struct SelectCore {
  bool distinct = false;
  std::vector<SelectItem> items;
  std::vector<ExprPtr> into;  // PL/SQL SELECT ... INTO targets
  std::vector<FromPtr> from;
  ExprPtr where;
  std::vector<ExprPtr> groupBy;
  ExprPtr having;
  SelectPtr nested;  // a parenthesised query standing as one member of a compound
};

struct Select {
  std::vector<SelectCore> cores;
  std::vector<std::string> setOps;  // between cores: UNION, UNION ALL, MINUS, INTERSECT
  std::vector<OrderItem> orderBy;
  bool forUpdate = false;
  bool nowait = false;  // FOR UPDATE NOWAIT (WAIT n waits as long as the session's busy wait)
};

struct TableRef {
  Name name;
  std::string dblink;
  Ident alias;
  bool hasAlias = false;
};

struct Assignment {
  std::vector<Ident> columns;  // one, or several for (a, b) = (SELECT ...)
  ExprPtr value;
};

struct ColumnDef {
  Ident name;
  std::string type;  // upper case, e.g. NUMBER(10,2), VARCHAR2(40)
  ExprPtr defaultValue;
  std::string defaultText;  // the default as written, for diagnostics
  bool notNull = false;
  bool primaryKey = false;
  bool unique = false;
};

enum class StatementKind {
  Select,
  Insert,
  Update,
  Delete,
  CreateTable,
  CreateSequence,
  CreateView,
  CreateIndex,
  CreateDatabaseLink,
  Drop,
  LockTable,
  SetRole,
  Commit,
  Rollback,
  Truncate,
  AlterTableAdd,
  Block,
};

struct Statement {
  StatementKind kind = StatementKind::Select;
  SelectPtr select;  // Select, CreateView, CreateTable AS SELECT, Insert ... SELECT
  TableRef table;    // Insert, Update, Delete, CreateTable, CreateIndex (table), LockTable, Truncate
  std::vector<Ident> columns;             // Insert columns, CreateView columns, CreateIndex columns
  std::vector<std::vector<ExprPtr>> rows;  // Insert VALUES
  std::vector<Assignment> assignments;     // Update SET
  ExprPtr where;
  // DDL
  Name objectName;  // sequence, view, index, dropped object
  std::string objectType;  // Drop: TABLE, VIEW, SEQUENCE, INDEX, DATABASE LINK
  std::string linkTarget;  // CreateDatabaseLink: the USING string (the linked database's file)
  bool orReplace = false, temporary = false, unique = false, ifExists = false;
  std::string lockMode;  // LockTable: ROW SHARE, ROW EXCLUSIVE, SHARE, SHARE ROW EXCLUSIVE, EXCLUSIVE …
  bool nowait = false;   // LockTable: NOWAIT
  std::vector<ColumnDef> columnDefs;
  std::vector<Ident> primaryKey;
  std::vector<std::vector<Ident>> uniqueKeys;
  std::vector<bool> indexDescending;
  // CreateIndex: per entry of `columns`, the expression of a function-based entry (its column
  // then has no name), nullptr for a plain column.
  std::vector<ExprPtr> indexExpressions;
  long long start = 1, increment = 1;
};

}  // namespace korva::sql::ast
