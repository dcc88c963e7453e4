// korva_ven.pkg_condicao_desconto: the discounts a discount condition imposes on an order and
// their maxima. Each function takes (empresa, representante, cliente, especie_cobranca,
// condicao_pagamento) and answers the column of the most specific row of
// korva_ven.condicao_desconto that matches: a Null key column matches any value, and a row naming
// more keys wins over one naming fewer. No matching row gives Null.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant Condicao(sql::Connection& c, const std::vector<Variant>& args, const std::string& coluna) {
  return FirstValue(c,
                    "SELECT " + coluna +
                        " FROM korva_ven.condicao_desconto\n"
                        " WHERE NVL(codigo_empresa, :e) = :e AND NVL(codigo_representante, :r) = :r\n"
                        "   AND NVL(codigo_cliente, :c) = :c AND NVL(id_especie_cobranca, :s) = :s\n"
                        "   AND NVL(sequencial_condicao_pagamento, :p) = :p\n"
                        " ORDER BY NVL2(codigo_cliente, 8, 0) + NVL2(codigo_representante, 4, 0)\n"
                        "        + NVL2(id_especie_cobranca, 2, 0) + NVL2(sequencial_condicao_pagamento, 1, 0) DESC",
                    {{"E", Arg(args, 0)}, {"R", Arg(args, 1)}, {"C", Arg(args, 2)}, {"S", Arg(args, 3)}, {"P", Arg(args, 4)}});
}

}  // namespace

void RegisterPkgCondicaoDesconto() {
  auto& registry = sql::ServerObjects::Instance();
  for (const char* coluna : {"DESCONTO_PROMOCIONAL", "DESCONTO_PROMOCIONAL_ATE", "DESCONTO_ESPECIAL",
                             "DESCONTO_ESPECIAL_ATE", "DESCONTO_FINANCEIRO", "DESCONTO_FINANCEIRO_ATE"}) {
    const std::string nome = coluna;
    registry.RegisterFunction({"KORVA_VEN.PKG_CONDICAO_DESCONTO." + nome, sql::ColumnKind::Float,
                               [nome](sql::Connection& c, const std::vector<Variant>& a) { return Condicao(c, a, nome); }});
  }
}

}  // namespace korva::server
