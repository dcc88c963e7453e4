/*
 * Runs a parsed PL/SQL block against a BlockConnection, or checks it without running it. The free
 * RunBlock decides from the tree and the text whether the block may write, opens a BlockScope for
 * its transaction and lets Interpreter walk the statements. Variables live in a stack of frames;
 * expressions and SQL are translated once per node, kept in the block's memo and run with the
 * current variables bound. Errors travel as C++ exceptions until a handler matches, while EXIT and
 * RETURN travel as Flow values. Check mode walks every branch through the same translation code
 * but steps no statement.
 */
#include "platform/sql/plsql/interpreter.h"

#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/base/decimal_arithmetic.h"
#include "platform/sql/block_connection.h"
#include "platform/sql/column_types.h"
#include "platform/sql/lexer.h"
#include "platform/sql/nls.h"
#include "platform/sql/result_text.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/stored_value.h"
#include "platform/sql/translation.h"

namespace korva::sql::plsql {
namespace {

using ast::ExprKind;

// Oracle's predefined exceptions by name and code.
const std::map<std::string, int>& PredefinedExceptions() {
  // Codes are stored as positive numbers. Handle searches this map by code to name a database
  // error, so two entries must not share a code. A name added here also needs a message in the
  // Raise case of RunStatement, which looks it up with at() and throws when it is missing.
  static const std::map<std::string, int> exceptions = {
      {"NO_DATA_FOUND", 1403}, {"TOO_MANY_ROWS", 1422},  {"DUP_VAL_ON_INDEX", 1}, {"ZERO_DIVIDE", 1476},
      {"INVALID_NUMBER", 1722}, {"VALUE_ERROR", 6502},   {"CURSOR_ALREADY_OPEN", 6511}, {"INVALID_CURSOR", 1001},
  };
  return exceptions;
}

// A user-declared exception raised with RAISE name.
class UserException : public EDatabaseError {
 public:
  // Every user exception carries the code 6510, so the code cannot tell two of them apart; Handle
  // matches them by Name() instead. Being an EDatabaseError, one that no handler takes leaves the
  // block like any other database error.
  explicit UserException(std::string name)
      : EDatabaseError("ORA-06510: PL/SQL: unhandled user-defined exception " + name, 6510), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// One type for three shapes: a plain variable uses value, kind and scale; the record of a cursor
// loop sets isRecord and uses the two field maps; a declared cursor sets only the cursor pointer.
// Code that looks a name up has to test which shape it got.
struct Variable {
  Variant value = Variant::Null();
  ColumnKind kind = ColumnKind::Unknown;
  int scale = -1;  // decimals a NUMBER(p,s) or integer variable keeps; -1 keeps every digit
  bool constant = false;
  bool isRecord = false;
  std::map<std::string, Variant> fields;
  // Fixes which fields the record has, from the query's columns, before the first row is read.
  // fields receives the values row by row, so in check mode it stays empty while fieldKinds is
  // complete.
  std::map<std::string, ColumnKind> fieldKinds;
  // Points into the block's tree and does not own it, so the Block must stay alive while the
  // interpreter runs.
  const Declaration* cursor = nullptr;
};

// The names one block or loop declares. Inner frames hide outer ones, because lookups go from the
// last frame to the first.
struct Frame {
  std::map<std::string, Variable> variables;
  std::map<std::string, bool> exceptions;
};

// What a statement tells the list that ran it. Anything but Normal stops the list; a loop ends on
// Exit and hands Normal on, but passes Return further up.
enum class Flow { Normal, Exit, Return };

// What a block runs in: a transaction of its own when the session has none, else a savepoint in
// the session's transaction. Its own transaction is a writer from the start when the block may
// write, so that it waits for another session's lock instead of failing at its first write after
// a read. An error that leaves the block undoes what it did since it began (or since its last
// COMMIT/ROLLBACK), and never more than that.
//
// A block whose only writes are calls of procedures that write on their own (writesOnItsOwn) opens
// no transaction of its own: those procedures take the lock only for their writes.
class BlockScope {
 public:
  BlockScope(BlockConnection& connection, bool writes, bool opens = true)
      : connection_(connection), writes_(writes), opens_(opens) {}

  // At the start, and again after a COMMIT or ROLLBACK inside the block ended the transaction.
  void Begin() {
    // Worked out afresh on each call, because a COMMIT inside the block can change the answer.
    // With no transaction open the block needs one of its own; with one still open it takes a
    // savepoint, so a later failure undoes only the block's part.
    own_ = !connection_.InTransaction();
    if (own_ && !opens_) return;
    if (own_) connection_.BeginBlockTransaction(writes_);
    else connection_.Savepoint(kSavepoint);
  }

  void End() {
    // Without an open transaction there is nothing left to finish. A scope that was told not to
    // open one must also leave alone a transaction it did not start.
    if (!connection_.InTransaction() || (own_ && !opens_)) return;
    if (own_) connection_.EndBlockTransaction(true);
    else connection_.ReleaseSavepoint(kSavepoint);
  }

  void Undo() {
    if (!connection_.InTransaction() || (own_ && !opens_)) return;
    if (own_) {
      connection_.EndBlockTransaction(false);
      return;
    }
    // Rolling back to a savepoint undoes the changes but leaves the savepoint itself in place, so
    // it still has to be released. The order cannot be swapped: once released, there is nothing to
    // roll back to.
    connection_.RollbackToSavepoint(kSavepoint);
    connection_.ReleaseSavepoint(kSavepoint);
  }

