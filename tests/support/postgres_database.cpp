#include "support/postgres_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/sql/connection.h"
#include "platform/sql/postgres/pg_install.h"

namespace korva::test {

namespace {

// Runs one command on the server's maintenance database.
void Administer(const std::string& server, const std::string& command) {
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(server.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK)
    throw std::runtime_error("PostgreSQL server " + server + " not reachable: " + PQerrorMessage(conn.get()));
  // The server's notices (a database to drop that is not there) are no news for a test.
  PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), command.c_str()), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
    throw std::runtime_error(command + ": " + PQresultErrorMessage(result.get()));
}

}  // namespace

std::optional<std::string> PostgresServer() {
  const char* server = std::getenv("KORVA_POSTGRES");
  if (server == nullptr || *server == '\0') return std::nullopt;
  return std::string(server);
}

PostgresDatabase::PostgresDatabase(bool withDialect) {
  static std::atomic<int> counter{0};
  const std::optional<std::string> server = PostgresServer();
  if (!server) throw std::runtime_error("KORVA_POSTGRES names no PostgreSQL server");
  server_ = *server;
  name_ = "korva_t" + std::to_string(getpid()) + "_" + std::to_string(++counter);
  Administer(server_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  Administer(server_, "CREATE DATABASE " + name_);
  address_ = server_.substr(0, server_.rfind('/') + 1) + name_;
  if (withDialect) {
    auto connection = sql::Connection::Open(address_);
    sql::InstallDialect(*connection, sql::ExtensionModulePath());
  }
}

PostgresDatabase::~PostgresDatabase() {
  try {
    Administer(server_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
    // The server went away with the test's database: nothing is left to drop.
  }
}

struct PostgresSession::Connection {
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn{nullptr, &PQfinish};
};

PostgresSession::PostgresSession(const std::string& address) : connection_(std::make_unique<Connection>()) {
  connection_->conn.reset(PQconnectdb(address.c_str()));
  if (PQstatus(connection_->conn.get()) != CONNECTION_OK)
    throw std::runtime_error("PostgreSQL database " + address + " not reachable: " +
                             PQerrorMessage(connection_->conn.get()));
  PQsetNoticeProcessor(connection_->conn.get(), [](void*, const char*) {}, nullptr);
}

PostgresSession::~PostgresSession() = default;

void PostgresSession::Execute(const std::string& sql) {
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection_->conn.get(), sql.c_str()), &PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
}

std::string PostgresSession::Value(const std::string& sql) {
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection_->conn.get(), sql.c_str()), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
  if (PQntuples(result.get()) == 0 || PQgetisnull(result.get(), 0, 0)) return "";
  return PQgetvalue(result.get(), 0, 0);
}

bool PostgresSession::WaitForLockWaiters(int sessions, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  const std::string count =
      "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock' "
      "AND pid <> pg_backend_pid()";
  // The server keeps what a transaction read of the activity for the rest of it: read afresh.
  const auto waiters = [&] {
    Execute("SELECT pg_stat_clear_snapshot()");
    return std::stoi(Value(count));
  };
  while (waiters() < sessions) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace korva::test
