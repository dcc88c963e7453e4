#pragma once
// What the boleto generation (subsystem 3) asks of the invoicing screen: its nosso-número range
// check, which works whether or not the screen is open.
namespace korva::invoicing {

// Attaches the invoicing screen's services to the boleto form; each library calls it as it loads.
void RegistraServicosBoleto();

}  // namespace korva::invoicing
