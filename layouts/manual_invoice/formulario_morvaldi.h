#pragma once
// The Morvaldi manual-invoice form, shared by its two item-row versions: a condensed page at 8
// lines per inch, no printer question; a rural property named by the manual-invoice screen in
// place of the customer's address when it exists; each note not printed before numbered and
// marked in a transaction before any of its lines prints; the note's items listed with the
// tax-group observations that apply to them; its first receivable in the head; carry lines
// across forms; and the issuer's fiscal checkpoint text on every form.
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva::layouts {

struct FormularioMorvaldi {
  // Columns the listing adds to its item rows and, with 0 in their place, to its observation
  // rows (", X, Y" or "").
  std::string itemExtraColumns;
  std::string observationExtraColumns;
  // The item row's columns (the description prints on its own, at column 33).
  std::vector<LineColumn> itemColumns;
};

void ImprimeFormularioMorvaldi(const FormularioMorvaldi& form, print::TRDprint& printer);

// An item's ICMS or IPI rate as the form prints it: the whole rate and a percent sign ("12%"), or
// the sign alone when the rate is Null.
std::string PercentualIcms(const NoteContext& context);
std::string PercentualIpi(const NoteContext& context);

}  // namespace korva::layouts
