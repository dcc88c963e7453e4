#pragma once
// What the host does to its session before it hands it to a library: it works in its default
// company (set in the session package, as the ERP does once its user has logged in) and writes the
// hand-over rows of korva.korva_session (connection settings whose names begin with "*BDE*").
#include <string>

#include "platform/sql/connection.h"

namespace korva::host {

// The company a host works in unless told otherwise.
inline constexpr int kDefaultCompany = 1;

// The rows a host writes for the database file at `databasePath` (language 1, the company, the
// station's user), deliberately not in N_VALUE order.
void WriteHandOverRows(sql::Connection& connection, const std::string& databasePath, int company = kDefaultCompany);

// Makes the company the host hands over the company of its session.
void SetSessionCompany(sql::Connection& connection, int company = kDefaultCompany);

}  // namespace korva::host
