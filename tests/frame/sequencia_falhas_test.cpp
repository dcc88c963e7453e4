// The next value of a sequence on either engine (a database file, or a database of its own on the
// PostgreSQL server KORVA_POSTGRES names): a sequence that does not exist is told as such, and
// every other failure reaches the clerk as the database layer tells it (the database busy with
// another clerk's work, the connection to the server lost, the disk's error), never as a missing
// sequence.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "support/engine_schema_database.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// The message ProximoValorSequencia raises, "" when it gives a value.
std::string Falha(const std::string& sequencia) {
  try {
    ProximoValorSequencia(sequencia);
  } catch (const Exception& erro) {
    return erro.Message();
  }
  return "";
}

enum class Motor { SQLite, PostgreSQL };

class SequenciaFalhasTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    if (GetParam() == Motor::PostgreSQL && !test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    base_.emplace(GetParam() == Motor::PostgreSQL, dir_.File("sequencias.db"));
    endereco_ = base_->Address();
    banco_.Open(endereco_);
  }

  test::TempDir dir_;
  std::optional<test::EngineSchemaDatabase> base_;
  std::string endereco_;
  data::Database banco_{"Data_Base"};
};

TEST_P(SequenciaFalhasTest, ASequenceThatDoesNotExistIsToldByName) {
  EXPECT_EQ(Falha(" korva_ven.sq_nada "), "Sequence korva_ven.sq_nada não existe!");
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), "");
}

// SQLite: the sequence is drawn under the database's write lock, which another clerk's
// transaction holds past the wait. PostgreSQL draws a sequence without that lock.
TEST_P(SequenciaFalhasTest, ADatabaseBusyWithAnotherClerkIsToldAsBusy) {
  auto outro = sql::Connection::Open(endereco_);
  outro->StartTransaction();
  banco_.Connection().SetBusyTimeout(100);
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"),
            GetParam() == Motor::SQLite ? sql::DatabaseBusyError().what() : std::string());
  outro->Rollback();
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), "");
}

// The session's server process ended (an administrator, a restart) in the middle of the clerk's
// transaction: the clerk is told the connection was lost and its work undone.
TEST_P(SequenciaFalhasTest, AConnectionLostInATransactionIsToldAsLost) {
  if (GetParam() == Motor::SQLite) GTEST_SKIP() << "a database file has no connection to lose";
  banco_.StartTransaction();
  std::unique_ptr<PGconn, decltype(&PQfinish)> admin(PQconnectdb(endereco_.c_str()), &PQfinish);
  ASSERT_EQ(PQstatus(admin.get()), CONNECTION_OK);
  std::unique_ptr<PGresult, decltype(&PQclear)> encerradas(
      PQexec(admin.get(), "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
      &PQclear);
  ASSERT_EQ(PQresultStatus(encerradas.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(encerradas.get());
  ASSERT_NE(std::string(PQgetvalue(encerradas.get(), 0, 0)), "0");
  // Gone once the server has ended it.
  for (;;) {
    std::unique_ptr<PGresult, decltype(&PQclear)> restantes(
        PQexec(admin.get(), "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                            "AND pid <> pg_backend_pid()"),
        &PQclear);
    if (std::string(PQgetvalue(restantes.get(), 0, 0)) == "0") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), sql::ConnectionLostError(true).what());
  banco_.Rollback();
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), "");
}

INSTANTIATE_TEST_SUITE_P(Motores, SequenciaFalhasTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

// A disk that refuses the draw's write (the largest file this process may write is smaller than
// the database's log, which SQLite meets as a failed write): the clerk is told of the disk without
// room it amounts to, not of a missing sequence.
TEST(SequenciaDiscoTest, ADrawWhoseWriteTheDiskRefusesIsToldAsTheDisksError) {
  test::TempDir dir;
  const std::string arquivo = dir.File("disco.db");
  test::CreateSchemaDatabase(arquivo, false);
  data::Database banco("Data_Base");
  banco.Open(arquivo);
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), "");
  rlimit anterior{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
  rlimit limite = anterior;
  limite.rlim_cur = 1024;
  auto* sinal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  const std::string falha = Falha("korva.sq_preferencia_usuario");
  setrlimit(RLIMIT_FSIZE, &anterior);
  std::signal(SIGXFSZ, sinal);
  EXPECT_EQ(falha, sql::DiskFullError().what());
  EXPECT_EQ(Falha("korva.sq_preferencia_usuario"), "");
}

}  // namespace
}  // namespace korva
