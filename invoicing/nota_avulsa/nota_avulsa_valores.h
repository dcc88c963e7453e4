#pragma once
// Rounding of the weight-priced values of manual-invoice lines.
namespace korva::invoicing {

// Two decimals, halves up, with an allowance of 0.0001 hundredths against floating-point error
// (2.345 gives 2.35, 2.3449 gives 2.34).
double Truncar(double Valor);

}  // namespace korva::invoicing
