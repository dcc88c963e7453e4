#pragma once
// A watch a program may keep over what every copy of the layer in its process sends to a
// PostgreSQL server, as SQLite's trace watches a handle: the program exports the C function
// `korva_statement_watch` (void (const char* text)), which each copy of the layer (the program's
// own, and the module libraries' working on the connection it handed over) looks up once and calls
// with the text of each statement of a round trip before the round trip is sent. korva-host run's
// stop point is one (host/sql_stop_point.h). In a program that exports none it costs nothing.
namespace korva::sql {

inline constexpr const char* kStatementWatchSymbol = "korva_statement_watch";

void WatchStatement(const char* text);

}  // namespace korva::sql
