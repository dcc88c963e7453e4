// Stand-ins of the stored routines behind the physical-reception comparison of an inbound invoice.
//
// korva_mat.pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada): one row per material
//   of the invoice's items, with the invoice's pieces (QUANTIDADE_CAIXA) and weight (QUANTIDADE)
//   against, for the same material:
//   - reception: what the physical receptions with the invoice's number and series counted and
//     weighed (korva_ven.item_recepcao_material by material; korva_ven.item_recepcao_produto of the
//     supplier's entity by the product's material);
//   - re-invoicing: the items of the orders the invoice's return bulletins re-invoiced
//     (refaturamento 1, recepcao_fisica 0): pieces shipped, weight as the order item carries it;
//   - adjustments: korva_mat.conta_corrente_estoque_ajuste of the invoice, entry ('E') and outbound
//     ('S'), weight and pieces, by the material of the adjusted inbound item;
//   - outbound: the items of the orders the invoice's return bulletins came from (what was sold and
//     shipped), pieces shipped and weight;
//   - complement: the items of the closed complement invoices of the invoice's party;
//   - return: the items of the issued return notes tied to the invoice (typed weight and pieces).
//   TOLERANCIA is the material's tolerancia_recepcao. The differences are what was received
//   (reception + re-invoicing - entry adjustment + outbound adjustment) minus what was invoiced
//   (invoice + complement - return); COMO_RESOLVER tells what to do when the weight difference is
//   beyond the tolerance or the pieces differ; DIFERENCA_AJUSTE_MANUAL is the weight difference
//   without sign.
// korva_ven.pkg_produto.ppl_composicao(p_sequencial_produto, p_codigo_almoxarifado, p_nivel): the
//   components of a composite product (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, QUANTIDADE of each row
//   of korva_ven.composicao) with the product's own material as CODIGO_MATERIAL_PRINCIPAL; the
//   storeroom and the level do not change the rows here.
#include <cmath>
#include <map>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// Pieces and weight of one source, per material.
struct Par {
  double pecas = 0;
  double peso = 0;
};
using PorMaterial = std::map<long long, Par>;

// Order items weigh their quantity when sold by weight ('P'), else quantity x net weight.
// Runs `sql` (columns: material, pieces, weight; parameter :nota) and sums it per material.
PorMaterial Somas(sql::Connection& connection, const char* sql, const Variant& nota) {
  auto consulta = connection.Prepare(sql);
  consulta->Bind("NOTA", nota);
  PorMaterial somas;
  while (consulta->Step()) {
    if (consulta->Value(0).IsNullOrEmpty()) continue;
    Par& par = somas[static_cast<long long>(Number(consulta->Value(0)))];
    par.pecas += Number(consulta->Value(1));
    par.peso += Number(consulta->Value(2));
  }
  return somas;
}

Par De(const PorMaterial& somas, long long material) {
  const auto it = somas.find(material);
  return it == somas.end() ? Par{} : it->second;
}

constexpr const char* kRecepcaoMaterial =
    "SELECT rm.codigo_material, rm.quantidade, rm.peso FROM korva_ven.item_recepcao_material rm, "
    "korva_ven.recepcao_produto r, korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :nota "
    "AND r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie AND rm.id_recepcao_produto = r.id_recepcao_produto";
constexpr const char* kRecepcaoProduto =
    "SELECT p.codigo_material, ip.quantidade, ip.peso FROM korva_ven.item_recepcao_produto ip, "
    "korva_ven.recepcao_produto r, korva_mat.nota_entrada n, korva_mat.fornecedor f, korva_ven.produto p "
    "WHERE n.sequencial_nota_entrada = :nota AND r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie "
    "AND f.codigo_fornecedor = n.codigo_fornecedor AND r.id_entidade = f.id_entidade "
    "AND ip.id_recepcao_produto = r.id_recepcao_produto "
    "AND p.sequencial_produto = NVL(ip.sequencial_produto_origem, ip.sequencial_produto)";
