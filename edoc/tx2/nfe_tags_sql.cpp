#include "edoc/tx2/nfe_tags_sql.h"

#include <vector>

namespace korva::edoc::sql_tx2 {
namespace {

// An amount as the XML carries it: decimal point, `decimals` places, no thousands separator.
// The model's "." is the point itself whatever the session's decimal character, so no REPLACE
// of the session's comma is needed on each of the items' many amounts.
std::string Numero(const std::string& expressao, int decimals) {
  return "TO_CHAR(" + expressao + ", 'FM9999999999990." + std::string(decimals, '0') + "')";
}

constexpr const char* kChave = " /* Chave - Não gera tag - Sempre deixar na ultima coluna */";

// One column of the note query: its field id and its value in the branch of layout 4 and later
// and in the branch of layout 3.x (NULL where that layout lacks the field).
struct TColunaNota {
  const char* campo;
  std::string versao4;
  std::string versao3;
};

// ICMS base and value go as "0" for a simple-taxation issuer without a CSOSN 900 item, and for
// a note with a single-phase item.
const std::string kIcmsZerado = "((v.crt_emit = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1)";
// Vehicle and trailer plates only where the authority accepts them: same town when the company
// leaves plates out of intercity operations, else exports and same-state destinations.
const std::string kComPlacas =
    "(CASE WHEN :NAO_ENVIA_TRANSP <> 0 THEN DECODE(v.cmun_dest, v.cmun_emit, 1, 0)"
    " WHEN v.uf_dest = 'EX' OR v.uf_dest = v.uf_emit THEN 1 ELSE 0 END) = 1";
const std::string kEnviaCSRT =
    "(NVL(p.envia_hash_resp_tecnico, 0) = 1"
    " AND korva_pdv.DataVigenciaNotaTecnica('2020.005', v.codigo_empresa, v.modelo, 1, :AMBIENTE) <= SYSDATE)";

std::vector<TColunaNota> ColunasNota() {
  auto both = [](const char* campo, const std::string& valor) { return TColunaNota{campo, valor, valor}; };
  auto only4 = [](const char* campo, const std::string& valor) { return TColunaNota{campo, valor, "NULL"}; };
  return {
      both("versao_A02", "NVL(pe.versao_xml, '4.00')"),
      both("ID_A03", "v.id_nfe"),
      both("cUF_B02", "v.cuf"),
      both("cNF_B03", "v.cnf"),
      both("natOp_B04", "v.natop"),
      {"indPag_B05", "NULL", "v.indpag"},
      both("mod_B06", "v.modelo"),
      both("serie_B07", "v.serie"),
      both("nNF_B08", "v.numero"),
      both("dhEmi_B09", "v.dhemi"),
      both("dhSaiEnt_B10", "v.dhsaient"),
      both("tpNF_B11", "v.tpnf"),
      both("cMunFG_B12", "v.cmunfg"),
      both("tpImp_B21", "1"),
      both("tpEmis_B22", "v.tpemis"),
      both("cDV_B23", "v.cdv"),
      both("tpAmb_B24", "DECODE(:AMBIENTE, 'H', 2, 1)"),
      both("finNFe_B25", "v.finnfe"),
      both("indFinal_B25a", "v.indfinal"),
      both("indPres_B25b", "v.indpres"),
      only4("indIntermed_b25c", "v.indintermed"),
      both("procEmi_B26", "0"),
      both("verProc_B27", "'Korva'"),
      both("dhCont_B28", "v.dhcont"),
      both("xJust_B29", "v.xjust"),
      both("CNPJ_C02", "DECODE(v.tipo_pessoa_emit, 'F', NULL, v.cnpj_emit)"),
      both("CPF_C02a", "DECODE(v.tipo_pessoa_emit, 'F', v.cnpj_emit, NULL)"),
      both("xNome_C03", "v.xnome_emit"),
      both("xFant_C04", "v.xfant_emit"),
      both("xLgr_C06", "v.xlgr_emit"),
      both("nro_C07", "v.nro_emit"),
      both("xCpl_C08", "v.xcpl_emit"),
      both("xBairro_C09", "v.xbairro_emit"),
      both("cMun_C10", "v.cmun_emit"),
      both("xMun_C11", "v.xmun_emit"),
      both("UF_C12", "v.uf_emit"),
      both("CEP_C13", "v.cep_emit"),
      both("cPais_C14", "1058"),
      both("xPais_C15", "'BRASIL'"),
      both("fone_C16", "v.fone_emit"),
      both("IE_C17", "v.ie_emit"),
      both("IEST_C18", "v.iest_emit"),
      both("CRT_C21", "v.crt_emit"),
      both("CNPJ_E02",
           "CASE WHEN v.uf_dest = 'EX' OR v.cnpj_cpf_dest IS NULL THEN ' '"
           " WHEN LENGTH(v.cnpj_cpf_dest) = 14 THEN v.cnpj_cpf_dest END"),
      both("CPF_E03", "CASE WHEN v.uf_dest <> 'EX' AND LENGTH(v.cnpj_cpf_dest) = 11 THEN v.cnpj_cpf_dest END"),
      both("idEstrangeiro_E03a", "CASE WHEN v.uf_dest = 'EX' THEN NVL(v.idestrangeiro_dest, ' ') END"),
      both("xNome_E04",
           "CASE WHEN :AMBIENTE = 'H' THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'"
           " ELSE NVL(v.xnome_dest, c.razao_social) END"),
      both("indIEDest_E16a", "v.indiedest"),
      both("xLgr_E06", "v.xlgr_dest"),
      both("nro_E07", "v.nro_dest"),
      both("xCpl_E08", "v.xcpl_dest"),
      both("xBairro_E09", "v.xbairro_dest"),
      both("cMun_E10", "v.cmun_dest"),
      both("xMun_E11", "v.xmun_dest"),
      both("UF_E12", "v.uf_dest"),
      both("CEP_E13", "v.cep_dest"),
      both("cPais_E14", "v.cpais_dest"),
      both("xPais_E15", "v.xpais_dest"),
      both("fone_E16", "v.fone_dest"),
      both("IE_E17", "v.ie_dest"),
      both("ISUF_E18", "v.isuf_dest"),
      both("email_E19", "v.email_dest"),
      both("vBC_W03", "CASE WHEN " + kIcmsZerado + " THEN '0' ELSE v.vbc END"),
      both("vICMS_W04",
           "CASE WHEN " + kIcmsZerado + " THEN '0' WHEN :existeCST51 = 1 THEN v.vicms_devido ELSE v.vicms END"),
      both("vICMSDeson_W04a", "v.vicmsdeson"),
      both("vBCST_W05", "v.vbcst"),
      both("vST_W06", "v.vst"),
      only4("vFCPST_W06a", "v.vfcpst"),
      only4("vFCPSTRet_W06b", "v.vfcpstret"),
      only4("qBCMono_W06c", "DECODE(:existeCSTMonofasica, 1, v.qbcmono, NULL)"),
      only4("vICMSMono_W06d", "DECODE(:existeCSTMonofasica, 1, v.vicmsmono, NULL)"),
      only4("qBCMonoReten_W06e", "DECODE(:existeCSTMonofasica, 1, v.qbcmonoreten, NULL)"),
      only4("vICMSMonoReten_W06f", "DECODE(:existeCSTMonofasica, 1, v.vicmsmonoreten, NULL)"),
      only4("qBCMonoRet_W06g", "DECODE(:existeCSTMonofasica, 1, v.qbcmonoret, NULL)"),
      only4("vICMSMonoRet_W06h", "DECODE(:existeCSTMonofasica, 1, v.vicmsmonoret, NULL)"),
      both("vProd_W07", "v.vprod"),
      both("vFrete_W08", "v.vfrete"),
      both("vSeg_W09", "v.vseg"),
      both("vDesc_W10", "v.vdesc"),
      both("vII_W11", "v.vii"),
      both("vIPI_W12", "v.vipi"),
      only4("vIPIDevol_W12a", "v.vipidevol"),
      both("vPIS_W13", "v.vpis"),
      both("vCOFINS_W14", "v.vcofins"),
      both("vOutro_W15", "v.voutro"),
      both("vNF_W16", "v.vnf"),
      both("vTotTrib_W16a", "v.vtottrib"),
      both("modFrete_X02", "v.modfrete"),
      both("CNPJ_X04", "CASE WHEN LENGTH(v.cnpj_cpf_transp) = 14 THEN v.cnpj_cpf_transp END"),
      both("CPF_X05", "CASE WHEN LENGTH(v.cnpj_cpf_transp) = 11 THEN v.cnpj_cpf_transp END"),
      both("xNome_X06", "v.xnome_transp"),
      both("IE_X07", "v.ie_transp"),
      both("xEnder_X08", "v.xender_transp"),
      both("xMun_X09", "v.xmun_transp"),
      both("UF_X10", "v.uf_transp"),
      // A vehicle's state and RNTRC go with its plate: the layout's group of a vehicle begins with it.
      both("placa_X19", "CASE WHEN " + kComPlacas + " THEN v.placa_veic END"),
      both("UF_X20", "CASE WHEN " + kComPlacas + " AND v.placa_veic IS NOT NULL THEN v.uf_veic END"),
      both("RNTC_X21", "CASE WHEN " + kComPlacas + " AND v.placa_veic IS NOT NULL THEN v.rntc_veic END"),
      both("placa_X23", "CASE WHEN " + kComPlacas + " THEN v.placa_reboque END"),
      both("UF_X24", "CASE WHEN " + kComPlacas + " AND v.placa_reboque IS NOT NULL THEN v.uf_reboque END"),
      both("qVol_X27", "v.qvol"),
      both("esp_X28", "v.esp"),
      both("marca_X29", "v.marca"),
      both("nVol_X30", "v.nvol"),
      both("pesoL_X31", "v.pesol"),
      both("pesoB_X32", "v.pesob"),
      both("nLacre_X34", "v.nlacre"),
      both("infCpl_Z03", "v.infcpl"),
      both("impressora", ":impressora_edoc"),
      both("idDest_B11a", "CASE WHEN v.uf_dest = 'EX' THEN 3 WHEN v.uf_dest = v.uf_emit THEN 1 ELSE 2 END"),
      both("vFCPUFDest_W04c", "v.vfcpufdest"),
      both("vICMSUFDest_W04e", "v.vicmsufdest"),
      both("vICMSUFRemet_W04g", "v.vicmsufremet"),
      only4("vFCP_W04h", "v.vfcp"),
      both("vServ_X12", "v.vserv_ret"),
      both("vBCRet_X13", "v.vbc_ret"),
      both("pICMSRet_X14", "v.picms_ret"),
      both("vICMSRet_X15", "v.vicms_ret"),
      both("CFOP_X16", "v.cfop_ret"),
      both("cMunFG_X17", "v.cmunfg_ret"),
      only4("CNPJ_ZD02", "v.cnpj_resp"),
      only4("XCONTATO_ZD04", "v.xcontato_resp"),
      only4("EMAIL_ZD05", "v.email_resp"),
      only4("FONE_ZD06", "v.fone_resp"),
      only4("idCSRT_ZD08", "CASE WHEN " + kEnviaCSRT + " THEN LPAD(p.id_csrt_resp_tecnico, 2, '0') END"),
      only4("hashCSRT_ZD09", "CASE WHEN " + kEnviaCSRT + " THEN :hashCSRT END"),
  };
}

std::string RamoNota(bool versao3) {
  std::string sql = "SELECT ";
  for (const TColunaNota& coluna : ColunasNota())
    sql += (versao3 ? coluna.versao3 : coluna.versao4) + " " + coluna.campo + ",\n       ";
  sql += std::string("v.id_nota") + kChave + "\n";
  sql +=
      "  FROM korva_nfe.vw_nfe2 v, korva_nfe.parametros p, korva_nfe.parametros_emissao pe, korva_fis.empresa e,\n"
      "       korva_ven.entidade c\n"
      " WHERE v.id_nota = :id_nota\n"
      "   AND v.visualizar = 1\n"
      "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
      "   AND pe.codigo_empresa(+) = v.codigo_empresa\n"
      "   AND e.codigo_empresa = v.codigo_empresa\n"
      "   AND c.id_entidade(+) = v.id_entidade_dest\n";
  sql += versao3 ? "   AND SUBSTR(NVL(pe.versao_xml, '4.00'), 1, 1) = '3'\n"
                 : "   AND SUBSTR(NVL(pe.versao_xml, '4.00'), 1, 1) <> '3'\n";
  return sql;
}

std::string ItensNota() {
  // CEST goes with the technical note that created it; the CST of a normal-regime issuer is the
  // two digits after the origin, a simple-taxation issuer sends the CSOSN. The item's number
  // (nItem_H02) is its place in this order: the writer counts it, which spares the database a
  // window over every column of every item.
  return
      "SELECT i.codigo_produto cProd_I02,\n"
      "       NVL(i.codigo_barras, 'SEM GTIN') cEAN_I03,\n"
      "       i.descricao xProd_I04,\n"
      "       i.ncm NCM_I05,\n"
      "       CASE WHEN korva_pdv.DataVigenciaNotaTecnica('2015.003', :EMPRESA, :MODELO_DOC, 1, :AMBIENTE) <= SYSDATE\n"
      "            THEN i.cest END CEST_I05c,\n"
      "       i.ex_tipi EXTIPI_I06,\n"
      "       i.cfop CFOP_I08,\n"
      "       i.unidade_medida uCom_I09,\n"
      "       " + Numero("i.quantidade", 4) + " qCom_I10,\n"
      "       " + Numero("i.valor_unitario", 10) + " vUnCom_I10a,\n"
      "       " + Numero("NVL(i.valor_total, 0)", 2) + " vProd_I11,\n"
      "       NVL(i.codigo_barras_tributavel, NVL(i.codigo_barras, 'SEM GTIN')) cEANTrib_I12,\n"
      "       NVL(i.unidade_tributavel, i.unidade_medida) uTrib_I13,\n"
      "       " + Numero("NVL(i.quantidade_tributavel, i.quantidade)", 4) + " qTrib_I14,\n"
      "       " + Numero("NVL(i.valor_unitario_tributavel, i.valor_unitario)", 10) + " vUnTrib_I14a,\n"
      "       " + Numero("DECODE(i.valor_frete, 0, NULL, i.valor_frete)", 2) + " vFrete_I15,\n"
      "       " + Numero("DECODE(i.valor_seguro, 0, NULL, i.valor_seguro)", 2) + " vSeg_I16,\n"
      "       " + Numero("DECODE(i.valor_desconto, 0, NULL, i.valor_desconto)", 2) + " vDesc_I17,\n"
      "       " + Numero("DECODE(i.valor_outras_despesas, 0, NULL, i.valor_outras_despesas)", 2) + " vOutro_I17a,\n"
      "       NVL(i.compoe_total, 1) indTot_I17b,\n"
      "       i.pedido_compra xPed_I60,\n"
      "       i.item_pedido_compra nItemPed_I61,\n"
      "       " + Numero("i.valor_total_tributos", 2) + " vTotTrib_M02,\n"
      "       NVL(i.origem_mercadoria, SUBSTR(i.cst_icms, 1, 1)) orig_N11,\n"
      "       DECODE(n.emit_crt, 1, NULL, SUBSTR(i.cst_icms, 2, 2)) CST_N12,\n"
      "       DECODE(n.emit_crt, 1, i.cst_icms, NULL) CSOSN_N12a,\n"
      "       i.modalidade_icms modBC_N13,\n"
      "       " + Numero("i.aliquota_reducao", 4) + " pRedBC_N14,\n"
      "       " + Numero("i.base_icms", 2) + " vBC_N15,\n"
      "       " + Numero("i.aliquota_icms", 4) + " pICMS_N16,\n"
      "       " + Numero("i.valor_icms", 2) + " vICMS_N17,\n"
      "       i.modalidade_icms_st modBCST_N18,\n"
      "       " + Numero("i.mva_st", 4) + " pMVAST_N19,\n"
      "       " + Numero("i.aliquota_reducao_st", 4) + " pRedBCST_N20,\n"
      "       " + Numero("i.base_icms_st", 2) + " vBCST_N21,\n"
      "       " + Numero("i.aliquota_icms_st", 4) + " pICMSST_N22,\n"
      "       " + Numero("i.valor_icms_st", 2) + " vICMSST_N23,\n"
      "       i.enquadramento_ipi cEnq_O06,\n"
      "       i.cst_ipi CST_O09,\n"
      "       " + Numero("i.base_ipi", 2) + " vBC_O10,\n"
      "       " + Numero("i.aliquota_ipi", 4) + " pIPI_O13,\n"
      "       " + Numero("i.valor_ipi", 2) + " vIPI_O14,\n"
      "       " + Numero("i.base_ii", 2) + " vBC_P02,\n"
      "       " + Numero("i.despesas_aduaneiras", 2) + " vDespAdu_P03,\n"
      "       " + Numero("i.valor_ii", 2) + " vII_P04,\n"
      "       " + Numero("i.valor_iof", 2) + " vIOF_P05,\n"
      "       i.cst_pis CST_Q06,\n"
      "       " + Numero("i.base_pis", 2) + " vBC_Q07,\n"
      "       " + Numero("i.aliquota_pis", 4) + " pPIS_Q08,\n"
      "       " + Numero("i.valor_pis", 2) + " vPIS_Q09,\n"
      "       i.cst_cofins CST_S06,\n"
      "       " + Numero("i.base_cofins", 2) + " vBC_S07,\n"
      "       " + Numero("i.aliquota_cofins", 4) + " pCOFINS_S08,\n"
      "       " + Numero("i.valor_cofins", 2) + " vCOFINS_S11,\n"
      "       i.informacoes_adicionais infAdProd_V01,\n"
      "       i.id_item_nota" + kChave + "\n"
      "  FROM korva_nfe.item_nota i, korva_nfe.nota_fiscal n\n"
      " WHERE i.id_nota_fiscal = :id_nota_fiscal\n"
      "   AND n.id_nota_fiscal = i.id_nota_fiscal\n"
      " ORDER BY i.numero_item, i.id_item_nota";
}

}  // namespace

const std::string& TagsNFe() {
  static const std::string sql = RamoNota(true) + "UNION\n" + RamoNota(false);
  return sql;
}

const std::string& TagsNFeItem() {
  static const std::string sql = ItensNota();
  return sql;
}

const char* const kExisteCST900 =
    "SELECT MAX(id_nota_fiscal) id_nota_fiscal FROM korva_nfe.item_nota "
    " WHERE id_nota_fiscal = :id_nota AND cst_icms = '900'";
const char* const kExisteCST51 =
    "SELECT MAX(id_nota_fiscal) id_nota_fiscal FROM korva_nfe.item_nota "
    " WHERE id_nota_fiscal = :id_nota AND cst_icms IN ('051', '151', '251')";
const char* const kExisteCSTMonofasica =
    "SELECT MAX(id_nota_fiscal) id_nota_fiscal FROM korva_nfe.item_nota "
    " WHERE id_nota_fiscal = :id_nota AND cst_icms IN ('002', '015', '053')";

const char* const kParametrosVendas =
    "SELECT tipo_pessoa, NVL(nao_enviar_transp_op_intermun, 0) nao_enviar_transp_op_intermun "
    "  FROM korva_nfe.parametros_emissao WHERE codigo_empresa = :empresa";

const char* const kParametrosNFe =
    "SELECT NVL(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico, pe.csrt_resp_tecnico "
    "  FROM korva_nfe.parametros p, korva_nfe.parametros_emissao pe "
    " WHERE p.codigo_empresa = :empresa AND pe.codigo_empresa(+) = p.codigo_empresa";

const char* const kDadosNota =
    "SELECT codigo_empresa, NVL(codigo_modelo_documento, '55') modelo, tipo_documento, chave_acesso, categoria "
    "  FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota";

const char* const kCategoriaNotaEntrada =
    "SELECT n.origem, c.sequencial_categoria_entrada, c.descricao, c.atualiza_estoque_entrada, "
    "       c.tipo_movimentacao_cancelamento "
    "  FROM korva_nfe.nota_fiscal n, korva_mat.categoria_nota_entrada c "
    " WHERE n.id_nota_fiscal = :id_nota AND c.sequencial_categoria_entrada(+) = n.categoria";

const char* const kCategoriaPedido =
    "SELECT c.cnpj_intermediador, c.identificacao_perfil "
    "  FROM korva_nfe.nota_fiscal n, korva_ven.categoria_pedido c "
    " WHERE n.id_nota_fiscal = :id_nota AND c.sequencial_categoria_pedido = n.categoria";

#define KORVA_REF_CHAVE(origem)                                                                  \
  "SELECT r.chave_acesso refNFe_BA02,\n"                                                         \
  "       r.id_nota_fiscal_referencia /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n" \
  "  FROM korva_nfe.nota_fiscal_referencia r\n"                                                   \
  " WHERE r.id_nota_fiscal = :id_nota AND r.origem_referencia = '" origem "'\n"                    \
  " ORDER BY r.id_nota_fiscal_referencia"

// Documents of the note's own records: an electronic one by its key, a paper one by its data.
#define KORVA_REF_DOCUMENTOS(origem)                                                             \
  "SELECT r.chave_acesso refNFe_BA02,\n"                                                         \
  "       DECODE(r.chave_acesso, NULL, r.codigo_uf, NULL) cUF_BA04,\n"                              \
  "       DECODE(r.chave_acesso, NULL, r.ano_mes, NULL) AAMM_BA05,\n"                               \
  "       DECODE(r.chave_acesso, NULL, r.cnpj, NULL) CNPJ_BA06,\n"                                  \
  "       DECODE(r.chave_acesso, NULL, r.modelo, NULL) mod_BA07,\n"                                 \
  "       DECODE(r.chave_acesso, NULL, r.serie, NULL) serie_BA08,\n"                                \
  "       DECODE(r.chave_acesso, NULL, r.numero, NULL) nNF_BA09,\n"                                 \
  "       r.id_nota_fiscal_referencia /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n" \
  "  FROM korva_nfe.nota_fiscal_referencia r\n"                                                   \
  " WHERE r.id_nota_fiscal = :id_nota AND r.origem_referencia = '" origem "'\n"                    \
  " ORDER BY r.id_nota_fiscal_referencia"

const TQueryReferencia kReferencias[9] = {
    {"Q_TagsNFeRefComplementoEntrada", KORVA_REF_CHAVE("CE")},
    {"Q_nfRef_Exportacao_indireta", KORVA_REF_CHAVE("EI")},
    {"Q_TagsNFeRefDevolucao", KORVA_REF_CHAVE("DV")},
    {"Q_TagsNFeRefEntradaDocumentos", KORVA_REF_DOCUMENTOS("DE")},
    {"Q_TagsNFeRefSaidaDocumentos", KORVA_REF_DOCUMENTOS("DS")},
    {"Q_TagsNFeRefECF",
     "SELECT NVL(r.modelo, '2D') mod_BA21,\n"
     "       r.numero_ecf nECF_BA22,\n"
     "       r.numero_coo nCOO_BA23,\n"
     "       r.id_nota_fiscal_referencia /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
     "  FROM korva_nfe.nota_fiscal_referencia r\n"
     " WHERE r.id_nota_fiscal = :id_nota AND r.origem_referencia = 'EC'\n"
     " ORDER BY r.id_nota_fiscal_referencia"},
    {"Q_TagsNFeRefCupom", KORVA_REF_CHAVE("CP")},
    {"Q_TagsNFeRefNotasProdutor",
     "SELECT r.codigo_uf cUF_BA11,\n"
     "       r.ano_mes AAMM_BA12,\n"
     "       r.cnpj CNPJ_BA13,\n"
     "       DECODE(r.cnpj, NULL, r.cpf, NULL) CPF_BA14,\n"
     "       NVL(r.ie, 'ISENTO') IE_BA15,\n"
     "       NVL(r.modelo, '04') mod_BA16,\n"
     "       NVL(r.serie, 0) serie_BA17,\n"
     "       r.numero nNF_BA18,\n"
     "       r.id_nota_fiscal_referencia /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
     "  FROM korva_nfe.nota_fiscal_referencia r\n"
     " WHERE r.id_nota_fiscal = :id_nota AND r.origem_referencia = 'NP'\n"
     " ORDER BY r.id_nota_fiscal_referencia"},
    {"Q_TagsNFeRefDevolucaoExportIndireta", KORVA_REF_CHAVE("DX")},
};

#undef KORVA_REF_CHAVE
#undef KORVA_REF_DOCUMENTOS

const char* const kTagsNFeFatura =
    "SELECT f.numero_fatura nFat_Y03,\n"
    "       REPLACE(TO_CHAR(NVL(f.valor_original, 0), 'FM9999999999990D00'), ',', '.') vOrig_Y04,\n"
    "       REPLACE(TO_CHAR(NVL(f.valor_desconto, 0), 'FM9999999999990D00'), ',', '.') vDesc_Y05,\n"
    "       REPLACE(TO_CHAR(NVL(f.valor_liquido, 0), 'FM9999999999990D00'), ',', '.') vLiq_Y06,\n"
    "       f.id_nota_fiscal /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.fatura_nota f\n"
    " WHERE f.id_nota_fiscal = :id_nota";

const char* const kTagsNFeDuplicatas =
    "SELECT LPAD(ROW_NUMBER() OVER (ORDER BY d.numero_duplicata, d.data_vencimento, d.valor), 3, '0') nDup_Y08,\n"
    "       TO_CHAR(d.data_vencimento, 'YYYY-MM-DD') dVenc_Y09,\n"
    "       REPLACE(TO_CHAR(NVL(d.valor, 0), 'FM9999999999990D00'), ',', '.') vDup_Y10,\n"
    "       d.id_duplicata_nota /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.duplicata_nota d\n"
    " WHERE d.id_nota_fiscal = :id_nota\n"
    " ORDER BY d.numero_duplicata, d.data_vencimento, d.valor";

const char* const kTagsNFeExportacao =
    "SELECT n.uf_embarque UFSaidaPais_ZA02,\n"
    "       n.local_embarque xLocExporta_ZA03,\n"
    "       n.local_despacho xLocDespacho_ZA04,\n"
    "       n.id_nota_fiscal /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.nota_fiscal n\n"
    " WHERE n.id_nota_fiscal = :id_nota AND n.dest_uf = 'EX' AND n.uf_embarque IS NOT NULL";

const char* const kObsCont =
    "SELECT o.campo xCampo_Z05,\n"
    "       o.texto xTexto_Z06,\n"
    "       o.sequencia /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.nota_fiscal_obs_cont o\n"
    " WHERE o.id_nota_fiscal = :id_nota\n"
    " ORDER BY o.sequencia";

const char* const kTagsNFeAutorizaXML =
    "SELECT CASE WHEN LENGTH(a.documento) = 14 THEN a.documento END CNPJ_GA02,\n"
    "       CASE WHEN LENGTH(a.documento) < 14 THEN a.documento END CPF_GA03,\n"
    "       a.documento /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.autorizacao_xml a, korva_nfe.nota_fiscal n\n"
    " WHERE n.id_nota_fiscal = :id_nota AND a.codigo_empresa = n.codigo_empresa\n"
    " ORDER BY a.documento";

const char* const kTagsNFeItemDI =
    "SELECT d.numero_di nDI_I19,\n"
    "       TO_CHAR(d.data_registro, 'YYYY-MM-DD') dDI_I20,\n"
    "       d.local_desembaraco xLocDesemb_I21,\n"
    "       d.uf_desembaraco UFDesemb_I22,\n"
    "       TO_CHAR(d.data_desembaraco, 'YYYY-MM-DD') dDesemb_I23,\n"
    "       d.via_transporte tpViaTransp_I23a,\n"
    "       REPLACE(TO_CHAR(d.valor_afrmm, 'FM9999999999990D00'), ',', '.') vAFRMM_I23b,\n"
    "       d.forma_intermediacao tpIntermedio_I23c,\n"
    "       d.cnpj_adquirente CNPJ_I23d,\n"
    "       d.uf_adquirente UFTerceiro_I23e,\n"
    "       d.codigo_exportador cExportador_I24,\n"
    "       d.id_item_nota_di /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.item_nota_di d\n"
    " WHERE d.id_item_nota = :id_item_nota\n"
    " ORDER BY d.id_item_nota_di";

const char* const kTagsNFeItemDIAdicoes =
    "SELECT a.numero_adicao nAdicao_I26,\n"
    "       a.sequencia_adicao nSeqAdic_I27,\n"
    "       a.codigo_fabricante cFabricante_I28,\n"
    "       REPLACE(TO_CHAR(a.valor_desconto, 'FM9999999999990D00'), ',', '.') vDescDI_I29,\n"
    "       a.numero_drawback nDraw_I29a,\n"
    "       a.id_item_nota_di_adicao /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.item_nota_di_adicao a\n"
    " WHERE a.id_item_nota_di = :id_item_nota_di\n"
    " ORDER BY a.numero_adicao, a.sequencia_adicao";

const char* const kTagsNFeItemExportacao =
    "SELECT x.numero_registro nRE_I53,\n"
    "       x.id_item_nota_exportacao /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.item_nota_exportacao x\n"
    " WHERE x.id_item_nota = :id_item_nota AND NVL(x.indireta, 0) = 0\n"
    " ORDER BY x.id_item_nota_exportacao";

const char* const kDetExportIndireta =
    "SELECT x.numero_registro nRE_I53,\n"
    "       x.chave_nfe chNFe_I54,\n"
    "       REPLACE(TO_CHAR(x.quantidade, 'FM9999999999990D0000'), ',', '.') qExport_I55,\n"
    "       x.id_item_nota_exportacao /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.item_nota_exportacao x\n"
    " WHERE x.id_item_nota = :id_item_nota AND x.indireta = 1\n"
    " ORDER BY x.id_item_nota_exportacao";

const char* const kBuscaDrawBack =
    "SELECT i.numero_drawnback FROM korva_nfe.item_nota i WHERE i.id_item_nota = :id_item_nota";

const char* const kGruposItens =
    "SELECT DISTINCT 'DI' grupo, d.id_item_nota FROM korva_nfe.item_nota_di d, korva_nfe.item_nota i\n"
    " WHERE i.id_nota_fiscal = :id_nota AND d.id_item_nota = i.id_item_nota\n"
    "UNION ALL\n"
    "SELECT DISTINCT 'EX', x.id_item_nota FROM korva_nfe.item_nota_exportacao x, korva_nfe.item_nota i\n"
    " WHERE i.id_nota_fiscal = :id_nota AND x.id_item_nota = i.id_item_nota\n"
    "UNION ALL\n"
    "SELECT 'DB', i.id_item_nota FROM korva_nfe.item_nota i\n"
    " WHERE i.id_nota_fiscal = :id_nota AND i.numero_drawnback IS NOT NULL\n"
    "UNION ALL\n"
    "SELECT DISTINCT 'OC', o.id_item_nota FROM korva_nfe.item_nota_origem_comb o, korva_nfe.item_nota i\n"
    " WHERE i.id_nota_fiscal = :id_nota AND o.id_item_nota = i.id_item_nota";

const char* const kTagsNFeItemIndicadorOrigemCombustivel =
    "SELECT o.indicador_importacao indImport_LA19,\n"
    "       o.codigo_uf_origem cUFOrig_LA20,\n"
    "       REPLACE(TO_CHAR(o.percentual_origem, 'FM990D0000'), ',', '.') pOrig_LA21,\n"
    "       o.id_item_nota_origem_comb /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.item_nota_origem_comb o\n"
    " WHERE o.id_item_nota = :id_item_nota\n"
    " ORDER BY o.id_item_nota_origem_comb";

// Card sales: the description of a payment goes with the technical note that created it, and
// only for "other" payments (99).
const char* const kTagsNFePagamentoCartao =
    "SELECT p.forma_pagamento TPAG_YA02,\n"
    "       CASE WHEN p.forma_pagamento = '99'\n"
    "             AND korva_pdv.DataVigenciaNotaTecnica('2020.006', :EMPRESA, :MODELO_DOC, 1, :AMBIENTE) <= SYSDATE\n"
    "            THEN p.descricao_pagamento END xPag_YA02a,\n"
    "       REPLACE(TO_CHAR(NVL(p.valor, 0), 'FM9999999999990D00'), ',', '.') VPAG_YA03,\n"
    "       p.cnpj_credenciadora CNPJ_YA05,\n"
    "       p.bandeira TBAND_YA06,\n"
    "       p.autorizacao CAUT_YA07,\n"
    "       REPLACE(TO_CHAR(p.valor_troco, 'FM9999999999990D00'), ',', '.') VTROCO_YA09,\n"
    "       p.id_pagamento_nota /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.pagamento_nota p\n"
    " WHERE p.id_nota_fiscal = :id_nota_fiscal AND p.cartao = 1\n"
    " ORDER BY p.sequencia, p.id_pagamento_nota";

// Other payments; a note without any payment row declares "90" (no payment) of 0.
const char* const kParteNFe =
    "SELECT p.forma_pagamento TPAG_YA02,\n"
    "       REPLACE(TO_CHAR(NVL(p.valor, 0), 'FM9999999999990D00'), ',', '.') VPAG_YA03,\n"
    "       p.tipo_integracao TPINTEGRA_YA04a,\n"
    "       p.cnpj_credenciadora CNPJ_YA05,\n"
    "       CASE WHEN p.forma_pagamento = '99'\n"
    "             AND korva_pdv.DataVigenciaNotaTecnica('2020.006', :EMPRESA, :MODELO_DOC, 1, :AMBIENTE) <= SYSDATE\n"
    "            THEN p.descricao_pagamento END xPag_YA02a,\n"
    "       p.id_pagamento_nota /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva_nfe.pagamento_nota p\n"
    " WHERE p.id_nota_fiscal = :ID_NOTA_FISCAL AND NVL(p.cartao, 0) = 0\n"
    "UNION ALL\n"
    "SELECT '90', '0.00', NULL, NULL, NULL, 0\n"
    "  FROM korva_nfe.nota_fiscal n\n"
    " WHERE n.id_nota_fiscal = :ID_NOTA_FISCAL\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_nfe.pagamento_nota p WHERE p.id_nota_fiscal = n.id_nota_fiscal)\n"
    " ORDER BY 6";

// The intermediary of a sale made through a marketplace, when the note declares one.
const char* const kParteYB =
    "SELECT :CNPJ_INTERMED CNPJ_YB02,\n"
    "       :ID_PERFIL idCadIntTran_YB03,\n"
    "       1 chave /* Chave - Não gera tag - Sempre deixar na ultima coluna */\n"
    "  FROM korva.dual\n"
    " WHERE :ENVIOU_B25C = '1' AND :CNPJ_INTERMED IS NOT NULL";

// Billing addresses of the destination ('D') and of the carrier's entity ('T'), with the note's
// number.
const char* const kEmailNota =
    "SELECT 'D' tipo, ee.email, n.numero_documento, ee.id_entidade_email\n"
    "  FROM korva_nfe.nota_fiscal n, korva_ven.entidade_email ee\n"
    " WHERE n.id_nota_fiscal = :id_nota AND ee.id_entidade = n.id_entidade_dest AND ee.tipo_mail = 'FA'\n"
    "UNION ALL\n"
    "SELECT 'T' tipo, ee.email, n.numero_documento, ee.id_entidade_email\n"
    "  FROM korva_nfe.nota_fiscal n, korva_ven.transportadora t, korva_ven.entidade_email ee\n"
    " WHERE n.id_nota_fiscal = :id_nota AND t.id_transportadora = n.id_transportadora\n"
    "   AND ee.id_entidade = t.id_entidade AND ee.tipo_mail = 'FA'\n"
    " ORDER BY 1, 4";

const char* const kGravarArquivoTX2 =
    "UPDATE korva_nfe.nota_fiscal SET arquivo_tx2 = :arquivo WHERE id_nota_fiscal = :id_nota";

}  // namespace korva::edoc::sql_tx2
