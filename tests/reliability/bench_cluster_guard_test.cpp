// A benchmark's own PostgreSQL cluster (bench/pg_server.h) goes with the benchmark: a benchmark
// killed by a signal, or ended by an error it did not catch, leaves no server running.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/pg_server.h"

namespace korva {
namespace {

bool PostgresInstalled() {
  std::error_code ignored;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored))
    if (std::filesystem::exists(version.path() / "bin" / "initdb")) return true;
  return false;
}

// The data folder of the server at `address`; empty when it does not answer.
std::string DataDirectory(const std::string& address) {
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(address.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK) return "";
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), "SHOW data_directory"), &PQclear);
  return PQresultStatus(result.get()) == PGRES_TUPLES_OK ? PQgetvalue(result.get(), 0, 0) : "";
}

// A benchmark in a child process that starts its own cluster, tells its address, and is then
// ended by `fim`; the address.
std::string BenchmarkEndedBy(void (*fim)()) {
  int ends[2];
  if (::pipe(ends) != 0) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    unsetenv("KORVA_POSTGRES");
    // A folder the server's own user reaches (started by root, the cluster is another user's),
    // as a benchmark's is.
    setenv("TMPDIR", "/tmp", 1);
    bench::OwnPostgresServer server;
    const std::string address = std::string(std::getenv("KORVA_POSTGRES")) + "\n";
    if (::write(ends[1], address.data(), address.size()) < 0) std::_Exit(2);
    fim();
    std::_Exit(0);
  }
  ::close(ends[1]);
  std::string address;
  char c;
  while (::read(ends[0], &c, 1) == 1 && c != '\n') address += c;
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return address;
}

// Whether `holds` stops holding within half a minute.
template <typename Condition>
bool Ends(Condition holds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

TEST(BenchClusterGuardTest, TheClusterStopsWhenTheBenchmarkIsKilledOrFails) {
  if (!PostgresInstalled()) GTEST_SKIP() << "PostgreSQL's server is not installed";
  struct Caso {
    const char* fim;
    void (*termina)();
  };
  const Caso casos[] = {
      {"killed", [] { ::kill(::getpid(), SIGKILL); }},
      {"interrupted", [] { ::kill(::getpid(), SIGINT); }},
      {"an error it did not catch", [] { std::abort(); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.fim);
    const std::string address = BenchmarkEndedBy(caso.termina);
    ASSERT_FALSE(address.empty());
    const std::string data = DataDirectory(address);
    ASSERT_FALSE(data.empty());
    const std::filesystem::path folder = std::filesystem::path(data).parent_path();
    const bool stopped = Ends([&] { return PQping(address.c_str()) == PQPING_OK; });
    EXPECT_TRUE(stopped) << "the cluster at " << address << " still runs";
    if (!stopped) {
      EXPECT_EQ(std::system(("bash " KORVA_SOURCE_DIR "/scripts/postgres stop " + folder.string()).c_str()), 0);
      std::filesystem::remove_all(folder);
    }
    EXPECT_TRUE(Ends([&] { return std::filesystem::exists(folder); })) << "the cluster's folder " << folder << " is left";
  }
}

}  // namespace
}  // namespace korva
