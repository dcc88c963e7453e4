#pragma once
// The SQL statements written as string literals in the sources: every literal whose text begins
// with SELECT, INSERT, UPDATE, DELETE, MERGE, WITH, BEGIN or DECLARE and a blank. Literals are
// read as the compiler reads them: adjacent ones joined, object-like macros that stand for
// literals expanded, `std::string("…")` seen through; a list of literals in braces ({"SELECT a",
// "FROM t"}, the lines of a query's SQL) is one statement of those lines. A statement is
// assembled when it is joined to text made at run time: with + (before or after it, also
// through a constant holding it), through a function-like macro, as a line added with Add, or in
// a list holding something other than literals. CREATE TABLE statements are listed too: the
// work tables the code creates for itself.
#include <string>
#include <vector>

namespace korva::test {

struct SourceStatement {
  std::string file;  // from the source root
  int line = 0;      // where the statement starts
  std::string text;
  bool assembled = false;
  bool constant = false;      // the value of a named constant (kSql… = "…"), possibly a part
  bool createsTable = false;  // CREATE TABLE of a work table the code makes for itself
};

// The statements of every .cpp and .h file below `folders` (relative to `root`), in file and
// line order.
std::vector<SourceStatement> StatementsInSources(const std::string& root, const std::vector<std::string>& folders);

// The statements of the system's own folders (both libraries' code and the server's stand-ins),
// read once per process.
const std::vector<SourceStatement>& StatementsOfTheCode();

// The form classes the system's folders declare that no other class derives from: every class
// that derives from TForm (through any number of classes), less the bases of others.
std::vector<std::string> FormClassesOfTheCode();

}  // namespace korva::test
