// Sessions sharing one database, on each engine (a SQLite file, or a database of its own on the
// PostgreSQL server KORVA_POSTGRES names), as the clerks' workstations share it: a transaction
// the program starts holds the write lock from its start, so a second one waits for the first's
// end and then reads what it wrote; sessions that prepare and write in opposite orders never
// deadlock; a lock held past the wait is the Portuguese busy message with nothing written; a
// number a sequence gave is never given again, whatever was rolled back, to another process.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "support/child_process.h"
#include "support/postgres_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

enum class Engine { SQLite, PostgreSQL };

std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

constexpr int kEsperaLonga = 60000;

class SharedSessionsTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::SQLite) {
      address_ = dir_.File("sessoes.db");
    } else {
      if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      server_.emplace();
      address_ = server_->Address();
    }
    auto setup = Open();
    setup->Execute("CREATE TABLE conta_a (id NUMBER PRIMARY KEY, valor NUMBER)");
    setup->Execute("CREATE TABLE conta_b (id NUMBER PRIMARY KEY, valor NUMBER)");
    setup->Execute("INSERT INTO conta_a VALUES (1, 0)");
    setup->Execute("INSERT INTO conta_b VALUES (1, 0)");
  }

  std::unique_ptr<sql::Connection> Open(int espera = kEsperaLonga) { return sql::Connection::Open(address_, espera); }

  static long long Valor(sql::Connection& connection, const std::string& sql) {
    auto statement = connection.Prepare(sql);
    return statement->Step() ? statement->Value(0).AsInt64() : -1;
  }

  // Runs `trabalho` on another session, in a thread of its own, and `enquanto` once that session
  // waits for a lock; the other session's failure, "" when it did its work.
  std::string EmOutraSessao(const std::function<void(sql::Connection&)>& trabalho, const std::function<void()>& enquanto) {
    std::atomic<bool> comecou{false};
    std::string falha;
    std::thread outra([&] {
      try {
        auto sessao = Open();
        comecou = true;
        trabalho(*sessao);
      } catch (const std::exception& erro) {
        falha = erro.what();
      }
    });
    EsperaOutraSessaoAguardando(comecou);
    enquanto();
    outra.join();
    return falha;
  }

  // Returns once another session of the database waits for a lock. On SQLite a session waiting
  // for the write lock is only seen by the session itself (its busy wait): there the session is
  // given the moment it asked for the thread to start.
  void EsperaOutraSessaoAguardando(const std::atomic<bool>& comecou) {
    while (!comecou) std::this_thread::yield();
    if (GetParam() == Engine::SQLite) return;
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(address_.c_str()), &PQfinish);
    ASSERT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      std::unique_ptr<PGresult, decltype(&PQclear)> result(
          PQexec(conn.get(), "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                             "AND wait_event_type = 'Lock'"),
          &PQclear);
      ASSERT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(result.get());
      if (std::atoi(PQgetvalue(result.get(), 0, 0)) > 0) return;
      ASSERT_LT(std::chrono::steady_clock::now(), limite) << "the other session never waited for a lock";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  TempDir dir_;
  std::optional<PostgresDatabase> server_;
  std::string address_;
};

TEST_P(SharedSessionsTest, ASecondTransactionWaitsForTheFirstAndReadsWhatItWrote) {
  auto primeira = Open();
  primeira->StartTransaction();
  primeira->Execute("UPDATE conta_a SET valor = valor + 1 WHERE id = 1");

  long long lido = -1;
  const std::string falha = EmOutraSessao(
      [&](sql::Connection& sessao) {
        // Read, then written back from what was read: as the packages read a state and then write.
        sessao.StartTransaction();
        lido = Valor(sessao, "SELECT valor FROM conta_a WHERE id = 1");
        sessao.Execute("UPDATE conta_a SET valor = :v WHERE id = 1", {{"V", Variant(lido + 1)}});
        sessao.Commit();
      },
      [&] { primeira->Commit(); });

  EXPECT_EQ(falha, "");
  EXPECT_EQ(lido, 1);
  EXPECT_EQ(Valor(*primeira, "SELECT valor FROM conta_a WHERE id = 1"), 2);
}

