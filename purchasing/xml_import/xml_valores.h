#pragma once
// Values of a supplier's XML as the import screens read them.
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

namespace korva::purchasing {

// "dd/mm/yyyy" from a date or date-time of the XML ("2024-03-05T10:00:00-03:00"), taking
// characters 9-10, 6-7 and 1-4; an empty text gives "//".
std::string DataXml(const std::string& texto);
// The date of such a text, Null when it is no date.
Variant DataDeTexto(const std::string& ddmmyyyy);
// A decimal number of the XML ("1234.56"): every "." becomes the decimal comma and the text is
// read with the module's number format. Null for an empty text; EConvertError for a text that is
// no number.
Variant NumeroXml(const std::string& texto);
// The document's total as a number (0 when empty).
double ValorTotalDocumento(const std::string& texto);
// A text read as if its UTF-8 bytes were characters of the ANSI code page, put back: the text
// in CP1252 decoded as UTF-8, every invalid sequence becoming U+FFFD. It repairs a text whose
// bytes were taken one by one; a text held correctly keeps its ASCII characters only.
std::string RedecodificaTexto(const std::string& texto);
// Rounded to two decimals, exact halves away from zero.
double ArredondaDuasCasas(double valor);

}  // namespace korva::purchasing
