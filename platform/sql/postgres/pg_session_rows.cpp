#include "platform/sql/postgres/pg_session_rows.h"

#include "platform/sql/name_case.h"
#include "platform/sql/postgres/pg_names.h"

namespace korva::sql {

void PgSessionRows::NoteWritten(const std::string& layerName) { written_.insert(AsciiLower(layerName)); }

std::set<std::string> PgSessionRows::TakeWritten() {
  std::set<std::string> written;
  written.swap(written_);
  return written;
}

std::string PgSessionRows::ReadSql(const std::string& layerName) {
  return "SELECT * FROM " + PgObjectName(AsciiLower(layerName), true);
}

void PgSessionRows::Keep(const std::string& layerName, const PGresult* rows) {
  tables_[AsciiLower(layerName)].clear();
  Add(layerName, rows);
}

void PgSessionRows::Add(const std::string& layerName, const PGresult* rows) {
  std::vector<Row>& kept = tables_[AsciiLower(layerName)];
  for (int r = 0; r < PQntuples(rows); ++r) {
    Row row;
    for (int c = 0; c < PQnfields(rows); ++c)
      row.push_back(PQgetisnull(rows, r, c) ? std::nullopt : std::optional<std::string>(PQgetvalue(rows, r, c)));
    kept.push_back(std::move(row));
  }
}

void PgSessionRows::Forget(const std::string& layerName) {
  tables_.erase(AsciiLower(layerName));
  written_.erase(AsciiLower(layerName));
}

std::vector<PgSessionRows::Insert> PgSessionRows::Restoring() const {
  std::vector<Insert> inserts;
  for (const auto& [table, rows] : tables_)
    for (const Row& row : rows) {
      // The values as the server wrote them, read in as each column's type.
      std::string values;
      for (size_t c = 0; c < row.size(); ++c) values += (c ? ", $" : "$") + std::to_string(c + 1);
      inserts.push_back({"INSERT INTO " + PgObjectName(table, true) + " VALUES (" + values + ")", row});
    }
  return inserts;
}

}  // namespace korva::sql
