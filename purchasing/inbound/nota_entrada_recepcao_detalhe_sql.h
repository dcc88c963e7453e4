#pragma once
// The statement of the composite-product breakdown of the physical-reception comparison.
#include <string>

namespace korva::purchasing {

// One row per (product, parent material, material) with the sums of the seven sources: the
// reception's material and product items, the re-invoiced order items, the return batches, the
// complement invoices, the issued return notes and the stock adjustments of the invoice.
// Parameter :p_sequencial_nota.
const std::string& SqlDivergenciaRecepcaoFisicaDet();

}  // namespace korva::purchasing
