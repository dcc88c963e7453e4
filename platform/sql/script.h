#pragma once
// Splits a script into statements the way SQL*Plus does: a statement ends with ';' at the end
// of a line (outside quotes and comments) or with a line holding only '/'; a PL/SQL block
// (BEGIN/DECLARE) runs until a line holding only '/' (or the end of the script). SQL*Plus's own
// commands (PROMPT, REM, SET ECHO ..., SPOOL, WHENEVER, EXIT) are skipped.
#include <string>
#include <vector>

namespace korva::sql {

struct ScriptStatement {
  std::string text;  // without the terminating ';' for SQL, with the block's own ';' kept
  int line = 0;      // first line, 1-based
};

std::vector<ScriptStatement> SplitScript(const std::string& script);

}  // namespace korva::sql
