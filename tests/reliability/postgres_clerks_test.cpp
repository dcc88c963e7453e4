// Clerks invoicing on a database of a PostgreSQL server, each a korva-host run process with a
// connection of its own. Two at once: a third session (the test's) holds the first load list's
// row locked, so that the first clerk waits inside its run until the second has listed the load
// lists and confirmed the other one; then it lets the first one go on, and the second one invoices
// when the first one's locks are free. A clerk whose session the server ends in the middle of the
// run is told in Portuguese, with nothing written. Skipped without a server (KORVA_POSTGRES).
#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "reliability/clerk_fixture.h"
#include "server/database_setup.h"
#include "support/postgres_database.h"

namespace korva::test {
namespace {

class PostgresClerksTest : public ClerkFixture {
 protected:
  void SetUp() override {
    if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    server_.emplace(/*withDialect=*/false);
    server::CreateDatabase(server_->Address(), true);
    database_ = server_->Address();
  }

  std::optional<PostgresDatabase> server_;
};

TEST_F(PostgresClerksTest, TwoClerksInvoicingDifferentLoadListsAtOnceGiveEveryNoteAndNumberOnce) {
  auto guarda = server::OpenDatabase(database_);
  guarda->StartTransaction();
  guarda->Execute("SELECT sequencial_romaneio FROM korva_ven.romaneio WHERE sequencial_romaneio = 1 FOR UPDATE");
  auto primeiro = Clerk(RoteiroFaturamento(1), {"--busy-timeout", "60000"});
  ASSERT_TRUE(primeiro->WaitForOutput("Confirma a geração do Faturamento ?")) << primeiro->Output();
  auto segundo = Clerk(RoteiroFaturamento(2), {"--busy-timeout", "60000"});
  ASSERT_TRUE(segundo->WaitForOutput("Confirma a geração do Faturamento ?")) << segundo->Output();
  guarda->Rollback();
  ExpectFinished(*primeiro);
  ExpectFinished(*segundo);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio IN (1, 2) AND situacao <> 'F'"), 0);
  // Numbers never repeat: notes, electronic notes and receivables.
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT nota_saida) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 5);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT id_nota_fiscal) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 5);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 5);
}

TEST_F(PostgresClerksTest, AWriteHeldPastTheWaitStopsTheClerkWithTheBusyMessageAndNothingWritten) {
  auto guarda = server::OpenDatabase(database_);
  guarda->StartTransaction();
  guarda->Execute("UPDATE korva_ven.romaneio SET data_saida = data_saida WHERE sequencial_romaneio = 1");
  {
    auto segundo = Clerk(RoteiroFaturamento(2, "error O banco de dados está em uso por outro usuário; tente novamente.\n"),
                         {"--busy-timeout", "100"});
    ExpectFinished(*segundo);
  }
  guarda->Rollback();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 2 AND situacao = 'A'"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 0);
}

TEST_F(PostgresClerksTest, TheInvoicingPackageRunInTheServerTellsItsErrorsAsOnTheClerksSide) {
  auto db = server::OpenDatabase(database_);
  try {
    db->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(999, NULL); END;");
    ADD_FAILURE() << "a load list that is not there was invoiced";
  } catch (const EDatabaseError& erro) {
    EXPECT_EQ(erro.ErrorCode(), 20001);
    EXPECT_STREQ(erro.what(), "ORA-20001: Romaneio 999 não encontrado.");
  }
  EXPECT_FALSE(db->InTransaction());
}

TEST_F(PostgresClerksTest, AClerkWhoseSessionTheServerEndsInTheMiddleOfTheRunIsToldAndNothingIsWritten) {
  // Stopped before its run commits, its notes written in its transaction.
  auto clerk = ClerkStoppedAt(
      RoteiroFaturamento(1, "error A conexão com o banco de dados foi perdida e o que estava sendo gravado foi desfeito: "
                            "nada foi gravado. Repita a operação; o sistema se conecta de novo ao banco de dados.\n"),
      "COMMIT");
  {
    std::unique_ptr<PGconn, decltype(&PQfinish)> admin(PQconnectdb(database_.c_str()), &PQfinish);
    // The clerk's is the database's one client session but the test's own; the server's workers
    // (an autovacuum of the tables the run wrote, on a busy server) are no clerk's.
    std::unique_ptr<PGresult, decltype(&PQclear)> ended(
        PQexec(admin.get(), "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                            "WHERE datname = current_database() AND pid <> pg_backend_pid() "
                            "AND backend_type = 'client backend'"),
        &PQclear);
    ASSERT_EQ(std::string(PQgetvalue(ended.get(), 0, 0)), "1") << PQresultErrorMessage(ended.get());
  }
  clerk->Continue();
  ExpectFinished(*clerk);
  EXPECT_EQ(clerk->Output().find("terminating connection"), std::string::npos) << clerk->Output();

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'A'"), 3);
  // The next clerk invoices the load list once.
  RunClerk(RoteiroFaturamento(1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F'"), 3);
}

}  // namespace
}  // namespace korva::test