TEST_P(SharedSessionsTest, SessionsPreparingAndWritingInOppositeOrdersNeverDeadlock) {
  auto primeira = Open();
  primeira->StartTransaction();
  primeira->Execute("UPDATE conta_a SET valor = valor + 1 WHERE id = 1");

  std::string falhaPrimeira;
  const std::string falha = EmOutraSessao(
      [&](sql::Connection& sessao) {
        sessao.StartTransaction();
        // Prepared first, as a screen prepares its statements before it runs them.
        auto b = sessao.Prepare("UPDATE conta_b SET valor = valor + 10 WHERE id = 1");
        auto a = sessao.Prepare("UPDATE conta_a SET valor = valor + 10 WHERE id = 1");
        b->Execute();
        a->Execute();
        sessao.Commit();
      },
      [&] {
        // The first session goes on to the other table, locked whole as a numbering locks its table.
        try {
          primeira->Execute("LOCK TABLE conta_b IN EXCLUSIVE MODE");
          primeira->Execute("UPDATE conta_b SET valor = valor + 1 WHERE id = 1");
          primeira->Commit();
        } catch (const std::exception& erro) {
          falhaPrimeira = erro.what();
        }
      });

  EXPECT_EQ(falhaPrimeira, "");
  EXPECT_EQ(falha, "");
  EXPECT_EQ(Valor(*primeira, "SELECT valor FROM conta_a WHERE id = 1"), 11);
  EXPECT_EQ(Valor(*primeira, "SELECT valor FROM conta_b WHERE id = 1"), 11);
}

TEST_P(SharedSessionsTest, ALockHeldPastTheWaitIsTheBusyMessageWithNothingBegunOrWritten) {
  auto primeira = Open();
  primeira->StartTransaction();
  primeira->Execute("UPDATE conta_a SET valor = 5 WHERE id = 1");

  auto segunda = Open(100);
  try {
    segunda->StartTransaction();
    ADD_FAILURE() << "the transaction began while the other held the lock";
  } catch (const EDatabaseError& erro) {
    EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode);
    EXPECT_STREQ(erro.what(), "O banco de dados está em uso por outro usuário; tente novamente.");
  }
  EXPECT_FALSE(segunda->InTransaction());
  // A write outside a transaction waits for the lock as well.
  try {
    segunda->Execute("UPDATE conta_b SET valor = 7 WHERE id = 1");
    ADD_FAILURE() << "the write went through while the other held the lock";
  } catch (const EDatabaseError& erro) {
    EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode);
  }
  primeira->Rollback();
  EXPECT_EQ(Valor(*segunda, "SELECT valor FROM conta_a WHERE id = 1"), 0);
  EXPECT_EQ(Valor(*segunda, "SELECT valor FROM conta_b WHERE id = 1"), 0);
}

// korva-host sql on the database, a process of its own; its output.
std::string Sql(const std::string& address, const std::string& sql) {
  ChildProcess processo({HostProgram(), "sql", address, sql});
  processo.Wait();
  return processo.Output();
}

TEST_P(SharedSessionsTest, ANumberASequenceGaveIsNeverGivenAgainWhateverWasRolledBack) {
  struct Caso {
    const char* nome;
    const char* sql;  // draws one number, which something then takes back
  };
  const Caso casos[] = {
      {"a block's transaction rolled back",
       "DECLARE n NUMBER; BEGIN SELECT seq_caso.NEXTVAL INTO n FROM DUAL; "
       "INSERT INTO conta_a VALUES (n + 100, n); ROLLBACK; END;"},
      {"a block that fails",
       "DECLARE n NUMBER; BEGIN SELECT seq_caso.NEXTVAL INTO n FROM DUAL; "
       "INSERT INTO conta_a VALUES (n + 100, n); RAISE_APPLICATION_ERROR(-20001, 'desfeito'); END;"},
      {"a step undone inside a transaction that commits",
       "BEGIN BEGIN INSERT INTO conta_a (id, valor) SELECT 1, seq_caso.NEXTVAL FROM DUAL; "
       "EXCEPTION WHEN OTHERS THEN NULL; END; INSERT INTO conta_b VALUES (2, 2); END;"},
      {"a statement that fails outside a transaction", "INSERT INTO conta_a (id, valor) SELECT 1, seq_caso.NEXTVAL FROM DUAL"},
  };
  auto sessao = Open();
  for (const Caso& caso : casos) {
    sessao->Execute("CREATE SEQUENCE seq_caso START WITH 1");
    Sql(address_, caso.sql);
    // Another process, with a session of its own, draws the next number.
    const std::string saida = Sql(address_, "SELECT seq_caso.NEXTVAL AS proximo FROM DUAL");
    EXPECT_EQ(saida, "PROXIMO\n2\n") << caso.nome;
    EXPECT_EQ(Valor(*sessao, "SELECT COUNT(*) FROM conta_a"), 1) << caso.nome;
    sessao->Execute("DROP SEQUENCE seq_caso");
    sessao->Execute("DELETE FROM conta_b WHERE id = 2");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, SharedSessionsTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL), EngineName);

}  // namespace
}  // namespace korva::test
