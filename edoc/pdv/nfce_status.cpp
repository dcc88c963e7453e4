#include "edoc/pdv/nfce_status.h"

#include <vector>

#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// Removes the text up to the start of `marcador` and `resto` characters more (counted from the
// marker's first character, one less than the characters removed). A text without the marker
// (position 0) loses its first `resto` characters.
void CortarAte(std::string& s, const std::string& marcador, int resto) { Delete(s, 1, Pos(marcador, s) + resto); }

// The text before `marcador` with "|" and ";" as blanks, trimmed ("" without the marker).
std::string Antes(const std::string& s, const std::string& marcador) {
  std::string parte = Copy(s, 1, Pos(marcador, s) - 1);
  for (char& c : parte)
    if (c == '|' || c == ';') c = ' ';
  return Trim(parte);
}

struct TModo {
  const char* palavra;
  int modo;
};

// The two readings differ in the mode words they know, in where the mode word of an answer
// without "SCAN=" ends (the NFC-e reading takes it up to "NORMAL=", the NF-e one reads none) and
// in the padding after "SCAN=" and "NORMAL=" (counted as CortarAte counts).
struct TLeitura {
  std::vector<TModo> modos;
  const char* fimModoSemScan;
  int aposScan;
  int aposNormal;
};

TStatusNFCe Ler(const std::string& retorno, const TStatusNFCe& atual, const TLeitura& leitura) {
  TStatusNFCe status = atual;
  std::string s = Trim(ReplaceStr(retorno, "\r\n", " "));
  CortarAte(s, "AMBIENTE=", 8);
  status.Ambiente = Antes(s, "MODOATUAL");
  CortarAte(s, "MODOATUAL=", 9);
  // The mode word ends where the next key begins: "SCAN=" follows it in the service's answer.
  const std::string modo = Antes(s, Pos("SCAN=", s) > 0 ? "SCAN=" : leitura.fimModoSemScan);
  for (const TModo& conhecido : leitura.modos)
    if (modo == conhecido.palavra) status.Modo = conhecido.modo;
  CortarAte(s, "SCAN=", leitura.aposScan);
  status.SitScan = Antes(s, "NORMAL=");
  CortarAte(s, "NORMAL=", leitura.aposNormal);
  status.SitSefaz = Antes(s, "[Estatística]");
  return status;
}

}  // namespace

TStatusNFCe ValidarStatusNFCe(const std::string& retorno, const TStatusNFCe& atual) {
  static const TLeitura nfce{{{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}}, "NORMAL=", 8, 10};
  return Ler(retorno, atual, nfce);
}

TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno, const TStatusNFCe& atual) {
  static const TLeitura nfe{
      {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 4}, {"EPEC", 4}, {"SVCRS", 5}}, "SCAN=", 17, 19};
  return Ler(retorno, atual, nfe);
}

}  // namespace korva::edoc
