#include "edoc/pdv/nfce_tags_sql.h"

#include "edoc/pdv/cupom_sql.h"

namespace korva::edoc::sql_nfce {

namespace {

using namespace sql_cupom;

// A coupon issued as NF-e, and the layouts of its new generation (NFC-e, or NF-e 3.10 and 4.00).
const std::string kCasoNFe = "(:PTIPO_ENVIO = 'NFE')";
const std::string kNovoLayout = "(:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))";
// The buyer's presence (INDPRES_B25B): in person in the new layouts.
const std::string kPresenca = "(CASE WHEN " + kNovoLayout + " THEN 1 END)";

// A technical note of the coupon's model, version and environment in force today.
std::string Vigente(const std::string& nota, const std::string& versao) {
  return "(korva_pdv.DataVigenciaNotaTecnica('" + nota + "', :EMPRESA, :MODELO_DOC, " + versao +
         ", :AMBIENTE) <= TRUNC(SYSDATE))";
}

// A phone as the layout takes it: its digits padded to 12, without the first.
std::string Fone(const std::string& coluna) {
  return "CASE WHEN TRIM(" + coluna + ") IS NULL THEN NULL ELSE SUBSTR(LPAD(korva_pdv.SO_NUMERO(" + coluna +
         "), 12, '0'), 2, 11) END";
}

// ICMS situations with substitution, with a relieved value and with a base reduction.
const std::string kSubstituicao = "('010','030','070','090','110','130','170','190','201','202','210','230','270',"
                                  "'290','900')";
const std::string kDesoneradas = "('020','030','040','041','050','070','090','120','130','140','141','150','170',"
                                 "'190','220','230','240','241','250','270','290')";
const std::string kReducao = "('020','051','070','090','120','151','170','190','220','251','270','290','900')";

}  // namespace

const std::string& TagsNFCe() {
  static const std::string sql =
      "SELECT :PTIPO_ENVIO || c.chave_acesso ID_A03,\n"
      "       CASE WHEN " + kCasoNFe + " THEN pa.versao_xml ELSE pa.versao_xml_nfce END VERSAO_A02,\n"
      "       SUBSTR(ce.codigo_ibge, 1, 2) CUF_B02,\n"
      "       NVL(TO_CHAR(c.senha_chave_acesso), TO_CHAR(c.id_cupom)) CNF_B03,\n"
      "       SUBSTR((SELECT x.natureza FROM (SELECT n.codigo_natureza_operacao || ' ' || n.descricao natureza\n"
      "                                         FROM korva_pdv.cupom_item i, korva_pdv.natureza_operacao n\n"
      "                                        WHERE i.id_cupom = c.id_cupom\n"
      "                                          AND n.codigo_natureza_operacao = i.codigo_natureza_operacao\n"
      "                                        GROUP BY n.codigo_natureza_operacao, n.descricao\n"
      "                                        ORDER BY SUM(i.valor_bruto) DESC) x\n"
      "                WHERE ROWNUM = 1), 1, 60) NATOP_B04,\n"
      "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN korva_pdv.RETORNA_FORMA_PGTO_NFCE(c.id_cupom) END INDPAG_B05,\n"
      "       NVL(m.codigo, '65') MOD_B06,\n"
      "       NULL MOD_B06,\n"
      "       CASE WHEN " + kCasoNFe + " THEN c.serie_nfe ELSE c.serie END SERIE_B07,\n"
      "       CASE WHEN " + kCasoNFe + " THEN c.numero_documento ELSE c.numero_cupom END NNF_B08,\n"
      "       CASE WHEN " + kNovoLayout + " THEN korva_pdv.FORMAT_DATE_NFCE(c.data_emissao, ce.uf) END DHEMI_B09,\n"
      "       CASE WHEN NOT " + kNovoLayout +
      " THEN TO_CHAR(c.data_emissao, 'YYYY-MM-DD') || 'T' || TO_CHAR(c.data_emissao, 'HH24:MI:SS') END DEMI_B09,\n"
      "       1 TPNF_B11,\n"
      "       CASE WHEN " + kNovoLayout + " THEN 1 END IDDEST_B11A,\n"
      "       ce.codigo_ibge CMUNFG_B12,\n"
      "       CASE WHEN " + kCasoNFe + " THEN 1 ELSE 4 END TPIMP_B21,\n"
      "       c.tipo_emissao_nfce TPEMIS_B22,\n"
      "       SUBSTR(c.chave_acesso, 44, 1) CDV_B23,\n"
      "       pa.identificacao_ambiente_nfce TPAMB_B24,\n"
      "       '1' FINNFE_B25,\n"
      "       CASE WHEN " + kNovoLayout + " THEN '1' END INDFINAL_B25A,\n"
      "       CASE WHEN " + kNovoLayout + " THEN '1' END INDPRES_B25B,\n"
      "       CASE WHEN " + Vigente("2020.006", "1.10") + " THEN\n"
      "              CASE WHEN " + kPresenca + " IN (1, 2, 3, 4, 9) THEN NVL(cat.utiliza_intermediador, 0) END\n"
      "            WHEN " + Vigente("2020.006", "1.00") + " THEN\n"
      "              CASE WHEN " + kPresenca + " IN (2, 3, 4, 9) THEN NVL(cat.utiliza_intermediador, 0) END\n"
      "       END indIntermed_b25c,\n"
      "       0 PROCEMI_B26,\n"
      "       0 VERPROC_B27,\n"
      "       LPAD(korva_pdv.SO_NUMERO(e.cgc), 14, '0') CNPJ_C02,\n"
      "       e.razao_social XNOME_C03,\n"
      "       e.nome_fantasia XFANT_C04,\n"
      "       TRIM(e.endereco) XLGR_C06,\n"
      "       NVL(TRIM(e.numero), 'SN') NRO_C07,\n"
      "       NULL XCPL_C08,\n"
      "       e.bairro XBAIRRO_C09,\n"
      "       ce.codigo_ibge CMUN_C10,\n"
      "       ce.nome XMUN_C11,\n"
      "       ce.uf UF_C12,\n"
      "       REPLACE(e.cep, '-', '') CEP_C13,\n"
      "       '1058' CPAIS_C14,\n"
      "       'BRASIL' XPAIS_C15,\n"
      "       " + Fone("e.telefone") + " FONE_C16,\n"
      "       korva_pdv.SO_NUMERO(e.inscricao_estadual) IE_C17,\n"
      "       e.regime_tributario CRT_C21,\n"
      "       CASE WHEN pr.cnpj IS NULL THEN\n"
      "              CASE WHEN LENGTH(" + kCpf + ") = 14 AND NOT " + kSemConsumidor +
      " AND NVL(ccli.uf, '-') <> 'EX' THEN " + kCpf + " END\n"
      "            WHEN NOT " + kSemConsumidor + " THEN korva_pdv.SO_NUMERO(pr.cnpj)\n"
      "       END CNPJ_E02,\n"
      "       CASE WHEN pr.cnpj IS NULL AND LENGTH(" + kCpf + ") < 14 AND NOT " + kSemConsumidor +
      " AND NVL(ccli.uf, '-') <> 'EX' THEN " + kCpf + " END CPF_E03,\n"
      "       CASE WHEN " + kSemConsumidor + " THEN NULL\n"
      "            WHEN pa.identificacao_ambiente_nfce = 2 AND " + kCasoNFe +
      " THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
      "            WHEN pa.identificacao_ambiente_nfce = 2 THEN 'NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
      "            ELSE cli.razao_social\n"
      "       END XNOME_E04,\n"
      "       " + Endereco("TRIM(pr.endereco)", "TRIM(cli.endereco)") + " XLGR_E06,\n"
      "       " + Endereco("NVL(TRIM(pr.numero), 'S/N')", "NVL(TRIM(cli.numero), 'S/N')") + " NRO_E07,\n"
      "       NULL XCPL_E08,\n"
      "       " + Endereco("pr.bairro", "cli.bairro") + " XBAIRRO_E09,\n"
      "       " + Endereco("cpr.codigo_ibge", "ccli.codigo_ibge") + " CMUN_E10,\n"
      "       " + Endereco("INITCAP(cpr.nome)", "INITCAP(ccli.nome)") + " XMUN_E11,\n"
      "       " + Endereco("cpr.uf", "ccli.uf") + " UF_E12,\n"
      "       " + Endereco("REPLACE(pr.cep, '-', '')", "REPLACE(cli.cep, '-', '')") + " CEP_E13,\n"
      "       " + Endereco("'1058'", "'1058'") + " CPAIS_E14,\n"
      "       " + Endereco("'BRASIL'", "'BRASIL'") + " XPAIS_E15,\n"
      "       " + Endereco(Fone("pr.telefone"), Fone("cli.telefone")) + " FONE_E16,\n"
      "       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN NULL\n"
      "            WHEN " + kNovoLayout +
      " AND UPPER(TRIM(NVL(c.inscricao_estadual, cli.inscricao_estadual))) IN ('ISENTO', 'ISENTA') THEN NULL\n"
      "            ELSE korva_pdv.SO_NUMERO(NVL(c.inscricao_estadual, cli.inscricao_estadual))\n"
      "       END IE_E17,\n"
      "       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN CASE WHEN :PVERSAO_XML = '3.00' THEN NULL ELSE '9' END\n"
      "            WHEN " + kNovoLayout + " THEN\n"
      "              CASE WHEN cli.tipo_cliente IN ('E', 'F') OR NVL(cli.contribuinte, 0) = 0 THEN '9'\n"
      "                   WHEN korva_pdv.SO_NUMERO(NVL(c.inscricao_estadual, cli.inscricao_estadual)) IS NULL THEN '2'\n"
      "                   ELSE '1'\n"
      "              END\n"
      "       END INDIEDEST_E16A,\n"
      "       CASE WHEN " + kSemConsumidor + " THEN NULL ELSE TRIM(cli.suframa) END ISUF_E18,\n"
      "       c.observacoes INFCPL_Z03,\n"
      // The relieved ICMS and the poverty fund are totals: the totals' statement gives them.
      "       pa.cnpj_resp_tecnico CNPJ_ZD02,\n"
      "       pa.nome_resp_tecnico XCONTATO_ZD04,\n"
      "       pa.email_resp_tecnico EMAIL_ZD05,\n"
      "       pa.fone_resp_tecnico FONE_ZD06,\n"
      "       c.id_cupom ID_CUPOM\n"
      "  FROM korva_pdv.cupom c\n"
      "  JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
      "  JOIN korva_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa\n"
      "  LEFT JOIN korva_pdv.cidade ce ON ce.codigo_cidade = e.codigo_cidade\n"
      "  LEFT JOIN korva_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
      "  LEFT JOIN korva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido\n"
      + kComprador +
      " WHERE c.id_cupom = :P_ID_CUPOM";
  return sql;
}

const std::string& TagsNFCeSomaTotais() {
  static const std::string sql =
      "SELECT CASE WHEN SUM(i.icms_base) = 0 OR (e.regime_tributario = 1 AND :PEXISTECST900 = 0) THEN '0.00'\n"
      "            ELSE " + Valor("NVL(SUM(CASE WHEN i.icms_cst IN " + kTributadas + " THEN i.icms_base END), 0)") + "\n"
      "       END VBC_W03,\n"
      "       " + Valor("NVL(SUM(CASE WHEN i.icms_cst IN " + kTributadas + " THEN i.icms_valor END), 0)") + " VICMS_W04,\n"
      "       " + Valor("NVL(SUM(CASE WHEN i.icms_cst IN " + kSubstituicao + " THEN i.icms_st_base END), 0)") +
      " VBCST_W05,\n"
      "       " + Valor("NVL(SUM(i.icms_st_valor), 0)") + " VST_W06,\n"
      "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN NULL ELSE '0.00' END VFCPST_W06A,\n"
      "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN NULL ELSE '0.00' END VFCPSTRET_W06B,\n"
      "       " + Valor("NVL(SUM(i.valor_bruto), 0)") + " VPROD_W07,\n"
      // A coupon's items carry no import tax.
      "       '0.00' VII_W11,\n"
      "       " + Valor("NVL(SUM(i.ipi_valor), 0)") + " VIPI_W12,\n"
      "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN NULL ELSE '0.00' END VIPIDEVOL_W12A,\n"
      "       " + Valor("NVL(SUM(i.pis_valor), 0)") + " VPIS_W13,\n"
      "       " + Valor("NVL(SUM(i.cofins_valor), 0)") + " VCOFINS_W14,\n"
      "       " + Valor("NVL(SUM(i.valor_acrescimo + i.valor_acrescimo_venda), 0)") + " VOUTRO_W15,\n"
      "       " + Valor("NVL(SUM(i.valor_desconto + i.valor_desconto_venda), 0)") + " VDESC_W10,\n"
      "       " + Valor("NVL(SUM(i.valor_bruto), 0) - NVL(SUM(i.valor_desconto), 0) - NVL(SUM(i.valor_desconto_venda), 0)"
                      " + NVL(SUM(i.icms_st_valor), 0) + NVL(SUM(i.valor_acrescimo), 0)"
                      " + NVL(SUM(i.valor_acrescimo_venda), 0) + NVL(SUM(i.ipi_valor), 0)") + " VNF_W16,\n"
      "       " + Valor("NVL(SUM(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos"
                      " ELSE i.valor_total_tributos END), 0)") + " vTotTrib_W16a,\n"
      "       " + Valor("NVL(SUM(i.valor_desoneracao_beneficio), 0)") + " vICMSDeson_W04a,\n"
      "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN NULL ELSE '0.00' END VFCP_W04H,\n"
      "       '0.00' VFRETE_W08,\n"
      "       '0.00' VSEG_W09,\n"
      "       9 MODFRETE_X02,\n"
      "       c.id_cupom ID_CUPOM\n"
      "  FROM korva_pdv.cupom c\n"
      "  JOIN korva_pdv.cupom_item i ON i.id_cupom = c.id_cupom\n"
      "  JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
      " WHERE c.id_cupom = :P_ID_CUPOM\n"
      " GROUP BY c.id_cupom, e.regime_tributario";
  return sql;
}

const std::string& TagsNFCeItem() {
  // The layout family of the item's coupon: the NF-e version for a coupon issued as NF-e, else
  // the NFC-e's; "3" for 3.xx, any other first character for 4.xx.
  const std::string v3 =
      "(SUBSTR(CASE WHEN c.tipo_nota = 'NFE' THEN pa.versao_xml ELSE pa.versao_xml_nfce END, 1, 1) = '3')";
  const std::string cst = "i.icms_cst";
  const std::string nfe = "(c.tipo_nota = 'NFE')";
  const std::string pisBase = "(i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))";
  const std::string cofinsBase =
      "(i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))";
  const std::string desconto = "NVL(i.valor_desconto, 0) + NVL(i.valor_desconto_venda, 0)";
  const std::string acrescimo = "NVL(i.valor_acrescimo, 0) + NVL(i.valor_acrescimo_venda, 0)";
  static const std::string sql =
      "SELECT ROWNUM NITEM_H02, x.*\n"
      "  FROM (SELECT CASE WHEN " + v3 + " THEN ' ' ELSE i.codigo_barra END CEAN_I03,\n"
      "               i.codigo_produto CPROD_I02,\n"
      "               CASE WHEN pa.identificacao_ambiente_nfce = 2 AND i.sequencial_ins =\n"
      "                         (SELECT MIN(p1.sequencial_ins) FROM korva_pdv.cupom_item p1 WHERE p1.id_cupom = i.id_cupom)\n"
      "                    THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
      "                    ELSE p.descricao END XPROD_I04,\n"
      "               CASE WHEN cf.codigo_ncm = '99' THEN cf.codigo_ncm\n"
      "                    ELSE LPAD(REPLACE(TRIM(cf.codigo_ncm), '.', ''), 8, '0') END NCM_I05,\n"
      "               LPAD(REPLACE(TRIM(cf.codigo_cest), '.', ''), 7, '0') CEST_I05c,\n"
      "               NULL indEscala_I05d,\n"
      "               NULL CNPJFab_I05e,\n"
      "               CASE WHEN " + v3 + " THEN NULL ELSE i.codigo_beneficio_icms END cBenef_I05f,\n"
      "               NULL EXTIPI_I06,\n"
      "               i.codigo_natureza_operacao CFOP_I08,\n"
      "               p.codigo_unidade_medida UCOM_I09,\n"
      "               " + Valor("i.quantidade", 4) + " QCOM_I10,\n"
      "               " + Valor("i.valor_unitario") + " VUNCOM_I10A,\n"
      "               " + Valor("i.valor_bruto") + " VPROD_I11,\n"
      "               CASE WHEN " + v3 + " THEN NULL ELSE i.codigo_barra END cEANTrib_I12,\n"
      "               p.codigo_unidade_medida UTRIB_I13,\n"
      "               " + Valor("i.quantidade", 4) + " QTRIB_I14,\n"
      "               " + Valor("i.valor_unitario") + " VUNTRIB_I14A,\n"
      "               CASE WHEN " + cst + " IN " + kTodas + " THEN DECODE(i.origem, 9, 0, i.origem) END ORIG_N11,\n"
      "               CASE WHEN " + cst + " IN " + kTodas + " AND " + cst + " NOT IN " + kSimples +
      " THEN SUBSTR(" + cst + ", 2, 2) END CST_N12,\n"
      "               CASE WHEN " + cst + " IN " + kTributadas + " THEN DECODE(i.origem, 9, 0, i.origem) END MODBC_N13,\n"
      "               CASE WHEN " + cst + " IN " + kReducao + " AND NVL(i.icms_reducao_base, 0) <> 0 THEN " +
      Valor("i.icms_reducao_base") + " END PREDBC_N14,\n"
      "               CASE WHEN " + cst + " IN " + kTributadas + " THEN " + Valor("i.icms_base") + " END VBC_N15,\n"
      "               CASE WHEN " + cst + " IN " + kTributadas + " THEN " + Valor("i.icms_aliquota") + " END PICMS_N16,\n"
      "               CASE WHEN " + cst + " IN " + kTributadas + " THEN " + Valor("i.icms_valor") + " END VICMS_N17,\n"
      "               NULL vBCFCP_N17a,\n"
      "               NULL pFCP_N17b,\n"
      "               NULL vFCP_N17c,\n"
      "               CASE WHEN " + cst + " IN " + kSubstituicao + " THEN '4' END MODBCST_N18,\n"
      "               CASE WHEN " + cst + " IN ('201', '202') THEN " + Valor("i.icms_st_margem") + " END PMVAST_N19,\n"
      "               CASE WHEN " + cst + " IN " + kSubstituicao + " THEN " + Valor("i.icms_st_base") + " END VBCST_N21,\n"
      "               CASE WHEN " + cst + " IN " + kSubstituicao + " THEN " + Valor("i.icms_aliquota") + " END PICMSST_N22,\n"
      "               CASE WHEN " + cst + " IN " + kSubstituicao + " THEN " + Valor("i.icms_st_valor") + " END VICMSST_N23,\n"
      "               NULL vBCFCPST_N23a,\n"
      "               NULL pFCPST_N23b,\n"
      "               NULL vFCPST_N23d,\n"
      "               NULL pST_N26a,\n"
      "               NULL vICMSSubstituto_N26b,\n"
      "               NULL vBCFCPSTRet_N27a,\n"
      "               NULL pFCPSTRet_N27b,\n"
      "               NULL vFCPSTRet_N27d,\n"
      "               CASE WHEN NOT " + v3 + " AND NVL(i.valor_desoneracao_beneficio, 0) > 0 AND " + cst + " IN " +
      kDesoneradas + " THEN " + Valor("i.valor_desoneracao_beneficio") + " END vICMSDeson_N28a,\n"
      "               CASE WHEN NOT " + v3 + " AND ((SUBSTR(" + cst +
      ", 2, 2) IN ('30', '40', '41', '51') AND NVL(i.valor_desoneracao_beneficio, 0) > 0)\n"
      "                                        OR (i.codigo_beneficio_icms IS NOT NULL AND NVL(i.valor_desoneracao_beneficio, 0) > 0\n"
      "                                            AND i.icms_modalidade IS NOT NULL))\n"
      "                    THEN i.icms_modalidade END MOTDESICMS_N28,\n"
      "               CASE WHEN " + cst + " IN " + kSimples + " THEN " + cst + " END CSOSN_N12A,\n"
      "               CASE WHEN " + cst + " IN ('101', '201', '900') AND NVL(i.icms_aliquota, 0) <> 0 THEN " +
      Valor("i.icms_aliquota") + " END PCREDSN_N29,\n"
      "               CASE WHEN " + cst + " IN ('101', '201', '900') AND NVL(i.icms_valor, 0) <> 0 THEN " +
      Valor("i.icms_valor") + " END VCREDICMSSN_N30,\n"
      // The IPI group (its framing code with it) only for an item that has IPI: the layout takes
      // no group of a framing code alone.
      "               CASE WHEN " + nfe + " AND NVL(i.ipi_valor, 0) > 0 THEN '999' END CENQ_O06,\n"
      "               CASE WHEN " + nfe + " AND NVL(i.ipi_valor, 0) > 0 THEN SUBSTR(i.ipi_cst, -2) END CST_O09,\n"
      "               CASE WHEN " + nfe + " AND NVL(i.ipi_valor, 0) > 0 THEN " + Valor("i.ipi_base") + " END vBC_O10,\n"
      "               CASE WHEN " + nfe + " AND NVL(i.ipi_valor, 0) > 0 THEN " + Valor("i.ipi_aliquota") + " END pIPI_O13,\n"
      "               CASE WHEN " + nfe + " AND NVL(i.ipi_valor, 0) > 0 THEN " + Valor("i.ipi_valor") + " END vIPI_O14,\n"
      "               i.pis_cst CST_Q06,\n"
      "               CASE WHEN " + pisBase + " THEN " + Valor("i.pis_base") + " END VBC_Q07,\n"
      "               CASE WHEN " + pisBase + " THEN " + Valor("i.pis_aliquota") + " END PPIS_Q08,\n"
      "               CASE WHEN " + pisBase + " OR i.pis_cst = '03' THEN " + Valor("i.pis_valor") + " END VPIS_Q09,\n"
      "               CASE WHEN i.pis_cst = '03' THEN " + Valor("i.quantidade") + " END QBCPROD_Q10,\n"
      "               CASE WHEN i.pis_cst = '03' THEN " + Valor("i.pis_valor") + " END VALIQPROD_Q11,\n"
      "               i.cofins_cst CST_S06,\n"
      "               CASE WHEN " + cofinsBase + " THEN " + Valor("i.cofins_base") + " END VBC_S07,\n"
      "               CASE WHEN " + cofinsBase + " THEN " + Valor("i.cofins_aliquota") + " END PCOFINS_S08,\n"
      "               CASE WHEN i.cofins_cst = '03' THEN " + Valor("i.quantidade") + " END QBCPROD_S09,\n"
      "               CASE WHEN i.cofins_cst = '03' THEN " + Valor("i.cofins_valor") + " END VALIQPROD_S10,\n"
      "               CASE WHEN " + cofinsBase + " OR i.cofins_cst = '03' THEN " + Valor("i.cofins_valor") +
      " END VCOFINS_S11,\n"
      "               CASE WHEN " + desconto + " <> 0 THEN " + Valor(desconto) + " END VDESC_I17,\n"
      "               CASE WHEN " + acrescimo + " <> 0 THEN " + Valor(acrescimo) + " END VOUTRO_I17A,\n"
      "               1 INDTOT_I17B,\n"
      "               " + Valor("CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos"
                              " ELSE NVL(i.valor_total_tributos, 0) END") + " vTotTrib_M02,\n"
      "               i.id_cupom ID_CUPOM\n"
      "          FROM korva_pdv.cupom_item i\n"
      "          JOIN korva_pdv.cupom c ON c.id_cupom = i.id_cupom\n"
      "          JOIN korva_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa\n"
      + kProduto +
      "         WHERE i.id_cupom = :P_ID_CUPOM\n"
      "         ORDER BY i.sequencial_ins, i.id_cupom_item) x";
  return sql;
}

const std::string& ParteNFCe() {
  const std::string codigo = "f.codigo_forma_pgto_sefaz";
  const std::string versao4 = "(SUBSTR(:PVERSAO_XML, 1, 1) >= '4')";
  // The card operator's CNPJ: the receipt's operator, else the last operator of the receipt's
  // network named after its card administrator, else the network's last operator.
  const std::string operadora =
      "NVL(op.cnpj, NVL((SELECT MAX(o.cnpj) FROM korva_pdv.operadora_cartao o WHERE o.rede = r.rede\n"
      "                      AND UPPER(o.descricao) LIKE '%' || UPPER(r.nome_administradora) || '%'),\n"
      "                   (SELECT o.cnpj FROM korva_pdv.operadora_cartao o WHERE o.id_operadora_cartao =\n"
      "                      (SELECT MAX(o2.id_operadora_cartao) FROM korva_pdv.operadora_cartao o2 WHERE o2.rede = r.rede))))";
  const std::string bandeira = "UPPER(NVL(op.descricao, r.nome_administradora))";
  struct Bandeira {
    const char* nome;
    const char* codigo;
  };
  static const Bandeira kBandeiras[] = {
      {"VISA", "01"},        {"MASTERCARD", "02"}, {"AMERICAN%EXPRESS", "03"}, {"SOROCRED", "04"},
      {"DINERS%CLUB", "05"}, {"ELO", "06"},        {"HIPERCARD", "07"},        {"AURA", "08"},
      {"CABAL", "09"},       {"ALELO", "10"},      {"BANES CARD", "11"},       {"CALCARD", "12"},
      {"CREDZ", "13"},       {"DISCOVER", "14"},   {"GOODCARD", "15"},         {"GREENCARD", "16"},
      {"HIPER", "17"},       {"JCB", "18"},        {"MAIS", "19"},             {"MAXVAN", "20"},
      {"POLICARD", "21"},    {"REDECOMPRAS", "22"}, {"SODEXO", "23"},          {"VALECARD", "24"},
      {"VEROCHEQUE", "25"},  {"VR", "26"},         {"TICKET", "27"},
  };
  std::string tBand = "CASE";
  for (const Bandeira& b : kBandeiras)
    tBand += std::string("\n                 WHEN ") + bandeira + " LIKE '%" + b.nome + "%' THEN '" + b.codigo + "'";
  tBand += "\n                 ELSE '99' END";
  static const std::string sql =
      "SELECT " + codigo + " tPag_YA02,\n"
      "       CASE WHEN " + Vigente("2020.006", "1.20") + " AND " + codigo +
      " = '99' THEN NVL(c.desc_meio_pagamento_sefaz, f.desc_meio_pagamento_sefaz) END xPag_YA02a,\n"
      "       CASE WHEN " + versao4 + " AND " + codigo + " = '01' THEN " + Valor("r.valor + NVL(c.valor_troco, 0)") +
      " ELSE " + Valor("r.valor") + " END vPag_YA03,\n"
      "       CASE WHEN " + kCartao + " THEN 1 WHEN " + codigo + " IN ('03', '04') THEN 2 END tpIntegra_YA04a,\n"
      "       CASE WHEN " + Vigente("2020.006", "1.10") + " THEN\n"
      "              CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED WHEN " + kCartao + " THEN " + operadora + " END\n"
      "       END CNPJ_YA05,\n"
      "       CASE WHEN " + kCartao + " THEN " + tBand + " END tBand_YA06,\n"
      "       CASE WHEN " + kCartao + " THEN r.protocolo_autorizacao END cAut_YA07,\n"
      "       CASE WHEN " + versao4 + " AND " + codigo + " = '01' THEN " + Valor("NVL(c.valor_troco, 0)") +
      " END vTroco_YA09,\n"
      "       c.id_cupom ID_CUPOM\n"
      "  FROM korva_pdv.cupom_recebimento r\n"
      "  JOIN korva_pdv.cupom c ON c.id_cupom = r.id_cupom\n"
      "  LEFT JOIN korva_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento\n"
      "  LEFT JOIN korva_pdv.operadora_cartao op ON op.id_operadora_cartao = r.id_operadora_cartao\n"
      " WHERE r.id_cupom = :P_ID_CUPOM\n"
      "   AND (" + kCartao + " OR r.origem = 'M' OR r.origem IS NULL)\n"
      " ORDER BY CASE WHEN r.origem = 'T' THEN 0 ELSE 1 END, r.id_cupom_recebimento";
  return sql;
}

const std::string& CartaoSemAutorizacao() {
  static const std::string sql =
      "SELECT r.valor VALOR, r.id_cupom_recebimento ID_CUPOM_RECEBIMENTO\n"
      "  FROM korva_pdv.cupom_recebimento r\n"
      " WHERE r.id_cupom = :P_ID_CUPOM\n"
      "   AND r.origem = 'T'\n"
      "   AND NOT " + kCartao + "\n"
      " ORDER BY r.id_cupom_recebimento";
  return sql;
}

const char* const kParteYB =
    "SELECT CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YB02,\n"
    "       CASE WHEN :ENVIOU_B25C = '1' THEN :ID_PERFIL END idCadIntTran_YB03,\n"
    "       'FIXO' CHAVE\n"
    "  FROM DUAL";

const char* const kTagsNFCeExtra =
    "SELECT korva_pdv.FORMAT_VALOR_NFCE(NVL(c.valor_troco, 0), 2) ValorTroco, c.id_cupom ID_CUPOM\n"
    "  FROM korva_pdv.cupom c WHERE c.id_cupom = :P_ID_CUPOM";

const char* const kExisteCST900 =
    "SELECT MAX(i.id_cupom) ID_CUPOM FROM korva_pdv.cupom_item i WHERE i.id_cupom = :P_ID_CUPOM AND i.icms_cst = '900'";

const char* const kDadosCupom =
    "SELECT c.codigo_empresa, NVL(m.codigo, '65') modelo, c.sequencial_categoria_pedido, c.email\n"
    "  FROM korva_pdv.cupom c\n"
    "  LEFT JOIN korva_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
    " WHERE c.id_cupom = :P_ID_CUPOM";

const char* const kCategoriaPedido =
    "SELECT cnpj_intermediador, identificacao_perfil FROM korva_pdv.categoria_pedido\n"
    " WHERE sequencial_categoria_pedido = :categoria";

const char* const kGravarTX2 = "UPDATE korva_pdv.cupom SET txt2 = :PTXT2 WHERE id_cupom = :PID_CUPOM";

}  // namespace korva::edoc::sql_nfce
