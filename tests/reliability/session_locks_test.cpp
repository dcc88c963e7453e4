// Sessions on one database file, each a connection of its own (as two clerks' workstations are):
// a transaction or a block that writes waits for another session's write lock instead of failing
// at its first write; a lock held past the wait says so in Portuguese and leaves nothing begun;
// readers never wait for a writer; a block inside a caller's transaction undoes only its own work.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/transaction.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

constexpr const char* kEmUso = "O banco de dados está em uso por outro usuário; tente novamente.";
constexpr int kEsperaLonga = 60000;

class SessionLocksTest : public ::testing::Test {
 protected:
  SessionLocksTest() : path_(dir_.File("sessoes.db")) {
    auto setup = Open();
    setup->Execute("CREATE TABLE contador (id NUMBER PRIMARY KEY, valor NUMBER)");
    setup->Execute("INSERT INTO contador VALUES (1, 0)");
    setup->Execute("CREATE TABLE registro (id NUMBER PRIMARY KEY, texto VARCHAR2(20))");
  }

  std::unique_ptr<sql::Connection> Open(int espera = sql::Connection::kDefaultBusyTimeoutMs) {
    return sql::Connection::Open(path_, espera);
  }

  static long long Valor(sql::Connection& connection, const std::string& sql) {
    auto statement = connection.Prepare(sql);
    return statement->Step() ? statement->Value(0).AsInt64() : -1;
  }

  TempDir dir_;
  std::string path_;
};

// A block that reads the counter and writes it back, as the server packages read and then write.
constexpr const char* kIncrementa =
    "DECLARE v NUMBER; BEGIN SELECT valor INTO v FROM contador WHERE id = 1; "
    "UPDATE contador SET valor = v + 1 WHERE id = 1; END;";

TEST_F(SessionLocksTest, BlocksThatReadThenWriteAtOnceAllCommitWithoutLosingAnUpdate) {
  constexpr int kSessoes = 4, kBlocos = 25;
  std::atomic<int> falhas{0};
  std::vector<std::thread> sessoes;
  for (int s = 0; s < kSessoes; ++s)
    sessoes.emplace_back([&] {
      auto connection = Open();
      // What is shown here is that the writers wait for each other, not how long: a machine
      // running many suites at once may keep a session off the processor past the usual wait.
      connection->SetBusyTimeout(kEsperaLonga);
      for (int i = 0; i < kBlocos; ++i) {
        try {
          connection->Execute(kIncrementa);
        } catch (const EDatabaseError&) {
          ++falhas;
        }
      }
    });
  for (auto& sessao : sessoes) sessao.join();
  EXPECT_EQ(falhas, 0);
  auto connection = Open();
  EXPECT_EQ(Valor(*connection, "SELECT valor FROM contador"), kSessoes * kBlocos);
}

// Sessions drawing from one sequence at once, alone and inside their own inserts: every number
// is given once, whatever the other sessions draw between a session's advance and its read.
TEST_F(SessionLocksTest, SessionsDrawingFromASequenceAtOnceEachGetNumbersOfTheirOwn) {
  Open()->Execute("CREATE SEQUENCE sq_registro START WITH 1 INCREMENT BY 1 NOCACHE");
  constexpr int kSessoes = 4, kNumeros = 100;
  std::atomic<int> falhas{0};
  std::vector<std::vector<long long>> sorteados(kSessoes);
  std::vector<std::thread> sessoes;
  for (int s = 0; s < kSessoes; ++s)
    sessoes.emplace_back([&, s] {
      auto connection = Open();
      connection->SetBusyTimeout(kEsperaLonga);
      for (int i = 0; i < kNumeros; ++i) {
        try {
          if (i % 2 == 0) {
            sorteados[s].push_back(Valor(*connection, "SELECT sq_registro.NEXTVAL FROM dual"));
          } else {
            const std::string texto = std::to_string(s) + "-" + std::to_string(i);
            connection->Execute("INSERT INTO registro (id, texto) VALUES (sq_registro.NEXTVAL, :t)", {{"t", Variant(texto)}});
            sorteados[s].push_back(Valor(*connection, "SELECT id FROM registro WHERE texto = '" + texto + "'"));
          }
        } catch (const EDatabaseError&) {
          ++falhas;
        }
      }
    });
  for (auto& sessao : sessoes) sessao.join();
  EXPECT_EQ(falhas, 0);
  std::vector<long long> todos;
  for (const auto& numeros : sorteados) todos.insert(todos.end(), numeros.begin(), numeros.end());
  std::sort(todos.begin(), todos.end());
  std::vector<long long> esperados(kSessoes * kNumeros);
  for (size_t i = 0; i < esperados.size(); ++i) esperados[i] = static_cast<long long>(i) + 1;
  EXPECT_EQ(todos, esperados);
}

