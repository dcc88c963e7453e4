/*
 * Holds the Oracle statements of the issued-notes detail as constant strings: selects for the note
 * and its rows, updates that write edited rows back, and PL/SQL blocks that leave a calculation or
 * check to the server. Column aliases and parameter names are the contract with the form's code,
 * which reads and binds by name, so a rename here must be made there too. The item selects add
 * descriptions through outer joins, and the updates leave those out. For sales, service and return
 * items the row is written first, then the tax lines are generated from the note's key.
 */
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"

namespace korva::notes {

// A company without a row in korva_ven.parametros gives an empty result, not defaults. Only the
// layout version has a fallback: a null reads '3.10'. Passed on as the :VERSAO_XML_NFE of
// kSqlModalidadeFrete, its first character '3' is not among '4' to '9', so that list stays at
// codes 0 to 4 and 9, while '4.00' would open it to every modality. The other columns come through
// as stored, nulls included.
const char* const kSqlDetalheParametros = R"(/*PRG# 1754*/
SELECT p.codigo_empresa, p.serie_materia_prima, p.especie_materia_prima, p.controla_numeracao_nota,
       p.serie_devolucao_saida, p.especie_devolucao_saida, p.fechamento_frete_faturamento,
       p.gera_desc_tit_acordo_comercial, p.serie_nfe_produtor_saida, p.especie_nfe_produtor_saida,
       p.limite_quebra_peso, NVL(p.versao_xml_nfe, '3.10') versao_xml_nfe
  FROM korva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// The columns both sales-item statements share: the item with its product, nature, situations
// and revenue nature; the NCM is the item's or else the NF-e item's of the same product; the
// monophasic values read 0 and the ad-rem reduction reason 9 when null. PRECO_NOTA_FISCAL is the
// stored item total, or the quantity (weight for weighed items) times the unit value, whole in
// the national currency of country 5860. The unit kind is TIPO_UNIDADE_MEDIDA, or the older
// TIPO_UNIDADE where only that one is filled.
#define KORVA_ITEM_SAIDA_COLUNAS                                                                    \
  "SELECT i.id_item_saida_produto, i.sequencial_nota_saida, i.sequencial_produto, p.codigo_produto,\n" \
  "       p.codigo_unidade_medida, p.especie_volume, p.marca, p.codigo_produto_anp,\n"               \
  "       NVL(i.tipo_unidade_medida, i.tipo_unidade) tipo_unidade_medida,\n"                         \
  "       DECODE(NVL(i.tipo_unidade_medida, i.tipo_unidade), 'U', 'Unidade', 'Peso') descricao_tipo_unidade,\n" \
  "       i.valor_unitario, i.valor_unitario_pauta, i.desconto, i.peso, i.total_item,\n"              \
  "       i.codigo_natureza_operacao, n.nome natureza_operacao, n.operacao, n.tipo_natureza,\n"       \
  "       i.codigo_situacao_tributaria,\n"                                                             \
  "       NVL(i.situacao_tributaria_icms, i.codigo_situacao_tributaria) situacao_tributaria_icms,\n"  \
  "       st.descricao descricao_situacao_tributaria, st.codigo_tipo_tributacao codigo_tipo_tributacao_icms,\n" \
  "       i.aliquota_icms, i.valor_icms, i.aliquota_ipi, i.valor_ipi,\n"                              \
  "       NVL(i.ncm, (SELECT MIN(ni.ncm) FROM korva_nfe.item_nota ni\n"                                \
  "                    WHERE ni.id_nota_fiscal = ns.id_nota_fiscal AND ni.codigo_produto = p.codigo_produto)) codigo_ncm,\n" \
  "       i.modalidade_icms, i.base_calculo_icms, i.aliquota_icms_nfe, i.aliquota_reducao, i.valor_icms_nfe,\n" \
  "       i.icms_diferido, i.agregar_ipi_icms, i.valor_frete,\n"                                       \
  "       i.aliquota_desoneracao, i.valor_desoneracao_icms, i.motivo_desoneracao_icms,\n"             \
  "       i.cod_ajuste_icms_desonerado, i.possui_resolucao_icms_sefaz,\n"                              \
  "       i.modalidade_icms_st, i.base_calculo_icms_st, i.aliquota_icms_st, i.aliquota_reducao_icms_st,\n" \
  "       i.valor_icms_st, i.anulacao_proporcional, i.formato_icms_st_retido, i.base_calculo_icms_st_retido,\n" \
  "       i.aliquota_icms_st_retido, i.aliquota_red_icms_st_retido, i.valor_icms_st_retido, i.operacao_st_dief,\n" \
  "       NVL(i.qbcmonoreten, 0) qbcmonoreten, NVL(i.adremicmsreten, 0) adremicmsreten,\n"           \
  "       NVL(i.vicmsmonoreten, 0) vicmsmonoreten, NVL(i.qbcmonoret, 0) qbcmonoret,\n"               \
  "       NVL(i.adremicmsret, 0) adremicmsret, NVL(i.vicmsmonoret, 0) vicmsmonoret,\n"               \
  "       NVL(i.vicmsmonoop, 0) vicmsmonoop, NVL(i.vicmsmonodif, 0) vicmsmonodif,\n"                 \
  "       NVL(i.motredadrem, 9) motredadrem, i.percentual_indice_mistura, i.percentual_destino,\n"   \
  "       i.situacao_tributaria_ipi, sipi.descricao descricao_situacao_ipi, i.base_calculo_ipi,\n"    \
  "       i.aliquota_ipi_nfe, i.valor_ipi_nfe,\n"                                                      \
  "       i.situacao_tributaria_pis, spis.descricao descricao_situacao_pis,\n"                        \
  "       i.situacao_tributaria_cofins, scof.descricao descricao_situacao_cofins,\n"                  \
  "       i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe,\n"                          \
  "       i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe,\n"                 \
  "       i.id_natureza_receita_pis_cofins, nr.codigo_natureza_receita,\n"                             \
  "       nr.descricao descricao_natureza_receita_pc,\n"                                               \
  "       i.base_calculo_icms_uf_destino, i.aliq_icms_interna_uf_destino, i.aliq_int_reducao_dest_difal,\n" \
  "       i.aliquota_icms_inter, i.percentual_icms_inter_part, i.percentual_combate_pobreza,\n"       \
  "       i.valor_icms_inter_uf_destino, i.valor_icms_inter_uf_rem, i.valor_combate_pobreza,\n"       \
  "       i.forma_calculo_difal,\n"                                                                    \
  "       CASE WHEN NVL(i.total_item, 0) <> 0 THEN i.total_item\n"                                     \
  "            ELSE ROUND(CASE WHEN NVL(i.tipo_unidade_medida, i.tipo_unidade) = 'U' THEN i.quantidade\n"                          \
  "                            WHEN NVL(p.codigo_unidade_medida, 'KG') = 'KG' THEN i.peso\n"           \
  "                            ELSE i.quantidade END * i.valor_unitario,\n"                            \
  "                       CASE WHEN cfg.codigo_pais_empresa = 5860 AND ns.codigo_indice = cfg.moeda_nacional\n" \
  "                            THEN 0 ELSE 2 END) END preco_nota_fiscal,\n"

// The joins both sales-item statements share, after the item table i and the note ns.
#define KORVA_ITEM_SAIDA_JUNCOES                                                                    \
  "  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"                 \
  "  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao\n" \
  "  LEFT JOIN korva_fis.situacao_tributaria st\n"                                                   \
  "         ON st.codigo_situacao_tributaria = NVL(i.situacao_tributaria_icms, i.codigo_situacao_tributaria)\n" \
  "  LEFT JOIN korva_fis.situacao_tributaria_ipi sipi\n"                                             \
  "         ON sipi.codigo_situacao_ipi = i.situacao_tributaria_ipi AND sipi.operacao = 'S'\n"       \
  "  LEFT JOIN korva_fis.situacao_tributaria_pis_cofins spis\n"                                      \
  "         ON spis.codigo_situacao_pis_cofins = i.situacao_tributaria_pis AND spis.operacao = 'S'\n" \
  "  LEFT JOIN korva_fis.situacao_tributaria_pis_cofins scof\n"                                      \
  "         ON scof.codigo_situacao_pis_cofins = i.situacao_tributaria_cofins AND scof.operacao = 'S'\n" \
  "  LEFT JOIN korva_fis.natureza_receita_pis_cofins nr\n"                                           \
  "         ON nr.id_natureza_receita_pis_cofins = i.id_natureza_receita_pis_cofins\n"

const char* const kSqlItemSaida = "/*PRG# 6753*/\n" KORVA_ITEM_SAIDA_COLUNAS R"(       p.descricao descricao_produto,
       NVL(l.peso_lotes, i.quantidade) quantidade,
       ROUND(CASE WHEN l.peso_lotes IS NOT NULL THEN l.peso_lotes
                  WHEN NVL(i.tipo_unidade_medida, i.tipo_unidade) = 'P' THEN i.peso
                  ELSE i.quantidade END
             * (i.valor_unitario - i.valor_unitario * NVL(i.desconto, 0) / 100), 2) valor_total
  FROM korva_ven.item_saida_produto i
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  CROSS JOIN korva.config_korva cfg
)" KORVA_ITEM_SAIDA_JUNCOES R"(  LEFT JOIN (SELECT id_item_saida_produto, SUM(peso) peso_lotes
               FROM korva_ven.item_saida_produto_lote
              GROUP BY id_item_saida_produto) l ON l.id_item_saida_produto = i.id_item_saida_produto
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.id_item_saida_produto)";

