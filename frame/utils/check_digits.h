#pragma once
// Check digits of bank slips, of the NF-e access key and of registration numbers.
#include <string>
#include <string_view>

namespace korva {

// Modulus 11 with weights 2, 3, … up to `maximumWeight`, then again from 2, from the rightmost
// digit. `raw` gives the remainder of the sum by 11; otherwise 11 − remainder when the remainder
// is above 1, else 0 (the NF-e access key uses maximum weight 9). Every character must be a digit
// (EConvertError otherwise).
std::string Modulo11(std::string_view digits, int maximumWeight, bool raw);
// Check digit by modulus 10 (weights 2, 1 … from the right, each product's digits added) or
// modulus 11 (weights 2..9 from the right, cycling); non-digits are skipped without taking a
// weight. A sum below 1 and any other modulus give 0.
int DigitoModulo(std::string_view digits, int modulus);
// Number of up to 7 digits padded to 7, weights 2, 7, 6, 5, 4, 3, 2 from the left, modulus 11:
// 0 when the remainder is 0 or 1, else 11 − remainder. EConvertError for a non-digit or for more
// than 7 digits.
std::string DigitoModulo11Peso7(std::string_view number);
// True when the text, its non-digits ignored, is 14 digits whose last two are the CNPJ's
// modulus-11 check digits (weights 2..9 from the right); not all digits equal.
bool CNPJDigitosValidos(std::string_view text);
// The same for the 11 digits of a CPF (weights 2..11 from the right).
bool CPFDigitosValidos(std::string_view text);
// True when the 44-digit bank-slip barcode's 5th digit is its FEBRABAN check digit. Any other text
// (wrong length, a non-digit) is False.
bool ValidaCodigoBarras(std::string_view barcode);
// True when the check digits of the first three fields of a 47-digit typed line (positions 10,
// 21 and 32) match, and its general digit (position 33) is the check digit of the bar code it
// writes. Any other text is False.
bool ValidaLinhaDigitavel(std::string_view line);

}  // namespace korva
