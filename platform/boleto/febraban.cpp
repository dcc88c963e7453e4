/*
 * Turns due dates, amounts and bank data into the digits of a collection slip and rearranges them
 * between bar code and typed line. DueDateFactor and ValueInCents prepare the numbers that
 * AssembleBarcode joins with the free field, and the typed line is cut from the finished 44
 * digits. Input that does not fit its width raises Exception instead of being shortened.
 */
#include "platform/boleto/febraban.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/boleto/check_digits.h"

namespace korva::boleto {
namespace {

// 07/10/1997, day 0 of the factor, and 22/02/2025, when the factor started again at 1000.
const TDateTime kFactorBase = EncodeDate(1997, 10, 7);
// This is day 10000 counted from the base, where the plain count would need a fifth digit.
const TDateTime kFactorRestart = EncodeDate(2025, 2, 22);
constexpr int kCycle = 9000;
// The window around the reading date in which a factor's due date lies.
constexpr int kDaysBefore = 3000;
constexpr int kDaysAfter = 5500;

// Never shortens: Pad(45, 4) gives "0045", but a longer number keeps its length, so callers check
// the range first.
std::string Pad(int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

void RequireLength(std::string_view text, size_t length, const char* what) {
  RequireDigits(text, what);
  if (text.size() != length) {
    throw Exception(std::string(what) + " deve ter " + std::to_string(length) + " dígitos: \"" + std::string(text) + "\"");
  }
}

}  // namespace

int DueDateFactor(TDateTime dueDate) {
  if (dueDate == 0) return 0;
  const int64_t day = static_cast<int64_t>(std::floor(dueDate));
  const int64_t base = static_cast<int64_t>(kFactorBase);
  const int64_t restart = static_cast<int64_t>(kFactorRestart);
  if (day < base) throw Exception("Data de vencimento anterior a 07/10/1997 não tem fator de vencimento.");
  if (day < restart) return static_cast<int>(day - base);
  // The remainder runs from 0 to 8999, which keeps the factor within 1000 to 9999: 22/02/2025
  // gives 1000 and the day after gives 1001.
  return static_cast<int>(1000 + (day - restart) % kCycle);
}

TDateTime DateFromFactor(int factor, TDateTime reference) {
  if (factor == 0) return 0;
  if (factor < 0 || factor > 9999) throw Exception("Fator de vencimento inválido: " + std::to_string(factor));
  // The dates with this factor are 07/10/1997 + factor and every 9000 days after it (a factor
  // below 1000 only in the first series, which ended on 21/02/2025). FEBRABAN reads the one that
  // falls from 3000 days before to 5500 days after the reading date; the window is shorter than a
  // cycle, so there is at most one.
  const double reading = std::floor(reference);
  const double first = kFactorBase + factor;
  const double from = reading - kDaysBefore;
  double date = first;
  // Adds as many whole cycles as it takes to reach the window's start. Read on 22/02/2025 (day
  // 10000 from the base), the window is days 7000 to 15500: factor 5000 moves from day 5000 to
  // 14000, while factor 6900 moves to 15900 and is refused below.
  if (date < from && factor >= 1000) date += std::ceil((from - date) / kCycle) * kCycle;
  if (date < from || date > reading + kDaysAfter)
    throw Exception("Fator de vencimento " + std::to_string(factor) + " não corresponde a uma data entre 3000 dias antes e 5500 dias depois da data de leitura.");
  return date;
}

int64_t ValueInCents(double value) {
  if (value < 0) throw Exception("O valor do boleto não pode ser negativo.");
  const int64_t cents = static_cast<int64_t>(std::llround(value * 100.0));
  // Checked after rounding, since rounding up can add an eleventh digit.
  if (cents > 9999999999LL) throw Exception("O valor do boleto passa do maior valor do código de barras (99.999.999,99).");
  return cents;
}

std::string AssembleBarcode(std::string_view bank, char currency, int factor, int64_t cents,
                            std::string_view freeField) {
  RequireLength(bank, 3, "O código do banco");
  RequireLength(freeField, 25, "O campo livre");
  if (currency < '0' || currency > '9') throw Exception("Código de moeda inválido.");
  if (factor < 0 || factor > 9999) throw Exception("Fator de vencimento inválido: " + std::to_string(factor));
  if (cents < 0 || cents > 9999999999LL) throw Exception("Valor fora do código de barras.");
  std::string without = std::string(bank) + currency + Pad(factor, 4) + Pad(cents, 10) + std::string(freeField);
  // The check digit is computed over the 43 other digits and then inserted at index 4, which
  // shifts the factor to index 5 and the free field to index 19.
  const int digit = BarcodeCheckDigit(without);
  return without.substr(0, 4) + static_cast<char>('0' + digit) + without.substr(4);
}

std::string TypedLineDigits(std::string_view barcode) {
  RequireLength(barcode, 44, "O código de barras");
  const std::string code(barcode);
  // Indexes 4 to 18 (check digit, factor, value) stay out of the three fields and go to the end,
  // giving 10 + 11 + 11 + 1 + 14 = 47 digits.
  const std::string field1 = code.substr(0, 4) + code.substr(19, 5);
  const std::string field2 = code.substr(24, 10);
  const std::string field3 = code.substr(34, 10);
  return field1 + std::to_string(Modulo10(field1)) + field2 + std::to_string(Modulo10(field2)) + field3 +
         std::to_string(Modulo10(field3)) + code.substr(4, 1) + code.substr(5, 14);
}

std::string FormatTypedLine(std::string_view barcode) {
  const std::string d = TypedLineDigits(barcode);
  return d.substr(0, 5) + "." + d.substr(5, 5) + " " + d.substr(10, 5) + "." + d.substr(15, 6) + " " +
         d.substr(21, 5) + "." + d.substr(26, 6) + " " + d.substr(32, 1) + " " + d.substr(33, 14);
}

std::string BarcodeFromTypedLine(std::string_view typedLine47) {
  RequireLength(typedLine47, 47, "A linha digitável");
  const std::string d(typedLine47);
  // Indexes 9, 20 and 31 hold the fields' own check digits and are dropped, leaving 4 + 1 + 14 + 5
  // + 10 + 10 = 44 digits.
  return d.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + d.substr(4, 5) + d.substr(10, 10) + d.substr(21, 10);
}

}  // namespace korva::boleto
