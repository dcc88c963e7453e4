// Stand-in of the distribution of an inbound item by an apportionment table
// (korva_ger.pkg_tabela_rateio_item).
//
// incluir_distribuicao_entrada(p_id_tabela_rateio, p_codigo_almoxarifado, p_codigo_material,
//   p_sequencial_nota_entrada): the item lines of the material, warehouse and invoice are replaced
//   by one line per row of the table, its percentage of the items' gross value (goods, expenses,
//   IPI, freight and ICMS ST) in cents, the last row taking what rounding left. Does not commit.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void IncluirDistribuicaoEntrada(sql::Connection& connection, std::vector<Variant>& args) {
  const std::vector<std::pair<std::string, Variant>> chave = {{"ALMOXARIFADO", Arg(args, 1)}, {"MATERIAL", Arg(args, 2)}, {"NOTA", Arg(args, 3)}};
  const double valor = Number(FirstValue(
      connection,
      "SELECT SUM(NVL(valor_mercadoria, 0) + NVL(despesas_acessorias, 0) + NVL(valor_ipi, 0) + NVL(valor_frete, 0) + "
      "NVL(valor_icms_st, 0)) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = :nota AND codigo_material "
      "= :material AND codigo_almoxarifado = :almoxarifado",
      chave));
  auto linhas = connection.Prepare(
      "SELECT codigo_empenho, codigo_objeto_custo, NVL(percentual, 0) FROM korva_ger.tabela_rateio_item "
      "WHERE id_tabela_rateio = :tabela ORDER BY codigo_empenho, codigo_objeto_custo");
  linhas->Bind("TABELA", Arg(args, 0));
  std::vector<std::array<Variant, 3>> itens;
  while (linhas->Step()) itens.push_back({linhas->Value(0), linhas->Value(1), linhas->Value(2)});
  connection.Execute(
      "DELETE FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota AND codigo_material = "
      ":material AND codigo_almoxarifado = :almoxarifado",
      chave);
  double restante = valor;
  for (size_t i = 0; i < itens.size(); ++i) {
    const double parte = i + 1 == itens.size() ? Round2(restante) : Round2(valor * Number(itens[i][2]) / 100);
    restante -= parte;
    std::vector<std::pair<std::string, Variant>> linha = chave;
    linha.push_back({"EMPENHO", itens[i][0]});
    linha.push_back({"OBJETO", itens[i][1]});
    linha.push_back({"VALOR", Variant(parte)});
    connection.Execute(
        "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
        "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) VALUES "
        "(korva_mat.sq_objeto_custo_item_entrada.NEXTVAL, :nota, :material, :almoxarifado, :empenho, :objeto, :valor)",
        linha);
  }
}

}  // namespace

void RegisterPkgTabelaRateioItemEntrada() {
  using D = sql::ParamDirection;
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA",
                                                    {{"P_ID_TABELA_RATEIO", D::In},
                                                     {"P_CODIGO_ALMOXARIFADO", D::In},
                                                     {"P_CODIGO_MATERIAL", D::In},
                                                     {"P_SEQUENCIAL_NOTA_ENTRADA", D::In}},
                                                    IncluirDistribuicaoEntrada});
}

}  // namespace korva::server
