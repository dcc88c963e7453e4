#include "edoc/tx2/cte_tags_sql.h"

#include <vector>

namespace korva::edoc::sql_tx2 {
namespace {

#define KORVA_CHAVE_CTE " /* Chave - Não gera tag - Sempre deixar na ultima coluna */"

// The layout version a CT-e is written in: its own modal version, else the company's, else the
// layout the authority takes (4.00).
#define KORVA_VERSAO_CTE "NVL(TRIM(v.versao_modal), NVL(TRIM(p.versao_cte_modal), '4.00'))"

// The layout families of the header query.
enum class TFamilia { Versao2, Versao3, Versao4 };

// One column of the header: its field id and its value in each family (NULL where the family
// lacks the field).
struct TColunaCTe {
  const char* campo;
  std::string versao2;
  std::string versao3;
  std::string versao4;
  const std::string& Valor(TFamilia familia) const {
    return familia == TFamilia::Versao2 ? versao2 : familia == TFamilia::Versao3 ? versao3 : versao4;
  }
};

// A field only the last family has, when it is a number: the families before it give a NULL of
// that type, since a server that types the branches of a union pair by pair (PostgreSQL) reads
// two untyped NULLs as text, which the number of the last branch cannot join.
const std::string kNuloNumerico = "CAST(NULL AS NUMBER)";

TColunaCTe Todas(const char* campo, const std::string& valor) { return {campo, valor, valor, valor}; }
TColunaCTe So2(const char* campo, const std::string& valor) { return {campo, valor, "NULL", "NULL"}; }
TColunaCTe De3(const char* campo, const std::string& valor) { return {campo, "NULL", valor, valor}; }

const std::string kHomologacao = "'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'";

std::string Digitos(const std::string& alias) { return "korva.so_numero(" + alias + ".cpf_cnpj)"; }

// A party's name, replaced outside production.
std::string Nome(const std::string& alias) {
  return "CASE WHEN NVL(p.identificacao_ambiente_nfe, 2) <> 1 THEN " + kHomologacao + " ELSE " + alias +
         ".razao_social END";
}

std::string Cnpj(const std::string& alias) {
  return "CASE WHEN LENGTH(" + Digitos(alias) + ") = 14 THEN " + Digitos(alias) + " END";
}
std::string Cpf(const std::string& alias) {
  return "CASE WHEN LENGTH(" + Digitos(alias) + ") = 11 THEN " + Digitos(alias) + " END";
}
std::string Ie(const std::string& alias) {
  return "CASE WHEN LENGTH(" + Digitos(alias) + ") = 14 THEN NVL(" + alias + ".rg_inscricao, 'ISENTO') END";
}
// The IBGE code of the party's town, found by its name and state.
std::string Municipio(const std::string& alias) {
  return "(SELECT MAX(ci.codigo_municipio_ibge) FROM korva_fin.cidade ci WHERE UPPER(ci.descricao) = UPPER(" + alias +
         ".cidade) AND ci.uf = " + alias + ".uf)";
}
std::string Email(const std::string& alias) {
  return "(SELECT MIN(m.email) FROM korva_ven.entidade_email m WHERE m.id_entidade = " + alias +
         ".id_entidade AND m.tipo_mail = 'FA')";
}
// Only while the party exists.
std::string Se(const std::string& alias, const std::string& valor) {
  return "CASE WHEN " + alias + ".id_entidade IS NOT NULL THEN " + valor + " END";
}

// An amount already formatted by the view, only under the condition.
std::string Quando(const std::string& condicao, const std::string& valor) {
  return "CASE WHEN " + condicao + " THEN " + valor + " END";
}

std::vector<TColunaCTe> ColunasCTe() {
  const std::string normal = "NVL(v.icms_simples_nacional, 0) <> 1";
  const std::string cst = "v.cst";
  auto icms = [&](const std::string& csts) { return normal + " AND " + cst + " IN (" + csts + ")"; };
  const std::string cst90Inicio = normal + " AND " + cst + " = '90' AND v.ufini = v.uf_emit";
  const std::string cst90Outra = normal + " AND " + cst + " = '90' AND NVL(v.ufini, '-') <> NVL(v.uf_emit, '-')";
  const std::string difal = "v.aliquota_uf_fim > 0";
  const std::string tomador4 = "v.tomador_papel = 4";
  auto toma = [&](const std::string& valor) { return Quando(tomador4, valor); };
  const std::string csrt = "NVL(p.envia_hash_resp_tecnico, 0) = 1";
  const std::string ieToma =
      "(SELECT CASE WHEN t.id_entidade IS NULL OR t.rg_inscricao IS NULL OR LENGTH(korva.so_numero(t.cpf_cnpj)) = 11"
      " THEN 9 WHEN UPPER(t.rg_inscricao) = 'ISENTO' THEN 2 ELSE 1 END"
      " FROM korva_ven.entidade t WHERE t.id_entidade = DECODE(v.tomador_papel, 0, c.remetente_id_entidade,"
      " 1, c.expedidor_id_entidade, 2, c.recebedor_id_entidade, 3, c.destinatario_id_entidade, c.tomador_id_entidade))";
  return {
      {"versao_2", "'2.00'", KORVA_VERSAO_CTE, KORVA_VERSAO_CTE},
      Todas("id_3", "v.id_cte_chave"),
      Todas("cUF_5", "v.cuf"),
      Todas("cCT_6", "v.cct"),
      Todas("CFOP_7", "v.cfop"),
      Todas("natOp_8", "v.natop"),
      So2("forpag_9", "0"),
      Todas("mod_10", "v.modelo"),
      Todas("serie_11", "v.serie"),
      Todas("nCT_12", "v.nct"),
      Todas("dhEmi_13", "v.dhemi"),
      Todas("tpImp_14", "1"),
      Todas("tpEmis_15", "v.tpemis"),
      Todas("cDV_16", "v.cdv"),
      Todas("tpAmb_17", "NVL(p.identificacao_ambiente_nfe, 2)"),
      Todas("tpCTE_18", "v.tpcte"),
      {"chCTE_1414", "NULL", "NULL", Quando("v.tpcte = 3", "v.chave_cte_substituido")},
      Todas("procEmi_19", "0"),
      Todas("verProc_20", "'Korva'"),
      Todas("RefCTE_21", "NULL"),
      Todas("cMunEnv_672", "v.cmunenv"),
      Todas("xMunEnv_673", "v.xmunenv"),
      Todas("UFEnv_674", "v.ufenv"),
      Todas("modal_25", "v.modal"),
      Todas("tpServ_26", "v.tpserv"),
      Todas("cMunIni_27", "v.cmunini"),
      Todas("xMunIni_28", "v.xmunini"),
      Todas("UFini_29", "v.ufini"),
      Todas("cMunFim_30", "v.cmunfim"),
      Todas("xMunFim_31", "v.xmunfim"),
      Todas("UFFim_32", "v.uffim"),
      Todas("retira_33", "v.retira"),
      De3("indIEToma_1406", ieToma),
      Todas("toma_36", Quando("v.tomador_papel BETWEEN 0 AND 3", "v.tomador_papel")),
      Todas("toma_38", toma("4")),
      Todas("cnpj_39", toma(Cnpj("et"))),
      Todas("cpf_40", toma(Cpf("et"))),
      Todas("IE_41", toma(Ie("et"))),
      Todas("xNome_42", toma(Nome("et"))),
      Todas("xFant_43", toma("et.fantasia")),
      Todas("fone_44", toma("korva.so_numero(et.fone)")),
      Todas("xlgr_46", toma("et.endereco")),
      Todas("nro_47", toma("et.numero")),
      Todas("xcpl_48", "NULL"),
      Todas("xBairro_49", toma("et.bairro")),
      Todas("cMun_50", toma(Municipio("et"))),
      Todas("xMun_51", toma("et.cidade")),
      Todas("cep_52", toma("korva.so_numero(et.cep)")),
      Todas("uf_53", toma("et.uf")),
      Todas("cPais_54", toma("1058")),
      Todas("xPais_55", toma("'BRASIL'")),
      Todas("Email_601", toma(Email("et"))),
      Todas("dhCont_602", "v.dhcont"),
      Todas("xJust_603", "v.xjust"),
      Todas("xObs_87", "v.xobs"),
      Todas("cnpj_95", "v.cnpj_emit"),
      Todas("ie_96", "v.ie_emit"),
      Todas("xNome_97", "v.xnome_emit"),
      Todas("xFant_98", "v.xfant_emit"),
      Todas("xLgr_100", "v.xlgr_emit"),
      Todas("nro_101", "v.nro_emit"),
      Todas("xCpl_102", "v.xcpl_emit"),
      Todas("xBairro_103", "v.xbairro_emit"),
      Todas("cMun_104", "v.cmun_emit"),
      Todas("xMun_105", "v.xmun_emit"),
      Todas("cep_106", "v.cep_emit"),
      Todas("uf_107", "v.uf_emit"),
      Todas("fone_110", "v.fone_emit"),
      {"CRT_1573", kNuloNumerico, kNuloNumerico, "v.crt_emit"},
      Todas("cnpj_112", Cnpj("er")),
      Todas("cpf_113", Cpf("er")),
      Todas("ie_114", Ie("er")),
      Todas("xNome_115", Se("er", Nome("er"))),
      Todas("xFant_116", "er.fantasia"),
      Todas("fone_117", "korva.so_numero(er.fone)"),
      Todas("xLgr_119", "er.endereco"),
      Todas("nro_120", "er.numero"),
      Todas("xCpl_121", "NULL"),
      Todas("xBairro_122", "er.bairro"),
      Todas("cMun_123", Se("er", Municipio("er"))),
      Todas("xMun_124", "er.cidade"),
      Todas("cep_125", "korva.so_numero(er.cep)"),
      Todas("uf_126", "er.uf"),
      Todas("cPais_127", Se("er", "1058")),
      Todas("xPais_128", Se("er", "'BRASIL'")),
      Todas("email_604", Se("er", Email("er"))),
      Todas("cnpj_165", Cnpj("ee")),
      Todas("cpf_166", Cpf("ee")),
      Todas("ie_167", Ie("ee")),
      Todas("xNome_168", Se("ee", Nome("ee"))),
      Todas("fone_169", "korva.so_numero(ee.fone)"),
      Todas("xLgr_171", "ee.endereco"),
      Todas("nro_172", "ee.numero"),
      Todas("xCpl_173", "NULL"),
      Todas("xBairro_174", "ee.bairro"),
      Todas("cMun_175", Se("ee", Municipio("ee"))),
      Todas("xMun_176", "ee.cidade"),
      Todas("CEP_177", "korva.so_numero(ee.cep)"),
      Todas("UF_178", "ee.uf"),
      Todas("cpais_179", Se("ee", "1058")),
      Todas("xPais_180", Se("ee", "'BRASIL'")),
      Todas("cnpj_182", Cnpj("ec")),
      Todas("cpf_183", Cpf("ec")),
      Todas("ie_184", Ie("ec")),
      Todas("xNome_185", Se("ec", Nome("ec"))),
      Todas("fone_186", "korva.so_numero(ec.fone)"),
      Todas("xLgr_188", "ec.endereco"),
      Todas("nro_189", "ec.numero"),
      Todas("xCpl_190", "NULL"),
      Todas("xBairro_191", "ec.bairro"),
      Todas("cMun_192", Se("ec", Municipio("ec"))),
      Todas("xMun_193", "ec.cidade"),
      Todas("CEP_194", "korva.so_numero(ec.cep)"),
      Todas("UF_195", "ec.uf"),
      Todas("cpais_196", Se("ec", "1058")),
      Todas("xPais_197", Se("ec", "'BRASIL'")),
      Todas("cnpj_199", Cnpj("ed")),
      Todas("cpf_200", Cpf("ed")),
      Todas("ie_201", Ie("ed")),
      Todas("xNome_202", Se("ed", Nome("ed"))),
      Todas("fone_203", "korva.so_numero(ed.fone)"),
      Todas("isuf_204", "NULL"),
      Todas("xLgr_206", "ed.endereco"),
      Todas("nro_207", "ed.numero"),
      Todas("xCpl_208", "NULL"),
      Todas("xBairro_209", "ed.bairro"),
      Todas("cMun_210", Se("ed", Municipio("ed"))),
      Todas("xMun_211", "ed.cidade"),
      Todas("cep_212", "korva.so_numero(ed.cep)"),
      Todas("uf_213", "ed.uf"),
      Todas("cPais_214", Se("ed", "1058")),
      Todas("xPais_215", Se("ed", "'BRASIL'")),
      Todas("email_608", Se("ed", Email("ed"))),
      // The delivery place of layout 2.00 (the addressee's own address).
      So2("cnpj_217", "NULL"),
      So2("xNome_219", "NULL"),
      So2("xLgr_220", "NULL"),
      So2("nro_221", "NULL"),
      So2("xBairro_223", "NULL"),
      So2("cMun_224", "NULL"),
      So2("xMun_225", "NULL"),
      So2("uf_226", "NULL"),
      Todas("vTPrest_228", "v.vtprest"),
      Todas("vRec_229", "v.vrec"),
      Todas("cst_609", Quando(icms("'00'"), "'00'")),
      Todas("vBC_610", Quando(icms("'00'"), "v.vbc")),
      Todas("pICMS_611", Quando(icms("'00'"), "v.picms")),
      Todas("vICMS_612", Quando(icms("'00'"), "v.vicms")),
      Todas("cst_613", Quando(icms("'20'"), "'20'")),
      Todas("pRedBC_614", Quando(icms("'20'"), "v.predbc")),
      Todas("vBC_615", Quando(icms("'20'"), "v.vbc")),
      Todas("pICMS_616", Quando(icms("'20'"), "v.picms")),
      Todas("vICMS_617", Quando(icms("'20'"), "v.vicms")),
      Todas("vICMSDeson_522", Quando(icms("'20'"), "v.vicmsdeson")),
      Todas("cBenef_523", Quando(icms("'20'"), "v.cbenef")),
      Todas("cst_618", Quando(icms("'40', '41', '51'"), "v.cst")),
      Todas("vICMSDeson_524", Quando(icms("'40', '41', '51'"), "v.vicmsdeson")),
      Todas("cBenef_525", Quando(icms("'40', '41', '51'"), "v.cbenef")),
      Todas("cst_619", Quando(icms("'60'"), "'60'")),
      Todas("vBCSTRet_620", Quando(icms("'60'"), "v.vbcstret")),
      Todas("vICMSSTRet_621", Quando(icms("'60'"), "v.vicmsstret")),
      Todas("pICMSSTRet_622", Quando(icms("'60'"), "v.picmsstret")),
      Todas("vICMSDeson_526", Quando(icms("'60'"), "v.vicmsdeson")),
      Todas("cBenef_527", Quando(icms("'60'"), "v.cbenef")),
      Todas("cst_624", Quando(cst90Inicio, "'90'")),
      Todas("pRedBC_625", Quando(cst90Inicio, "v.predbc")),
      Todas("vBC_626", Quando(cst90Inicio, "v.vbc")),
      Todas("pICMS_627", Quando(cst90Inicio, "v.picms")),
      Todas("vICMS_628", Quando(cst90Inicio, "v.vicms")),
      Todas("vICMSDeson_528", Quando(cst90Inicio, "v.vicmsdeson")),
      Todas("cBenef_529", Quando(cst90Inicio, "v.cbenef")),
      Todas("cst_630", Quando(cst90Outra, "'90'")),
      Todas("pRedBCOutraUF_631", Quando(cst90Outra, "v.predbc")),
      Todas("vBCOutraUF_632", Quando(cst90Outra, "v.vbc")),
      Todas("pICMSOutraUF_633", Quando(cst90Outra, "v.picms")),
      Todas("vICMSOutraUF_634", Quando(cst90Outra, "v.vicms")),
      Todas("vICMSDeson_530", Quando(cst90Outra, "v.vicmsdeson")),
      Todas("cBenef_531", Quando(cst90Outra, "v.cbenef")),
      Todas("indSN_635", Quando("NVL(v.icms_simples_nacional, 0) = 1", "1")),
      Todas("infAdFisco_267", "v.infadfisco"),
      Todas("vCarga_671", "v.vcarga"),
      Todas("proPred_271", "v.propred"),
      {"versaoModal_636", "'2.00'", KORVA_VERSAO_CTE, KORVA_VERSAO_CTE},
      Todas("nfat_637", "v.nfat"),
      Todas("vOrig_638", Quando("v.nfat IS NOT NULL", "v.vorig")),
      Todas("vDesc_639", Quando("v.nfat IS NOT NULL", "v.vdesc")),
      Todas("vLiq_640", Quando("v.nfat IS NOT NULL", "v.vliq")),
      {"chcte_452", Quando("v.tpcte = 3", "v.chave_cte_substituido"), Quando("v.tpcte = 3", "v.chave_cte_substituido"),
       "NULL"},
      De3("indAlteraToma_1412", "NULL"),
      Todas("refNFe_454", "NULL"),
      Todas("refCTe_463", "NULL"),
      Todas("cnpj_456", "NULL"),
      Todas("mod_457", "NULL"),
      Todas("serie_458", "NULL"),
      Todas("nro_460", "NULL"),
      Todas("valor_461", "NULL"),
      Todas("dEmi_462", "NULL"),
      Todas("refCTeAnu_465", "NULL"),
      Todas("chCTe_509", "NULL"),
      Todas("dEmi_510", "NULL"),
      Todas("rntrc_305", "v.rntrc"),
      So2("dPrev_306", "v.dprev"),
      So2("lota_307", "v.lota"),
      Todas("CIOT_1001", "v.ciot"),
      Todas("xNome_354", "NULL"),
      Todas("cpf_355", "NULL"),
      Todas("chave_467", "NULL"),
      Todas("vBCUFFim_676", Quando(difal, "v.vbcuffim")),
      Todas("pICMSUFFim_677", Quando(difal, "v.picmsuffim")),
      Todas("pICMSInter_678", Quando(difal, "v.picmsinter")),
      Todas("pICMSInterPart_679", Quando(difal, "v.picmsinterpart")),
      Todas("vICMSUFFim_680", Quando(difal, "v.vicmsuffim")),
      Todas("vICMSUFIni_681", Quando(difal, "v.vicmsufini")),
      Todas("pFCPUFFim_682", Quando(difal, "v.pfcpuffim")),
      Todas("vFCPUFFim_683", Quando(difal, "v.vfcpuffim")),
      Todas("CNPJ_471", "korva.so_numero(pe.resp_tecnico_cnpj)"),
      Todas("xContato_472", "pe.resp_tecnico_contato"),
      Todas("email_473", "pe.resp_tecnico_email"),
      Todas("fone_474", "korva.so_numero(pe.resp_tecnico_fone)"),
      Todas("idCSRT_475", Quando(csrt, "LPAD(p.id_csrt_resp_tecnico, 2, '0')")),
      Todas("hashCSRT_476", Quando(csrt, ":hashCSRT")),
  };
}

std::string RamoCTe(TFamilia familia) {
  std::string sql = "SELECT ";
  for (const TColunaCTe& coluna : ColunasCTe()) sql += coluna.Valor(familia) + " " + coluna.campo + ",\n       ";
  sql += "v.id_cte" KORVA_CHAVE_CTE "\n";
  sql +=
      "  FROM korva_fis.v_cte v, korva_fis.cte c, korva_nfe.parametros p, korva_nfe.parametros_emissao pe,\n"
      "       korva_ven.entidade er, korva_ven.entidade ee, korva_ven.entidade ec, korva_ven.entidade ed,\n"
      "       korva_ven.entidade et\n"
      " WHERE v.id_cte = :id_cte\n"
      "   AND c.id_cte = v.id_cte\n"
      "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
      "   AND pe.codigo_empresa(+) = v.codigo_empresa\n"
      "   AND er.id_entidade(+) = c.remetente_id_entidade\n"
      "   AND ee.id_entidade(+) = c.expedidor_id_entidade\n"
      "   AND ec.id_entidade(+) = c.recebedor_id_entidade\n"
      "   AND ed.id_entidade(+) = c.destinatario_id_entidade\n"
      "   AND et.id_entidade(+) = c.tomador_id_entidade\n";
  switch (familia) {
    case TFamilia::Versao2: sql += "   AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00')\n"; break;
    case TFamilia::Versao3: sql += "   AND " KORVA_VERSAO_CTE " = '3.00'\n"; break;
    case TFamilia::Versao4: sql += "   AND " KORVA_VERSAO_CTE " = '4.00'\n"; break;
  }
  return sql;
}

}  // namespace

const std::string& TagsCTe() {
  static const std::string sql =
      RamoCTe(TFamilia::Versao2) + "UNION ALL\n" + RamoCTe(TFamilia::Versao3) + "UNION ALL\n" + RamoCTe(TFamilia::Versao4);
  return sql;
}

// Carried NF-e (model 55, by key) and paper notes (model 1 or 4), in document order; layout
// 2.00 also names the sender of a paper note.
const char* const kTagsCTeInfNFe =
    "SELECT DECODE(d.modelo, 55, NULL, LPAD(d.modelo, 2, '0')) mod_605,\n"
    "       DECODE(d.modelo, 55, NULL, d.serie) serie_132,\n"
    "       DECODE(d.modelo, 55, NULL, d.numero) nDoc_133,\n"
    "       DECODE(d.modelo, 55, NULL, TO_CHAR(d.data_emissao, 'YYYY-MM-DD')) dEmi_134,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_base_icms, 0), 'FM9999999999990D00'), ',', '.')) vBC_135,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_icms, 0), 'FM9999999999990D00'), ',', '.')) vICMS_136,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_base_icms_st, 0), 'FM9999999999990D00'), ',', '.')) vBCST_137,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_icms_st, 0), 'FM9999999999990D00'), ',', '.')) vST_138,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_produtos, 0), 'FM9999999999990D00'), ',', '.')) vProd_139,\n"
    "       DECODE(d.modelo, 55, NULL, REPLACE(TO_CHAR(NVL(d.valor_nota, 0), 'FM9999999999990D00'), ',', '.')) vNF_140,\n"
    "       DECODE(d.modelo, 55, NULL, d.cfop) nCFOP_141,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN korva.so_numero(r.cpf_cnpj) END cnpj_145,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.razao_social END xNome_147,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.endereco END xLgr_148,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.numero END nro_149,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.bairro END xBairro_151,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN\n"
    "         (SELECT MAX(ci.codigo_municipio_ibge) FROM korva_fin.cidade ci\n"
    "           WHERE UPPER(ci.descricao) = UPPER(r.cidade) AND ci.uf = r.uf) END cMun_152,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.cidade END xMun_153,\n"
    "       CASE WHEN d.modelo <> 55 AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN r.uf END uf_154,\n"
    "       DECODE(d.modelo, 55, d.nfe_chave_acesso, NULL) chave_156,\n"
    "       DECODE(d.modelo, 55, d.pin_suframa, NULL) pin_157,\n"
    "       d.id_cte_documento" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_documento d, korva_fis.v_cte v, korva_fis.cte c, korva_nfe.parametros p,\n"
    "       korva_ven.entidade r\n"
    " WHERE d.id_cte = :id_cte\n"
    "   AND v.id_cte = d.id_cte\n"
    "   AND c.id_cte = d.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    "   AND r.id_entidade(+) = c.remetente_id_entidade\n"
    "   AND d.modelo IN (1, 4, 55)\n"
    "   AND NVL(v.tipo_cte, 0) NOT IN (1, 2)\n"
    "   AND NVL(v.tipo_servico, 0) NOT IN (3, 4)\n"
    " ORDER BY d.id_cte_documento";

const char* const kTagsCTeInfOutros =
    "SELECT LPAD(NVL(d.tipo_documento, d.modelo), 2, '0') tpDoc_159,\n"
    "       d.descricao_outros descOutros_160,\n"
    "       d.numero nDoc_161,\n"
    "       TO_CHAR(d.data_emissao, 'YYYY-MM-DD') dEmi_162,\n"
    "       REPLACE(TO_CHAR(d.valor_nota, 'FM9999999999990D00'), ',', '.') vDocFisc_163,\n"
    "       TO_CHAR(d.data_prevista, 'YYYY-MM-DD') dPrev_801,\n"
    "       d.id_cte_documento" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_documento d, korva_fis.cte c\n"
    " WHERE d.id_cte = :id_cte\n"
    "   AND c.id_cte = d.id_cte\n"
    "   AND d.modelo IN (0, 10, 99)\n"
    "   AND NVL(c.tipo_cte, 0) <> 1\n"
    "   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)\n"
    " ORDER BY d.id_cte_documento";

const char* const kTagsCTeCompPrest =
    "SELECT SUBSTR(m.nome, 1, 15) xNome_231,\n"
    "       REPLACE(TO_CHAR(NVL(s.valor, 0), 'FM9999999999990D00'), ',', '.') vComp_232,\n"
    "       s.id_cte_servico_componente" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_servico_componente s, korva_mat.material m, korva_fis.cte c\n"
    " WHERE s.id_cte = :id_cte\n"
    "   AND c.id_cte = s.id_cte\n"
    "   AND m.codigo_material(+) = s.codigo_material\n"
    "   AND NVL(c.tipo_cte, 0) <> 1\n"
    " ORDER BY s.id_cte_servico_componente";

const char* const kTagsCTeCarga =
    "SELECT g.codigo_unidade cUnid_274,\n"
    "       NVL(t.descricao, g.descricao) tpMed_275,\n"
    "       REPLACE(TO_CHAR(NVL(g.quantidade, 0), 'FM99999999990D0000'), ',', '.') qCarga_276,\n"
    "       g.id_cte_carga" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_carga g, korva_fis.v_cte_tipo_medida t, korva_fis.cte c\n"
    " WHERE g.id_cte = :id_cte\n"
    "   AND c.id_cte = g.id_cte\n"
    "   AND t.codigo(+) = g.tipo_medida\n"
    "   AND NVL(c.tipo_cte, 0) IN (0, 3)\n"
    " ORDER BY g.id_cte_carga";

const char* const kTagsCTeSeguro =
    "SELECT s.responsavel_seguro respSeg_299,\n"
    "       NVL(s.nome_seguradora, SUBSTR(g.descricao, 1, 30)) xSeg_300,\n"
    "       s.numero_apolice nApol_301,\n"
    "       DECODE(NVL(c.tipo_cte, 0), 0, s.numero_averbacao, NULL) nAver_302,\n"
    "       REPLACE(TO_CHAR(s.valor_carga, 'FM9999999999990D00'), ',', '.') vCarga_675,\n"
    "       s.id_cte_seguro" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_seguro s, korva_fis.seguradora g, korva_fis.cte c, korva_fis.v_cte v,\n"
    "       korva_nfe.parametros p\n"
    " WHERE s.id_cte = :id_cte\n"
    "   AND c.id_cte = s.id_cte\n"
    "   AND v.id_cte = s.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    "   AND g.id_seguradora(+) = s.id_seguradora\n"
    "   AND NVL(c.tipo_cte, 0) IN (0, 3)\n"
    "   AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00')\n"
    " ORDER BY s.id_cte_seguro";

// The previous documents hang from the CT-e's trip order, or from the CT-e itself when it has
// none.
#define KORVA_DOC_ANTERIOR                                                                 \
  "  FROM korva_fis.cte_documento_anterior a, korva_fis.cte c\n"                           \
  " WHERE c.id_cte = :id_cte\n"                                                            \
  "   AND ((c.id_cte_viagem_pedido IS NOT NULL AND a.id_cte_viagem_pedido = c.id_cte_viagem_pedido)\n" \
  "        OR (c.id_cte_viagem_pedido IS NULL AND a.id_cte = c.id_cte))\n"                  \
  "   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)\n"

const char* const kCTeDocAnteriorEmissor =
    "SELECT a.emitente_cnpj CNPJ_284,\n"
    "       a.emitente_ie IE_286,\n"
    "       a.emitente_uf UF_287,\n"
    "       a.emitente_nome xNome_288,\n"
    "       a.id_cte_documento_anterior" KORVA_CHAVE_CTE "\n"
    KORVA_DOC_ANTERIOR
    " ORDER BY a.id_cte_documento_anterior";

const char* const kCteDocAnterior =
    "SELECT a.chave_acesso chCTe_1410,\n"
    "       a.id_cte_documento_anterior" KORVA_CHAVE_CTE "\n"
    KORVA_DOC_ANTERIOR
    "   AND a.chave_acesso IS NOT NULL\n"
    " ORDER BY a.id_cte_documento_anterior";

#undef KORVA_DOC_ANTERIOR

const char* const kTagsCTeDocMultimodal =
    "SELECT d.nfe_chave_acesso ChCTeMultimodal_1415,\n"
    "       d.id_cte_documento" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_documento d, korva_fis.cte c\n"
    " WHERE d.id_cte = :id_cte\n"
    "   AND c.id_cte = d.id_cte\n"
    "   AND NVL(c.tipo_servico, 0) = 4\n"
    "   AND d.nfe_chave_acesso IS NOT NULL\n"
    " ORDER BY d.id_cte_documento";

// Layout 4.00 names the complemented CT-e chCTe, the earlier layouts chave.
const char* const kTagsCTeComplemento =
    "SELECT CASE WHEN " KORVA_VERSAO_CTE " < '4.00' THEN m.chave_acesso END chave_467,\n"
    "       CASE WHEN " KORVA_VERSAO_CTE " >= '4.00' THEN m.chave_acesso END chCTE_1414,\n"
    "       m.id_cte_complemento" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_complemento m, korva_fis.v_cte v, korva_nfe.parametros p\n"
    " WHERE m.id_cte = :id_cte\n"
    "   AND v.id_cte = m.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    "   AND NVL(v.tipo_cte, 0) = 1\n"
    " ORDER BY m.id_cte_complemento";

const char* const kTagsCTeComplementoCompPrest =
    "SELECT k.descricao xNome_471,\n"
    "       REPLACE(TO_CHAR(NVL(k.valor, 0), 'FM9999999999990D00'), ',', '.') vComp_472,\n"
    "       k.id_cte_complemento_componente" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_complemento_componente k\n"
    " WHERE k.id_cte_complemento = :id_cte_complemento\n"
    " ORDER BY k.id_cte_complemento_componente";

const char* const kTagsCTeValePedagio =
    "SELECT LPAD(korva.so_numero(t.cnpj_fornecedor), 14, '0') CNPJForn_1002,\n"
    "       t.numero_compra nCompra_1003,\n"
    "       LPAD(korva.so_numero(t.cnpj_pagador), 14, '0') CNPJPg_1004,\n"
    "       t.id_cte_vale_pedagio" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_vale_pedagio t, korva_fis.v_cte v, korva_nfe.parametros p\n"
    " WHERE t.id_cte = :id_cte\n"
    "   AND v.id_cte = t.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    "   AND NVL(v.tipo_cte, 0) IN (0, 3)\n"
    "   AND " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00')\n"
    " ORDER BY t.id_cte_vale_pedagio";

// Layouts 3.00 and 4.00 have no vehicle group: the plate and its state go as an observation.
#define KORVA_SO_2 "CASE WHEN " KORVA_VERSAO_CTE " NOT IN ('3.00', '4.00') THEN "
#define KORVA_DE_3 "CASE WHEN " KORVA_VERSAO_CTE " IN ('3.00', '4.00') THEN "

const char* const kTagsCTeVeiculos =
    "SELECT " KORVA_SO_2 "e.codigo_interno END cInt_332,\n"
    "       " KORVA_SO_2 "e.renavam END renavam_333,\n"
    "       " KORVA_SO_2 "e.placa END placa_334,\n"
    "       " KORVA_SO_2 "e.tara END tara_335,\n"
    "       " KORVA_SO_2 "e.capacidade_kg END capKG_336,\n"
    "       " KORVA_SO_2 "e.capacidade_m3 END capM3_337,\n"
    "       " KORVA_SO_2 "e.tipo_proprietario END tpProp_338,\n"
    "       " KORVA_SO_2 "e.tipo_veiculo END tpVeic_339,\n"
    "       " KORVA_SO_2 "e.tipo_rodado END tpRod_340,\n"
    "       " KORVA_SO_2 "e.tipo_carroceria END tpCar_341,\n"
    "       " KORVA_SO_2 "e.uf END uf_342,\n"
    "       " KORVA_SO_2 "e.proprietario_cpf END CPF_344,\n"
    "       " KORVA_SO_2 "e.proprietario_cnpj END CNPJ_345,\n"
    "       " KORVA_SO_2 "e.proprietario_rntrc END RNTRC_346,\n"
    "       " KORVA_SO_2 "e.proprietario_nome END xNome_347,\n"
    "       " KORVA_SO_2 "e.proprietario_ie END IE_348,\n"
    "       " KORVA_SO_2 "e.proprietario_uf END UF_349,\n"
    "       " KORVA_SO_2 "e.proprietario_tipo END tpProp_350,\n"
    "       " KORVA_DE_3 "'PLACA' END xCampo_89,\n"
    "       " KORVA_DE_3 "e.placa || '/' || e.uf END xTexto_90,\n"
    "       e.id_cte_veiculo" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_veiculo e, korva_fis.v_cte v, korva_nfe.parametros p\n"
    " WHERE e.id_cte = :id_cte\n"
    "   AND v.id_cte = e.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    " ORDER BY e.id_cte_veiculo";

const char* const kTagsCTeMotoristas =
    "SELECT " KORVA_SO_2 "o.nome END xNome_354,\n"
    "       " KORVA_SO_2 "LPAD(korva.so_numero(o.cpf), 11, '0') END CPF_355,\n"
    "       " KORVA_DE_3 "'MOTORISTA' END xCampo_89,\n"
    "       " KORVA_DE_3 "o.nome END xTexto_90,\n"
    "       o.id_cte_motorista" KORVA_CHAVE_CTE "\n"
    "  FROM korva_fis.cte_motorista o, korva_fis.v_cte v, korva_nfe.parametros p\n"
    " WHERE o.id_cte = :id_cte\n"
    "   AND v.id_cte = o.id_cte\n"
    "   AND p.codigo_empresa(+) = v.codigo_empresa\n"
    "   AND NVL(v.tipo_cte, 0) IN (0, 3)\n"
    " ORDER BY o.id_cte_motorista";

#undef KORVA_SO_2
#undef KORVA_DE_3

const char* const kEnvEmail =
    "SELECT DISTINCT DECODE(c.tomador_papel, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor', 3, 'Destinatario',\n"
    "                       4, 'Tomador') papel,\n"
    "       en.id_entidade,\n"
    "       en.razao_social nome,\n"
    "       m.email\n"
    "  FROM korva_fis.cte c, korva_ven.entidade en, korva_ven.entidade_email m\n"
    " WHERE c.id_cte = :id_cte\n"
    "   AND en.id_entidade = DECODE(c.tomador_papel, 0, c.remetente_id_entidade, 1, c.expedidor_id_entidade,\n"
    "                               2, c.recebedor_id_entidade, 3, c.destinatario_id_entidade,\n"
    "                               4, c.tomador_id_entidade)\n"
    "   AND m.id_entidade(+) = en.id_entidade\n"
    "   AND m.tipo_mail(+) = 'FA'\n"
    " ORDER BY 1, 2, 4";

const char* const kParametrosCTe =
    "SELECT NVL(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico, pe.csrt_resp_tecnico, c.chave_acesso\n"
    "  FROM korva_fis.cte c, korva_nfe.parametros p, korva_nfe.parametros_emissao pe\n"
    " WHERE c.id_cte = :id_cte\n"
    "   AND p.codigo_empresa(+) = c.codigo_empresa\n"
    "   AND pe.codigo_empresa(+) = c.codigo_empresa";

const char* const kGravarArquivoTX2CTe = "UPDATE korva_fis.cte SET arquivo_tx2 = :arquivo WHERE id_cte = :id_cte";

#undef KORVA_CHAVE_CTE
#undef KORVA_VERSAO_CTE

}  // namespace korva::edoc::sql_tx2
