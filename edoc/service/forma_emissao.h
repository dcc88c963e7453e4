#pragma once
// NF-e emission modes: the current mode record, the four entries of the mode box, the words the
// service uses for them, and the contingency reasons offered to the user.
#include <cstdint>
#include <string>
#include <vector>

namespace korva::edoc {

// The current emission mode.
struct TFormaEmissao {
  int16_t codigo = 1;               // as stored in korva_nfe.nota_fiscal.forma_emissao
  std::string descricao = "Normal";  // mode name as shown in the mode box
  std::string MotivoContingencia;    // kept empty by the NF-e reader; the reason is read separately
};

// Indexes of the mode box.
constexpr int kModoNormal = 0;
constexpr int kModoFSDA = 1;
constexpr int kModoSVC = 2;
constexpr int kModoEPEC = 3;

// One entry of the mode box.
struct TEntradaModo {
  std::string texto;
  bool desabilitado = false;  // the entry carries the disabled mark (FS-DA not permitted)
};

// The four entries in order: "Normal", "FS-DA", the company's `svc` ("SVC-AN" or "SVC-RS"),
// "EPEC". A forbidden FS-DA entry is marked disabled and reads "FS-DA (Desabilitado)".
std::vector<TEntradaModo> carregarModosNFe(const std::string& svc, bool fsdaPermitido);

// The current mode from the box: index 1 is FS-DA; otherwise by the entry text.
TFormaEmissao formaEmissaoNFe(int indice, const std::string& textoEntrada);

// The word sent to the service to change to a mode name ("FS-DA" → "FSDA", "SVC-AN" → "SVCAN",
// "SVC-RS" → "SVCRS", any other name as it is).
std::string palavraModoServico(const std::string& nomeModo);

// The mode-box index of a mode word read from the service's status text, -1 for a word that
// names no entry ("Normal" 0, "FSDA"/"FS" 1, "SVCAN"/"SVCRS" 2, "EPEC" 3).
int indiceModoStatus(const std::string& palavra);

// The contingency reasons of a ";" list: each part trimmed, empty parts dropped, in order.
std::vector<std::string> carregarMotivosContingencia(const std::string& texto);

// The parts of a ";" list of the service settings (reasons, printers): each trimmed, empty parts
// dropped, in order.
std::vector<std::string> partesListaSettings(const std::string& texto);

}  // namespace korva::edoc
