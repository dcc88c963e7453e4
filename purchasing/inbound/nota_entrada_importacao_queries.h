#pragma once
// Statements of the inbound-invoice browser's received-documents (MD-e) and Multi CT-e pages.
namespace korva::purchasing {

// The received documents of a company without an inbound invoice of their key, in the issue
// period (unless ELIMINAR_FILTRO_DATA is 1), ignored or not as IGNORAR_IMPORTACAO says; newest
// first. A CT-e's emitter, name and value come from its first stored XML file. The search bar's
// criterion replaces the marker FILTRO.
inline constexpr const char* kSqlImportaXML = R"(SELECT 0 "CHECK",
       MDE.ID_MDECONSULTARETORNO,
       MDE.CHAVE,
       MDE.SERIE,
       MDE.NNF,
       MDE.HANDLE,
       MDE.SITUACAO_NFE SITUACAO,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
            THEN EXTRACTVALUE(XMLTYPE(XF.ARQUIVO_XML), '//cteProc/CTe/infCte/emit/CNPJ',
                              'xmlns="http://www.portalfiscal.inf.br/cte"')
            ELSE MDE.CNPJ_EMITENTE
       END CNPJ,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
            THEN EXTRACTVALUE(XMLTYPE(XF.ARQUIVO_XML), '//cteProc/CTe/infCte/emit/xNome',
                              'xmlns="http://www.portalfiscal.inf.br/cte"')
            ELSE NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>'))
       END NOMEEMITENTE,
       NVL(MDE.VALOR_TOTAL,
           CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
                THEN TO_NUMBER(REPLACE(EXTRACTVALUE(XMLTYPE(XF.ARQUIVO_XML), '//cteProc/CTe/infCte/vPrest/vTPrest',
                                                    'xmlns="http://www.portalfiscal.inf.br/cte"'), '.', ','))
           END) VALORTOTAL,
       MDE.DHEMI DTEMISSAO,
       MDE.TIPO_CONSULTA ESPECIE,
       DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,
       'Não' CADASTRADO,
       UE.EVENTO,
       DECODE(UE.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
                         '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
                         '3', 'Desconhecimento', 'DO', 'Desconhecimento',
                         '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
                         'X', 'Desacordo') MDEDESCRICAO,
       MDE.ARQUIVO_XML_INVALIDO,
       MDE.CIENCIAOPERACAO_CONFIRMADA,
       CASE WHEN UE.EVENTO IS NULL THEN 'Não'
            WHEN UE.EVENTO = '1' THEN 'Sim/Confirmado'
            ELSE 'Sim'
       END MDE,
       NVL(F.CODIGO_FORNECEDOR, NVL(C.CODIGO_CLIENTE, EN.CODIGO_ENTIDADE)) CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN EXISTS (SELECT 1 FROM korva_ven.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = MDE.CHAVE)
            THEN 'Sim' ELSE 'Não'
       END MULTICTE,
       NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO
  FROM korva_fis.MDE_CONSULTARETORNO MDE
       LEFT JOIN (SELECT X.CHAVE, X.ARQUIVO_XML
                    FROM korva_fis.MDE_XMLNFE X
                   WHERE X.ID_MDE_XMLNFE = (SELECT MIN(X2.ID_MDE_XMLNFE) FROM korva_fis.MDE_XMLNFE X2
                                             WHERE X2.CHAVE = X.CHAVE)) XF
              ON XF.CHAVE = MDE.CHAVE
       LEFT JOIN (SELECT HM.CHAVE_ACESSO, HM.EVENTO
                    FROM korva_nfe.HISTORICO_MANIFESTO HM
                   WHERE HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO)
                                                        FROM korva_nfe.HISTORICO_MANIFESTO H2
                                                       WHERE H2.CHAVE_ACESSO = HM.CHAVE_ACESSO)) UE
              ON UE.CHAVE_ACESSO = MDE.CHAVE
       LEFT JOIN korva_mat.FORNECEDOR F
              ON F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM korva_mat.FORNECEDOR F2
                                         WHERE korva.SO_NUMERO(F2.CGC) = REPLACE(MDE.CNPJ_EMITENTE, CHR(13)))
       LEFT JOIN korva_fin.CLIENTE C
              ON C.CODIGO_CLIENTE = (SELECT MIN(C2.CODIGO_CLIENTE) FROM korva_fin.CLIENTE C2
                                      WHERE korva.SO_NUMERO(C2.CGC) = REPLACE(MDE.CNPJ_EMITENTE, CHR(13)))
       LEFT JOIN korva_ven.ENTIDADE EN
              ON EN.ID_ENTIDADE = (SELECT MIN(E2.ID_ENTIDADE) FROM korva_ven.ENTIDADE E2
                                    WHERE korva.SO_NUMERO(E2.CPF_CNPJ) = REPLACE(MDE.CNPJ_EMITENTE, CHR(13)))
 WHERE MDE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (TRUNC(MDE.DHEMI) BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1)
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)
   AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :IGNORAR_IMPORTACAO
   /*FILTRO*/
 ORDER BY MDE.ID_MDECONSULTARETORNO DESC)";

