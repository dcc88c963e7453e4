// korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(id_especie_cobranca,
// sequencial_condicao_pagamento): 1 when the collection species may be used with the payment
// condition, else 0. A species is limited to the conditions listed for it in
// korva_fin.especie_cobranca_condicao; a species with none listed goes with every condition.
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant EspecieCobrancaPermitida(sql::Connection& connection, const std::vector<Variant>& args) {
  auto argument = [&](size_t index) { return index < args.size() ? args[index] : Variant::Null(); };
  auto statement = connection.Prepare(
      "SELECT COUNT(*) LISTADAS, "
      "       SUM(CASE WHEN sequencial_condicao_pagamento = :condicao THEN 1 ELSE 0 END) DA_CONDICAO "
      "  FROM korva_fin.especie_cobranca_condicao WHERE id_especie_cobranca = :especie");
  statement->Bind("ESPECIE", argument(0));
  statement->Bind("CONDICAO", argument(1));
  int permitida = 1;
  if (statement->Step() && statement->Value(0).AsInteger() > 0 && statement->Value(1).AsInteger() == 0) permitida = 0;
  statement->Reset();
  return Variant(permitida);
}

}  // namespace

void RegisterPkgEspecieCobranca() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA", sql::ColumnKind::Integer, EspecieCobrancaPermitida});
}

}  // namespace korva::server
