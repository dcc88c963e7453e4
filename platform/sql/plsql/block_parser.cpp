/*
 * Turns the tokens of one anonymous PL/SQL block into a tree of Block, Declaration, Handler and
 * Statement nodes. BlockParser drives the shared SQL Parser: it recognises the block's own
 * keywords itself and hands expressions, names and whole SQL statements to that parser, so both
 * move the same cursor. ParseBlockBody and ParseStatement call each other for nested blocks, and
 * lists of statements end at a keyword which their caller then consumes. Syntax outside the
 * supported set ends in Parser::Fail, so a caller gets a complete tree or an exception.
 */
#include "platform/sql/plsql/block_parser.h"

#include <algorithm>

#include "platform/sql/parser.h"
#include "platform/sql/sql_error.h"

namespace korva::sql::plsql {
namespace {

class BlockParser {
 public:
  // Keeps a reference to the text, not a copy, so the caller's string has to outlive the parser.
  // The tokens are moved into the Parser and are no longer the caller's to read.
  BlockParser(const std::string& text, std::vector<Token> tokens) : text_(text), parser_(text, std::move(tokens)) {}

  // The final ';' and the '/' are both optional, but whatever follows them is an error, so a
  // second statement after the block cannot be dropped unnoticed.
  std::shared_ptr<Block> ParseTop() {
    auto block = ParseBlockBody();
    parser_.AcceptSymbol(";");
    // SQL*Plus ends a block with a lone '/'.
    parser_.AcceptSymbol("/");
    if (!parser_.AtEnd()) parser_.Fail("unexpected text after the block");
    return block;
  }

 private:
  std::shared_ptr<Block> ParseBlockBody() {
    auto block = std::make_shared<Block>();
    // A nested block gets the whole outer text too, not its own slice, because text_ is the text
    // this parser was built with.
    block->text = text_;
    if (parser_.AcceptWord("DECLARE")) {
      while (!parser_.IsWord("BEGIN")) {
        if (parser_.AtEnd()) parser_.Fail("expected BEGIN");
        ParseDeclaration(*block);
      }
    }
    parser_.ExpectWord("BEGIN");
    // Both terminators are needed: EXCEPTION opens the handlers, while END closes a block that has
    // none. Neither is consumed by ParseStatements.
    block->body = ParseStatements({"EXCEPTION", "END"});
    if (parser_.AcceptWord("EXCEPTION")) {
      while (parser_.AcceptWord("WHEN")) {
        Handler handler;
        do {
          // Only the last part of a dotted name is kept, so PKG.MY_ERROR is stored as MY_ERROR.
          // RAISE in the interpreter also takes the last part, and the two have to agree for a
          // handler to match.
          handler.exceptions.push_back(parser_.ParseName().back().name);
        } while (parser_.AcceptWord("OR"));
        parser_.ExpectWord("THEN");
        // The next WHEN ends this handler's body and lets the outer loop start another handler,
        // while END finishes the whole section.
        handler.body = ParseStatements({"WHEN", "END"});
        block->handlers.push_back(std::move(handler));
      }
    }
    parser_.ExpectWord("END");
    // Skips an optional block name, as in "END main;". IF and LOOP are left in place, so a stray
    // "END IF" fails at the caller's next check instead of passing as a block named IF.
    if (parser_.Peek().type == TokenType::Word && !parser_.IsWord("IF") && !parser_.IsWord("LOOP")) parser_.Next();
    return block;
  }

