#pragma once
// A statement as translated for the engine, kept in the per-connection cache: the text (or
// script) to run, the parameters in order, what each parameter meets (for NLS conversion of text binds),
// and the result columns.
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/connection.h"


namespace korva::sql {

namespace plsql {
struct Block;
}

enum class TranslationKind {
  Query,     // rows come back
  Dml,       // INSERT / UPDATE / DELETE: rows affected
  Script,    // DDL and catalog changes, run in order
  NoOp,      // LOCK TABLE, SET ROLE
  Commit,
  Rollback,
  Block,     // an anonymous PL/SQL block, run by the interpreter
};

struct Translation {
  TranslationKind kind = TranslationKind::Query;
  std::string native;  // the statement in the engine's SQL
  std::vector<std::string> script;
  bool changesSchema = false;
  bool attachesLinks = false;  // CREATE DATABASE LINK: attach the catalog's links after the script
  // A script that only means something inside a transaction (LOCK TABLE): outside one it does
  // nothing, as the lock would end with the statement.
  bool onlyInTransaction = false;
  // The session's temporary table the script makes, and the table it drops (the layer's names),
  // for an engine that keeps the session's temporary tables in its catalog.
  std::string createsTemporary, dropsTable;
  // Distinct parameter names in order of first appearance; "$NAME" for block variables.
  std::vector<std::string> paramNames;
  // What each parameter meets: Integer/Float for a NUMBER, Date for a DATE, else Unknown.
  std::vector<ColumnKind> paramHints;
  std::vector<ColumnInfo> columns;  // Query: one per result column
  bool usesSequences = false;
  // The statement calls a stored function that writes (ServerFunction::writes).
  bool callsWritingFunction = false;
  // The parameters selected as a column of their own (SELECT :p), by index.
  std::vector<bool> paramSelected;
  // The parameters that appear only where PostgreSQL cannot tell their type (as an argument of
  // a function of the layer's extension, which takes any type, or tested for NULL), by index.
  std::vector<bool> paramTypeless;
  // A DML statement whose target is a session's temporary table (no other session sees it), and
  // that table (the layer's name).
  bool writesTemporary = false;
  std::string temporaryTable;
  // A query that locks the rows it reads (FOR UPDATE), or a LOCK TABLE: other sessions wait for
  // its locks as they wait for a write's.
  bool locksRows = false;
  std::shared_ptr<const plsql::Block> block;
};

class SessionState;

// Decides, while a block's SQL is translated, which names are block variables.
class VariableResolver {
 public:
  virtual ~VariableResolver() = default;
  // True when the name (v, or record.field) is a variable; kind receives what it holds.
  virtual bool IsVariable(const ast::Name& name, ColumnKind& kind) const = 0;
};

// Lexes, parses and translates one statement or block (no cache).
std::shared_ptr<const Translation> TranslateText(SessionState& state, const std::string& text);
// Translates a parsed statement; `variables` is set for SQL inside a block.
Translation TranslateStatement(SessionState& state, const std::string& text, const ast::Statement& statement,
                               const VariableResolver* variables = nullptr);
// Translates a CREATE TABLE (no AS SELECT) with the columns of later ALTER TABLE ... ADD
// statements written in: the table as it stands once those have run after it.
Translation TranslateCreateTable(SessionState& state, const std::string& text, const ast::Statement& create,
                                 const std::vector<const ast::ColumnDef*>& added);
// Translates a lone expression (block assignments and conditions) into "SELECT expr".
Translation TranslateExpression(SessionState& state, const std::string& text, const ast::Expr& expr,
                                const VariableResolver* variables);

// "korva_ven.romaneio" as SQLite names it: parts lower case unless quoted, joined with '.', quoted.
std::string SqliteTableName(const ast::Name& name);
// "KORVA_VEN.SEQ_ROMANEIO": how sequences are keyed.
std::string SequenceKey(const ast::Name& name);

}  // namespace korva::sql
