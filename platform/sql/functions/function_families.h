#pragma once
// The families of Oracle functions, each registered by its own file.
#include <sqlite3.h>

namespace korva::sql::functions {

void RegisterNullFunctions(sqlite3* db);        // NVL NVL2 DECODE NULLIF COALESCE GREATEST LEAST ORA_CONCAT
void RegisterConversionFunctions(sqlite3* db);  // TO_CHAR TO_DATE TO_NUMBER ORA_TO_CHAR_DATE
void RegisterNumberFunctions(sqlite3* db);      // TRUNC ROUND ABS MOD FLOOR CEIL SIGN POWER SQRT EXP LN LOG
void RegisterDateFunctions(sqlite3* db);        // ADD_MONTHS LAST_DAY MONTHS_BETWEEN NEXT_DAY ORA_TRUNC_DATE …
void RegisterStringFunctions(sqlite3* db);      // SUBSTR INSTR LENGTH LPAD RPAD TRIM UPPER REPLACE CHR …
void RegisterRegexFunctions(sqlite3* db);       // REGEXP_LIKE REGEXP_REPLACE REGEXP_SUBSTR REGEXP_INSTR
void RegisterSessionFunctions(sqlite3* db);     // ORA_SYSDATE ORA_SYSTIMESTAMP SYS_GUID
void RegisterAggregateFunctions(sqlite3* db);   // LISTAGG ORA_LISTAGG
void RegisterArithmeticFunctions(sqlite3* db);  // ORA_ADD ORA_SUB ORA_MUL ORA_DIV ORA_SUM ORA_AVG ORA_SCALE
void RegisterXmlFunctions(sqlite3* db);         // XMLTYPE EXTRACTVALUE

}  // namespace korva::sql::functions
