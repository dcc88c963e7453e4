// Stand-ins of what the inbound item form asks the database for about batches, CIAP parcels and
// the purchase unit.
//
// korva_mat.pkg_lote_validade.gera_lote_validade(p_sequencial_item, p_codigo_material): the
//   initial batches of an inbound item that has none: one batch of the whole stock quantity
//   (QUANTIDADE_UND) of the item, of the material's product in the material's own unit (the one
//   of box quantity 1 first, else the lowest product of the material), without validity or
//   factory batch, keyed from korva_mat.sq_lote_validade. An item with batches, or a material
//   without products, is left alone. Commits.
// korva_mat.pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(p_sequencial_item_entrada,
//   p_numero_parcelas, p_valor_credito, p_valor_parcela): the item's CIAP parcels replaced by
//   p_numero_parcelas parcels numbered from 1, each of p_valor_parcela but the last, which takes
//   what is left of p_valor_credito, so that they add up to the credit.
// korva_mat.f_unidade_compra(p_sequencial_nota_entrada, p_codigo_material): the unit the material
//   is bought in on the invoice: the unit of its approved item on a purchase order delivered with
//   the invoice, else its default purchase conversion, else its own unit; Null for an unknown
//   material.
#include <cmath>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void GeraLoteValidade(sql::Connection& c, std::vector<Variant>& a) {
  const Variant item = Arg(a, 0);
  const Variant material = Arg(a, 1);
  const Variant lotes = FirstValue(c, "SELECT COUNT(*) FROM korva_mat.lote_validade WHERE sequencial_item_entrada = :item",
                                   {{"ITEM", item}});
  if (Number(lotes) > 0) return;
  const Variant produto = FirstValue(
      c,
      "SELECT p.sequencial_produto FROM korva_ven.produto p, korva_mat.material m "
      " WHERE p.codigo_material = :material AND m.codigo_material = p.codigo_material "
      " ORDER BY CASE WHEN p.codigo_unidade_medida = m.codigo_unidade_medida AND NVL(p.quantidade_caixa, 1) = 1 "
      "               THEN 0 ELSE 1 END, p.sequencial_produto",
      {{"MATERIAL", material}});
  if (produto.IsNullOrEmpty()) return;
  const Variant quantidade = FirstValue(
      c, "SELECT NVL(quantidade_und, 0) FROM korva_mat.item_entrada WHERE sequencial_item_entrada = :item",
      {{"ITEM", item}});
  c.Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
            "quantidade) VALUES (korva_mat.sq_lote_validade.NEXTVAL, :item, :produto, :quantidade)",
            {{"ITEM", item}, {"PRODUTO", produto}, {"QUANTIDADE", Variant(Number(quantidade))}});
}

void GerarParcelaItemEntrada(sql::Connection& c, std::vector<Variant>& a) {
  const Variant item = Arg(a, 0);
  const int parcelas = static_cast<int>(Number(Arg(a, 1)));
  const double credito = Number(Arg(a, 2));
  const double valorParcela = Number(Arg(a, 3));
  c.Execute("DELETE FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = :item", {{"ITEM", item}});
  double restante = credito;
  for (int numero = 1; numero <= parcelas; ++numero) {
    // The last parcel takes the remainder, kept to the column's four decimals.
    const double valor = numero == parcelas ? std::round(restante * 10000) / 10000 : valorParcela;
    restante -= valor;
    const Variant id = FirstValue(c, "SELECT NVL(MAX(id_item_entrada_bem_ciap), 0) + 1 FROM korva_mat.item_entrada_bem_ciap");
    c.Execute("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, "
              "numero_parcela, valor) VALUES (:id, :item, :numero, :valor)",
              {{"ID", id}, {"ITEM", item}, {"NUMERO", Variant(numero)}, {"VALOR", Variant(valor)}});
  }
}

Variant UnidadeCompra(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant nota = Arg(a, 0);
  const Variant material = Arg(a, 1);
  const Variant daOrdem = FirstValue(
      c,
      "SELECT MIN(ic.codigo_unidade_medida) FROM korva_mat.ordem_compra_entregue oce, korva_mat.item_compra ic "
      " WHERE oce.sequencial_nota_entrada = :nota AND ic.ano_ordem_compra = oce.ano_ordem_compra "
      "   AND ic.numero_ordem_compra = oce.numero_ordem_compra AND ic.codigo_material = :material "
      "   AND NVL(ic.aprovado, 0) = 1",
      {{"NOTA", nota}, {"MATERIAL", material}});
  if (!daOrdem.IsNullOrEmpty()) return daOrdem;
  const Variant padrao = FirstValue(c,
                                    "SELECT MIN(unidade_medida_conversao) FROM korva_mat.conversao_unidade "
                                    " WHERE codigo_material = :material AND NVL(unidade_default, 0) = 1",
                                    {{"MATERIAL", material}});
  if (!padrao.IsNullOrEmpty()) return padrao;
  return FirstValue(c, "SELECT codigo_unidade_medida FROM korva_mat.material WHERE codigo_material = :material",
                    {{"MATERIAL", material}});
}

}  // namespace

void RegisterPkgLoteValidade() {
  auto& registry = sql::ServerObjects::Instance();
  using D = sql::ParamDirection;
  registry.RegisterProcedure({"KORVA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE",
                              {{"P_SEQUENCIAL_ITEM", D::In}, {"P_CODIGO_MATERIAL", D::In}},
                              GeraLoteValidade});
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA",
                              {{"P_SEQUENCIAL_ITEM_ENTRADA", D::In},
                               {"P_NUMERO_PARCELAS", D::In},
                               {"P_VALOR_CREDITO", D::In},
                               {"P_VALOR_PARCELA", D::In}},
                              GerarParcelaItemEntrada});
  registry.RegisterFunction({"KORVA_MAT.F_UNIDADE_COMPRA", sql::ColumnKind::Text, UnidadeCompra});
}

}  // namespace korva::server
