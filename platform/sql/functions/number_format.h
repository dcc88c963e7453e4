#pragma once
// Oracle's number format models, both ways: TO_CHAR of a number and TO_NUMBER of a text.
// Elements: 9 0 (digits), G , (group), D . (decimal), $ L (currency), S (leading or trailing
// sign), MI, PR, FM and TM/TM9. D and G are the session's characters (',' and '.') unless the
// NLS argument sets NLS_NUMERIC_CHARACTERS.
#include <string>
#include <string_view>

#include "platform/sql/functions/function_support.h"

namespace korva::sql::functions {

struct NumericCharacters {
  char decimal = ',';
  char group = '.';
  std::string currency = "R$";
};

// Reads "NLS_NUMERIC_CHARACTERS = ',.'" (and NLS_CURRENCY) from an NLS argument; the session's
// characters for whatever it leaves out.
NumericCharacters ParseNumericCharacters(std::string_view nlsParameters);

// False when the text is not a number format model (it may then be a date model).
bool IsNumberFormat(std::string_view format);

// A format text read as a number model.
struct NumberModel;
// The number model of a format text, nullptr when it is not one (it may then be a date model).
// Each text is read once per thread; the model stays valid until a text not read before is.
const NumberModel* FindNumberModel(std::string_view format);

// TO_CHAR(number, format). A number too wide for the model comes out as '#'s, as on Oracle;
// a malformed model raises ORA-01481.
std::string FormatOracleNumber(const Number& value, std::string_view format, const NumericCharacters& nls);
std::string FormatOracleNumber(const Number& value, const NumberModel& model, const NumericCharacters& nls);

// TO_NUMBER(text, format). Raises ORA-01722 when the text does not fit the model.
Number ParseOracleNumber(std::string_view text, std::string_view format, const NumericCharacters& nls);

}  // namespace korva::sql::functions
