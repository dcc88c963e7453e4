// The stand-ins of the database's packages called from a statement: korva_ora.call_text,
// call_number and call_date ('KORVA_FIN.PKG_X.F', arguments …) run the registered function on the
// server session's SPI connection and give its answer as text, numeric or timestamp; a function
// that answers alike throughout a statement is asked once per call site for each arguments it
// meets in a run of the statement, and one that answers alike for the same data once for each
// arguments while the client's statement and the command it runs stay the same (what the session
// writes, through SPI too, begins another command). korva_ora.table_call runs a table function, its rows typed by the
// column list the statement gives it. korva_ora.call_procedure ('KORVA_VEN.PKG_X.P', arguments …)
// runs a procedure that runs in the server whole and gives its arguments back as they stand once
// it ran, a row each (kind, value: platform/sql/procedure_values.h).
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/procedure_values.h"
#include "platform/sql/server_objects.h"
#include "server/postgres/datum_values.h"
#include "server/postgres/extension_state.h"
#include "server/postgres/spi_connection.h"

extern "C" {
#include "catalog/pg_type_d.h"
#include "funcapi.h"
#include "utils/builtins.h"
#include "utils/lsyscache.h"
#include "utils/tuplestore.h"
}

namespace korva::pg {

namespace {

// What a call site keeps through a run of its statement: its function and, for one that answers
// alike throughout a statement, the answers it gave by arguments.
struct StandInSite {
  const sql::ServerFunction* function = nullptr;
  sql::CallSiteAnswers answers;
  MemoryContextCallback callback{};
};

void ForgetSite(void* argument) { static_cast<StandInSite*>(argument)->~StandInSite(); }

std::string NameArgument(FunctionCallInfo fcinfo) {
  if (PG_ARGISNULL(0)) throw EDatabaseError("ORA-06550: no function named");
  const ArgumentValue name = ArgumentOf(PG_GETARG_DATUM(0), get_fn_expr_argtype(fcinfo->flinfo, 0));
  return name.bytes;
}

std::vector<Variant> Arguments(FunctionCallInfo fcinfo) {
  std::vector<Variant> args;
  for (int i = 1; i < PG_NARGS(); ++i) {
    if (PG_ARGISNULL(i)) {
      args.push_back(Variant::Null());
      continue;
    }
    const Oid type = get_fn_expr_argtype(fcinfo->flinfo, i);
    args.push_back(VariantOfArgument(ArgumentOf(PG_GETARG_DATUM(i), type), type));
  }
  return args;
}

StandInSite& SiteOf(FunctionCallInfo fcinfo) {
  if (fcinfo->flinfo->fn_extra != nullptr) return *static_cast<StandInSite*>(fcinfo->flinfo->fn_extra);
  const std::string name = NameArgument(fcinfo);
  const sql::ServerFunction* function = sql::ServerObjects::Instance().FindFunction(name);
  if (function == nullptr) throw EDatabaseError("ORA-00904: " + name + ": invalid identifier (no such server function)");
  void* memory = PgCall([&] { return MemoryContextAllocZero(fcinfo->flinfo->fn_mcxt, sizeof(StandInSite)); });
  auto* site = new (memory) StandInSite();
  site->function = function;
  site->callback.func = ForgetSite;
  site->callback.arg = site;
  MemoryContextRegisterResetCallback(fcinfo->flinfo->fn_mcxt, &site->callback);
  fcinfo->flinfo->fn_extra = site;
  return *site;
}

// Runs the function on an SPI connection of its own, finished when it answers.
Variant RunStandIn(const sql::ServerFunction& function, const std::vector<Variant>& args) {
  SpiConnection connection;
  return function.run(connection, args);
}

Datum CallStandIn(FunctionCallInfo fcinfo, Oid resultType) {
  return Boundary(fcinfo, [&](bool& isNull) -> Datum {
    SyncServerClock();
    StandInSite& site = SiteOf(fcinfo);
    const std::vector<Variant> args = Arguments(fcinfo);
    // The answer's datum is made once the stand-in's SPI connection is finished: made before, it
    // would live in SPI's memory, freed by SPI_finish while the caller still reads it.
    if (site.function->sameForTheSameData) {
      const std::string key = sql::DataAnswers::Key(site.function->name, args);
      if (const std::vector<Variant>* answer = DataAnswersNow().Find(key))
        return DatumOf(answer->front(), resultType, isNull);
      const Variant answer = RunStandIn(*site.function, args);
      DataAnswersNow().Keep(key, {answer});
      return DatumOf(answer, resultType, isNull);
    }
    if (!site.function->sameWithinStatement) return DatumOf(RunStandIn(*site.function, args), resultType, isNull);
    if (const Variant* answer = site.answers.Find(args)) return DatumOf(*answer, resultType, isNull);
    const Variant answer = RunStandIn(*site.function, args);
    site.answers.Keep(args, answer);
    return DatumOf(answer, resultType, isNull);
  });
}

// The rows a function returning a set gives, each cell of its column's type.
void ReturnRows(FunctionCallInfo fcinfo, const std::vector<std::vector<Variant>>& rows) {
  PgCall([&] { InitMaterializedSRF(fcinfo, 0); });
  auto* result = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
  TupleDesc description = result->setDesc;
  const int width = description->natts;
  for (const std::vector<Variant>& row : rows) {
    std::vector<Datum> values(static_cast<size_t>(width));
    bool nullFlags[256];
    for (int c = 0; c < width && c < 256; ++c) {
      bool cellNull = true;
      if (static_cast<size_t>(c) < row.size())
        values[static_cast<size_t>(c)] = DatumOf(row[static_cast<size_t>(c)], TupleDescAttr(description, c)->atttypid, cellNull);
      nullFlags[c] = cellNull;
    }
    PgCall([&] { tuplestore_putvalues(result->setResult, description, values.data(), nullFlags); });
  }
}

}  // namespace

}  // namespace korva::pg

