#pragma once
// Oracle's scalar and aggregate functions, installed on a SQLite connection under their Oracle
// names (they replace SQLite's built-ins of the same name): NVL, DECODE, TO_CHAR, TO_DATE,
// TO_NUMBER, SUBSTR, INSTR, LPAD, TRUNC, ROUND, ADD_MONTHS, REGEXP_*, LISTAGG, …, plus the
// date-typed variants the translator routes to when it knows an argument is a date
// (ORA_TO_CHAR_DATE, ORA_TRUNC_DATE, ORA_ROUND_DATE) and ORA_CONCAT, ORA_SYSDATE,
// ORA_SYSTIMESTAMP.
//
// Conventions: dates are REAL day numbers since 1899-12-30; '' arguments act as NULL and an
// empty text result is NULL; errors come back as Oracle's "ORA-nnnnn: text".
struct sqlite3;

namespace korva::sql {

// Registers every function on the connection. Idempotent: registering again replaces them.
void RegisterOracleFunctions(sqlite3* db);

}  // namespace korva::sql
