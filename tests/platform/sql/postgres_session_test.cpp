// What a session of the layer sets on PostgreSQL before the modules' first statement, whether the
// layer opened it or a host handed it over.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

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

}  // namespace
}  // namespace korva::sql::test
