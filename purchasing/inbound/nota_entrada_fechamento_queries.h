#pragma once
// Statements of the close and reopen of an inbound invoice, its server validation, divergences
// and approval requests.
namespace korva::purchasing {

inline constexpr const char* kSqlValidarNota = "BEGIN korva_mat.pkg_nota_entrada.validar_nota(:SEQUENCIAL); END;";

inline constexpr const char* kSqlConcatenaItensTitulo = R"(BEGIN
  korva.pkg_rpl.enable_replication_mode;
  korva_fin.pkg_titulo_pagar.concatena_itens_obs_titulo(:SEQUENCIAL);
  korva.pkg_rpl.disable_replication_mode;
END;)";

inline constexpr const char* kSqlContaDivergencias =
    "SELECT COUNT(*) FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL AND ";

// The invoice's divergences on the "Conferência" tab; with the purchasing console (CONSOLE 1) only
// those it has not taken. A closed, cancelled or denied invoice shows them resolved.
inline constexpr const char* kSqlCompra = R"(SELECT D.ID_NOTA_ENTRADA_DIVERGENCIA,
       DECODE(D.TIPO, 'O', 'Obrigatório', 'Advertência') DESCRICAO_TIPO,
       D.TIPO,
       D.DESCRICAO,
       D.DESCRICAO OCORRENCIA,
       D.VALOR_A,
       D.VALOR_B,
       CASE WHEN NE.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END SITUACAO,
       NE.SITUACAO SITUACAO_NOTA
  FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA D
       INNER JOIN korva_mat.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (:CONSOLE = 0 OR NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_OCORR_ITEM IT
                                     WHERE IT.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)";

inline constexpr const char* kSqlDivergenciasRecepcao = R"(SELECT ID_NOTA_ENTRADA_DIVERGENCIA
  FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND TIPO_DIVERGENCIA = 'RF')";

inline constexpr const char* kSqlPermissaoBaixarDivergencias = R"(SELECT USUARIO
  FROM korva_mat.PARAMETRO_MATERIAIS_USUARIO_CP
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(TRIM(USUARIO)) = :USUARIO)";

inline constexpr const char* kSqlWorkflow = R"(SELECT DATA,
       USUARIO,
       JUSTIFICATIVA,
       DECODE(SITUACAO, 'R', 'Reprovado', 'A', 'Aprovado', 'V', 'Vistado', 'Pendente') SITUACAO
  FROM korva_mat.APROVACAO_DIVERGENCIA_WORKFLOW
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

inline constexpr const char* kSqlInsereWorkflow = R"(INSERT INTO korva_mat.APROVACAO_DIVERGENCIA_WORKFLOW
  (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)
VALUES (:ID, :SEQUENCIAL_NOTA_ENTRADA, SYSDATE, USER, 'P'))";

inline constexpr const char* kSqlFormaBaixar =
    "SELECT NVL(FORMA_BAIXAR_DIVERGENCIA, 0) FROM korva_mat.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

inline constexpr const char* kSqlPermiteBaixar =
    "SELECT NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0) FROM korva_mat.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

inline constexpr const char* kSqlEnviaAnalise =
    "update KORVA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' where sequencial_nota_entrada = "
    ":id_nota_entrada";

inline constexpr const char* kSqlDesfazEnvio =
    "update KORVA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = '' where "
    "sequencial_nota_entrada = :id_nota_entrada";

inline constexpr const char* kSqlDivergenciaTocada =
    "SELECT COUNT(*) FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL "
    "AND NVL(SITUACAO, ' ') <> 'P'";

// --- closing and reopening ---

inline constexpr const char* kSqlSituacaoChave =
    "SELECT korva_fis.pkg_mde.fn_situacao_chave(:PN_COD_EMPRESA, :PV_TIPO_CONSULTA, :PV_CHAVE) VV_RETORNO FROM DUAL";

inline constexpr const char* kSqlConfirmacaoManifestada =
    "SELECT COUNT(*) FROM korva_nfe.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :CHAVE AND EVENTO = '1'";

inline constexpr const char* kSqlManifestoConfirmacao = R"(BEGIN
  korva_fis.pkg_mde.manifesto_mde_individual('1', :ESPECIE, :CHAVE, :EMPRESA, '');
  COMMIT;
END;)";

inline constexpr const char* kSqlManifestoConfirmacaoImportacao = R"(BEGIN
  korva_fis.pkg_mde.manifesto_mde_individual('1', :ESPECIE, :CHAVE, :EMPRESA, '');
END;)";

inline constexpr const char* kSqlBoletimQuebraPeso = R"(SELECT B.GERA_RECEPCAO_FISICA, M.QUEBRA_PESO
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B
       LEFT JOIN korva_ven.MOTIVO_DEVOLUCAO_VENDA M
              ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)";

inline constexpr const char* kSqlDiferencaQuebraPeso =
    "SELECT COUNT(*) FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(:SEQUENCIAL)) "
    "WHERE DIFERENCA_AJUSTE_MANUAL >= 1";

inline constexpr const char* kSqlBoletinsDaNota =
    "SELECT COUNT(*) FROM korva_ven.BOLETIM_OCORRENCIA_DEV WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL";

inline constexpr const char* kSqlNotaDevolucaoVinculada = R"(SELECT NF.SITUACAO
  FROM korva_mat.ENTRADA_NOTA_DEVOLUCAO E
       INNER JOIN korva_mat.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO
       INNER JOIN korva_mat.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
       INNER JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL)";