constexpr const char* kRefaturamento =
    "SELECT p.codigo_material, NVL(it.quantidade_expedido, 0), "
    "CASE WHEN it.tipo_unidade_medida = 'P' THEN NVL(it.quantidade, 0) "
    "ELSE NVL(p.peso_liquido, 0) * NVL(it.quantidade, 0) END FROM korva_ven.boletim_ocorrencia_dev b, korva_ven.boletim_pedido_refaturado bp, korva_ven.item_pedido it, "
    "korva_ven.produto p WHERE b.sequencial_nota_entrada = :nota AND NVL(b.refaturamento, 0) = 1 "
    "AND NVL(b.recepcao_fisica, 0) = 0 AND bp.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "AND it.sequencial_pedido = bp.sequencial_pedido AND p.sequencial_produto = it.sequencial_produto";
constexpr const char* kSaida =
    "SELECT p.codigo_material, NVL(it.quantidade_expedido, 0), "
    "CASE WHEN it.tipo_unidade_medida = 'P' THEN NVL(it.quantidade, 0) "
    "ELSE NVL(p.peso_liquido, 0) * NVL(it.quantidade, 0) END FROM korva_ven.boletim_ocorrencia_dev b, korva_ven.item_pedido it, korva_ven.produto p "
    "WHERE b.sequencial_nota_entrada = :nota AND it.sequencial_pedido = b.sequencial_pedido "
    "AND p.sequencial_produto = it.sequencial_produto";
constexpr const char* kAjuste =
    "SELECT NVL(ie.codigo_material, a.codigo_material), a.quantidade, a.peso "
    "FROM korva_mat.conta_corrente_estoque_ajuste a, korva_mat.item_entrada ie "
    "WHERE a.sequencial_nota_entrada = :nota AND a.operacao = :operacao "
    "AND ie.sequencial_item_entrada (+) = a.sequencial_item_entrada";
constexpr const char* kComplemento =
    "SELECT ic.codigo_material, ic.quantidade_caixa, ic.quantidade "
    "FROM korva_mat.nota_entrada n, korva_mat.categoria_nota_entrada c, korva_mat.nota_entrada nc, "
    "korva_mat.item_entrada ic WHERE n.sequencial_nota_entrada = :nota "
    "AND c.sequencial_categoria_entrada (+) = n.sequencial_categoria_entrada "
    "AND nc.situacao = 'F' AND nc.nota_complemento = n.nota_entrada AND nc.serie_complemento = n.serie "
    "AND ((NVL(c.devolucao, 0) = 0 AND nc.codigo_fornecedor = n.codigo_fornecedor) "
    "  OR (NVL(c.devolucao, 0) <> 0 AND nc.codigo_cliente = n.codigo_cliente)) "
    "AND ic.sequencial_nota_entrada = nc.sequencial_nota_entrada";
constexpr const char* kDevolucao =
    "SELECT NVL(ind.codigo_material, p.codigo_material), ind.quantidade_caixa_digitada, ind.quantidade_digitada "
    "FROM korva_mat.entrada_nota_devolucao e, korva_mat.nota_devolucao nd, korva_mat.nota_saida ns, "
    "korva_mat.item_nota_devolucao ind, korva_ven.produto p WHERE e.sequencial_nota_entrada = :nota "
    "AND nd.sequencial_nota_devolucao = e.sequencial_nota_devolucao "
    "AND ns.sequencial_nota_saida = nd.sequencial_nota_saida AND ns.situacao = 'I' "
    "AND ind.sequencial_entrada_devolucao = e.sequencial_entrada_devolucao "
    "AND p.sequencial_produto (+) = ind.sequencial_produto";

