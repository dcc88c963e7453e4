// korva_mat.cnpj(text): 'S' when the text is a valid CNPJ, else 'N'. Punctuation is ignored; the
// 14 digits must carry both modulus-11 check digits (weights 2 to 9 from the right, 0 for a
// remainder below 2), and a number of one repeated digit is refused.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

int DigitoCNPJ(const std::string& digits) {
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

bool CNPJValido(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != '.' && c != '/' && c != '-' && c != ' ')
      return false;
  }
  if (digits.size() != 14 || digits.find_first_not_of(digits[0]) == std::string::npos) return false;
  const int first = DigitoCNPJ(digits.substr(0, 12));
  const int second = DigitoCNPJ(digits.substr(0, 12) + std::to_string(first));
  return digits[12] - '0' == first && digits[13] - '0' == second;
}

Variant Cnpj(sql::Connection& /*connection*/, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNull()) return Variant("N");
  return Variant(CNPJValido(args[0].AsString()) ? "S" : "N");
}

}  // namespace

void RegisterCnpjFunction() {
  sql::ServerObjects::Instance().RegisterFunction({"KORVA_MAT.CNPJ", sql::ColumnKind::Text, Cnpj});
}

}  // namespace korva::server
