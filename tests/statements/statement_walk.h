#pragma once
// The statement walk: every module object of both libraries' start-up and every registered form
// class is created on a database made from the server's schema and demo rows (under the host's
// hand-over, as a library gets its session), and every query, update object and stored procedure
// the creation built is checked without running it: its statement is translated and prepared with
// every parameter left NULL (a block has every path walked), the fields a query declares must be
// columns of its result, and the parameters of the update object writing for a query must be its
// fields.
#include <set>
#include <string>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/ui/form_classes.h"

namespace korva::test {

struct StatementFailure {
  std::string form;       // class holding the component ("TF_Faturamento")
  std::string component;  // "Q_Romaneio", "UPD_Nota.ModifySQL", "SP_Gera"
  std::string statement;  // as the component holds it
  std::string error;
};

// A statement the walk checked, with the statement of the query an update object writes for.
struct WalkedStatement {
  std::string form;
  std::string component;
  std::string statement;
  std::string writtenFor;  // an update object's query's statement; "" for any other component
};

struct StatementWalk {
  std::vector<StatementFailure> failures;
  std::vector<WalkedStatement> checked;  // every statement that prepared, once per component
  // Components with no statement, as "TF_Class.Q_Name" (queries) or "TF_Class.SP_Name" (stored
  // procedures with no procedure name).
  std::set<std::string> empty;
  // Forms that could not be created (class and the error), and forms registered as built by
  // another form's creation that it did not build.
  std::vector<std::string> notCreated;
  size_t statements = 0;  // statements checked
  size_t forms = 0;       // classes walked
};

// The engine a walk prepares the statements on: a database file, or a database of the
// PostgreSQL server of the tests (KORVA_POSTGRES), where every statement is prepared by the server
// itself, which types its parameters and result columns.
enum class WalkEngine { SQLite, PostgreSQL };

// Runs the walk of every registered class once per process and engine (it takes a few seconds)
// and keeps its result.
const StatementWalk& WalkStatements(WalkEngine engine = WalkEngine::SQLite);
// The walk of the classes given only (the walk's own test walks forms of its own).
StatementWalk WalkClasses(const std::vector<const FormClass*>& classes);

// Checks one statement text as the walk checks a component's, on a database of the schema, the
// demo rows and the work tables the code creates for itself (its CREATE TABLE statements); the
// error, or "" when it prepares.
std::string CheckStatementText(const std::string& statement, WalkEngine engine = WalkEngine::SQLite);
// The session CheckStatementText checks on (the schema, the demo rows and the work tables).
sql::Connection& StatementConnection(WalkEngine engine = WalkEngine::SQLite);

}  // namespace korva::test
