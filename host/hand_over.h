#pragma once
// What the host writes before it hands its session to a library: the hand-over rows of
// korva.korva_session (connection settings whose names begin with "*BDE*") on its connection.
#include <string>

#include "platform/sql/connection.h"

namespace korva::host {

// The rows a host writes for the database file at `databasePath` (language 1, company 1, the
// station's user), deliberately not in N_VALUE order.
void WriteHandOverRows(sql::Connection& connection, const std::string& databasePath);

}  // namespace korva::host
