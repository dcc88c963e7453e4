// A session whose connection to the PostgreSQL server is lost (its server process ended, as an
// administrator's pg_terminate_backend or a server restart ends it): the program is told in
// Portuguese; a transaction in flight is undone and told again until the program ends it, never
// replayed; outside one, the next statement opens the session again as it was (its temporary
// tables' rows, its user, its statements). Skipped without a server (KORVA_POSTGRES).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "support/postgres_database.h"

namespace korva::test {
namespace {

constexpr const char* kPerdidaNaTransacao =
    "A conexão com o banco de dados foi perdida e o que estava sendo gravado foi desfeito: nada foi gravado. Repita a "
    "operação; o sistema se conecta de novo ao banco de dados.";
constexpr const char* kPerdida =
    "A conexão com o banco de dados foi perdida. Repita a operação; o sistema se conecta de novo ao banco de dados.";

class PostgresLostSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    server_.emplace();
    db_ = sql::Connection::Open(server_->Address());
    db_->Execute("CREATE TABLE nota (id NUMBER PRIMARY KEY, valor NUMBER)");
    db_->Execute("CREATE GLOBAL TEMPORARY TABLE sessao (nome VARCHAR2(20), valor NUMBER, quando DATE)");
  }

  // Ends every other session of the database, as an administrator does.
  void EncerraSessoes() {
    std::unique_ptr<PGconn, decltype(&PQfinish)> admin(PQconnectdb(server_->Address().c_str()), &PQfinish);
    ASSERT_EQ(PQstatus(admin.get()), CONNECTION_OK);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexec(admin.get(), "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                            "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
        &PQclear);
    ASSERT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(result.get());
    ASSERT_NE(std::string(PQgetvalue(result.get(), 0, 0)), "0");
    // Gone once the server has ended them.
    for (;;) {
      std::unique_ptr<PGresult, decltype(&PQclear)> left(
          PQexec(admin.get(), "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                              "AND pid <> pg_backend_pid()"),
          &PQclear);
      if (std::string(PQgetvalue(left.get(), 0, 0)) == "0") return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string One(const std::string& sql) {
    auto statement = db_->Prepare(sql);
    std::string row;
    if (statement->Step())
      for (size_t i = 0; i < statement->ColumnCount(); ++i) row += (i ? "|" : "") + statement->Value(i).AsString();
    return row;
  }

  // The error the statement raises, "" when it runs.
  std::string Falha(const std::string& sql) {
    try {
      db_->Execute(sql);
    } catch (const EDatabaseError& erro) {
      EXPECT_TRUE(sql::IsConnectionLost(erro)) << erro.what();
      return erro.what();
    }
    return "";
  }

  std::optional<PostgresDatabase> server_;
  std::unique_ptr<sql::Connection> db_;
};

TEST_F(PostgresLostSessionTest, ATransactionInFlightIsUndoneAndToldUntilTheProgramEndsIt) {
  db_->StartTransaction();
  db_->Execute("INSERT INTO nota VALUES (1, 10)");
  EncerraSessoes();
  EXPECT_EQ(Falha("INSERT INTO nota VALUES (2, 20)"), kPerdidaNaTransacao);
  // Never replayed on a new session: each statement of the lost transaction is told again.
  EXPECT_TRUE(db_->InTransaction());
  EXPECT_EQ(Falha("INSERT INTO nota VALUES (3, 30)"), kPerdidaNaTransacao);
  db_->Rollback();
  EXPECT_FALSE(db_->InTransaction());
  // The next work opens the session again.
  EXPECT_EQ(One("SELECT COUNT(*) FROM nota"), "0");
  db_->Execute("INSERT INTO nota VALUES (4, 40)");
  EXPECT_EQ(One("SELECT COUNT(*) FROM nota"), "1");
}

TEST_F(PostgresLostSessionTest, ACommitOfALostTransactionIsToldAndEndsIt) {
  db_->StartTransaction();
  db_->Execute("INSERT INTO nota VALUES (1, 10)");
  EncerraSessoes();
  try {
    db_->Commit();
    ADD_FAILURE() << "the commit of a lost transaction went through";
  } catch (const EDatabaseError& erro) {
    EXPECT_STREQ(erro.what(), kPerdidaNaTransacao);
  }
  EXPECT_FALSE(db_->InTransaction());
  EXPECT_EQ(One("SELECT COUNT(*) FROM nota"), "0");
}

TEST_F(PostgresLostSessionTest, OutsideATransactionTheNextStatementGoesOnInTheSameSessionAsItWas) {
  db_->SetSessionUser("CAIXA2");
  // The session's rows: written on their own, and in a transaction that commits (its last row
  // changed after a rollback took one back).
  db_->Execute("INSERT INTO sessao VALUES ('EMPRESA', 5, TO_DATE('01/02/2024 10:30', 'DD/MM/YYYY HH24:MI'))");
  db_->StartTransaction();
  db_->Execute("INSERT INTO sessao (nome, valor) VALUES ('USUARIO', 7)");
  db_->Execute("INSERT INTO nota VALUES (1, 10)");
  db_->Commit();
  db_->StartTransaction();
  db_->Execute("DELETE FROM sessao");
  db_->Rollback();
  auto preparada = db_->Prepare("SELECT valor FROM nota WHERE id = :id");

  EncerraSessoes();
  EXPECT_EQ(Falha("UPDATE nota SET \"VALOR\" = 11 WHERE \"ID\" = 1"), "");
  EXPECT_EQ(One("SELECT nome, valor, TO_CHAR(quando, 'DD/MM/YYYY HH24:MI') FROM sessao ORDER BY nome"),
            "EMPRESA|5|01/02/2024 10:30");
  EXPECT_EQ(One("SELECT COUNT(*) FROM sessao"), "2");
  EXPECT_EQ(One("SELECT USER FROM DUAL"), "CAIXA2");
  // A statement prepared before the loss runs in the new session.
  preparada->Bind("ID", Variant(1));
  ASSERT_TRUE(preparada->Step());
  EXPECT_EQ(preparada->Value(0).AsInteger(), 11);
  EXPECT_FALSE(preparada->Step());
}

TEST_F(PostgresLostSessionTest, AStatementInFlightOutsideATransactionIsToldAndTheNextOpensTheSessionAgain) {
  db_->Execute("INSERT INTO nota VALUES (1, 10)");
  // Another session holds the row, so that the statement waits for it on the server.
  std::unique_ptr<PGconn, decltype(&PQfinish)> outra(PQconnectdb(server_->Address().c_str()), &PQfinish);
  ASSERT_EQ(PQstatus(outra.get()), CONNECTION_OK);
  std::unique_ptr<PGresult, decltype(&PQclear)> segura(PQexec(outra.get(), "BEGIN; UPDATE nota SET \"VALOR\" = 11 WHERE \"ID\" = 1"),
                                                       &PQclear);
  ASSERT_EQ(PQresultStatus(segura.get()), PGRES_COMMAND_OK) << PQresultErrorMessage(segura.get());
  std::thread encerra([&] {
    std::unique_ptr<PGconn, decltype(&PQfinish)> admin(PQconnectdb(server_->Address().c_str()), &PQfinish);
    for (int tentativa = 0; tentativa < 5000; ++tentativa) {
      std::unique_ptr<PGresult, decltype(&PQclear)> result(
          PQexec(admin.get(), "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                              "WHERE datname = current_database() AND wait_event_type = 'Lock'"),
          &PQclear);
      if (std::string(PQgetvalue(result.get(), 0, 0)) != "0") return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const std::string falha = Falha("UPDATE nota SET valor = 12 WHERE id = 1");
  encerra.join();
  EXPECT_EQ(falha, kPerdida);
  PQclear(PQexec(outra.get(), "ROLLBACK"));
  EXPECT_EQ(Falha("UPDATE nota SET valor = 13 WHERE id = 1"), "");
  EXPECT_EQ(One("SELECT valor FROM nota"), "13");
}

TEST_F(PostgresLostSessionTest, ASessionThatCannotBeOpenedAgainIsToldInPortuguese) {
  // The database is dropped with its sessions.
  auto perdida = sql::Connection::Open(server_->Address());
  server_.reset();
  try {
    perdida->Execute("SELECT 1 FROM DUAL");
    ADD_FAILURE() << "a statement ran on a database dropped";
  } catch (const EDatabaseError& erro) {
    const std::string texto = erro.what();
    EXPECT_EQ(erro.ErrorCode(), sql::kServerUnreachableCode) << texto;
    EXPECT_NE(texto.find("Não foi possível conectar ao banco de dados em postgresql://"), std::string::npos) << texto;
    EXPECT_NE(texto.find("o banco de dados não existe nesse servidor"), std::string::npos) << texto;
  }
  db_.reset();
}

}  // namespace
}  // namespace korva::test