TEST_F(SessionLocksTest, TransactionsThatReadThenWriteAtOnceAllCommit) {
  constexpr int kSessoes = 4, kTransacoes = 10;
  std::atomic<int> falhas{0};
  std::vector<std::thread> sessoes;
  for (int s = 0; s < kSessoes; ++s)
    sessoes.emplace_back([&, s] {
      auto connection = Open();
      connection->SetBusyTimeout(kEsperaLonga);
      for (int i = 0; i < kTransacoes; ++i) {
        try {
          connection->StartTransaction();
          const long long valor = Valor(*connection, "SELECT valor FROM contador WHERE id = 1");
          connection->Execute("UPDATE contador SET valor = :v WHERE id = 1", {{"V", Variant(valor + 1)}});
          connection->Execute("INSERT INTO registro VALUES (:id, 'ok')", {{"ID", Variant(s * 100 + i)}});
          connection->Commit();
        } catch (const EDatabaseError&) {
          ++falhas;
          connection->Rollback();
        }
      }
    });
  for (auto& sessao : sessoes) sessao.join();
  EXPECT_EQ(falhas, 0);
  auto connection = Open();
  EXPECT_EQ(Valor(*connection, "SELECT valor FROM contador"), kSessoes * kTransacoes);
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro"), kSessoes * kTransacoes);
}

TEST_F(SessionLocksTest, ALockHeldPastTheWaitSaysTheDatabaseIsInUseAndLeavesNothingBegun) {
  auto dono = Open();
  dono->StartTransaction();
  dono->Execute("UPDATE contador SET valor = 41 WHERE id = 1");

  auto outro = Open();
  outro->SetBusyTimeout(50);
  // Each way a session starts to write: a transaction, a block, a single statement.
  const std::vector<std::function<void()>> escritas = {
      [&] { outro->StartTransaction(); },
      [&] { outro->Execute("BEGIN INSERT INTO registro VALUES (1, 'bloco'); END;"); },
      [&] { outro->Execute("INSERT INTO registro VALUES (2, 'comando')"); },
  };
  for (size_t i = 0; i < escritas.size(); ++i) {
    try {
      escritas[i]();
      ADD_FAILURE() << "write " << i << " did not wait for the lock";
    } catch (const EDatabaseError& erro) {
      EXPECT_STREQ(erro.what(), kEmUso) << i;
      EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode) << i;
    }
    EXPECT_FALSE(outro->InTransaction()) << i;
  }

  dono->Commit();
  outro->Execute("BEGIN INSERT INTO registro VALUES (3, 'depois'); END;");
  EXPECT_EQ(Valor(*outro, "SELECT COUNT(*) FROM registro"), 1);
  EXPECT_EQ(Valor(*outro, "SELECT valor FROM contador"), 41);
}

// A query that draws a key, outside any transaction, as a screen draws its new row's key (from a
// table it reads, or from DUAL): it waits for another session's write lock and then draws, instead of being told
// the database is busy as soon as it comes to write after that session committed; and past its
// wait it is told so.
TEST_F(SessionLocksTest, AQueryThatDrawsAKeyWaitsForAnotherSessionsLockInsteadOfBeingToldBusyAtOnce) {
  Open()->Execute("CREATE SEQUENCE sq_espera START WITH 1 INCREMENT BY 1 NOCACHE");
  const std::vector<std::string> consultas = {"SELECT sq_espera.NEXTVAL FROM contador WHERE id = 1",
                                              "SELECT sq_espera.NEXTVAL FROM dual",
                                              "SELECT valor, sq_espera.NEXTVAL FROM contador"};
  long long esperado = 0;
  for (const std::string& consulta : consultas) {
    SCOPED_TRACE(consulta);
    auto dono = Open();
    dono->StartTransaction();
    dono->Execute("UPDATE contador SET valor = valor + 1 WHERE id = 1");
    std::thread fim([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      dono->Commit();
    });
    auto outro = Open(kEsperaLonga);
    const auto inicio = std::chrono::steady_clock::now();
    try {
      auto statement = outro->Prepare(consulta);
      ASSERT_TRUE(statement->Step());
      EXPECT_EQ(statement->Value(statement->ColumnCount() - 1).AsInt64(), ++esperado);
    } catch (const EDatabaseError& erro) {
      ADD_FAILURE() << erro.what();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(250));
    EXPECT_FALSE(outro->InTransaction());
    fim.join();
  }
  auto dono = Open();
  dono->StartTransaction();
  dono->Execute("UPDATE contador SET valor = 0 WHERE id = 1");
  auto outro = Open(50);
  const auto inicio = std::chrono::steady_clock::now();
  try {
    Valor(*outro, consultas.front());
    ADD_FAILURE() << "the draw did not wait for the lock";
  } catch (const EDatabaseError& erro) {
    EXPECT_STREQ(erro.what(), kEmUso);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(50));
  EXPECT_FALSE(outro->InTransaction());
  dono->Rollback();
  // The number the refused draw never took is still the next one.
  EXPECT_EQ(Valor(*outro, consultas.front()), esperado + 1);
}