// The electronic-document service's settings of a company (0: the session's company).
inline constexpr const char* kSqlParametrosEDocLista = R"(SELECT P.XML_USUARIO,
       LOWER(P.XML_HOST) XML_HOST,
       P.XML_PORTA,
       P.XML_GRUPO,
       P.XML_SENHA,
       P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA,
       P.EDOC_DELIMITADOR,
       korva.SO_NUMERO(E.CGC) CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE,
       UF.FUSO_HORARIO,
       E.UF
  FROM korva_fis.EMPRESA E
       LEFT JOIN korva_nfe.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
       LEFT JOIN korva_mat.ESTADO UF ON UF.UF = E.UF
 WHERE E.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, korva.pkg_korva.get_empresa, :CODIGO_EMPRESA))";

// The stored XML of a received document's key.
inline constexpr const char* kSqlXmlDaChave =
    "SELECT ARQUIVO_XML FROM korva_fis.MDE_XMLNFE WHERE CHAVE = :CHAVE ORDER BY ID_MDE_XMLNFE";

// The supplier whose entity has the emitter's CNPJ.
inline constexpr const char* kSqlFornecedorEmitente = R"(SELECT F.CODIGO_FORNECEDOR
  FROM korva_MAT.FORNECEDOR F
       INNER JOIN korva_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE korva.SO_NUMERO(E.CPF_CNPJ) = korva.SO_NUMERO(:CNPJ))";

// The database package records one manifest event of a key, dated as the clerk gave it, and
// commits.
inline constexpr const char* kSqlManifestoIndividual = R"(BEGIN
  korva_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta, :pv_chave,
                                             :pv_codigo_empresa, :pv_justificativa,
                                             :pd_data_evento, :pv_fuso);
  COMMIT;
END;)";

// The authority's answer to the last manifest event of a key.
inline constexpr const char* kSqlResultadoCiencia = R"(SELECT H.WEBSERVICE_RETORNO
  FROM korva_nfe.HISTORICO_MANIFESTO H
 WHERE H.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM korva_nfe.HISTORICO_MANIFESTO H2
                                    WHERE H2.CHAVE_ACESSO = :CHAVE))";

