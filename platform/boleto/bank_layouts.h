#pragma once
// Each bank's part of the bar code: the 25-digit free field, the nosso número with the bank's
// check digit as printed, and the agency/beneficiary code as printed.
//
// Banks with a layout of their own: 001 Banco do Brasil, 033 Santander, 104 Caixa, 237 Bradesco,
// 341 Itaú, 399 HSBC, 756 Sicoob, and 224 Fibra, 246 ABC Brasil, 643 Pine and 707 Daycoval (agency,
// wallet, operation and nosso número). A title of any other bank is collected through its
// correspondent bank (ContaBancaria.BancoCorrespondente), whose layout, code, agency and account
// are then used.
#include <string>

namespace korva::boleto {

class TgbTitulo;

struct BankLayoutResult {
  std::string bank;         // the code the bar code carries (3 digits)
  std::string freeField;    // 25 digits
  std::string nossoNumero;  // as printed
  std::string agencyCode;   // as printed
};

bool HasOwnLayout(const std::string& bankCode);
// Exception with the reason when the title lacks what its bank's layout needs.
BankLayoutResult ApplyBankLayout(const TgbTitulo& titulo);

}  // namespace korva::boleto