// This variant ignores the lots: QUANTIDADE is the stored one, and the product's invoicing
// description comes first when it has one. The total depends on the unit kind alone: 10 pieces
// weighing 248, at 4.00 with a 10% discount, give 248 * 3.60 = 892.80 for kind 'P' and 10 * 3.60 =
// 36.00 for another or a null kind. The column names equal those of kSqlItemSaida, so a column
// added to one belongs in the other too, or in the shared macro, which ends in a comma so that
// more columns can follow.
const char* const kSqlItemSaidaMetodoC = "/*PRG# 6753*/\n" KORVA_ITEM_SAIDA_COLUNAS R"(       NVL(p.descricao_faturamento, p.descricao) descricao_produto,
       i.quantidade,
       ROUND(CASE WHEN NVL(i.tipo_unidade_medida, i.tipo_unidade) = 'P' THEN i.peso ELSE i.quantidade END
             * (i.valor_unitario - i.valor_unitario * NVL(i.desconto, 0) / 100), 2) valor_total
  FROM korva_ven.item_saida_produto i
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  CROSS JOIN korva.config_korva cfg
)" KORVA_ITEM_SAIDA_JUNCOES R"( WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.id_item_saida_produto)";

#undef KORVA_ITEM_SAIDA_COLUNAS
#undef KORVA_ITEM_SAIDA_JUNCOES

// Service and manual items: 'M' for an item of a cattle species; the NCM is the item's or else
// the NF-e item's of the same product; monophasic values 0 and the ad-rem reason 9 when null.
const char* const kSqlItemServico = R"(/*PRG# 6753*/
SELECT i.sequencial_item_nota_servico, i.sequencial_nota_saida,
       DECODE(i.id_especie_gado, NULL, i.tipo, 'M') tipo,
       i.codigo_produto, i.sequencial_produto, i.codigo_material, i.id_especie_gado, i.descricao,
       i.codigo_unidade_medida, u.descricao unidade_medida, i.quantidade, i.peso, i.valor_unitario,
       i.valor_unitario_pauta, i.desconto_percentual, i.desconto_valor, i.despesas_acessorias,
       i.valor_total, i.ipi, i.ipi_valor, i.icms, i.inss, i.irrf, i.iss, i.valor_frete,
       NVL(i.codigo_ncm, (SELECT MIN(ni.ncm) FROM korva_nfe.item_nota ni, korva_mat.nota_saida ns
                           WHERE ns.sequencial_nota_saida = i.sequencial_nota_saida
                             AND ni.id_nota_fiscal = ns.id_nota_fiscal
                             AND ni.codigo_produto = i.codigo_produto)) codigo_ncm,
       i.codigo_natureza_operacao, n.nome descricao_natureza_operacao, n.operacao, n.tipo_natureza,
       i.codigo_situacao_tributaria, st.descricao descricao_situacao_tributaria,
       i.modalidade_icms, i.base_calculo_icms, i.aliquota_icms_nfe, i.reducao_base_icms, i.valor_icms_nfe,
       i.icms_diferido, i.aliquota_desoneracao, i.valor_desoneracao, i.motivo_desoneracao_icms,
       i.cod_ajuste_icms_desonerado, i.possui_resolucao_icms_sefaz,
       i.codigo_produto_anp, i.percentual_indice_mistura, i.percentual_destino,
       NVL(i.qbcmonoreten, 0) qbcmonoreten, NVL(i.adremicmsreten, 0) adremicmsreten,
       NVL(i.vicmsmonoreten, 0) vicmsmonoreten, NVL(i.qbcmonoret, 0) qbcmonoret,
       NVL(i.adremicmsret, 0) adremicmsret, NVL(i.vicmsmonoret, 0) vicmsmonoret,
       NVL(i.vicmsmonoop, 0) vicmsmonoop, NVL(i.vicmsmonodif, 0) vicmsmonodif,
       NVL(i.motredadrem, 9) motredadrem,
       i.modalidade_icms_st, i.base_calculo_icms_st, i.aliquota_icms_st, i.reducao_base_icms_st,
       i.valor_icms_st, i.operacao_st_dief,
       i.situacao_tributaria_ipi, sipi.descricao descricao_situacao_ipi, i.base_calculo_ipi,
       i.aliquota_ipi_nfe, i.valor_ipi_nfe,
       i.situacao_tributaria_pis, spis.descricao descricao_situacao_pis, i.situacao_tributaria_cofins,
       i.aliquota_percentual_pis, i.base_calculo_pis, i.valor_pis_nfe,
       i.aliquota_percentual_cofins, i.base_calculo_cofins, i.valor_cofins_nfe,
       i.id_natureza_receita_pis_cofins, nr.codigo_natureza_receita, nr.descricao descricao_natureza_receita_pc,
       i.base_calculo_icms_uf_destino, i.aliq_icms_interna_uf_destino, i.aliq_int_reducao_dest_difal,
       i.aliquota_icms_inter, i.percentual_icms_inter_part, i.percentual_combate_pobreza,
       i.valor_icms_inter_uf_rem, i.valor_icms_inter_uf_destino, i.valor_combate_pobreza,
       i.forma_calculo_difal
  FROM korva_mat.item_nota_servico i
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = i.codigo_unidade_medida
  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN korva_fis.situacao_tributaria_ipi sipi
         ON sipi.codigo_situacao_ipi = i.situacao_tributaria_ipi AND sipi.operacao = 'S'
  LEFT JOIN korva_fis.situacao_tributaria_pis_cofins spis
         ON spis.codigo_situacao_pis_cofins = i.situacao_tributaria_pis AND spis.operacao = 'S'
  LEFT JOIN korva_fis.natureza_receita_pis_cofins nr
         ON nr.id_natureza_receita_pis_cofins = i.id_natureza_receita_pis_cofins
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.sequencial_item_nota_servico)";

