#pragma once
// The server-object registry: the stand-ins of the database's stored functions, procedures and
// table functions, registered by name ("KORVA.PKG_ERRO.MENSAGEM_ERRO") and callable from SQL and
// from blocks, plus the schemas the server declares.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::sql {

struct ProcedureParam {
  std::string name;
  ParamDirection direction = ParamDirection::In;
};

struct ServerFunction {
  std::string name;
  ColumnKind resultKind = ColumnKind::Unknown;
  std::function<Variant(Connection&, const std::vector<Variant>&)> run;
  // Gives one answer for the same arguments throughout a statement (it only reads settings or
  // reference data and writes nothing): each call site of a statement asks it once for each
  // arguments it meets (CallSiteAnswers), not once a row.
  bool sameWithinStatement = false;
  // Writes to the shared database or draws a sequence: a block that calls it anywhere (an
  // assignment, a condition, a SELECT … INTO, a cursor, a procedure's argument) is a writer from
  // its start, so that it holds the write lock before it reads.
  bool writes = false;
  // Reads the database and writes nothing, so that asked again with the same arguments while the
  // data it reads stays as it is it gives the same answer: the calls a statement makes of it for
  // one row (from several of its columns) ask it once (DataAnswers). Answers the day may change
  // (a delay counted to today) last the day.
  bool sameForTheSameData = false;
};

struct ServerProcedure {
  std::string name;
  std::vector<ProcedureParam> params;
  // Receives every argument (OUT ones as Null) and writes OUT and IN OUT ones back.
  std::function<void(Connection&, std::vector<Variant>&)> run;
  // Writes nothing to the shared database: it only reads, or writes the session's own temporary
  // tables (korva.korva_session …), and draws no sequence. A block that calls it needs no write
  // lock, so it never waits for another session's.
  bool writesNothingShared = false;
  // Asks an outside peer before it writes: it reads and waits for the peer with no lock held and
  // writes in a short transaction of its own (in the session's when the session holds one), so a
  // block whose only writes are calls of it opens no transaction around them.
  bool writesOnItsOwn = false;
  // Works on the database alone, through the connection it is given (no outside peer, no file,
  // no state kept between calls, no transaction of its own), and what it did is undone with it
  // when it fails: on an engine whose server runs the stand-ins it runs there whole, in one round
  // trip (BlockConnection::RunProcedure), rather than a round trip per statement.
  bool runsInServer = false;
};

struct TableFunctionColumn {
  std::string name;
  ColumnKind kind = ColumnKind::Unknown;
};

struct ServerTableFunction {
  std::string name;
  std::vector<std::string> params;
  std::vector<TableFunctionColumn> columns;
  std::function<std::vector<std::vector<Variant>>(Connection&, const std::vector<Variant>&)> run;
};

// A row trigger of the database side written in Oracle SQL, as an engine runs it whose triggers
// are the layer's own (PostgreSQL, through its extension; SQLite's are its own DDL): when the
// condition holds for the row, the statements run, with the row's columns bound as
// :NEW_<COLUMN> and :OLD_<COLUMN> (its place as :NEW_ROWID and :OLD_ROWID). A statement may be a
// block; a RAISE_APPLICATION_ERROR in a BEFORE trigger refuses the row's change.
struct ServerTrigger {
  std::string name;   // KORVA_FIN.TG_RECEBIMENTO_FATURA_INSERT
  std::string table;  // KORVA_FIN.RECEBIMENTO_FATURA
  bool before = false;
  std::string event;                 // INSERT, UPDATE or DELETE
  std::vector<std::string> columns;  // UPDATE OF these (all when empty)
  std::string condition;             // "" always
  std::vector<std::string> statements;
};

// The answers one call site of a function that answers alike throughout a statement gave in
// one run of the statement, by the arguments it was given.
class CallSiteAnswers {
 public:
  // The answer given for these arguments; null when not asked yet.
  const Variant* Find(const std::vector<Variant>& args) const;
  // Keeps the answer (a site meeting many different arguments keeps the first few thousand).
  void Keep(const std::vector<Variant>& args, const Variant& answer);

 private:
  friend class DataAnswers;
  static std::string Key(const std::vector<Variant>& args);
  std::unordered_map<std::string, Variant> answers_;
};

// What was read of the database while the data stayed as it is, by what was asked (Key: the
// function or query and its arguments): the answers of the functions that answer alike for the
// same data (ServerFunction::sameForTheSameData) and the rows the stand-ins read through
// FirstRowOnce. The engine stamps the state of the data before each use (for SQLite: the day, the
// changes the session made and the version of the file others commit to, while statements that
// write nothing run; for PostgreSQL's server: the statement and command running); another stamp
// forgets every answer, as does a store grown past a few hundred.
class DataAnswers {
 public:
  static std::string Key(const std::string& asked, const std::vector<Variant>& args);
  void Stamp(const std::vector<int64_t>& stamp);
  const std::vector<Variant>* Find(const std::string& key) const;
  void Keep(const std::string& key, std::vector<Variant> answer);

 private:
  std::vector<int64_t> stamp_;
  std::unordered_map<std::string, std::vector<Variant>> answers_;
};

class ServerObjects {
 public:
  static ServerObjects& Instance();

  // Names are case-insensitive; registering a name again replaces it.
  void RegisterFunction(ServerFunction function);
  void RegisterProcedure(ServerProcedure procedure);
  void RegisterTableFunction(ServerTableFunction function);
  void RegisterTrigger(ServerTrigger trigger);
  void RegisterSchema(const std::string& schema);

  // Lookup by the name as written ("PKG_ERRO.MENSAGEM_ERRO" finds "KORVA.PKG_ERRO.MENSAGEM_ERRO"
  // when only one schema has it). Null when unknown.
  const ServerFunction* FindFunction(const std::string& name) const;
  const ServerProcedure* FindProcedure(const std::string& name) const;
  const ServerTableFunction* FindTableFunction(const std::string& name) const;
  const ServerTrigger* FindTrigger(const std::string& name) const;
  const std::vector<ServerTrigger>& Triggers() const { return triggers_; }
  // True for a schema the server declares ("KORVA_VEN"), upper case.
  bool IsKnownSchema(const std::string& upperName) const;
  std::vector<std::string> Schemas() const;

 private:
  ServerObjects();
  template <typename T>
  static const T* Find(const std::vector<T>& list, const std::string& name);
  std::vector<ServerFunction> functions_;
  std::unordered_map<std::string, size_t> functionIndex_;  // upper-case name: its place in functions_
  std::vector<ServerProcedure> procedures_;
  std::vector<ServerTableFunction> tableFunctions_;
  std::vector<ServerTrigger> triggers_;
  std::vector<std::string> schemas_;
};

}  // namespace korva::sql
