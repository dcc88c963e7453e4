/*
 * Converts and rounds numbers, takes dates apart, names months and substitutes Null values.
 * Nothing is stored between calls, but parsing depends on the module's format settings. Text that
 * is no number gives the caller's fallback, and a month outside 1..12 gives an empty name.
 */
#include "frame/utils/number_utils.h"

#include <array>
#include <cmath>

#include "platform/base/format.h"

namespace korva {

double TextoParaNumero(std::string_view text, double fallback) {
  // Dropping every '.' is right only while the comma marks decimals: "1.234,56" becomes "1234,56".
  // With a decimal point, "1.5" would turn into 15.
  if (ModuleFormatSettings().DecimalSeparator != ',') return fallback;
  std::string plain;
  plain.reserve(text.size());
  for (char ch : text) {
    if (ch != '.') plain += ch;
  }
  double value = 0;
  return TryStrToFloat(plain, value) ? value : fallback;
}

double Arredondar(int decimals, double value) {
  // Negative `decimals` round to the left of the decimal separator: -2 takes 1234 to 12.34, then
  // 12, then 1200.
  const double factor = std::pow(10.0, decimals);
  const double scaled = value * factor;
  // Past 2^53 a double holds no fraction to round; the value stands as it is.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0) return value;
  return static_cast<double>(Round(scaled)) / factor;
}

int ArredondaInteiro(double amount) {
  // Counting whole ten-thousandths makes the half test an integer comparison. 2.5 becomes 25000,
  // whole 2 and remainder 5000, giving 3; -2.5 gives -2. Rounding to four decimals comes first, so
  // 2.49996 also becomes 25000 and gives 3.
  const auto tenThousandths = static_cast<int64_t>(std::llround(amount * 10000.0));
  const int64_t whole = tenThousandths / 10000;  // toward zero
  const int64_t remainder = tenThousandths % 10000;
  return static_cast<int>(tenThousandths >= 0 && remainder >= 5000 ? whole + 1 : whole);
}

TDateTime PrimeiroDiaMes(TDateTime date) {
  const DateParts parts = DecodeDate(date);
  // Built from year and month alone, so the time of day of `date` is not carried over.
  return EncodeDate(parts.year, parts.month, 1);
}

TDataHoraDecodificada DecodificaDataHora(TDateTime value) {
  TDataHoraDecodificada parts;
  const DateParts date = DecodeDate(value);
  const TimeParts time = DecodeTime(value);
  parts.Ano = static_cast<uint16_t>(date.year);
  parts.Mes = static_cast<uint16_t>(date.month);
  parts.Dia = static_cast<uint16_t>(date.day);
  parts.Hora = static_cast<uint16_t>(time.hour);
  parts.Minuto = static_cast<uint16_t>(time.minute);
  parts.Segundo = static_cast<uint16_t>(time.second);
  parts.Milissegundo = static_cast<uint16_t>(time.millisecond);
  return parts;
}

TDataHoraDecodificada DecodificaDataHora(TDateTime value, TDataHoraDecodificada& parts) {
  parts = DecodificaDataHora(value);
  return parts;
}

void DecodificaDataHora(TDataHoraDecodificada& parts, TDateTime value) { parts = DecodificaDataHora(value); }

namespace {

const std::array<const char*, 12> kMonthNames = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                                 "Maio",    "Junho",     "Julho",    "Agosto",
                                                 "Setembro", "Outubro",  "Novembro", "Dezembro"};

}  // namespace

std::string MesPorExtenso(int month) {
  // The range test must precede the lookup: month 1 sits at index 0, and month 0 would wrap to a
  // huge index.
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<size_t>(month - 1)] : "";
}

std::string NomeMes(int month) { return MesPorExtenso(month); }

Variant NvlVariant(const Variant& value, const Variant& fallback) { return value.IsNull() ? fallback : value; }

}  // namespace korva
