#include "notes/detalhe/notas_fiscais_detalhe_queries.h"

namespace korva::notes {

const char* const kSqlDetalheParametros = R"(/*PRG# 1754*/
SELECT p.codigo_empresa, p.serie_materia_prima, p.especie_materia_prima, p.controla_numeracao_nota,
       p.serie_devolucao_saida, p.especie_devolucao_saida, p.fechamento_frete_faturamento,
       p.gera_desc_tit_acordo_comercial, p.serie_nfe_produtor_saida, p.especie_nfe_produtor_saida,
       p.limite_quebra_peso, NVL(p.versao_xml_nfe, '3.10') versao_xml_nfe
  FROM korva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// The columns both item statements share. QTD is the quantity the total is worked from, LOTES
// the sum of the item's lot weights (null without lots).
#define KORVA_ITEM_SAIDA_COLUNAS                                                                    \
  "SELECT i.id_item_saida_produto, i.sequencial_nota_saida, i.sequencial_produto, p.codigo_produto,\n" \
  "       p.codigo_unidade_medida, i.tipo_unidade,\n"                                                  \
  "       DECODE(i.tipo_unidade, 'U', 'Unidade', 'Peso') descricao_tipo_unidade,\n"                   \
  "       i.valor_unitario, i.desconto, i.peso, i.total_item, i.codigo_natureza_operacao,\n"           \
  "       n.nome nome_natureza, n.operacao, i.codigo_situacao_tributaria,\n"                          \
  "       i.codigo_situacao_tributaria situacao_tributaria_icms, i.ncm, i.aliquota_icms, i.valor_icms,\n" \
  "       i.aliquota_ipi, i.valor_ipi,\n"                                                              \
  "       CASE WHEN NVL(i.total_item, 0) <> 0 THEN i.total_item\n"                                     \
  "            ELSE ROUND(CASE WHEN i.tipo_unidade = 'U' THEN i.quantidade\n"                          \
  "                            WHEN NVL(p.codigo_unidade_medida, 'KG') = 'KG' THEN i.peso\n"           \
  "                            ELSE i.quantidade END * i.valor_unitario,\n"                            \
  "                       CASE WHEN cfg.codigo_pais_empresa = 5860 AND ns.codigo_indice = cfg.moeda_nacional\n" \
  "                            THEN 0 ELSE 2 END) END preco_nota_fiscal,\n"

const char* const kSqlItemSaida = "/*PRG# 6753*/\n" KORVA_ITEM_SAIDA_COLUNAS R"(       p.descricao descricao_produto,
       NVL(l.peso_lotes, i.quantidade) quantidade,
       ROUND(CASE WHEN l.peso_lotes IS NOT NULL THEN l.peso_lotes
                  WHEN i.tipo_unidade = 'P' THEN i.peso
                  ELSE i.quantidade END
             * (i.valor_unitario - i.valor_unitario * NVL(i.desconto, 0) / 100), 2) valor_total
  FROM korva_ven.item_saida_produto i, korva_mat.nota_saida ns, korva.config_korva cfg,
       korva_ven.produto p, korva_mat.natureza_operacao n,
       (SELECT id_item_saida_produto, SUM(peso) peso_lotes
          FROM korva_ven.item_saida_produto_lote
         GROUP BY id_item_saida_produto) l
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
   AND ns.sequencial_nota_saida = i.sequencial_nota_saida
   AND p.sequencial_produto(+) = i.sequencial_produto
   AND n.codigo_natureza_operacao(+) = i.codigo_natureza_operacao
   AND l.id_item_saida_produto(+) = i.id_item_saida_produto
 ORDER BY i.id_item_saida_produto)";