 private:
  static constexpr const char* kSavepoint = "korva_block";
  BlockConnection& connection_;
  bool writes_;
  bool opens_;
  // True when Begin found no transaction. End and Undo depend on it to choose between the
  // transaction and the savepoint, so Begin has to come first.
  bool own_ = false;
};

bool MayWrite(const StatementList& list);

// Whether running the statement may write to the shared database: DML, a procedure call (but
// one that writes nothing shared, or writes on its own), COMMIT or ROLLBACK, in it or in a statement it
// holds. A SELECT INTO and an assignment only read (sequences aside).
bool MayWrite(const Statement& statement) {
  switch (statement.kind) {
    case StatementKind::Sql: return statement.sql && statement.sql->kind != ast::StatementKind::Select;
    case StatementKind::Call: {
      const std::string name = ast::JoinName(statement.name);
      if (name == "RAISE_APPLICATION_ERROR" || name.rfind("DBMS_OUTPUT.", 0) == 0) return false;
      // A procedure that is not registered counts as a writer. The cautious answer costs at most
      // an early write lock, whereas a wrong "no" would start the block as a reader.
      const ServerProcedure* procedure = ServerObjects::Instance().FindProcedure(name);
      return procedure == nullptr || !(procedure->writesNothingShared || procedure->writesOnItsOwn);
    }
    case StatementKind::Commit:
    case StatementKind::Rollback: return true;
    case StatementKind::Block: {
      // Handlers are included although they may not run, since the decision is made before the
      // block starts.
      if (MayWrite(statement.block->body)) return true;
      for (const auto& handler : statement.block->handlers)
        if (MayWrite(handler.body)) return true;
      return false;
    }
    default: break;
  }
  // Statement keeps unused lists empty, so one sweep serves IF, with its branches and elseBranch,
  // and the loops, with their body. Kinds that hold no statements give false.
  for (const auto& branch : statement.branches)
    if (MayWrite(branch)) return true;
  return MayWrite(statement.body) || MayWrite(statement.elseBranch);
}

bool MayWrite(const StatementList& list) {
  for (const auto& statement : list)
    if (MayWrite(*statement)) return true;
  return false;
}

bool CallsOwnWriter(const StatementList& list);

// Whether the statement calls a procedure that writes on its own, in it or in a statement it holds.
bool CallsOwnWriter(const Statement& statement) {
  if (statement.kind == StatementKind::Call) {
    // An unregistered procedure counts here as not writing on its own, the opposite default to
    // MayWrite. Both choices lead RunBlock to open a transaction in case of doubt.
    const ServerProcedure* procedure = ServerObjects::Instance().FindProcedure(ast::JoinName(statement.name));
    return procedure != nullptr && procedure->writesOnItsOwn;
  }
  if (statement.kind == StatementKind::Block) {
    if (CallsOwnWriter(statement.block->body)) return true;
    for (const auto& handler : statement.block->handlers)
      if (CallsOwnWriter(handler.body)) return true;
    return false;
  }
  for (const auto& branch : statement.branches)
    if (CallsOwnWriter(branch)) return true;
  return CallsOwnWriter(statement.body) || CallsOwnWriter(statement.elseBranch);
}

bool CallsOwnWriter(const StatementList& list) {
  for (const auto& statement : list)
    if (CallsOwnWriter(*statement)) return true;
  return false;
}

// Whether the text draws a sequence (NAME.NEXTVAL) or names a stored function that writes, wherever
// it stands: an assignment, a condition, a SELECT … INTO, a cursor, a declaration's default value or
// a procedure's argument. A name counts as a function's when it is called, or dotted (a function
// named without arguments, as a sequence's stand-in is).
bool NamesWritingRoutine(const std::string& text) {
  const std::vector<Token> tokens = Lex(text);
  const auto isSymbol = [&](size_t at, const char* symbol) {
    return at < tokens.size() && tokens[at].type == TokenType::Symbol && tokens[at].text == symbol;
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type != TokenType::Word) continue;
    // Joins a dotted name into one string. For "S.SEQ.NEXTVAL" at i = 0, end moves from 1 to 3 to
    // 5, name becomes the full text and tokens[4] is NEXTVAL, so the block counts as writing. A
    // lone word NEXTVAL, with end - i equal to 1, does not.
    std::string name = tokens[i].upper;
    size_t end = i + 1;
    while (isSymbol(end, ".") && end + 1 < tokens.size() && tokens[end + 1].type == TokenType::Word) {
      name += "." + tokens[end + 1].upper;
      end += 2;
    }
    if (end - i > 1 && tokens[end - 1].upper == "NEXTVAL") return true;
    if (end - i > 1 || isSymbol(end, "(")) {
      const ServerFunction* function = ServerObjects::Instance().FindFunction(name);
      if (function != nullptr && function->writes) return true;
    }
    // Continues after the whole name, since the loop's own ++i adds the last step. Without this,
    // the tail of a dotted name would be looked up again as if it were a name by itself.
    i = end - 1;
  }
  return false;
}

}  // namespace

// Two complementary tests: the text scan finds writes hidden in expressions and declarations,
// which MayWrite does not look into, and the tree walk finds DML, calls, COMMIT and ROLLBACK. The
// scan reads the whole text, nested blocks included.
bool BlockMayWrite(const Block& block, const std::string& text) {
  if (NamesWritingRoutine(text)) return true;
  if (MayWrite(block.body)) return true;
  for (const auto& handler : block.handlers)
    if (MayWrite(handler.body)) return true;
  return false;
}

namespace {

// Walks the tree for one run or one check. It is also the VariableResolver given to the
// translator: IsVariable says at translation time which names are the block's, and ValueOf
// supplies their values each time the translated statement runs. The two must recognise the same
// names, or a name would be bound without a value.
class Interpreter : public VariableResolver {
 public:
  Interpreter(BlockConnection& connection, BlockScope& scope, const std::string& text,
              const std::map<std::string, Variant>& params, TranslationMemo& translations)
      : connection_(connection), scope_(scope), text_(text), params_(params), translations_(translations) {}

  void Run(const Block& block) { RunBlock(block); }
  const std::map<std::string, Variant>& Params() const { return params_; }
  int64_t RowCount() const { return rowCount_; }

  // Answers for the frames as they stand at the moment of translation, so the frame that holds a
  // name must already be pushed. A record by itself is not a value and gives false; its fields are
  // found through the two-part form, as in r.ID. Three-part names are never variables.
  bool IsVariable(const ast::Name& name, ColumnKind& kind) const override {
    if (name.size() == 1) {
      const std::string& id = name[0].name;
      if (id == "SQL%ROWCOUNT" || id == "SQLCODE") {
        kind = ColumnKind::Integer;
        return true;
      }
      if (id == "SQL%FOUND" || id == "SQL%NOTFOUND") {
        kind = ColumnKind::Integer;
        return true;
      }
      if (id == "SQLERRM") {
        kind = ColumnKind::Text;
        return true;
      }
      if (const Variable* variable = Find(id); variable && !variable->isRecord) {
        kind = variable->kind;
        return true;
      }
      return false;
    }
    if (name.size() == 2) {
      const Variable* record = Find(name[0].name);
      if (!record || !record->isRecord) return false;
      auto field = record->fieldKinds.find(name[1].name);
      if (field == record->fieldKinds.end()) return false;
      kind = field->second;
      return true;
    }
    return false;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason, int code = 6550) const { throw SqlError(text_, reason, code); }

  // ---- variables ----

  const Variable* Find(const std::string& name) const {
    // Innermost frame first, so a variable of a nested block or a loop counter hides an outer one
    // of the same name. Returns null when no frame has it.
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
      auto found = frame->variables.find(name);
      if (found != frame->variables.end()) return &found->second;
    }
    return nullptr;
  }
  Variable* Find(const std::string& name) { return const_cast<Variable*>(static_cast<const Interpreter*>(this)->Find(name)); }

  bool IsUserException(const std::string& name) const {
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame)
      if (frame->exceptions.count(name)) return true;
    return false;
  }

