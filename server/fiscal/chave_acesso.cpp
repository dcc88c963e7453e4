#include "server/fiscal/chave_acesso.h"

#include <map>

#include "platform/base/datetime.h"

namespace korva::server {

namespace {

std::string Digitos(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

std::string Preenchido(const std::string& digits, size_t width) {
  std::string text = digits.size() > width ? digits.substr(digits.size() - width) : digits;
  return std::string(width - text.size(), '0') + text;
}

std::string Numero(long long value, size_t width) { return Preenchido(Digitos(std::to_string(value)), width); }

}  // namespace

int CodigoUF(const std::string& uf) {
  static const std::map<std::string, int> codigos = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
      {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
      {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
  auto found = codigos.find(uf);
  return found == codigos.end() ? 0 : found->second;
}

char DigitoChaveAcesso(const std::string& digitos43) {
  int weight = 2, sum = 0;
  for (auto it = digitos43.rbegin(); it != digitos43.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int rest = sum % 11;
  return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

std::string MontaChaveAcesso(const PartesChaveAcesso& partes) {
  std::string key = Numero(partes.codigoUF, 2);
  key += Numero(partes.ano % 100, 2) + Numero(partes.mes, 2);
  key += Preenchido(Digitos(partes.cnpj), 14);
  key += Preenchido(Digitos(partes.modelo), 2);
  key += Numero(partes.serie, 3);
  key += Numero(partes.numero, 9);
  key += Numero(partes.formaEmissao, 1);
  key += Numero(partes.codigoNumerico, 8);
  return key + DigitoChaveAcesso(key);
}

bool ChaveAcessoValida(const std::string& chave) {
  return chave.size() == 44 && Digitos(chave) == chave && DigitoChaveAcesso(chave.substr(0, 43)) == chave[43];
}

std::string ChaveAcessoDaLinha(const std::string& uf, double emissao, const std::string& cnpj, const std::string& modelo,
                               const std::string& serie, long long numero, int formaEmissao, long long codigoNumerico) {
  const DateParts data = DecodeDate(emissao);
  PartesChaveAcesso partes;
  partes.codigoUF = CodigoUF(uf);
  partes.ano = data.year;
  partes.mes = data.month;
  partes.cnpj = cnpj;
  partes.modelo = modelo;
  const std::string digitos = Digitos(serie);
  partes.serie = digitos.empty() ? 1 : std::stoll(digitos.substr(digitos.size() > 9 ? digitos.size() - 9 : 0));
  partes.numero = numero;
  partes.formaEmissao = formaEmissao;
  partes.codigoNumerico = codigoNumerico;
  return MontaChaveAcesso(partes);
}

}  // namespace korva::server