// A session opening while another holds the whole database, as a session closing does while it
// merges its log into the file: the opening session waits from its first statement on, and a
// lock held past the wait says so in Portuguese, never in SQLite's words.
TEST_F(SessionLocksTest, ASessionOpeningWhileAnotherHoldsTheDatabaseWaitsForItFromItsFirstStatement) {
  sqlite3* dono = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &dono), SQLITE_OK);
  auto executa = [&](const char* sql) { ASSERT_EQ(sqlite3_exec(dono, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
  executa("PRAGMA locking_mode = EXCLUSIVE");
  executa("UPDATE contador SET valor = 1 WHERE id = 1");

  constexpr int kEspera = 50;
  const auto inicio = std::chrono::steady_clock::now();
  try {
    Open(kEspera);
    ADD_FAILURE() << "the session opened while the database was held";
  } catch (const EDatabaseError& erro) {
    EXPECT_STREQ(erro.what(), kEmUso);
    EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(kEspera));

  // Once the other session has gone, the database opens.
  sqlite3_close(dono);
  auto sessao = Open(kEspera);
  EXPECT_EQ(Valor(*sessao, "SELECT valor FROM contador"), 1);
}

TEST_F(SessionLocksTest, ReadersDoNotWaitForAWriter) {
  auto escritor = Open();
  escritor->StartTransaction();
  escritor->Execute("UPDATE contador SET valor = 7 WHERE id = 1");

  auto leitor = Open();
  leitor->SetBusyTimeout(1);
  // What was committed, at once, while the writer holds its lock; a read-only block too.
  EXPECT_EQ(Valor(*leitor, "SELECT valor FROM contador"), 0);
  auto bloco = leitor->Prepare("DECLARE v NUMBER; BEGIN SELECT valor INTO v FROM contador WHERE id = 1; :saida := v; END;");
  bloco->SetDirection("SAIDA", sql::ParamDirection::Out);
  bloco->Execute();
  EXPECT_EQ(bloco->ParamValue("SAIDA").AsInt64(), 0);
  escritor->Commit();
  EXPECT_EQ(Valor(*leitor, "SELECT valor FROM contador"), 7);
}

TEST_F(SessionLocksTest, ABlockInsideACallersTransactionUndoesOnlyItsOwnWork) {
  auto connection = Open();
  connection->StartTransaction();
  connection->Execute("INSERT INTO registro VALUES (1, 'chamador')");
  EXPECT_THROW(connection->Execute("BEGIN INSERT INTO registro VALUES (2, 'bloco'); "
                                   "RAISE_APPLICATION_ERROR(-20001, 'falhou'); END;"),
               EDatabaseError);
  ASSERT_TRUE(connection->InTransaction());
  connection->Execute("BEGIN INSERT INTO registro VALUES (3, 'bloco'); END;");
  connection->Commit();
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro WHERE id IN (1, 3)"), 2);
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro WHERE id = 2"), 0);
}

// A unit of work (data::Transaction) commits only the transaction it started; inside a caller's
// it leaves the commit, and the rollback, to the caller.
TEST_F(SessionLocksTest, AUnitOfWorkCommitsOnlyTheTransactionItStarted) {
  data::Database database;
  database.Open(path_);
  auto grava = [](int id) {
    data::Query query;
    query.SQL.SetText("INSERT INTO registro VALUES (:id, 'unidade')");
    query.ParamByName("id").SetAsInteger(id);
    query.ExecSQL();
  };
  {
    data::Transaction chamador(database);
    grava(1);
    {
      data::Transaction unidade(database);
      EXPECT_FALSE(unidade.Owned());
      grava(2);
      unidade.Commit();
    }
    EXPECT_TRUE(database.InTransaction());
    chamador.Rollback();
  }
  auto connection = Open();
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro"), 0);
  {
    data::Transaction sozinha(database);
    EXPECT_TRUE(sozinha.Owned());
    grava(3);
    // An error before the commit: leaving the scope undoes the unit's work.
  }
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro"), 0);
  {
    data::Transaction sozinha(database);
    grava(4);
    sozinha.Commit();
  }
  EXPECT_EQ(Valor(*connection, "SELECT COUNT(*) FROM registro"), 1);
}

}  // namespace
}  // namespace korva::test
