#include "server/postgres/spi_connection.h"

#include <list>
#include <map>
#include <optional>

#include "platform/base/exceptions.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/postgres/pg_errors.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/statement_base.h"
#include "platform/sql/translation.h"
#include "server/postgres/datum_values.h"
#include "server/postgres/extension_state.h"
#include "server/postgres/pg_guard.h"

extern "C" {
#include "access/xact.h"
#include "catalog/pg_type_d.h"
#include "executor/spi.h"
#include "nodes/pg_list.h"
#include "parser/parse_param.h"
#include "utils/plancache.h"
}

namespace korva::pg {

sql::DataAnswers& DataAnswersNow() {
  static sql::DataAnswers answers;
  answers.Stamp({static_cast<int64_t>(GetCurrentTransactionStartTimestamp()),
                 static_cast<int64_t>(GetCurrentStatementStartTimestamp()),
                 static_cast<int64_t>(GetCurrentCommandId(false))});
  return answers;
}

namespace {

using sql::ColumnInfo;
using sql::ColumnKind;
using sql::Translation;
using sql::TranslationKind;

// A statement's plan, kept for the server session: its parameters' types and its result's columns.
struct SpiPlan {
  SPIPlanPtr plan = nullptr;
  std::vector<Oid> types;
  std::vector<std::string> columnNames;
  std::vector<Oid> columnTypes;
};

// The plans by statement text, the most recently used first.
constexpr size_t kMaxPlans = 2048;
std::list<std::pair<std::string, std::shared_ptr<SpiPlan>>> recentPlans;
std::map<std::string, decltype(recentPlans)::iterator> plans;

struct VariableParams {
  Oid* types;
  int count;
};

// The server types the parameters as PREPARE does: each from what it meets.
void SetupVariableParams(ParseState* state, void* argument) {
  auto* params = static_cast<VariableParams*>(argument);
  setup_parse_variable_parameters(state, &params->types, &params->count);
}

bool IsIntegerOrFloat(Oid type) {
  return type == INT2OID || type == INT4OID || type == INT8OID || type == FLOAT4OID || type == FLOAT8OID;
}

[[noreturn]] void ThrowRecovered(const PgServerError& error, const std::string& original) {
  ErrorData* data = error.Data();
  const std::string state = unpack_sql_state(data->sqlerrcode);
  sql::ThrowPgError(state, data->message != nullptr ? data->message : "", original);
}

// Prepares the statement inside a subtransaction, so that a statement the server refuses is an
// error the stand-in may meet and go on (a table it looks for, say): the parameters the server
// can type are given their types (but an integer or a float a numeric, and a text where it sees
// none), and the plan is kept.
std::shared_ptr<SpiPlan> PreparePlan(const std::string& sql, const std::vector<ColumnKind>& hints,
                                     const std::string& original) {
  // Kept by the text and what its parameters were known to be.
  std::string key = sql;
  key += '\n';
  for (ColumnKind hint : hints) key += static_cast<char>('0' + static_cast<int>(hint));
  const auto found = plans.find(key);
  if (found != plans.end()) {
    recentPlans.splice(recentPlans.begin(), recentPlans, found->second);
    return found->second->second;
  }
  auto prepared = std::make_shared<SpiPlan>();
  BeginSubtransaction("korva_prepare");
  try {
    VariableParams params{nullptr, static_cast<int>(hints.size())};
    params.types = PgCall([&] { return static_cast<Oid*>(palloc0(sizeof(Oid) * (hints.size() + 1))); });
    for (size_t i = 0; i < hints.size(); ++i)
      params.types[i] = hints[i] == ColumnKind::Integer || hints[i] == ColumnKind::Float ? NUMERICOID
                        : hints[i] == ColumnKind::Date                                 ? TIMESTAMPOID
                                                                                       : InvalidOid;
    SPIPlanPtr plan = PgCall([&] {
      SPIPrepareOptions options{};
      options.parserSetup = SetupVariableParams;
      options.parserSetupArg = &params;
      options.parseMode = RAW_PARSE_DEFAULT;
      return SPI_prepare_extended(sql.c_str(), &options);
    });
    if (plan == nullptr) throw EDatabaseError(std::string(SPI_result_code_string(SPI_result)) + "\nStatement: " + original);
    for (int i = 0; i < params.count; ++i) {
      Oid type = params.types[i];
      if (type == InvalidOid || type == UNKNOWNOID) type = TEXTOID;
      if (IsIntegerOrFloat(type)) type = NUMERICOID;
      prepared->types.push_back(type);
    }
    // The plan that typed them takes no values: the kept one is prepared with the types.
    PgCall([&] { SPI_freeplan(plan); });
    plan = PgCall([&] { return SPI_prepare(sql.c_str(), static_cast<int>(prepared->types.size()), prepared->types.data()); });
    if (plan == nullptr) throw EDatabaseError(std::string(SPI_result_code_string(SPI_result)) + "\nStatement: " + original);
    PgCall([&] { SPI_keepplan(plan); });
    prepared->plan = plan;
    PgCall([&] {
      List* sources = SPI_plan_get_plan_sources(plan);
      if (sources == nullptr || list_length(sources) != 1) return;
      auto* source = static_cast<CachedPlanSource*>(linitial(sources));
      if (source->resultDesc == nullptr) return;
      for (int c = 0; c < source->resultDesc->natts; ++c) {
        Form_pg_attribute attribute = TupleDescAttr(source->resultDesc, c);
        prepared->columnNames.emplace_back(NameStr(attribute->attname));
        prepared->columnTypes.push_back(attribute->atttypid);
      }
    });
    ReleaseSubtransaction();
  } catch (const PgServerError& error) {
    RollbackSubtransaction();
    ServerErrorPending() = false;
    ThrowRecovered(error, original);
  } catch (...) {
    RollbackSubtransaction();
    throw;
  }
  recentPlans.emplace_front(key, prepared);
  plans[key] = recentPlans.begin();
  if (recentPlans.size() > kMaxPlans) {
    auto oldest = std::prev(recentPlans.end());
    if (oldest->second.use_count() == 1) {
      SPIPlanPtr plan = oldest->second->plan;
      plans.erase(oldest->first);
      recentPlans.pop_back();
      PgCall([&] { SPI_freeplan(plan); });
    }
  }
  return prepared;
}

std::vector<ColumnInfo> DescribedColumns(const SpiPlan& plan, const Translation& translation) {
  if (translation.columns.size() == plan.columnTypes.size()) return translation.columns;
  std::vector<ColumnInfo> columns;
  for (size_t i = 0; i < plan.columnTypes.size(); ++i) {
    ColumnInfo info;
    for (char c : plan.columnNames[i]) info.name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const Oid type = plan.columnTypes[i];
    info.kind = type == TIMESTAMPOID || type == DATEOID        ? ColumnKind::Date
                : type == NUMERICOID || type == FLOAT8OID        ? ColumnKind::Float
                : type == INT4OID || type == INT8OID || type == BOOLOID ? ColumnKind::Integer
                                                                       : ColumnKind::Text;
    columns.push_back(std::move(info));
  }
  return columns;
}

// Runs a plan with the values; the rows it gives, copied out of SPI's memory.
struct SpiOutcome {
  std::vector<std::vector<Variant>> rows;
  int64_t processed = 0;
};

SpiOutcome RunPlan(const SpiPlan& plan, const std::vector<Variant>& values, const std::vector<ColumnInfo>& columns,
                   const std::string& original) {
  std::vector<Datum> datums(plan.types.size());
  std::vector<char> nulls(plan.types.size(), 'n');
  for (size_t i = 0; i < plan.types.size() && i < values.size(); ++i) {
    bool isNull;
    datums[i] = DatumOf(values[i], plan.types[i], isNull);
    nulls[i] = isNull ? 'n' : ' ';
  }
  const int rc = PgCall([&] { return SPI_execute_plan(plan.plan, datums.data(), nulls.data(), false, 0); });
  if (rc < 0) throw EDatabaseError(std::string(SPI_result_code_string(rc)) + "\nStatement: " + original);
  SpiOutcome outcome;
  outcome.processed = static_cast<int64_t>(SPI_processed);
  SPITupleTable* table = SPI_tuptable;
  if (table == nullptr) return outcome;
  const int width = table->tupdesc->natts;
  for (uint64 r = 0; r < SPI_processed; ++r) {
    std::vector<Variant> row;
    row.reserve(static_cast<size_t>(width));
    for (int c = 0; c < width; ++c) {
      bool isNull = false;
      const Datum datum = PgCall([&] { return SPI_getbinval(table->vals[r], table->tupdesc, c + 1, &isNull); });
      if (isNull) {
        row.push_back(Variant::Null());
        continue;
      }
      const Oid type = TupleDescAttr(table->tupdesc, c)->atttypid;
      Variant value = VariantOfArgument(ArgumentOf(datum, type), type);
      const bool dateColumn = static_cast<size_t>(c) < columns.size() && columns[static_cast<size_t>(c)].kind == ColumnKind::Date;
      if (dateColumn && value.IsNumeric()) value = Variant::FromDate(value.AsDouble());
      row.push_back(std::move(value));
    }
    outcome.rows.push_back(std::move(row));
  }
  PgCall([&] { SPI_freetuptable(table); });
  return outcome;
}

class SpiStatement final : public sql::StatementBase {
 public:
  SpiStatement(SpiConnection& connection, std::shared_ptr<const Translation> translation, std::string original)
      : StatementBase(std::move(translation), std::move(original)), connection_(connection) {
    if (translation_->kind == TranslationKind::Query || translation_->kind == TranslationKind::Dml) {
      plan_ = PreparePlan(translation_->native, translation_->paramHints, original_);
      if (translation_->kind == TranslationKind::Query) columns_ = DescribedColumns(*plan_, *translation_);
    }
  }

