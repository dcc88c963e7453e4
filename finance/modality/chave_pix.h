#pragma once
// The PIX key rules the PIX pages of the payment modality form share: the key kinds and the
// length of each, what may be typed in the key ("Telefone" and "CPF/CNPJ" take digits only, a
// telephone key gets the prefix "+55") and the check when the key is left (an e-mail needs "@",
// a CPF/CNPJ 11 or 14 digits; every key is stored in upper case). The save of the modality row
// and the supplier update apply the same check to the row's key.
#include <string>
#include <vector>

#include "platform/ui/db_controls.h"

namespace korva::finance {

struct TipoChavePix {
  const char* caption;
  const char* valor;  // TIPO_CHAVE
  int limite;         // characters of the key
};

// The key kinds in their radio order; "Dados Bancários" only where the page offers it.
std::vector<TipoChavePix> TiposChavePix(bool dadosBancarios);
// The key's length limit for a key kind (36 with no kind chosen).
int LimiteChavePix(const std::string& tipo);
// A character typed into the key: false when it is discarded. A telephone key holding one digit
// becomes "+55" and that digit before the typed character goes in.
bool AceitaTeclaChavePix(const std::string& tipo, std::string& chave, char tecla);
// The exit check: an e-mail without "@" or a CPF/CNPJ of neither 11 nor 14 characters shows its
// message and abandons; otherwise the key becomes upper case.
void ChecaChavePix(const std::string& tipo, std::string& chave);

// Binds a PIX page's key-kind radio (TIPO_CHAVE) and key memo (CHAVE_PIX) to the rules above.
// `limpaAoMudar`: changing the kind also empties the key.
void LigaChavePix(TDBRadioGroup& tipo, TDBMemo& chave, bool limpaAoMudar);

}  // namespace korva::finance
