#pragma once
// PostgreSQL's errors in the layer's form: Oracle's "ORA-nnnnn: text" where Oracle has the
// error (a unique key violated is ORA-00001, a division by zero ORA-01476 …), the message of an
// error raised in Oracle's form inside the server (the extension's functions and stand-ins) as
// it is, and a lock another session still held after the wait, or a deadlock with it, as the
// database-busy error, a full disk or a failing one as the layer's messages for them, never
// PostgreSQL's own text. A lost connection is told by the handle (pg_handle.h), which knows
// whether a transaction was in flight.
#include <libpq-fe.h>

#include <string>

#include "platform/sql/sql_error.h"

namespace korva::sql {

// The SQLSTATE the extension raises Oracle's errors with: the message is "ORA-nnnnn: text".
inline constexpr const char* kOracleErrorState = "KV000";

[[noreturn]] void ThrowPgError(const std::string& sqlState, const std::string& message, const std::string& statement);

// Whether an error's SQLSTATE says the session is gone: a connection failure, or the server ending
// the session (an administrator's command, a crash, a shutdown).
bool IsConnectionGoneState(const std::string& sqlState);

// The error of a connection libpq could not make (or make again): why, from its message (a failed
// connect has no SQLSTATE), with the connect time-out it was given.
EDatabaseError PgConnectError(PGconn* conn, const std::string& address);

// Whether an error's SQLSTATE says an object the statement names is not there (a table, a column
// or a function another session made after this one read the catalog).
bool IsMissingObjectState(const std::string& sqlState);

}  // namespace korva::sql
