#pragma once
// What the tax authority checks of an NF-e or NFC-e that its schema cannot see, each refused
// with the authority's own status and text: the state registrations of the issuer (209) and of
// the recipient (210) by their states' check digits, a complement note without the note it
// complements (254), a return without the note it gives back (321), the note's total against the sum of its parts (610), and the payments
// against the total (865 fewer, 866 more without change, 869 change that is not the difference).
#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_xml.h"

namespace korva::services {

// The first rule the note breaks; a result without status when it breaks none.
DocumentoAssinado RecusaDasRegrasNFe(const NoDocumento& nfe);

}  // namespace korva::services
