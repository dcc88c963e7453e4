#include "server/packages/nota_eletronica_avulsa.h"

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "server/packages/nota_eletronica_campos.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/nota_eletronica_referencias.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

constexpr const char* kCabecalho =
    "SELECT ns.codigo_empresa, ns.codigo_cliente, ns.codigo_fornecedor, ns.sequencial_categoria_pedido, "
    "       ns.especie, ns.serie, ns.nota_saida, ns.data_emissao, ns.data_saida, ns.tipo_frete, ns.placa_veiculo, "
    "       ns.uf_placa, "
    "       ns.quantidade_volumes, ns.especie_volumes, ns.marca, ns.peso_liquido, ns.peso_bruto, "
    "       ns.finalidade_emissao, ns.observacoes, cat.descricao categoria, cat.id_modelo_documento_efd, "
    "       m.codigo modelo, t.cgc transp_cgc, t.razao_social transp_razao, t.inscricao_estadual transp_ie, "
    "       t.endereco transp_endereco, t.cidade transp_cidade, t.uf transp_uf, t.rntrc "
    "  FROM korva_mat.nota_saida ns, korva_ven.categoria_pedido cat, korva_fis.modelo_documento_efd m, "
    "       korva_ven.transportadora t "
    " WHERE ns.sequencial_nota_saida = :nota "
    "   AND cat.sequencial_categoria_pedido(+) = ns.sequencial_categoria_pedido "
    "   AND m.id_modelo_documento_efd(+) = cat.id_modelo_documento_efd "
    "   AND t.sequencial_transportadora(+) = ns.sequencial_transportadora";

// The note's lines with what their values are stated by: the unit of sale (an item sold by the
// kilogram goes by its weight), the category's entry of lines by their total on a complementary
// note, and the IPI situation's legal framework code.
constexpr const char* kItens =
    "SELECT i.sequencial_item_nota_servico, NVL(i.codigo_produto, TO_CHAR(i.codigo_material)) codigo_produto, "
    "       i.descricao, NVL(i.codigo_ncm, cf.codigo_ncm) ncm, i.codigo_natureza_operacao cfop, "
    "       NVL(i.codigo_unidade_medida, 'UN') unidade, NVL(i.quantidade, 0) quantidade, NVL(i.peso, 0) peso, "
    "       NVL(i.valor_unitario, 0) valor_unitario, NVL(i.valor_total, 0) valor_total, "
    "       NVL(i.valor_frete, 0) valor_frete, NVL(i.desconto_valor, 0) + NVL(i.desconto_nota, 0) valor_desconto, "
    "       NVL(i.despesas_acessorias, 0) valor_outras_despesas, i.codigo_situacao_tributaria cst_icms, "
    "       NVL(i.modalidade_icms, 3) modalidade_icms, i.reducao_base_icms, NVL(i.base_calculo_icms, 0) base_icms, "
    "       NVL(i.aliquota_icms_nfe, 0) aliquota_icms, NVL(i.valor_icms_nfe, 0) valor_icms, "
    "       i.modalidade_icms_st, i.reducao_base_icms_st, NVL(i.base_calculo_icms_st, 0) base_icms_st, "
    "       i.aliquota_icms_st, NVL(i.valor_icms_st, 0) valor_icms_st, "
    "       i.situacao_tributaria_ipi cst_ipi, NVL(s.codigo_enquadramento_ipi, '999') enquadramento_ipi, "
    "       NVL(i.base_calculo_ipi, 0) base_ipi, "
    "       NVL(i.aliquota_ipi_nfe, 0) aliquota_ipi, NVL(i.valor_ipi_nfe, 0) valor_ipi, "
    "       i.situacao_tributaria_pis cst_pis, NVL(i.base_calculo_pis, 0) base_pis, "
    "       NVL(i.aliquota_percentual_pis, 0) aliquota_pis, NVL(i.valor_pis_nfe, 0) valor_pis, "
    "       i.situacao_tributaria_cofins cst_cofins, NVL(i.base_calculo_cofins, 0) base_cofins, "
    "       NVL(i.aliquota_percentual_cofins, 0) aliquota_cofins, NVL(i.valor_cofins_nfe, 0) valor_cofins, "
    "       DECODE(NVL(cat.lancar_item_valor_total, 0), 0, 0, DECODE(NVL(cat.nota_complemento, 0), 0, 0, 1)) "
    "       pelo_total "
    "  FROM korva_mat.item_nota_servico i, korva_mat.material mt, korva_fis.classificacao_fiscal cf, "
    "       korva_fis.situacao_tributaria_ipi s, korva_mat.nota_saida ns, korva_ven.categoria_pedido cat "
    " WHERE i.sequencial_nota_saida = :nota "
    "   AND mt.codigo_material(+) = i.codigo_material "
    "   AND cf.id_classificacao_fiscal(+) = mt.id_classificacao_fiscal "
    "   AND s.codigo_situacao_ipi(+) = i.situacao_tributaria_ipi "
    "   AND ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "   AND cat.sequencial_categoria_pedido(+) = ns.sequencial_categoria_pedido "
    " ORDER BY i.sequencial_item_nota_servico";