  void Execute() override {
    rowsAffected_ = 0;
    switch (translation_->kind) {
      case TranslationKind::Query: Run(); break;
      case TranslationKind::Dml:
        Run();
        rowsAffected_ = outcome_.processed;
        Reset();
        break;
      case TranslationKind::Script:
        if (translation_->onlyInTransaction && !connection_.InTransaction()) break;
        for (const std::string& sql : translation_->script) connection_.ExecuteNative(sql);
        if (translation_->changesSchema) ServerSession().ClearCache();
        break;
      case TranslationKind::NoOp: break;
      case TranslationKind::Commit: connection_.Commit(); break;
      case TranslationKind::Rollback: connection_.Rollback(); break;
      case TranslationKind::Block: RunBlock(connection_); break;
    }
  }

  bool Step() override {
    if (!plan_ || translation_->kind != TranslationKind::Query)
      throw EDatabaseError("the statement returns no rows\nStatement: " + sql::MaskSecrets(original_));
    if (!running_) Run();
    if (row_ + 1 >= static_cast<int64_t>(outcome_.rows.size())) {
      row_ = static_cast<int64_t>(outcome_.rows.size());
      return false;
    }
    ++row_;
    return true;
  }

  size_t ColumnCount() const override { return columns_.size(); }
  const ColumnInfo& Column(size_t index) const override { return columns_.at(index); }
  Variant Value(size_t index) const override {
    if (!running_ || row_ < 0 || row_ >= static_cast<int64_t>(outcome_.rows.size())) NoRow();
    return outcome_.rows[static_cast<size_t>(row_)].at(index);
  }
  bool ReadRow(Variant* cells, size_t count, const VarTypeSet* wanted) const override {
    bool held = true;
    for (size_t i = 0; i < count; ++i) {
      cells[i] = Value(i);
      held &= cells[i].IsIn(wanted[i]);
    }
    return held;
  }
  void Reset() override {
    outcome_ = SpiOutcome{};
    row_ = -1;
    running_ = false;
  }

