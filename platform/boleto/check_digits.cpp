/*
 * Computes check digits by walking the text from its rightmost digit with cycling weights, with
 * RequireDigits run first so that subtracting '0' gives a value from 0 to 9.
 */
#include "platform/boleto/check_digits.h"

#include <string>

#include "platform/base/exceptions.h"

namespace korva::boleto {

void RequireDigits(std::string_view text, std::string_view what) {
  // An empty text passes, and the sums over it are 0.
  for (char c : text) {
    if (c < '0' || c > '9') throw Exception(std::string(what) + " deve conter apenas dígitos: \"" + std::string(text) + "\"");
  }
}

int Modulo10(std::string_view digits) {
  RequireDigits(digits, "Campo do módulo 10");
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int product = (*it - '0') * weight;
    // A product is at most 18, so quotient and remainder are its two digits: 9 * 2 = 18 adds 1 + 8
    // = 9.
    sum += product / 10 + product % 10;
    weight = weight == 2 ? 1 : 2;
  }
  const int digit = 10 - sum % 10;
  return digit == 10 ? 0 : digit;
}

int WeightedSum(std::string_view digits, int firstWeight, int lastWeight) {
  RequireDigits(digits, "Campo do módulo 11");
  int sum = 0;
  int weight = firstWeight;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == lastWeight ? firstWeight : weight + 1;
  }
  return sum;
}

int Modulo11(std::string_view digits, int lastWeight, int whenTenOrEleven) {
  const int digit = 11 - WeightedSum(digits, 2, lastWeight) % 11;
  return digit >= 10 ? whenTenOrEleven : digit;
}

int BarcodeCheckDigit(std::string_view digits43) {
  const int digit = 11 - WeightedSum(digits43, 2, 9) % 11;
  return (digit == 0 || digit >= 10) ? 1 : digit;
}

}  // namespace korva::boleto
