#pragma once
// The PostgreSQL server of a benchmark: the one KORVA_POSTGRES names, or else a cluster of the
// benchmark's own that scripts/postgres starts in a temporary folder and stops at the end.
#include <fmt/format.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/postgres_database.h"
#include "support/temp_dir.h"

namespace korva::bench {

// Makes the database `to` (an address on the server) a copy of `from`, which no session may hold.
inline void CopyPgDatabase(const std::string& server, const std::string& from, const std::string& to) {
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(server.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
  PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
  const auto name = [](const std::string& address) { return address.substr(address.rfind('/') + 1); };
  for (const std::string& sql : {"DROP DATABASE IF EXISTS " + name(to) + " WITH (FORCE)",
                                 "CREATE DATABASE " + name(to) + " TEMPLATE " + name(from)}) {
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
      throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
  }
}

class OwnPostgresServer {
 public:
  OwnPostgresServer() {
    if (test::PostgresServer()) return;
    const std::string command = "bash " KORVA_SOURCE_DIR "/scripts/postgres start " + dir_.Path().string();
    std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    char line[512] = {};
    if (!output || std::fgets(line, sizeof line, output.get()) == nullptr)
      throw std::runtime_error("no PostgreSQL server: set KORVA_POSTGRES or install postgresql (bash scripts/setup)");
    std::string address = line;
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
    setenv("KORVA_POSTGRES", address.c_str(), 1);
    started_ = true;
  }
  ~OwnPostgresServer() {
    if (!started_) return;
    const std::string command = "bash " KORVA_SOURCE_DIR "/scripts/postgres stop " + dir_.Path().string();
    if (std::system(command.c_str()) != 0) fmt::print(stderr, "the benchmark's PostgreSQL cluster did not stop\n");
  }

 private:
  test::TempDir dir_;
  bool started_ = false;
};

}  // namespace korva::bench