inline constexpr const char* kSqlLotesDevolucao = R"(SELECT L.ID_LOTE_DEVOLUCAO
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B
       INNER JOIN korva_mat.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
       INNER JOIN korva_ven.LOTE_DEVOLUCAO L ON L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL)";

inline constexpr const char* kSqlFimProcessoLotes = R"(BEGIN
  UPDATE korva_ven.LOTE_DEVOLUCAO
     SET DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER
   WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 80);
END;)";

inline constexpr const char* kSqlReabreLotes = R"(BEGIN
  UPDATE korva_ven.LOTE_DEVOLUCAO
     SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
   WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 80);
END;)";

inline constexpr const char* kSqlApagaItensTitulo = R"(BEGIN
  korva.pkg_rpl.enable_replication_mode;
  korva_fin.pkg_titulo_pagar.apagar_itens_obs_titulo(:SEQUENCIAL);
  korva.pkg_rpl.disable_replication_mode;
END;)";

inline constexpr const char* kSqlReabreRecepcao = R"(BEGIN
  UPDATE korva_ven.RECEPCAO_PRODUTO
     SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
   WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA
     AND SERIE = :SERIE;
  korva.pkg_rpl.disable_replication_mode;
END;)";

inline constexpr const char* kSqlParametrosFinanceiro = R"(SELECT NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,
       NVL(PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR
  FROM korva_fin.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The payables of the invoice an approval may have touched: those it applies through due-date
// rows, or, when it has none, its own.
inline constexpr const char* kSqlTitulosAprovacao = R"(SELECT T.SEQUENCIAL_TITULO_PAGAR,
       NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO
  FROM korva_fin.TITULO_PAGAR T
       LEFT JOIN korva_fin.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE ((T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM korva_mat.VENCIMENTOS_NOTA V
                                        WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL))
     OR (NOT EXISTS (SELECT 1 FROM korva_mat.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL)
         AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL))
   AND NVL(T.SITUACAO_APROVACAO, ' ') <> 'C'
   AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T'))";

inline constexpr const char* kSqlTitulosAprovados = R"(SELECT COUNT(*)
  FROM korva_fin.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 10)
   AND SITUACAO_APROVACAO IN ('V', 'A'))";

// Whether the session user may sign off or approve at the approval type of the titles' species.
inline constexpr const char* kSqlAlcadaUsuario = R"(SELECT COUNT(*)
  FROM korva_fin.TITULO_PAGAR T
       INNER JOIN korva_fin.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
       INNER JOIN korva_ger.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = E.ID_TIPO_ALCADA
       INNER JOIN korva_ger.ALCADA A ON A.ID_TIPO_ALCADA = TA.ID_TIPO_ALCADA
       INNER JOIN korva_ger.ALCADA_HIERARQUIA H ON H.ID_ALCADA = A.ID_ALCADA
       INNER JOIN korva_rh.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO
 WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 10)
   AND T.SITUACAO_APROVACAO IN ('V', 'A')
   AND H.TIPO IN ('V', 'A')
   AND UPPER(F.USERNAME) = USER)";

inline constexpr const char* kSqlInventarioFinalizado = R"(SELECT MIN(I.ID_INVENTARIO)
  FROM korva_pcp.INVENTARIO I
       INNER JOIN korva_pcp.INVENTARIO_PRODUTO IP ON IP.ID_INVENTARIO = I.ID_INVENTARIO
       INNER JOIN korva_ven.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
       INNER JOIN korva_mat.MATERIAL MA ON MA.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
       INNER JOIN korva_mat.ITEM_ENTRADA IE ON IE.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
       INNER JOIN korva_mat.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
       INNER JOIN korva_mat.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
       INNER JOIN korva_mat.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
       INNER JOIN korva_pcp.PARAMETROS P ON P.CODIGO_EMPRESA = AL.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
   AND AL.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'
   AND I.SITUACAO = 2
   AND ((:OPERACAO = 'Fechar'
         AND ((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND N.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))
           OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))))
     OR (:OPERACAO = 'Reabrir'
         AND ((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND N.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)
           OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))
           OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND N.DATA_ENTRADA = TRUNC(N.DATA_CRIACAO)
               AND N.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM)))))";

inline constexpr const char* kSqlApuracoesFechadas = R"(SELECT
  (SELECT COUNT(*) FROM korva_fis.APURACAO_ICMS A, korva_fis.V_NOTA_ENTRADA_ICMS V, korva_mat.NOTA_ENTRADA N
    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
      AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
      AND N.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL
      AND A.CODIGO_EMPRESA = N.CODIGO_EMPRESA
      AND A.DATA_FECHAMENTO IS NOT NULL) APURACAO_ICMS_IPI,
  (SELECT COUNT(*) FROM korva_fis.APURACAO_PIS_COFINS A, korva_fis.V_NOTA_ENTRADA_PIS_COFINS V, korva_mat.NOTA_ENTRADA N
    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
      AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
      AND N.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL
      AND A.CODIGO_EMPRESA = N.CODIGO_EMPRESA
      AND A.DATA_FECHAMENTO IS NOT NULL) APURACAO_PIS_COFINS
  FROM DUAL)";

inline constexpr const char* kSqlItemComposto =
    "SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA_COMPOSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL";

}  // namespace korva::purchasing
