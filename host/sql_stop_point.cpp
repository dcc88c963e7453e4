#include "host/sql_stop_point.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/sql/connection_impl.h"

namespace korva::host {
namespace {

struct Watch {
  const SqlStopPoint* point = nullptr;
  int seen = 0;
};

Watch watch;

// The statement `sql` begins: the host stops itself when it is the point's.
void OnStatementText(const char* sql) {
  if (watch.point == nullptr || sql == nullptr || std::string(sql).find(watch.point->text) == std::string::npos) return;
  if (++watch.seen != watch.point->occurrence) return;
  std::printf("korva-host: parado antes de: %s\n", sql);
  std::fflush(stdout);
  std::raise(SIGSTOP);
}

int OnSqliteStatement(unsigned /*event*/, void* /*context*/, void* /*statement*/, void* text) {
  OnStatementText(static_cast<const char*>(text));
  return 0;
}

}  // namespace

void WatchForStopPoint(sql::Connection& connection, const SqlStopPoint& point) {
  if (point.text.empty()) return;
  watch = Watch{&point, 0};
  // SQLite's trace sees every statement on the handle; on PostgreSQL every copy of the layer in
  // the process calls the program's statement watch (below) before it sends a statement.
  if (connection.RunsOn() == sql::Engine::Sqlite)
    sqlite3_trace_v2(sql::SqliteHandle(connection), SQLITE_TRACE_STMT, OnSqliteStatement, nullptr);
}

}  // namespace korva::host

// The statement watch every copy of the layer looks up (platform/sql/postgres/pg_statement_watch.h).
extern "C" __attribute__((visibility("default"))) void korva_statement_watch(const char* text) {
  korva::host::OnStatementText(text);
}
