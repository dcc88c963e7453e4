#pragma once
// Numbers of manual invoices drawn from the highest number the company has used: among its
// outbound notes and the inbound notes it numbers itself (returns 'D' and issued entries 'F').
#include <optional>
#include <string>

#include "platform/base/variant.h"

namespace korva::invoicing {

// What the draw compares: a species and a series on the outbound notes, on the inbound ones,
// or on neither (nullopt). A species compared exactly or ignoring case.
struct FiltroNumeroNota {
  std::optional<std::string> especieSaida;
  std::optional<std::string> serieSaida;
  std::optional<std::string> especieEntrada;
  std::optional<std::string> serieEntrada;
  bool especieIgnoraCaixa = true;
};

// 1 + the highest number of the company's notes that pass the filter (1 when there is none).
double ProximoNumeroNota(const Variant& empresa, const FiltroNumeroNota& filtro);

// Numbers whose last six digits are all zero (1000000, 2000000 ...) are skipped: the next one.
double PulaMilhao(double numero);

}  // namespace korva::invoicing