 private:
  void Bound(size_t, const Variant&) override {
    if (running_) Reset();
  }
  void Run() {
    CheckBound();
    connection_.Connect();
    outcome_ = RunPlan(*plan_, binds_, columns_, original_);
    row_ = -1;
    running_ = true;
  }

  SpiConnection& connection_;
  std::shared_ptr<SpiPlan> plan_;
  std::vector<ColumnInfo> columns_;
  SpiOutcome outcome_;
  int64_t row_ = -1;
  bool running_ = false;
};

class SpiRun final : public sql::TranslatedRun {
 public:
  SpiRun(SpiConnection& connection, std::shared_ptr<const Translation> translation, const std::string& text,
         const std::vector<Variant>& values)
      : connection_(connection), translation_(std::move(translation)), text_(text), values_(values) {
    plan_ = PreparePlan(translation_->native, translation_->paramHints, text_);
    columns_ = DescribedColumns(*plan_, *translation_);
  }
  bool Step() override {
    if (!ran_) {
      connection_.Connect();
      outcome_ = RunPlan(*plan_, values_, columns_, text_);
      ran_ = true;
    }
    if (row_ + 1 >= static_cast<int64_t>(outcome_.rows.size())) return false;
    ++row_;
    return true;
  }
  Variant Value(size_t index) const override { return outcome_.rows[static_cast<size_t>(row_)].at(index); }
  size_t ColumnCount() const override { return columns_.size(); }
  std::string ColumnName(size_t index) const override { return columns_.at(index).name; }
  int64_t RowsAffected() const override { return outcome_.processed; }

