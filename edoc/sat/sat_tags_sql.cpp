/*
 * Holds the SQL that supplies a SAT coupon: two fixed queries for the point of sale's settings,
 * and three tag queries for the coupon's head, its items and its payments. The tag queries are put
 * together from fragments shared with the other coupon documents and rely on the table aliases
 * those use, such as c, i, pnfe and ccli. Their columns are named after the tags they fill, and
 * the '#FIM TAGS#' column closes the tags, with the row's own id after it.
 */
#include "edoc/sat/sat_tags_sql.h"

#include "edoc/pdv/cupom_sql.h"

namespace korva::edoc::sql_sat {

namespace {

using namespace sql_cupom;

// Needs the alias pnfe in the query around it. When the company has no settings row the comparison
// is null, so a CASE on it takes the ELSE branch with the real identifiers. The brackets keep it
// whole inside a longer condition.
const std::string kTeste = "(pnfe.identificacao_ambiente_nfce = 2)";

// The situations with a CST of their own: every one but the Simples Nacional ones.
const std::string kListaB = "('000','010','020','030','040','041','050','051','060','070','090','100','110','120',"
                            "'130','140','141','150','151','160','170','190','200','210','220','230','240','241',"
                            "'250','251','260','270','290')";

}  // namespace

// Only the point of sale is an inner join; the other tables are left joins, so a missing customer
// or settings row leaves nulls and does not lose the coupon. The address comes entirely from the
// rural property when the coupon names one, otherwise entirely from the customer, so the two are
// never mixed. NVL gives a null cpf the value it is compared with, and informado_cliente is then
// 0.
const char* const kPdvCupom = R"(SELECT c.sequencial_pdv,
       c.numero_cupom,
       c.chave_acesso,
       c.situacao,
       c.criacao_user,
       c.tipo_emissao_nfce,
       pdv.nfce_impressora,
       pdv.sat_serie,
       pdv.sat_porta,
       pdv.sat_ip,
       pdv.sat_versao,
       pdv.sat_sign_ac,
       pdv.forma_impressao,
       pnfe.sat_delimitador,
       pnfe.cnpj_software_house,
       pe.sat_id_modelo_documento,
       CASE WHEN NVL(c.cpf, '00000000000') = '00000000000' THEN 0 ELSE 1 END informado_cliente,
       CASE WHEN c.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END cli_end,
       CASE WHEN c.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END cli_bairro,
       INITCAP(CASE WHEN c.id_propriedade_rural IS NOT NULL THEN cpr.nome ELSE ccli.nome END) cli_muni,
       CASE WHEN c.id_propriedade_rural IS NOT NULL THEN cpr.uf ELSE ccli.uf END cli_uf,
       korva_pdv.so_numero(e.cgc) cnpj,
       pnfe.edoc_grupo,
       pnfe.edoc_usuario,
       pnfe.edoc_senha
  FROM korva_pdv.cupom c
  JOIN korva_pdv.pdv pdv ON pdv.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN korva_pdv.parametros pnfe ON pnfe.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.cliente cli ON cli.id_cliente = c.id_cliente
  LEFT JOIN korva_pdv.cidade ccli ON ccli.codigo_cidade = cli.codigo_cidade
  LEFT JOIN korva_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
  LEFT JOIN korva_pdv.cidade cpr ON cpr.codigo_cidade = pr.codigo_cidade
 WHERE c.id_cupom = :id_cupom)";

// Serves operations that have a point of sale but no coupon. Its columns have the same names as in
// kPdvCupom, so a reader can take either result; a column renamed in one should be renamed in the
// other.
const char* const kParametroPdv = R"(SELECT pdv.sat_porta,
       pdv.sat_ip,
       pdv.sequencial_pdv,
       pdv.nfce_impressora,
       pdv.sat_serie,
       pdv.forma_impressao,
       korva_pdv.so_numero(e.cgc) cnpj,
       pnfe.sat_delimitador,
       pnfe.edoc_grupo,
       pnfe.edoc_usuario,
       pnfe.edoc_senha
  FROM korva_pdv.pdv pdv
  LEFT JOIN korva_pdv.parametros pnfe ON pnfe.codigo_empresa = pdv.codigo_empresa
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = pdv.codigo_empresa
 WHERE pdv.sequencial_pdv = :sequencial_pdv)";

