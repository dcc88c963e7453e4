#pragma once
// The Abrunel company's manual-invoice form for products and services (96 x 175 at 8 lpi, 20 cpi):
// products from line 31, services from line 45, each with its own carried total.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Abrunel(void* owner, print::TRDprint* printer);

}  // namespace korva
