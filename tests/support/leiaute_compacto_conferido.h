#pragma once
// What a receiver checks of a CT-e or MDF-e it was handed, for which no schema is at hand: the
// document element read back, element by element, against its layout's compact model (the one
// the document service builds it by): each element known to its group and in the layout's order,
// then the mandatory groups and elements, the alternatives and the patterns of the values.
#include <string>

#include "services/edoc/modelo_xml.h"

namespace korva::test {

// "" when the document element named as the model's root (the CTe inside a cteProc, the MDFe
// inside an mdfeProc) conforms to the model; otherwise the first fault, worded as the service
// words a refusal of its schema. Its signature is left to AssinaturaConferida.
std::string ConfereLeiauteCompacto(const std::string& xml, const services::ElementoModelo& modelo);

}  // namespace korva::test
