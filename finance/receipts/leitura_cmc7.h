#pragma once
// A cheque's CMC-7 line as the reader sends it (framed, with its separator characters) or as the
// clerk types it: the 30 characters left once the separators are taken out give the bank (3),
// the agency (4), the cheque number (6, from the twelfth) and the account (6, from the
// twenty-fourth). The line comes from a device or a clerk's hands: anything but exactly 30 digits
// (a short or long read, a letter, a stray byte) is no reading, and nothing of it is taken.
#include <optional>
#include <string>

namespace korva::finance {

struct LeituraCMC7 {
  std::string banco;
  std::string agencia;
  std::string cheque;
  std::string conta;
  std::string linha;  // the line without its separators, stored as the cheque's bar code
};

inline constexpr size_t kTamanhoCMC7 = 30;

std::optional<LeituraCMC7> LeLinhaCMC7(const std::string& texto);

}  // namespace korva::finance
