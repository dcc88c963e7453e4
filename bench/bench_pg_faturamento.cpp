// The invoicing run on PostgreSQL against the raw writes of the same rows: 200 load lists of the
// invoicing benchmarks' database (bench/invoicing_run.h) invoiced through the invoicing screen
// on a PostgreSQL database, over the floor: every row that run inserted or updated, written
// again on a copy of the database taken before it, through libpq with one prepared statement
// per table (the row as one value of the table's row type; a row whose key was there before
// replaces it), one transaction per load list. Prints "ratio pg_invoicing_floor"; each side
// runs three times on a fresh database and the fastest is kept.
#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/invoicing_run.h"
#include "bench/pg_server.h"
#include "platform/data/database.h"
#include "platform/sql/functions/server_clock.h"
#include "server/database_setup.h"
#include "support/postgres_database.h"

namespace {

using namespace korva;
using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Conn Connect(const std::string& address) {
  Conn conn(PQconnectdb(address.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
  PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
  return conn;
}

Result Run(PGconn* conn, const std::string& sql) {
  Result result(PQexec(conn, sql.c_str()), &PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
  return result;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A table the run wrote: its rows as the server writes a row value, and its key.
struct Written {
  std::string table;                 // "schema"."table"
  std::string keyConstraint;         // empty: no primary key
  std::vector<std::string> columns;  // every column, quoted
  std::vector<std::string> rows;
};

// Every row of every table of the system's schemas, as row values' texts.
std::map<std::string, std::vector<std::string>> RowsOf(PGconn* conn) {
  std::map<std::string, std::vector<std::string>> rows;
  Result tables = Run(conn, "SELECT quote_ident(n.nspname) || '.' || quote_ident(c.relname) FROM pg_class c "
                            "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' "
                            "AND n.nspname LIKE 'korva%' AND n.nspname <> 'korva_ora'");
  for (int t = 0; t < PQntuples(tables.get()); ++t) {
    const std::string table = PQgetvalue(tables.get(), t, 0);
    Result content = Run(conn, "SELECT r::text FROM " + table + " r");
    auto& list = rows[table];
    for (int r = 0; r < PQntuples(content.get()); ++r) list.emplace_back(PQgetvalue(content.get(), r, 0));
  }
  return rows;
}

std::vector<Written> WrittenRows(const std::string& after, const std::string& before) {
  Conn afterConn = Connect(after), beforeConn = Connect(before);
  auto now = RowsOf(afterConn.get()), was = RowsOf(beforeConn.get());
  std::vector<Written> written;
  for (auto& [table, rows] : now) {
    std::vector<std::string> old = was[table];
    std::sort(rows.begin(), rows.end());
    std::sort(old.begin(), old.end());
    Written w;
    w.table = table;
    std::set_difference(rows.begin(), rows.end(), old.begin(), old.end(), std::back_inserter(w.rows));
    if (w.rows.empty()) continue;
    Result key = Run(afterConn.get(), "SELECT conname FROM pg_constraint WHERE contype = 'p' AND conrelid = '" + table +
                                          "'::regclass");
    if (PQntuples(key.get()) > 0) w.keyConstraint = PQgetvalue(key.get(), 0, 0);
    Result columns = Run(afterConn.get(), "SELECT quote_ident(attname) FROM pg_attribute WHERE attrelid = '" + table +
                                              "'::regclass AND attnum > 0 AND NOT attisdropped ORDER BY attnum");
    for (int c = 0; c < PQntuples(columns.get()); ++c) w.columns.emplace_back(PQgetvalue(columns.get(), c, 0));
    written.push_back(std::move(w));
  }
  return written;
}

// Writes the rows on `address` in `transactions` transactions; returns the seconds it took.
double WriteRows(const std::string& address, const std::vector<Written>& written, int transactions) {
  Conn conn = Connect(address);
  size_t total = 0;
  for (const Written& w : written) {
    std::string sql = "INSERT INTO " + w.table + " SELECT (CAST($1 AS " + w.table + ")).*";
    if (!w.keyConstraint.empty()) {
      std::string columns, values;
      for (size_t c = 0; c < w.columns.size(); ++c) {
        columns += (c ? ", " : "") + w.columns[c];
        values += (c ? ", EXCLUDED." : "EXCLUDED.") + w.columns[c];
      }
      sql += " ON CONFLICT ON CONSTRAINT " + Quoted(w.keyConstraint) + " DO UPDATE SET (" + columns + ") = ROW(" + values + ")";
    }
    Result prepared(PQprepare(conn.get(), ("w" + std::to_string(&w - written.data())).c_str(), sql.c_str(), 1, nullptr),
                    &PQclear);
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(prepared.get()));
    total += w.rows.size();
  }
  const auto start = std::chrono::steady_clock::now();
  // Row k of every table goes in transaction k * transactions / rows of that table.
  for (int t = 0; t < transactions; ++t) {
    Run(conn.get(), "BEGIN");
    for (const Written& w : written) {
      const std::string name = "w" + std::to_string(&w - written.data());
      const size_t from = w.rows.size() * static_cast<size_t>(t) / static_cast<size_t>(transactions);
      const size_t to = w.rows.size() * static_cast<size_t>(t + 1) / static_cast<size_t>(transactions);
      for (size_t r = from; r < to; ++r) {
        const char* value = w.rows[r].c_str();
        Result result(PQexecPrepared(conn.get(), name.c_str(), 1, &value, nullptr, nullptr, 0), &PQclear);
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
          throw std::runtime_error(w.table + ": " + PQresultErrorMessage(result.get()));
      }
    }
    Run(conn.get(), "COMMIT");
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("floor: {} rows in {} tables\n", total, written.size());
  return seconds;
}

// The server's databases for one repetition: the run's, the copy taken before it and the copy
// the floor writes on.
struct Databases {
  test::PostgresDatabase run{false}, before{false}, floor{false};
};

constexpr int kRomaneios = 200;

// One repetition: the run's seconds and the floor's.
std::pair<double, double> Repetition() {
  Databases dbs;
  server::CreateDatabase(dbs.run.Address(), false);
  {
    data::Database database{"Data_Base"};
    database.Open(dbs.run.Address());
    bench::PreencheFaturamento(database, [&](const std::string& sql) { database.Connection().Execute(sql); });
  }
  const std::string server = *test::PostgresServer();
  bench::CopyPgDatabase(server, dbs.run.Address(), dbs.before.Address());
  bench::CopyPgDatabase(server, dbs.run.Address(), dbs.floor.Address());
  double run = 0;
  {
    data::Database database{"Data_Base"};
    database.Open(dbs.run.Address());
    run = bench::FaturaRomaneios(kRomaneios, [&] {
      auto statement = database.Connection().Prepare("SELECT COUNT(*) FROM korva_mat.nota_saida");
      return statement->Step() ? statement->Value(0).AsInteger() : int64_t{0};
    });
  }
  const std::vector<Written> written = WrittenRows(dbs.run.Address(), dbs.before.Address());
  return {run, WriteRows(dbs.floor.Address(), written, kRomaneios)};
}

}  // namespace

int main() {
  sql::SetServerClock(bench::kHoje);
  SetClock(bench::kHoje);
  bench::OwnPostgresServer server;
  double run = 1e9, floor = 1e9;
  for (int repetition = 0; repetition < 3; ++repetition) {
    const auto [seconds, floorSeconds] = Repetition();
    run = std::min(run, seconds);
    floor = std::min(floor, floorSeconds);
    fmt::print("repetition {}: fastest so far {} load lists {:.2f} s (floor {:.3f} s)\n", repetition + 1, kRomaneios, run,
               floor);
  }
  fmt::print("ratio pg_invoicing_floor {:.2f}\n", run / floor);
  return 0;
}
