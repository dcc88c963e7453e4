#include "edoc/mdfe/mdfe_retorno.h"

#include "edoc/lifecycle/nfe_requisicoes.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// "|" and ";" become blanks, then the text is trimmed.
std::string Limpo(const std::string& texto) { return Trim(ReplaceStr(ReplaceStr(texto, "|", " "), ";", " ")); }

// The text before the marker's first occurrence (empty without it).
std::string AteMarcador(const std::string& s, const std::string& marcador) { return Copy(s, 1, Pos(marcador, s) - 1); }

// Deletes the first p + k characters, p the 1-based position of the marker (0 without it).
void Cortar(std::string& s, const std::string& marcador, int k) { Delete(s, 1, Pos(marcador, s) + k); }

// The text after the first delimiter (the whole text without one).
std::string AposDelimitador(const std::string& s, const std::string& d) {
  const size_t posicao = d.empty() ? std::string::npos : s.find(d);
  return posicao == std::string::npos ? s : s.substr(posicao + d.size());
}

// The text before the first delimiter (empty without one).
std::string AntesDelimitador(const std::string& s, const std::string& d) {
  const size_t posicao = d.empty() ? std::string::npos : s.find(d);
  return posicao == std::string::npos ? std::string() : s.substr(0, posicao);
}

}  // namespace

TStatusMDFe validarStatusMDFe(const std::string& retorno) {
  TStatusMDFe status;
  std::string s = retorno;
  Cortar(s, "AMBIENTE=", 8);
  status.ambiente = Limpo(AteMarcador(s, "MODOATUAL"));
  Cortar(s, "MODOATUAL=", 9);
  status.modo = Trim(Copy(s, 1, Pos("NORMAL", UpperCase(Copy(s, 1, 10))) > 0 ? 6 : 12));
  status.indiceModo = status.modo == "Normal" ? 0 : 1;
  Cortar(s, "NORMAL=", 10);
  status.sefaz = Limpo(AteMarcador(s, "[Estatística]"));
  return status;
}

std::vector<std::string> chavesLoteMDFe(const std::string& retorno, const std::string& delimitador) {
  std::vector<std::string> chaves;
  for (const std::string& linha : linhasRetorno(retorno)) {
    const bool contingencia = linha.find("999") != std::string::npos || Pos("CONTINGÊNCIA", UpperCase(linha)) > 0;
    const std::string resto = contingencia ? linha : AposDelimitador(linha, delimitador);
    const std::string chave = AntesDelimitador(resto, delimitador);
    if (!chave.empty()) chaves.push_back(chave);
  }
  return chaves;
}

std::string chaveLinhaMDFe(const std::string& linha, const std::string& delimitador) {
  const size_t primeiro = delimitador.empty() ? std::string::npos : linha.find(delimitador);
  if (primeiro == std::string::npos) return "";
  const size_t inicio = primeiro + delimitador.size();
  const size_t segundo = linha.find(delimitador, inicio);
  return linha.substr(inicio, segundo == std::string::npos ? std::string::npos : segundo - inicio);
}

std::string incluirCodigoRetornoVazio(const std::string& linha, const std::string& delimitador) {
  const size_t primeiro = delimitador.empty() ? std::string::npos : linha.find(delimitador);
  if (primeiro == std::string::npos) return linha;
  const size_t segundo = linha.find(delimitador, primeiro + delimitador.size());
  if (segundo == std::string::npos) return linha;
  const size_t posicao = segundo + delimitador.size();
  return linha.substr(0, posicao) + delimitador + linha.substr(posicao);
}

TRetornoCancelamentoMDFe lerRetornoCancelamentoMDFe(const std::string& retorno, const std::string& delimitador) {
  TRetornoCancelamentoMDFe lido;
  const size_t primeiro = delimitador.empty() ? std::string::npos : retorno.find(delimitador);
  if (primeiro == std::string::npos) {
    lido.mensagem = retorno;
    return lido;
  }
  lido.protocolo = retorno.substr(0, primeiro);
  const std::string resto = retorno.substr(primeiro + delimitador.size());
  const size_t segundo = resto.find(delimitador);
  if (segundo == std::string::npos) {
    lido.codigo = resto;
    return lido;
  }
  lido.codigo = resto.substr(0, segundo);
  lido.mensagem = resto.substr(segundo + delimitador.size());
  return lido;
}

std::string xmlCancelamentoMDFe(const std::string& retorno) {
  static const std::string kFechamento = "</procEventoMDFe>";
  const std::string texto = retorno.size() > 9 ? retorno.substr(9) : std::string();
  const size_t fim = texto.find(kFechamento);
  if (fim == std::string::npos) return "";
  return texto.substr(0, fim + kFechamento.size());
}

}  // namespace korva::edoc
