#pragma once
// CT-e emission modes and the CT-e status text of the document service: the four entries of the
// mode box, the mode chosen in it, the word the service takes for a mode, and the reading of a
// status answer into the status labels and the mode box.
#include <string>
#include <vector>

#include "edoc/service/forma_emissao.h"

namespace korva::edoc {

// Indexes of the CT-e mode box.
constexpr int kModoCTeNormal = 0;
constexpr int kModoCTeFSDA = 1;
constexpr int kModoCTeSVCRS = 2;
constexpr int kModoCTeSVCSP = 3;

// "Normal", "FS-DA", "SVC-RS", "SVC-SP"; a forbidden FS-DA entry reads "FS-DA (Desabilitado)".
std::vector<TEntradaModo> carregarModosCTe(bool fsdaPermitido);

// The mode of a box index: 1 FS-DA (5), 2 SVC-RS (7), 3 SVC-SP (8), anything else Normal (1).
TFormaEmissao formaEmissaoCTe(int indice);

// The service's word for a mode description: the description without its "-", trimmed.
std::string palavraModoCTe(const std::string& descricao);

// A CT-e status answer read into the labels and the mode box. The answer's line breaks stay; the
// mode word has the fixed length of the word found in its first ten characters.
struct TStatusCTe {
  std::string ambiente;  // lblAmbiente
  std::string modo;      // the mode word read ("Normal", "FSDA" …)
  int indiceModo = -1;   // -1 leaves the box as it is
  std::string scan;      // lblScan
  std::string sefaz;     // lblSefaz
};
TStatusCTe validarStatusCTe(const std::string& retorno);

}  // namespace korva::edoc
