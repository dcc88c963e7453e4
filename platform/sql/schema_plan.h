#pragma once
// How the statements of a schema script run when a schema is built from them in one go
// (Connection::ExecuteSchema).
//
// Schema scripts grow their tables by ALTER TABLE ... ADD, hundreds of times, and SQLite reads
// every object of the database again after each column it adds: on a schema of a thousand
// objects that is nearly all the time the script takes. Where nothing run between a table's
// CREATE TABLE and an ALTER TABLE ... ADD of it could tell the difference, the added columns
// are written into the CREATE TABLE itself, where SQLite would have written them (after the
// other columns, before the table's constraints), and the ALTER runs nothing. The table then
// holds those columns before the script reaches the ALTER, so the column catalog withholds them
// until then (ColumnCatalog::Withhold): a view translated in between sees the table as it stood
// at that point of the script.
//
// A table's ALTERs fold in order, up to the first that cannot. One folds when the table is a plain
// table the script created (no AS SELECT, not temporary), it has no column of that name yet, and
// every statement in between is one of: CREATE TABLE of another table without AS SELECT, CREATE
// SEQUENCE, CREATE VIEW, ALTER TABLE ... ADD, a CREATE INDEX whose text names none of the columns
// (in its column list, its expressions or its condition), or an
// INSERT, UPDATE or DELETE without a sub-query that does not name the table. The table is therefore
// still empty where the ALTER stands, and SQLite's ALTER takes any default there, and NOT NULL
// without one. Anything else (a block, a query, DROP, CREATE TABLE AS SELECT, a statement that does
// not parse, ...) ends the folding of every table: their ALTERs from there on run as they are.
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/ast.h"

namespace korva::sql {

struct SchemaStep {
  enum class Kind {
    Run,     // the statement as it is
    Create,  // a CREATE TABLE with the columns of the ALTERs in `added` written in
    Added,   // an ALTER TABLE ... ADD whose columns the CREATE TABLE at `create` already made
  };
  Kind kind = Kind::Run;
  std::vector<size_t> added;  // Create: the ALTER statements, in order
  size_t create = 0;          // Added
};

struct SchemaPlan {
  // Per statement: its tree, nullptr for a block or a text that does not parse (it runs as it
  // is, and raises its error where it stands).
  std::vector<std::unique_ptr<ast::Statement>> statements;
  std::vector<SchemaStep> steps;
};

SchemaPlan PlanSchema(const std::vector<std::string>& texts);

}  // namespace korva::sql