// Gives one row for the coupon's head. The buyer's document fills one of two tags: the rural
// property's CNPJ goes to E02 when there is one; otherwise 14 digits go to E02 and fewer to E03.
// Buyers whose state is 'EX' get neither from their own document. NVL(ccli.uf, '-') matters there,
// because a null state compared with 'EX' would be neither true nor false and would drop the
// document.
const std::string& TagsSAT() {
  // Built on the first call and kept, so the returned reference stays valid. The pieces include
  // strings set up at program start, so this must not be called while another file's globals are
  // still being built. The tax total W22 uses valor_aproximado_tributos when above 0 and else
  // valor_total_tributos, item by item, the same choice as M02 in TagsSatItem; change both
  // together.
  static const std::string sql =
      "SELECT TRIM(pdv.sat_versao) versaoDadosEnt_A03,\n"
      "       CASE WHEN " + kTeste + " THEN '22222222222222' ELSE pnfe.cnpj_software_house END CNPJ_B11,\n"
      "       TRIM(pdv.sat_sign_ac) signAC_B12,\n"
      "       LPAD(pdv.sequencial_pdv, 3, '0') numeroCaixa_B14,\n"
      "       CASE WHEN " + kTeste + " THEN '11111111111111' ELSE LPAD(korva_pdv.so_numero(e.cgc), 14, '0') END CNPJ_C02,\n"
      "       CASE WHEN " + kTeste + " THEN '111111111111' ELSE NVL(korva_pdv.so_numero(e.inscricao_estadual), ' ') END IE_C12,\n"
      "       ' ' IM_C13,\n"
      "       ' ' cRegTribISSQN_C15,\n"
      "       'N' indRatISSQN_C16,\n"
      "       CASE WHEN pr.cnpj IS NULL THEN\n"
      "              CASE WHEN LENGTH(" + kCpf + ") = 14 AND NOT " + kSemConsumidor +
      " AND NVL(ccli.uf, '-') <> 'EX' THEN " + kCpf + " ELSE ' ' END\n"
      "            WHEN NOT " + kSemConsumidor + " THEN korva_pdv.so_numero(pr.cnpj)\n"
      "       END CNPJ_E02,\n"
      "       CASE WHEN pr.cnpj IS NULL AND LENGTH(" + kCpf + ") < 14 AND NOT " + kSemConsumidor +
      " AND NVL(ccli.uf, '-') <> 'EX' THEN " + kCpf + " END CPF_E03,\n"
      "       cli.razao_social XNOME_E04,\n"
      "       " + Endereco("TRIM(pr.endereco)", "TRIM(cli.endereco)") + " xLgr_G02,\n"
      "       " + Endereco("NVL(TRIM(pr.numero), 'S/N')", "NVL(TRIM(cli.numero), 'S/N')") + " nro_G03,\n"
      "       NULL xCpl_G04,\n"
      "       " + Endereco("pr.bairro", "cli.bairro") + " xBairro_G05,\n"
      "       " + Endereco("INITCAP(cpr.nome)", "INITCAP(ccli.nome)") + " xMun_G06,\n"
      "       " + Endereco("cpr.uf", "ccli.uf") + " UF_G07,\n"
      "       " + Valor("(SELECT NVL(SUM(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos"
                      " ELSE NVL(i.valor_total_tributos, 0) END), 0) FROM korva_pdv.cupom_item i"
                      " WHERE i.id_cupom = c.id_cupom)") + " vCFeLei12741_W22,\n"
      "       '#FIM TAGS#' FIM,\n"
      "       c.id_cupom\n"
      "  FROM korva_pdv.cupom c\n"
      "  JOIN korva_pdv.pdv pdv ON pdv.sequencial_pdv = c.sequencial_pdv\n"
      "  LEFT JOIN korva_pdv.parametros pnfe ON pnfe.codigo_empresa = c.codigo_empresa\n"
      "  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
      + kComprador +
      " WHERE c.id_cupom = :P_ID_CUPOM";
  return sql;
}

