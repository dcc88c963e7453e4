// Every block written in the code (both libraries and the server's stand-ins) that begins as a
// reader (no write lock taken) writes nothing shared:
// read word by word, it holds no DML, COMMIT or ROLLBACK, draws no sequence, calls no procedure
// that may write and names no stored function that writes. A reader block that wrote would, on
// SQLite, have to take the lock after it read (and be told busy instead of waiting) and, on
// PostgreSQL, write without the lock another clerk waits for.
#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <sstream>
#include <string>

#include "platform/sql/lexer.h"
#include "platform/sql/plsql/block_parser.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"
#include "statements/source_statements.h"

namespace korva::test {
namespace {

using sql::Token;
using sql::TokenType;

// The block's words; none for a text that is only part of one (a piece of a statement assembled
// at run time, which may end inside a literal).
std::vector<Token> Words(const std::string& text) {
  try {
    return sql::Lex(text);
  } catch (const std::exception&) {
    return {};
  }
}

bool IsBlock(const std::vector<Token>& tokens) {
  return !tokens.empty() && tokens[0].type == TokenType::Word && (tokens[0].upper == "BEGIN" || tokens[0].upper == "DECLARE");
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* candidate : words)
    if (word == candidate) return true;
  return false;
}

// What in the block's words may write, "" when nothing does.
std::string WhatWrites(const std::vector<Token>& tokens) {
  const auto symbol = [&](size_t at, const char* s) {
    return at < tokens.size() && tokens[at].type == TokenType::Symbol && tokens[at].text == s;
  };
  const auto after = [&](size_t at, std::initializer_list<const char*> words) {
    return at > 0 && tokens[at - 1].type == TokenType::Word && IsOneOf(tokens[at - 1].upper, words);
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type != TokenType::Word) continue;
    const std::string& word = tokens[i].upper;
    const bool statementStart = i == 0 || symbol(i - 1, ";") || after(i, {"BEGIN", "THEN", "ELSE", "LOOP"});
    if (statementStart && IsOneOf(word, {"INSERT", "UPDATE", "DELETE", "MERGE", "COMMIT", "ROLLBACK"}))
      return word;
    std::string name = word;
    size_t end = i + 1;
    while (symbol(end, ".") && end + 1 < tokens.size() && tokens[end + 1].type == TokenType::Word) {
      name += "." + tokens[end + 1].upper;
      end += 2;
    }
    if (tokens[end - 1].upper == "NEXTVAL") return name;
    if (const sql::ServerFunction* function = sql::ServerObjects::Instance().FindFunction(name);
        function != nullptr && function->writes && (end - i > 1 || symbol(end, "(")))
      return "the function " + name;
    if (statementStart && (symbol(end, "(") || symbol(end, ";"))) {
      const sql::ServerProcedure* procedure = sql::ServerObjects::Instance().FindProcedure(name);
      // One that writes on its own takes the lock for its writes itself, in a transaction of its own.
      if (procedure != nullptr && !procedure->writesNothingShared && !procedure->writesOnItsOwn)
        return "the procedure " + name;
    }
    i = end - 1;
  }
  return "";
}

TEST(BlockWriters, NoBlockOfTheCodeThatBeginsAsAReaderWrites) {
  server::RegisterServerPackages();
  std::ostringstream wrong;
  size_t readers = 0, writers = 0;
  for (const SourceStatement& statement : StatementsOfTheCode()) {
    const std::vector<Token> tokens = Words(statement.text);
    if (!IsBlock(tokens)) continue;
    std::shared_ptr<const sql::plsql::Block> block;
    try {
      block = sql::plsql::ParseBlock(statement.text, tokens);
    } catch (const std::exception&) {
      // A part of a block completed at run time; a whole block the parser refuses fails where
      // every statement of the code is prepared.
      continue;
    }
    if (sql::plsql::BlockMayWrite(*block, statement.text)) {
      ++writers;
      continue;
    }
    ++readers;
    if (const std::string what = WhatWrites(tokens); !what.empty())
      wrong << "\n" << statement.file << ":" << statement.line << " writes through " << what << ":\n" << statement.text;
  }
  EXPECT_EQ(wrong.str(), "") << "blocks begun as readers that write:";
  EXPECT_GT(readers, 5u);
  EXPECT_GT(writers, 100u);
}

}  // namespace
}  // namespace korva::test
