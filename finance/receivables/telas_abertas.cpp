/*
 * Builds the register on the first call; every caller shares it.
 */
#include "finance/receivables/telas_abertas.h"

namespace korva::finance {

TelasAbertas& Telas() {
  static TelasAbertas telas;
  return telas;
}

}  // namespace korva::finance
