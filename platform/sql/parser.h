#pragma once
// Recursive-descent parser of the Oracle SQL the system writes. Anything outside the supported
// grammar raises an error quoting the statement and the token where parsing stopped.
#include <string>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/lexer.h"

namespace korva::sql {

class Parser {
 public:
  Parser(const std::string& text, std::vector<Token> tokens);

  // One whole SQL statement (an optional trailing ';' is allowed).
  ast::Statement ParseStatement();

  // Entry points the block parser uses.
  ast::ExprPtr ParseExpr();
  ast::SelectPtr ParseSelect();
  ast::Statement ParseDml();  // SELECT / INSERT / UPDATE / DELETE at the cursor
  ast::Name ParseName();

  const Token& Peek(size_t ahead = 0) const;
  const Token& Next();
  bool IsWord(const char* word, size_t ahead = 0) const;
  bool IsSymbol(const char* symbol, size_t ahead = 0) const;
  bool AcceptWord(const char* word);
  bool AcceptSymbol(const char* symbol);
  void ExpectWord(const char* word);
  void ExpectSymbol(const char* symbol);
  ast::Ident ParseIdent();
  // Whether a query starts at the cursor: SELECT, or brackets that hold a query (not an
  // expression that merely opens with a bracketed sub-query).
  bool IsQueryStart() const;
  bool IsBracketedQuery() const;
  bool AtEnd() const { return Peek().type == TokenType::End; }
  size_t Position() const { return pos_; }
  void Rewind(size_t position) { pos_ = position; }
  [[noreturn]] void Fail(const std::string& what) const;

  // How deep the tree being built nests. The translator and the tree's own destruction walk it
  // recursively, so a statement nested deeper than kMaxNesting (sub-expressions, operator
  // chains, sub-queries, joins, blocks) is refused, far above anything the system writes.
  static constexpr int kMaxNesting = 256;
  class Nesting {
   public:
    explicit Nesting(Parser& parser, int levels = 0) : parser_(parser) { Deeper(levels); }
    ~Nesting() { parser_.depth_ -= added_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    void Deeper(int levels = 1) {
      parser_.depth_ += levels;
      added_ += levels;
      if (parser_.depth_ > kMaxNesting) parser_.Fail("statement nested too deeply");
    }

   private:
    Parser& parser_;
    int added_ = 0;
  };
  const std::string& Text() const { return text_; }
  // The source text between two token positions, spaces removed outside quotes, upper case.
  std::string SourceText(size_t fromToken, size_t toToken) const;
  // The raw source text from one token to (not including) another.
  std::string RawText(size_t fromToken, size_t toToken) const;

 private:
  ast::ExprPtr ParseOr();
  ast::ExprPtr ParseAnd();
  ast::ExprPtr ParseNot();
  ast::ExprPtr ParseComparison();
  ast::ExprPtr ParseAdditive();
  ast::ExprPtr ParseMultiplicative();
  ast::ExprPtr ParseUnary();
  ast::ExprPtr ParsePrimary();
  ast::ExprPtr ParseNameOrCall();
  ast::ExprPtr ParseCase();
  std::unique_ptr<ast::Over> ParseOver();
  void ParseCallArgs(ast::Expr& call);
  ast::SelectPtr ParseSelectBody();
  void ParseSelectCore(ast::SelectCore& core);
  ast::FromPtr ParseFromItem();
  ast::FromPtr ParseFromPrimary();
  std::vector<ast::OrderItem> ParseOrderList();
  void ParseAlias(ast::Ident& alias, bool& hasAlias);
  ast::TableRef ParseTableRef(bool allowAlias);
  std::vector<ast::Ident> ParseIdentList();
  std::string ParseTypeName();
  ast::ColumnDef ParseColumnDef(bool withConstraints);

  ast::Statement ParseInsert();
  ast::Statement ParseUpdate();
  ast::Statement ParseDelete();
  ast::Statement ParseCreate();
  ast::Statement ParseDrop();
  ast::Statement ParseAlter();
  ast::Statement ParseLock();

  std::string text_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
};

// Words that end an expression or a clause, so they never read as an alias.
bool IsReservedWord(const std::string& upper);

}  // namespace korva::sql
