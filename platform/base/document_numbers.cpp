#include "platform/base/document_numbers.h"

namespace korva {

namespace {

bool ValidNumber(std::string_view text, size_t length, int maxWeight) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.size() != length || digits.find_first_not_of(digits[0]) == std::string::npos) return false;
  const std::string base = digits.substr(0, length - 2);
  const int first = Modulus11CheckDigit(base, maxWeight);
  const int second = Modulus11CheckDigit(base + static_cast<char>('0' + first), maxWeight);
  return digits[length - 2] - '0' == first && digits[length - 1] - '0' == second;
}

}  // namespace

int Modulus11CheckDigit(std::string_view digits, int maxWeight) {
  int sum = 0, weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == maxWeight ? 2 : weight + 1;
  }
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

bool ValidCnpj(std::string_view text) { return ValidNumber(text, 14, 9); }

bool ValidCpf(std::string_view text) { return ValidNumber(text, 11, 11); }

}  // namespace korva