// Return items: the view's columns with the situations', unit's, nature's, material's and
// storeroom's descriptions, NCM (the item's, else the NF-e item's of the same material; the post
// copies it into CODIGO_NCM, which is stored), the
// PIS/COFINS bases as shown on the returned note ("destacado") and the PIS situation's base
// exception and deduction flags.
const char* const kSqlItemDevolucao = R"(/*PRG# 6753*/
SELECT v.*, p.codigo_produto, p.descricao descricao_produto, p.codigo_unidade_medida,
       m.nome nome_material, m.id_classificacao_fiscal, a.nome nome_almoxarifado,
       u.descricao unidade_medida,
       n.nome descricao_natureza_operacao, n.operacao, n.tipo_natureza,
       st.descricao descricao_situacao_tributaria, st.codigo_tipo_tributacao codigo_tipo_tributacao_icms,
       sipi.descricao descricao_situacao_ipi, spis.descricao descricao_situacao_pis,
       NVL(v.ncm_item, (SELECT MIN(ni.ncm) FROM korva_nfe.item_nota ni, korva_mat.nota_saida ns
                         WHERE ns.sequencial_nota_saida = v.sequencial_nota_saida
                           AND ni.id_nota_fiscal = ns.id_nota_fiscal
                           AND ni.codigo_produto = TO_CHAR(v.codigo_material))) ncm,
       v.ncm_item codigo_ncm,
       v.base_calculo_pis base_calculo_pis_destacado, v.base_calculo_cofins base_calculo_cofins_destacado,
       spis.possui_excecao_base_pis_cofins, spis.deduz_icms_base_pis, spis.deduz_icms_base_cofins,
       spis.deduz_fecp_base_pis, spis.deduz_fecp_base_cofins
  FROM korva_mat.v_item_nota_devolucao v
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = v.sequencial_produto
  LEFT JOIN korva_mat.material m ON m.codigo_material = v.codigo_material
  LEFT JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = v.codigo_almoxarifado
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = v.codigo_unidade_digitada
  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = v.codigo_natureza_devolucao
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = v.situacao_tributaria_icms
  LEFT JOIN korva_fis.situacao_tributaria_ipi sipi
         ON sipi.codigo_situacao_ipi = v.situacao_tributaria_ipi AND sipi.operacao = 'S'
  LEFT JOIN korva_fis.situacao_tributaria_pis_cofins spis
         ON spis.codigo_situacao_pis_cofins = v.situacao_tributaria_pis AND spis.operacao = 'S'
 WHERE v.id_nota_devolucao = :ID_NOTA_DEVOLUCAO
 ORDER BY v.id_item_nota_devolucao)";

// Cattle items of the note's return, each with the service item of the issued note that has the
// same description (its key, note, CFOP and the CFOP's name).
const char* const kSqlItemGado = R"(/*PRG# 6753*/
SELECT g.id_item_nota_devolucao, g.id_nota_devolucao, g.descricao,
       g.unidade codigo_unidade_medida, u.descricao unidade_medida,
       g.quantidade, g.valor_unitario, g.valor_total,
       g.situacao_tributaria_icms, st.descricao descricao_situacao_icms,
       g.situacao_tributaria_ipi, sipi.descricao descricao_situacao_ipi,
       (SELECT MIN(ne.nota_entrada) FROM korva_mat.entrada_nota_devolucao en, korva_mat.nota_entrada ne
         WHERE en.sequencial_nota_devolucao = g.id_nota_devolucao
           AND ne.sequencial_nota_entrada = en.sequencial_nota_entrada) nota_entrada,
       s.sequencial_item_nota_servico, nd.sequencial_nota_saida,
       s.codigo_natureza_operacao, n.nome descricao_natureza_operacao
  FROM korva_pec.item_nota_devolucao g
  JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = g.id_nota_devolucao
  LEFT JOIN korva_mat.item_nota_servico s
         ON s.sequencial_nota_saida = nd.sequencial_nota_saida AND s.descricao = g.descricao
  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = s.codigo_natureza_operacao
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = g.unidade
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = g.situacao_tributaria_icms
  LEFT JOIN korva_fis.situacao_tributaria_ipi sipi
         ON sipi.codigo_situacao_ipi = g.situacao_tributaria_ipi AND sipi.operacao = 'S'
 WHERE g.id_nota_devolucao = :ID_NOTA_DEVOLUCAO
 ORDER BY g.id_item_nota_devolucao)";

// DESCRICAO_TIPO is derived from the stored TIPO, and DECODE without a default gives null for a
// null or unlisted type; such a discount shows no description although kSqlTotais still counts it.
// A new type therefore needs a pair here and a decision in kSqlTotais, where only 'ES' is left
// out. Discounts of 30 'PR', 20 'ES' and 10 without a type are three rows here and add up to 40
// there.
const char* const kSqlDescontoNota = R"(/*PRG# 6753*/
SELECT d.id_nota_saida_desconto, d.sequencial_nota_saida, d.tipo,
       DECODE(d.tipo, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca',
              'SF', 'Suframa', 'IC', ' ICMS Dispensado') descricao_tipo,
       d.valor, d.percentual
  FROM korva_mat.nota_saida_desconto d
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY d.id_nota_saida_desconto)";

