#pragma once
// The floor of a workload that writes: the rows a run inserted or updated, found by comparing
// the database after the run with a copy taken before it, and written again on another copy of
// the database before the run with prepared statements through the SQLite C API, nothing else.
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace korva::bench {

// A cell as SQLite keeps it.
using Cell = std::variant<std::monostate, int64_t, double, std::string, std::vector<unsigned char>>;

struct WrittenTable {
  std::string insert;                    // INSERT OR REPLACE with the rowid and every column
  std::vector<std::vector<Cell>> rows;   // rowid first
};

inline void Check(sqlite3* db, int rc, const std::string& what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

inline void ExecRaw(sqlite3* db, const std::string& sql) {
  Check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

// A consistent copy of a database file (the WAL folded in).
inline void CopyDatabase(sqlite3* db, const std::string& to) {
  std::string escaped;
  for (char c : to) escaped += c == '\'' ? std::string("''") : std::string(1, c);
  ExecRaw(db, "VACUUM INTO '" + escaped + "'");
}

inline std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

inline Cell ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                         static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB: {
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
      return std::vector<unsigned char>(data, data + sqlite3_column_bytes(statement, column));
    }
    default: return std::monostate{};
  }
}

// The rows of `after` that `before` does not hold as they are (inserted or updated), table by
// table; `keep` chooses the tables (all of them when empty).
inline std::vector<WrittenTable> WrittenRows(const std::string& after, const std::string& before,
                                             const std::function<bool(const std::string&)>& keep = {}) {
  sqlite3* db = nullptr;
  Check(db, sqlite3_open_v2(after.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), "open " + after);
  std::vector<WrittenTable> tables;
  try {
    std::string escaped;
    for (char c : before) escaped += c == '\'' ? std::string("''") : std::string(1, c);
    ExecRaw(db, "ATTACH DATABASE '" + escaped + "' AS antes");
    std::vector<std::string> names;
    sqlite3_stmt* list = nullptr;
    Check(db, sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                                 -1, &list, nullptr), "tables");
    while (sqlite3_step(list) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& name : names) {
      if (keep && !keep(name)) continue;
      const std::string table = Quoted(name);
      sqlite3_stmt* changed = nullptr;
      Check(db, sqlite3_prepare_v2(db, ("SELECT rowid, * FROM main." + table + " EXCEPT SELECT rowid, * FROM antes." + table).c_str(),
                                   -1, &changed, nullptr), name);
      WrittenTable written;
      const int columns = sqlite3_column_count(changed);
      while (sqlite3_step(changed) == SQLITE_ROW) {
        std::vector<Cell> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(ReadCell(changed, c));
        written.rows.push_back(std::move(row));
      }
      if (!written.rows.empty()) {
        std::string names = "rowid", marks = "?";
        for (int c = 1; c < columns; ++c) {
          names += ", " + Quoted(sqlite3_column_name(changed, c));
          marks += ", ?";
        }
        written.insert = "INSERT OR REPLACE INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        tables.push_back(std::move(written));
      }
      sqlite3_finalize(changed);
    }
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  sqlite3_close_v2(db);
  return tables;
}

inline size_t RowCount(const std::vector<WrittenTable>& tables) {
  size_t rows = 0;
  for (const WrittenTable& table : tables) rows += table.rows.size();
  return rows;
}

// Writes the rows again on `database` (a copy of the database before the run, its triggers
// dropped so that only these rows are written) in `transactions` transactions of about the same
// number of rows; the seconds the writing took.
inline double WriteRows(const std::string& database, const std::vector<WrittenTable>& tables, int transactions) {
  sqlite3* db = nullptr;
  Check(db, sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), "open " + database);
  ExecRaw(db, "PRAGMA journal_mode = WAL");
  std::vector<std::string> triggers;
  sqlite3_stmt* list = nullptr;
  Check(db, sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger'", -1, &list, nullptr), "triggers");
  while (sqlite3_step(list) == SQLITE_ROW) triggers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const std::string& trigger : triggers) ExecRaw(db, "DROP TRIGGER " + Quoted(trigger));

  const size_t total = RowCount(tables);
  const size_t perTransaction = (total + static_cast<size_t>(transactions) - 1) / static_cast<size_t>(transactions);
  const auto start = std::chrono::steady_clock::now();
  std::vector<sqlite3_stmt*> inserts;
  for (const WrittenTable& table : tables) {
    sqlite3_stmt* insert = nullptr;
    Check(db, sqlite3_prepare_v2(db, table.insert.c_str(), -1, &insert, nullptr), table.insert);
    inserts.push_back(insert);
  }
  size_t inTransaction = 0;
  ExecRaw(db, "BEGIN");
  for (size_t t = 0; t < tables.size(); ++t)
    for (const std::vector<Cell>& row : tables[t].rows) {
      sqlite3_stmt* insert = inserts[t];
      for (size_t c = 0; c < row.size(); ++c) {
        const int index = static_cast<int>(c) + 1;
        const Cell& cell = row[c];
        if (const auto* i = std::get_if<int64_t>(&cell)) sqlite3_bind_int64(insert, index, *i);
        else if (const auto* d = std::get_if<double>(&cell)) sqlite3_bind_double(insert, index, *d);
        else if (const auto* s = std::get_if<std::string>(&cell))
          sqlite3_bind_text(insert, index, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        else if (const auto* b = std::get_if<std::vector<unsigned char>>(&cell))
          sqlite3_bind_blob(insert, index, b->data(), static_cast<int>(b->size()), SQLITE_STATIC);
        else sqlite3_bind_null(insert, index);
      }
      Check(db, sqlite3_step(insert), tables[t].insert);
      sqlite3_reset(insert);
      if (++inTransaction == perTransaction) {
        ExecRaw(db, "COMMIT");
        ExecRaw(db, "BEGIN");
        inTransaction = 0;
      }
    }
  ExecRaw(db, "COMMIT");
  for (sqlite3_stmt* insert : inserts) sqlite3_finalize(insert);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_close_v2(db);
  return seconds;
}

}  // namespace korva::bench