  void ParseDeclaration(Block& block) {
    if (parser_.AcceptWord("PRAGMA")) {
      while (!parser_.AtEnd() && !parser_.IsSymbol(";")) parser_.Next();
      parser_.ExpectSymbol(";");
      return;
    }
    Declaration declaration;
    if (parser_.AcceptWord("CURSOR")) {
      declaration.kind = Declaration::Kind::Cursor;
      declaration.name = parser_.ParseIdent().name;
      if (parser_.IsSymbol("(")) parser_.Fail("cursor parameters");
      parser_.ExpectWord("IS");
      // The position is taken after IS and before the query, so cursorText holds the SELECT alone,
      // without the cursor's name or the closing semicolon.
      size_t start = parser_.Position();
      declaration.cursor = parser_.ParseSelect();
      declaration.cursorText = parser_.RawText(start, parser_.Position());
      parser_.ExpectSymbol(";");
      block.declarations.push_back(std::move(declaration));
      return;
    }
    // These words have to be refused before ParseIdent below, which reads the next word as the
    // name of a variable being declared.
    if (parser_.IsWord("TYPE") || parser_.IsWord("SUBTYPE") || parser_.IsWord("FUNCTION") || parser_.IsWord("PROCEDURE"))
      parser_.Fail("declaration of " + parser_.Peek().upper + " in a block");
    declaration.name = parser_.ParseIdent().name;
    if (parser_.AcceptWord("EXCEPTION")) {
      declaration.kind = Declaration::Kind::Exception;
      parser_.ExpectSymbol(";");
      block.declarations.push_back(std::move(declaration));
      return;
    }
    if (parser_.AcceptWord("CONSTANT")) declaration.kind = Declaration::Kind::Constant;
    size_t typeStart = parser_.Position();
    std::string type = parser_.ParseIdent().name;
    while (parser_.IsSymbol(".")) {
      parser_.Next();
      type += '.';
      type += parser_.ParseIdent().name;
    }
    if (parser_.AcceptSymbol("%")) {
      type += '%';
      type += parser_.ParseIdent().name;
    }
    if (parser_.IsSymbol("(")) {
      while (!parser_.AtEnd() && !parser_.IsSymbol(")")) parser_.Next();
      parser_.ExpectSymbol(")");
    }
    // The type is rebuilt from the source with its bracketed size, in upper case and without
    // spaces: "number (15, 2)" becomes "NUMBER(15,2)". The interpreter compares and searches this
    // text directly, for instance for a trailing "%TYPE", so the normal form matters.
    declaration.typeText = parser_.SourceText(typeStart, parser_.Position());
    if (parser_.AcceptWord("NOT")) parser_.ExpectWord("NULL");
    if (parser_.AcceptSymbol(":=") || parser_.AcceptWord("DEFAULT")) declaration.initial = parser_.ParseExpr();
    parser_.ExpectSymbol(";");
    block.declarations.push_back(std::move(declaration));
  }

  bool AtAny(const std::vector<const char*>& words) const {
    for (const char* word : words)
      if (parser_.IsWord(word)) return true;
    return false;
  }

  // Terminators are tested only between statements and are not consumed. An END that belongs to an
  // inner IF or loop has already been taken by that statement's own parsing, so the one found here
  // closes the caller's construct. The end-of-text test stops the loop when the closing keyword is
  // missing.
  StatementList ParseStatements(const std::vector<const char*>& terminators) {
    StatementList list;
    while (!AtAny(terminators)) {
      if (parser_.AtEnd()) parser_.Fail("unterminated block");
      list.push_back(ParseStatement());
    }
    return list;
  }

  // Shared by FOR, WHILE and plain LOOP. It consumes everything from LOOP to the semicolon after
  // "END LOOP" and its optional label, so callers must not expect another semicolon.
  StatementList ParseLoopBody() {
    parser_.ExpectWord("LOOP");
    StatementList body = ParseStatements({"END"});
    parser_.ExpectWord("END");
    parser_.ExpectWord("LOOP");
    if (parser_.Peek().type == TokenType::Word) parser_.Next();  // label
    parser_.ExpectSymbol(";");
    return body;
  }

