/*
 * Cuts the delimited text answers of the SAT service into the fields of TRetornoSAT. The three
 * readers share one path: refuse an answer without the delimiter, split it whole, then pick fields
 * by position. They do not look for an error text, so VerificarErroSAT has to see the answer
 * before them. Nothing is kept between calls.
 */
#include "edoc/sat/sat_retorno.h"

#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// The empty test is needed because an empty text is found in any string: it would pass the search,
// and Campos would then loop without end.
void VerificarDelimitador(const std::string& retorno, const std::string& delimitador) {
  if (delimitador.empty() || retorno.find(delimitador) == std::string::npos)
    throw Exception(
        "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
        "configurado no VaridIdav, por favor verifique.");
}

// The fields of an answer split at the delimiter.
std::vector<std::string> Campos(const std::string& retorno, const std::string& d) {
  // Empty fields are kept, so positions stay fixed: "a|b||" gives "a", "b" and two empty fields.
  std::vector<std::string> campos;
  size_t inicio = 0;
  for (size_t fim = retorno.find(d); fim != std::string::npos; fim = retorno.find(d, inicio)) {
    campos.push_back(retorno.substr(inicio, fim - inicio));
    inicio = fim + d.size();
  }
  campos.push_back(retorno.substr(inicio));
  return campos;
}

// Positions count from 1 as in the layouts; one beyond the end gives an empty string, so a short
// answer leaves fields blank.
std::string Campo(const std::vector<std::string>& campos, size_t posicao) {
  return posicao >= 1 && posicao <= campos.size() ? campos[posicao - 1] : std::string();
}

// The rest of the answer from the delimiter that ends field `n` (that delimiter included).
std::string RestoApos(const std::string& retorno, const std::string& d, int n) {
  // For "P|K|06000|ok" and n = 3 the result is "|ok". Fewer than n delimiters give an empty text.
  // n must be at least 1, as substr would throw on the unset position.
  size_t posicao = std::string::npos;
  size_t inicio = 0;
  for (int i = 0; i < n; ++i) {
    posicao = retorno.find(d, inicio);
    if (posicao == std::string::npos) return "";
    inicio = posicao + d.size();
  }
  return retorno.substr(posicao);
}

}  // namespace

void VerificarErroSAT(const std::string& retorno, const std::string& delimitador) {
  if (UpperCase(retorno).find("EXCEPTION") == std::string::npos) return;
  std::string s = retorno;
  // Drops up to two leading fields: "EXCEPTION|Erro|Falha" is raised as " Falha". With no
  // delimiter the whole answer is raised.
  for (int i = 0; i < 2 && !delimitador.empty(); ++i)
    if (const size_t posicao = s.find(delimitador); posicao != std::string::npos) s.erase(0, posicao + delimitador.size());
  throw Exception(" " + s);
}

TRetornoSAT LerEnvioSAT(const std::string& retorno, const std::string& delimitador) {
  VerificarDelimitador(retorno, delimitador);
  const std::vector<std::string> campos = Campos(retorno, delimitador);
  TRetornoSAT lido;
  lido.protocolo = Campo(campos, 1);
  lido.chave = Campo(campos, 2);
  lido.status = Campo(campos, 3);
  lido.descricao = RestoApos(retorno, delimitador, 3);
  return lido;
}

TRetornoSAT LerCancelamentoSAT(const std::string& retorno, const std::string& delimitador) {
  VerificarDelimitador(retorno, delimitador);
  const std::vector<std::string> campos = Campos(retorno, delimitador);
  TRetornoSAT lido;
  lido.protocolo = Campo(campos, 1);
  lido.status = Campo(campos, 2);
  lido.descricao = RestoApos(retorno, delimitador, 2);
  return lido;
}

TRetornoSAT LerConsultaSAT(const std::string& retorno, const std::string& delimitador) {
  VerificarDelimitador(retorno, delimitador);
  const std::vector<std::string> campos = Campos(retorno, delimitador);
  TRetornoSAT lido;
  lido.chave = Campo(campos, 1);
  lido.status = Campo(campos, 3);
  // "2024-03-15" becomes "20240315" and then "15/03/2024". A text without eight characters after
  // the dashes are dropped is returned unarranged.
  std::string data;
  for (char c : Campo(campos, 5))
    if (c != '-') data += c;
  // yyyymmdd as dd/mm/yyyy
  lido.data = data.size() == 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : data;
  lido.hora = Campo(campos, 6);
  lido.numero = Campo(campos, 7);
  lido.descricao = Campo(campos, 10);
  return lido;
}

}  // namespace korva::edoc
