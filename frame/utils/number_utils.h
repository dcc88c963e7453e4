#pragma once
// Number, date and value helpers shared by the whole system.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

namespace korva {

// A number typed with the module's decimal comma: every '.' (thousands separator) removed, the
// rest converted; `fallback` when it does not convert, and under any other decimal separator.
double TextoParaNumero(std::string_view text, double fallback);
// Round(value × 10^decimals) / 10^decimals, exact halves to the even neighbour.
double Arredondar(int decimals, double value);
// A currency amount (rounded to 4 decimals) to an integer: positive amounts round half up,
// negative amounts are truncated toward zero.
int ArredondaInteiro(double amount);

TDateTime PrimeiroDiaMes(TDateTime date);

// A date-time split into seven 16-bit words.
struct TDataHoraDecodificada {
  uint16_t Ano = 0;
  uint16_t Mes = 0;
  uint16_t Dia = 0;
  uint16_t Hora = 0;
  uint16_t Minuto = 0;
  uint16_t Segundo = 0;
  uint16_t Milissegundo = 0;
};
// The parts of `value`; the forms with a record fill it too (callers pass it first or second).
TDataHoraDecodificada DecodificaDataHora(TDateTime value);
TDataHoraDecodificada DecodificaDataHora(TDateTime value, TDataHoraDecodificada& parts);
void DecodificaDataHora(TDataHoraDecodificada& parts, TDateTime value);

// "Janeiro" … "Dezembro" for 1..12; "" for any other month.
std::string MesPorExtenso(int month);
std::string NomeMes(int month);

// `value` unless it is Null, else `fallback`.
Variant NvlVariant(const Variant& value, const Variant& fallback);

}  // namespace korva
