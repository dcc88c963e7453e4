// Stand-ins of the stock, quota and commission functions the order item form relies on.
//
// korva_mat.pkg_saldo_estoque.ppl_saldo_disponivel(codigo_empresa, almoxarifado, codigo_material,
//   data, data_embarque): QTDE_DISPONIVEL_PRODUCAO and PESO_DISPONIVEL_PRODUCAO: the material's
//   balance in the warehouse (almoxarifado 0: in every warehouse; korva_mat.estoque quantidade,
//   peso) less what the company's open orders hold of it for shipping by reader up to
//   data_embarque (data when not given; items not yet expedited of orders not cancelled; a unit
//   item holds its units and units × net weight, a kilo item its weight and weight / net weight).
//   One row per product of the material (SEQUENCIAL_PRODUTO; one row with a Null product when no
//   product has it).
// korva_mat.pkg_saldo_estoque.ppl_saldo_comercial_disponivel(almoxarifado, codigo_material, data,
//   data_embarque): the same as QUANTIDADE_DISPONIVEL and PESO_DISPONIVEL, over every company's
//   orders.
// korva_ven.pkg_disponibilidade_produto.estoque_disponivel_cota(codigo_empresa,
//   sequencial_produto, sequencial_regiao_venda, sequencial_setor_venda, data, id_campanha_fifo):
//   the product's quotas (korva_ven.cota_produto) of the company valid on the date for the region
//   and sector (a quota without them holds for any) and the campaign (none: quotas without
//   campaign), less the quantities the company's orders not cancelled of the region and sector,
//   issued within the quota's period, hold of the product under that campaign; 0 without quota.
// korva_ven.pkg_pedido.comissao(sequencial_pedido, sequencial_produto, sequencial_tabela_preco):
//   the commission the order's agent has on the product's line (korva_ven.linha_representante
//   comissao); Null when none is set.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// Boxes and weight still free of a material in a warehouse, over the orders of one company (or
// of all when `empresa` is Null).
std::vector<Variant> Saldo(sql::Connection& c, const Variant& empresa, const Variant& almoxarifado,
                           const Variant& material, const Variant& dataEmbarque) {
  const double caixas = Number(FirstValue(
      c, "SELECT NVL(SUM(quantidade), 0) FROM korva_mat.estoque\n"
         " WHERE (NVL(:a, 0) = 0 OR codigo_almoxarifado = :a) AND codigo_material = :m",
      {{"A", almoxarifado}, {"M", material}}));
  const double peso = Number(FirstValue(
      c, "SELECT NVL(SUM(peso), 0) FROM korva_mat.estoque\n"
         " WHERE (NVL(:a, 0) = 0 OR codigo_almoxarifado = :a) AND codigo_material = :m",
      {{"A", almoxarifado}, {"M", material}}));
  const std::string reservado =
      "  FROM korva_ven.item_pedido IT, korva_ven.pedido P, korva_ven.produto PR\n"
      " WHERE P.sequencial_pedido = IT.sequencial_pedido AND PR.sequencial_produto = IT.sequencial_produto\n"
      "   AND PR.codigo_material = :m AND NVL(IT.expedido, 0) = 0 AND IT.modo_embarque = 'L'\n"
      "   AND NVL(P.situacao, ' ') <> 'C'\n"
      "   AND (:e IS NULL OR P.codigo_empresa = :e)\n"
      "   AND TRUNC(NVL(P.data_embarque, NVL(P.data_entrega, :d))) <= TRUNC(:d)";
  const std::vector<std::pair<std::string, Variant>> params{{"M", material}, {"E", empresa}, {"D", dataEmbarque}};
  const double caixasReservadas = Number(FirstValue(
      c,
      "SELECT NVL(SUM(CASE WHEN IT.tipo_unidade_medida = 'U' THEN IT.quantidade\n"
      "                    ELSE IT.quantidade / NULLIF(PR.peso_liquido, 0) END), 0)\n" + reservado,
      params));
  const double pesoReservado = Number(FirstValue(
      c,
      "SELECT NVL(SUM(CASE WHEN IT.tipo_unidade_medida = 'U' THEN IT.quantidade * NVL(PR.peso_liquido, 0)\n"
      "                    ELSE IT.quantidade END), 0)\n" + reservado,
      params));
  return {Variant(caixas - caixasReservadas), Variant(peso - pesoReservado)};
}

std::vector<std::vector<Variant>> SaldoDisponivel(sql::Connection& c, const std::vector<Variant>& a) {
  const Variant embarque = Arg(a, 4).IsNull() ? Arg(a, 3) : Arg(a, 4);
  std::vector<Variant> saldo = Saldo(c, Arg(a, 0), Arg(a, 1), Arg(a, 2), embarque);
  std::vector<std::vector<Variant>> linhas;
  auto produtos =
      c.Prepare("SELECT sequencial_produto FROM korva_ven.produto WHERE codigo_material = :m ORDER BY sequencial_produto");
  produtos->Bind("M", Arg(a, 2));
  while (produtos->Step()) linhas.push_back({saldo[0], saldo[1], produtos->Value(0)});
  if (linhas.empty()) linhas.push_back({saldo[0], saldo[1], Variant::Null()});
  return linhas;
}