// The names are looked up by (+) outer joins: a line whose nature or tax type is missing from its
// table still appears, with a null name. Without the (+) on the n and ti columns such lines would
// vanish from the list. TIPO_TRIBUTACAO is the text for codes 1 to 5, null for another code, and
// serves display only; the insert and update below write CODIGO_TIPO_TRIBUTACAO. The key is
// selected because the update and the delete find their row by it.
const char* const kSqlTributacaoSaida = R"(/*PRG# 6753*/
SELECT t.sequencial_tributacao_saida, t.sequencial_nota_saida, t.codigo_natureza_operacao,
       n.nome nome_natureza, t.codigo_tipo_imposto, ti.descricao descricao_tipo_imposto,
       t.codigo_tipo_tributacao,
       DECODE(t.codigo_tipo_tributacao, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',
              5, 'Substituição') tipo_tributacao,
       t.base_calculo, t.aliquota, t.imposto_debitado, t.observacao, t.aliquota_icms_correspondente
  FROM korva_fis.tributacao_saida t, korva_mat.natureza_operacao n, korva_fis.tipo_imposto ti
 WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
   AND n.codigo_natureza_operacao(+) = t.codigo_natureza_operacao
   AND ti.codigo_tipo_imposto(+) = t.codigo_tipo_imposto
 ORDER BY t.codigo_tipo_imposto, t.codigo_tipo_tributacao)";

// A discount without a type counts: only the special ones ('ES') stay out of the total.
const char* const kSqlTotais = R"(/*PRG# 6753*/
SELECT ns.total_produtos, ns.valor_total total_nota,
       NVL((SELECT SUM(d.valor) FROM korva_mat.nota_saida_desconto d
             WHERE d.sequencial_nota_saida = ns.sequencial_nota_saida
               AND NVL(d.tipo, '-') <> 'ES'), 0) total_descontos
  FROM korva_mat.nota_saida ns
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";

// Layout versions from 4 on know every modality; the older ones only 0 to 4 and 9.
const char* const kSqlModalidadeFrete = R"(/*PRG# 6753*/
SELECT DECODE(m.codigo, 0, 'C', 1, 'F', TO_CHAR(m.codigo)) codigo,
       SUBSTR(TO_CHAR(m.codigo) || ' - ' || m.descricao, 1, 120) descricao
  FROM korva_fis.modalidade_frete_nfe m
 WHERE m.codigo IN (0, 1, 2, 3, 4, 9)
    OR SUBSTR(:VERSAO_XML_NFE, 1, 1) IN ('4', '5', '6', '7', '8', '9')
 ORDER BY m.codigo)";

// Documents the note refers to. A reference must lead to an NF-e through
// ID_NOTA_FISCAL_REFERENCIADA, so one with a null or unmatched id is not listed; the EFD model is
// outer-joined, and a document without it keeps its row with a null MODELO. Only document type 0
// reads 'Entrada': the last argument of DECODE gives 'Saída' for 1, for other codes and for null.
// The rows follow the key of the references, which is not selected, so a row of this result does
// not tell which reference it came from.
const char* const kSqlNotaSaidaDocumentos = R"(/*PRG# 6753*/
SELECT DECODE(nf.tipo_documento, 0, 'Entrada', 'Saída') tipo, m.codigo modelo,
       nf.codigo_modelo_documento especie, nf.serie, nf.numero_documento documento,
       nf.categoria, nf.data_emissao, nf.valor_total
  FROM korva_mat.nota_saida_documentos d, korva_nfe.nota_fiscal nf, korva_fis.modelo_documento_efd m
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
   AND nf.id_nota_fiscal = d.id_nota_fiscal_referenciada
   AND m.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd
 ORDER BY d.id_nota_saida_documentos)";

// The state written on the note itself, not one looked up in a client or supplier table.
// Q_Item_ServicoBeforePost reads it from Q_UF under the alias UF_CLIENTE_FORNECEDOR, compares it
// with the company's UF and treats the value 'EX' as a case of its own. The select sees stored
// rows, so a state changed in the header counts here once that change has reached the database. An
// unknown note gives no row.
const char* const kSqlUF = R"(/*PRG# 6753*/
SELECT ns.uf uf_cliente_fornecedor
  FROM korva_mat.nota_saida ns
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";

// Materials of the return's items sold by the unit (box of 1 or none) under a unit other than
// the material's own.
const char* const kSqlValidarUNMedida = R"(/*PRG# 6753*/
SELECT DISTINCT m.codigo_material
  FROM korva_mat.v_item_nota_devolucao v, korva_ven.produto p, korva_mat.material m
 WHERE v.id_nota_devolucao = :ID_NOTA_DEVOLUCAO
   AND p.sequencial_produto = v.sequencial_produto
   AND m.codigo_material = p.codigo_material
   AND NVL(p.quantidade_caixa, 1) = 1
   AND NVL(p.codigo_unidade_medida, '-') <> NVL(m.codigo_unidade_medida, '-')
 ORDER BY m.codigo_material)";

// COUNT(*) without GROUP BY gives one row in any case, so QUANTIDADE can be read without testing
// for an empty result: 0 when the note has no text file, otherwise the number of its rows. A null
// :SEQUENCIAL_NOTA_SAIDA equals nothing and also counts 0, the same answer as for a note without
// files; a caller that must tell the two apart has to look at the key first.
const char* const kSqlArquivoTextoNFe = R"(/*PRG# 6753*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_mat.arquivo_texto_nfe
 WHERE sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";

// Tells whether a client is related to an entity type, which is named by its CODIGO; the id only
// links the two tables. The result counts relationships, so a client tied twice to the same type
// would give 2, and the test to make is greater than 0, not equal to 1. A client without
// relationships, or a code that no type has, gives 0 and not an empty result.
const char* const kSqlRelacionamentoEntidade = R"(/*PRG# 6753*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_ven.relacionamento_entidade r, korva_ven.tipo_entidade t
 WHERE r.codigo_cliente = :CODIGO_CLIENTE
   AND t.id_tipo_entidade = r.id_tipo_entidade
   AND t.codigo = :CODIGO)";

// The NCM of a fiscal classification is its CODIGO_NCM, the code the items carry (CODIGO holds
// the older NBM heading the note forms print).
const char* const kSqlValidaNCM = R"(/*PRG# 4488*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_fis.classificacao_fiscal
 WHERE korva.so_numero(codigo_ncm) = korva.so_numero(:NCM))";

// ValidarNota runs this block when the form closes after tax lines were changed. In an anonymous
// PL/SQL block the semicolon after END is part of the statement and must stay. The block returns
// no value, so a refusal has to come out of ExecSQL as an exception; FormClose has set Action to
// caNone before the call, and only a normal return restores the saved Action and ModalResult.
// There is no COMMIT here.
const char* const kSqlValidarNota = R"(BEGIN
  korva_mat.pkg_nota_saida.validar_nota(:SEQUENCIAL_NOTA_SAIDA);
END;)";