// The items are sorted in the inner query and numbered in the outer one, because Oracle assigns
// ROWNUM before an ORDER BY of the same level. Numbered inside, nItem would not follow the order
// of sequencial_ins.
const std::string& TagsSatItem() {
  const std::string cst = "i.icms_cst";
  // True when PIS or COFINS is worked out from a base and a rate. '01' passes by the first part
  // and '49' by the second, while '03' and '06' fail both. A null situation fails too, so the base
  // and rate columns stay null.
  const std::string base = "(%1 IN ('01', '02') OR %1 NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))";
  auto comBase = [&](const std::string& coluna) {
    std::string condicao = base;
    // Puts the column name in both places of the pattern. The search starts again from the
    // beginning each time, so a column text holding "%1" itself would never let the loop end.
    for (size_t p = condicao.find("%1"); p != std::string::npos; p = condicao.find("%1")) condicao.replace(p, 2, coluna);
    return condicao;
  };
  // NVL stands on each part because one null would make the whole sum null: null plus 2.00 has to
  // give 2.00. The text has no outer brackets, which is enough before "<> 0" since the addition
  // binds tighter, but not next to a product.
  const std::string desconto = "NVL(i.valor_desconto, 0) + NVL(i.valor_desconto_venda, 0)";
  const std::string acrescimo = "NVL(i.valor_acrescimo, 0) + NVL(i.valor_acrescimo_venda, 0)";
  // The ICMS situation decides which tags are filled: '060' is in kListaB and gives CST '60', its
  // last two digits. PIS and COFINS situation '03' fills the quantity tags, and comBase is false
  // for it, so base and quantity never appear together. Their rates are divided by 100, so 1.65 is
  // sent as 0.0165 and needs the four places asked of Valor; the ICMS rate goes undivided. An NCM
  // of '99' stays as it is, others lose their dots and are filled to eight digits.
  static const std::string sql =
      "SELECT ROWNUM nItem_H02, x.*\n"
      "  FROM (SELECT i.codigo_produto cProd_I02,\n"
      "               NULL cEAN_I03,\n"
      "               p.descricao xProd_I04,\n"
      "               CASE WHEN cf.codigo_ncm = '99' THEN cf.codigo_ncm\n"
      "                    ELSE LPAD(TRIM(REPLACE(cf.codigo_ncm, '.', '')), 8, '0') END NCM_I05,\n"
      "               LPAD(TRIM(REPLACE(cf.codigo_cest, '.', '')), 7, '0') CEST_I05C,\n"
      "               i.codigo_natureza_operacao CFOP_I06,\n"
      "               p.codigo_unidade_medida uCom_I07,\n"
      "               " + Valor("i.quantidade", 4) + " qCom_I08,\n"
      "               " + Valor("i.valor_unitario") + " vUnCom_I09,\n"
      "               'A' indRegra_I11,\n"
      "               CASE WHEN " + desconto + " <> 0 THEN " + Valor(desconto) + " END vDesc_I12,\n"
      "               CASE WHEN " + acrescimo + " <> 0 THEN " + Valor(acrescimo) + " END vOutro_I13,\n"
      "               " + Valor("CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos"
                              " ELSE NVL(i.valor_total_tributos, 0) END") + " VITEM12741_M02,\n"
      "               CASE WHEN " + cst + " IN " + kTodas + " THEN TO_CHAR(DECODE(i.origem, 9, 0, i.origem)) END Orig_N06,\n"
      "               CASE WHEN " + cst + " IN " + kListaB + " THEN SUBSTR(" + cst + ", -2) END CST_N07,\n"
      "               CASE WHEN " + cst + " IN " + kTributadas + " THEN " + Valor("i.icms_aliquota") + " END pICMS_N08,\n"
      // The Simples Nacional situation is the three-digit CSOSN.
      "               CASE WHEN " + cst + " IN " + kSimples + " THEN " + cst + " END CSOSN_N10,\n"
      "               i.pis_cst CST_Q07,\n"
      "               CASE WHEN " + comBase("i.pis_cst") + " THEN " + Valor("i.pis_base") + " END vBC_Q08,\n"
      "               CASE WHEN " + comBase("i.pis_cst") + " THEN " + Valor("i.pis_aliquota / 100", 4) + " END pPIS_Q09,\n"
      "               CASE WHEN i.pis_cst = '03' THEN TO_CHAR(i.quantidade) END qBCProd_Q11,\n"
      "               CASE WHEN i.pis_cst = '03' THEN " + Valor("i.pis_valor") + " END vAliqProd_Q12,\n"
      "               i.cofins_cst CST_S07,\n"
      "               CASE WHEN " + comBase("i.cofins_cst") + " THEN " + Valor("i.cofins_base") + " END vBC_S08,\n"
      "               CASE WHEN " + comBase("i.cofins_cst") + " THEN " + Valor("i.cofins_aliquota / 100", 4) +
      " END pCOFINS_S09,\n"
      "               CASE WHEN i.cofins_cst = '03' THEN " + Valor("i.quantidade") + " END qBCProd_S11,\n"
      "               CASE WHEN i.cofins_cst = '03' THEN " + Valor("i.cofins_valor") + " END vAliqProd_S12,\n"
      "               NULL vDeducISSQN_U02,\n"
      "               NULL vAliq_U04,\n"
      "               NULL cMunFG_U06,\n"
      "               NULL cListServ_U07,\n"
      "               NULL cServTribMun_U08,\n"
      "               NULL cNatOp_U09,\n"
      "               NULL indIncFisc_U10,\n"
      "               NULL infAdProd_V01,\n"
      "               '#FIM TAGS#' FIM,\n"
      "               i.id_cupom_item\n"
      "          FROM korva_pdv.cupom_item i\n"
      + kProduto +
      "         WHERE i.id_cupom = :P_ID_CUPOM\n"
      "         ORDER BY i.sequencial_ins, i.id_cupom_item) x";
  // The text holds no coupon data, only the :P_ID_CUPOM parameter, so one copy serves all coupons.
  return sql;
}

