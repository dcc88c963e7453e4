/*
 * Translates between the mode box, the emission forms and the words of the document service,
 * without keeping state. A status answer is read from left to right: each marker is cut away with
 * all that precedes it, so the parts must come in the order environment, mode, SCAN, NORMAL,
 * statistics. The mode word found on the way gives the box index.
 */
#include "edoc/cte/cte_modos.h"

#include "platform/base/text.h"

namespace korva::edoc {

namespace {

std::string Limpo(const std::string& texto) { return Trim(ReplaceStr(ReplaceStr(texto, "|", " "), ";", " ")); }

// The text before the marker's first occurrence (empty without it).
std::string AteMarcador(const std::string& s, const std::string& marcador) { return Copy(s, 1, Pos(marcador, s) - 1); }

// Deletes the first p + k characters, p the 1-based position of the marker (0 without it).
void Cortar(std::string& s, const std::string& marcador, int k) { Delete(s, 1, Pos(marcador, s) + k); }

}  // namespace

std::vector<TEntradaModo> carregarModosCTe(bool fsdaPermitido) {
  // The order must match the kModoCTe constants; a forbidden FS-DA stays in the list so that
  // SVC-RS keeps index 2.
  std::vector<TEntradaModo> modos{{"Normal"}, {"FS-DA"}, {"SVC-RS"}, {"SVC-SP"}};
  if (!fsdaPermitido) {
    modos[kModoCTeFSDA].desabilitado = true;
    modos[kModoCTeFSDA].texto += " (Desabilitado)";
  }
  return modos;
}

TFormaEmissao formaEmissaoCTe(int indice) {
  switch (indice) {
    case kModoCTeFSDA: return {5, "FS-DA", ""};
    case kModoCTeSVCRS: return {7, "SVC-RS", ""};
    case kModoCTeSVCSP: return {8, "SVC-SP", ""};
    default: return {1, "Normal", ""};
  }
}

// "SVC-RS" becomes "SVCRS", the spelling validarStatusCTe compares with.
std::string palavraModoCTe(const std::string& descricao) { return Trim(ReplaceStr(descricao, "-", "")); }

TStatusCTe validarStatusCTe(const std::string& retorno) {
  TStatusCTe status;
  std::string s = retorno;
  Cortar(s, "AMBIENTE=", 8);
  status.ambiente = Limpo(AteMarcador(s, "MODOATUAL"));
  Cortar(s, "MODOATUAL=", 9);
  // The upper-cased copy serves to find the word's length; the index needs the exact spelling, and
  // an unknown word leaves modo empty and indiceModo at -1.
  const std::string inicio = UpperCase(Copy(s, 1, 10));
  int tamanho = 0;
  if (Pos("NORMAL", inicio) > 0) tamanho = 6;
  else if (Pos("FSDA", inicio) > 0) tamanho = 4;
  else if (Pos("SVCRS", inicio) > 0) tamanho = 5;
  else if (Pos("SVCSP", inicio) > 0) tamanho = 5;
  status.modo = Trim(Copy(s, 1, tamanho));
  if (status.modo == "Normal") status.indiceModo = kModoCTeNormal;
  else if (status.modo == "FSDA") status.indiceModo = kModoCTeFSDA;
  else if (status.modo == "SVCRS") status.indiceModo = kModoCTeSVCRS;
  else if (status.modo == "SVCSP") status.indiceModo = kModoCTeSVCSP;
  Cortar(s, "SCAN=", 8);
  status.scan = Limpo(AteMarcador(s, "NORMAL="));
  Cortar(s, "NORMAL=", 10);
  status.sefaz = Limpo(AteMarcador(s, "[Estatística]"));
  return status;
}

}  // namespace korva::edoc