// The stored base of the item (BASE_CALCULO) stays as it is; both ICMS situation columns and
// both unit-kind columns take the edited one and the COFINS situation follows the PIS one.
const char* const kUpdItemSaida = R"(/*PRG# 6753*/
UPDATE korva_ven.item_saida_produto
   SET sequencial_produto = :SEQUENCIAL_PRODUTO,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       tipo_unidade = :TIPO_UNIDADE_MEDIDA,
       tipo_unidade_medida = :TIPO_UNIDADE_MEDIDA,
       peso = :PESO,
       valor_unitario_pauta = :VALOR_UNITARIO_PAUTA,
       codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       aliquota_icms = :ALIQUOTA_ICMS,
       aliquota_reducao = :ALIQUOTA_REDUCAO,
       aliquota_ipi = :ALIQUOTA_IPI,
       codigo_situacao_tributaria = :SITUACAO_TRIBUTARIA_ICMS,
       situacao_tributaria_icms = :SITUACAO_TRIBUTARIA_ICMS,
       valor_icms = :VALOR_ICMS,
       valor_ipi = :VALOR_IPI,
       modalidade_icms = :MODALIDADE_ICMS,
       base_calculo_icms = :BASE_CALCULO_ICMS,
       aliquota_icms_nfe = :ALIQUOTA_ICMS_NFE,
       valor_icms_nfe = :VALOR_ICMS_NFE,
       icms_diferido = :ICMS_DIFERIDO,
       modalidade_icms_st = :MODALIDADE_ICMS_ST,
       base_calculo_icms_st = :BASE_CALCULO_ICMS_ST,
       aliquota_icms_st = :ALIQUOTA_ICMS_ST,
       aliquota_reducao_icms_st = :ALIQUOTA_REDUCAO_ICMS_ST,
       valor_icms_st = :VALOR_ICMS_ST,
       anulacao_proporcional = :ANULACAO_PROPORCIONAL,
       formato_icms_st_retido = :FORMATO_ICMS_ST_RETIDO,
       base_calculo_icms_st_retido = :BASE_CALCULO_ICMS_ST_RETIDO,
       aliquota_icms_st_retido = :ALIQUOTA_ICMS_ST_RETIDO,
       aliquota_red_icms_st_retido = :ALIQUOTA_RED_ICMS_ST_RETIDO,
       valor_icms_st_retido = :VALOR_ICMS_ST_RETIDO,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI,
       base_calculo_ipi = :BASE_CALCULO_IPI,
       aliquota_ipi_nfe = :ALIQUOTA_IPI_NFE,
       valor_ipi_nfe = :VALOR_IPI_NFE,
       situacao_tributaria_pis = :SITUACAO_TRIBUTARIA_PIS,
       situacao_tributaria_cofins = :SITUACAO_TRIBUTARIA_PIS,
       base_calculo_pis = :BASE_CALCULO_PIS,
       aliquota_percentual_pis = :ALIQUOTA_PERCENTUAL_PIS,
       valor_pis_nfe = :VALOR_PIS_NFE,
       base_calculo_cofins = :BASE_CALCULO_COFINS,
       aliquota_percentual_cofins = :ALIQUOTA_PERCENTUAL_COFINS,
       valor_cofins_nfe = :VALOR_COFINS_NFE,
       ncm = :CODIGO_NCM,
       id_natureza_receita_pis_cofins = :ID_NATUREZA_RECEITA_PIS_COFINS,
       base_calculo_icms_uf_destino = :BASE_CALCULO_ICMS_UF_DESTINO,
       aliq_icms_interna_uf_destino = :ALIQ_ICMS_INTERNA_UF_DESTINO,
       aliq_int_reducao_dest_difal = :ALIQ_INT_REDUCAO_DEST_DIFAL,
       aliquota_icms_inter = :ALIQUOTA_ICMS_INTER,
       percentual_icms_inter_part = :PERCENTUAL_ICMS_INTER_PART,
       percentual_combate_pobreza = :PERCENTUAL_COMBATE_POBREZA,
       valor_icms_inter_uf_destino = :VALOR_ICMS_INTER_UF_DESTINO,
       valor_icms_inter_uf_rem = :VALOR_ICMS_INTER_UF_REM,
       valor_combate_pobreza = :VALOR_COMBATE_POBREZA,
       operacao_st_dief = :OPERACAO_ST_DIEF,
       forma_calculo_difal = :FORMA_CALCULO_DIFAL,
       aliquota_desoneracao = :ALIQUOTA_DESONERACAO,
       valor_desoneracao_icms = :VALOR_DESONERACAO_ICMS,
       motivo_desoneracao_icms = :MOTIVO_DESONERACAO_ICMS,
       cod_ajuste_icms_desonerado = :COD_AJUSTE_ICMS_DESONERADO,
       possui_resolucao_icms_sefaz = :POSSUI_RESOLUCAO_ICMS_SEFAZ,
       qbcmonoreten = :QBCMONORETEN,
       adremicmsreten = :ADREMICMSRETEN,
       vicmsmonoreten = :VICMSMONORETEN,
       qbcmonoret = :QBCMONORET,
       adremicmsret = :ADREMICMSRET,
       vicmsmonoret = :VICMSMONORET,
       vicmsmonoop = :VICMSMONOOP,
       vicmsmonodif = :VICMSMONODIF,
       motredadrem = NVL(:MOTREDADREM, 9),
       percentual_indice_mistura = :PERCENTUAL_INDICE_MISTURA,
       percentual_destino = :PERCENTUAL_DESTINO
 WHERE id_item_saida_produto = :OLD_ID_ITEM_SAIDA_PRODUTO)";

