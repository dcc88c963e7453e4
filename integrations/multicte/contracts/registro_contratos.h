#pragma once
// The registration of the four transport-management contracts with the SOAP runtime, made once as
// Faturel loads: each interface with the service namespace, the encoding, document style, its SOAP
// version, its operations and its action pattern ("<Interface>/<operation>"), and every wire type
// its module carries: each record class twice (record and element class share one XML name and
// namespace), its array types ("ArrayOf" + the item's XML name in the item's namespace, strings
// and ints in the arrays namespace), its enumerations and StreamBody.
#include "integrations/multicte/contracts/servico_contrato.h"
#include "platform/net/soap_registry.h"

namespace korva::integrations::contratos {

// Registers the four contracts; running it again changes nothing.
void RegistraContratosMultiCTe();
// The runtime's registration of an interface, registering the four contracts on first use.
const net::SoapInterfaceInfo& InterfaceRegistrada(const InterfaceContrato& contrato);

}  // namespace korva::integrations::contratos
