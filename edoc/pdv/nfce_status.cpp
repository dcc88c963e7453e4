#include "edoc/pdv/nfce_status.h"

#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// Removes the text up to the start of `marcador` and `resto` characters more (counted from the
// marker's first character, one less than the characters removed). A text without the marker
// loses its first `resto` characters, as the original's cut does for a position of 0.
void CortarAte(std::string& s, const std::string& marcador, int resto) { Delete(s, 1, Pos(marcador, s) + resto); }

// The text before `marcador` with "|" and ";" as blanks, trimmed ("" without the marker).
std::string Antes(const std::string& s, const std::string& marcador) {
  std::string parte = Copy(s, 1, Pos(marcador, s) - 1);
  for (char& c : parte)
    if (c == '|' || c == ';') c = ' ';
  return Trim(parte);
}

std::string SemQuebras(const std::string& retorno) { return Trim(ReplaceStr(retorno, "\r\n", " ")); }

}  // namespace

TStatusNFCe ValidarStatusNFCe(const std::string& retorno, const TStatusNFCe& atual) {
  TStatusNFCe status = atual;
  std::string s = SemQuebras(retorno);
  CortarAte(s, "AMBIENTE=", 8);
  status.Ambiente = Antes(s, "MODOATUAL");
  CortarAte(s, "MODOATUAL=", 9);
  // The mode word ends where the next key begins: "SCAN=" follows it in the service's answer.
  const std::string modo = Antes(s, Pos("SCAN=", s) > 0 ? "SCAN=" : "NORMAL=");
  if (modo == "Normal") status.Modo = 0;
  else if (modo == "FSDA" || modo == "FS") status.Modo = 1;
  else if (modo == "DPEC") status.Modo = 2;
  else if (modo == "SCAN") status.Modo = 3;
  CortarAte(s, "SCAN=", 8);
  status.SitScan = Antes(s, "NORMAL=");
  CortarAte(s, "NORMAL=", 10);
  status.SitSefaz = Antes(s, "[Estatística]");
  return status;
}

TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno, const TStatusNFCe& atual) {
  TStatusNFCe status = atual;
  std::string s = SemQuebras(retorno);
  CortarAte(s, "AMBIENTE=", 8);
  status.Ambiente = Antes(s, "MODOATUAL");
  CortarAte(s, "MODOATUAL=", 9);
  const std::string modo = Antes(s, "SCAN=");
  if (modo == "Normal") status.Modo = 0;
  else if (modo == "FSDA" || modo == "FS") status.Modo = 1;
  else if (modo == "DPEC") status.Modo = 2;
  else if (modo == "SCAN") status.Modo = 3;
  else if (modo == "SVCAN" || modo == "EPEC") status.Modo = 4;
  else if (modo == "SVCRS") status.Modo = 5;
  CortarAte(s, "SCAN=", 17);
  status.SitScan = Antes(s, "NORMAL=");
  CortarAte(s, "NORMAL=", 19);
  status.SitSefaz = Antes(s, "[Estatística]");
  return status;
}

}  // namespace korva::edoc
