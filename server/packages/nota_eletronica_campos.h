#pragma once
// Values of an electronic note's fields as the ERP's database writes them, whichever note they come
// from (a manual invoice, an inbound note the company issues).
#include <cstddef>
#include <string>

#include "platform/base/variant.h"

namespace korva::server {

// A tax situation as the NF-e carries it: its digits left-padded with zeros to `digitos` (ICMS with
// its origin digit in front: 3; IPI, PIS and COFINS: 2); none stays empty.
std::string SituacaoTributariaNFe(const Variant& valor, size_t digitos);

// The NF-e freight modality of a note's freight type: 'C' (CIF) 0, 'F' (FOB) 1, a digit that
// modality, anything else 9 (no freight).
Variant ModalidadeFreteNFe(const Variant& tipoFrete);

}  // namespace korva::server
