#pragma once
// What the outside-service units register with the SOAP runtime as a library loads: the
// XML-store contract IZOR, the postal-code contract IZORCep and the freight-payment contract
// WSTransacional, with their types.
namespace korva::integrations {

void RegistraContratosSoap();

}  // namespace korva::integrations