// The server finds these by name in the module: they are its only visible symbols.
#pragma GCC visibility push(default)
extern "C" {

PG_FUNCTION_INFO_V1(korva_call_text);
PG_FUNCTION_INFO_V1(korva_call_number);
PG_FUNCTION_INFO_V1(korva_call_date);
PG_FUNCTION_INFO_V1(korva_table_call);
PG_FUNCTION_INFO_V1(korva_call_procedure);

Datum korva_call_text(PG_FUNCTION_ARGS) { return korva::pg::CallStandIn(fcinfo, TEXTOID); }
Datum korva_call_number(PG_FUNCTION_ARGS) { return korva::pg::CallStandIn(fcinfo, NUMERICOID); }
Datum korva_call_date(PG_FUNCTION_ARGS) { return korva::pg::CallStandIn(fcinfo, TIMESTAMPOID); }

Datum korva_table_call(PG_FUNCTION_ARGS) {
  using namespace korva;
  using namespace korva::pg;
  return Boundary(fcinfo, [&](bool& isNull) -> Datum {
    SyncServerClock();
    const std::string name = NameArgument(fcinfo);
    const korva::sql::ServerTableFunction* function = korva::sql::ServerObjects::Instance().FindTableFunction(name);
    if (function == nullptr) throw EDatabaseError("ORA-00904: " + name + ": invalid identifier (no such table function)");
    std::vector<std::vector<Variant>> rows;
    {
      SpiConnection connection;
      rows = function->run(connection, Arguments(fcinfo));
    }
    ReturnRows(fcinfo, rows);
    isNull = true;
    return 0;
  });
}

Datum korva_call_procedure(PG_FUNCTION_ARGS) {
  using namespace korva;
  using namespace korva::pg;
  return Boundary(fcinfo, [&](bool& isNull) -> Datum {
    SyncServerClock();
    const std::string name = NameArgument(fcinfo);
    const korva::sql::ServerProcedure* procedure = korva::sql::ServerObjects::Instance().FindProcedure(name);
    if (procedure == nullptr || !procedure->runsInServer)
      throw EDatabaseError("ORA-06550: PLS-00201: identifier '" + name + "' must be declared (no procedure run here)");
    std::vector<Variant> args = Arguments(fcinfo);
    args.resize(procedure->params.size(), Variant::Null());
    {
      SpiConnection connection;
      procedure->run(connection, args);
    }
    std::vector<std::vector<Variant>> rows;
    for (const Variant& arg : args) {
      const auto [kind, text] = korva::sql::ProcedureValueText(arg);
      rows.push_back({Variant(std::string(1, kind)), Variant(text)});
    }
    ReturnRows(fcinfo, rows);
    isNull = true;
    return 0;
  });
}

}  // extern "C"
#pragma GCC visibility pop