PorMaterial Ajustes(sql::Connection& connection, const Variant& nota, const char* operacao) {
  auto consulta = connection.Prepare(kAjuste);
  consulta->Bind("NOTA", nota);
  consulta->Bind("OPERACAO", Variant(operacao));
  PorMaterial somas;
  while (consulta->Step()) {
    if (consulta->Value(0).IsNullOrEmpty()) continue;
    Par& par = somas[static_cast<long long>(Number(consulta->Value(0)))];
    par.pecas += Number(consulta->Value(1));
    par.peso += Number(consulta->Value(2));
  }
  return somas;
}

Par Soma(Par a, Par b) { return {a.pecas + b.pecas, a.peso + b.peso}; }

std::vector<sql::TableFunctionColumn> ColunasDivergenciaNota() {
  return {
      {"CODIGO_MATERIAL", sql::ColumnKind::Integer},   {"DESCRICAO_MATERIAL", sql::ColumnKind::Text},
      {"UNIDADE_ENTRADA", sql::ColumnKind::Text},      {"TOLERANCIA", sql::ColumnKind::Float},
      {"QTDE_NOTA", sql::ColumnKind::Float},           {"PESO_NOTA", sql::ColumnKind::Float},
      {"QTDE_RECEPCAO", sql::ColumnKind::Float},       {"PESO_RECEPCAO", sql::ColumnKind::Float},
      {"QTDE_REFATURAMENTO", sql::ColumnKind::Float},  {"PESO_REFATURAMENTO", sql::ColumnKind::Float},
      {"AJUSTE_ENTRADA", sql::ColumnKind::Float},      {"AJUSTE_ENTRADA_PC", sql::ColumnKind::Float},
      {"AJUSTE_SAIDA", sql::ColumnKind::Float},        {"AJUSTE_SAIDA_PC", sql::ColumnKind::Float},
      {"QUANTIDADE_SAIDA", sql::ColumnKind::Float},    {"PESO_SAIDA", sql::ColumnKind::Float},
      {"PESO_NF_COMPLEMENTO", sql::ColumnKind::Float}, {"QTDE_NF_COMPLEMENTO", sql::ColumnKind::Float},
      {"PESO_NF_DEVOLUCAO", sql::ColumnKind::Float},   {"QTDE_NF_DEVOLUCAO", sql::ColumnKind::Float},
      {"DIFERENCA_QTDE", sql::ColumnKind::Float},      {"DIFERENCA_PESO", sql::ColumnKind::Float},
      {"COMO_RESOLVER", sql::ColumnKind::Text},        {"DIFERENCA_AJUSTE_MANUAL", sql::ColumnKind::Float}};
}

