#pragma once
// Facts about the workstation the module runs on.
#include <string>

namespace korva::os {

// The computer's name in upper case, at most 15 characters (what a 16-character buffer holds,
// as the original read it).
std::string ComputerName();

// The name of the user running the process.
std::string UserName();

// The workstation name: the terminal-server client name from the environment variable
// "ClientName", in upper case; the computer name instead when the trimmed variable is empty,
// "Console" or "MS Sans Serif", shorter than 4 characters, or when it contains "?" or "ÿ".
std::string StationName();

}  // namespace korva::os
