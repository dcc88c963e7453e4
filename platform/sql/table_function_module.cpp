#include "platform/sql/table_function_module.h"

#include <sqlite3.h>

#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/dialect.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/sqlite_values.h"

namespace korva::sql {
namespace {

struct ModuleData {
  std::string functionName;
  DialectState* state;
};

struct Table {
  sqlite3_vtab base{};
  ModuleData* data = nullptr;
  size_t columnCount = 0;
  size_t paramCount = 0;
};

struct Cursor {
  sqlite3_vtab_cursor base{};
  std::vector<std::vector<Variant>> rows;
  std::vector<Variant> args;
  size_t row = 0;
};

std::string QuoteIdent(const std::string& name) {
  std::string result = "\"";
  for (char c : name) result += c == '"' ? std::string("\"\"") : std::string(1, c);
  return result + "\"";
}

int Connect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char** error) {
  auto* data = static_cast<ModuleData*>(aux);
  const ServerTableFunction* function = ServerObjects::Instance().FindTableFunction(data->functionName);
  if (!function) {
    *error = sqlite3_mprintf("ORA-00904: %s: invalid identifier", data->functionName.c_str());
    return SQLITE_ERROR;
  }
  std::string schema = "CREATE TABLE x(";
  for (size_t i = 0; i < function->columns.size(); ++i) schema += (i ? ", " : "") + QuoteIdent(function->columns[i].name);
  for (size_t i = 0; i < function->params.size(); ++i) schema += ", " + QuoteIdent("arg " + std::to_string(i)) + " HIDDEN";
  schema += ")";
  int rc = sqlite3_declare_vtab(db, schema.c_str());
  if (rc != SQLITE_OK) return rc;
  auto* table = new Table();
  table->data = data;
  table->columnCount = function->columns.size();
  table->paramCount = function->params.size();
  *out = &table->base;
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab) {
  delete reinterpret_cast<Table*>(vtab);
  return SQLITE_OK;
}

int BestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
  auto* table = reinterpret_cast<Table*>(vtab);
  int mask = 0;
  std::vector<int> constraintOfParam(table->paramCount, -1);
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    if (constraint.iColumn < static_cast<int>(table->columnCount)) continue;
    size_t param = static_cast<size_t>(constraint.iColumn) - table->columnCount;
    if (constraint.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
    if (!constraint.usable) return SQLITE_CONSTRAINT;
    constraintOfParam[param] = i;
    mask |= 1 << param;
  }
  int next = 1;
  for (size_t param = 0; param < table->paramCount; ++param) {
    int constraint = constraintOfParam[param];
    if (constraint < 0) continue;
    info->aConstraintUsage[constraint].argvIndex = next++;
    info->aConstraintUsage[constraint].omit = 1;
  }
  info->idxNum = mask;
  info->estimatedCost = 10;
  return SQLITE_OK;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = &(new Cursor())->base;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cursor) {
  delete reinterpret_cast<Cursor*>(cursor);
  return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* base, int mask, const char*, int, sqlite3_value** argv) {
  auto* cursor = reinterpret_cast<Cursor*>(base);
  auto* table = reinterpret_cast<Table*>(base->pVtab);
  cursor->args.assign(table->paramCount, Variant::Null());
  int next = 0;
  for (size_t param = 0; param < table->paramCount; ++param)
    if (mask & (1 << param)) cursor->args[param] = ValueToVariant(argv[next++]);
  cursor->row = 0;
  const ServerTableFunction* function = ServerObjects::Instance().FindTableFunction(table->data->functionName);
  try {
    if (!function) throw EDatabaseError("ORA-00904: " + table->data->functionName + ": invalid identifier", 904);
    cursor->rows = function->run(table->data->state->Inner(), cursor->args);
  } catch (const std::exception& error) {
    sqlite3_free(table->base.zErrMsg);
    table->base.zErrMsg = sqlite3_mprintf("%s", error.what());
    return SQLITE_ERROR;
  }
  return SQLITE_OK;
}

int NextRow(sqlite3_vtab_cursor* base) {
  ++reinterpret_cast<Cursor*>(base)->row;
  return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* base) {
  auto* cursor = reinterpret_cast<Cursor*>(base);
  return cursor->row >= cursor->rows.size();
}

int ColumnValue(sqlite3_vtab_cursor* base, sqlite3_context* context, int column) {
  auto* cursor = reinterpret_cast<Cursor*>(base);
  auto* table = reinterpret_cast<Table*>(base->pVtab);
  size_t index = static_cast<size_t>(column);
  if (index < table->columnCount) {
    const auto& row = cursor->rows[cursor->row];
    ResultVariant(context, index < row.size() ? row[index] : Variant::Null());
  } else {
    ResultVariant(context, cursor->args[index - table->columnCount]);
  }
  return SQLITE_OK;
}

int RowId(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
  *rowid = static_cast<sqlite3_int64>(reinterpret_cast<Cursor*>(base)->row + 1);
  return SQLITE_OK;
}

sqlite3_module MakeModule() {
  sqlite3_module module{};
  module.iVersion = 0;
  module.xCreate = nullptr;  // eponymous only
  module.xConnect = Connect;
  module.xBestIndex = BestIndex;
  module.xDisconnect = Disconnect;
  module.xDestroy = Disconnect;
  module.xOpen = Open;
  module.xClose = Close;
  module.xFilter = Filter;
  module.xNext = NextRow;
  module.xEof = Eof;
  module.xColumn = ColumnValue;
  module.xRowid = RowId;
  return module;
}

void DestroyData(void* data) { delete static_cast<ModuleData*>(data); }

}  // namespace

void RegisterTableFunctionModule(sqlite3* db, const std::string& module, const std::string& functionName,
                                 DialectState* state) {
  static const sqlite3_module definition = MakeModule();
  sqlite3_create_module_v2(db, module.c_str(), &definition, new ModuleData{functionName, state}, DestroyData);
}

}  // namespace korva::sql
