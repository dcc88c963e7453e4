#pragma once
// The connection the stand-ins of the database's packages receive inside the server: their
// Oracle SQL translated for PostgreSQL on the session the extension keeps (extension_state.h) and
// run through SPI, inside the statement that called them, in its transaction. A statement is
// prepared once per server session (its plan kept), its parameters typed as a client's are
// (pg_handle.h); a server error is never caught here but goes on to the server as it was
// (pg_guard.h). Transactions are the calling statement's: a block's savepoint is a
// subtransaction, and a stand-in cannot begin, commit or roll back one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/block_connection.h"
#include "platform/sql/server_objects.h"

namespace korva::pg {

// What the stand-ins read of the database while the client's statement and the command it runs
// stay the same (what the session writes, through SPI too, begins another command), in that
// transaction: see sql::DataAnswers.
sql::DataAnswers& DataAnswersNow();

class SpiConnection final : public sql::BlockConnection {
 public:
  SpiConnection() = default;
  ~SpiConnection() override;
  SpiConnection(const SpiConnection&) = delete;
  SpiConnection& operator=(const SpiConnection&) = delete;

  // Connects to SPI when not connected yet (a stand-in's first statement).
  void Connect();

  sql::Engine RunsOn() const override { return sql::Engine::Postgres; }
  sql::NativeHandle Handle() const override { return nullptr; }
  bool OwnsHandle() const override { return false; }
  std::unique_ptr<sql::Statement> Prepare(const std::string& oracleSql) override;
  // The same with the kinds of parameters known to the caller (a trigger's row columns), which
  // type them on the server.
  std::unique_ptr<sql::Statement> PrepareWithKinds(const std::string& oracleSql,
                                                   const std::map<std::string, sql::ColumnKind>& kinds);
  void Check(const std::string& oracleSql) override;
  int64_t Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params) override;
  void ExecuteSchema(const std::vector<sql::SchemaStatement>& statements) override;
  void SetSessionUser(const std::string& userName) override;
  sql::DataAnswers* AnswersForTheSameData() override { return &DataAnswersNow(); }
  std::string DatabaseLink() const override { return ""; }
  bool HasDatabaseLink(const std::string&) const override { return false; }
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override { return true; }
  bool InWriteTransaction() const override { return false; }
  void Savepoint(const std::string& name) override;
  void ReleaseSavepoint(const std::string& name) override;
  void RollbackToSavepoint(const std::string& name) override;
  void ExecuteNative(const std::string& script) override;
  void BeginNestedScope() override {}
  void EndNestedScope() override {}
  void SetBusyTimeout(int) override {}

  sql::SessionState& Session() override;
  std::unique_ptr<sql::TranslatedRun> RunTranslated(std::shared_ptr<const sql::Translation> translation,
                                                    const std::string& text, const std::vector<Variant>& values) override;
  void BeginBlockTransaction(bool writes) override;
  void EndBlockTransaction(bool commit) override;
  Connection& StandInConnection() override { return *this; }
  bool DeclaredColumnType(const std::string& table, const std::string& column, sql::ColumnInfo& info) override;

 private:
  bool connected_ = false;
  // The savepoints set, innermost last; one rolled back to is gone (its subtransaction ended).
  std::vector<std::string> savepoints_;
};

}  // namespace korva::pg