  StatementPtr ParseStatement() {
    // Counts one level for as long as this statement is being parsed, children included. Deeply
    // nested blocks, branches or loops therefore reach kMaxNesting and fail with an error instead
    // of exhausting the stack.
    Parser::Nesting nesting(parser_, 1);
    auto statement = std::make_unique<Statement>();
    statement->offset = parser_.Peek().offset;
    // Labels <<name>> are accepted and ignored.
    if (parser_.IsSymbol("<") && parser_.IsSymbol("<", 1)) {
      // The lexer delivers "<<" as two "<" symbols, hence two steps here and two checks for ">"
      // after the name. The labelled statement is then parsed by a fresh call, so its offset
      // points past the label.
      parser_.Next();
      parser_.Next();
      parser_.ParseIdent();
      parser_.ExpectSymbol(">");
      parser_.ExpectSymbol(">");
      return ParseStatement();
    }
    if (parser_.AcceptWord("NULL")) {
      parser_.ExpectSymbol(";");
      // The node's default kind is already Null, so it is returned as it stands. The LOCK branch
      // below relies on the same default.
      return statement;
    }
    // LOCK TABLE name [, name ...] IN mode MODE [NOWAIT]: does nothing here, as the statement
    // does outside a block (the session's own transaction is what serialises writers on SQLite).
    if (parser_.AcceptWord("LOCK")) {
      parser_.ExpectWord("TABLE");
      parser_.ParseName();
      while (parser_.AcceptSymbol(",")) parser_.ParseName();
      parser_.ExpectWord("IN");
      while (!parser_.AtEnd() && !parser_.IsWord("MODE")) parser_.Next();
      parser_.ExpectWord("MODE");
      parser_.AcceptWord("NOWAIT");
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.IsWord("BEGIN") || parser_.IsWord("DECLARE")) {
      statement->kind = StatementKind::Block;
      // BEGIN or DECLARE was only looked at, not consumed, because ParseBlockBody reads those
      // words itself.
      statement->block = ParseBlockBody();
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.AcceptWord("IF")) {
      statement->kind = StatementKind::If;
      do {
        statement->conditions.push_back(parser_.ParseExpr());
        parser_.ExpectWord("THEN");
        // conditions and branches grow together, one entry each per IF or ELSIF. The interpreter
        // pairs them by index, so they must keep equal lengths.
        statement->branches.push_back(ParseStatements({"ELSIF", "ELSE", "END"}));
      } while (parser_.AcceptWord("ELSIF"));
      if (parser_.AcceptWord("ELSE")) {
        statement->hasElse = true;
        statement->elseBranch = ParseStatements({"END"});
      }
      parser_.ExpectWord("END");
      parser_.ExpectWord("IF");
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.AcceptWord("FOR")) {
      statement->loopVar = parser_.ParseIdent().name;
      parser_.ExpectWord("IN");
      // A cursor's query in brackets, or a range whose low bound opens with a bracket:
      // "FOR i IN (v_primeiro + 1) .. v_ultimo".
      if (parser_.IsBracketedQuery()) {
        statement->kind = StatementKind::ForQuery;
        // Steps over the opening bracket before the position is noted, so sqlText is the bare
        // query and can be translated as a statement of its own.
        parser_.Next();
        size_t start = parser_.Position();
        statement->sql = std::make_unique<ast::Statement>();
        statement->sql->kind = ast::StatementKind::Select;
        statement->sql->select = parser_.ParseSelect();
        statement->sqlText = parser_.RawText(start, parser_.Position());
        parser_.ExpectSymbol(")");
      } else if (parser_.Peek().type == TokenType::Word && parser_.IsWord("LOOP", 1)) {
        // A single word directly followed by LOOP is a cursor name, as in "FOR r IN c_items LOOP".
        // A range such as "FOR i IN v_first .. v_last LOOP" has ".." after its first word and goes
        // to the last case.
        statement->kind = StatementKind::ForQuery;
        statement->cursorName = parser_.ParseIdent().name;
      } else {
        statement->kind = StatementKind::ForRange;
        statement->reverse = parser_.AcceptWord("REVERSE");
        statement->low = parser_.ParseExpr();
        parser_.ExpectSymbol("..");
        statement->high = parser_.ParseExpr();
      }
      statement->body = ParseLoopBody();
      return statement;
    }
    if (parser_.AcceptWord("WHILE")) {
      statement->kind = StatementKind::While;
      statement->expr = parser_.ParseExpr();
      statement->body = ParseLoopBody();
      return statement;
    }
    if (parser_.IsWord("LOOP")) {
      statement->kind = StatementKind::Loop;
      statement->body = ParseLoopBody();
      return statement;
    }
    if (parser_.AcceptWord("EXIT")) {
      statement->kind = StatementKind::Exit;
      if (parser_.AcceptWord("WHEN")) statement->expr = parser_.ParseExpr();
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.AcceptWord("RETURN")) {
      statement->kind = StatementKind::Return;
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.AcceptWord("RAISE")) {
      statement->kind = StatementKind::Raise;
      if (!parser_.IsSymbol(";")) statement->name = parser_.ParseName();
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.IsWord("COMMIT") || parser_.IsWord("ROLLBACK")) {
      statement->kind = parser_.Next().upper == "COMMIT" ? StatementKind::Commit : StatementKind::Rollback;
      parser_.AcceptWord("WORK");
      // ROLLBACK TO is refused because a Rollback node has no place for a savepoint name and would
      // run as a full rollback.
      if (parser_.IsWord("TO")) parser_.Fail("ROLLBACK TO SAVEPOINT");
      parser_.ExpectSymbol(";");
      return statement;
    }
    if (parser_.IsWord("SELECT") || parser_.IsWord("INSERT") || parser_.IsWord("UPDATE") || parser_.IsWord("DELETE")) {
      statement->kind = StatementKind::Sql;
      size_t start = parser_.Position();
      statement->sql = std::make_unique<ast::Statement>(parser_.ParseDml());
      // Taken after ParseDml has stopped at the end of the statement, so the text leaves out the
      // semicolon.
      statement->sqlText = parser_.RawText(start, parser_.Position());
      parser_.ExpectSymbol(";");
      return statement;
    }
    // Refused by name here, since otherwise they would fall through to the assignment or call case
    // below and be read as the name of a procedure.
    for (const char* word : {"OPEN", "FETCH", "CLOSE", "EXECUTE", "GOTO", "CASE", "MERGE", "SAVEPOINT", "FORALL"}) {
      if (parser_.IsWord(word)) parser_.Fail(std::string(word) + " in a block");
    }
    // Assignment or procedure call.
    if (parser_.Peek().type == TokenType::Param) {
      statement->kind = StatementKind::Assign;
      statement->target = parser_.ParseExpr();
      parser_.ExpectSymbol(":=");
      statement->expr = parser_.ParseExpr();
      parser_.ExpectSymbol(";");
      return statement;
    }
    // An assignment and a call both start with a name, so the name is read first and the next
    // symbol decides between them.
    ast::Name name = parser_.ParseName();
    if (parser_.AcceptSymbol(":=")) {
      statement->kind = StatementKind::Assign;
      // The name is wrapped in a Column expression because the interpreter's Assign accepts only
      // Column and Param targets.
      auto target = std::make_unique<ast::Expr>();
      target->kind = ast::ExprKind::Column;
      target->parts = std::move(name);
      statement->target = std::move(target);
      statement->expr = parser_.ParseExpr();
      parser_.ExpectSymbol(";");
      return statement;
    }
    statement->kind = StatementKind::Call;
    statement->name = std::move(name);
    if (parser_.AcceptSymbol("@")) statement->dblink = parser_.ParseIdent().name;
    // Covers "p;" and "p();" alike: the second test consumes the closing bracket of an empty list,
    // so the argument loop is entered only when there is an argument to read.
    if (parser_.AcceptSymbol("(") && !parser_.AcceptSymbol(")")) {
      do {
        std::string argName;
        if (parser_.Peek().type == TokenType::Word && parser_.IsSymbol("=>", 1)) {
          // Upper case, as the interpreter compares it with the upper-cased parameter name.
          // argNames gets an entry for positional arguments too, so that argNames[i] always
          // belongs to args[i].
          argName = parser_.Next().upper;
          parser_.Next();
        }
        statement->argNames.push_back(argName);
        statement->args.push_back(parser_.ParseExpr());
      } while (parser_.AcceptSymbol(","));
      parser_.ExpectSymbol(")");
    }
    parser_.ExpectSymbol(";");
    return statement;
  }

  const std::string& text_;
  Parser parser_;
};

}  // namespace

// The bind names are collected before the tokens are moved into the parser, which would leave
// nothing to scan. Repeats are dropped and first appearance sets the order: binds A, B, A give the
// list A, B. The scan covers the whole text, so binds inside nested blocks end up on the outermost
// block.
std::shared_ptr<const Block> ParseBlock(const std::string& text, std::vector<Token> tokens) {
  std::vector<std::string> hostParams;
  for (const auto& token : tokens)
    if (token.type == TokenType::Param && std::find(hostParams.begin(), hostParams.end(), token.text) == hostParams.end())
      hostParams.push_back(token.text);
  BlockParser parser(text, std::move(tokens));
  auto block = parser.ParseTop();
  block->hostParams = std::move(hostParams);
  return block;
}

}  // namespace korva::sql::plsql
