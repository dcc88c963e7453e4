#pragma once
// The rows of a session's private tables (its temporary tables: the session's company, user and
// rights in korva.korva_session, its IN-lists in korva.clausula_in …) as they stood when last
// settled outside a transaction, kept by the client. The server's temporary tables go with a
// session whose connection was lost; the session opened again in its place gets these rows back,
// so that it goes on as the same session. Outside a transaction, the rows an insert writes come
// back in its own round trip and are added, and a table another write changes is read back in
// the round trip of that write; a table a transaction wrote is read back right after its commit.
// Rows that only the server's own functions write are not seen.
#include <libpq-fe.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korva::sql {

class PgSessionRows {
 public:
  // A statement writes the table inside a transaction: read back once it commits.
  void NoteWritten(const std::string& layerName);
  // The transaction rolled back: the tables hold the rows kept before it again.
  void ForgetWritten() { written_.clear(); }
  // The tables written since they were last read back, and forgets them.
  std::set<std::string> TakeWritten();
  // The query that reads a table back, and keeping what it read.
  static std::string ReadSql(const std::string& layerName);
  void Keep(const std::string& layerName, const PGresult* rows);
  // Rows an insert gave back (its RETURNING *), added to those kept.
  void Add(const std::string& layerName, const PGresult* rows);
  // A table dropped.
  void Forget(const std::string& layerName);

  // One row to put back in a table made again.
  struct Insert {
    std::string sql;
    std::vector<std::optional<std::string>> values;
  };
  std::vector<Insert> Restoring() const;

 private:
  using Row = std::vector<std::optional<std::string>>;
  std::map<std::string, std::vector<Row>> tables_;  // by the layer's name, lower case
  std::set<std::string> written_;
};

}  // namespace korva::sql
