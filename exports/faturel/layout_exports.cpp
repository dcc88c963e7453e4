// Faturel's print layouts towards the host and the screens that call them by name: one forwarder
// per layout, under the export guard. Every export here has its entry, of the same name and
// signature, in layouts/layout_table.cpp.
#include "exports/export_guard.h"
#include "exports/module_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoro.h"

KORVA_EXPORT void ex_impressao_nota_avulsa_Calvoro(void* owner, korva::print::TRDprint* printer) {
  korva::GuardExport([&] { korva::Impressao_Nota_Avulsa_Calvoro(owner, printer); });
}
