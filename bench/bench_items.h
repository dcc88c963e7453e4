#pragma once
// The item table the database benchmarks read (korva_ven.bench_item, 100,000 rows) and the raw
// SQLite read of it that the layers are compared with.
#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "platform/sql/connection.h"

namespace korva::bench {

constexpr int kRows = 100000;

// What a read adds up, so that every cell is really read and the result can be checked.
struct RowSum {
  int64_t ids = 0;
  size_t textBytes = 0;
  double amounts = 0;

  // Every row was read once: the ids 1..kRows add up to their triangle number.
  bool AllRows() const { return ids == int64_t{kRows} * (kRows + 1) / 2; }
};

// Fills the created korva_ven.bench_item (id, codigo, descricao, quantidade, valor, emissao)
// with kRows rows; the caller wraps it in a transaction.
inline void InsertBenchItems(sql::Connection& connection) {
  auto insert = connection.Prepare("INSERT INTO korva_ven.bench_item VALUES (:1, :2, :3, :4, :5, :6)");
  for (int i = 1; i <= kRows; ++i) {
    insert->Bind(size_t{0}, Variant(i));
    insert->Bind(1, Variant(fmt::format("P{:06}", i % 5000)));
    insert->Bind(2, Variant(fmt::format("PRODUTO DE TESTE NÚMERO {} COM DESCRIÇÃO", i)));
    insert->Bind(3, Variant(i * 0.125));
    insert->Bind(4, Variant(i * 1.75));
    insert->Bind(5, Variant::FromDate(45000 + i % 365));
    insert->Execute();
  }
}

// The whole SELECT of the six columns read through the SQLite C API, by column index, into the
// same C++ types the layers' reads use (one owned copy of each text).
inline RowSum RawRead(sqlite3* db, const std::string& select) {
  RowSum sum;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    sum.ids += sqlite3_column_int64(statement, 0);
    sum.textBytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))).size();
    sum.textBytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2))).size();
    sum.amounts += sqlite3_column_double(statement, 3);
    sum.amounts += sqlite3_column_double(statement, 4);
    sum.amounts += sqlite3_column_double(statement, 5);
  }
  sqlite3_finalize(statement);
  return sum;
}

}  // namespace korva::bench
