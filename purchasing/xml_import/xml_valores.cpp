#include "purchasing/xml_import/xml_valores.h"

#include <cmath>

#include "frame/utils/string_utils.h"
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

}  // namespace korva::purchasing
