#pragma once
// Company routing of the manual-invoice layouts: a customer with several group companies prints
// each company's notes on that company's own form. The highest company code of the selection
// (CHAVE 0 of korva.clausula_in) decides for the whole selection, so a mixed selection prints
// entirely on the form of its highest company.
#include <vector>

#include "frame/print_entry/layout_entry.h"

namespace korva::layouts {

struct CompanyRoute {
  int empresa;
  // The layout that prints that company's selection (same owner and print component).
  TProcImpressaoRDprint target;
};

// The highest CODIGO_EMPRESA of the selected notes; 0 for an empty selection.
int MaiorEmpresaSelecionada();

// Looks up the routes in order: on the first whose company is the highest one of the selection,
// the target prints the whole selection and the call returns true, so the routing layout prints
// nothing of its own and returns normally (the target's failures pass through unchanged). False
// when no route matches, an empty selection included.
bool RoteiaPorEmpresa(const std::vector<CompanyRoute>& routes, void* owner, print::TRDprint* printer);

}  // namespace korva::layouts