constexpr const char* kInsereItem =
    "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
    "cfop, unidade_medida, quantidade, valor_unitario, valor_total, unidade_tributavel, quantidade_tributavel, "
    "valor_unitario_tributavel, valor_frete, valor_seguro, valor_desconto, valor_outras_despesas, compoe_total, "
    "origem_mercadoria, cst_icms, modalidade_icms, aliquota_reducao, base_icms, aliquota_icms, valor_icms, "
    "modalidade_icms_st, aliquota_reducao_st, base_icms_st, aliquota_icms_st, valor_icms_st, enquadramento_ipi, "
    "cst_ipi, base_ipi, aliquota_ipi, valor_ipi, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, "
    "aliquota_cofins, valor_cofins) "
    "VALUES (:id, :nota, :numero, :codigo, :descricao, :ncm, :cfop, :unidade, :quantidade, :unitario, :total, "
    ":unidade, :quantidade, :unitario, :frete, 0, :desconto, :despesas, 1, :origem, :cst_icms, :modalidade, "
    ":reducao, :base_icms, :aliquota_icms, :icms, :modalidade_st, :reducao_st, :base_st, :aliquota_st, :icms_st, "
    ":enquadramento, :cst_ipi, :base_ipi, :aliquota_ipi, :ipi, :cst_pis, :base_pis, :aliquota_pis, :pis, :cst_cofins, "
    ":base_cofins, :aliquota_cofins, :cofins)";

// How a line is stated on the NF-e: the quantity in the unit of sale (the weight of an item sold
// by the kilogram), the products value as the note's total adds it (quantity × unit value to the
// cent, or the typed total of a complementary note entered by totals), and a unit value that gives
// that products value with the quantity.
struct ValoresItem {
  double quantidade = 0, unitario = 0, produtos = 0;
};

ValoresItem Valores(const LinhaNota& item) {
  ValoresItem valores;
  std::string unidade = item.at("UNIDADE").AsString();
  for (char& letra : unidade) letra = static_cast<char>(std::toupper(static_cast<unsigned char>(letra)));
  valores.quantidade = Number(item.at(unidade == "KG" ? "PESO" : "QUANTIDADE"));
  valores.unitario = Number(item.at("VALOR_UNITARIO"));
  // As the note's total adds it: a weight half up to the cent, a count of units to the nearest
  // cent with ties to even.
  const double bruto = valores.quantidade * valores.unitario;
  valores.produtos = Number(item.at("PELO_TOTAL")) != 0 ? Round2(Number(item.at("VALOR_TOTAL")))
                     : unidade == "KG"                  ? Round2(bruto)
                                                        : std::nearbyint(bruto * 100.0) / 100.0;
  if (valores.quantidade > 0 && std::fabs(valores.quantidade * valores.unitario - valores.produtos) > 0.01)
    valores.unitario = std::round(valores.produtos / valores.quantidade * 1e10) / 1e10;
  return valores;
}

}  // namespace

double ProdutosNotaAvulsa(sql::Connection& connection, const Variant& notaSaida) {
  double produtos = 0;
  for (const LinhaNota& item : LinhasNota(connection, kItens, {{"NOTA", notaSaida}})) produtos += Valores(item).produtos;
  return Round2(produtos);
}

void PreencheNotaEletronicaAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota) {
  const std::vector<LinhaNota> cabecalhos = LinhasNota(connection, kCabecalho, {{"NOTA", notaSaida}});
  if (cabecalhos.empty()) return;
  const LinhaNota& c = cabecalhos.front();

  connection.Execute("DELETE FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id", {{"ID", idNota}});
  // The note's totals are its lines' (the NF-e's totals are the sums of its items).
  double produtos = 0, desconto = 0, frete = 0, despesas = 0, base = 0, icms = 0, baseSt = 0, icmsSt = 0, ipi = 0,
         pis = 0, cofins = 0;
  Variant cfop;
  int numero = 0;
  const double primeiroItem = Number(FirstValue(connection, "SELECT NVL(MAX(id_item_nota), 0) FROM korva_nfe.item_nota"));
  auto insere = connection.Prepare(kInsereItem);
  for (const LinhaNota& item : LinhasNota(connection, kItens, {{"NOTA", notaSaida}})) {
    ++numero;
    if (cfop.IsNullOrEmpty()) cfop = item.at("CFOP");
    const std::string cstIcms = SituacaoTributariaNFe(item.at("CST_ICMS"), 3);
    const std::string cstIpi = SituacaoTributariaNFe(item.at("CST_IPI"), 2);
    const ValoresItem valores = Valores(item);
    insere->Reset();
    for (const auto& [nome, valor] : std::vector<std::pair<std::string, Variant>>{
             {"ID", Variant(primeiroItem + numero)},
             {"NOTA", idNota},
             {"NUMERO", Variant(numero)},
             {"CODIGO", item.at("CODIGO_PRODUTO")},
             {"DESCRICAO", item.at("DESCRICAO")},
             {"NCM", item.at("NCM")},
             {"CFOP", item.at("CFOP")},
             {"UNIDADE", item.at("UNIDADE")},
             {"QUANTIDADE", Variant(valores.quantidade)},
             {"UNITARIO", Variant(valores.unitario)},
             {"TOTAL", Variant(valores.produtos)},
             {"FRETE", item.at("VALOR_FRETE")},
             {"DESCONTO", item.at("VALOR_DESCONTO")},
             {"DESPESAS", item.at("VALOR_OUTRAS_DESPESAS")},
             {"ORIGEM", cstIcms.empty() ? Variant("0") : Variant(cstIcms.substr(0, 1))},
             {"CST_ICMS", cstIcms.empty() ? Variant("041") : Variant(cstIcms)},
             {"MODALIDADE", item.at("MODALIDADE_ICMS")},
             {"REDUCAO", item.at("REDUCAO_BASE_ICMS")},
             {"BASE_ICMS", item.at("BASE_ICMS")},
             {"ALIQUOTA_ICMS", item.at("ALIQUOTA_ICMS")},
             {"ICMS", item.at("VALOR_ICMS")},
             {"MODALIDADE_ST", item.at("MODALIDADE_ICMS_ST")},
             {"REDUCAO_ST", item.at("REDUCAO_BASE_ICMS_ST")},
             {"BASE_ST", item.at("BASE_ICMS_ST")},
             {"ALIQUOTA_ST", item.at("ALIQUOTA_ICMS_ST")},
             {"ICMS_ST", item.at("VALOR_ICMS_ST")},
             {"ENQUADRAMENTO", cstIpi.empty() ? Variant::Null() : item.at("ENQUADRAMENTO_IPI")},
             {"CST_IPI", Variant(cstIpi)},
             {"BASE_IPI", item.at("BASE_IPI")},
             {"ALIQUOTA_IPI", item.at("ALIQUOTA_IPI")},
             {"IPI", item.at("VALOR_IPI")},
             {"CST_PIS", Variant(SituacaoTributariaNFe(item.at("CST_PIS"), 2))},
             {"BASE_PIS", item.at("BASE_PIS")},
             {"ALIQUOTA_PIS", item.at("ALIQUOTA_PIS")},
             {"PIS", item.at("VALOR_PIS")},
             {"CST_COFINS", Variant(SituacaoTributariaNFe(item.at("CST_COFINS"), 2))},
             {"BASE_COFINS", item.at("BASE_COFINS")},
             {"ALIQUOTA_COFINS", item.at("ALIQUOTA_COFINS")},
             {"COFINS", item.at("VALOR_COFINS")}})
      insere->Bind(nome, valor);
    insere->Execute();
    produtos += valores.produtos;
    desconto += Number(item.at("VALOR_DESCONTO"));
    frete += Number(item.at("VALOR_FRETE"));
    despesas += Number(item.at("VALOR_OUTRAS_DESPESAS"));
    base += Number(item.at("BASE_ICMS"));
    icms += Number(item.at("VALOR_ICMS"));
    baseSt += Number(item.at("BASE_ICMS_ST"));
    icmsSt += Number(item.at("VALOR_ICMS_ST"));
    ipi += Number(item.at("VALOR_IPI"));
    pis += Number(item.at("VALOR_PIS"));
    cofins += Number(item.at("VALOR_COFINS"));
  }
  insere.reset();
  const double total = Round2(Round2(produtos) - Round2(desconto) + Round2(icmsSt) + Round2(frete) + Round2(despesas) +
                              Round2(ipi));

  const Variant natureza = FirstValue(
      connection, "SELECT nome FROM korva_mat.natureza_operacao WHERE codigo_natureza_operacao = :cfop", {{"CFOP", cfop}});
  const Variant finalidade = c.at("FINALIDADE_EMISSAO");
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET visualizar = 1, categoria = :categoria, codigo_modelo_documento = :modelo, "
      "id_modelo_documento_efd = :id_modelo, especie = :especie, serie = :serie, numero_documento = :numero, "
      "data_emissao = NVL(data_emissao, SYSDATE), data_saida_entrada = :saida, forma_emissao = NVL(forma_emissao, 1), "
      "natureza_operacao = :natureza, finalidade = :finalidade, indicador_pagamento = 1, "
      "valor_base_icms = :base, valor_icms = :icms, valor_base_icms_st = :base_st, valor_icms_st = :icms_st, "
      "valor_ipi = :ipi, valor_pis = :pis, valor_cofins = :cofins, "
      "valor_produtos = :produtos, valor_frete = :frete, valor_seguro = 0, valor_desconto = :desconto, "
      "valor_outras_despesas = :despesas, valor_total = :total, modalidade_frete = :modalidade, "
      "transp_cnpj_cpf = :transp_cgc, transp_razao_social = :transp_razao, transp_ie = :transp_ie, "
      "transp_endereco = :transp_endereco, transp_municipio = :transp_cidade, transp_uf = :transp_uf, "
      "placa_veiculo = :placa, uf_veiculo = :uf_placa, rntc_veiculo = :rntrc, quantidade_volumes = :volumes, "
      "especie_volumes = :especie_volumes, marca_volumes = :marca, peso_liquido = :peso_liquido, "
      "peso_bruto = :peso_bruto, informacoes_complementares = :observacoes "
      "WHERE id_nota_fiscal = :id",
      {{"CATEGORIA", c.at("SEQUENCIAL_CATEGORIA_PEDIDO")},
       {"MODELO", c.at("MODELO").IsNullOrEmpty() ? Variant("55") : c.at("MODELO")},
       {"ID_MODELO", c.at("ID_MODELO_DOCUMENTO_EFD")},
       {"ESPECIE", c.at("ESPECIE")},
       {"SERIE", c.at("SERIE")},
       {"NUMERO", c.at("NOTA_SAIDA")},
       {"SAIDA", c.at("DATA_SAIDA").IsNullOrEmpty() ? c.at("DATA_EMISSAO") : c.at("DATA_SAIDA")},
       {"NATUREZA", natureza.IsNullOrEmpty() ? c.at("CATEGORIA") : natureza},
       {"FINALIDADE", finalidade.IsNullOrEmpty() ? Variant(1) : finalidade},
       {"BASE", Variant(Round2(base))},
       {"ICMS", Variant(Round2(icms))},
       {"BASE_ST", Variant(Round2(baseSt))},
       {"ICMS_ST", Variant(Round2(icmsSt))},
       {"IPI", Variant(Round2(ipi))},
       {"PIS", Variant(Round2(pis))},
       {"COFINS", Variant(Round2(cofins))},
       {"PRODUTOS", Variant(Round2(produtos))},
       {"FRETE", Variant(Round2(frete))},
       {"DESCONTO", Variant(Round2(desconto))},
       {"DESPESAS", Variant(Round2(despesas))},
       {"TOTAL", Variant(total)},
       {"MODALIDADE", ModalidadeFreteNFe(c.at("TIPO_FRETE"))},
       {"TRANSP_CGC", c.at("TRANSP_CGC")},
       {"TRANSP_RAZAO", c.at("TRANSP_RAZAO")},
       {"TRANSP_IE", c.at("TRANSP_IE")},
       {"TRANSP_ENDERECO", c.at("TRANSP_ENDERECO")},
       {"TRANSP_CIDADE", c.at("TRANSP_CIDADE")},
       {"TRANSP_UF", c.at("TRANSP_UF")},
       {"PLACA", c.at("PLACA_VEICULO")},
       {"UF_PLACA", c.at("UF_PLACA")},
       {"RNTRC", c.at("RNTRC")},
       {"VOLUMES", c.at("QUANTIDADE_VOLUMES")},
       {"ESPECIE_VOLUMES", c.at("ESPECIE_VOLUMES")},
       {"MARCA", c.at("MARCA")},
       {"PESO_LIQUIDO", c.at("PESO_LIQUIDO")},
       {"PESO_BRUTO", c.at("PESO_BRUTO")},
       {"OBSERVACOES", c.at("OBSERVACOES")},
       {"ID", idNota}});
  PreencheParticipantes(connection, idNota, c.at("CODIGO_EMPRESA"), c.at("CODIGO_CLIENTE"), c.at("CODIGO_FORNECEDOR"));
  PreencheReferenciasAvulsa(connection, notaSaida, idNota);
  PreenchePagamentosNota(connection, notaSaida, idNota);
}

}  // namespace korva::server
