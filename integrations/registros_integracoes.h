#pragma once
// What the outside-service units register with the SOAP runtime as a library loads: the
// XML-store contract IZOR, the postal-code contract IZORCep, the freight-payment contract
// WSTransacional, the route-monitoring contract SiviraFullWebServiceSoap and the traceability
// service's LeitorCarnesWS, with their types.
namespace korva::integrations {

void RegistraContratosSoap();

// Attaches to the inbound-invoice detail the stock reclassification of an invoice ("NF", posted
// through the webhooks client on the shared database "Data_Base") and the XML store's notes.
void LigaServicosNotaEntrada();

}  // namespace korva::integrations
