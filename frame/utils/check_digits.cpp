#include "frame/utils/check_digits.h"

#include "platform/base/document_numbers.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool AllDigits(std::string_view text) {
  for (char ch : text) {
    if (!IsDigit(ch)) return false;
  }
  return true;
}

void RequireDigits(std::string_view text, const char* routine) {
  if (!AllDigits(text)) {
    throw EConvertError(std::string(routine) + ": '" + std::string(text) + "' não contém apenas dígitos");
  }
}

// Sum of the digits weighted 2, 3, … `maximumWeight`, cycling, from the right; other characters
// are skipped without taking a weight.
int WeightedSum(std::string_view digits, int maximumWeight) {
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (!IsDigit(*it)) continue;
    sum += (*it - '0') * weight;
    if (++weight > maximumWeight) weight = 2;
  }
  return sum;
}

// Modulus-10 check digit of a field of digits: weights 2, 1 … from the right, the two digits of
// each product added, digit = next multiple of 10 minus the sum; other characters are skipped.
int Modulo10Digit(std::string_view digits) {
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (!IsDigit(*it)) continue;
    const int product = (*it - '0') * weight;
    sum += product / 10 + product % 10;
    weight = weight == 2 ? 1 : 2;
  }
  return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

}  // namespace

std::string Modulo11(std::string_view digits, int maximumWeight, bool raw) {
  RequireDigits(digits, "Modulo11");
  const int remainder = WeightedSum(digits, maximumWeight) % 11;
  if (raw) return IntToStr(remainder);
  return IntToStr(remainder > 1 ? 11 - remainder : 0);
}

int DigitoModulo(std::string_view digits, int modulus) {
  if (modulus == 10) return Modulo10Digit(digits);
  if (modulus != 11) return 0;
  const int sum = WeightedSum(digits, 9);
  if (sum < 1) return 0;
  const int remainder = sum % 11;
  return remainder <= 1 ? 0 : 11 - remainder;
}

std::string DigitoModulo11Peso7(std::string_view number) {
  RequireDigits(number, "DigitoModulo11Peso7");
  if (number.size() > 7) {
    throw EConvertError("DigitoModulo11Peso7: '" + std::string(number) + "' tem mais de 7 dígitos");
  }
  const std::string padded = std::string(7 - number.size(), '0') + std::string(number);
  static constexpr int kWeights[7] = {2, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  for (size_t i = 0; i < 7; ++i) sum += (padded[i] - '0') * kWeights[i];
  const int remainder = sum % 11;
  return IntToStr(remainder <= 1 ? 0 : 11 - remainder);
}

bool ValidaCodigoBarras(std::string_view barcode) {
  if (barcode.size() != 44 || !AllDigits(barcode)) return false;
  const std::string others = std::string(barcode.substr(0, 4)) + std::string(barcode.substr(5));
  int digit = 11 - WeightedSum(others, 9) % 11;
  if (digit == 0 || digit == 10 || digit == 11) digit = 1;
  return barcode[4] - '0' == digit;
}

bool ValidaLinhaDigitavel(std::string_view line) {
  if (line.size() != 47 || !AllDigits(line)) return false;
  // Field digits at 0-based 0..8, 10..19 and 21..30; their check digits at 9, 20 and 31.
  if (Modulo10Digit(line.substr(0, 9)) != line[9] - '0' || Modulo10Digit(line.substr(10, 10)) != line[20] - '0' ||
      Modulo10Digit(line.substr(21, 10)) != line[31] - '0')
    return false;
  // The general digit at 32 is the bar code's: bank and currency, the digit, due factor and
  // amount, then the free field the three first fields carry.
  const std::string barcode = std::string(line.substr(0, 4)) + line[32] + std::string(line.substr(33, 14)) +
                              std::string(line.substr(4, 5)) + std::string(line.substr(10, 10)) +
                              std::string(line.substr(21, 10));
  return ValidaCodigoBarras(barcode);
}

bool CNPJDigitosValidos(std::string_view text) { return ValidCnpj(text); }

bool CPFDigitosValidos(std::string_view text) { return ValidCpf(text); }

}  // namespace korva