// The Multi CT-e documents not yet finished: the CT-e of the load's orders and the complementary
// CT-e, with the received document of their key, the party of its emitter and the inbound invoice
// of the key; in the issue period unless ELIMINAR_FILTRO_DATA is 1. The search bar's criterion
// replaces the marker FILTRO of both branches.
inline constexpr const char* kSqlMultiCTE = R"(SELECT 'MultiCTe' TIPO, I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO,
       I.SEQUENCIAL_PEDIDO, I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,
       I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO, I.CTE_XML, I.CTE_PDF,
       I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
       MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO,
       MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE, DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
       DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',
                              'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada',
                              'I', 'Incompleta') DESCRICAO_CTE_SITUACAO,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA,
       N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA
  FROM korva_ven.ITEM_MULTICTE I
       LEFT JOIN korva_fis.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO
       LEFT JOIN korva_mat.FORNECEDOR F
              ON F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM korva_mat.FORNECEDOR F2
                                         WHERE korva.SO_NUMERO(F2.CGC) = MDE.CNPJ_EMITENTE)
       LEFT JOIN korva_fin.CLIENTE C
              ON C.CODIGO_CLIENTE = (SELECT MIN(C2.CODIGO_CLIENTE) FROM korva_fin.CLIENTE C2
                                      WHERE korva.SO_NUMERO(C2.CGC) = MDE.CNPJ_EMITENTE)
       LEFT JOIN korva_mat.NOTA_ENTRADA N
              ON N.SEQUENCIAL_NOTA_ENTRADA = (SELECT MAX(N2.SEQUENCIAL_NOTA_ENTRADA) FROM korva_mat.NOTA_ENTRADA N2
                                               WHERE N2.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO)
 WHERE NVL(I.CTE_FINALIZADO, 0) = 0
   AND (TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1)
   /*FILTRO*/
UNION ALL
SELECT 'MultiCTe Complementar' TIPO, I.ID_MULTICTE_COMPLEMENTAR ID_ITEM_MULTICTE, NULL SEQUENCIAL_ROMANEIO,
       NULL SEQUENCIAL_PEDIDO, NULL INTEGRADO, I.PROTOCOLO_INTEGRACAO, NULL PROTOCOLO_INTEGRACAO_CARGA,
       NULL TOKEN_NF, I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO,
       I.CTE_XML, NULL CTE_PDF, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
       MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO,
       MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE, DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
       DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',
                              'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada',
                              'I', 'Incompleta') DESCRICAO_CTE_SITUACAO,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA,
       N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA
  FROM korva_ven.MULTICTE_COMPLEMENTAR I
       INNER JOIN korva_fis.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO
       LEFT JOIN korva_mat.FORNECEDOR F
              ON F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM korva_mat.FORNECEDOR F2
                                         WHERE korva.SO_NUMERO(F2.CGC) = MDE.CNPJ_EMITENTE)
       LEFT JOIN korva_fin.CLIENTE C
              ON C.CODIGO_CLIENTE = (SELECT MIN(C2.CODIGO_CLIENTE) FROM korva_fin.CLIENTE C2
                                      WHERE korva.SO_NUMERO(C2.CGC) = MDE.CNPJ_EMITENTE)
       LEFT JOIN korva_mat.NOTA_ENTRADA N
              ON N.SEQUENCIAL_NOTA_ENTRADA = (SELECT MAX(N2.SEQUENCIAL_NOTA_ENTRADA) FROM korva_mat.NOTA_ENTRADA N2
                                               WHERE N2.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO)
 WHERE NVL(I.CTE_FINALIZADO, 0) = 0
   AND (TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1)
   /*FILTRO*/
 ORDER BY 2 DESC)";

// The Multi CT-e import's parameters of a company, or of a branch listed for it: categories,
// account (of the company or one of its branches) and cost object, 0 when not configured.
inline constexpr const char* kSqlParametroMultiCteLista = R"(SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,
       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,
       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC,
       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       CC.CONTA
  FROM korva_VEN.PARAMETROS P
       LEFT JOIN korva_FIS.CONTA_CONTABIL CC
              ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL
             AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                  OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM korva_FIS.FILIAL FI
                                            WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA))
       LEFT JOIN korva_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
    OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM korva_FIS.FILIAL FI
                             WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY DECODE(P.CODIGO_EMPRESA, :CODIGO_EMPRESA, 0, 1))";

}  // namespace korva::purchasing