  // The value as the variable's declared type holds it (Oracle's implicit conversions).
  Variant Convert(const Variant& value, ColumnKind kind) const {
    // NULL and the empty string both become NULL, as in Oracle, before any parsing, so an empty
    // text assigned to a number gives NULL rather than a conversion error.
    if (value.IsNullOrEmpty()) return Variant::Null();
    if (value.IsString() && value.RawString().empty()) return Variant::Null();
    double number;
    switch (kind) {
      case ColumnKind::Integer:
      case ColumnKind::Float:
        if (value.IsString()) {
          // Text is read by the session's number conventions. The code 6502 is that of
          // VALUE_ERROR, so a block can catch a bad number by that name.
          if (!ParseNlsNumber(std::string(value.RawString()), number))
            throw OraError(6502, "PL/SQL: numeric or value error: character to number conversion error");
          return Variant(number);
        }
        if (value.IsDate()) return Variant(value.RawDouble());
        return StoredValue(value);
      case ColumnKind::Date:
        if (value.IsString()) {
          if (!ParseNlsDate(std::string(value.RawString()), number))
            throw OraError(1861, "literal does not match format string");
          return Variant::FromDate(number);
        }
        // A plain number is taken as the date's internal double, which is how dates can come back
        // from a query.
        if (value.IsNumeric()) return Variant::FromDate(value.AsDouble());
        return value;
      case ColumnKind::Text:
      case ColumnKind::Memo:
        if (value.IsDate()) return Variant(PlainDate(value.RawDouble()));
        if (value.IsFloat()) {
          // The decimal point becomes a comma, so 3.5 is kept as the text 3,5. Whole-number
          // variants take the branch below and need no such change.
          std::string text = PlainNumber(value.RawDouble());
          for (auto& c : text)
            if (c == '.') c = ',';
          return Variant(text);
        }
        if (value.IsOrdinal()) return Variant(std::to_string(value.RawInt()));
        return value;
      default: return StoredValue(value);
    }
  }

  // The value as the variable keeps it: converted to its type, a number rounded to its scale
  // (halves away from zero), as a NUMBER(15,2) variable keeps 10 / 3 as 3.33.
  Variant Held(const Variable& variable, const Variant& value) const {
    Variant converted = Convert(value, variable.kind);
    // A negative scale means nothing to round. Dates and texts carry that scale as well and pass
    // through, and ordinal values have no decimals to lose.
    if (variable.scale < 0 || !converted.IsNumeric()) return converted;
    if (converted.IsOrdinal()) return converted;
    return Variant(RoundNumber(converted.AsDouble(), variable.scale));
  }

  void Assign(const ast::Expr& target, const Variant& value) {
    // A bind needs no declaration: assigning creates or replaces its entry in params_, which is
    // how results get back to the caller of the block.
    if (target.kind == ExprKind::Param) {
      params_[target.text] = StoredValue(value);
      return;
    }
    if (target.kind != ExprKind::Column) Fail("PLS-00103: invalid assignment target");
    const ast::Name& parts = target.parts;
    if (parts.size() == 1) {
      Variable* variable = Find(parts[0].name);
      if (!variable || variable->isRecord) Fail("PLS-00201: identifier '" + parts[0].name + "' must be declared");
      // Applies to FOR counters as well, which are marked constant. Declare and the loops set
      // value directly and so do not pass through this test.
      if (variable->constant) Fail("PLS-00363: expression '" + parts[0].name + "' cannot be used as an assignment target");
      variable->value = Held(*variable, value);
      return;
    }
    if (parts.size() == 2) {
      Variable* record = Find(parts[0].name);
      if (record && record->isRecord && record->fieldKinds.count(parts[1].name)) {
        // Record fields have a kind but no scale, so a value is converted to the column's type and
        // not rounded.
        record->fields[parts[1].name] = Convert(value, record->fieldKinds[parts[1].name]);
        return;
      }
    }
    Fail("PLS-00201: identifier '" + ast::JoinName(parts) + "' must be declared");
  }

  Variant ValueOf(const std::string& paramName) const {
    // Names that start with '$' belong to the block, the others are host binds. For "$R.ID" the
    // prefix goes and the dot splits it into record R and field ID. A bind the caller did not
    // supply, an unknown variable and an unset field all read as NULL.
    if (paramName.empty() || paramName[0] != '$') {
      auto found = params_.find(paramName);
      return found == params_.end() ? Variant::Null() : found->second;
    }
    std::string name = paramName.substr(1);
    if (name == "SQL%ROWCOUNT") return Variant(static_cast<long long>(rowCount_));
    // Derived from the last rowCount_, so after an UPDATE that changed 3 rows ROWCOUNT is 3, FOUND
    // is 1 and NOTFOUND is 0.
    if (name == "SQL%FOUND") return Variant(rowCount_ > 0 ? 1 : 0);
    if (name == "SQL%NOTFOUND") return Variant(rowCount_ > 0 ? 0 : 1);
    if (name == "SQLCODE") return Variant(static_cast<long long>(errorCode_));
    if (name == "SQLERRM") return errorMessage_.empty() ? Variant("ORA-0000: normal, successful completion") : Variant(errorMessage_);
    size_t dot = name.find('.');
    if (dot != std::string::npos) {
      const Variable* record = Find(name.substr(0, dot));
      if (record) {
        auto field = record->fields.find(name.substr(dot + 1));
        if (field != record->fields.end()) return field->second;
      }
      return Variant::Null();
    }
    const Variable* variable = Find(name);
    return variable ? variable->value : Variant::Null();
  }

  // ---- running SQL ----

  std::shared_ptr<const Translation> TranslationOf(const void* node, const std::function<Translation()>& make) {
    // The generation is read once, before translating, and used for both the lookup and the store.
    // The memo drops a translation whose generation is no longer its current one, so a schema
    // change noticed meanwhile does not leave an outdated entry. The node's address is the key,
    // which is why the memo belongs to the block that owns the nodes.
    const uint64_t generation = connection_.Session().CacheGeneration();
    if (auto found = translations_.Find(node, generation)) return found;
    auto translation = std::make_shared<const Translation>(make());
    translations_.Store(node, generation, translation);
    return translation;
  }

