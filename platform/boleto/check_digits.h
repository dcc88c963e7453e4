#pragma once
// The check-digit arithmetic of bank slips: modulus 10 with alternating weights 2 and 1, and the
// weighted sums modulus 11 that each bank turns into its own digit. Every routine takes digits
// only ('0'..'9'); a text holding anything else raises Exception.
#include <string_view>

namespace korva::boleto {

// Modulus 10 (FEBRABAN): weights 2, 1, 2 … from the rightmost digit, the digits of each product
// added; the digit is 10 − (sum mod 10), 0 when that gives 10.
int Modulo10(std::string_view digits);

// The sum of each digit times its weight, the weights running from the rightmost digit
// `firstWeight`, firstWeight + 1 … `lastWeight` and then again from `firstWeight`.
int WeightedSum(std::string_view digits, int firstWeight, int lastWeight);

// Weights 2 … lastWeight from the right: 11 − (sum mod 11), or `whenTenOrEleven` when that is
// 10 or 11 (the rule most banks use for their nosso-número digit).
int Modulo11(std::string_view digits, int lastWeight, int whenTenOrEleven);

// The general check digit of a 44-digit bar code, computed over its 43 other digits (position 5
// left out): weights 2 … 9 from the right, 11 − (sum mod 11), 1 when that gives 0, 10 or 11.
int BarcodeCheckDigit(std::string_view digits43);

// Throws Exception naming `what` unless every character is a digit.
void RequireDigits(std::string_view text, std::string_view what);

}  // namespace korva::boleto
