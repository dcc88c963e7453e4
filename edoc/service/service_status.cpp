#include "edoc/service/service_status.h"

#include "edoc/service/forma_emissao.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// "|" and ";" become blanks, then the text is trimmed.
std::string Limpo(const std::string& texto) { return Trim(ReplaceStr(ReplaceStr(texto, "|", " "), ";", " ")); }

// The text before `chave`; empty when the key is missing.
std::string AteChave(const std::string& s, const std::string& chave) { return Copy(s, 1, Pos(chave, s) - 1); }

// Removes the text up to the key and `depois` characters counted from the key's start
// (with a missing key, the first `depois` - 1 characters).
void RemoverAte(std::string& s, const std::string& chave, int depois) { Delete(s, 1, Pos(chave, s) + depois - 1); }

}  // namespace

TStatusServico validarStatus(const std::string& retorno) {
  TStatusServico status;
  std::string s = Trim(ReplaceStr(retorno, "\r\n", " "));
  RemoverAte(s, "AMBIENTE=", 9);
  status.ambiente = Limpo(AteChave(s, "MODOATUAL"));
  RemoverAte(s, "MODOATUAL=", 10);
  status.modo = Limpo(AteChave(s, "SCAN="));
  status.indiceModo = indiceModoStatus(status.modo);
  RemoverAte(s, "SCAN=", 9);
  status.scan = Limpo(AteChave(s, "NORMAL="));
  RemoverAte(s, "NORMAL=", 11);
  status.sefaz = Limpo(AteChave(s, "[Estatística]"));
  return status;
}

std::string letraAmbiente(const TStatusServico& status) { return Copy(status.ambiente, 1, 1); }

std::optional<std::string> certificadoVencido(const std::string& retorno) {
  const int posicao = Pos("CERTIFICADO VENCIDO EM", UpperCase(retorno));
  if (posicao == 0) return std::nullopt;
  return "Atenção! " + Copy(retorno, posicao, 43);
}

}  // namespace korva::edoc
