#include "frame/filters/condicao_filtro.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "frame/filters/filter_values.h"
#include "platform/base/text.h"

namespace korva {

namespace {

constexpr std::string_view kPrefixo = "FILTRO_";

// The words of a condition besides the fields (SYSDATE: the server's date and time).
constexpr std::array<std::string_view, 10> kPalavras = {"AND", "OR",   "NOT", "LIKE",   "BETWEEN",
                                                        "IS",  "NULL", "IN",  "ESCAPE", "SYSDATE"};
// Functions of values only, which read no table and change nothing.
constexpr std::array<std::string_view, 15> kFuncoes = {"TO_DATE", "TO_CHAR", "TO_NUMBER", "UPPER", "LOWER",
                                                       "TRIM",    "LTRIM",   "RTRIM",     "SUBSTR", "NVL",
                                                       "TRUNC",   "ROUND",   "LENGTH",    "ABS",    "INSTR"};
// Operators, longest first.
constexpr std::array<std::string_view, 15> kOperadores = {"<>", "!=", "^=", "<=", ">=", "||", "=", "<",
                                                          ">",  "(",  ")",  ",",  "+",  "-",  "*"};

bool Contem(const auto& lista, const std::string& palavra) {
  return std::find(lista.begin(), lista.end(), palavra) != lista.end();
}

bool InicioDeNome(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ParteDeNome(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

class Leitor {
 public:
  Leitor(const std::string& texto, const std::vector<std::string>& campos) : texto_(texto), campos_(campos) {}

  CondicaoFiltro Le() {
    int parenteses = 0;
    while (true) {
      Brancos();
      if (i_ >= texto_.size()) break;
      const char c = texto_[i_];
      if (c == '\'') {
        Valor(Texto());
      } else if (c == '"') {
        CampoEntreAspas();
      } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && i_ + 1 < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[i_ + 1])))) {
        Numero();
      } else if (InicioDeNome(c)) {
        Palavra();
      } else if (c == '-' && i_ + 1 < texto_.size() && texto_[i_ + 1] == '-') {
        throw ECondicaoFiltro("O critério não aceita comentários (\"--\").");
      } else if (const std::optional<std::string_view> operador = Operador()) {
        if (*operador == "(") ++parenteses;
        if (*operador == ")" && --parenteses < 0) throw ECondicaoFiltro("Há um parêntese fechado sem o seu par.");
        Copia(operador->size());
      } else if (c == '/' && (i_ + 1 >= texto_.size() || texto_[i_ + 1] != '*')) {
        Copia(1);  // a division; "/*" would open a comment
      } else {
        throw ECondicaoFiltro("O caractere " + Caractere() + " não é aceito no critério.");
      }
    }
    if (parenteses != 0) throw ECondicaoFiltro("Há um parêntese aberto sem o seu par.");
    return std::move(lida_);
  }

 private:
  void Brancos() {
    const size_t inicio = i_;
    while (i_ < texto_.size() && std::isspace(static_cast<unsigned char>(texto_[i_]))) ++i_;
    lida_.Texto.append(texto_, inicio, i_ - inicio);
  }

  void Copia(size_t n) {
    lida_.Texto.append(texto_, i_, n);
    i_ += n;
  }

  // The character at the cursor as the clerk typed it (a whole UTF-8 sequence), in quotes.
  std::string Caractere() const {
    size_t n = 1;
    while (i_ + n < texto_.size() && (static_cast<unsigned char>(texto_[i_ + n]) & 0xC0) == 0x80) ++n;
    return "\"" + texto_.substr(i_, n) + "\"";
  }

  std::optional<std::string_view> Operador() const {
    const std::string_view resto = std::string_view(texto_).substr(i_);
    for (std::string_view operador : kOperadores)
      if (resto.starts_with(operador)) return operador;
    return std::nullopt;
  }

  void Valor(Variant valor) {
    const std::string nome = std::string(kPrefixo) + std::to_string(lida_.Parametros.size() + 1);
    lida_.Parametros.emplace_back(nome, std::move(valor));
    lida_.Texto += ":" + nome;
  }

  // A text in single quotes, each doubled quote inside it one quote.
  Variant Texto() {
    std::string valor;
    for (size_t j = i_ + 1; j < texto_.size(); ++j) {
      if (texto_[j] != '\'') {
        valor += texto_[j];
      } else if (j + 1 < texto_.size() && texto_[j + 1] == '\'') {
        valor += '\'';
        ++j;
      } else {
        i_ = j + 1;
        return Variant(valor);
      }
    }
    throw ECondicaoFiltro("Um texto do critério não tem a aspa simples que o fecha.");
  }

  void CampoEntreAspas() {
    const size_t fim = texto_.find('"', i_ + 1);
    if (fim == std::string::npos) throw ECondicaoFiltro("Um campo do critério não tem a aspa dupla que o fecha.");
    const std::string nome = texto_.substr(i_ + 1, fim - i_ - 1);
    if (std::find(campos_.begin(), campos_.end(), nome) == campos_.end())
      throw ECondicaoFiltro("\"" + nome + "\" não é um campo da lista.");
    Copia(fim + 1 - i_);
  }

  void Numero() {
    size_t fim = i_;
    while (fim < texto_.size() && (std::isdigit(static_cast<unsigned char>(texto_[fim])) || texto_[fim] == '.')) ++fim;
    if (fim < texto_.size() && (texto_[fim] == 'e' || texto_[fim] == 'E')) {
      size_t j = fim + 1;
      if (j < texto_.size() && (texto_[j] == '+' || texto_[j] == '-')) ++j;
      if (j < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[j]))) {
        fim = j;
        while (fim < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[fim]))) ++fim;
      }
    }
    const std::string escrito = texto_.substr(i_, fim - i_);
    if (fim < texto_.size() && ParteDeNome(texto_[fim]))
      throw ECondicaoFiltro("\"" + escrito + texto_[fim] + "\" não é um número válido.");
    const std::optional<std::string> numero = NumeroEscrito(escrito);
    const std::optional<Variant> valor = numero ? ValorDoNumero(*numero) : std::nullopt;
    if (!valor) throw ECondicaoFiltro("\"" + escrito + "\" não é um número válido.");
    i_ = fim;
    Valor(*valor);
  }

  // A field of the list, a word of a condition, or a function of values followed by "(".
  void Palavra() {
    size_t fim = i_;
    while (fim < texto_.size() && ParteDeNome(texto_[fim])) ++fim;
    const std::string palavra = texto_.substr(i_, fim - i_);
    const std::string maiuscula = AnsiUpperCase(palavra);
    size_t depois = fim;
    while (depois < texto_.size() && std::isspace(static_cast<unsigned char>(texto_[depois]))) ++depois;
    const bool chamada = depois < texto_.size() && texto_[depois] == '(';
    const bool campo = std::any_of(campos_.begin(), campos_.end(),
                                   [&maiuscula](const std::string& c) { return AnsiUpperCase(c) == maiuscula; });
    if (!campo && !Contem(kPalavras, maiuscula) && !(chamada && Contem(kFuncoes, maiuscula)))
      throw ECondicaoFiltro("\"" + palavra + "\" não é um campo da lista nem uma palavra aceita no critério" +
                            (chamada ? "." : " (textos vão entre aspas simples)."));
    Copia(fim - i_);
  }

  const std::string& texto_;
  const std::vector<std::string>& campos_;
  size_t i_ = 0;
  CondicaoFiltro lida_;
};

}  // namespace

CondicaoFiltro LeCondicaoFiltro(const std::string& condicao, const std::vector<std::string>& campos) {
  return Leitor(condicao, campos).Le();
}

}  // namespace korva