std::vector<std::vector<Variant>> DivergenciaNota(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  const PorMaterial recepcaoMaterial = Somas(connection, kRecepcaoMaterial, nota);
  const PorMaterial recepcaoProduto = Somas(connection, kRecepcaoProduto, nota);
  const PorMaterial refaturamento = Somas(connection, kRefaturamento, nota);
  const PorMaterial saida = Somas(connection, kSaida, nota);
  const PorMaterial complemento = Somas(connection, kComplemento, nota);
  const PorMaterial devolucao = Somas(connection, kDevolucao, nota);
  const PorMaterial ajusteEntrada = Ajustes(connection, nota, "E");
  const PorMaterial ajusteSaida = Ajustes(connection, nota, "S");

  auto consulta = connection.Prepare(
      "SELECT i.codigo_material, MAX(m.nome), MAX(m.codigo_unidade_medida), MAX(NVL(m.tolerancia_recepcao, 0)), "
      "NVL(SUM(i.quantidade_caixa), 0), NVL(SUM(i.quantidade), 0) "
      "FROM korva_mat.item_entrada i LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material "
      "WHERE i.sequencial_nota_entrada = :nota AND i.codigo_material IS NOT NULL "
      "GROUP BY i.codigo_material ORDER BY i.codigo_material");
  consulta->Bind("NOTA", nota);
  std::vector<std::vector<Variant>> linhas;
  while (consulta->Step()) {
    const long long material = static_cast<long long>(Number(consulta->Value(0)));
    const double tolerancia = Number(consulta->Value(3));
    const Par notaFiscal{Number(consulta->Value(4)), Number(consulta->Value(5))};
    const Par recepcao = Soma(De(recepcaoMaterial, material), De(recepcaoProduto, material));
    const Par refat = De(refaturamento, material);
    const Par entrada = De(ajusteEntrada, material);
    const Par saidaAjuste = De(ajusteSaida, material);
    const Par vendido = De(saida, material);
    const Par complementar = De(complemento, material);
    const Par devol = De(devolucao, material);
    const double diferencaQtde = (recepcao.pecas + refat.pecas - entrada.pecas + saidaAjuste.pecas) -
                                 (notaFiscal.pecas + complementar.pecas - devol.pecas);
    const double diferencaPeso = (recepcao.peso + refat.peso - entrada.peso + saidaAjuste.peso) -
                                 (notaFiscal.peso + complementar.peso - devol.peso);
    const bool foraTolerancia = std::fabs(diferencaPeso) > notaFiscal.peso * tolerancia / 100 + 1e-9;
    const Variant comoResolver =
        foraTolerancia || std::fabs(diferencaQtde) > 1e-9
            ? Variant(std::string("Conferir a recepção física ou ajustar o estoque do material."))
            : Variant();
    linhas.push_back({consulta->Value(0), consulta->Value(1), consulta->Value(2), Variant(tolerancia),
                      Variant(notaFiscal.pecas), Variant(notaFiscal.peso), Variant(recepcao.pecas),
                      Variant(recepcao.peso), Variant(refat.pecas), Variant(refat.peso), Variant(entrada.peso),
                      Variant(entrada.pecas), Variant(saidaAjuste.peso), Variant(saidaAjuste.pecas),
                      Variant(vendido.pecas), Variant(vendido.peso), Variant(complementar.peso), Variant(complementar.pecas),
                      Variant(devol.peso), Variant(devol.pecas), Variant(diferencaQtde), Variant(diferencaPeso),
                      comoResolver, Variant(std::fabs(diferencaPeso))});
  }
  return linhas;
}

std::vector<std::vector<Variant>> Composicao(sql::Connection& connection, const std::vector<Variant>& args) {
  auto consulta = connection.Prepare(
      "SELECT c.sequencial_produto_filho, f.codigo_material, c.quantidade, p.codigo_material "
      "FROM korva_ven.composicao c, korva_ven.produto p, korva_ven.produto f "
      "WHERE c.sequencial_produto = :produto AND p.sequencial_produto = c.sequencial_produto "
      "AND f.sequencial_produto (+) = c.sequencial_produto_filho ORDER BY c.sequencial_produto_filho");
  consulta->Bind("PRODUTO", Arg(args, 0));
  std::vector<std::vector<Variant>> linhas;
  while (consulta->Step())
    linhas.push_back({consulta->Value(0), consulta->Value(1), consulta->Value(2), consulta->Value(3)});
  return linhas;
}

}  // namespace

void RegisterPkgNotaEntradaRecepcao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterTableFunction({"KORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA",
                                  {"P_SEQUENCIAL_NOTA_ENTRADA"},
                                  ColunasDivergenciaNota(),
                                  DivergenciaNota});
  registry.RegisterTableFunction({"KORVA_VEN.PKG_PRODUTO.PPL_COMPOSICAO",
                                  {"P_SEQUENCIAL_PRODUTO", "P_CODIGO_ALMOXARIFADO", "P_NIVEL"},
                                  {{"SEQUENCIAL_PRODUTO", sql::ColumnKind::Integer},
                                   {"CODIGO_MATERIAL", sql::ColumnKind::Integer},
                                   {"QUANTIDADE", sql::ColumnKind::Float},
                                   {"CODIGO_MATERIAL_PRINCIPAL", sql::ColumnKind::Integer}},
                                  Composicao});
}

}  // namespace korva::server