const char* const kSqlItemSaidaMetodoC = "/*PRG# 6753*/\n" KORVA_ITEM_SAIDA_COLUNAS R"(       NVL(p.descricao_faturamento, p.descricao) descricao_produto,
       i.quantidade,
       ROUND(CASE WHEN i.tipo_unidade = 'P' THEN i.peso ELSE i.quantidade END
             * (i.valor_unitario - i.valor_unitario * NVL(i.desconto, 0) / 100), 2) valor_total
  FROM korva_ven.item_saida_produto i, korva_mat.nota_saida ns, korva.config_korva cfg,
       korva_ven.produto p, korva_mat.natureza_operacao n
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
   AND ns.sequencial_nota_saida = i.sequencial_nota_saida
   AND p.sequencial_produto(+) = i.sequencial_produto
   AND n.codigo_natureza_operacao(+) = i.codigo_natureza_operacao
 ORDER BY i.id_item_saida_produto)";

#undef KORVA_ITEM_SAIDA_COLUNAS

const char* const kSqlItemServico = R"(/*PRG# 6753*/
SELECT i.sequencial_item_nota_servico, i.sequencial_nota_saida, i.codigo_produto, i.descricao,
       i.codigo_unidade_medida, i.codigo_situacao_tributaria, i.situacao_tributaria_ipi,
       i.quantidade, i.peso, i.valor_unitario, i.valor_total, i.inss, i.irrf, i.iss, i.ipi, i.icms,
       i.reducao_base_icms, i.desconto_percentual, i.desconto_valor, i.ipi_valor,
       i.valor_unitario_pauta, i.codigo_natureza_operacao, i.codigo_material, i.codigo_ncm,
       i.despesas_acessorias, i.situacao_tributaria_pis, i.situacao_tributaria_cofins,
       i.possui_resolucao_icms_sefaz, i.id_especie_gado,
       DECODE(i.id_especie_gado, NULL, i.tipo, 'M') tipo
  FROM korva_mat.item_nota_servico i
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY i.sequencial_item_nota_servico)";

const char* const kSqlItemDevolucao = R"(/*PRG# 6753*/
SELECT v.id_item_nota_devolucao, v.id_nota_devolucao, v.sequencial_produto, p.codigo_produto,
       p.descricao descricao_produto, p.codigo_unidade_medida, v.quantidade
  FROM korva_mat.v_item_nota_devolucao v, korva_ven.produto p
 WHERE v.id_nota_devolucao = :ID_NOTA_DEVOLUCAO
   AND p.sequencial_produto(+) = v.sequencial_produto
 ORDER BY v.id_item_nota_devolucao)";

const char* const kSqlItemGado = R"(/*PRG# 6753*/
SELECT g.id_item_nota_devolucao, g.id_nota_devolucao, g.descricao, g.unidade, g.quantidade,
       g.valor_unitario, g.valor_total, s.sequencial_item_nota_servico, s.sequencial_nota_saida,
       s.codigo_natureza_operacao
  FROM korva_pec.item_nota_devolucao g, korva_mat.nota_devolucao nd, korva_mat.item_nota_servico s
 WHERE g.id_nota_devolucao = :ID_NOTA_DEVOLUCAO
   AND nd.sequencial_nota_devolucao = g.id_nota_devolucao
   AND s.sequencial_nota_saida(+) = nd.sequencial_nota_saida
   AND s.descricao(+) = g.descricao
 ORDER BY g.id_item_nota_devolucao)";

const char* const kSqlDescontoNota = R"(/*PRG# 6753*/
SELECT d.id_nota_saida_desconto, d.sequencial_nota_saida, d.tipo,
       DECODE(d.tipo, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca',
              'SF', 'Suframa', 'IC', ' ICMS Dispensado') descricao_tipo,
       d.valor, d.percentual
  FROM korva_mat.nota_saida_desconto d
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY d.id_nota_saida_desconto)";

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

const char* const kSqlNotaSaidaDocumentos = R"(/*PRG# 6753*/
SELECT DECODE(nf.tipo_documento, 0, 'Entrada', 'Saída') tipo, m.codigo modelo,
       nf.codigo_modelo_documento especie, nf.serie, nf.numero_documento documento,
       nf.categoria, nf.data_emissao, nf.valor_total
  FROM korva_mat.nota_saida_documentos d, korva_nfe.nota_fiscal nf, korva_fis.modelo_documento_efd m
 WHERE d.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
   AND nf.id_nota_fiscal = d.id_nota_fiscal_referenciada
   AND m.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd
 ORDER BY d.id_nota_saida_documentos)";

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

