// What a session of the layer sets on PostgreSQL before the modules' first statement, whether the
// layer opened it or a host handed it over.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/sql/connection.h"
#include "platform/sql/postgres/pg_connection.h"
#include "support/postgres_database.h"

namespace korva::sql::test {
namespace {

std::string Setting(PGconn* conn, const std::string& name) {
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn, ("SHOW " + name).c_str()), &PQclear);
  return PQresultStatus(result.get()) == PGRES_TUPLES_OK ? PQgetvalue(result.get(), 0, 0) : PQresultErrorMessage(result.get());
}

// No statement of the modules is JIT-compiled: compiling one whose estimate runs high costs
// seconds where running it takes milliseconds.
TEST(PostgresSession, NoStatementIsCompiledJustInTime) {
  if (!korva::test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  korva::test::PostgresDatabase database;
  auto opened = Connection::Open(database.Address());
  EXPECT_EQ(Setting(PgConnOf(opened->Handle()), "jit"), "off");

  std::unique_ptr<PGconn, decltype(&PQfinish)> host(PQconnectdb(database.Address().c_str()), &PQfinish);
  ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
  {
    auto adopted = Connection::Adopt(PgNativeHandle(host.get()));
    EXPECT_EQ(Setting(host.get(), "jit"), "off");
  }
  Connection::ReleaseAdopted(PgNativeHandle(host.get()));
}

// The protocol messages of a kind the server sent a connection while an action ran.
int MessagesFromTheServer(PGconn* conn, const std::string& kind, const std::function<void()>& action) {
  std::unique_ptr<FILE, decltype(&std::fclose)> trace(std::tmpfile(), &std::fclose);
  PQtrace(conn, trace.get());
  PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
  action();
  PQuntrace(conn);
  std::rewind(trace.get());
  int count = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, trace.get()) != nullptr) {
    const std::string text = line;
    if (text.rfind("B\t", 0) == 0 && text.find("\t" + kind + "\t") != std::string::npos) ++count;
    if (text.rfind("B\t", 0) == 0 && text.find("\t" + kind + "\n") != std::string::npos) ++count;
  }
  return count;
}

// Ends the connection's session on the server, as an administrator's pg_terminate_backend does.
void EndSession(const std::string& address, PGconn* conn) {
  std::unique_ptr<PGconn, decltype(&PQfinish)> admin(PQconnectdb(address.c_str()), &PQfinish);
  const std::string pid = std::to_string(PQbackendPID(conn));
  PQclear(PQexec(admin.get(), ("SELECT pg_terminate_backend(" + pid + ")").c_str()));
  for (int tries = 0; tries < 5000; ++tries) {
    std::unique_ptr<PGresult, decltype(&PQclear)> left(
        PQexec(admin.get(), ("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = " + pid).c_str()), &PQclear);
    if (std::string(PQgetvalue(left.get(), 0, 0)) == "0") return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Rows written one by one into a session's temporary table outside a transaction are kept as
// each insert gives them back, not by reading the whole table after each (n rows read for n
// inserts, not 1 + 2 + … + n), and the session opened again after its loss has them all.
TEST(PostgresSession, RowsWrittenOneByOneIntoATemporaryTableAreKeptWithoutReadingItBack) {
  if (!korva::test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  korva::test::PostgresDatabase database;
  auto db = Connection::Open(database.Address());
  db->Execute("CREATE GLOBAL TEMPORARY TABLE lista (chave NUMBER, numero NUMBER)");
  constexpr int kLinhas = 200;
  const int lidas = MessagesFromTheServer(PgConnOf(db->Handle()), "DataRow", [&] {
    for (int i = 1; i <= kLinhas; ++i)
      db->Execute("INSERT INTO lista (chave, numero) VALUES (2, :numero)", {{"NUMERO", Variant(i)}});
  });
  EXPECT_LE(lidas, kLinhas + 10);
  db->Execute("DELETE FROM lista WHERE numero > 150");
  EndSession(database.Address(), PgConnOf(db->Handle()));
  auto contagem = db->Prepare("SELECT COUNT(*), SUM(numero) FROM lista WHERE chave = 2");
  ASSERT_TRUE(contagem->Step());
  EXPECT_EQ(contagem->Value(0).AsInteger(), 150);
  EXPECT_EQ(contagem->Value(1).AsInteger(), 150 * 151 / 2);
}

// A parameter only met where the server sees no type of its own (written to a text column
// through the length check, tested for NULL, given to a function of the layer) is prepared as a
// text at once: the server refuses none of the statements on the way.
TEST(PostgresSession, AParameterTheServerCannotTypeIsPreparedWithoutARefusal) {
  if (!korva::test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  korva::test::PostgresDatabase database;
  auto db = Connection::Open(database.Address());
  db->Execute("CREATE TABLE nome (nome VARCHAR2(20), quando DATE)");
  std::string lido;
  const int recusas = MessagesFromTheServer(PgConnOf(db->Handle()), "ErrorResponse", [&] {
    db->Execute("INSERT INTO nome (nome) VALUES (:nome)", {{"NOME", Variant("Ana")}});
    db->Execute("INSERT INTO nome (nome, quando) VALUES (:nome, :quando)",
                {{"NOME", Variant(12)}, {"QUANDO", Variant::FromDate(45000)}});
    auto consulta = db->Prepare(
        "SELECT SUBSTR(:texto, 1, 3) || COUNT(*) FROM nome WHERE :nenhum IS NULL AND nome <> :outro");
    consulta->Bind("TEXTO", Variant("Anabela"));
    consulta->Bind("NENHUM", Variant::Null());
    consulta->Bind("OUTRO", Variant("Bia"));
    if (consulta->Step()) lido = consulta->Value(0).AsString();
  });
  EXPECT_EQ(recusas, 0);
  EXPECT_EQ(lido, "Ana2");
  auto gravados = db->Prepare("SELECT nome FROM nome ORDER BY nome");
  ASSERT_TRUE(gravados->Step());
  EXPECT_EQ(gravados->Value(0).AsString(), "12");
  ASSERT_TRUE(gravados->Step());
  EXPECT_EQ(gravados->Value(0).AsString(), "Ana");
}

}  // namespace
}  // namespace korva::sql::test
