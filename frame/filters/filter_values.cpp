#include "frame/filters/filter_values.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {

ClasseCampoFiltro ClasseDoCampo(data::FieldType tipo) {
  switch (tipo) {
    case data::FieldType::ftString:
    case data::FieldType::ftMemo: return ClasseCampoFiltro::Texto;
    case data::FieldType::ftDate:
    case data::FieldType::ftTime:
    case data::FieldType::ftDateTime: return ClasseCampoFiltro::Data;
    default: break;
  }
  return ClasseCampoFiltro::Outro;
}

TDateTime DataDoFiltro(const std::string& valor, const std::string& estilo) {
  TDateTime data = 0;
  if (!TryStrToDate(valor, data)) {
    MessageDlg("Data Inválida!\n" + estilo, mtError, {mbOK});
    Abort();
  }
  return data;
}

std::optional<std::string> NumeroEscrito(const std::string& texto) {
  const std::string valor = Trim(texto);
  std::string escrito;
  size_t i = 0;
  if (i < valor.size() && (valor[i] == '-' || valor[i] == '+')) escrito += valor[i++];
  size_t digitos = 0;
  bool decimal = false;
  for (; i < valor.size(); ++i) {
    const char c = valor[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digitos;
      escrito += c;
    } else if ((c == ',' || c == '.') && !decimal) {
      decimal = true;
      escrito += '.';
    } else {
      break;
    }
  }
  if (digitos == 0) return std::nullopt;
  if (i < valor.size() && (valor[i] == 'e' || valor[i] == 'E')) {
    std::string expoente = "e";
    size_t j = i + 1;
    if (j < valor.size() && (valor[j] == '-' || valor[j] == '+')) expoente += valor[j++];
    const size_t inicio = j;
    while (j < valor.size() && std::isdigit(static_cast<unsigned char>(valor[j]))) expoente += valor[j++];
    if (j == inicio) return std::nullopt;
    escrito += expoente;
    i = j;
  }
  if (i != valor.size()) return std::nullopt;
  return escrito;
}

std::optional<Variant> ValorDoNumero(const std::string& numero) {
  if (numero.find_first_of(".eE") == std::string::npos) {
    errno = 0;
    const long long inteiro = std::strtoll(numero.c_str(), nullptr, 10);
    if (errno == 0) return Variant(inteiro);
  }
  const double real = std::strtod(numero.c_str(), nullptr);
  if (!std::isfinite(real)) return std::nullopt;
  return Variant(real);
}

Variant NumeroDoFiltro(const std::string& texto, const std::string& campo) {
  const std::optional<std::string> escrito = NumeroEscrito(texto);
  const std::optional<Variant> valor = escrito ? ValorDoNumero(*escrito) : std::nullopt;
  if (!valor)
    throw EConvertError("O campo " + campo + " aceita somente números: \"" + Trim(texto) +
                        "\" não é um número válido.");
  return *valor;
}

std::string TextoLiteralLike(const std::string& texto) {
  std::string escapado;
  escapado.reserve(texto.size());
  for (char c : texto) {
    if (c == '\\' || c == '%' || c == '_') escapado += '\\';
    escapado += c;
  }
  return escapado;
}

}  // namespace korva
