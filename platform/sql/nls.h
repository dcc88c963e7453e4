#pragma once
// The session's NLS conversions of text compared with or stored into NUMBER and DATE columns:
// decimal comma (a point is read too), dates dd/mm/yyyy with an optional hh24:mi[:ss].
#include <string>

namespace korva::sql {

bool ParseNlsNumber(const std::string& text, double& value);
bool ParseNlsDate(const std::string& text, double& value);

}  // namespace korva::sql