std::vector<std::vector<Variant>> SaldoComercialDisponivel(sql::Connection& c, const std::vector<Variant>& a) {
  return {Saldo(c, Variant::Null(), Arg(a, 0), Arg(a, 1), Arg(a, 3))};
}

Variant EstoqueDisponivelCota(sql::Connection& c, const std::vector<Variant>& a) {
  const std::vector<std::pair<std::string, Variant>> params{{"E", Arg(a, 0)}, {"P", Arg(a, 1)}, {"R", Arg(a, 2)},
                           {"S", Arg(a, 3)}, {"D", Arg(a, 4)}, {"C", Variant(Number(Arg(a, 5)))}};
  const std::string cotas =
      "  FROM korva_ven.cota_produto Q\n"
      " WHERE Q.codigo_empresa = :e AND Q.sequencial_produto = :p\n"
      "   AND (Q.sequencial_regiao_venda IS NULL OR Q.sequencial_regiao_venda = :r)\n"
      "   AND (Q.sequencial_setor_venda IS NULL OR Q.sequencial_setor_venda = :s)\n"
      "   AND NVL(Q.id_campanha_fifo, 0) = :c\n"
      "   AND TRUNC(:d) BETWEEN TRUNC(Q.data_inicial) AND TRUNC(Q.data_final)";
  const double cota = Number(FirstValue(c, "SELECT NVL(SUM(Q.quantidade), 0)\n" + cotas, params));
  if (cota == 0) return Variant(0.0);
  const double vendido = Number(FirstValue(
      c,
      "SELECT NVL(SUM(IT.quantidade), 0)\n"
      "  FROM korva_ven.item_pedido IT, korva_ven.pedido P\n"
      " WHERE P.sequencial_pedido = IT.sequencial_pedido AND IT.sequencial_produto = :p\n"
      "   AND P.codigo_empresa = :e AND NVL(P.situacao, ' ') <> 'C'\n"
      "   AND NVL(IT.id_campanha_fifo, 0) = :c\n"
      "   AND (:r IS NULL OR P.sequencial_regiao_venda = :r)\n"
      "   AND (:s IS NULL OR P.sequencial_setor_venda = :s)\n"
      "   AND EXISTS (SELECT 1" + cotas +
          "\n                 AND TRUNC(P.data_emissao) BETWEEN TRUNC(Q.data_inicial) AND TRUNC(Q.data_final))",
      params));
  return Variant(cota - vendido);
}

Variant Comissao(sql::Connection& c, const std::vector<Variant>& a) {
  return FirstValue(c,
                    "SELECT LR.comissao FROM korva_ven.linha_representante LR, korva_ven.pedido P, korva_ven.produto PR\n"
                    " WHERE P.sequencial_pedido = :pedido AND PR.sequencial_produto = :produto\n"
                    "   AND LR.codigo_representante = P.codigo_representante\n"
                    "   AND LR.sequencial_linha = PR.sequencial_linha",
                    {{"PEDIDO", Arg(a, 0)}, {"PRODUTO", Arg(a, 1)}});
}

}  // namespace

void RegisterPkgSaldoEstoque() {
  auto& registry = sql::ServerObjects::Instance();
  using K = sql::ColumnKind;
  sql::ServerTableFunction disponivel;
  disponivel.name = "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL";
  disponivel.params = {"CODIGO_EMPRESA", "ALMOXARIFADO", "CODIGO_MATERIAL", "DATA", "DATA_EMBARQUE"};
  disponivel.columns = {{"QTDE_DISPONIVEL_PRODUCAO", K::Float}, {"PESO_DISPONIVEL_PRODUCAO", K::Float},
                        {"SEQUENCIAL_PRODUTO", K::Float}};
  disponivel.run = SaldoDisponivel;
  registry.RegisterTableFunction(std::move(disponivel));
  sql::ServerTableFunction comercial;
  comercial.name = "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL";
  comercial.params = {"ALMOXARIFADO", "CODIGO_MATERIAL", "DATA", "DATA_EMBARQUE"};
  comercial.columns = {{"QUANTIDADE_DISPONIVEL", K::Float}, {"PESO_DISPONIVEL", K::Float}};
  comercial.run = SaldoComercialDisponivel;
  registry.RegisterTableFunction(std::move(comercial));
  registry.RegisterFunction(
      {"KORVA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA", K::Float, EstoqueDisponivelCota});
  registry.RegisterFunction({"KORVA_VEN.PKG_PEDIDO.COMISSAO", K::Float, Comissao});
}

}  // namespace korva::server
