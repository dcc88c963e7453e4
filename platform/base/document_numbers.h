#pragma once
// Check digits of Brazilian registration numbers (CPF of a person, CNPJ of a company) and the
// modulus-11 digit they and the fiscal documents' access keys are made of.
#include <string>
#include <string_view>

namespace korva {

// The modulus-11 check digit of `digits` with weights 2 up to `maxWeight` from the rightmost digit:
// 11 − remainder when the remainder is above 1, else 0. Every character must be a digit.
int Modulus11CheckDigit(std::string_view digits, int maxWeight);
// True when the text, its non-digits ignored, is 14 digits whose last two are the CNPJ's check
// digits (weights 2..9 from the right); not all digits equal.
bool ValidCnpj(std::string_view text);
// The same for the 11 digits of a CPF (weights 2..11 from the right).
bool ValidCpf(std::string_view text);

}  // namespace korva
