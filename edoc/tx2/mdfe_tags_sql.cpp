#include "edoc/tx2/mdfe_tags_sql.h"

namespace korva::edoc::sql_tx2 {

// An amount with two (or four) decimals and a decimal point, without blanks.
#define KORVA_VALOR2(x) "REPLACE(TO_CHAR(" x ", 'FM9999999999990D00'), ',', '.')"
#define KORVA_VALOR4(x) "REPLACE(TO_CHAR(" x ", 'FM9999999999990D0000'), ',', '.')"
// A count, omitted when 0.
#define KORVA_QUANTIDADE(x) "DECODE(NVL(" x ", 0), 0, NULL, REPLACE(TO_CHAR(" x "), ',', '.'))"
#define KORVA_CHAVE_MDFE " /* Chave - Não gera tag - Sempre deixar na ultima coluna */"

const char* const kTagsMDFe =
    "SELECT '3.00' versao_2,\n"
    "       'MDFe' || v.chave_acesso id_3,\n"
    "       LPAD(v.emitente_uf_codigo_ibge, 2, '0') cUF_5,\n"
    "       v.tipo_ambiente tpAmb_6,\n"
    "       v.tipo_emitente tpEmit_7,\n"
    "       DECODE(v.tipo_transportador, 'ETC', 1, 'TAC', 2, 'CTC', 3, NULL) tpTransp_20,\n"
    "       LPAD(v.modelo_codigo_documento, 2, '0') mod_8,\n"
    "       v.serie serie_9,\n"
    "       v.numero_mdfe nMDF_10,\n"
    "       LPAD(v.id_mdfe, 8, '0') cMDF_11,\n"
    "       v.chave_acesso_digito cDV_12,\n"
    "       v.modalidade_transporte modal_13,\n"
    "       korva_fis.data_hora_fuso(v.data_emissao, v.emitente_uf) dhEmi_14,\n"
    "       v.forma_emissao tpEmis_15,\n"
    "       v.processo_emissao procEmi_16,\n"
    "       v.processo_emissao_versao verProc_17,\n"
    "       v.uf_carregamento_inicial UFIni_18,\n"
    "       v.uf_descarregamento_final UFFim_19,\n"
    "       v.emitente_cnpj CNPJ_26,\n"
    "       v.emitente_inscricao_estadual IE_27,\n"
    "       v.emitente_razao_social xNome_28,\n"
    "       v.emitente_nome_fantasia xFant_29,\n"
    "       v.emitente_logradouro xLgr_31,\n"
    "       v.emitente_numero nro_32,\n"
    "       v.emitente_complemento xCpl_33,\n"
    "       v.emitente_bairro xBairro_34,\n"
    "       LPAD(v.emitente_municipio_codigo, 7, '0') cMun_35,\n"
    "       v.emitente_municipio_nome xMun_36,\n"
    "       korva.so_numero(v.emitente_cep) CEP_37,\n"
    "       v.emitente_uf UF_38,\n"
    "       v.emitente_fone fone_39,\n"
    "       v.emitente_email email_40,\n"
    "       '3.00' versaoModal_42,\n"
    "       " KORVA_QUANTIDADE("v.total_quantidade_cte") " qCTe_69,\n"
    "       " KORVA_QUANTIDADE("v.total_quantidade_ct") " qCT_70,\n"
    "       " KORVA_QUANTIDADE("v.total_quantidade_nfe") " qNFe_71,\n"
    "       " KORVA_QUANTIDADE("v.total_quantidade_nf") " qNF_72,\n"
    "       " KORVA_VALOR2("NVL(v.total_valor_mercadoria_transp, 0)") " vCarga_73,\n"
    "       v.total_unidade_medida_carga cUnid_74,\n"
    "       " KORVA_VALOR4("NVL(v.total_peso_bruto_carga, 0) + 0.0001") " qCarga_75,\n"
    "       v.informacao_fisco infAdFisco_79,\n"
    "       v.informacao_complementar infCpl_80,\n"
    "       LPAD(v.tipo_carga, 2, '0') tpCarga_200,\n"
    "       v.produto_predominante xProd_201,\n"
    "       v.cean cEAN_202,\n"
    "       korva.so_numero(cf.codigo_ncm) NCM_203,\n"
    "       korva.so_numero(v.cep_inicial) CEP_204,\n"
    "       korva.so_numero(v.cep_final) CEP_207,\n"
    "       p.cnpj_resp_tecnico CNPJ_179,\n"
    "       p.nome_resp_tecnico XCONTATO_180,\n"
    "       p.email_resp_tecnico EMAIL_181,\n"
    "       p.fone_resp_tecnico FONE_182,\n"
    "       DECODE(NVL(p.envia_hash_resp_tecnico, 0), 1, p.id_csrt_resp_tecnico, NULL) idCSRT_183,\n"
    "       DECODE(NVL(p.envia_hash_resp_tecnico, 0), 1, :hashCSRT, NULL) hashCSRT_184,\n"
    "       v.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.v_mdfe v, korva_fis.classificacao_fiscal cf, korva_nfe.parametros p\n"
    " WHERE v.id_mdfe = :id_mdfe\n"
    "   AND cf.id_classificacao_fiscal(+) = v.id_classificacao_fiscal\n"
    "   AND p.codigo_empresa = v.codigo_empresa";

const char* const kTagsMDFeMunicipioCarregamento =
    "SELECT DISTINCT LPAD(l.municipio_codigo, 7, '0') cMunCarrega_21,\n"
    "       SUBSTR(l.municipio_nome, 1, 60) xMunCarrega_22,\n"
    "       0 chave" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_local_carregamento l\n"
    " WHERE l.id_mdfe = :id_mdfe";

const char* const kTagsMDFePercurso =
    "SELECT u.uf UFPer_24,\n"
    "       u.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_uf_percurso u\n"
    " WHERE u.id_mdfe = :id_mdfe\n"
    " ORDER BY u.id_mdfe_uf_percurso";

const char* const kTagsMunicipioDescarga =
    "SELECT c.codigo_municipio_ibge cMunDescarga_46,\n"
    "       MAX(c.descricao) xMunDescarga_47,\n"
    "       0 chave" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_documento d, korva_fin.cidade c\n"
    " WHERE d.id_mdfe = :id_mdfe\n"
    "   AND c.id_cidade = d.municipio_descarregamento_id\n"
    " GROUP BY c.codigo_municipio_ibge\n"
    " ORDER BY c.codigo_municipio_ibge";

// The documents of one model type unloaded in the town of the block.
#define KORVA_DOCUMENTOS_CIDADE(tipo)                       \
  "  FROM korva_fis.mdfe_documento d, korva_fin.cidade c\n" \
  " WHERE d.id_mdfe = :id_mdfe\n"                          \
  "   AND d.tipo_documento = " tipo "\n"                     \
  "   AND c.id_cidade = d.municipio_descarregamento_id\n"   \
  "   AND c.codigo_municipio_ibge = :codigo_municipio_ibge\n"

const char* const kTagsMDFeCTe =
    "SELECT NVL((SELECT ct.chave_acesso FROM korva_fis.cte ct WHERE ct.id_cte = d.id_cte), d.chave_acesso) chCTe_49,\n"
    "       d.id_mdfe" KORVA_CHAVE_MDFE "\n" KORVA_DOCUMENTOS_CIDADE("1") " ORDER BY d.id_mdfe_documento";

const char* const kTagsMDFeCT =
    "SELECT d.numero_documento nCT_52,\n"
    "       d.serie serie_53,\n"
    "       TO_CHAR(d.data_emissao, 'YYYY-MM-DD') dEmi_55,\n"
    "       d.valor_total_carga vCarga_56,\n"
    "       d.id_mdfe" KORVA_CHAVE_MDFE "\n" KORVA_DOCUMENTOS_CIDADE("2") " ORDER BY d.id_mdfe_documento";

const char* const kTagsMDFeNFe =
    "SELECT NVL((SELECT nf.chave_acesso FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = d.id_nota_fiscal),\n"
    "           d.chave_acesso) chNFe_58,\n"
    "       (SELECT DECODE(nf.forma_emissao, 5, korva_nfe.chave_acesso_contingencia(nf.id_nota_fiscal), NULL)\n"
    "          FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = d.id_nota_fiscal) SegCodBarra_59,\n"
    "       d.id_mdfe" KORVA_CHAVE_MDFE "\n" KORVA_DOCUMENTOS_CIDADE("3") " ORDER BY d.id_mdfe_documento";

const char* const kTagsMDFeNF =
    "SELECT d.emitente_cnpj CNPJ_61,\n"
    "       c.uf UF_62,\n"
    "       d.numero_documento nNF_63,\n"
    "       d.serie serie_64,\n"
    "       TO_CHAR(d.data_emissao, 'YYYY-MM-DD') dEmi_65,\n"
    "       d.valor_total_carga vNF_66,\n"
    "       d.emitente_pin_suframa PIN_67,\n"
    "       d.id_mdfe" KORVA_CHAVE_MDFE "\n" KORVA_DOCUMENTOS_CIDADE("4") " ORDER BY d.id_mdfe_documento";

const char* const kTagsMDFeLacre =
    "SELECT l.lacre nLacre_77,\n"
    "       l.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_lacre l\n"
    " WHERE l.id_mdfe = :id_mdfe\n"
    " ORDER BY l.id_mdfe_lacre";

// The owner fields of a vehicle when another owner than the issuer holds it.
#define KORVA_OUTRO(n, valor) "CASE WHEN NVL(v.veiculo" n "_outro_proprietario, 0) <> 0 THEN " valor " END"

const char* const kTagsMDFeModalRodoviario =
    "SELECT LPAD(v.rntrc, 8, '0') RNTRC_rodo_2,\n"
    "       v.veiculo1_codigo cInt_rodo_5,\n"
    "       v.veiculo1_placa placa_rodo_6,\n"
    "       v.veiculo1_tara tara_rodo_7,\n"
    "       v.veiculo1_capacidade_kg capKG_rodo_8,\n"
    "       v.veiculo1_capacidade_m3 capM3_rodo_9,\n"
    "       " KORVA_OUTRO("1", "DECODE(v.veiculo1_proprietario_tipo, 'F', v.veiculo1_proprietario_cpf_cnpj, NULL)") " CPF_rodo_28,\n"
    "       " KORVA_OUTRO("1", "DECODE(v.veiculo1_proprietario_tipo, 'J', v.veiculo1_proprietario_cpf_cnpj, NULL)") " CNPJ_rodo_29,\n"
    "       " KORVA_OUTRO("1", "LPAD(v.veiculo1_proprietario_rntrc, 8, '0')") " RNTRC_rodo_11,\n"
    "       " KORVA_OUTRO("1", "v.veiculo1_proprietario") " xNome_rodo_30,\n"
    "       " KORVA_OUTRO("1", "v.veiculo1_proprietario_ie") " IE_rodo_31,\n"
    "       " KORVA_OUTRO("1", "v.veiculo1_proprietario_uf") " UF_rodo_32,\n"
    "       " KORVA_OUTRO("1", "'2'") " tpProp_33,\n"
    "       v.veiculo1_tipo_rodado tpRod_rodo_34,\n"
    "       v.veiculo1_tipo_carroceria tpCar_rodo_35,\n"
    "       v.veiculo1_uf UF_rodo_36,\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN\n"
    "         (SELECT LPAD(MAX(vp.combinacao_veicular), 2, '0') FROM korva_fis.mdfe_vale_pedagio vp\n"
    "           WHERE vp.id_mdfe = v.id_mdfe) END CATEGCOMBVEIC_RODO_213,\n"
    "       v.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.v_mdfe v\n"
    " WHERE v.id_mdfe = :id_mdfe";

const char* const kTagsMDFeCiotRodoviario =
    "SELECT LPAD(c.registro_ciot, 12, '0') CIOT_rodo_3,\n"
    "       c.cnpj_responsavel_ciot CNPJ_rodo_161,\n"
    "       c.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_ciot c\n"
    " WHERE c.id_mdfe = :id_mdfe\n"
    "   AND c.registro_ciot IS NOT NULL\n"
    "   AND c.cnpj_responsavel_ciot IS NOT NULL\n"
    " ORDER BY c.id_mdfe_ciot";

const char* const kTagsMDFeCondutor =
    "SELECT m.nome xNome_rodo_13,\n"
    "       m.cpf CPF_rodo_14,\n"
    "       m.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_motorista m\n"
    " WHERE m.id_mdfe = :id_mdfe\n"
    " ORDER BY m.id_mdfe_motorista";

// One trailer (2, 3 or 4) of the manifest, when it has one; its number orders the rows.
#define KORVA_REBOQUE(n)                                                                                      \
  "SELECT v.veiculo" n "_codigo cInt_rodo_16,\n"                                                              \
  "       v.veiculo" n "_placa placa_rodo_17,\n"                                                              \
  "       v.veiculo" n "_tara tara_rodo_18,\n"                                                                \
  "       v.veiculo" n "_capacidade_kg capKG_rodo_19,\n"                                                      \
  "       v.veiculo" n "_capacidade_m3 capM3_rodo_20,\n"                                                      \
  "       " KORVA_OUTRO(n, "DECODE(v.veiculo" n "_proprietario_tipo, 'F', v.veiculo" n "_proprietario_cpf_cnpj, NULL)") \
  " CPF_rodo_37,\n"                                                                                            \
  "       " KORVA_OUTRO(n, "DECODE(v.veiculo" n "_proprietario_tipo, 'J', v.veiculo" n "_proprietario_cpf_cnpj, NULL)") \
  " CNPJ_rodo_38,\n"                                                                                           \
  "       " KORVA_OUTRO(n, "LPAD(v.veiculo" n "_proprietario_rntrc, 8, '0')") " RNTRC_rodo_22,\n"             \
  "       " KORVA_OUTRO(n, "v.veiculo" n "_proprietario") " xNome_rodo_39,\n"                                \
  "       " KORVA_OUTRO(n, "v.veiculo" n "_proprietario_ie") " IE_rodo_40,\n"                                \
  "       " KORVA_OUTRO(n, "v.veiculo" n "_proprietario_uf") " UF_rodo_41,\n"                                \
  "       " KORVA_OUTRO(n, "'2'") " tpProp_42,\n"                                                             \
  "       v.veiculo" n "_tipo_carroceria tpCar_rodo_43,\n"                                                    \
  "       v.veiculo" n "_uf UF_rodo_44,\n"                                                                    \
  "       " n " veiculo" KORVA_CHAVE_MDFE "\n"                                                                 \
  "  FROM korva_fis.v_mdfe v\n"                                                                               \
  " WHERE v.id_mdfe = :id_mdfe\n"                                                                             \
  "   AND v.veiculo" n "_codigo IS NOT NULL\n"

const char* const kTagsMDFeReboque =
    KORVA_REBOQUE("2") "UNION ALL\n" KORVA_REBOQUE("3") "UNION ALL\n" KORVA_REBOQUE("4") " ORDER BY 15";

const char* const kTagsMDFeValePedagio =
    "SELECT p.cnpj_fornecedor CNPJForn_rodo_25,\n"
    "       p.cnpj_responsavel CNPJPg_rodo_26,\n"
    "       p.numero_comprovante nCompra_rodo_27,\n"
    "       " KORVA_VALOR2("p.valor") " vValePed_rodo_71,\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN p.tipo END tpValePed_rodo_212,\n"
    "       p.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_vale_pedagio p\n"
    " WHERE p.id_mdfe = :id_mdfe\n"
    " ORDER BY p.id_mdfe_vale_pedagio";

const char* const kTagsMDFeContratante =
    "SELECT c.cpf CPF_rodo_172,\n"
    "       c.cnpj CNPJ_rodo_173,\n"
    "       c.nome xNome_210,\n"
    "       c.id_estrangeiro idEstrangeiro_211,\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN c.numero_contrato END NroContrato_219,\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN " KORVA_VALOR2("c.valor_global_contrato") " END vContratoGlobal_220,\n"
    "       c.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_contratante c\n"
    " WHERE c.id_mdfe = :id_mdfe\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_ciot i WHERE i.id_mdfe = c.id_mdfe\n"
    "                      AND i.registro_ciot IS NOT NULL AND i.cnpj_responsavel_ciot IS NOT NULL)\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_vale_pedagio p WHERE p.id_mdfe = c.id_mdfe)\n"
    " ORDER BY c.id_mdfe_contratante";

const char* const kTagsMDFeSeguro =
    "SELECT DECODE(s.responsavel_seguro, 4, 1, 5, 2, s.responsavel_seguro) respSeg_153,\n"
    "       s.cnpj_responsavel CNPJ_154,\n"
    "       s.nome_seguradora xSeg_156,\n"
    "       s.cnpj_seguradora CNPJ_157,\n"
    "       s.numero_apolice nApol_158,\n"
    "       s.id_mdfe_seguro" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_seguro s\n"
    " WHERE s.id_mdfe = :id_mdfe\n"
    " ORDER BY s.id_mdfe_seguro";

const char* const kTagsMDFeAverbacao =
    "SELECT a.numero_averbacao nAver_159,\n"
    "       a.id_mdfe_seguro" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_seguro_averbacao a\n"
    " WHERE a.id_mdfe_seguro = :id_mdfe_seguro\n"
    "   AND TRIM(a.numero_averbacao) IS NOT NULL\n"
    " ORDER BY a.id_mdfe_seguro_averbacao";

// The bank fields give way to a PIX key once note 2021.001 is in force.
#define KORVA_SEM_PIX "NOT (:NT_2021_001 = 1 AND p.chave_pix IS NOT NULL)"

const char* const kTagsMDFeInfPag =
    "SELECT e.nome xnome_185,\n"
    "       DECODE(e.tipo_entidade, 'F', e.cpf_cnpj, NULL) CPF_186,\n"
    "       DECODE(e.tipo_entidade, 'J', e.cpf_cnpj, NULL) CNPJ_187,\n"
    "       DECODE(e.tipo_entidade, 'E', e.cpf_cnpj, NULL) idEstrangeiro_188,\n"
    "       " KORVA_VALOR2("NVL(p.valor_contrato, 0)") " vContrato_189,\n"
    "       CASE WHEN :NT_2021_001 = 1 AND p.transporte_alto_desempenho = 1 THEN 1 END indAltoDesemp_214,\n"
    "       p.tipo_pagamento indPag_190,\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN p.chave_pix END PIX_215,\n"
    "       CASE WHEN " KORVA_SEM_PIX " THEN LPAD(p.codigo_banco, 3, '0') END codBanco_191,\n"
    "       CASE WHEN " KORVA_SEM_PIX " THEN p.agencia || p.agencia_digito END codAgencia_192,\n"
    "       CASE WHEN " KORVA_SEM_PIX " THEN p.cnpj_epef END CNPJIPEF_193,\n"
    "       CASE WHEN :NT_2021_002 = 1 AND p.tipo_pagamento = 1 THEN " KORVA_VALOR2("NVL(p.valor_adiantamento, 0)")
    " END vAdiant_216,\n"
    "       CASE WHEN :NT_2022_001 = 1 AND NVL(p.permite_antecipar_adiantamento, 0) > 0\n"
    "            THEN p.permite_antecipar_adiantamento END indAntecipaAdiant_217,\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN NVL(p.antecipacao_parcela, 0) END tpAntecip_218,\n"
    "       p.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_pagamento_frete p, korva_ven.entidade e\n"
    " WHERE p.id_mdfe = :id_mdfe\n"
    "   AND e.id_entidade(+) = p.id_responsavel_pagamento\n"
    " ORDER BY p.id_mdfe_pagamento_frete";

const char* const kTagsMDFeComp =
    "SELECT LPAD(c.tipo_componente, 2, '0') tpComp_194,\n"
    "       " KORVA_VALOR2("c.valor_componente") " vComp_195,\n"
    "       SUBSTR(c.descricao, 1, 60) xComp_196,\n"
    "       p.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_componentes_pag_frete c, korva_fis.mdfe_pagamento_frete p\n"
    " WHERE p.id_mdfe = :id_mdfe\n"
    "   AND c.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete\n"
    "   AND LPAD(c.tipo_componente, 2, '0') IN (SELECT t.codigo FROM korva_fis.v_tipo_componente_frete t)\n"
    " ORDER BY p.id_mdfe_pagamento_frete, c.id_mdfe_componentes_pag_frete";

const char* const kTagsMDFeInfPrazo =
    "SELECT LPAD(ROW_NUMBER() OVER (ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo), 3, '0') nParcela_197,\n"
    "       TO_CHAR(z.data_vencimento, 'YYYY-MM-DD') dVenc_198,\n"
    "       " KORVA_VALOR2("z.valor_contrato") " vParcela_199,\n"
    "       p.id_mdfe" KORVA_CHAVE_MDFE "\n"
    "  FROM korva_fis.mdfe_pagamento_prazo z, korva_fis.mdfe_pagamento_frete p\n"
    " WHERE p.id_mdfe = :id_mdfe\n"
    "   AND p.tipo_pagamento = 1\n"
    "   AND z.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete\n"
    " ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo";

const char* const kParametrosMDFe =
    "SELECT NVL(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico, pe.csrt_resp_tecnico, m.chave_acesso\n"
    "  FROM korva_fis.mdfe m, korva_nfe.parametros p, korva_nfe.parametros_emissao pe\n"
    " WHERE m.id_mdfe = :id_mdfe\n"
    "   AND p.codigo_empresa(+) = m.codigo_empresa\n"
    "   AND pe.codigo_empresa(+) = m.codigo_empresa";

const char* const kEmpresaModeloMDFe =
    "SELECT m.codigo_empresa, NVL(m.modelo_codigo_documento, '58') modelo_codigo_documento\n"
    "  FROM korva_fis.mdfe m\n"
    " WHERE m.id_mdfe = :id_mdfe";

const char* const kGravarTX2MDFe =
    "BEGIN\n"
    "  UPDATE korva_fis.mdfe SET arquivo_tx2 = :arquivo WHERE id_mdfe = :id_mdfe;\n"
    "  COMMIT;\n"
    "END;";

#undef KORVA_VALOR2
#undef KORVA_VALOR4
#undef KORVA_QUANTIDADE
#undef KORVA_CHAVE_MDFE
#undef KORVA_DOCUMENTOS_CIDADE
#undef KORVA_OUTRO
#undef KORVA_REBOQUE
#undef KORVA_SEM_PIX

}  // namespace korva::edoc::sql_tx2
