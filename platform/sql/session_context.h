#pragma once
// What SYS_CONTEXT('USERENV', …) tells of the client a session runs for, on either engine: the
// machine this program runs on and the system user it runs as.
#include <string>

namespace korva::sql {

// The name of the machine this program runs on; "" when it cannot be read.
std::string ClientHostName();
// The system user this program runs as; "" when it cannot be read.
std::string ClientOsUser();

}  // namespace korva::sql
