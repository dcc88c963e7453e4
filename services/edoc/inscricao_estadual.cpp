#include "services/edoc/inscricao_estadual.h"

#include <cctype>
#include <functional>
#include <map>
#include <vector>

namespace korva::services {

namespace {

using Digitos = std::vector<int>;

// Sum of the first digits times the weights, left to right.
int Soma(const Digitos& d, const std::vector<int>& pesos) {
  int soma = 0;
  for (size_t i = 0; i < pesos.size(); ++i) soma += d[i] * pesos[i];
  return soma;
}

// The weights n, n-1, … 2 for n-1 digits.
std::vector<int> Decrescentes(int primeiro) {
  std::vector<int> pesos;
  for (int p = primeiro; p >= 2; --p) pesos.push_back(p);
  return pesos;
}

// How a rest of the modulus 11 becomes a digit: 11 - rest, with the rests that would give 10 or 11
// written as 0 ("onze menos o resto; 10 ou 11: zero"), or the rests 0 and 1 giving 0 (the same
// except a rest of 1: 11 - 1 = 10 -> 0, written that way by most states).
int Mod11(int soma) {
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}
int Mod11Dez(int soma) {
  const int digito = 11 - soma % 11;
  return digito >= 10 ? 0 : digito;
}

// One check digit at position `posicao` over the digits before it.
bool Confere(const Digitos& d, size_t posicao, int digito) { return d.size() > posicao && d[posicao] == digito; }

// The states whose registrations have one check digit, last, over all the digits before it with
// decreasing weights from the length: the length, the leading digits required, the rule.
struct RegraSimples {
  size_t tamanho;
  const char* inicio;
  int (*digito)(int soma);
};

bool Simples(const Digitos& d, const std::string& texto, const RegraSimples& regra) {
  if (d.size() != regra.tamanho || texto.rfind(regra.inicio, 0) != 0) return false;
  return Confere(d, regra.tamanho - 1, regra.digito(Soma(d, Decrescentes(static_cast<int>(regra.tamanho)))));
}

bool Acre(const Digitos& d, const std::string& t) {  // also the Federal District's rule
  if (d.size() != 13) return false;
  const int d1 = Mod11Dez(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  const int d2 = Mod11Dez(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  (void)t;
  return Confere(d, 11, d1) && Confere(d, 12, d2);
}

bool Alagoas(const Digitos& d, const std::string& t) {
  if (d.size() != 9 || t.rfind("24", 0) != 0) return false;
  int digito = Soma(d, Decrescentes(9)) * 10 % 11;
  if (digito == 10) digito = 0;
  return Confere(d, 8, digito);
}

bool Amapa(const Digitos& d, const std::string& t) {
  if (d.size() != 9 || t.rfind("03", 0) != 0) return false;
  const long numero = std::stol(t.substr(0, 8));
  int p = 0, extra = 0;
  if (numero >= 3000001 && numero <= 3017000) p = 5;
  else if (numero >= 3017001 && numero <= 3019022) p = 9, extra = 1;
  int digito = 11 - (p + Soma(d, Decrescentes(9))) % 11;
  if (digito == 10) digito = 0;
  else if (digito == 11) digito = extra;
  return Confere(d, 8, digito);
}

bool Amazonas(const Digitos& d, const std::string&) {
  if (d.size() != 9) return false;
  const int soma = Soma(d, Decrescentes(9));
  return Confere(d, 8, soma < 11 ? 11 - soma : Mod11(soma));
}

// Bahia: two digits, the second computed first; modulus 10 or 11 by the first digit of an
// eight-digit registration (the second of a nine-digit one).
bool Bahia(const Digitos& d, const std::string&) {
  if (d.size() != 8 && d.size() != 9) return false;
  const int n = static_cast<int>(d.size());
  const int chave = n == 8 ? d[0] : d[1];
  const bool dez = chave != 6 && chave != 7 && chave != 9;
  const auto digito = [&](int soma) { return dez ? (10 - soma % 10) % 10 : Mod11(soma); };
  std::vector<int> pesos2 = Decrescentes(n - 1);
  const int d2 = digito(Soma(d, pesos2));
  Digitos comD2(d.begin(), d.end() - 2);
  comD2.push_back(d2);
  const int d1 = digito(Soma(comD2, Decrescentes(n)));
  return d[static_cast<size_t>(n) - 2] == d1 && d[static_cast<size_t>(n) - 1] == d2;
}

bool Goias(const Digitos& d, const std::string& t) {
  if (d.size() != 9) return false;
  const std::string inicio = t.substr(0, 2);
  if (inicio != "10" && inicio != "11" && inicio != "15" && !(inicio >= "20" && inicio <= "29")) return false;
  const int resto = Soma(d, Decrescentes(9)) % 11;
  const long numero = std::stol(t.substr(0, 8));
  if (numero == 11094402) return d[8] == 0 || d[8] == 1;
  int digito = 11 - resto;
  if (resto == 0) digito = 0;
  else if (resto == 1) digito = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
  return Confere(d, 8, digito);
}

bool MatoGrosso(const Digitos& original, const std::string&) {
  if (original.size() > 11 || original.size() < 9) return false;
  Digitos d(11 - original.size(), 0);
  d.insert(d.end(), original.begin(), original.end());
  return Confere(d, 10, Mod11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool MatoGrossoDoSul(const Digitos& d, const std::string& t) {
  if (d.size() != 9 || (t.rfind("28", 0) != 0 && t.rfind("50", 0) != 0)) return false;
  const int resto = Soma(d, Decrescentes(9)) % 11;
  const int digito = resto == 0 || 11 - resto > 9 ? 0 : 11 - resto;
  return Confere(d, 8, digito);
}

// Minas Gerais: the first digit over the number with a 0 after the city's three digits, weights 1
// and 2 alternately and the sum of the products' digits up to the next ten; the second with
// weights 11 down to 2 over the twelve digits before it.
bool MinasGerais(const Digitos& d, const std::string&) {
  if (d.size() != 13) return false;
  Digitos trabalho(d.begin(), d.begin() + 3);
  trabalho.push_back(0);
  trabalho.insert(trabalho.end(), d.begin() + 3, d.begin() + 11);
  int soma = 0;
  for (size_t i = 0; i < trabalho.size(); ++i) {
    const int produto = trabalho[i] * (i % 2 == 0 ? 1 : 2);
    soma += produto / 10 + produto % 10;
  }
  const int d1 = (10 - soma % 10) % 10;
  const int d2 = Mod11(Soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  return Confere(d, 11, d1) && Confere(d, 12, d2);
}

bool Parana(const Digitos& d, const std::string&) {
  if (d.size() != 10) return false;
  return Confere(d, 8, Mod11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2}))) &&
         Confere(d, 9, Mod11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

bool Pernambuco(const Digitos& d, const std::string&) {
  if (d.size() == 14) {  // the former registration of fourteen digits
    int digito = 11 - Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (digito > 9) digito -= 10;
    return Confere(d, 13, digito);
  }
  if (d.size() != 9) return false;
  return Confere(d, 7, Mod11(Soma(d, Decrescentes(8)))) && Confere(d, 8, Mod11(Soma(d, Decrescentes(9))));
}

bool RioDeJaneiro(const Digitos& d, const std::string&) {
  return d.size() == 8 && Confere(d, 7, Mod11(Soma(d, {2, 7, 6, 5, 4, 3, 2})));
}

bool RioGrandeDoNorte(const Digitos& d, const std::string& t) {
  if ((d.size() != 9 && d.size() != 10) || t.rfind("20", 0) != 0) return false;
  int digito = Soma(d, Decrescentes(static_cast<int>(d.size()))) * 10 % 11;
  if (digito == 10) digito = 0;
  return Confere(d, d.size() - 1, digito);
}

bool Rondonia(const Digitos& d, const std::string&) {
  const auto digito = [](int soma) {
    const int valor = 11 - soma % 11;
    return valor >= 10 ? valor - 10 : valor;
  };
  if (d.size() == 14) return Confere(d, 13, digito(Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
  if (d.size() != 9) return false;  // the former registration: the city's digits take no part
  const Digitos empresa(d.begin() + 3, d.end());
  return Confere(empresa, 5, digito(Soma(empresa, {6, 5, 4, 3, 2})));
}

bool Roraima(const Digitos& d, const std::string& t) {
  if (d.size() != 9 || t.rfind("24", 0) != 0) return false;
  return Confere(d, 8, Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

// São Paulo: industry and trade, twelve digits with check digits at the ninth and the twelfth
// place; a rural producer, "P" and twelve digits with one check digit at the ninth.
bool SaoPaulo(const Digitos& d, const std::string& t) {
  const auto digito = [](int soma) { return soma % 11 % 10; };
  if (!t.empty() && (t[0] == 'P' || t[0] == 'p'))
    return d.size() == 12 && Confere(d, 8, digito(Soma(d, {1, 3, 4, 5, 6, 7, 8, 10})));
  if (d.size() != 12) return false;
  return Confere(d, 8, digito(Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}))) &&
         Confere(d, 11, digito(Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool Tocantins(const Digitos& d, const std::string& t) {
  if (d.size() == 9) return Confere(d, 8, Mod11(Soma(d, Decrescentes(9))));
  if (d.size() != 11) return false;
  const std::string tipo = t.substr(2, 2);
  if (tipo != "01" && tipo != "02" && tipo != "03" && tipo != "99") return false;
  Digitos sem(d.begin(), d.begin() + 2);
  sem.insert(sem.end(), d.begin() + 4, d.end());
  return Confere(sem, 8, Mod11(Soma(sem, Decrescentes(9))));
}

using Regra = std::function<bool(const Digitos&, const std::string&)>;

Regra DeSimples(RegraSimples regra) {
  return [regra](const Digitos& d, const std::string& t) { return Simples(d, t, regra); };
}

const std::map<std::string, Regra>& Regras() {
  static const std::map<std::string, Regra> regras = {
      {"AC", [](const Digitos& d, const std::string& t) { return t.rfind("01", 0) == 0 && Acre(d, t); }},
      {"AL", Alagoas},
      {"AP", Amapa},
      {"AM", Amazonas},
      {"BA", Bahia},
      {"CE", DeSimples({9, "", Mod11Dez})},
      {"DF", [](const Digitos& d, const std::string& t) { return t.rfind("07", 0) == 0 && Acre(d, t); }},
      {"ES", DeSimples({9, "", Mod11})},
      {"GO", Goias},
      {"MA", DeSimples({9, "12", Mod11})},
      {"MT", MatoGrosso},
      {"MS", MatoGrossoDoSul},
      {"MG", MinasGerais},
      {"PA", DeSimples({9, "15", Mod11})},
      {"PB", DeSimples({9, "", Mod11Dez})},
      {"PR", Parana},
      {"PE", Pernambuco},
      {"PI", DeSimples({9, "", Mod11Dez})},
      {"RJ", RioDeJaneiro},
      {"RN", RioGrandeDoNorte},
      {"RS", [](const Digitos& d, const std::string&) {
         return d.size() == 10 && Confere(d, 9, Mod11Dez(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})));
       }},
      {"RO", Rondonia},
      {"RR", Roraima},
      {"SC", DeSimples({9, "", Mod11})},
      {"SP", SaoPaulo},
      {"SE", DeSimples({9, "", Mod11Dez})},
      {"TO", Tocantins},
  };
  return regras;
}

}  // namespace

bool UfConhecida(const std::string& uf) { return Regras().count(uf) > 0; }

bool InscricaoEstadualValida(const std::string& uf, const std::string& inscricao) {
  auto regra = Regras().find(uf);
  if (regra == Regras().end()) return false;
  std::string texto;  // the registration without its punctuation
  Digitos digitos;
  for (char c : inscricao) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      texto += c;
      digitos.push_back(c - '0');
    } else if ((c == 'P' || c == 'p') && texto.empty() && digitos.empty()) {
      texto += 'P';
    } else if (c != '.' && c != '-' && c != '/' && c != ' ') {
      return false;
    }
  }
  if (digitos.empty()) return false;
  // A producer's "P" counts only in São Paulo; the digits keep their places after it.
  const std::string semP = !texto.empty() && texto[0] == 'P' ? texto.substr(1) : texto;
  if (texto[0] == 'P' && uf != "SP") return false;
  return regra->second(digitos, uf == "SP" ? texto : semP);
}

}  // namespace korva::services
