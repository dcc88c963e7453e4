// Stand-in of a stored routine the supplier XML import's save calls:
//
// korva_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada,
//   p_sequencial_titulo_pagar): the payable's cost lines generated from the invoice's cost
//   distribution (korva_mat.objeto_custo_item_entrada): its earlier generated lines (origem 'A')
//   are replaced by one line per commitment and cost object, worth the payable's value times that
//   pair's share of the distribution, to the cent. An invoice without distribution gives none.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void GeraCustoTituloPagar(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = args.at(0);
  const Variant titulo = args.at(1);
  connection.Execute("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :titulo AND origem = 'A'",
                     {{"TITULO", titulo}});
  const double total = Number(FirstValue(
      connection, "SELECT SUM(valor) FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota",
      {{"NOTA", nota}}));
  if (total == 0) return;
  const double valor = Number(FirstValue(
      connection, "SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :titulo", {{"TITULO", titulo}}));
  connection.Execute(
      "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
      "codigo_objeto_custo, valor, origem) "
      "SELECT korva_fin.sq_custo_titulo_pagar.NEXTVAL, :titulo, codigo_empenho, codigo_objeto_custo, "
      "       ROUND(:valor * parcela / :total, 2), 'A' "
      "  FROM (SELECT codigo_empenho, codigo_objeto_custo, SUM(valor) parcela "
      "          FROM korva_mat.objeto_custo_item_entrada "
      "         WHERE sequencial_nota_entrada = :nota "
      "         GROUP BY codigo_empenho, codigo_objeto_custo)",
      {{"TITULO", titulo}, {"VALOR", Variant(valor)}, {"TOTAL", Variant(total)}, {"NOTA", nota}});
}

}  // namespace

void RegisterPkgNotaEntradaImportacao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                              {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In},
                               {"P_SEQUENCIAL_TITULO_PAGAR", sql::ParamDirection::In}},
                              GeraCustoTituloPagar});
}

}  // namespace korva::server