const char* const kSqlArquivoTextoNFe = R"(/*PRG# 6753*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_mat.arquivo_texto_nfe
 WHERE sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";

const char* const kSqlRelacionamentoEntidade = R"(/*PRG# 6753*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_ven.relacionamento_entidade r, korva_ven.tipo_entidade t
 WHERE r.codigo_cliente = :CODIGO_CLIENTE
   AND t.id_tipo_entidade = r.id_tipo_entidade
   AND t.codigo = :CODIGO)";

const char* const kSqlValidaNCM = R"(/*PRG# 4488*/
SELECT COUNT(*) QUANTIDADE
  FROM korva_fis.classificacao_fiscal
 WHERE korva.so_numero(codigo) = korva.so_numero(:NCM))";

const char* const kSqlValidarNota = R"(BEGIN
  korva_mat.pkg_nota_saida.validar_nota(:SEQUENCIAL_NOTA_SAIDA);
END;)";

const char* const kUpdItemSaida = R"(/*PRG# 6753*/
UPDATE korva_ven.item_saida_produto
   SET sequencial_produto = :SEQUENCIAL_PRODUTO,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       tipo_unidade = :TIPO_UNIDADE,
       peso = :PESO,
       codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       aliquota_icms = :ALIQUOTA_ICMS,
       codigo_situacao_tributaria = :SITUACAO_TRIBUTARIA_ICMS,
       valor_icms = :VALOR_ICMS,
       aliquota_ipi = :ALIQUOTA_IPI,
       valor_ipi = :VALOR_IPI,
       ncm = :NCM
 WHERE id_item_saida_produto = :OLD_ID_ITEM_SAIDA_PRODUTO)";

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
       situacao_tributaria_pis = :SITUACAO_TRIBUTARIA_PIS,
       situacao_tributaria_cofins = :SITUACAO_TRIBUTARIA_PIS,
       despesas_acessorias = :DESPESAS_ACESSORIAS,
       codigo_ncm = :CODIGO_NCM,
       possui_resolucao_icms_sefaz = NVL(:POSSUI_RESOLUCAO_ICMS_SEFAZ, 0)
 WHERE sequencial_item_nota_servico = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO)";

const char* const kUpdItemDevolucao = R"(/*PRG# 6753*/
UPDATE korva_mat.item_nota_devolucao
   SET sequencial_produto = :SEQUENCIAL_PRODUTO,
       quantidade = :QUANTIDADE
 WHERE sequencial_item_devolucao = :OLD_ID_ITEM_NOTA_DEVOLUCAO)";

const char* const kUpdItemGado = R"(/*PRG# 6753*/
UPDATE korva_pec.item_nota_devolucao
   SET descricao = :DESCRICAO,
       unidade = :UNIDADE,
       quantidade = :QUANTIDADE,
       valor_unitario = :VALOR_UNITARIO,
       valor_total = :VALOR_TOTAL
 WHERE id_item_nota_devolucao = :OLD_ID_ITEM_NOTA_DEVOLUCAO)";

const char* const kUpdDescontoNota = R"(/*PRG# 6753*/
UPDATE korva_mat.nota_saida_desconto
   SET tipo = :TIPO,
       valor = :VALOR,
       percentual = :PERCENTUAL
 WHERE id_nota_saida_desconto = :OLD_ID_NOTA_SAIDA_DESCONTO)";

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

const char* const kUpdTributacaoInsere = R"(/*PRG# 6753*/
INSERT INTO korva_fis.tributacao_saida
  (sequencial_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto,
   codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, observacao,
   aliquota_icms_correspondente)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_TIPO_IMPOSTO,
   :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO, :OBSERVACAO,
   :ALIQUOTA_ICMS_CORRESPONDENTE))";

const char* const kUpdTributacaoExclui = R"(/*PRG# 6753*/
DELETE FROM korva_fis.tributacao_saida
 WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA)";

}  // namespace korva::notes
