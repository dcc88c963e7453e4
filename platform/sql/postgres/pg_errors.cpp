#include "platform/sql/postgres/pg_errors.h"

#include <cstdlib>

#include "platform/base/technical_log.h"
#include "platform/sql/sql_error.h"

namespace korva::sql {

namespace {

ConnectFailure ConnectFailureOf(const std::string& libpqMessage) {
  const auto has = [&libpqMessage](const char* text) { return libpqMessage.find(text) != std::string::npos; };
  if (has("timeout expired")) return ConnectFailure::TimedOut;
  // The address itself: a port that is no number, or out of range.
  if ((has("invalid integer value") && has("\"port\"")) || has("invalid port number")) return ConnectFailure::BadPort;
  // A user the server does not know is refused as a wrong password is.
  if (has("authentication failed") || has("no password supplied") || has("no pg_hba.conf entry") ||
      (has("role \"") && has("does not exist")))
    return ConnectFailure::LoginRefused;
  if (libpqMessage.find("database \"") != std::string::npos && libpqMessage.find("does not exist") != std::string::npos)
    return ConnectFailure::NoDatabase;
  return ConnectFailure::Refused;
}

int ConnectTimeoutOf(PGconn* conn) {
  int seconds = kConnectTimeoutSeconds;
  PQconninfoOption* options = conn != nullptr ? PQconninfo(conn) : nullptr;
  for (PQconninfoOption* option = options; option != nullptr && option->keyword != nullptr; ++option)
    if (std::string(option->keyword) == "connect_timeout" && option->val != nullptr && *option->val != '\0')
      seconds = std::atoi(option->val);
  PQconninfoFree(options);
  return seconds;
}

}  // namespace

EDatabaseError PgConnectError(PGconn* conn, const std::string& address) {
  const std::string libpqMessage = conn != nullptr ? PQerrorMessage(conn) : "";
  // libpq's own words are for support; the clerk reads what happened and what to do.
  LogTechnical("PostgreSQL " + address, libpqMessage);
  return ServerUnreachableError(address, ConnectFailureOf(libpqMessage), ConnectTimeoutOf(conn));
}

bool IsConnectionGoneState(const std::string& sqlState) {
  return sqlState.rfind("08", 0) == 0 || sqlState == "57P01" || sqlState == "57P02" || sqlState == "57P03";
}

bool IsMissingObjectState(const std::string& sqlState) {
  return sqlState == "42P01" || sqlState == "42703" || sqlState == "42883";
}

void ThrowPgError(const std::string& sqlState, const std::string& message, const std::string& statement) {
  // Another session kept its lock for the whole wait (lock_timeout, or NOWAIT), or the two
  // waited for each other: the user may try again, and the statement means nothing to them.
  if (sqlState == "55P03" || sqlState == "40P01") throw DatabaseBusyError();
  // A statement the server cancelled, asked to or past its statement time-out: the server's words
  // and the statement are for support.
  if (sqlState == "57014") {
    LogTechnical("PostgreSQL", message + "\nStatement: " + MaskSecrets(statement));
    throw StatementCancelledError();
  }
  // The server's disk: full, or failing to read or write.
  if (sqlState == "53100") throw DiskFullError();
  if (sqlState == "58030") throw DiskIoError();
  if (sqlState == kOracleErrorState || sqlState == "P0001") {
    const int code = OraCodeOf(message);
    throw EDatabaseError(message, code ? code : kApplicationErrorCode);
  }
  // 'null value in column "codigo_cliente" of relation "korva_ven.pedido" violates not-null
  // constraint': the column named as Oracle names it.
  if (sqlState == "23502") {
    const auto quoted = [&message](const std::string& after) {
      const size_t start = message.find(after + " \"");
      const size_t from = start == std::string::npos ? start : start + after.size() + 2;
      const size_t end = from == std::string::npos ? from : message.find('"', from);
      return end == std::string::npos ? std::string() : message.substr(from, end - from);
    };
    const std::string column = quoted("column"), table = quoted("relation");
    if (!column.empty() && !table.empty()) throw NotNullError(table, column, message, statement);
  }
  // The parent's side of a foreign key: 'update or delete on table "pai" violates foreign key
  // constraint … on table "filho"'.
  if (sqlState == "23503" && message.rfind("update or delete on table", 0) == 0)
    throw SqlError(statement, OraError(kChildRowsFoundCode, "integrity constraint violated - child record found (" +
                                                                message + ")")
                                  .what(),
                   kChildRowsFoundCode);
  // A date past the server's years (a day reckoned far off): Oracle's refusal of a year past its
  // own.
  if (sqlState == "22008" && message.find("out of range") != std::string::npos)
    throw SqlError(statement, OraError(1841, "o ano (completo) deve estar entre -4713 e +9999, e não ser 0 (" +
                                                 message + ")")
                                  .what(),
                   1841);
  struct Mapped {
    const char* state;
    int code;
    const char* text;
  };
  static const Mapped mapped[] = {
      {"23505", 1, "unique constraint violated"},
      {"23502", 1400, "cannot insert NULL"},
      {"23503", 2291, "integrity constraint violated - parent key not found"},
      {"23514", 2290, "check constraint violated"},
      {"42P01", 942, "table or view does not exist"},
      {"42703", 904, "invalid identifier"},
      {"42883", 904, "invalid identifier"},
      {"22012", 1476, "divisor is equal to zero"},
      {"42804", 932, "tipos de dados inconsistentes"},
      {"22P02", 1722, "invalid number"},
      {"22003", 1438, "value larger than specified precision allowed for this column"},
      {"22001", 12899, "value too large for column"},
      {"22007", 1861, "literal does not match format string"},
      {"22008", 1861, "literal does not match format string"},
      {"55000", 8002, "sequence is not yet defined in this session"},
  };
  for (const Mapped& entry : mapped)
    if (sqlState == entry.state) {
      // CURRVAL before NEXTVAL is one of several "object not in prerequisite state" errors.
      if (entry.code == 8002 && message.find("currval") == std::string::npos) break;
      throw SqlError(statement, OraError(entry.code, std::string(entry.text) + " (" + message + ")").what(), entry.code);
    }
  if (const int code = OraCodeOf(message)) throw EDatabaseError(message, code);
  throw SqlError(statement, message);
}

}  // namespace korva::sql