// TIPO is read as 'M' for an item with a cattle species and is not written back, so the derived
// letter does not replace the stored type; SEQUENCIAL_PRODUTO, ID_ESPECIE_GADO and VALOR_FRETE
// stay untouched as well. INSS, IRRF, ISS, IPI, ICMS and the ICMS base reduction turn null into 0,
// while the NF-e rates keep their null: an empty ALIQUOTA_ICMS_NFE, copied into ICMS before the
// post, is stored as null in one column and 0 in the other. The COFINS situation is written from
// the PIS parameter, so a value of its own would be lost.
const char* const kUpdItemServico = R"(/*PRG# 6753*/
UPDATE korva_mat.item_nota_servico
   SET codigo_produto = :CODIGO_PRODUTO,
       descricao = :DESCRICAO,
       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA,
       codigo_situacao_tributaria = :CODIGO_SITUACAO_TRIBUTARIA,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI,
       quantidade = :QUANTIDADE,
       peso = :PESO,
       valor_unitario = :VALOR_UNITARIO,
       valor_total = :VALOR_TOTAL,
       inss = NVL(:INSS, 0),
       irrf = NVL(:IRRF, 0),
       iss = NVL(:ISS, 0),
       ipi = NVL(:IPI, 0),
       icms = NVL(:ICMS, 0),
       reducao_base_icms = NVL(:REDUCAO_BASE_ICMS, 0),
       desconto_percentual = :DESCONTO_PERCENTUAL,
       desconto_valor = :DESCONTO_VALOR,
       ipi_valor = :IPI_VALOR,
       valor_unitario_pauta = :VALOR_UNITARIO_PAUTA,
       codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       codigo_material = :CODIGO_MATERIAL,
       modalidade_icms = :MODALIDADE_ICMS,
       base_calculo_icms = :BASE_CALCULO_ICMS,
       aliquota_icms_nfe = :ALIQUOTA_ICMS_NFE,
       valor_icms_nfe = :VALOR_ICMS_NFE,
       modalidade_icms_st = :MODALIDADE_ICMS_ST,
       base_calculo_icms_st = :BASE_CALCULO_ICMS_ST,
       aliquota_icms_st = :ALIQUOTA_ICMS_ST,
       reducao_base_icms_st = :REDUCAO_BASE_ICMS_ST,
       valor_icms_st = :VALOR_ICMS_ST,
       base_calculo_ipi = :BASE_CALCULO_IPI,
       aliquota_ipi_nfe = :ALIQUOTA_IPI_NFE,
       valor_ipi_nfe = :VALOR_IPI_NFE,
       situacao_tributaria_pis = :SITUACAO_TRIBUTARIA_PIS,
       situacao_tributaria_cofins = :SITUACAO_TRIBUTARIA_PIS,
       aliquota_percentual_pis = :ALIQUOTA_PERCENTUAL_PIS,
       base_calculo_pis = :BASE_CALCULO_PIS,
       valor_pis_nfe = :VALOR_PIS_NFE,
       aliquota_percentual_cofins = :ALIQUOTA_PERCENTUAL_COFINS,
       base_calculo_cofins = :BASE_CALCULO_COFINS,
       valor_cofins_nfe = :VALOR_COFINS_NFE,
       despesas_acessorias = :DESPESAS_ACESSORIAS,
       codigo_ncm = :CODIGO_NCM,
       id_natureza_receita_pis_cofins = :ID_NATUREZA_RECEITA_PIS_COFINS,
       base_calculo_icms_uf_destino = :BASE_CALCULO_ICMS_UF_DESTINO,
       aliq_icms_interna_uf_destino = :ALIQ_ICMS_INTERNA_UF_DESTINO,
       aliq_int_reducao_dest_difal = :ALIQ_INT_REDUCAO_DEST_DIFAL,
       aliquota_icms_inter = :ALIQUOTA_ICMS_INTER,
       percentual_icms_inter_part = :PERCENTUAL_ICMS_INTER_PART,
       percentual_combate_pobreza = :PERCENTUAL_COMBATE_POBREZA,
       valor_icms_inter_uf_rem = :VALOR_ICMS_INTER_UF_REM,
       valor_icms_inter_uf_destino = :VALOR_ICMS_INTER_UF_DESTINO,
       valor_combate_pobreza = :VALOR_COMBATE_POBREZA,
       operacao_st_dief = :OPERACAO_ST_DIEF,
       icms_diferido = :ICMS_DIFERIDO,
       forma_calculo_difal = :FORMA_CALCULO_DIFAL,
       aliquota_desoneracao = :ALIQUOTA_DESONERACAO,
       valor_desoneracao = :VALOR_DESONERACAO,
       motivo_desoneracao_icms = :MOTIVO_DESONERACAO_ICMS,
       cod_ajuste_icms_desonerado = :COD_AJUSTE_ICMS_DESONERADO,
       possui_resolucao_icms_sefaz = NVL(:POSSUI_RESOLUCAO_ICMS_SEFAZ, 0),
       codigo_produto_anp = :CODIGO_PRODUTO_ANP,
       percentual_indice_mistura = :PERCENTUAL_INDICE_MISTURA,
       percentual_destino = :PERCENTUAL_DESTINO,
       qbcmonoreten = :QBCMONORETEN,
       adremicmsreten = :ADREMICMSRETEN,
       vicmsmonoreten = :VICMSMONORETEN,
       qbcmonoret = :QBCMONORET,
       adremicmsret = :ADREMICMSRET,
       vicmsmonoret = :VICMSMONORET,
       vicmsmonoop = :VICMSMONOOP,
       vicmsmonodif = :VICMSMONODIF,
       motredadrem = NVL(:MOTREDADREM, 9)
 WHERE sequencial_item_nota_servico = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO)";

// The return's CFOP is stored as the item's nature; the DIFAL columns keep their DIFAL_ names.
const char* const kUpdItemDevolucao = R"(/*PRG# 6753*/
UPDATE korva_mat.item_nota_devolucao
   SET sequencial_produto = :SEQUENCIAL_PRODUTO,
       codigo_material = :CODIGO_MATERIAL,
       codigo_almoxarifado = :CODIGO_ALMOXARIFADO,
       codigo_unidade_digitada = :CODIGO_UNIDADE_DIGITADA,
       quantidade_digitada = :QUANTIDADE_DIGITADA,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       situacao_tributaria_icms = :SITUACAO_TRIBUTARIA_ICMS,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI,
       modalidade_icms = :MODALIDADE_ICMS,
       base_calculo_icms = :BASE_CALCULO_ICMS,
       aliquota_icms_nfe = :ALIQUOTA_ICMS_NFE,
       reducao_base_icms = :REDUCAO_BASE_ICMS,
       valor_icms_nfe = :VALOR_ICMS_NFE,
       valor_icms_destacado_nfe = :VALOR_ICMS_DESTACADO_NFE,
       modalidade_icms_st = :MODALIDADE_ICMS_ST,
       base_calculo_icms_st = :BASE_CALCULO_ICMS_ST,
       aliquota_icms_st = :ALIQUOTA_ICMS_ST,
       valor_icms_st = :VALOR_ICMS_ST,
       base_calculo_ipi = :BASE_CALCULO_IPI,
       aliquota_ipi_nfe = :ALIQUOTA_IPI_NFE,
       valor_ipi_nfe = :VALOR_IPI_NFE,
       situacao_tributaria_pis = :SITUACAO_TRIBUTARIA_PIS,
       situacao_tributaria_cofins = :SITUACAO_TRIBUTARIA_PIS,
       base_calculo_pis = :BASE_CALCULO_PIS,
       aliquota_percentual_pis = :ALIQUOTA_PERCENTUAL_PIS,
       valor_pis_nfe = :VALOR_PIS_NFE,
       base_calculo_cofins = :BASE_CALCULO_COFINS,
       aliquota_percentual_cofins = :ALIQUOTA_PERCENTUAL_COFINS,
       valor_cofins_nfe = :VALOR_COFINS_NFE,
       codigo_natureza_operacao = :CODIGO_NATUREZA_DEVOLUCAO,
       ncm = :CODIGO_NCM,
       difal_base_icms_destino = :DIFAL_BASE_ICMS_DESTINO,
       difal_aliquota_icms_destino = :DIFAL_ALIQUOTA_ICMS_DESTINO,
       difal_percentual_partilha = :DIFAL_PERCENTUAL_PARTILHA,
       difal_valor_icms_inicio = :DIFAL_VALOR_ICMS_INICIO,
       difal_valor_icms_destino = :DIFAL_VALOR_ICMS_DESTINO,
       difal_percentual_pobreza = :DIFAL_PERCENTUAL_POBREZA,
       difal_valor_combate_pobreza = :DIFAL_VALOR_COMBATE_POBREZA,
       difal_aliquota_reducao_destino = :DIFAL_ALIQUOTA_REDUCAO_DESTINO,
       difal_aliquota_interestadual = :DIFAL_ALIQUOTA_INTERESTADUAL,
       operacao_st_dief = :OPERACAO_ST_DIEF,
       icms_diferido = :ICMS_DIFERIDO,
       forma_calculo_difal = :FORMA_CALCULO_DIFAL,
       gera_estorno_debito_indevido = NVL(:GERA_ESTORNO_DEBITO_INDEVIDO, 0)
 WHERE sequencial_item_devolucao = :OLD_ID_ITEM_NOTA_DEVOLUCAO)";