  // A statement with the block's values bound.
  class Running {
   public:
    // Values are read when the object is built, in the order of paramNames, so later assignments
    // do not affect a statement already running. The translation is held as a shared pointer, so
    // it stays alive even if the memo is cleared during the run.
    Running(Interpreter& owner, const std::shared_ptr<const Translation>& translation, const std::string& text)
        : translation_(translation) {
      std::vector<Variant> values;
      values.reserve(translation->paramNames.size());
      for (size_t i = 0; i < translation->paramNames.size(); ++i) {
        Variant value = owner.ValueOf(translation->paramNames[i]);
        ColumnKind hint = translation->paramHints[i];
        // A text bound where a number or date is expected is converted by the same rules as an
        // assignment, so '10,5' compares as a number. Other values and empty texts are bound as
        // they are.
        if (value.IsString() && !value.RawString().empty() && hint != ColumnKind::Unknown)
          value = owner.Convert(value, hint);
        values.push_back(std::move(value));
      }
      run_ = owner.connection_.RunTranslated(translation, text, values);
    }
    bool Step() { return run_->Step(); }
    Variant Value(size_t index) const {
      ColumnKind kind = index < translation_->columns.size() ? translation_->columns[index].kind : ColumnKind::Unknown;
      Variant value = run_->Value(index);
      // A date column can come back as a bare number; the column's translated kind turns it into a
      // date again. Columns beyond the translated list have kind Unknown and are left alone.
      if (kind == ColumnKind::Date && value.IsNumeric()) return Variant::FromDate(value.AsDouble());
      return value;
    }
    size_t ColumnCount() const { return run_->ColumnCount(); }
    std::string ColumnName(size_t index) const { return run_->ColumnName(index); }
    int64_t RowsAffected() const { return run_->RowsAffected(); }

   private:
    std::shared_ptr<const Translation> translation_;
    std::unique_ptr<TranslatedRun> run_;
  };

  Variant Evaluate(const ast::Expr& expr) {
    switch (expr.kind) {
      // Literals and binds are answered directly, without a translation or a statement. Everything
      // else, plain variables included, is translated and run as a query that yields one value.
      case ExprKind::Number: return Variant(std::stod(expr.text));
      case ExprKind::String: return Variant(expr.text);
      case ExprKind::Null: return Variant::Null();
      case ExprKind::Param: return ValueOf(expr.text);
      default: break;
    }
    auto translation = TranslationOf(&expr, [&] { return TranslateExpression(connection_.Session(), text_, expr, this); });
    Running running(*this, translation, text_);
    // In check mode the statement has been translated and its values bound, which brings out the
    // errors wanted, but it is not stepped and counts as NULL. An expression that yields no row is
    // NULL too.
    if (checking_ || !running.Step()) return Variant::Null();
    return running.Value(0);
  }

  bool Condition(const ast::Expr& expr) {
    Variant value = Evaluate(expr);
    // NULL counts as false, so IF and WHILE do not enter on an unknown comparison and EXIT WHEN
    // does not leave.
    return !value.IsNullOrEmpty() && value.AsDouble() != 0;
  }

  std::shared_ptr<const Translation> TranslateSql(const Statement& statement) {
    return TranslationOf(statement.sql.get(),
                         [&] { return TranslateStatement(connection_.Session(), statement.sqlText, *statement.sql, this); });
  }

  void RunSql(const Statement& statement) {
    const ast::Statement& sql = *statement.sql;
    auto translation = TranslateSql(statement);
    if (sql.kind == ast::StatementKind::Select) {
      // INTO is read from the first core of the select, the only one consulted when the statement
      // is a union.
      const auto& into = sql.select->cores.front().into;
      if (into.empty()) Fail("PLS-00428: an INTO clause is expected in this SELECT statement");
      Running running(*this, translation, statement.sqlText);
      if (!running.Step()) throw OraError(1403, "no data found");
      std::vector<Variant> values;
      // The whole row is copied out before the next Step, which moves the statement on to another
      // row.
      for (size_t i = 0; i < running.ColumnCount(); ++i) values.push_back(running.Value(i));
      // A second row means the SELECT INTO is ambiguous. The test comes before any Assign, so with
      // two rows the targets keep their old values.
      if (running.Step()) throw OraError(1422, "exact fetch returns more than requested number of rows");
      if (values.size() != into.size())
        Fail(values.size() < into.size() ? "ORA-00947: not enough values" : "ORA-00913: too many values");
      for (size_t i = 0; i < into.size(); ++i) Assign(*into[i], values[i]);
      rowCount_ = 1;
      return;
    }
    Running running(*this, translation, statement.sqlText);
    // One step carries out an INSERT, UPDATE or DELETE; the affected rows are read afterwards and
    // feed SQL%ROWCOUNT and its relatives.
    running.Step();
    rowCount_ = running.RowsAffected();
  }

  // The translation of a cursor loop's query: the declared cursor's or the loop's own SELECT.
  void CursorTranslation(const Statement& statement, std::shared_ptr<const Translation>& translation,
                         std::string& sqlText) {
    if (statement.cursorName.empty()) {
      sqlText = statement.sqlText;
      translation = TranslateSql(statement);
      return;
    }
    const Variable* cursor = Find(statement.cursorName);
    if (!cursor || !cursor->cursor) Fail("PLS-00201: identifier '" + statement.cursorName + "' must be declared");
    const Declaration* declaration = cursor->cursor;
    sqlText = declaration->cursorText;
    // Keyed by the declaration, so several loops over one cursor share a translation. References
    // passed in are used inside the lambda, which runs before TranslationOf returns.
    translation = TranslationOf(declaration, [&] {
      ast::Statement select;
      select.kind = ast::StatementKind::Select;
      // Lends the declaration's query to a temporary statement, because the translator takes an
      // ast::Statement. The unique_ptr does not really own it, so it must be released on the
      // normal path and on the exception path alike; otherwise the temporary's destructor would
      // delete part of the block's tree.
      select.select.reset(const_cast<ast::Select*>(declaration->cursor.get()));
      Translation result;
      try {
        result = TranslateStatement(connection_.Session(), sqlText, select, this);
      } catch (...) {
        (void)select.select.release();
        throw;
      }
      (void)select.select.release();
      return result;
    });
  }

  // The loop variable of a cursor loop over columns `names` (upper-cased in place).
  static Variable LoopRecord(std::vector<std::string>& names, const Translation& translation) {
    // Upper-casing names in place keeps them equal to the keys of fieldKinds. RunCursorLoop later
    // stores each row's values under names[i], and IsVariable and ValueOf look fields up in upper
    // case.
    Variable record;
    record.isRecord = true;
    for (size_t i = 0; i < names.size(); ++i) {
      std::string name = names[i];
      for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      names[i] = name;
      record.fieldKinds[name] = i < translation.columns.size() ? translation.columns[i].kind : ColumnKind::Unknown;
    }
    return record;
  }

