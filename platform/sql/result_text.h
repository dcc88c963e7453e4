#pragma once
// Values of a result as plain text, the way korva-host prints them: NULL empty, numbers with a
// '.' decimal point and no thousands separator, dates dd/mm/yyyy hh:nn:ss (dd/mm/yyyy at
// midnight).
#include <string>

#include "platform/base/variant.h"

namespace korva::sql {

std::string PlainNumber(double value);
std::string PlainDate(double day);
std::string ResultText(const Variant& value);

}  // namespace korva::sql
