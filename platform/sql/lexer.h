#pragma once
// Splits Oracle SQL and PL/SQL text into tokens. Comments are dropped, '' literals become NULL
// later in the parser, ':NAME' and ':1' are parameters (never inside quotes), '::' is a literal
// colon and ':=' the assignment operator.
#include <string>
#include <vector>

namespace korva::sql {

enum class TokenType {
  Word,        // identifier or keyword; `upper` holds the upper-case form
  Quoted,      // "double-quoted identifier", text kept as written
  String,      // 'literal', quotes removed and '' unescaped
  Number,      // 12, 3.5, .5, 1e3
  Param,       // :NAME or :1; `text` holds the name upper case
  Symbol,      // operators and punctuation: ( ) , ; . + - * / || = <> != ^= < > <= >= := @ % ..
  End,
};

struct Token {
  TokenType type = TokenType::End;
  std::string text;   // as written (for Symbol: the symbol)
  std::string upper;  // Word: upper case; other types: same as text
  size_t offset = 0;  // where the token starts in the statement
};

// Throws EDatabaseError for an unterminated string, quoted name or comment.
std::vector<Token> Lex(const std::string& text);

}  // namespace korva::sql
