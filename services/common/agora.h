#pragma once
// The stand-ins' clock: this moment in local time, written as strftime's format says (dates and
// protocols of the documents they issue).
#include <string>

namespace korva::services {

std::string Agora(const char* formato = "%d/%m/%Y %H:%M:%S");

}  // namespace korva::services
