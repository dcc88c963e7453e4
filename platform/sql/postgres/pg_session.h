#pragma once
// A session on PostgreSQL as the dialect keeps it: the catalog the translator reads, answered by
// the server's own catalog (pg_class, pg_attribute, pg_sequences) and kept until the layer runs
// DDL, and the session's private temporary tables, which live in its own temporary schema. The
// catalog's queries run through PgQueries, so that the same session serves libpq's connections
// and the extension's SPI.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sql/session_state.h"

namespace korva::sql {

// Runs a query of the catalog with text parameters ($1 …): its rows, each cell as text (NULL as
// an empty text).
class PgQueries {
 public:
  virtual ~PgQueries() = default;
  virtual std::vector<std::vector<std::string>> CatalogRows(const std::string& sql,
                                                            const std::vector<std::string>& params) = 0;
};

class PgSession : public SessionState {
 public:
  explicit PgSession(PgQueries& queries);

  std::shared_ptr<const std::vector<ColumnInfo>> TableColumns(const std::string& name, const std::string& link,
                                                              const std::string& table) override;
  std::vector<std::string> TemporaryTablesNamed(const std::string& name) override;
  std::vector<std::string> ObjectsNamed(const std::string& name) override;
  std::vector<std::string> SequencesNamed(const std::string& key, const std::string& link) override;
  // PostgreSQL reaches no other database from a statement.
  bool HasDatabaseLink(const std::string&) override { return false; }

  // The session's temporary tables: a table the session made through the layer, or found made
  // when the session was adopted.
  bool IsTemporary(const std::string& layerName) const;
  void NoteTemporaryTable(const std::string& layerName);
  void ForgetTemporaryTable(const std::string& layerName);
  // Reads which temporary tables the session holds (an adopted session may have made some).
  void ReadTemporaryTables();
  const std::set<std::string>& TemporaryTables() const { return temporary_; }
  // The session's temporary tables went with it (its connection was lost).
  void ForgetTemporaryTables() { temporary_.clear(); }

  // The nested scopes of screens working inside a transaction another holds (as on SQLite,
  // Connection::BeginNestedScope): the savepoint each took ("" when it began outside any
  // transaction) and the count of transactions begun when it took it.
  struct NestedScope {
    std::string savepoint;
    uint64_t transaction = 0;
  };
  std::vector<NestedScope> nestedScopes;
  uint64_t transactionsBegun = 0;
  // The transaction (by transactionsBegun) that holds the database's write lock, 0 for none, and
  // whether it took the lock when it began (a savepoint rolled back to never gives it back).
  uint64_t writeLockedIn = 0;
  bool writeLockFromBegin = false;

 private:
  // The catalog as read, dropped when the translation cache is (the layer ran DDL).
  void CatalogCurrent();

  PgQueries& queries_;
  uint64_t catalogGeneration_ = ~uint64_t{0};
  std::map<std::string, std::shared_ptr<const std::vector<ColumnInfo>>> columns_;
  bool objectsRead_ = false;
  struct Object {
    std::string name;  // the layer's name
    bool tableOrView;
  };
  std::vector<Object> objects_;
  bool sequencesRead_ = false;
  std::vector<std::string> sequences_;  // keys, "KORVA_VEN.SEQ_PEDIDO"
  std::set<std::string> temporary_;     // the layer's names, lower case
};

}  // namespace korva::sql