 private:
  SpiConnection& connection_;
  std::shared_ptr<const Translation> translation_;
  const std::string& text_;
  std::vector<Variant> values_;
  std::shared_ptr<SpiPlan> plan_;
  std::vector<ColumnInfo> columns_;
  SpiOutcome outcome_;
  int64_t row_ = -1;
  bool ran_ = false;
};

}  // namespace

SpiConnection::~SpiConnection() {
  // After a server error the server undoes SPI's state itself, with the transaction.
  if (!connected_ || ServerErrorPending()) return;
  try {
    PgCall([] { SPI_finish(); });
  } catch (const PgServerError&) {
    // A destructor raises nothing; the error reaches the server with the statement's end.
  }
}

void SpiConnection::Connect() {
  if (connected_) return;
  const int rc = PgCall([] { return SPI_connect(); });
  if (rc != SPI_OK_CONNECT) throw EDatabaseError(std::string("SPI_connect: ") + SPI_result_code_string(rc));
  connected_ = true;
}

sql::SessionState& SpiConnection::Session() { return ServerSession(); }

std::unique_ptr<sql::Statement> SpiConnection::Prepare(const std::string& oracleSql) {
  Connect();
  sql::PgSession& session = ServerSession();
  std::shared_ptr<const Translation> translation = session.Cached(oracleSql);
  if (!translation) {
    translation = sql::TranslateText(session, oracleSql);
    session.Store(oracleSql, translation);
  }
  return std::make_unique<SpiStatement>(*this, std::move(translation), oracleSql);
}

std::unique_ptr<sql::Statement> SpiConnection::PrepareWithKinds(const std::string& oracleSql,
                                                               const std::map<std::string, ColumnKind>& kinds) {
  Connect();
  sql::PgSession& session = ServerSession();
  std::shared_ptr<const Translation> translation = session.Cached(oracleSql);
  if (!translation) {
    translation = sql::TranslateText(session, oracleSql);
    session.Store(oracleSql, translation);
  }
  auto typed = std::make_shared<Translation>(*translation);
  for (size_t i = 0; i < typed->paramNames.size(); ++i) {
    const auto kind = kinds.find(typed->paramNames[i]);
    if (kind != kinds.end() && typed->paramHints[i] == ColumnKind::Unknown &&
        (kind->second == ColumnKind::Integer || kind->second == ColumnKind::Float || kind->second == ColumnKind::Date))
      typed->paramHints[i] = kind->second;
  }
  return std::make_unique<SpiStatement>(*this, std::move(typed), oracleSql);
}

void SpiConnection::Check(const std::string& oracleSql) {
  std::unique_ptr<sql::Statement> statement = Prepare(oracleSql);
  std::shared_ptr<const Translation> translation = ServerSession().Cached(oracleSql);
  if (translation && translation->kind == TranslationKind::Block) sql::plsql::CheckBlock(*this, *translation->block, oracleSql);
}

int64_t SpiConnection::Execute(const std::string& oracleSql, const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = Prepare(oracleSql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  statement->Execute();
  return statement->RowsAffected();
}

void SpiConnection::ExecuteSchema(const std::vector<sql::SchemaStatement>& statements) {
  for (const sql::SchemaStatement& statement : statements) Execute(statement.text, {});
}

void SpiConnection::SetSessionUser(const std::string& userName) {
  Connect();
  std::string upper;
  for (char c : userName) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  Oid type = TEXTOID;
  bool isNull;
  Datum value = DatumOf(Variant(upper), TEXTOID, isNull);
  PgCall([&] {
    SPI_execute_with_args("SELECT pg_catalog.set_config('korva.user_name', $1, false)", 1, &type, &value, nullptr, false, 0);
  });
}

void SpiConnection::StartTransaction() {
  throw EDatabaseError("A transaction cannot begin inside a statement running in the database");
}
void SpiConnection::Commit() { throw EDatabaseError("A statement running in the database cannot commit its transaction"); }
void SpiConnection::Rollback() {
  throw EDatabaseError("A statement running in the database cannot roll back its transaction");
}

void SpiConnection::Savepoint(const std::string& name) {
  Connect();
  BeginSubtransaction(name.c_str());
  savepoints_.push_back(name);
}

void SpiConnection::ReleaseSavepoint(const std::string& name) {
  if (savepoints_.empty() || savepoints_.back() != name) return;
  savepoints_.pop_back();
  ReleaseSubtransaction();
}

void SpiConnection::RollbackToSavepoint(const std::string& name) {
  if (savepoints_.empty() || savepoints_.back() != name) return;
  savepoints_.pop_back();
  RollbackSubtransaction();
  ServerErrorPending() = false;
}

void SpiConnection::ExecuteNative(const std::string& script) {
  Connect();
  const int rc = PgCall([&] { return SPI_execute(script.c_str(), false, 0); });
  if (rc < 0) throw EDatabaseError(std::string(SPI_result_code_string(rc)) + "\nStatement: " + script);
}

std::unique_ptr<sql::TranslatedRun> SpiConnection::RunTranslated(std::shared_ptr<const Translation> translation,
                                                                 const std::string& text, const std::vector<Variant>& values) {
  Connect();
  return std::make_unique<SpiRun>(*this, std::move(translation), text, values);
}

void SpiConnection::BeginBlockTransaction(bool) { StartTransaction(); }
void SpiConnection::EndBlockTransaction(bool commit) {
  if (commit) Commit();
  else Rollback();
}

bool SpiConnection::DeclaredColumnType(const std::string& table, const std::string& column, ColumnInfo& info) {
  Connect();
  for (const ColumnInfo& each : *ServerSession().TableColumns(table, "", table))
    if (each.name == column) {
      info = each;
      return true;
    }
  return false;
}

}  // namespace korva::pg
