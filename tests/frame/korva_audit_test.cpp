// The audit log's conditions, what it writes, and that it never commits a caller's pending work.
#include <gtest/gtest.h>

#include "frame/korva_audit.h"
#include "frame_database.h"
#include "platform/sql/connection.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/ui/scripted_driver.h"

namespace korva {
namespace {

// Runs GravaLogAuditoria and the permission checks against a FrameDatabase member that gtest
// constructs anew for each test. Three inputs decide whether an audit row is written: the session
// user, the global LogAuditoriaLiberado and the flag in korva.config_korva. SetUp settles the
// first two, and a test that expects a row inserts the flag itself.
class AuditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.SetSessionUser("JOAO");
    LogAuditoriaLiberado = true;
  }
  void TearDown() override {
    // The global flag and the server clock outlive the fixture, so a value left here would carry
    // over into the next test of the process.
    LogAuditoriaLiberado = false;
    sql::SetServerClock(std::nullopt);
  }
  int AuditRows() { return db.Scalar("SELECT COUNT(*) FROM korva.log_korva").AsInteger(); }
  // What another session sees: only committed rows.
  int CommittedAuditRows() {
    // A second connection on the same path cannot see what db has written but not committed,
    // whereas AuditRows reads through db and does see it.
    auto other = sql::Connection::Open(db.Path());
    auto statement = other->Prepare("SELECT COUNT(*) FROM korva.log_korva");
    statement->Step();
    return static_cast<int>(statement->Value(0).AsInt64());
  }
  void Grava() {
    std::string log = "(Alteração) Nota 15";
    GravaLogAuditoria(log, "update", "F_Nota_Faturada");
  }
  test::FrameDatabase db;
};

TEST_F(AuditTest, WritesOnlyWhenTheFlagIsZeroForAnOrdinaryUserAfterABrowseForm) {
  struct Case {
    const char* what;
    const char* flag;  // nullptr: no configuration row
    const char* user;
    bool liberado;
    int rows;
  };
  // Only the first case writes a row. Each later case changes one input of the first, so a failure
  // points at a single condition; note that a null flag counts as no logging, not as zero.
  const std::vector<Case> cases = {
      {"flag 0", "0", "JOAO", true, 1},
      {"flag 1", "1", "JOAO", true, 0},
      {"flag null", "NULL", "JOAO", true, 0},
      {"no configuration row", nullptr, "JOAO", true, 0},
      {"schema owner", "0", "KORVA", true, 0},
      {"no browse form yet", "0", "JOAO", false, 0},
  };
  for (const auto& c : cases) {
    // The cases share one database, so both tables are emptied first; otherwise the row written by
    // "flag 0" would be counted in the cases after it.
    db.Execute("DELETE FROM korva.config_korva");
    db.Execute("DELETE FROM korva.log_korva");
    // The flag is joined in as SQL text, which is how "NULL" becomes a real null instead of a
    // string.
    if (c.flag) db.Execute(std::string("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (") + c.flag + ")");
    db.SetSessionUser(c.user);
    LogAuditoriaLiberado = c.liberado;
    Grava();
    EXPECT_EQ(AuditRows(), c.rows) << c.what;
  }
}

TEST_F(AuditTest, TheRowHoldsUserServerTimeFormActionAndText) {
  db.Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  // With the clock fixed, the data column can be compared to the second.
  sql::SetServerClock(EncodeDateTime(2026, 3, 10, 9, 30, 0));
  Grava();
  // With no transaction open, the write is committed at once, so the other connection already sees
  // the row.
  EXPECT_EQ(CommittedAuditRows(), 1);
  EXPECT_EQ(db.Scalar("SELECT usuario || '|' || TO_CHAR(data, 'DD/MM/YYYY HH24:MI:SS') || '|' || form || '|' || "
                      "action || '|' || observacao FROM korva.log_korva")
                .AsString(),
            "JOAO|10/03/2026 09:30:00|F_Nota_Faturada|update|(Alteração) Nota 15");
}

TEST_F(AuditTest, InsideTheCallersTransactionNothingIsCommitted) {
  db.Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  for (bool commit : {false, true}) {
    db.Execute("DELETE FROM korva.log_korva");
    db.Execute("DELETE FROM korva_ven.entidade");
    db.Database().StartTransaction();
    // This row stands for the caller's pending work; it must still be undecided after Grava
    // returns.
    db.Execute("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (1, 1)");
    Grava();
    // If Grava committed, the transaction would be over here and the other connection would count
    // 1 instead of 0.
    EXPECT_TRUE(db.Database().InTransaction());
    EXPECT_EQ(AuditRows(), 1);
    EXPECT_EQ(CommittedAuditRows(), 0);
    if (commit) db.Database().Commit();
    else db.Database().Rollback();
    // The audit line shares the fate of the work it describes.
    EXPECT_EQ(AuditRows(), commit ? 1 : 0);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_ven.entidade").AsInteger(), commit ? 1 : 0);
  }
}

TEST_F(AuditTest, AFailingWriteIsSwallowed) {
  // The flag must be zero here, or no write would be attempted and the test would pass without
  // reaching the dropped table.
  db.Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  db.Execute("DROP TABLE korva.log_korva");
  EXPECT_NO_THROW(Grava());
}

TEST_F(AuditTest, ReadingTheConfigurationMayFail) {
  // Only the write is guarded: an error while reading the flag reaches the caller, unlike the
  // failed insert in the test above.
  db.Execute("DROP TABLE korva.config_korva");
  EXPECT_ANY_THROW(Grava());
}

TEST_F(AuditTest, VerificaPermissaoAllowsEverything) { EXPECT_TRUE(VerificaPermissao("print", "F_Qualquer")); }

TEST_F(AuditTest, VerificaPermissaoCTeWarnsAndAbortsWithoutTheRight) {
  const std::string warning =
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba "
      "\"CTe\". Por Favor Verifique!";
  struct Case {
    const char* what;
    const char* row;  // nullptr: no employee row for the user
    bool allowed;
  };
  // A missing employee row and a right of 0 both refuse, but a null right allows, so null must not
  // be folded into 0.
  const std::vector<Case> cases = {
      {"no employee row", nullptr, false},
      {"right 0", "0", false},
      {"right 1", "1", true},
      {"right null", "NULL", true},
  };
  for (const auto& c : cases) {
    db.Execute("DELETE FROM korva_rh.funcionario");
    if (c.row)
      db.Execute(std::string("INSERT INTO korva_rh.funcionario (id_funcionario, username, cte_permitir_faturar) "
                             "VALUES (1, 'JOAO', ") + c.row + ")");
    ScriptedDriver driver;
    // Whatever the driver reports as a failure becomes a failure of this test instead of going
    // unnoticed.
    driver.SetFailureReporter([](const std::string& failure) { ADD_FAILURE() << failure; });
    if (c.allowed) {
      EXPECT_NO_THROW(VerificaPermissaoCTe()) << c.what;
    } else {
      // The message has to be announced before the call, because the dialog is answered while
      // VerificaPermissaoCTe is still running.
      driver.ExpectMessage(warning, mrOk);
      EXPECT_THROW(VerificaPermissaoCTe(), EAbort) << c.what;
    }
    driver.VerifyDone();
  }
}

}  // namespace
}  // namespace korva
