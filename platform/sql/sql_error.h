#pragma once
// The errors the SQL layer raises: Oracle's "ORA-nnnnn: text" form with the code in the
// exception, and translation errors that quote the statement and the construct.
#include <string>

#include "platform/base/exceptions.h"

namespace korva::sql {

// "ORA-01403: no data found" with ErrorCode 1403.
EDatabaseError OraError(int code, const std::string& text);

// A statement the layer cannot translate or run: the reason, then the statement (with any
// password after IDENTIFIED BY masked).
EDatabaseError SqlError(const std::string& statement, const std::string& reason, int code = 0);

// A NULL written to a column that takes none (`table` as the layer names it, "korva_ven.pedido"),
// in Oracle's form, the column named as Oracle names it, followed by the engine's own text and
// the statement: ORA-01400: cannot insert NULL into ("KORVA_VEN"."PEDIDO"."CODIGO_CLIENTE").
inline constexpr int kNotNullCode = 1400;
EDatabaseError NotNullError(const std::string& table, const std::string& column, const std::string& engineText,
                            const std::string& statement);

// A foreign key refused the statement: a row citing a key its parent table lacks (ORA-02291), or
// a parent row removed (or its key changed) while rows still cite it (ORA-02292).
inline constexpr int kParentKeyMissingCode = 2291;
inline constexpr int kChildRowsFoundCode = 2292;
// A check constraint refused the row (ORA-02290).
inline constexpr int kCheckConstraintCode = 2290;

// The sequence a NEXTVAL or CURRVAL names does not exist (or the session may not see it): Oracle's
// "sequence does not exist".
inline constexpr int kSequenceMissingCode = 2289;

// The database's write lock is still held by another connection when the busy wait runs out.
// The code is Oracle's "resource busy" (54); the text is what the user reads.
inline constexpr int kDatabaseBusyCode = 54;
EDatabaseError DatabaseBusyError();

// The connection to the database server was lost. `inTransaction`: a transaction was in flight,
// which the server undid (it is never replayed); otherwise the session is opened again at the
// next statement. The code is Oracle's "end-of-file on communication channel" (3113); the text
// says what happened and what to do. IsConnectionLost tells such an error from any other.
inline constexpr int kConnectionLostCode = 3113;
EDatabaseError ConnectionLostError(bool inTransaction);
bool IsConnectionLost(const std::exception& error);

// The database server at `address` (masked) did not let a session in: it did not answer within
// the connect time-out (`timeoutSeconds`), refused the connection, or refused the login (a wrong
// password or a user it does not know) or the database; or the address's port is no port.
inline constexpr int kServerUnreachableCode = 12541;  // Oracle's "no listener"
inline constexpr int kConnectTimeoutSeconds = 10;
enum class ConnectFailure { TimedOut, Refused, LoginRefused, NoDatabase, BadPort };
EDatabaseError ServerUnreachableError(const std::string& address, ConnectFailure why,
                                      int timeoutSeconds = kConnectTimeoutSeconds);

// The database's disk is full, or failed to read or write: nothing of the statement (nor of a
// transaction the caller then rolls back) was written. Oracle's codes: "unable to extend" (1653)
// and "I/O error writing block" (1114).
// A statement the server cancelled (a cancel request, or the server's statement time-out): the
// clerk is told in Portuguese what happened and what to do, with Oracle's code of a cancelled
// operation.
inline constexpr int kStatementCancelledCode = 1013;
EDatabaseError StatementCancelledError();

inline constexpr int kDiskFullCode = 1653;
inline constexpr int kDiskIoErrorCode = 1114;
EDatabaseError DiskFullError();
EDatabaseError DiskIoError();

// The database itself failed, not the statement: the connection lost, its lock still held after
// the wait, its disk full or failing, its server not reached. Such an error says what happened
// in its own words and is never the fault of what the statement asked.
bool IsDatabaseFailure(const std::exception& error);

// The code of a message in Oracle's form, "ORA-nnnnn: text" at its start (0 when it has none).
int OraCodeOf(const std::string& message);

// The code of the first "ORA-nnnnn:" anywhere in a message (a file and line, or a block's stack,
// may come before it); 0 when none.
int FirstOraCodeIn(const std::string& message);

// An error the application raises with its own text (RAISE_APPLICATION_ERROR): ORA-20000 to
// ORA-20999. A refusal raised with a text alone (a trigger's, a server function's) carries the
// first of them.
inline constexpr int kApplicationErrorCode = 20000;
bool IsApplicationErrorCode(int code);

// Whether a message is the database engine's own rather than one written for the user: an
// Oracle error other than the application's, or a statement the layer could not run (SqlError's
// form, the statement after "Statement: "). Such a text is for support; a clerk reads its
// translation.
bool IsEngineErrorText(const std::string& message);
// Where the engine's own words begin in a message that carries them after the program's (a
// screen's "Problemas ao …" line before a database error): the first Oracle error that is not an
// application's, or else the line before the statement; 0 when the message is the engine's from
// its start, or carries none.
size_t EngineErrorStart(const std::string& message);

// What a clerk reads for an engine error that has no more particular translation (or whose
// translation cannot be had): that the database could not complete the operation, naming the
// message's Oracle code when it has one, and what to do.
std::string EngineErrorGeneralText(const std::string& message);

// The statement as it may appear in a message or a log: passwords masked.
std::string MaskSecrets(const std::string& statement);

}  // namespace korva::sql