// Joins three groups of payments and sorts by group: the kCartao ones, the manual ones (origem 'M'
// or null) with a code other than '01', and last the manual ones with '01'. The last group adds
// the coupon's change to the amount, so a stored 80.00 with 20.00 of change is sent as 100.00, the
// sum handed over.
const std::string& TagsRecebCupom() {
  const std::string codigo = "f.codigo_forma_pgto_sefaz";
  // NVL(codigo, '-') keeps payments whose form has no code: null compared with '01' would be
  // unknown and lose the row. The first two groups use a left join for the same reason, while the
  // third can join directly as it needs the code '01'. The outer select leaves out ordem, so the
  // sort key does not show up among the tag columns.
  static const std::string sql =
      "SELECT x.cMP_WA03, x.vMP_WA04, NULL cAdmC_WA05, '#FIM TAGS#' FIM, x.id_cupom_recebimento\n"
      "  FROM (SELECT 1 ordem, " + codigo + " cMP_WA03, " + Valor("r.valor") + " vMP_WA04, r.id_cupom_recebimento\n"
      "          FROM korva_pdv.cupom_recebimento r\n"
      "          LEFT JOIN korva_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento\n"
      "         WHERE r.id_cupom = :P_ID_CUPOM AND " + kCartao + " AND NVL(" + codigo + ", '-') <> '01'\n"
      "        UNION ALL\n"
      "        SELECT 2, " + codigo + ", " + Valor("r.valor") + ", r.id_cupom_recebimento\n"
      "          FROM korva_pdv.cupom_recebimento r\n"
      "          LEFT JOIN korva_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento\n"
      "         WHERE r.id_cupom = :P_ID_CUPOM AND (r.origem = 'M' OR r.origem IS NULL) AND NVL(" + codigo +
      ", '-') <> '01'\n"
      "        UNION ALL\n"
      "        SELECT 3, " + codigo + ", " + Valor("r.valor + NVL(c.valor_troco, 0)") + ", r.id_cupom_recebimento\n"
      "          FROM korva_pdv.cupom_recebimento r\n"
      "          JOIN korva_pdv.cupom c ON c.id_cupom = r.id_cupom\n"
      "          JOIN korva_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento\n"
      "         WHERE r.id_cupom = :P_ID_CUPOM AND (r.origem = 'M' OR r.origem IS NULL) AND " + codigo + " = '01') x\n"
      " ORDER BY x.ordem, x.id_cupom_recebimento";
  // The coupon id stands in each of the three groups, so a group added later has to filter on
  // :P_ID_CUPOM as well.
  return sql;
}

}  // namespace korva::edoc::sql_sat
