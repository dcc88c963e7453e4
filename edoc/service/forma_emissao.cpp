#include "edoc/service/forma_emissao.h"

#include "platform/base/text.h"

namespace korva::edoc {

std::vector<TEntradaModo> carregarModosNFe(const std::string& svc, bool fsdaPermitido) {
  std::vector<TEntradaModo> modos{{"Normal"}, {"FS-DA"}, {svc}, {"EPEC"}};
  if (!fsdaPermitido) {
    modos[kModoFSDA].desabilitado = true;
    modos[kModoFSDA].texto += " (Desabilitado)";
  }
  return modos;
}

TFormaEmissao formaEmissaoNFe(int indice, const std::string& textoEntrada) {
  if (indice == kModoFSDA) return {5, "FS-DA", ""};
  if (textoEntrada == "SVC-AN") return {6, "SVC-AN", ""};
  if (textoEntrada == "SVC-RS") return {7, "SVC-RS", ""};
  if (textoEntrada == "EPEC") return {4, "EPEC", ""};
  return {1, "Normal", ""};
}

std::string palavraModoServico(const std::string& nomeModo) {
  if (nomeModo == "FS-DA") return "FSDA";
  if (nomeModo == "SVC-AN") return "SVCAN";
  if (nomeModo == "SVC-RS") return "SVCRS";
  return nomeModo;
}

int indiceModoStatus(const std::string& palavra) {
  if (palavra == "Normal") return kModoNormal;
  if (palavra == "FSDA" || palavra == "FS") return kModoFSDA;
  if (palavra == "SVCAN" || palavra == "SVCRS") return kModoSVC;
  if (palavra == "EPEC") return kModoEPEC;
  return -1;
}

std::vector<std::string> carregarMotivosContingencia(const std::string& texto) { return partesListaSettings(texto); }

std::vector<std::string> partesListaSettings(const std::string& texto) {
  std::vector<std::string> motivos;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find(';', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string motivo = Trim(texto.substr(inicio, fim - inicio));
    if (!motivo.empty()) motivos.push_back(std::move(motivo));
    inicio = fim + 1;
  }
  return motivos;
}

}  // namespace korva::edoc
