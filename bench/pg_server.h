#pragma once
// The PostgreSQL server of a benchmark: the one KORVA_POSTGRES names, or else a cluster of the
// benchmark's own that scripts/postgres starts in a temporary folder. The cluster is stopped and
// its folder removed however the benchmark ends: at its end, by an error, or killed by a signal.
#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/postgres_database.h"
#include "support/temp_dir.h"

extern char** environ;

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

// A process of its own session (out of reach of the terminal's Ctrl-C and hang-up) that waits
// until this process lets go of a pipe, then stops the cluster in `dir` and removes the folder.
// Only this process holds the pipe's writing end (it is closed in every program this process
// starts), so the pipe closes when this process ends, whatever ends it, or when the guard is
// destroyed, which then waits for the cluster to stop.
class ClusterGuard {
 public:
  explicit ClusterGuard(const std::string& dir) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("the cluster's guard: no pipe");
    const std::string script =
        "trap '' INT TERM HUP QUIT; cat >/dev/null; bash \"$1\" stop \"$2\" >/dev/null || exit 1; rm -rf \"$2\"";
    const std::string postgres = KORVA_SOURCE_DIR "/scripts/postgres";
    const char* argv[] = {"bash", "-c", script.c_str(), "guard", postgres.c_str(), dir.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int spawned =
        posix_spawnp(&guard_, "bash", &actions, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[0]);
    if (spawned != 0) {
      ::close(ends[1]);
      throw std::runtime_error("the cluster's guard did not start");
    }
    pipe_ = ends[1];
  }
  ~ClusterGuard() {
    ::close(pipe_);
    int status = 0;
    while (::waitpid(guard_, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      fmt::print(stderr, "the benchmark's PostgreSQL cluster did not stop\n");
  }
  ClusterGuard(const ClusterGuard&) = delete;
  ClusterGuard& operator=(const ClusterGuard&) = delete;

 private:
  pid_t guard_ = -1;
  int pipe_ = -1;
};

class OwnPostgresServer {
 public:
  OwnPostgresServer() {
    if (test::PostgresServer()) return;
    // Guarded before it starts: an end between the start and the guard would leave it running.
    guard_ = std::make_unique<ClusterGuard>(dir_.Path().string());
    const std::string command = "bash " KORVA_SOURCE_DIR "/scripts/postgres start " + dir_.Path().string();
    std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    char line[512] = {};
    if (!output || std::fgets(line, sizeof line, output.get()) == nullptr)
      throw std::runtime_error("no PostgreSQL server: set KORVA_POSTGRES or install postgresql (bash scripts/setup)");
    std::string address = line;
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
    setenv("KORVA_POSTGRES", address.c_str(), 1);
  }
  ~OwnPostgresServer() {
    if (guard_) unsetenv("KORVA_POSTGRES");
  }
  OwnPostgresServer(const OwnPostgresServer&) = delete;
  OwnPostgresServer& operator=(const OwnPostgresServer&) = delete;

 private:
  test::TempDir dir_;
  std::unique_ptr<ClusterGuard> guard_;  // destroyed first: the cluster stops before its folder goes
};

}  // namespace korva::bench
