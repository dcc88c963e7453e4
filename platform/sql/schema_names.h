#pragma once
// The names of the main database's schema objects, read once and again only when the schema
// changes (its schema version moves, whoever changed it). Resolving an unqualified table name
// otherwise scans the whole schema table twice (a name compared without case, and any
// "schema.name" it may stand for), and the schema holds thousands of objects.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace korva::sql {

class DialectState;

class SchemaNames {
 public:
  // The main schema's names for `name`, in the schema table's order: first every object named
  // so (compared as COLLATE NOCASE does), then every table or view whose name is LIKE
  // '%.' || name (case-sensitive, '_' and '%' as wildcards), as the catalog query finding them
  // would list them.
  std::vector<std::string> Matching(DialectState& state, const std::string& name);

 private:
  struct Entry {
    std::string name;
    bool tableOrView;
  };
  bool Current(DialectState& state);

  std::mutex mutex_;
  bool read_ = false;
  int64_t version_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<std::string>> found_;
};

// LIKE of SQLite with case-sensitive matching and no escape: '%' any run of characters, '_' one
// character (UTF-8), others themselves.
bool LikeCaseSensitive(std::string_view pattern, std::string_view text);
// Equality under SQLite's NOCASE collation (ASCII letters folded, other bytes compared as they are).
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace korva::sql
