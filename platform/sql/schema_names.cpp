/*
 * Finds which schema objects a name may stand for, from a copy of the schema table held in memory.
 * Matching takes the lock, has Current compare the schema version and reload the copy if it moved,
 * then answers from earlier results or scans the entries. The scan uses EqualNoCase for the name
 * itself and LikeCaseSensitive for names that end in it after a dot.
 */
#include "platform/sql/schema_names.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

#include "platform/sql/dialect.h"

namespace korva::sql {

namespace {

// The length of the UTF-8 character starting with `lead` (1 for a stray byte), never past `left`.
size_t CharLength(unsigned char lead, size_t left) {
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, left);
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Walks both strings once and goes back only to the latest '%', since an earlier one taking more
// text could not help. "%.ITEM" against "A.B.ITEM" first tries the dot after A, fails at B,
// resumes one character further on and matches at the second dot.
bool LikeCaseSensitive(std::string_view pattern, std::string_view text) {
  constexpr size_t kNone = std::string_view::npos;
  size_t p = 0, t = 0, resumePattern = kNone, resumeText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '%') {
      resumePattern = ++p;
      resumeText = t;
      continue;
    }
    if (p < pattern.size()) {
      const size_t textChar = CharLength(static_cast<unsigned char>(text[t]), text.size() - t);
      if (pattern[p] == '_') {
        ++p;
        t += textChar;
        continue;
      }
      const size_t patternChar = CharLength(static_cast<unsigned char>(pattern[p]), pattern.size() - p);
      // Whole characters are compared, so a match cannot end in the middle of a multi-byte one.
      if (patternChar == textChar && pattern.substr(p, patternChar) == text.substr(t, textChar)) {
        p += patternChar;
        t += textChar;
        continue;
      }
    }
    // With no '%' behind, nothing can absorb the mismatch.
    if (resumePattern == kNone) return false;
    // The last '%' takes one more character and the rest of the pattern is tried again after it.
    resumeText += CharLength(static_cast<unsigned char>(text[resumeText]), text.size() - resumeText);
    t = resumeText;
    p = resumePattern;
  }
  while (p < pattern.size() && pattern[p] == '%') ++p;
  // The text is used up, so whatever is left of the pattern after trailing '%' signs had to match
  // something.
  return p == pattern.size();
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Folding ASCII letters keeps the length, so different sizes cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// Returns true when entries_ matches the schema version just read. The caller must hold mutex_.
bool SchemaNames::Current(DialectState& state) {
  int64_t version = 0;
  {
    const KeptStatement schemaVersion(state, "PRAGMA main.schema_version");
    sqlite3_stmt* statement = schemaVersion.Get();
    if (statement == nullptr || sqlite3_step(statement) != SQLITE_ROW) return false;
    version = sqlite3_column_int64(statement, 0);
  }
  // version_ starts at 0, which a new database also reports, so read_ tells whether anything was
  // loaded.
  if (read_ && version == version_) return true;
  entries_.clear();
  found_.clear();
  // Lowered before the query so that a failed read is tried again on the next call, even at the
  // same version.
  read_ = false;
  const KeptStatement names(state, "SELECT name, type FROM main.sqlite_schema");
  sqlite3_stmt* statement = names.Get();
  if (statement == nullptr) return false;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    entries_.push_back({name ? name : "", type == "table" || type == "view"});
  }
  // The loop stopped on an error, and a partial list would pass for the whole schema.
  if (rc != SQLITE_DONE) {
    entries_.clear();
    return false;
  }
  read_ = true;
  version_ = version;
  return true;
}

std::vector<std::string> SchemaNames::Matching(DialectState& state, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Current(state)) return {};
  const auto known = found_.find(name);
  if (known != found_.end()) return known->second;
  std::vector<std::string> found;
  for (const Entry& entry : entries_)
    if (EqualNoCase(entry.name, name)) found.push_back(entry.name);
  const std::string suffix = "%." + name;
  for (const Entry& entry : entries_)
    if (entry.tableOrView && LikeCaseSensitive(suffix, entry.name)) found.push_back(entry.name);
  // Keyed by the name as written, so "item" and "ITEM" are kept apart: their suffix matches can
  // differ. Empty results are kept too.
  found_.emplace(name, found);
  return found;
}

}  // namespace korva::sql
