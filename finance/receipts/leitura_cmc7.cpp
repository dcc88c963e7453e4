#include "finance/receipts/leitura_cmc7.h"

#include "frame/utils/string_utils.h"

namespace korva::finance {

std::optional<LeituraCMC7> LeLinhaCMC7(const std::string& texto) {
  const std::string linha = RetiraCaracteresEspeciais(texto);
  if (linha.size() != kTamanhoCMC7 || linha.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return LeituraCMC7{linha.substr(0, 3), linha.substr(3, 4), linha.substr(11, 6), linha.substr(23, 6), linha};
}

}  // namespace korva::finance
