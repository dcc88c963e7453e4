#pragma once
// The service status text: an INI-like answer holding, in this order, AMBIENTE=, MODOATUAL=,
// SCAN=, NORMAL= and the section [Estatística]. Read into the captions of the status labels and
// the index of the mode box.
#include <optional>
#include <string>

namespace korva::edoc {

struct TStatusServico {
  std::string ambiente;  // caption of lblAmbiente; its first letter is "P" production or "H" homologation
  std::string modo;      // the mode word ("Normal", "FSDA", "FS", "SVCAN", "SVCRS", "EPEC" …)
  std::string scan;      // caption of lblScan
  std::string sefaz;     // caption of lblSefaz
  int indiceModo = -1;   // mode-box index for `modo`; -1 leaves the box as it is
};

// Reads a status answer. A missing key is no error: the texts that depend on it come out empty
// or cut, as the reading steps give them.
TStatusServico validarStatus(const std::string& retorno);

// The environment letter of a status ("P" or "H"), "" when the caption is empty.
std::string letraAmbiente(const TStatusServico& status);

// When the answer says the certificate expired ("CERTIFICADO VENCIDO EM", any case): "Atenção! "
// followed by the 43 characters of the answer from that position.
std::optional<std::string> certificadoVencido(const std::string& retorno);

}  // namespace korva::edoc