// Writes the cattle item itself; the service item that mirrors it is updated by
// kSqlAtualizaServicoGado. The two must keep equal descriptions, because kSqlItemGado pairs them
// by note and description: renaming 'Boi' to 'Novilho' only here would leave the service item's
// key and CFOP null at the next opening. The CFOP is not set here, as that select takes it from
// the service item. The unit edited as CODIGO_UNIDADE_MEDIDA goes back into the column UNIDADE,
// the reverse of the select's alias.
const char* const kUpdItemGado = R"(/*PRG# 6753*/
UPDATE korva_pec.item_nota_devolucao
   SET descricao = :DESCRICAO,
       unidade = :CODIGO_UNIDADE_MEDIDA,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       valor_total = :VALOR_TOTAL,
       situacao_tributaria_icms = :SITUACAO_TRIBUTARIA_ICMS,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI
 WHERE id_item_nota_devolucao = :OLD_ID_ITEM_NOTA_DEVOLUCAO)";

// The note's key is not in the SET list, so a discount stays with its note, and DESCRICAO_TIPO is
// left out because the select computes it from TIPO. VALOR and PERCENTUAL are written as given;
// nothing here derives one from the other, so they agree only as far as the editing code keeps
// them so. A changed type moves the total of kSqlTotais: a discount of 50 turned from 'PR' into
// 'ES' lowers TOTAL_DESCONTOS by 50.
const char* const kUpdDescontoNota = R"(/*PRG# 6753*/
UPDATE korva_mat.nota_saida_desconto
   SET tipo = :TIPO,
       valor = :VALOR,
       percentual = :PERCENTUAL
 WHERE id_nota_saida_desconto = :OLD_ID_NOTA_SAIDA_DESCONTO)";

// Neither the line's key nor the note's is in the SET list, so a line cannot be moved to another
// note. The texts shown by kSqlTributacaoSaida come from joins and a DECODE and have no column
// here: 'Isentas' is stored as CODIGO_TIPO_TRIBUTACAO 2. Amounts are not recalculated: with a base
// of 1000 and a rate of 18, an IMPOSTO_DEBITADO typed as 170 is stored as 170. Whether the lines
// still add up is left to the server's check in kSqlValidarNota.
const char* const kUpdTributacaoModifica = R"(/*PRG# 6753*/
UPDATE korva_fis.tributacao_saida
   SET codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO,
       codigo_tipo_tributacao = :CODIGO_TIPO_TRIBUTACAO,
       base_calculo = :BASE_CALCULO,
       aliquota = :ALIQUOTA,
       imposto_debitado = :IMPOSTO_DEBITADO,
       observacao = :OBSERVACAO,
       aliquota_icms_correspondente = :ALIQUOTA_ICMS_CORRESPONDENTE
 WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA)";

// The key is a parameter and the statement draws on no sequence, so :SEQUENCIAL_TRIBUTACAO_SAIDA
// has to be supplied by the caller. So does the note's key, without which kSqlTributacaoSaida
// would not list the line. Columns and values pair by position, ten of each, so a new column must
// take the same place in both lists. Of the two closing parentheses at the end, the first belongs
// to the SQL and the second ends the raw string literal.
const char* const kUpdTributacaoInsere = R"(/*PRG# 6753*/
INSERT INTO korva_fis.tributacao_saida
  (sequencial_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto,
   codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, observacao,
   aliquota_icms_correspondente)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_TIPO_IMPOSTO,
   :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO, :OBSERVACAO,
   :ALIQUOTA_ICMS_CORRESPONDENTE))";

// Removes one line and leaves the note's other lines as they are, so nothing is redistributed
// among them. A key that is null or already gone is no error in Oracle; the delete simply affects
// no row. That matters once the server has generated the lines again, since keys read earlier may
// no longer exist; GerarTributacao reopens the list right after its block, which brings the keys
// on screen back in line with the stored ones.
const char* const kUpdTributacaoExclui = R"(/*PRG# 6753*/
DELETE FROM korva_fis.tributacao_saida
 WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA)";

// --- item rules ---

// The product's price in the configuration's guideline price table (greater than 0); 0 without.
const char* const kSqlPautaProduto = R"(/*PRG# 6753*/
SELECT NVL(MAX(ip.preco), 0) preco
  FROM korva_ven.item_preco ip, korva.config_korva cfg
 WHERE ip.sequencial_tabela_preco = cfg.tabela_pauta
   AND ip.sequencial_produto = :SEQUENCIAL_PRODUTO
   AND ip.preco > 0)";

// The same found through the product's code.
const char* const kSqlPautaCodigoProduto = R"(/*PRG# 6753*/
SELECT NVL(MAX(ip.preco), 0) preco
  FROM korva_ven.item_preco ip, korva.config_korva cfg, korva_ven.produto p
 WHERE ip.sequencial_tabela_preco = cfg.tabela_pauta
   AND p.codigo_produto = :CODIGO_PRODUTO
   AND ip.sequencial_produto = p.sequencial_produto
   AND ip.preco > 0)";

// Restricted to outgoing natures by OPERACAO = 'S'. A code that exists only as an incoming nature
// gives no row, so Q_Item_ServicoBeforePost refuses it with the same message as an unknown code.
// Its state rules compare TIPO_NATUREZA with 'DE', 'FE' and 'EI', so a nature of another kind is
// refused while valida_cfop is 1. NOME is copied into DESCRICAO_NATUREZA_OPERACAO, which keeps the
// description in step with the code just accepted.
const char* const kSqlNaturezaSaida = R"(/*PRG# 6753*/
SELECT n.tipo_natureza, n.nome
  FROM korva_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO
   AND n.operacao = 'S')";

// The server's weight calculation of the "METODO_B" invoicing, committed at once.
const char* const kSqlCalculaPesoB = R"(BEGIN
  korva_ven.pkg_nota_saida.calcula_peso_b(:SEQUENCIAL_NOTA_SAIDA);
  COMMIT;
END;)";

// The note's summary tax lines, generated again by the server (no commit of its own).
const char* const kSqlGeraTributacao = R"(BEGIN
  korva_fis.pkg_tributacao_saida.gera_tributacao_resumida(:SEQUENCIAL_NOTA_SAIDA);
END;)";

