#include "platform/sql/schema_plan.h"

#include <map>
#include <set>

#include "platform/base/exceptions.h"
#include "platform/sql/lexer.h"
#include "platform/sql/parser.h"

namespace korva::sql {

using namespace ast;

namespace {

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A table as SQLite compares its names: the parts joined with '.', in any case.
std::string TableKey(const Name& name) {
  std::string key;
  for (const Ident& part : name) {
    if (!key.empty()) key += '.';
    key += part.name;
  }
  return UpperAscii(key);
}

// The names a statement's text holds, upper case: each word and quoted name, and of a quoted
// name with dots its last part too.
std::set<std::string> NamesIn(const std::vector<Token>& tokens) {
  std::set<std::string> names;
  for (const Token& token : tokens) {
    if (token.type == TokenType::Word) names.insert(token.upper);
    if (token.type != TokenType::Quoted) continue;
    const std::string name = UpperAscii(token.text);
    names.insert(name);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) names.insert(name.substr(dot + 1));
  }
  return names;
}

// A table the script created, while its ALTERs may still fold into its CREATE TABLE.
struct OpenTable {
  size_t create = 0;
  std::string name;                // its last name part, upper case
  std::set<std::string> columns;   // upper case: the CREATE TABLE's and those folded in so far
  std::set<std::string> indexed;   // upper case: columns CREATE INDEXes named on it since then
  bool open = true;
};

class Planner {
 public:
  explicit Planner(SchemaPlan& plan) : plan_(plan) {}

  void Step(size_t index, const std::set<std::string>& names) {
    const Statement* statement = plan_.statements[index].get();
    if (statement == nullptr) return CloseAll();
    switch (statement->kind) {
      case StatementKind::CreateTable: return CreateTable(index, *statement);
      case StatementKind::CreateSequence:
      case StatementKind::CreateView: return;
      case StatementKind::CreateIndex: return CreateIndex(*statement, names);
      case StatementKind::AlterTableAdd: return AlterTable(index, *statement);
      case StatementKind::Insert:
      case StatementKind::Update:
      case StatementKind::Delete:
        if (names.count("SELECT")) return CloseAll();
        for (auto& [key, table] : tables_)
          if (names.count(table.name)) table.open = false;
        return;
      default: return CloseAll();
    }
  }

 private:
  void CloseAll() {
    for (auto& [key, table] : tables_) table.open = false;
  }

  void CreateTable(size_t index, const Statement& statement) {
    if (statement.select) return CloseAll();
    const std::string key = TableKey(statement.table.name);
    if (statement.temporary || !statement.table.dblink.empty()) {
      if (auto found = tables_.find(key); found != tables_.end()) found->second.open = false;
      return;
    }
    OpenTable table;
    table.create = index;
    table.name = UpperAscii(statement.table.name.back().name);
    for (const ColumnDef& column : statement.columnDefs) table.columns.insert(UpperAscii(column.name.name));
    tables_[key] = std::move(table);
  }

  // An index names its table as the index statement wrote it: every table of that last name
  // counts every name the statement's text holds (its columns, and those its expressions and its
  // condition read), so that no column an index may read is folded in before it.
  void CreateIndex(const Statement& statement, const std::set<std::string>& names) {
    const std::string name = UpperAscii(statement.table.name.back().name);
    for (auto& [key, table] : tables_)
      if (table.name == name) table.indexed.insert(names.begin(), names.end());
  }

  void AlterTable(size_t index, const Statement& statement) {
    if (!statement.table.dblink.empty()) return;
    const auto found = tables_.find(TableKey(statement.table.name));
    if (found == tables_.end() || !found->second.open) return;
    OpenTable& table = found->second;
    std::set<std::string> added;
    for (const ColumnDef& column : statement.columnDefs) {
      const std::string name = UpperAscii(column.name.name);
      if (table.columns.count(name) || table.indexed.count(name) || !added.insert(name).second) {
        table.open = false;
        return;
      }
    }
    table.columns.insert(added.begin(), added.end());
    plan_.steps[table.create].kind = SchemaStep::Kind::Create;
    plan_.steps[table.create].added.push_back(index);
    plan_.steps[index].kind = SchemaStep::Kind::Added;
    plan_.steps[index].create = table.create;
  }

  SchemaPlan& plan_;
  std::map<std::string, OpenTable> tables_;
};

}  // namespace

SchemaPlan PlanSchema(const std::vector<std::string>& texts) {
  SchemaPlan plan;
  plan.statements.resize(texts.size());
  plan.steps.resize(texts.size());
  Planner planner(plan);
  for (size_t i = 0; i < texts.size(); ++i) {
    std::set<std::string> names;
    try {
      std::vector<Token> tokens = Lex(texts[i]);
      const Token& first = tokens.front();
      const bool block = first.type == TokenType::Word && (first.upper == "BEGIN" || first.upper == "DECLARE");
      // Only the names of a row statement and of an index decide anything.
      const bool named = first.type == TokenType::Word && (first.upper == "INSERT" || first.upper == "UPDATE" ||
                                                           first.upper == "DELETE" || first.upper == "CREATE");
      if (!block) {
        if (named) names = NamesIn(tokens);
        Parser parser(texts[i], std::move(tokens));
        plan.statements[i] = std::make_unique<Statement>(parser.ParseStatement());
      }
    } catch (const EDatabaseError&) {
      // Run as it is, it raises the same error where it stands in the script.
    }
    planner.Step(i, names);
  }
  return plan;
}

}  // namespace korva::sql
