#include "platform/sql/parser.h"

#include <set>

#include "platform/sql/sql_error.h"

namespace korva::sql {

using namespace ast;

namespace ast {
std::string JoinName(const Name& name) {
  std::string result;
  for (const auto& part : name) {
    if (!result.empty()) result += '.';
    result += part.name;
  }
  return result;
}
}  // namespace ast

bool IsReservedWord(const std::string& upper) {
  static const std::set<std::string> words = {
      "ALL",     "AND",   "AS",     "ASC",   "BETWEEN", "BY",        "CONNECT", "CROSS",  "DESC",  "DISTINCT",
      "ELSE",    "END",   "EXCEPT", "EXISTS", "FOR",    "FROM",      "FULL",    "GROUP",  "HAVING", "IN",
      "INNER",   "INTERSECT", "INTO", "IS",  "JOIN",    "LEFT",      "LIKE",    "LOOP",   "MINUS", "NATURAL",
      "NOT",     "NULL",  "ON",     "OR",    "ORDER",   "OUTER",     "RETURNING", "RIGHT", "SELECT", "SET",
      "START",   "THEN",  "UNION",  "USING", "VALUES",  "WHEN",      "WHERE",   "WITH",   "NULLS", "OVER",
      "PARTITION", "WINDOW", "FETCH", "OFFSET", "LIMIT", "EXCEPTION", "BEGIN", "DECLARE", "IF", "ELSIF", "WHILE"};
  return words.count(upper) > 0;
}

Parser::Parser(const std::string& text, std::vector<Token> tokens) : text_(text), tokens_(std::move(tokens)) {}

const Token& Parser::Peek(size_t ahead) const {
  size_t at = pos_ + ahead;
  return at < tokens_.size() ? tokens_[at] : tokens_.back();
}

const Token& Parser::Next() {
  const Token& token = Peek();
  if (pos_ < tokens_.size() - 1) ++pos_;
  return token;
}

bool Parser::IsWord(const char* word, size_t ahead) const {
  const Token& token = Peek(ahead);
  return token.type == TokenType::Word && token.upper == word;
}

bool Parser::IsSymbol(const char* symbol, size_t ahead) const {
  const Token& token = Peek(ahead);
  return token.type == TokenType::Symbol && token.text == symbol;
}

bool Parser::AcceptWord(const char* word) {
  if (!IsWord(word)) return false;
  Next();
  return true;
}

bool Parser::AcceptSymbol(const char* symbol) {
  if (!IsSymbol(symbol)) return false;
  Next();
  return true;
}

void Parser::ExpectWord(const char* word) {
  if (!AcceptWord(word)) Fail(std::string("expected ") + word);
}

void Parser::ExpectSymbol(const char* symbol) {
  if (!AcceptSymbol(symbol)) Fail(std::string("expected '") + symbol + "'");
}

void Parser::Fail(const std::string& what) const {
  const Token& token = Peek();
  std::string near = token.type == TokenType::End ? "end of statement" : "'" + text_.substr(token.offset, 40) + "'";
  throw SqlError(text_, "ORA-00900: unsupported or invalid SQL: " + what + " near " + near, 900);
}

std::string Parser::RawText(size_t fromToken, size_t toToken) const {
  size_t start = tokens_[fromToken].offset;
  size_t end = toToken < tokens_.size() ? tokens_[toToken].offset : text_.size();
  std::string raw = text_.substr(start, end - start);
  while (!raw.empty() && isspace(static_cast<unsigned char>(raw.back()))) raw.pop_back();
  return raw;
}

std::string Parser::SourceText(size_t fromToken, size_t toToken) const {
  std::string result;
  for (size_t i = fromToken; i < toToken && i < tokens_.size(); ++i) {
    const Token& token = tokens_[i];
    switch (token.type) {
      case TokenType::String: {
        result += '\'';
        for (char c : token.text) result += c == '\'' ? std::string("''") : std::string(1, c);
        result += '\'';
        break;
      }
      case TokenType::Quoted: result += token.text; break;
      case TokenType::Param: result += ":" + token.text; break;
      default: result += token.upper; break;
    }
  }
  return result;
}

Ident Parser::ParseIdent() {
  const Token& token = Peek();
  if (token.type == TokenType::Quoted) {
    Next();
    return Ident{token.text, true};
  }
  if (token.type == TokenType::Word) {
    Next();
    return Ident{token.upper, false};
  }
  Fail("expected a name");
}

Name Parser::ParseName() {
  Name name;
  name.push_back(ParseIdent());
  while (IsSymbol(".") && (Peek(1).type == TokenType::Word || Peek(1).type == TokenType::Quoted)) {
    Next();
    name.push_back(ParseIdent());
  }
  return name;
}

std::vector<Ident> Parser::ParseIdentList() {
  std::vector<Ident> list;
  ExpectSymbol("(");
  do {
    list.push_back(ParseIdent());
  } while (AcceptSymbol(","));
  ExpectSymbol(")");
  return list;
}

// ---- expressions ----

ExprPtr Parser::ParseExpr() { return ParseOr(); }

static ExprPtr MakeBinary(std::string op, ExprPtr left, ExprPtr right, size_t offset) {
  auto expr = std::make_unique<Expr>();
  expr->kind = ExprKind::Binary;
  expr->text = std::move(op);
  expr->offset = offset;
  expr->args.push_back(std::move(left));
  expr->args.push_back(std::move(right));
  return expr;
}

ExprPtr Parser::ParseOr() {
  Nesting nesting(*this, 1);
  ExprPtr left = ParseAnd();
  while (IsWord("OR")) {
    nesting.Deeper();
    size_t offset = Next().offset;
    left = MakeBinary("OR", std::move(left), ParseAnd(), offset);
  }
  return left;
}

ExprPtr Parser::ParseAnd() {
  Nesting nesting(*this);
  ExprPtr left = ParseNot();
  while (IsWord("AND")) {
    nesting.Deeper();
    size_t offset = Next().offset;
    left = MakeBinary("AND", std::move(left), ParseNot(), offset);
  }
  return left;
}

ExprPtr Parser::ParseNot() {
  if (IsWord("NOT")) {
    Nesting nesting(*this, 1);
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Unary;
    expr->text = "NOT";
    expr->offset = Next().offset;
    expr->args.push_back(ParseNot());
    return expr;
  }
  return ParseComparison();
}

bool Parser::IsQueryStart() const { return IsWord("SELECT") || IsWord("WITH") || IsBracketedQuery(); }

// Brackets round a query hold the query when each of them either opens with SELECT or holds a
// bracketed query that closes the bracket or meets a set operator or ORDER BY:
// "((SELECT …))", "((SELECT …) UNION (SELECT …))". A bracket whose first bracketed query meets
// anything else holds an expression that starts with a sub-query: "((SELECT 1 FROM dual) + 1)",
// "((SELECT …), 2)" (a list), "((SELECT …) t JOIN …)" (a join). The brackets are walked out from
// the innermost, each scan going on from where the last one stopped.
bool Parser::IsBracketedQuery() const {
  size_t opens = 0;
  while (opens <= kMaxNesting && IsSymbol("(", opens)) ++opens;
  if (opens == 0 || !(IsWord("SELECT", opens) || IsWord("WITH", opens))) return false;
  size_t at = opens;
  for (size_t level = opens - 1; level > 0; --level) {
    for (int depth = 1; depth > 0; ++at) {
      if (Peek(at).type == TokenType::End) return false;
      if (IsSymbol("(", at)) ++depth;
      if (IsSymbol(")", at)) --depth;
    }
    const bool queryGoesOn = IsSymbol(")", at) || IsWord("UNION", at) || IsWord("MINUS", at) ||
                             IsWord("EXCEPT", at) || IsWord("INTERSECT", at) ||
                             (IsWord("ORDER", at) && IsWord("BY", at + 1));
    if (!queryGoesOn) return false;
  }
  return true;
}

ExprPtr Parser::ParseComparison() {
  Nesting nesting(*this);
  ExprPtr left = ParseAdditive();
  for (;; nesting.Deeper()) {
    size_t offset = Peek().offset;
    static const char* comparisons[] = {"=", "<>", "!=", "^=", "<", ">", "<=", ">="};
    bool matched = false;
    for (const char* op : comparisons) {
      if (!IsSymbol(op)) continue;
      Next();
      std::string normalized = op;
      if (normalized == "!=" || normalized == "^=") normalized = "<>";
      if (IsWord("ANY") || IsWord("ALL") || IsWord("SOME")) {
        auto expr = std::make_unique<Expr>();
        expr->kind = ExprKind::Quantified;
        expr->text = normalized;
        expr->typeName = Next().upper == "ALL" ? "ALL" : "ANY";
        expr->offset = offset;
        if (!IsBracketedQuery()) Fail("ANY/ALL needs a sub-query");
        ExpectSymbol("(");
        expr->select = ParseSelect();
        ExpectSymbol(")");
        expr->args.push_back(std::move(left));
        left = std::move(expr);
      } else {
        left = MakeBinary(normalized, std::move(left), ParseAdditive(), offset);
      }
      matched = true;
      break;
    }
    if (matched) continue;
    bool negated = false;
    size_t save = pos_;
    if (IsWord("NOT") && (IsWord("BETWEEN", 1) || IsWord("IN", 1) || IsWord("LIKE", 1))) {
      Next();
      negated = true;
    }
    if (AcceptWord("IS")) {
      auto expr = std::make_unique<Expr>();
      expr->kind = ExprKind::IsNull;
      expr->offset = offset;
      expr->negated = AcceptWord("NOT");
      ExpectWord("NULL");
      expr->args.push_back(std::move(left));
      left = std::move(expr);
      continue;
    }
    if (AcceptWord("BETWEEN")) {
      auto expr = std::make_unique<Expr>();
      expr->kind = ExprKind::Between;
      expr->offset = offset;
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      expr->args.push_back(ParseAdditive());
      ExpectWord("AND");
      expr->args.push_back(ParseAdditive());
      left = std::move(expr);
      continue;
    }
    if (AcceptWord("LIKE")) {
      auto expr = std::make_unique<Expr>();
      expr->kind = ExprKind::Like;
      expr->offset = offset;
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      expr->args.push_back(ParseAdditive());
      if (AcceptWord("ESCAPE")) expr->args.push_back(ParseAdditive());
      left = std::move(expr);
      continue;
    }
    if (AcceptWord("IN")) {
      auto expr = std::make_unique<Expr>();
      expr->offset = offset;
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      // Decided at the list's own bracket: "IN ((SELECT …), 3)" is a list whose first value is a
      // sub-query, "IN ((SELECT …))" a query.
      const bool query = IsBracketedQuery();
      ExpectSymbol("(");
      if (query) {
        expr->kind = ExprKind::InSelect;
        expr->select = ParseSelect();
      } else {
        expr->kind = ExprKind::InList;
        do {
          expr->args.push_back(ParseExpr());
        } while (AcceptSymbol(","));
      }
      ExpectSymbol(")");
      left = std::move(expr);
      continue;
    }
    pos_ = save;
    return left;
  }
}

ExprPtr Parser::ParseAdditive() {
  Nesting nesting(*this);
  ExprPtr left = ParseMultiplicative();
  while (IsSymbol("+") || IsSymbol("-") || IsSymbol("||")) {
    nesting.Deeper();
    const Token& op = Next();
    left = MakeBinary(op.text, std::move(left), ParseMultiplicative(), op.offset);
  }
  return left;
}

ExprPtr Parser::ParseMultiplicative() {
  Nesting nesting(*this);
  ExprPtr left = ParseUnary();
  while (IsSymbol("*") || IsSymbol("/") || IsSymbol("**")) {
    nesting.Deeper();
    const Token& op = Next();
    left = MakeBinary(op.text, std::move(left), ParseUnary(), op.offset);
  }
  return left;
}

ExprPtr Parser::ParseUnary() {
  if (IsSymbol("-") || IsSymbol("+") || IsWord("PRIOR")) {
    Nesting nesting(*this, 1);
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Unary;
    const Token& op = Next();
    expr->text = op.upper;
    expr->offset = op.offset;
    expr->args.push_back(ParseUnary());
    return expr;
  }
  return ParsePrimary();
}

ExprPtr Parser::ParsePrimary() {
  const Token& token = Peek();
  auto expr = std::make_unique<Expr>();
  expr->offset = token.offset;
  switch (token.type) {
    case TokenType::Number:
      expr->kind = ExprKind::Number;
      expr->text = Next().text;
      return expr;
    case TokenType::String:
      if (token.text.empty()) {
        expr->kind = ExprKind::Null;  // '' is NULL, as on Oracle
      } else {
        expr->kind = ExprKind::String;
        expr->text = token.text;
      }
      Next();
      return expr;
    case TokenType::Param:
      expr->kind = ExprKind::Param;
      expr->text = Next().text;
      return expr;
    case TokenType::Symbol:
      if (IsSymbol("(")) {
        if (IsQueryStart()) {
          Next();
          expr->kind = ExprKind::Subquery;
          expr->select = ParseSelect();
          ExpectSymbol(")");
          return expr;
        }
        Next();
        ExprPtr first = ParseExpr();
        if (AcceptSymbol(",")) {
          expr->kind = ExprKind::Tuple;
          expr->args.push_back(std::move(first));
          do {
            expr->args.push_back(ParseExpr());
          } while (AcceptSymbol(","));
          ExpectSymbol(")");
          return expr;
        }
        ExpectSymbol(")");
        return first;
      }
      if (IsSymbol("*")) {
        Next();
        expr->kind = ExprKind::Star;
        return expr;
      }
      Fail("expected an expression");
    case TokenType::Word:
    case TokenType::Quoted:
      break;
    case TokenType::End:
      Fail("expected an expression");
  }
  if (token.type == TokenType::Word) {
    const std::string& word = token.upper;
    static const std::set<std::string> neverNames = {"FROM", "WHERE", "SELECT", "GROUP", "ORDER", "HAVING", "UNION",
                                                     "MINUS", "INTERSECT", "INTO", "AND", "OR", "THEN", "ELSE",
                                                     "END", "WHEN", "ON", "BY", "AS", "IN", "IS"};
    if (neverNames.count(word)) Fail("expected an expression");
    if (word == "NULL") {
      Next();
      expr->kind = ExprKind::Null;
      return expr;
    }
    if (word == "CASE") return ParseCase();
    if (word == "EXISTS") {
      Next();
      expr->kind = ExprKind::Exists;
      ExpectSymbol("(");
      expr->select = ParseSelect();
      ExpectSymbol(")");
      return expr;
    }
    if (word == "CAST" && IsSymbol("(", 1)) {
      Next();
      Next();
      expr->kind = ExprKind::Cast;
      expr->args.push_back(ParseExpr());
      ExpectWord("AS");
      expr->typeName = ParseTypeName();
      ExpectSymbol(")");
      return expr;
    }
    if (word == "EXTRACT" && IsSymbol("(", 1)) {
      Next();
      Next();
      expr->kind = ExprKind::Extract;
      expr->typeName = ParseIdent().name;
      ExpectWord("FROM");
      expr->args.push_back(ParseExpr());
      ExpectSymbol(")");
      return expr;
    }
    if ((word == "DATE" || word == "TIMESTAMP") && Peek(1).type == TokenType::String) {
      Next();
      expr->kind = ExprKind::DateLiteral;
      expr->text = Next().text;
      return expr;
    }
    if (!IsSymbol(".", 1) && !IsSymbol("(", 1) &&
        (word == "SYSDATE" || word == "SYSTIMESTAMP" || word == "USER" || word == "UID" || word == "ROWNUM" ||
         word == "LEVEL" || word == "CURRENT_DATE" || word == "CURRENT_TIMESTAMP")) {
      Next();
      expr->kind = ExprKind::Pseudo;
      expr->text = word == "CURRENT_DATE" ? "SYSDATE" : word == "CURRENT_TIMESTAMP" ? "SYSTIMESTAMP" : word;
      return expr;
    }
  }
  return ParseNameOrCall();
}

ExprPtr Parser::ParseNameOrCall() {
  auto expr = std::make_unique<Expr>();
  expr->offset = Peek().offset;
  Name name;
  name.push_back(ParseIdent());
  for (;;) {
    if (!IsSymbol(".")) break;
    if (IsSymbol("*", 1)) {
      Next();
      Next();
      expr->kind = ExprKind::Star;
      expr->parts = std::move(name);
      return expr;
    }
    if (IsWord("NEXTVAL", 1) || IsWord("CURRVAL", 1)) {
      Next();
      expr->kind = ExprKind::Sequence;
      expr->text = Next().upper;
      expr->parts = std::move(name);
      if (AcceptSymbol("@")) expr->dblink = ParseIdent().name;
      return expr;
    }
    if (Peek(1).type != TokenType::Word && Peek(1).type != TokenType::Quoted) break;
    Next();
    name.push_back(ParseIdent());
  }
  if (IsSymbol("@")) {
    Fail("database link in an expression");
  }
  // Cursor attributes in blocks: SQL%ROWCOUNT, SQL%FOUND, c%NOTFOUND.
  if (IsSymbol("%") && Peek(1).type == TokenType::Word) {
    Next();
    name.back().name += "%" + Next().upper;
  }
  if (IsSymbol("(") && !(IsSymbol("+", 1) && IsSymbol(")", 2))) {
    expr->kind = ExprKind::Call;
    expr->parts = std::move(name);
    Next();
    ParseCallArgs(*expr);
    if (AcceptWord("WITHIN")) {
      ExpectWord("GROUP");
      ExpectSymbol("(");
      ExpectWord("ORDER");
      ExpectWord("BY");
      expr->withinGroup = ParseOrderList();
      ExpectSymbol(")");
    }
    if (IsWord("KEEP")) Fail("KEEP (DENSE_RANK ...) of an aggregate");
    if (AcceptWord("OVER")) expr->over = ParseOver();
    return expr;
  }
  expr->kind = ExprKind::Column;
  expr->parts = std::move(name);
  if (IsSymbol("(") && IsSymbol("+", 1) && IsSymbol(")", 2)) {
    Next();
    Next();
    Next();
    expr->outer = true;
  }
  return expr;
}

void Parser::ParseCallArgs(Expr& call) {
  if (AcceptSymbol(")")) return;
  // TRIM([LEADING | TRAILING | BOTH] [set] FROM text) becomes LTRIM/RTRIM/TRIM(text, set).
  if (call.parts.size() == 1 && call.parts[0].name == "TRIM") {
    size_t save = pos_;
    std::string side;
    if (IsWord("LEADING") || IsWord("TRAILING") || IsWord("BOTH")) side = Next().upper;
    ExprPtr set;
    if (!IsWord("FROM")) set = ParseExpr();
    if (AcceptWord("FROM")) {
      call.args.push_back(ParseExpr());
      if (set) call.args.push_back(std::move(set));
      else {
        auto space = std::make_unique<Expr>();
        space->kind = ExprKind::String;
        space->text = " ";
        call.args.push_back(std::move(space));
      }
      if (side == "LEADING") call.parts[0].name = "LTRIM";
      if (side == "TRAILING") call.parts[0].name = "RTRIM";
      ExpectSymbol(")");
      return;
    }
    if (!side.empty()) Fail("expected FROM in TRIM");
    pos_ = save;
  }
  if (IsSymbol("*") && IsSymbol(")", 1)) {
    Next();
    Next();
    call.starArg = true;
    return;
  }
  if (AcceptWord("DISTINCT")) call.distinct = true;
  else AcceptWord("ALL");
  do {
    // Named notation (p_name => value) is accepted for server-object calls.
    if ((Peek().type == TokenType::Word) && IsSymbol("=>", 1)) {
      Fail("named parameter notation (=>)");
    }
    call.args.push_back(ParseExpr());
  } while (AcceptSymbol(","));
  ExpectSymbol(")");
}

std::unique_ptr<Over> Parser::ParseOver() {
  auto over = std::make_unique<Over>();
  ExpectSymbol("(");
  if (AcceptWord("PARTITION")) {
    ExpectWord("BY");
    do {
      over->partition.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("ORDER")) {
    ExpectWord("BY");
    over->order = ParseOrderList();
  }
  if (IsWord("ROWS") || IsWord("RANGE")) {
    size_t start = pos_;
    int depth = 0;
    while (!AtEnd() && !(depth == 0 && IsSymbol(")"))) {
      if (IsSymbol("(")) ++depth;
      if (IsSymbol(")")) --depth;
      Next();
    }
    over->frame = RawText(start, pos_);
  }
  ExpectSymbol(")");
  return over;
}

ExprPtr Parser::ParseCase() {
  auto expr = std::make_unique<Expr>();
  expr->kind = ExprKind::Case;
  expr->offset = Next().offset;  // CASE
  if (!IsWord("WHEN")) {
    expr->hasOperand = true;
    expr->args.push_back(ParseExpr());
  }
  while (AcceptWord("WHEN")) {
    expr->args.push_back(ParseExpr());
    ExpectWord("THEN");
    expr->args.push_back(ParseExpr());
  }
  if (AcceptWord("ELSE")) {
    expr->hasElse = true;
    expr->args.push_back(ParseExpr());
  }
  ExpectWord("END");
  return expr;
}

std::string Parser::ParseTypeName() {
  std::string type = ParseIdent().name;
  // Two-word types: DOUBLE PRECISION, LONG RAW, CHARACTER VARYING.
  if ((type == "DOUBLE" && IsWord("PRECISION")) || (type == "LONG" && IsWord("RAW"))) type += " " + Next().upper;
  if (IsSymbol("%")) {  // %TYPE / %ROWTYPE in declarations
    Next();
    type += "%" + ParseIdent().name;
    return type;
  }
  while (IsSymbol(".")) {
    Next();
    type += "." + ParseIdent().name;
    if (IsSymbol("%")) {
      Next();
      type += "%" + ParseIdent().name;
      return type;
    }
  }
  if (AcceptSymbol("(")) {
    type += "(";
    while (!AcceptSymbol(")")) {
      if (AtEnd()) Fail("unterminated type");
      const Token& token = Next();
      if (token.type == TokenType::Word && (token.upper == "BYTE" || token.upper == "CHAR")) continue;
      type += token.upper;
    }
    type += ")";
  }
  return type;
}

std::vector<OrderItem> Parser::ParseOrderList() {
  std::vector<OrderItem> items;
  do {
    OrderItem item;
    item.expr = ParseExpr();
    if (AcceptWord("DESC")) item.descending = true;
    else AcceptWord("ASC");
    if (AcceptWord("NULLS")) {
      if (AcceptWord("FIRST")) item.nulls = OrderItem::Nulls::First;
      else if (AcceptWord("LAST")) item.nulls = OrderItem::Nulls::Last;
      else Fail("expected FIRST or LAST");
    }
    items.push_back(std::move(item));
  } while (AcceptSymbol(","));
  return items;
}

// ---- queries ----

SelectPtr Parser::ParseSelect() {
  if (IsWord("WITH")) Fail("WITH (common table expressions)");
  return ParseSelectBody();
}

SelectPtr Parser::ParseSelectBody() {
  Nesting nesting(*this, 1);
  auto select = std::make_unique<Select>();
  for (;;) {
    SelectCore core;
    if (IsSymbol("(")) {
      Next();
      core.nested = ParseSelectBody();
      ExpectSymbol(")");
    } else {
      ExpectWord("SELECT");
      ParseSelectCore(core);
    }
    select->cores.push_back(std::move(core));
    if (IsWord("UNION")) {
      Next();
      select->setOps.push_back(AcceptWord("ALL") ? "UNION ALL" : "UNION");
    } else if (IsWord("MINUS") || IsWord("EXCEPT")) {
      Next();
      select->setOps.push_back("MINUS");
    } else if (IsWord("INTERSECT")) {
      Next();
      select->setOps.push_back("INTERSECT");
    } else {
      break;
    }
  }
  if (IsWord("ORDER") && IsWord("BY", 1)) {
    Next();
    Next();
    select->orderBy = ParseOrderList();
  }
  if (IsWord("FOR") && IsWord("UPDATE", 1)) {
    Next();
    Next();
    select->forUpdate = true;
    if (AcceptWord("OF")) {
      do {
        ParseName();
      } while (AcceptSymbol(","));
    }
    if (AcceptWord("WAIT")) Next();
    else select->nowait = AcceptWord("NOWAIT");
  }
  return select;
}

void Parser::ParseAlias(Ident& alias, bool& hasAlias) {
  if (AcceptWord("AS")) {
    alias = ParseIdent();
    hasAlias = true;
    return;
  }
  const Token& token = Peek();
  if (token.type == TokenType::Quoted || (token.type == TokenType::Word && !IsReservedWord(token.upper))) {
    alias = ParseIdent();
    hasAlias = true;
  }
}

void Parser::ParseSelectCore(SelectCore& core) {
  if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) core.distinct = true;
  else AcceptWord("ALL");
  do {
    SelectItem item;
    size_t start = pos_;
    item.expr = ParseExpr();
    item.sourceText = SourceText(start, pos_);
    if (item.expr->kind != ExprKind::Star) ParseAlias(item.alias, item.hasAlias);
    core.items.push_back(std::move(item));
  } while (AcceptSymbol(","));
  if (AcceptWord("INTO")) {
    do {
      core.into.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("FROM")) {
    do {
      core.from.push_back(ParseFromItem());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("WHERE")) core.where = ParseExpr();
  if (IsWord("START") || IsWord("CONNECT")) Fail("hierarchical query (CONNECT BY)");
  if (IsWord("GROUP") && IsWord("BY", 1)) {
    Next();
    Next();
    do {
      core.groupBy.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("HAVING")) core.having = ParseExpr();
}

FromPtr Parser::ParseFromItem() {
  Nesting nesting(*this, 1);
  FromPtr left = ParseFromPrimary();
  for (;; nesting.Deeper()) {
    std::string type;
    if (IsWord("JOIN")) type = "INNER";
    else if (IsWord("INNER") && IsWord("JOIN", 1)) type = "INNER";
    else if (IsWord("CROSS") && IsWord("JOIN", 1)) type = "CROSS";
    else if ((IsWord("LEFT") || IsWord("RIGHT") || IsWord("FULL")) &&
             (IsWord("JOIN", 1) || (IsWord("OUTER", 1) && IsWord("JOIN", 2))))
      type = Peek().upper;
    else if (IsWord("NATURAL")) Fail("NATURAL JOIN");
    else break;
    while (!IsWord("JOIN")) Next();
    Next();
    auto join = std::make_unique<FromItem>();
    join->kind = FromKind::Join;
    join->joinType = type;
    join->left = std::move(left);
    join->right = ParseFromPrimary();
    if (type != "CROSS") {
      if (AcceptWord("ON")) {
        join->on = ParseExpr();
      } else if (AcceptWord("USING")) {
        join->usingColumns = ParseIdentList();
      } else {
        Fail("expected ON or USING");
      }
    }
    left = std::move(join);
  }
  return left;
}

FromPtr Parser::ParseFromPrimary() {
  auto item = std::make_unique<FromItem>();
  if (IsSymbol("(")) {
    if (IsQueryStart()) {
      Next();
      item->kind = FromKind::Subquery;
      item->select = ParseSelect();
      ExpectSymbol(")");
    } else {
      Next();
      FromPtr inner = ParseFromItem();
      ExpectSymbol(")");
      return inner;
    }
  } else if (IsWord("TABLE") && IsSymbol("(", 1)) {
    Next();
    Next();
    item->kind = FromKind::Function;
    item->call = ParseExpr();
    if (item->call->kind != ExprKind::Call) Fail("TABLE() needs a function call");
    ExpectSymbol(")");
  } else {
    Name name = ParseName();
    if (IsSymbol("(")) {
      auto call = std::make_unique<Expr>();
      call->kind = ExprKind::Call;
      call->parts = std::move(name);
      call->offset = Peek().offset;
      Next();
      ParseCallArgs(*call);
      item->kind = FromKind::Function;
      item->call = std::move(call);
    } else {
      item->kind = FromKind::Table;
      item->name = std::move(name);
      if (AcceptSymbol("@")) item->dblink = ParseIdent().name;
    }
  }
  ParseAlias(item->alias, item->hasAlias);
  return item;
}

// ---- statements ----

TableRef Parser::ParseTableRef(bool allowAlias) {
  TableRef ref;
  ref.name = ParseName();
  if (AcceptSymbol("@")) ref.dblink = ParseIdent().name;
  if (allowAlias) {
    const Token& token = Peek();
    if (token.type == TokenType::Quoted ||
        (token.type == TokenType::Word && !IsReservedWord(token.upper) && token.upper != "SET" &&
         token.upper != "IN" && token.upper != "VALUES")) {
      ref.alias = ParseIdent();
      ref.hasAlias = true;
    }
  }
  return ref;
}

Statement Parser::ParseStatement() {
  Statement statement;
  if (IsWord("SELECT") || IsWord("WITH") || IsSymbol("(") || IsWord("INSERT") || IsWord("UPDATE") ||
      IsWord("DELETE")) {
    statement = ParseDml();
  } else if (IsWord("CREATE")) {
    statement = ParseCreate();
  } else if (IsWord("DROP")) {
    statement = ParseDrop();
  } else if (IsWord("ALTER")) {
    statement = ParseAlter();
  } else if (IsWord("LOCK")) {
    statement = ParseLock();
  } else if (IsWord("SET") && IsWord("ROLE", 1)) {
    statement.kind = StatementKind::SetRole;
    while (!AtEnd() && !IsSymbol(";")) Next();
  } else if (IsWord("COMMIT")) {
    Next();
    AcceptWord("WORK");
    statement.kind = StatementKind::Commit;
  } else if (IsWord("ROLLBACK")) {
    Next();
    AcceptWord("WORK");
    statement.kind = StatementKind::Rollback;
  } else if (IsWord("TRUNCATE")) {
    Next();
    ExpectWord("TABLE");
    statement.kind = StatementKind::Truncate;
    statement.table = ParseTableRef(false);
  } else {
    Fail("unsupported statement");
  }
  AcceptSymbol(";");
  if (!AtEnd()) Fail("unexpected text after the statement");
  return statement;
}

Statement Parser::ParseDml() {
  if (IsWord("INSERT")) return ParseInsert();
  if (IsWord("UPDATE")) return ParseUpdate();
  if (IsWord("DELETE")) return ParseDelete();
  Statement statement;
  statement.kind = StatementKind::Select;
  statement.select = ParseSelect();
  return statement;
}

Statement Parser::ParseInsert() {
  Statement statement;
  statement.kind = StatementKind::Insert;
  ExpectWord("INSERT");
  ExpectWord("INTO");
  statement.table = ParseTableRef(true);
  if (IsSymbol("(") && !IsQueryStart()) statement.columns = ParseIdentList();
  if (AcceptWord("VALUES")) {
    ExpectSymbol("(");
    std::vector<ExprPtr> row;
    do {
      row.push_back(ParseExpr());
    } while (AcceptSymbol(","));
    ExpectSymbol(")");
    statement.rows.push_back(std::move(row));
  } else if (IsQueryStart()) {
    bool parenthesised = AcceptSymbol("(");
    statement.select = ParseSelect();
    if (parenthesised) ExpectSymbol(")");
  } else {
    Fail("expected VALUES or SELECT");
  }
  if (IsWord("RETURNING")) Fail("RETURNING clause");
  return statement;
}

Statement Parser::ParseUpdate() {
  Statement statement;
  statement.kind = StatementKind::Update;
  ExpectWord("UPDATE");
  statement.table = ParseTableRef(true);
  ExpectWord("SET");
  do {
    Assignment assignment;
    if (IsSymbol("(")) {
      assignment.columns = ParseIdentList();
      ExpectSymbol("=");
      assignment.value = ParsePrimary();
      if (assignment.value->kind != ExprKind::Subquery) Fail("(columns) = needs a sub-query");
    } else {
      Name column = ParseName();
      assignment.columns.push_back(column.back());
      ExpectSymbol("=");
      assignment.value = ParseExpr();
    }
    statement.assignments.push_back(std::move(assignment));
  } while (AcceptSymbol(","));
  if (AcceptWord("WHERE")) statement.where = ParseExpr();
  if (IsWord("RETURNING")) Fail("RETURNING clause");
  return statement;
}

Statement Parser::ParseDelete() {
  Statement statement;
  statement.kind = StatementKind::Delete;
  ExpectWord("DELETE");
  AcceptWord("FROM");
  statement.table = ParseTableRef(true);
  if (AcceptWord("WHERE")) statement.where = ParseExpr();
  if (IsWord("RETURNING")) Fail("RETURNING clause");
  return statement;
}

Statement Parser::ParseLock() {
  Statement statement;
  statement.kind = StatementKind::LockTable;
  ExpectWord("LOCK");
  ExpectWord("TABLE");
  statement.table = ParseTableRef(false);
  while (AcceptSymbol(",")) ParseTableRef(false);
  ExpectWord("IN");
  while (!AtEnd() && !IsWord("MODE")) {
    if (!statement.lockMode.empty()) statement.lockMode += ' ';
    statement.lockMode += Peek().upper;
    Next();
  }
  ExpectWord("MODE");
  statement.nowait = AcceptWord("NOWAIT");
  return statement;
}

Statement Parser::ParseDrop() {
  Statement statement;
  statement.kind = StatementKind::Drop;
  ExpectWord("DROP");
  AcceptWord("PUBLIC");
  statement.objectType = ParseIdent().name;
  if (statement.objectType == "DATABASE") {
    ExpectWord("LINK");
    statement.objectType = "DATABASE LINK";
    statement.objectName = {ParseIdent()};
    return statement;
  }
  if (statement.objectType != "TABLE" && statement.objectType != "VIEW" && statement.objectType != "SEQUENCE" &&
      statement.objectType != "INDEX")
    Fail("DROP " + statement.objectType);
  statement.objectName = ParseName();
  if (AcceptWord("CASCADE")) AcceptWord("CONSTRAINTS");
  AcceptWord("PURGE");
  return statement;
}

// column type [DEFAULT expr] [NOT NULL | NULL]; in a table definition (withConstraints) also
// PRIMARY KEY, UNIQUE and CONSTRAINT name, with REFERENCES and CHECK clauses skipped. A column
// added to an existing table takes no constraints: SQLite could not add them there.
ColumnDef Parser::ParseColumnDef(bool withConstraints) {
  ColumnDef column;
  column.name = ParseIdent();
  column.type = ParseTypeName();
  for (;;) {
    if (AcceptWord("DEFAULT")) {
      size_t start = pos_;
      column.defaultValue = ParseAdditive();
      column.defaultText = RawText(start, pos_);
    } else if (AcceptWord("NOT")) {
      ExpectWord("NULL");
      column.notNull = true;
    } else if (AcceptWord("NULL")) {
    } else if (!withConstraints) {
      break;
    } else if (AcceptWord("PRIMARY")) {
      ExpectWord("KEY");
      column.primaryKey = true;
    } else if (AcceptWord("UNIQUE")) {
      column.unique = true;
    } else if (AcceptWord("CONSTRAINT")) {
      ParseIdent();
    } else if (IsWord("REFERENCES") || IsWord("CHECK")) {
      Next();
      if (Peek().type != TokenType::Symbol) ParseName();
      if (IsSymbol("(")) {
        int depth = 0;
        do {
          if (IsSymbol("(")) ++depth;
          if (IsSymbol(")")) --depth;
          Next();
        } while (depth > 0 && !AtEnd());
      }
    } else {
      break;
    }
  }
  return column;
}

// ALTER TABLE t ADD column type [DEFAULT expr] [NOT NULL], or ADD (column ..., column ...):
// the one table change schema scripts make when they extend a table another script created.
Statement Parser::ParseAlter() {
  Statement statement;
  ExpectWord("ALTER");
  ExpectWord("TABLE");
  statement.kind = StatementKind::AlterTableAdd;
  statement.table = ParseTableRef(false);
  ExpectWord("ADD");
  const bool list = AcceptSymbol("(");
  do {
    statement.columnDefs.push_back(ParseColumnDef(false));
  } while (list && AcceptSymbol(","));
  if (list) ExpectSymbol(")");
  return statement;
}

Statement Parser::ParseCreate() {
  Statement statement;
  ExpectWord("CREATE");
  if (AcceptWord("OR")) {
    ExpectWord("REPLACE");
    statement.orReplace = true;
  }
  if (AcceptWord("GLOBAL")) {
    ExpectWord("TEMPORARY");
    statement.temporary = true;
  }
  if (AcceptWord("UNIQUE")) statement.unique = true;
  // CREATE [PUBLIC] DATABASE LINK name [CONNECT TO user IDENTIFIED BY password] USING 'database':
  // the linked database is a file; the account clause names no one there and is not kept.
  if (AcceptWord("PUBLIC") || IsWord("DATABASE")) {
    ExpectWord("DATABASE");
    ExpectWord("LINK");
    statement.kind = StatementKind::CreateDatabaseLink;
    statement.objectName = {ParseIdent()};
    if (AcceptWord("CONNECT")) {
      ExpectWord("TO");
      ParseIdent();
      if (AcceptWord("IDENTIFIED")) {
        ExpectWord("BY");
        ParseIdent();
      }
    }
    ExpectWord("USING");
    const Token& target = Next();
    if (target.type != TokenType::String) Fail("expected the linked database as a string");
    statement.linkTarget = target.text;
    return statement;
  }
  if (AcceptWord("SEQUENCE")) {
    statement.kind = StatementKind::CreateSequence;
    statement.objectName = ParseName();
    bool minSet = false;
    long long minValue = 1;
    while (!AtEnd() && !IsSymbol(";")) {
      auto number = [&]() {
        bool negative = AcceptSymbol("-");
        const Token& token = Next();
        if (token.type != TokenType::Number) Fail("expected a number");
        long long value = std::stoll(token.text);
        return negative ? -value : value;
      };
      if (AcceptWord("START")) {
        ExpectWord("WITH");
        statement.start = number();
        minSet = true;
        minValue = statement.start;
      } else if (AcceptWord("INCREMENT")) {
        ExpectWord("BY");
        statement.increment = number();
      } else if (AcceptWord("MINVALUE") || AcceptWord("MAXVALUE") || AcceptWord("CACHE")) {
        if (Peek().type == TokenType::Number || IsSymbol("-")) number();
      } else if (AcceptWord("NOCACHE") || AcceptWord("NOCYCLE") || AcceptWord("CYCLE") || AcceptWord("ORDER") ||
                 AcceptWord("NOORDER") || AcceptWord("NOMINVALUE") || AcceptWord("NOMAXVALUE")) {
      } else {
        Fail("unsupported sequence option");
      }
    }
    if (!minSet) statement.start = minValue;
    return statement;
  }
  if (AcceptWord("VIEW") || (AcceptWord("FORCE") && AcceptWord("VIEW"))) {
    statement.kind = StatementKind::CreateView;
    statement.objectName = ParseName();
    if (IsSymbol("(")) statement.columns = ParseIdentList();
    ExpectWord("AS");
    statement.select = ParseSelect();
    if (AcceptWord("WITH")) {
      AcceptWord("READ");
      AcceptWord("ONLY");
    }
    return statement;
  }
  if (AcceptWord("INDEX")) {
    statement.kind = StatementKind::CreateIndex;
    statement.objectName = ParseName();
    ExpectWord("ON");
    statement.table = ParseTableRef(false);
    ExpectSymbol("(");
    do {
      // A plain column, or an expression of the row's columns (a function-based index, such as
      // one that takes a null as a value of its own: NVL(serie, 0)).
      const bool plain = (Peek().type == TokenType::Word || Peek().type == TokenType::Quoted) &&
                         (IsSymbol(",", 1) || IsSymbol(")", 1) || IsWord("ASC", 1) || IsWord("DESC", 1));
      if (plain) {
        statement.columns.push_back(ParseIdent());
        statement.indexExpressions.push_back(nullptr);
      } else {
        statement.columns.push_back(Ident{});
        statement.indexExpressions.push_back(ParseExpr());
      }
      bool descending = AcceptWord("DESC");
      if (!descending) AcceptWord("ASC");
      statement.indexDescending.push_back(descending);
    } while (AcceptSymbol(","));
    ExpectSymbol(")");
    // A partial index (the rows its condition keeps), for a column that is mostly null: the
    // engines underneath then index what Oracle's index of a nullable column holds.
    if (AcceptWord("WHERE")) statement.where = ParseExpr();
    while (!AtEnd() && !IsSymbol(";")) Next();  // TABLESPACE and storage clauses
    return statement;
  }
  ExpectWord("TABLE");
  statement.kind = StatementKind::CreateTable;
  statement.table = ParseTableRef(false);
  if (AcceptWord("AS")) {
    statement.select = ParseSelect();
    return statement;
  }
  ExpectSymbol("(");
  do {
    if (AcceptWord("CONSTRAINT")) ParseIdent();
    if (AcceptWord("PRIMARY")) {
      ExpectWord("KEY");
      statement.primaryKey = ParseIdentList();
      continue;
    }
    if (AcceptWord("UNIQUE")) {
      statement.uniqueKeys.push_back(ParseIdentList());
      continue;
    }
    if (IsWord("FOREIGN") || IsWord("CHECK")) {
      int depth = 0;  // constraints the engine does not enforce for the stand-in are skipped
      while (!AtEnd() && !(depth == 0 && (IsSymbol(",") || IsSymbol(")")))) {
        if (IsSymbol("(")) ++depth;
        if (IsSymbol(")")) --depth;
        Next();
      }
      continue;
    }
    statement.columnDefs.push_back(ParseColumnDef(true));
  } while (AcceptSymbol(","));
  ExpectSymbol(")");
  if (AcceptWord("ON")) {
    ExpectWord("COMMIT");
    // Rows of a session table live until the session ends; emptying them at every commit
    // (each autocommitted statement here) is not supported.
    if (IsWord("DELETE")) Fail("ON COMMIT DELETE ROWS (use ON COMMIT PRESERVE ROWS)");
    ExpectWord("PRESERVE");
    ExpectWord("ROWS");
  }
  while (!AtEnd() && !IsSymbol(";")) Next();  // TABLESPACE and storage clauses
  return statement;
}

}  // namespace korva::sql
