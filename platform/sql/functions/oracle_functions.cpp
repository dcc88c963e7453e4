#include "platform/sql/functions/oracle_functions.h"

#include "platform/sql/functions/function_families.h"

namespace korva::sql {

void RegisterOracleFunctions(sqlite3* db) {
  functions::RegisterNullFunctions(db);
  functions::RegisterConversionFunctions(db);
  functions::RegisterNumberFunctions(db);
  functions::RegisterDateFunctions(db);
  functions::RegisterStringFunctions(db);
  functions::RegisterRegexFunctions(db);
  functions::RegisterSessionFunctions(db);
  functions::RegisterAggregateFunctions(db);
  functions::RegisterArithmeticFunctions(db);
  functions::RegisterXmlFunctions(db);
}

}  // namespace korva::sql
