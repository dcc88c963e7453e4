#include "purchasing/xml_import/xml_valores.h"

#include <cmath>

#include "frame/utils/string_utils.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::purchasing {

std::string DataXml(const std::string& texto) {
  return Copy(texto, 9, 2) + "/" + Copy(texto, 6, 2) + "/" + Copy(texto, 1, 4);
}

Variant DataDeTexto(const std::string& ddmmyyyy) {
  TDateTime date = 0;
  return TryStrToDate(ddmmyyyy, date) ? Variant::FromDate(date) : Variant::Null();
}

Variant NumeroXml(const std::string& texto) {
  const std::string limpo = Trim(texto);
  if (limpo.empty()) return Variant::Null();
  // Under the decimal comma, a text without a comma reads as its points turned into commas
  // would, without building that copy; anything else (and every error) goes the long way.
  static const FormatSettings pontoDecimal = [] {
    FormatSettings settings;
    settings.DecimalSeparator = '.';
    return settings;
  }();
  if (ModuleFormatSettings().DecimalSeparator == ',' && limpo.find(',') == std::string::npos) {
    try {
      return Variant(StrToFloat(limpo, pontoDecimal));
    } catch (const EConvertError&) {
    }
  }
  return Variant(StrToFloat(TrocaCaractere(limpo, '.', ',')));
}

double ValorTotalDocumento(const std::string& texto) {
  const Variant valor = NumeroXml(texto);
  return valor.IsNullOrEmpty() ? 0 : ArredondaDuasCasas(valor.AsDouble());
}

double ArredondaDuasCasas(double valor) {
  // The product carries binary noise (10 × 33.33 / 100 = 3.3329999…); a tiny nudge away from
  // zero settles exact decimal halves before rounding.
  const double escalado = valor * 100;
  return std::round(escalado + (escalado >= 0 ? 1e-7 : -1e-7)) / 100;
}

std::string RedecodificaTexto(const std::string& texto) {
  const std::string bytes = Utf8ToCp1252(texto);
  std::string resultado;
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const size_t tamanho = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (tamanho > 0 && i + tamanho <= bytes.size() && IsValidUtf8(std::string_view(bytes).substr(i, tamanho))) {
      resultado.append(bytes, i, tamanho);
      i += tamanho;
    } else {
      resultado += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return resultado;
}

}  // namespace korva::purchasing
