#pragma once
// The technical log: what a clerk is not shown but support needs to find a fault (a database
// engine's or a library's own text, the statement that failed), one line per entry on the
// process's standard error, which the host keeps as its log. Callers mask secrets first.
#include <string>

namespace korva {

// Writes "korva [where]: text" (line breaks in the text become " | ") as one line.
void LogTechnical(const std::string& where, const std::string& text);

}  // namespace korva
