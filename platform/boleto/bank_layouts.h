#pragma once
// Each bank's part of the bar code: the 25-digit free field, the nosso número with the bank's
// check digit as printed, and the agency/beneficiary code as printed.
//
// Banks with a layout of their own: 001 Banco do Brasil, 033 Santander, 104 Caixa, 237 Bradesco,
// 341 Itaú, 399 HSBC, 756 Sicoob, and 224 Fibra, 246 ABC Brasil, 643 Pine and 707 Daycoval (agency,
// wallet, operation and nosso número). A title of any other bank is collected through its
// correspondent bank (ContaBancaria.BancoCorrespondente), whose layout, code, agency and account
// are then used.
#include <cstddef>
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
// How many digits the bank's layout gives the title's nosso número before its check digit (the
// width a shorter number is padded to): the bank's, or for some banks the wallet's or the
// agreement's (Banco do Brasil); Exception when the bank has no layout.
size_t NossoNumeroDigits(const TgbTitulo& titulo);
// The check digit the bank's layout prints after the title's nosso número, as the bank computes
// it (over the wallet, agency or account where the bank takes them); '' for a layout that prints
// none (Banco do Brasil's 17-digit numbers). Exception when the number holds anything but digits
// or the title lacks what the digit is computed over.
std::string NossoNumeroCheckDigit(const TgbTitulo& titulo);
// Exception with the reason when the title lacks what its bank's layout needs.
BankLayoutResult ApplyBankLayout(const TgbTitulo& titulo);

}  // namespace korva::boleto
