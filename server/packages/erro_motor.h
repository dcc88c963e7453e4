#pragma once
// What a clerk reads for an error of the database engine (an Oracle error other than the
// application's ORA-20000..20999, or a statement the data layer could not run): one Portuguese
// line saying what happened and what to do, chosen by the error's code. The raw text is kept by
// the caller for support; nothing of it but the column a value was refused for, and the code of
// an error without a line of its own, is repeated here.
#include <string>

namespace korva::server {

std::string MensagemErroMotor(const std::string& raw);

}  // namespace korva::server
