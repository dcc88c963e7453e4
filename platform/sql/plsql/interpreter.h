#pragma once
// Runs an anonymous block on a connection: variables, control flow, SQL with variables bound,
// SQL%ROWCOUNT/FOUND/NOTFOUND, procedure calls through the server-object registry, and
// Oracle's exceptions ("ORA-20001: text" with its code).
#include <cstdint>
#include <map>
#include <string>

#include "platform/base/variant.h"
#include "platform/sql/plsql/block.h"

namespace korva::sql {
class BlockConnection;
}

namespace korva::sql::plsql {

struct BlockResult {
  std::map<std::string, Variant> params;  // host binds after the run (OUT values)
  int64_t rowCount = 0;                   // SQL%ROWCOUNT of the last statement
};

// Whether the block may write to the shared database, and so begins as a writer (holding the write
// lock before its first statement) rather than as a reader: it runs DML, COMMIT or ROLLBACK, calls
// a procedure that is not known to write nothing shared, draws a sequence, or calls a stored
// function that writes.
bool BlockMayWrite(const Block& block, const std::string& text);

BlockResult RunBlock(BlockConnection& connection, const Block& block, const std::string& text,
                     const std::map<std::string, Variant>& params);

// Walks every path of the block without running it: each declared type is resolved, each SQL
// statement, cursor, condition and expression translated and prepared on the engine, each procedure
// called looked up with its arguments, each exception raised declared. Raises the error running
// the faulty part would raise.
void CheckBlock(BlockConnection& connection, const Block& block, const std::string& text);

}  // namespace korva::sql::plsql
