/*
 * Picks one layout for a whole selection of notes by comparing its highest company code with a
 * table of routes.
 */
#include "layouts/engine/company_routing.h"

#include "platform/data/query.h"

namespace korva::layouts {

int MaiorEmpresaSelecionada() {
  data::Query query;
  query.SQL.Add("SELECT max(codigo_empresa) codigo_empresa");
  query.SQL.Add("FROM korva_mat.nota_saida");
  query.SQL.Add("WHERE sequencial_nota_saida in (select numero from korva.clausula_in where chave = 0)");
  query.Open();
  // An aggregate without GROUP BY returns one row even when no note matches, so the field is read
  // without an emptiness check.
  return query.FieldByName("codigo_empresa").AsInteger();
}

bool RoteiaPorEmpresa(const std::vector<CompanyRoute>& routes, void* owner, print::TRDprint* printer) {
  const int empresa = MaiorEmpresaSelecionada();
  for (const CompanyRoute& route : routes) {
    if (route.empresa != empresa) continue;
    route.target(owner, printer);
    return true;
  }
  return false;
}

}  // namespace korva::layouts