  // Rows of a cursor loop, read whole before the body runs (the body may change the same tables).
  void RunCursorLoop(const Statement& statement, Flow& flow) {
    std::shared_ptr<const Translation> translation;
    std::string sqlText;
    CursorTranslation(statement, translation, sqlText);
    std::vector<std::vector<Variant>> rows;
    std::vector<std::string> names;
    {
      // The inner braces end the statement before the body starts, so no open read is left while
      // the body changes tables or commits.
      Running running(*this, translation, sqlText);
      for (size_t i = 0; i < running.ColumnCount(); ++i) names.push_back(running.ColumnName(i));
      while (running.Step()) {
        std::vector<Variant> row;
        for (size_t i = 0; i < names.size(); ++i) row.push_back(running.Value(i));
        rows.push_back(std::move(row));
      }
    }
    // Pushed only after the query has been translated and read, so the query sees the outer
    // variables and not the loop's own record.
    frames_.emplace_back();
    frames_.back().variables[statement.loopVar] = LoopRecord(names, *translation);
    try {
      for (const auto& row : rows) {
        // Looked up again for every row: the body may push frames, which can move the contents of
        // frames_ and leave an older pointer dangling.
        Variable* current = &frames_.back().variables[statement.loopVar];
        for (size_t i = 0; i < names.size(); ++i) current->fields[names[i]] = row[i];
        flow = RunList(statement.body);
        if (flow == Flow::Exit) {
          // EXIT ends this loop only, so the caller must see Normal. Return is left in flow and
          // passed up after the frame is popped.
          flow = Flow::Normal;
          break;
        }
        if (flow == Flow::Return) break;
      }
    } catch (...) {
      frames_.pop_back();
      throw;
    }
    frames_.pop_back();
  }

  // Runs a procedure at a database link: the statements it runs meanwhile are the linked
  // database's (the link stays set for procedures it calls in turn).
  void RunAt(const std::string& link, const std::function<void()>& run) {
    SessionState& state = connection_.Session();
    // No link, or the link already in force, needs no switch. Otherwise the previous link is put
    // back on both paths; if a failing call left the new one set, the statements that follow, such
    // as those of a handler, would run against the wrong database.
    if (link.empty() || link == state.link) return run();
    const std::string previous = state.link;
    state.link = link;
    try {
      run();
    } catch (...) {
      state.link = previous;
      throw;
    }
    state.link = previous;
  }

