#pragma once
// What the block interpreter (plsql/interpreter.h) needs of a connection beyond the public
// contract, which each engine's connection gives it: the session's state, translated statements
// run with the block's values, the transaction a block begins itself, the connection the
// stand-ins receive, and the declared types of columns.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/session_state.h"

namespace korva::sql {

struct Translation;

// A translated statement run with its values bound: a query's rows one Step at a time, a DML
// statement run by its first Step.
class TranslatedRun {
 public:
  virtual ~TranslatedRun() = default;
  // The next row; false at the end.
  virtual bool Step() = 0;
  virtual Variant Value(size_t index) const = 0;
  virtual size_t ColumnCount() const = 0;
  virtual std::string ColumnName(size_t index) const = 0;
  // Rows the statement wrote (a DML statement, after its Step).
  virtual int64_t RowsAffected() const = 0;
};

class BlockConnection : public Connection {
 public:
  virtual SessionState& Session() = 0;
  // Prepares a translation made already with `values` bound in the order of its parameters (a
  // block's variables among them); nothing runs before the first Step.
  virtual std::unique_ptr<TranslatedRun> RunTranslated(std::shared_ptr<const Translation> translation,
                                                       const std::string& text, const std::vector<Variant>& values) = 0;
  // The transaction a block runs in when the session has none, begun as a writer when the block
  // may write; ended by the block itself (commit or rollback), never as a nested scope's work.
  virtual void BeginBlockTransaction(bool writes) = 0;
  virtual void EndBlockTransaction(bool commit) = 0;
  // The connection the stand-ins of the database's packages receive.
  virtual Connection& StandInConnection() = 0;
  // Runs a stand-in procedure with its arguments (its OUT and IN OUT ones written back): on the
  // stand-ins' connection, or, for one that runs in the server (ServerProcedure::runsInServer),
  // there where the engine can.
  virtual void RunProcedure(const ServerProcedure& procedure, std::vector<Variant>& args) {
    procedure.run(StandInConnection(), args);
  }
  // The declared type of a column of a table ("korva_ven.romaneio", "VALOR"): false when there
  // is no such column.
  virtual bool DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) = 0;
};

}  // namespace korva::sql
