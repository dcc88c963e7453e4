/*
 * Cuts a script into statements, line by line, noting the line where each one's code starts.
 * SplitScript gathers lines in a buffer, and its flush step trims the buffer, stores it and resets
 * the state for the next statement. Scanner carries open quotes and comments from line to line,
 * while FirstWords and OnlyComments help to tell commands, blocks and comments apart at the start
 * of a statement.
 */
#include "platform/sql/script.h"

#include <cctype>
#include <sstream>

#include "platform/sql/trim_spaces.h"

namespace korva::sql {
namespace {

// Returns up to count leading words in upper case, joined by single spaces: "set  echo off" with 2
// gives "SET ECHO". It stops at the first other character, so "begin;" gives "BEGIN" and a line
// opening with punctuation gives "".
std::string FirstWords(const std::string& text, int count) {
  std::string result;
  size_t i = 0;
  for (int word = 0; word < count; ++word) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    if (start == i) break;
    if (!result.empty()) result += ' ';
    for (size_t j = start; j < i; ++j) result += static_cast<char>(std::toupper(static_cast<unsigned char>(text[j])));
  }
  return result;
}

bool IsSqlPlusCommand(const std::string& line) {
  std::string words = FirstWords(line, 2);
  std::string first = words.substr(0, words.find(' '));
  if (first == "PROMPT" || first == "REM" || first == "REMARK" || first == "SPOOL" || first == "WHENEVER" ||
      first == "EXIT" || first == "QUIT")
    return true;
  // SET ROLE and SET TRANSACTION are SQL for the database, so they stay in the script.
  return first == "SET" && words != "SET ROLE" && words != "SET TRANSACTION";
}

// Scans a line, carrying quote and comment state; reports whether it ends with ';' as code.
struct Scanner {
  bool inString = false, inComment = false;
  bool EndsWithSemicolon(const std::string& line) {
    char lastCode = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (inComment) {
        if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
          inComment = false;
          ++i;
        }
        continue;
      }
      if (inString) {
        // A doubled quote closes the string and the next character opens it again, so 'it''s'
        // needs no special case.
        if (c == '\'') inString = false;
        lastCode = c;
        continue;
      }
      if (c == '\'') {
        inString = true;
        lastCode = c;
        continue;
      }
      // The rest is a comment and lastCode stays as it was, so "COMMIT; -- done" still ends its
      // statement.
      if (c == '-' && i + 1 < line.size() && line[i + 1] == '-') break;
      if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
        inComment = true;
        ++i;
        continue;
      }
      if (!std::isspace(static_cast<unsigned char>(c))) lastCode = c;
    }
    return !inString && !inComment && lastCode == ';';
  }
};

// True for empty text as well, which is how SplitScript recognizes that no statement has begun. An
// unclosed block comment gives false, so its following lines are gathered until it closes.
bool OnlyComments(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text.compare(i, 2, "--") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t close = text.find("*/", i + 2);
      if (close == std::string::npos) return false;
      i = close + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<ScriptStatement> SplitScript(const std::string& script) {
  std::vector<ScriptStatement> statements;
  std::istringstream input(script);
  std::string line, current;
  int lineNumber = 0, startLine = 0;
  bool inBlock = false;
  Scanner scanner;
  // Text that is empty or only comments is dropped, so a '/' line after a statement already ended
  // by ';' adds nothing. The fresh Scanner keeps an unclosed quote from spilling into the next
  // statement.
  auto flush = [&](bool stripSemicolon) {
    std::string text = TrimSpaces(current);
    if (stripSemicolon && !text.empty() && text.back() == ';') text.pop_back();
    text = TrimSpaces(text);
    if (!text.empty() && !OnlyComments(text)) statements.push_back({text, startLine});
    current.clear();
    inBlock = false;
    scanner = Scanner();
  };
  while (std::getline(input, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = TrimSpaces(line);
    if (trimmed == "/") {
      flush(!inBlock);
      continue;
    }
    bool atStart = OnlyComments(current);
    if (atStart && !scanner.inComment) {
      if (trimmed.empty()) continue;
      // Tested only where a statement may start: a continuation line such as "SET price = 1"
      // inside an UPDATE must not be skipped.
      if (IsSqlPlusCommand(trimmed)) continue;
      if (OnlyComments(trimmed)) {
        current += line + "\n";
        continue;
      }
      // Drops the comments gathered before the statement, so both the text and startLine begin at
      // its first line of code.
      current.clear();
      startLine = lineNumber;
      std::string words = FirstWords(trimmed, 1);
      inBlock = words == "BEGIN" || words == "DECLARE";
    }
    current += line + "\n";
    bool ends = scanner.EndsWithSemicolon(line);
    // Inside a block a ';' ends only an inner statement, so the block waits for '/' or the end of
    // the script.
    if (!inBlock && ends) flush(true);
  }
  // Takes a last statement that has no terminator.
  flush(!inBlock);
  return statements;
}

}  // namespace korva::sql
