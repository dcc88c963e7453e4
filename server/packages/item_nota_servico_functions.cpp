// Stand-ins of the database functions the manual-invoice item form relies on:
//
// korva_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica(product, kind): 1 when
//   the product is a fuel taxed once in the chain for that kind of origin ('P' product), that is
//   when korva_ven.produto_origem_combustivel flags it with tributacao_monofasica 1; else 0.
// korva_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms(category, customer, product): 1 when
//   the IPI value joins the ICMS base of a sale of the product to the customer under the
//   category, that is when the product's ICMS group line for the customer's region and the
//   category says so (agregar_ipi_icms 1); else 0.
// korva_mat.pkg_nota_saida.saldo_produto_ns_exp_lote(note, material, reference): the quantity of
//   the material on the outbound note (the items of its electronic note, products of that
//   material) still free for lot-formation export: that quantity minus what the export references
//   of manual-invoice items take from the note and material, the reference with the given key
//   (0 for none) not counted.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant ProdutoTributacaoMonofasica(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant flag = FirstValue(connection,
                                  "SELECT MAX(NVL(tributacao_monofasica, 0)) FROM korva_ven.produto_origem_combustivel "
                                  "WHERE sequencial_produto = :produto AND tipo = :tipo",
                                  {{"PRODUTO", Arg(args, 0)}, {"TIPO", Arg(args, 1)}});
  return Variant(static_cast<int64_t>(Number(flag) == 1 ? 1 : 0));
}

Variant SomaIpiBaseCalculoIcms(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant flag = FirstValue(connection,
                                  "SELECT MAX(NVL(ig.agregar_ipi_icms, 0)) "
                                  "  FROM korva_ven.produto p, korva_ven.item_grupo_icms ig, korva_fin.cliente c, "
                                  "       korva_mat.estado e "
                                  " WHERE p.sequencial_produto = :produto "
                                  "   AND ig.id_grupo_icms = p.sequencial_grupo_icms "
                                  "   AND ig.sequencial_categoria_pedido = :categoria "
                                  "   AND c.codigo_cliente = :cliente "
                                  "   AND e.uf = c.uf "
                                  "   AND ig.destino = e.codigo_regiao_uf",
                                  {{"CATEGORIA", Arg(args, 0)}, {"CLIENTE", Arg(args, 1)}, {"PRODUTO", Arg(args, 2)}});
  return Variant(static_cast<int64_t>(Number(flag) == 1 ? 1 : 0));
}

Variant SaldoProdutoNsExpLote(sql::Connection& connection, const std::vector<Variant>& args) {
  const std::vector<std::pair<std::string, Variant>> params = {{"NOTA", Arg(args, 0)}, {"MATERIAL", Arg(args, 1)}};
  const double naNota = Number(FirstValue(connection,
                                          "SELECT SUM(NVL(i.quantidade, 0)) "
                                          "  FROM korva_mat.nota_saida ns, korva_nfe.item_nota i, korva_ven.produto p "
                                          " WHERE ns.sequencial_nota_saida = :nota "
                                          "   AND i.id_nota_fiscal = ns.id_nota_fiscal "
                                          "   AND p.codigo_produto = i.codigo_produto "
                                          "   AND p.codigo_material = :material",
                                          params));
  const double exportado = Number(FirstValue(connection,
                                             "SELECT SUM(NVL(quantidade_exportada, 0)) "
                                             "  FROM korva_mat.item_nota_exportacao "
                                             " WHERE sequencial_nota_saida = :nota "
                                             "   AND codigo_material = :material "
                                             "   AND id_item_nota_exportacao <> NVL(:referencia, 0)",
                                             {{"NOTA", Arg(args, 0)}, {"MATERIAL", Arg(args, 1)},
                                              {"REFERENCIA", Arg(args, 2)}}));
  return Variant(naNota - exportado);
}

}  // namespace

void RegisterItemNotaServicoFunctions() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA",
                             sql::ColumnKind::Integer, ProdutoTributacaoMonofasica});
  registry.RegisterFunction({"KORVA_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS", sql::ColumnKind::Integer,
                             SomaIpiBaseCalculoIcms});
  registry.RegisterFunction(
      {"KORVA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE", sql::ColumnKind::Float, SaldoProdutoNsExpLote});
}

}  // namespace korva::server
