#pragma once
// The question asked before an inbound invoice is written beside one of the same company, party,
// number, series, species (in any case) and origin: the header's post asks it of a typed invoice,
// the XML import asks it before it writes anything (its own closing afterwards does not ask it
// again, when "Não" could no longer undo the import).
#include "platform/base/variant.h"

namespace korva::purchasing {

struct NotaSemelhante {
  Variant empresa;
  Variant parte;            // the supplier, or the customer of a return
  bool fornecedor = true;   // `parte` is a supplier
  double numero = 0;
  Variant serie;
  Variant especie;
  Variant origem;
  Variant sequencial = Variant(0.0);  // the invoice itself, left out of the search
  Variant propriedade = Variant::Null();  // the rural property, when the invoice has one
};

// False when such an invoice exists and the user answers "Não" to the question.
bool ConfirmaNotaSemelhante(const NotaSemelhante& nota);

}  // namespace korva::purchasing
