#pragma once
// The tree of an anonymous PL/SQL block.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/connection.h"

namespace korva::sql {
struct Translation;
}

namespace korva::sql::plsql {

struct Block;
struct Statement;
using StatementPtr = std::unique_ptr<Statement>;
using StatementList = std::vector<StatementPtr>;

struct Declaration {
  std::string name;  // upper case
  enum class Kind { Variable, Constant, Exception, Cursor } kind = Kind::Variable;
  ColumnKind type = ColumnKind::Unknown;
  std::string typeText;  // as declared: NUMBER(10), VARCHAR2(40), x.y%TYPE
  ast::ExprPtr initial;
  ast::SelectPtr cursor;  // CURSOR c IS SELECT ...
  std::string cursorText;
};

struct Handler {
  std::vector<std::string> exceptions;  // upper case names; OTHERS catches all
  StatementList body;
};

enum class StatementKind {
  Null,
  Assign,      // target = name, expr
  If,          // conditions[i] -> branches[i]; elseBranch
  ForRange,    // loopVar, low, high, reverse, body
  ForQuery,    // loopVar, query (or cursor name), body
  While,       // condition, body
  Loop,        // body
  Exit,        // condition (optional)
  Sql,         // an SQL statement (DML or SELECT INTO)
  Call,        // procedure call: name, args
  Raise,       // name (empty = re-raise)
  Commit,
  Rollback,
  Block,       // nested block
  Return,
};

struct Statement {
  StatementKind kind = StatementKind::Null;
  size_t offset = 0;
  ast::ExprPtr target;  // Assign: a variable, record field or :bind
  ast::ExprPtr expr;
  std::vector<ast::ExprPtr> conditions;
  std::vector<StatementList> branches;
  StatementList elseBranch;
  bool hasElse = false;
  std::string loopVar;
  ast::ExprPtr low, high;
  bool reverse = false;
  std::string cursorName;
  StatementList body;
  ast::Name name;
  std::string dblink;  // Call: name@DBLINK, the procedure run at the linked database (upper case)
  std::vector<ast::ExprPtr> args;
  std::vector<std::string> argNames;  // named notation (p => v); empty entries for positional
  std::unique_ptr<ast::Statement> sql;  // Sql and ForQuery (a SELECT)
  std::string sqlText;                  // the statement's own text, for messages
  std::shared_ptr<Block> block;
};

// The translations of the SQL inside one block, by the node that holds it. The block's text and
// declarations fix each of them, so every run of the block shares them until the schema they
// were translated against changes (the connection's translation cache `generation`).
class TranslationMemo {
 public:
  std::shared_ptr<const Translation> Find(const void* node, uint64_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (generation != generation_) {
      translations_.clear();
      generation_ = generation;
      return nullptr;
    }
    auto found = translations_.find(node);
    return found == translations_.end() ? nullptr : found->second;
  }
  void Store(const void* node, uint64_t generation, std::shared_ptr<const Translation> translation) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (generation == generation_) translations_.emplace(node, std::move(translation));
  }

 private:
  std::mutex mutex_;
  uint64_t generation_ = 0;
  std::unordered_map<const void*, std::shared_ptr<const Translation>> translations_;
};

struct Block {
  std::vector<Declaration> declarations;
  StatementList body;
  std::vector<Handler> handlers;
  std::vector<std::string> hostParams;  // :NAME binds in order of appearance (outermost block only)
  std::string text;                      // the whole block, for messages
  // Shared by every run of the outermost block (nested blocks use their outermost block's).
  std::shared_ptr<TranslationMemo> translations = std::make_shared<TranslationMemo>();
};

}  // namespace korva::sql::plsql
