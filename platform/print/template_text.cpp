#include "platform/print/template_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace korva::print {
namespace {

// Components, lists and collections nest at most this deep: a text nested deeper is no template.
constexpr int kMaximaProfundidade = 64;

// What Windows-1252 puts at the codes 128 to 159.
constexpr char32_t kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

bool IdentifierStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IdentifierChar(char c) { return IdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  TemplateObject Document() {
    SkipPreamble();
    SkipBlanks();
    TemplateObject root = Object(0);
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '\n') ++line_;
      else if (!std::isspace(static_cast<unsigned char>(c)) && c != '\0')
        Fail("texto depois do fim do componente " + root.name);
      ++p_;
    }
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ETemplateSyntax("linha " + std::to_string(line_) + ": " + what);
  }

  bool AtEnd() const { return p_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[p_]; }

  void SkipBlanks() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(s_[p_]))) {
      if (s_[p_] == '\n') ++line_;
      ++p_;
    }
  }

  // Blanks within a line: a property's value and a component's header end with their line.
  void SkipSpaces() {
    while (!AtEnd() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r')) ++p_;
  }

  void SkipPreamble() {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
    SkipBlanks();
    if (s_.substr(p_, 4) == "TPF0")
      Fail("o modelo está gravado no formato binário do gerador de relatórios; somente o formato texto é lido");
    const size_t inicio = p_;
    const std::string palavra = LowerCase(Word());
    p_ = inicio;
    if (palavra == "object" || palavra == "inherited" || palavra == "inline") return;
    // One line of the designer's own before the component.
    while (!AtEnd() && s_[p_] != '\n') ++p_;
  }

  // The identifier at the position (empty when none starts there).
  std::string Word() {
    const size_t inicio = p_;
    if (AtEnd() || !IdentifierStart(s_[p_])) return "";
    while (!AtEnd() && IdentifierChar(s_[p_])) ++p_;
    return std::string(s_.substr(inicio, p_ - inicio));
  }

  std::string ExpectWord(const std::string& what) {
    std::string word = Word();
    if (word.empty()) Fail("esperado " + what);
    return word;
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("esperado \"") + c + "\"");
    ++p_;
  }

  TemplateObject Object(int depth) {
    if (depth > kMaximaProfundidade) Fail("componentes aninhados demais");
    TemplateObject object;
    object.line = line_;
    object.keyword = LowerCase(ExpectWord("\"object\""));
    if (object.keyword != "object" && object.keyword != "inherited" && object.keyword != "inline")
      Fail("esperado \"object\", encontrado \"" + object.keyword + "\"");
    SkipSpaces();
    std::string first = ExpectWord("o nome do componente");
    SkipSpaces();
    if (Peek() == ':') {
      ++p_;
      SkipSpaces();
      object.name = std::move(first);
      object.className = ExpectWord("a classe do componente " + object.name);
    } else {
      object.className = std::move(first);
    }
    SkipSpaces();
    if (Peek() == '[') {  // the component's position among an inherited form's children
      ++p_;
      SkipSpaces();
      Number();
      SkipSpaces();
      Expect(']');
    }
    SkipSpaces();
    if (Peek() != '\n' && !AtEnd()) Fail("texto depois da classe do componente " + object.name);
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail("falta o \"end\" do componente " + object.name);
      const size_t inicio = p_;
      const int linha = line_;
      const std::string word = Word();
      const std::string lower = LowerCase(word);
      if (word.empty()) Fail("esperada uma propriedade do componente " + object.name);
      if (lower == "end") break;
      SkipSpaces();
      if ((lower == "object" || lower == "inherited" || lower == "inline") && Peek() != '=') {
        p_ = inicio;
        object.children.push_back(Object(depth + 1));
        continue;
      }
      object.properties.push_back(Property(word, linha, depth));
    }
    return object;
  }

  TemplateProperty Property(const std::string& name, int linha, int depth) {
    SkipSpaces();
    Expect('=');
    SkipBlanks();
    TemplateProperty property{name, Value(depth)};
    property.value.line = linha;
    return property;
  }

  TemplateValue Value(int depth) {
    if (depth > kMaximaProfundidade) Fail("valores aninhados demais");
    TemplateValue value;
    value.line = line_;
    const char c = Peek();
    if (c == '\'' || c == '#') {
      value.kind = TemplateValue::Kind::String;
      value.text = String();
    } else if (c == '[') {
      value.kind = TemplateValue::Kind::Set;
      ++p_;
      SkipBlanks();
      while (Peek() != ']') {
        if (AtEnd()) Fail("falta o \"]\" do conjunto");
        std::string item = Word();
        if (item.empty()) item = Number().text;
        value.set.push_back(item);
        SkipBlanks();
        if (Peek() == ',') {
          ++p_;
          SkipBlanks();
        } else if (Peek() != ']') {
          Fail("esperado \",\" ou \"]\" no conjunto");
        }
      }
      ++p_;
    } else if (c == '(') {
      value.kind = TemplateValue::Kind::List;
      ++p_;
      SkipBlanks();
      while (Peek() != ')') {
        if (AtEnd()) Fail("falta o \")\" da lista");
        value.list.push_back(Value(depth + 1));
        SkipBlanks();
      }
      ++p_;
    } else if (c == '{') {
      value.kind = TemplateValue::Kind::Binary;
      ++p_;
      Binary(value.binary);
    } else if (c == '<') {
      value.kind = TemplateValue::Kind::Collection;
      ++p_;
      Collection(value, depth);
    } else if (IdentifierStart(c)) {
      value.kind = TemplateValue::Kind::Identifier;
      value.text = Word();
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '$') {
      TemplateValue number = Number();
      number.line = value.line;
      return number;
    } else {
      Fail("valor esperado");
    }
    return value;
  }

  TemplateValue Number() {
    TemplateValue value;
    value.line = line_;
    const size_t inicio = p_;
    if (Peek() == '-' || Peek() == '+') ++p_;
    if (Peek() == '$') {
      ++p_;
      const size_t digitos = p_;
      while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
      if (p_ == digitos || p_ - digitos > 16) Fail("número hexadecimal inválido");
      const uint64_t bits = std::strtoull(std::string(s_.substr(digitos, p_ - digitos)).c_str(), nullptr, 16);
      // A TColor or a set of flags: the bits as written, two's complement when negated.
      value.integer = static_cast<int64_t>(s_[inicio] == '-' ? 0 - bits : bits);
      value.text = std::string(s_.substr(inicio, p_ - inicio));
      return value;
    }
    const size_t digitos = p_;
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
    bool real = false;
    if (Peek() == '.') {
      real = true;
      ++p_;
      while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
    }
    if (p_ == digitos) Fail("número inválido");
    if (Peek() == 'e' || Peek() == 'E') {
      real = true;
      ++p_;
      if (Peek() == '-' || Peek() == '+') ++p_;
      const size_t expoente = p_;
      while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
      if (p_ == expoente) Fail("expoente inválido");
    }
    const std::string texto(s_.substr(inicio, p_ - inicio));
    // Delphi marks single, currency and date values with a letter after the digits.
    const char sufixo = Peek();
    if ((sufixo == 's' || sufixo == 'c' || sufixo == 'd') && !IdentifierChar(p_ + 1 < s_.size() ? s_[p_ + 1] : ' ')) {
      real = true;
      ++p_;
    }
    if (IdentifierStart(Peek())) Fail("número inválido");
    value.text = texto;
    if (real) {
      value.kind = TemplateValue::Kind::Float;
      value.number = std::strtod(texto.c_str(), nullptr);
    } else {
      errno = 0;
      value.integer = std::strtoll(texto.c_str(), nullptr, 10);
      if (errno == ERANGE) Fail("número grande demais: " + texto);
    }
    return value;
  }

  // Quoted parts and character codes side by side, joined by + across blanks and lines.
  std::string String() {
    std::string out;
    char32_t alta = 0;  // a high surrogate waiting for its low half
    const auto unidade = [&](char32_t codigo) {
      if (alta != 0) {
        if (codigo >= 0xDC00 && codigo <= 0xDFFF) {
          utf8::Append(out, 0x10000 + ((alta - 0xD800) << 10) + (codigo - 0xDC00));
          alta = 0;
          return;
        }
        Fail("caractere #" + std::to_string(alta) + " sem a sua segunda metade");
      }
      if (codigo >= 0xD800 && codigo <= 0xDBFF) {
        alta = codigo;
        return;
      }
      if (codigo >= 0xDC00 && codigo <= 0xDFFF) Fail("caractere #" + std::to_string(codigo) + " sem a sua primeira metade");
      if (codigo >= 0x80 && codigo <= 0x9F) codigo = kCp1252[codigo - 0x80];
      utf8::Append(out, codigo);
    };
    for (;;) {
      const char c = Peek();
      if (c == '\'') {
        if (alta != 0) unidade(0);
        ++p_;
        for (;;) {
          if (AtEnd() || s_[p_] == '\n') Fail("texto sem o apóstrofo que o fecha");
          if (s_[p_] == '\'') {
            if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
              out += '\'';
              p_ += 2;
              continue;
            }
            ++p_;
            break;
          }
          out += s_[p_++];
        }
      } else if (c == '#') {
        ++p_;
        const bool hexa = Peek() == '$';
        if (hexa) ++p_;
        const size_t digitos = p_;
        while (!AtEnd() && (hexa ? std::isxdigit(static_cast<unsigned char>(s_[p_]))
                                 : std::isdigit(static_cast<unsigned char>(s_[p_]))))
          ++p_;
        if (p_ == digitos || p_ - digitos > 7) Fail("código de caractere inválido");
        const unsigned long codigo = std::strtoul(std::string(s_.substr(digitos, p_ - digitos)).c_str(), nullptr,
                                                  hexa ? 16 : 10);
        if (codigo > 0xFFFF) Fail("código de caractere inválido: " + std::to_string(codigo));
        unidade(static_cast<char32_t>(codigo));
      } else {
        // A + after blanks joins the next part, on this line or the next.
        const size_t antes = p_;
        const int linhaAntes = line_;
        SkipBlanks();
        if (Peek() == '+') {
          ++p_;
          SkipBlanks();
          if (Peek() != '\'' && Peek() != '#') Fail("esperado um texto depois de \"+\"");
          continue;
        }
        p_ = antes;
        line_ = linhaAntes;
        break;
      }
    }
    if (alta != 0) Fail("caractere #" + std::to_string(alta) + " sem a sua segunda metade");
    return out;
  }

  void Binary(Bytes& bytes) {
    int metade = -1;
    for (;;) {
      if (AtEnd()) Fail("falta o \"}\" dos dados binários");
      const char c = s_[p_++];
      if (c == '}') break;
      if (c == '\n') ++line_;
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      if (!std::isxdigit(static_cast<unsigned char>(c))) Fail(std::string("dígito hexadecimal inválido \"") + c + "\"");
      const int digito = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
      if (metade < 0) {
        metade = digito;
      } else {
        bytes.push_back(static_cast<uint8_t>(metade * 16 + digito));
        metade = -1;
      }
    }
    if (metade >= 0) Fail("dados binários com um número ímpar de dígitos");
  }

  void Collection(TemplateValue& value, int depth) {
    for (;;) {
      SkipBlanks();
      if (Peek() == '>') {
        ++p_;
        return;
      }
      if (AtEnd()) Fail("falta o \">\" da coleção");
      if (LowerCase(Word()) != "item") Fail("esperado \"item\" na coleção");
      SkipSpaces();
      if (Peek() == '[') {
        ++p_;
        SkipSpaces();
        Number();
        SkipSpaces();
        Expect(']');
      }
      std::vector<TemplateProperty> item;
      for (;;) {
        SkipBlanks();
        if (AtEnd()) Fail("falta o \"end\" do item da coleção");
        const int linha = line_;
        const std::string word = Word();
        if (word.empty()) Fail("esperada uma propriedade do item da coleção");
        if (LowerCase(word) == "end") break;
        item.push_back(Property(word, linha, depth + 1));
      }
      value.items.push_back(std::move(item));
    }
  }

  std::string_view s_;
  size_t p_ = 0;
  int line_ = 1;
};

}  // namespace

const TemplateValue* TemplateObject::Find(std::string_view property) const {
  for (const TemplateProperty& p : properties)
    if (SameText(p.name, property)) return &p.value;
  return nullptr;
}

TemplateObject ParseTemplateText(std::string_view text) {
  if (IsValidUtf8(text)) return Parser(text).Document();
  const std::string utf8 = Cp1252ToUtf8(text);
  return Parser(utf8).Document();
}

}  // namespace korva::print
