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

// The database's write lock is still held by another connection when the busy wait runs out.
// The code is Oracle's "resource busy" (54); the text is what the user reads.
inline constexpr int kDatabaseBusyCode = 54;
EDatabaseError DatabaseBusyError();

// The statement as it may appear in a message or a log: passwords masked.
std::string MaskSecrets(const std::string& statement);

}  // namespace korva::sql