// The service item a cattle item mirrors, keyed by its own key and the note's.
const char* const kSqlAtualizaServicoGado = R"(/*PRG# 6882*/
UPDATE korva_mat.item_nota_servico
   SET descricao = :DESCRICAO,
       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       valor_total = :VALOR_TOTAL,
       codigo_situacao_tributaria = :SITUACAO_TRIBUTARIA_ICMS,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI,
       codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO
 WHERE sequencial_item_nota_servico = :SEQUENCIAL_ITEM_NOTA_SERVICO
   AND sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";

// An output tax type of the country of the note's company.
const char* const kSqlTipoImpostoSaida = R"(/*PRG# 6753*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_fis.tipo_imposto ti, korva_fis.pais_tipo_imposto pti, korva_fis.pais p, korva_fis.empresa e
 WHERE ti.codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO
   AND ti.saida = 1
   AND pti.codigo_tipo_imposto = ti.codigo_tipo_imposto
   AND p.sequencial_pais = pti.sequencial_pais
   AND e.sequencial_pais = p.sequencial_pais
   AND e.codigo_empresa = :CODIGO_EMPRESA)";

// --- header ---

const char* const kSqlCategoriaNota = R"(/*PRG# 4488*/
SELECT NVL(c.nota_complemento, 0) nota_complemento, NVL(c.informar_ref_nfe, 0) informar_ref_nfe,
       NVL(c.nota_transferencia_icms, 0) nota_transferencia_icms,
       NVL(c.cupom_fiscal_referenciado, 0) cupom_fiscal_referenciado,
       NVL(c.gera_estorno_deb_ind_devolucao, 0) gera_estorno_deb_ind_devolucao
  FROM korva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// Oracle keeps capitals, accents and spaces of a quoted alias, so the columns are named exactly
// "Descrição" and "Código", and code that reads the chosen row by name has to spell them that way.
// "Código" is SEQUENCIAL_CATEGORIA_PEDIDO, the key by which kSqlCategoriaNota reads the category's
// flags. Without a WHERE every category is offered, and without an ORDER BY the order of the rows
// is not guaranteed.
const char* const kSqlPesquisaCategoria = R"(/*PRG# 6753*/
SELECT c.descricao "Descrição", c.sequencial_categoria_pedido "Código"
  FROM korva_ven.categoria_pedido c)";

// Carriers that share a "Razão Social" come back as separate rows, told apart only by "Código",
// which is SEQUENCIAL_TRANSPORTADORA; the code and not the name identifies the choice. The
// statement takes no parameter, so it can run before a company or a note is known, and it offers
// the same carriers to every company.
const char* const kSqlPesquisaTransportadora = R"(/*PRG# 6753*/
SELECT t.razao_social "Razão Social", t.sequencial_transportadora "Código"
  FROM korva_ven.transportadora t)";

// The code of an index has an effect beyond the header: the shared sales-item columns compare the
// note's CODIGO_INDICE with the configuration's national currency and, for country 5860, round
// PRECO_NOTA_FISCAL to whole units when the two are equal. For an item without a stored total,
// 1234.56 then reads 1235 under the national currency and stays 1234.56 under another index.
const char* const kSqlPesquisaIndice = R"(/*PRG# 6753*/
SELECT i.descricao "Descrição", i.codigo_indice "Código"
  FROM korva_fin.indice i)";

// Shows CODIGO_PDV but not the key SEQUENCIAL_PDV, which kSqlPdvDaEmpresa finds from the company
// and the code. Both statements therefore need the same :CODIGO_EMPRESA; otherwise a code picked
// for one company would be looked up in another and find no PDV or a different one. A null company
// matches nothing and gives an empty list, not the PDVs of all companies.
const char* const kSqlPesquisaPdv = R"(/*PRG# 6753*/
SELECT p.codigo_pdv "Código", p.nome_pdv "Nome", p.modelo "Modelo", p.numero_serie "Numero de Série"
  FROM korva_fin.pdv p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// Turns a PDV code into its key and name. Company and code are both needed because two companies
// may use the same code: if companies 1 and 2 each have a PDV 5, :CODIGO_EMPRESA 1 with
// :CODIGO_PDV 5 finds only that of company 1. An empty result means that the company has no PDV
// with this code, so the statement can also check a code typed by hand.
const char* const kSqlPdvDaEmpresa = R"(/*PRG# 6753*/
SELECT p.sequencial_pdv, p.nome_pdv
  FROM korva_fin.pdv p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA
   AND p.codigo_pdv = :CODIGO_PDV)";

// Outgoing notes with an NF-e of the session's company, neither cancelled nor denied, of any
// client whose CNPJ or head-office CNPJ is the one written under CHAVE 0 of korva.clausula_in.
const char* const kSqlPesquisaNotaReferenciada = R"(/*PRG# 4331*/
SELECT ns.especie "Espécie", ns.serie "Série", ns.nota_saida "Nota Saída", ns.data_saida "Data Saída",
       ns.data_emissao "Data Emissão", ns.valor_total "Valor Total", ns.codigo_empresa "Codigo Empresa",
       ns.id_nota_fiscal "Id Nota"
  FROM korva_mat.nota_saida ns, korva_fin.cliente c
 WHERE ns.codigo_empresa = korva.pkg_korva.get_empresa
   AND ns.situacao IS NOT NULL
   AND ns.situacao NOT IN ('C', 'R')
   AND ns.id_nota_fiscal IS NOT NULL
   AND c.codigo_cliente = ns.codigo_cliente
   AND (c.cgc IN (SELECT cl.caracter FROM korva.clausula_in cl WHERE cl.chave = 0)
        OR c.cgc_matriz IN (SELECT cl.caracter FROM korva.clausula_in cl WHERE cl.chave = 0)))";

// Number and series compared as numbers; a series that is no number (such as "U") is no match.
const char* const kSqlNotaReferenciadaPorNumero = R"(/*PRG# 6753*/
SELECT ns.especie, ns.serie, ns.nota_saida, ns.id_nota_fiscal, ns.data_emissao
  FROM korva_mat.nota_saida ns
 WHERE ns.nota_saida = :NOTA_SAIDA
   AND CASE WHEN REGEXP_LIKE(TRIM(ns.serie), '^[0-9]+$') THEN TO_NUMBER(TRIM(ns.serie)) END = :SERIE
   AND ns.especie = :ESPECIE
   AND ns.codigo_empresa = :CODIGO_EMPRESA)";

// Gives the same five columns as kSqlNotaReferenciadaPorNumero, so either result can be read by
// the same field names. The id is the one kSqlPesquisaNotaReferenciada shows as "Id Nota". There
// is no company condition here and the series is not compared, so a note of series "U", which the
// search by number cannot match, is found. SERIE comes back as stored: '001' is not turned into 1.
// A null id finds nothing, not even notes whose ID_NOTA_FISCAL is null.
const char* const kSqlNotaReferenciadaPorId = R"(/*PRG# 6753*/
SELECT ns.especie, ns.serie, ns.nota_saida, ns.id_nota_fiscal, ns.data_emissao
  FROM korva_mat.nota_saida ns
 WHERE ns.id_nota_fiscal = :ID_NOTA_FISCAL)";

}  // namespace korva::notes