  void RunCall(const Statement& statement) {
    std::string name = ast::JoinName(statement.name);
    if (name == "RAISE_APPLICATION_ERROR") {
      if (statement.args.size() < 2) Fail("PLS-00306: wrong number or types of arguments in call to RAISE_APPLICATION_ERROR");
      int64_t code = Evaluate(*statement.args[0]).AsInt64();
      // Accepts -20000 down to -20999, both ends included. The code is thrown as a positive number
      // like other Oracle codes: -20001 is raised as 20001, and Handle turns it back into -20001
      // for SQLCODE.
      if (code > -20000 || code < -20999)
        throw OraError(21000, "error number argument to raise_application_error of " + std::to_string(code) + " is out of range");
      throw OraError(static_cast<int>(-code), VarToStr(Evaluate(*statement.args[1])));
    }
    if (name == "DBMS_OUTPUT.PUT_LINE" || name == "DBMS_OUTPUT.PUT" || name == "DBMS_OUTPUT.ENABLE") {
      // The arguments are still evaluated, so an error or a side effect inside them happens
      // although nothing is printed.
      for (const auto& arg : statement.args) Evaluate(*arg);
      return;
    }
    const ServerProcedure* procedure = ServerObjects::Instance().FindProcedure(name);
    if (!procedure) Fail("ORA-06550: PLS-00201: identifier '" + name + "' must be declared");
    if (statement.args.size() > procedure->params.size())
      Fail("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" + name + "'");
    // Sized by the procedure's parameters, not by the arguments given. A parameter left out stays
    // NULL and has no target.
    std::vector<Variant> args(procedure->params.size(), Variant::Null());
    std::vector<const ast::Expr*> targets(procedure->params.size(), nullptr);
    size_t position = 0;
    for (size_t i = 0; i < statement.args.size(); ++i) {
      size_t index = position++;
      if (!statement.argNames[i].empty()) {
        // The list's size serves as "not found". If no parameter matches the given name, index
        // keeps that value and the call is refused before it is used as a subscript.
        index = procedure->params.size();
        for (size_t p = 0; p < procedure->params.size(); ++p) {
          std::string paramName = procedure->params[p].name;
          for (auto& c : paramName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          if (paramName == statement.argNames[i]) index = p;
        }
        if (index == procedure->params.size())
          Fail("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" + name + "'");
      }
      const ast::Expr& arg = *statement.args[i];
      ParamDirection direction = procedure->params[index].direction;
      // An OUT argument is not read, so the procedure receives NULL for it whatever the variable
      // holds. An IN OUT argument is both evaluated here and recorded as a target below.
      if (direction != ParamDirection::Out) args[index] = Evaluate(arg);
      if (direction != ParamDirection::In) {
        if (arg.kind != ExprKind::Column && arg.kind != ExprKind::Param)
          Fail("ORA-06550: PLS-00363: expression cannot be used as an assignment target (argument " +
               std::to_string(index + 1) + " of " + name + ")");
        targets[index] = &arg;
      }
    }
    if (!statement.dblink.empty() && !connection_.HasDatabaseLink(statement.dblink))
      Fail("ORA-02019: connection description for remote database not found: " + statement.dblink);
    // In a check the lookup, the argument matching and the link test above have run, but not the
    // procedure itself. The loop below then assigns NULL to the targets, which verifies that they
    // exist and may be written.
    if (!checking_) RunAt(statement.dblink, [&] { connection_.RunProcedure(*procedure, args); });
    // Copied back only after the procedure has returned, so one that throws leaves the caller's
    // OUT variables unchanged.
    for (size_t i = 0; i < targets.size(); ++i)
      if (targets[i]) Assign(*targets[i], args[i]);
  }

  // ---- blocks and statements ----

  Variable Declare(const Declaration& declaration) {
    Variable variable;
    variable.constant = declaration.kind == Declaration::Kind::Constant;
    std::string type = declaration.typeText;
    // typeText is already upper case and free of spaces, so the suffix can be compared directly.
    // The length test makes sure that something stands before "%TYPE".
    if (type.size() > 5 && type.compare(type.size() - 5, 5, "%TYPE") == 0) {
      const ColumnInfo info = TypeOfReference(type.substr(0, type.size() - 5));
      variable.kind = info.kind;
      variable.scale = ScaleOf(info);
    } else if (type.find("%ROWTYPE") != std::string::npos) {
      Fail("PLS-00201: %ROWTYPE variables are not supported: " + declaration.name);
    } else if (type == "BOOLEAN" || type == "PLS_INTEGER" || type == "BINARY_INTEGER") {
      variable.kind = ColumnKind::Integer;
      // Scale 0 makes an integer variable round what it receives: 2.5 is kept as 3. BOOLEAN shares
      // the Integer kind but keeps scale -1.
      if (type != "BOOLEAN") variable.scale = 0;
    } else {
      ColumnInfo info;
      DescribeDeclaredType(type, info);
      // A bare NUMBER, described as Integer with precision 0, may hold fractions in PL/SQL and so
      // becomes Float. NUMBER(5) has a precision and is not affected.
      variable.kind = info.kind == ColumnKind::Integer && info.precision == 0 && type.rfind("NUMBER", 0) == 0
                          ? ColumnKind::Float
                          : info.kind;
      variable.scale = ScaleOf(info);
      if (info.kind == ColumnKind::Unknown) Fail("PLS-00201: identifier '" + type + "' must be declared");
    }
    // Written straight to value, because Assign would refuse a constant. The value still goes
    // through Held, so the initial value is converted and rounded like later ones.
    if (declaration.initial) variable.value = Held(variable, Evaluate(*declaration.initial));
    return variable;
  }

  // Decimals a declared NUMBER(p,s) keeps; -1 for a NUMBER of any scale and other types.
  static int ScaleOf(const ColumnInfo& info) {
    // NUMBER(15,2) gives 2 and NUMBER(10) gives 0. Without a precision the scale means nothing,
    // and a negative scale is treated as no rounding.
    return IsNumberKind(info.kind) && info.precision > 0 && info.scale >= 0 ? info.scale : -1;
  }

  // SCHEMA.TABLE.COLUMN%TYPE or TABLE.COLUMN%TYPE: the type of that column; a variable's %TYPE too.
  ColumnInfo TypeOfReference(const std::string& reference) {
    size_t dot = reference.rfind('.');
    if (dot == std::string::npos) {
      const Variable* variable = Find(reference);
      if (!variable) Fail("PLS-00201: identifier '" + reference + "' must be declared");
      ColumnInfo info;
      info.kind = variable->kind;
      if (variable->scale >= 0) {
        // ScaleOf ignores a scale that comes without a precision, so a nonzero one is filled in
        // here. A variable declared as V%TYPE then rounds the way V does.
        info.precision = 38;
        info.scale = variable->scale;
      }
      return info;
    }
    // Splits at the last dot, so in S.T.C the table part is S.T and the column is C. The case is
    // changed to the form used for the lookup: table in lower case, column in upper.
    std::string table = reference.substr(0, dot), column = reference.substr(dot + 1);
    for (auto& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : column) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ColumnInfo info;
    const bool found = connection_.DeclaredColumnType(table, column, info);
    if (!found) Fail("PLS-00201: identifier '" + reference + "' must be declared");
    return info;
  }

  // The block's declarations, into the innermost frame.
  void DeclareAll(const Block& block) {
    // Handled in order, each variable entering the frame after its initial value is computed, so a
    // declaration can use the ones before it.
    for (const auto& declaration : block.declarations) {
      if (declaration.kind == Declaration::Kind::Exception) {
        frames_.back().exceptions[declaration.name] = true;
        continue;
      }
      if (declaration.kind == Declaration::Kind::Cursor) {
        Variable cursor;
        cursor.cursor = &declaration;
        frames_.back().variables[declaration.name] = cursor;
        continue;
      }
      Variable variable = Declare(declaration);
      frames_.back().variables[declaration.name] = std::move(variable);
    }
  }

  void RunBlock(const Block& block) {
    frames_.emplace_back();
    // Pops the frame on every way out, exceptions included. It is popped after the catch clauses
    // below have finished, so the handlers still see the block's variables.
    struct PopFrame {
      std::vector<Frame>& frames;
      ~PopFrame() { frames.pop_back(); }
    } pop{frames_};
    // Stands outside the try on purpose in effect: an error in a declaration goes to the enclosing
    // block's handlers and not to this block's, as in PL/SQL.
    DeclareAll(block);
    try {
      Flow flow = RunList(block.body);
      // RETURN leaves all nested blocks at once, so it is thrown past this one. The
      // StatementKind::Block case turns it back into Flow::Return, and RunTop ends it.
      if (flow == Flow::Return) throw ReturnSignal();
    } catch (const ReturnSignal&) {
      throw;
    } catch (const EDatabaseError& error) {
      // When no handler matches, the bare throw passes on the original exception object with its
      // real type, which an outer Handle needs to recognise a UserException.
      if (!Handle(block, error, std::current_exception())) throw;
    } catch (const EConvertError& error) {
      // A failed conversion in the base library is not a database error. It is given code 6502, so
      // WHEN VALUE_ERROR and WHEN OTHERS can catch it and outer blocks see the same error.
      EDatabaseError converted = OraError(6502, std::string("PL/SQL: numeric or value error: ") + error.what());
      if (!Handle(block, converted, std::make_exception_ptr(converted))) throw converted;
    }
  }

  bool Handle(const Block& block, const EDatabaseError& error, std::exception_ptr current) {
    std::string name;
    // A user exception is matched by its own name, and the search by code runs only while name is
    // empty. An error with no predefined name leaves it empty, so only OTHERS can match. The first
    // matching handler in source order runs, and the rest are not looked at.
    if (const auto* user = dynamic_cast<const UserException*>(&error)) name = user->Name();
    for (const auto& [predefined, code] : PredefinedExceptions())
      if (name.empty() && code == error.ErrorCode()) name = predefined;
    for (const auto& handler : block.handlers) {
      bool matches = false;
      for (const auto& exception : handler.exceptions)
        if (exception == "OTHERS" || exception == name) matches = true;
      if (!matches) continue;
      std::string savedMessage = errorMessage_;
      int64_t savedCode = errorCode_;
      std::exception_ptr savedCurrent = current_;
      errorMessage_ = error.what();
      // SQLCODE follows Oracle: 100 for NO_DATA_FOUND, otherwise the negated code, so a division
      // by zero with code 1476 reads as -1476.
      errorCode_ = error.ErrorCode() == 1403 ? 100 : -static_cast<int64_t>(error.ErrorCode());
      current_ = current;
      // Puts the outer error state back however the handler ends. After a handler nested in
      // another one finishes, SQLERRM, SQLCODE and a bare RAISE refer to the outer error again.
      struct Restore {
        Interpreter& self;
        std::string message;
        int64_t code;
        std::exception_ptr current;
        ~Restore() {
          self.errorMessage_ = message;
          self.errorCode_ = code;
          self.current_ = current;
        }
      } restore{*this, savedMessage, savedCode, savedCurrent};
      // An error raised by the handler itself leaves through Handle and RunBlock to the enclosing
      // block; this block's handlers are not tried a second time.
      Flow flow = RunList(handler.body);
      if (flow == Flow::Return) throw ReturnSignal();
      return true;
    }
    return false;
  }

  // Carries RETURN through RunBlock and Handle, which return no Flow. It is not an EDatabaseError,
  // so WHEN OTHERS cannot catch it.
  struct ReturnSignal {};

  Flow RunList(const StatementList& list) {
    for (const auto& statement : list) {
      Flow flow = RunStatement(*statement);
      if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
  }

  Flow RunStatement(const Statement& statement) {
    switch (statement.kind) {
      case StatementKind::Null: return Flow::Normal;
      case StatementKind::Assign: Assign(*statement.target, Evaluate(*statement.expr)); return Flow::Normal;
      case StatementKind::If:
        // The first true condition decides; later ones are not evaluated, so their side effects
        // and errors do not occur.
        for (size_t i = 0; i < statement.conditions.size(); ++i)
          if (Condition(*statement.conditions[i])) return RunList(statement.branches[i]);
        return statement.hasElse ? RunList(statement.elseBranch) : Flow::Normal;
      case StatementKind::ForRange: {
        Variant lowValue = Evaluate(*statement.low), highValue = Evaluate(*statement.high);
        if (lowValue.IsNullOrEmpty() || highValue.IsNullOrEmpty())
          throw OraError(6502, "PL/SQL: numeric or value error: NULL loop bound");
        // Both bounds are evaluated once, before the loop, so changing their variables in the body
        // has no effect on the count. Fractions round with halves away from zero: 1 .. 2.5 runs
        // for 1, 2 and 3.
        int64_t low = std::llround(lowValue.AsDouble()), high = std::llround(highValue.AsDouble());
        frames_.emplace_back();
        struct PopFrame {
          std::vector<Frame>& frames;
          ~PopFrame() { frames.pop_back(); }
        } pop{frames_};
        Variable counter;
        counter.kind = ColumnKind::Integer;
        counter.constant = true;
        // REVERSE still takes the low bound first: 1 .. 3 runs 3, 2, 1. With low above high, as in
        // 1 .. 0, the body does not run in either direction.
        for (int64_t i = statement.reverse ? high : low; statement.reverse ? i >= low : i <= high;
             statement.reverse ? --i : ++i) {
          counter.value = Variant(static_cast<long long>(i));
          // The counter is written into the frame again on each pass, from a copy the body cannot
          // reach.
          frames_.back().variables[statement.loopVar] = counter;
          Flow flow = RunList(statement.body);
          if (flow == Flow::Exit) break;
          if (flow == Flow::Return) return flow;
        }
        return Flow::Normal;
      }
      case StatementKind::ForQuery: {
        Flow flow = Flow::Normal;
        RunCursorLoop(statement, flow);
        return flow;
      }
      case StatementKind::While:
        while (Condition(*statement.expr)) {
          Flow flow = RunList(statement.body);
          if (flow == Flow::Exit) break;
          if (flow == Flow::Return) return flow;
        }
        return Flow::Normal;
      case StatementKind::Loop:
        for (;;) {
          Flow flow = RunList(statement.body);
          if (flow == Flow::Exit) break;
          if (flow == Flow::Return) return flow;
        }
        return Flow::Normal;
      case StatementKind::Exit:
        // Without a WHEN part the exit is unconditional.
        return !statement.expr || Condition(*statement.expr) ? Flow::Exit : Flow::Normal;
      case StatementKind::Return: return Flow::Return;
      case StatementKind::Sql: RunSql(statement); return Flow::Normal;
      case StatementKind::Call: RunCall(statement); return Flow::Normal;
      case StatementKind::Raise: {
        if (statement.name.empty()) {
          // current_ is set only while a handler runs. Rethrowing it keeps the original type, code
          // and message, unlike throwing a new error.
          if (!current_) Fail("PLS-00367: a RAISE statement with no exception name must be inside an exception handler");
          std::rethrow_exception(current_);
        }
        std::string name = statement.name.back().name;
        auto predefined = PredefinedExceptions().find(name);
        if (predefined != PredefinedExceptions().end()) {
          // Needs an entry for each name in PredefinedExceptions. The error is raised with the
          // same code the database would give, so handlers cannot tell it from a real one.
          static const std::map<std::string, std::string> texts = {
              {"NO_DATA_FOUND", "no data found"},
              {"TOO_MANY_ROWS", "exact fetch returns more than requested number of rows"},
              {"DUP_VAL_ON_INDEX", "unique constraint violated"},
              {"ZERO_DIVIDE", "divisor is equal to zero"},
              {"INVALID_NUMBER", "invalid number"},
              {"VALUE_ERROR", "PL/SQL: numeric or value error"},
              {"CURSOR_ALREADY_OPEN", "cursor already open"},
              {"INVALID_CURSOR", "invalid cursor"}};
          throw OraError(predefined->second, texts.at(name));
        }
        if (!IsUserException(name)) Fail("PLS-00201: identifier '" + name + "' must be declared");
        throw UserException(name);
      }
      case StatementKind::Commit:
      case StatementKind::Rollback:
        // Ends the session's transaction (inside a screen's nested scope, only the scope's part
        // of a transaction another screen holds); what follows is again undone if the block fails.
        if (statement.kind == StatementKind::Commit) connection_.Commit();
        else connection_.Rollback();
        // The COMMIT or ROLLBACK ended what the scope had opened, so a new transaction or
        // savepoint is started at once. A later failure then undoes only the work done from here
        // on.
        scope_.Begin();
        return Flow::Normal;
      case StatementKind::Block: {
        try {
          RunBlock(*statement.block);
        } catch (const ReturnSignal&) {
          return Flow::Return;
        }
        return Flow::Normal;
      }
    }
    return Flow::Normal;
  }

  // ---- checking every path without running it ----

  // A frame of variables for as long as the object lives.
  struct PushedFrame {
    explicit PushedFrame(std::vector<Frame>& frames) : frames_(frames) { frames_.emplace_back(); }
    ~PushedFrame() { frames_.pop_back(); }
    PushedFrame(const PushedFrame&) = delete;
    PushedFrame& operator=(const PushedFrame&) = delete;
    std::vector<Frame>& frames_;
  };

  void CheckList(const StatementList& list) {
    // Unlike RunList it does not stop at RETURN, EXIT or RAISE, so statements after them are
    // checked too.
    for (const auto& statement : list) CheckStatement(*statement);
  }

  void CheckBlockBody(const Block& block) {
    // Mirrors RunBlock without its try: the first error found in a check goes straight to the
    // caller, and no handler of the block can absorb it.
    const PushedFrame pushed(frames_);
    DeclareAll(block);
    CheckList(block.body);
    for (const auto& handler : block.handlers) {
      // Names in a WHEN clause are tested while the block's frame is still in place, so exceptions
      // it declares itself are known.
      for (const auto& exception : handler.exceptions)
        if (exception != "OTHERS" && !PredefinedExceptions().count(exception) && !IsUserException(exception))
          Fail("PLS-00201: identifier '" + exception + "' must be declared");
      CheckList(handler.body);
    }
  }

  // A loop's record: its fields are the columns of the query, as a run would see them.
  void CheckCursorLoop(const Statement& statement) {
    std::shared_ptr<const Translation> translation;
    std::string sqlText;
    CursorTranslation(statement, translation, sqlText);
    std::vector<std::string> names;
    {
      // The statement is prepared only to learn its column names and is not stepped. The frame is
      // pushed afterwards, so the query cannot refer to the loop's own record.
      Running running(*this, translation, sqlText);
      for (size_t i = 0; i < running.ColumnCount(); ++i) names.push_back(running.ColumnName(i));
    }
    const PushedFrame pushed(frames_);
    frames_.back().variables[statement.loopVar] = LoopRecord(names, *translation);
    CheckList(statement.body);
  }

  void CheckCall(const Statement& statement) {
    std::string name = ast::JoinName(statement.name);
    if (name == "RAISE_APPLICATION_ERROR" || name.rfind("DBMS_OUTPUT.", 0) == 0) {
      // The arguments are checked, but no error is raised: RunCall would throw for
      // RAISE_APPLICATION_ERROR and end the check there.
      for (const auto& arg : statement.args) Evaluate(*arg);
      return;
    }
    // Looks the procedure up and matches the arguments as a run does, with every value NULL.
    RunCall(statement);
  }

  void CheckStatement(const Statement& statement) {
    switch (statement.kind) {
      case StatementKind::Null:
      case StatementKind::Commit:
      case StatementKind::Rollback:
      case StatementKind::Return: return;
      case StatementKind::Assign:
        Evaluate(*statement.expr);
        // Assigning NULL converts without error to any type, so what remains is the test that the
        // target exists and is not a constant.
        Assign(*statement.target, Variant::Null());
        return;
      case StatementKind::If:
        // Every condition and branch is visited, whichever of them a run would take. An absent
        // ELSE is an empty list and needs no test.
        for (size_t i = 0; i < statement.conditions.size(); ++i) {
          Evaluate(*statement.conditions[i]);
          CheckList(statement.branches[i]);
        }
        CheckList(statement.elseBranch);
        return;
      case StatementKind::ForRange: {
        Evaluate(*statement.low);
        Evaluate(*statement.high);
        const PushedFrame pushed(frames_);
        Variable counter;
        counter.kind = ColumnKind::Integer;
        counter.constant = true;
        // Set as constant, so an assignment to the counter in the body is reported by the check as
        // it would be in a run.
        frames_.back().variables[statement.loopVar] = counter;
        CheckList(statement.body);
        return;
      }
      case StatementKind::ForQuery: CheckCursorLoop(statement); return;
      case StatementKind::While:
        Evaluate(*statement.expr);
        CheckList(statement.body);
        return;
      case StatementKind::Loop: CheckList(statement.body); return;
      case StatementKind::Exit:
        if (statement.expr) Evaluate(*statement.expr);
        return;
      case StatementKind::Sql: {
        const ast::Statement& sql = *statement.sql;
        if (sql.kind == ast::StatementKind::Select && sql.select->cores.front().into.empty())
          Fail("PLS-00428: an INTO clause is expected in this SELECT statement");
        auto translation = TranslateSql(statement);
        // Building Running hands the translated statement to the connection without executing it,
        // so DML changes nothing. For a SELECT it also gives the column count to compare with the
        // INTO list.
        Running running(*this, translation, statement.sqlText);
        if (sql.kind == ast::StatementKind::Select) {
          const auto& into = sql.select->cores.front().into;
          if (running.ColumnCount() != into.size())
            Fail(running.ColumnCount() < into.size() ? "ORA-00947: not enough values" : "ORA-00913: too many values");
          for (const auto& target : into) Assign(*target, Variant::Null());
        }
        return;
      }
      case StatementKind::Call: CheckCall(statement); return;
      case StatementKind::Raise:
        if (statement.name.empty()) return;
        if (!PredefinedExceptions().count(statement.name.back().name) && !IsUserException(statement.name.back().name))
          Fail("PLS-00201: identifier '" + statement.name.back().name + "' must be declared");
        return;
      case StatementKind::Block: CheckBlockBody(*statement.block); return;
    }
  }

 public:
  void CheckTop(const Block& block) {
    // Must be set before the walk, since Evaluate and RunCall look at it to avoid executing. It is
    // not reset, so an interpreter used for a check should not be used for a run.
    checking_ = true;
    CheckBlockBody(block);
  }

 private:
  bool checking_ = false;

 public:
  void RunTop(const Block& block) {
    try {
      // A RETURN in the outermost block is a normal end, so the signal stops here and the caller
      // goes on to finish the transaction.
      RunBlock(block);
    } catch (const ReturnSignal&) {
    }
  }

 private:
  BlockConnection& connection_;
  BlockScope& scope_;
  // A reference to the caller's text, used for messages and for translating expressions; it has to
  // outlive the interpreter.
  const std::string& text_;
  // A copy of the caller's binds. Assignments change this copy, which RunBlock returns only when
  // the block succeeds.
  std::map<std::string, Variant> params_;
  std::vector<Frame> frames_;
  TranslationMemo& translations_;
  // Rows touched by the last DML statement, or 1 after a successful SELECT INTO. Cursor loops
  // leave it alone, though statements in their bodies may set it.
  int64_t rowCount_ = 0;
  std::string errorMessage_;
  int64_t errorCode_ = 0;
  // The error being handled, null outside handlers. Together with errorMessage_ and errorCode_ it
  // is saved and restored by Handle.
  std::exception_ptr current_;
};

}  // namespace

void CheckBlock(BlockConnection& connection, const Block& block, const std::string& text) {
  // Never begun: a check runs no COMMIT or ROLLBACK, nor anything they would end.
  BlockScope scope(connection, false);
  // Binds are not supplied and read as NULL. The memo is the block's own, so translations made by
  // a check are reused by later runs while the schema generation stays the same.
  Interpreter interpreter(connection, scope, text, {}, *block.translations);
  interpreter.CheckTop(block);
}

BlockResult RunBlock(BlockConnection& connection, const Block& block, const std::string& text,
                     const std::map<std::string, Variant>& params) {
  const bool writes = BlockMayWrite(block, text);
  bool ownWriter = CallsOwnWriter(block.body);
  for (const auto& handler : block.handlers) ownWriter = ownWriter || CallsOwnWriter(handler.body);
  // Three outcomes: a block that may write opens a writing transaction; one that only reads opens
  // a reading one; one whose sole writes are procedures writing on their own opens none, so it
  // does not hold a transaction around theirs.
  BlockScope scope(connection, writes, writes || !ownWriter);
  Interpreter interpreter(connection, scope, text, params, *block.translations);
  scope.Begin();
  try {
    interpreter.RunTop(block);
  } catch (...) {
    // Reached for errors that no handler took. Undo comes before the rethrow, so the caller finds
    // the session without the block's uncommitted work.
    scope.Undo();
    throw;
  }
  scope.End();
  BlockResult result;
  // Holds all binds, those passed in as well as those the block assigned, with their final values.
  result.params = interpreter.Params();
  result.rowCount = interpreter.RowCount();
  return result;
}

}  // namespace korva::sql::plsql
