#pragma once
// The Tovarelos customer's service-invoice form (64 x 165 at 8 lines per inch and 20 cpi): the
// manual service notes the host listed under CHAVE 3 of korva.clausula_in, one form per note,
// continued on further forms when the service lines do not fit; each printed note's electronic
// document is set to authorised.
namespace korva {

namespace print {
class TRDprint;
}

void ImpressaoNotaSaidaAvulsaServicoTovarelos(void* owner, print::TRDprint* printer);

}  // namespace korva
