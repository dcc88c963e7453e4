#pragma once
// Statements of the orders an inbound invoice delivers: purchase orders (the detail's list and the
// order dialog), animal purchase orders and the fuel orders of CT-e trips.
namespace korva::purchasing {

// The suppliers of the invoice's CNPJ family: the same CNPJ, the same head office as the supplier
// of that CNPJ, that head office itself and its branches. :CNPJ is the key CNPJ.
#define KORVA_FAMILIA_FORNECEDOR(coluna)                                                           \
  coluna " IN (SELECT F.CODIGO_FORNECEDOR FROM korva_mat.FORNECEDOR F "                          \
  "   WHERE F.CGC = :CNPJ "                                                                        \
  "      OR F.CGC_MATRIZ IN (SELECT X.CGC_MATRIZ FROM korva_mat.FORNECEDOR X WHERE X.CGC = :CNPJ) " \
  "      OR F.CGC IN (SELECT X.CGC_MATRIZ FROM korva_mat.FORNECEDOR X WHERE X.CGC = :CNPJ) "        \
  "      OR F.CGC_MATRIZ = :CNPJ)"

// The payment terms of an order: the condition its quotation's supplier offered (the order's
// supplier when it names one), else the payment forms of its purchase process.
#define KORVA_PRAZO_PAGAMENTO_ORDEM(o)                                                                    \
  "SUBSTR(NVL((SELECT MAX(CP.DESCRICAO) "                                                                 \
  "              FROM korva_mat.COTACAO_COMPRA CC, korva_mat.COTACAO_COMPRA_FORNECEDOR CF, "              \
  "                   korva_mat.CONDICAO_PAGAMENTO_COMPRA CP "                                            \
  "             WHERE CC.ANO_PROCESSO_COMPRA = " o ".ANO_PROCESSO_COMPRA "                                \
  "               AND CC.NUMERO_PROCESSO_COMPRA = " o ".NUMERO_PROCESSO_COMPRA "                          \
  "               AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA "                                       \
  "               AND CF.CODIGO_FORNECEDOR = NVL(" o ".CODIGO_FORNECEDOR, CF.CODIGO_FORNECEDOR) "         \
  "               AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA), "               \
  "           korva_mat.pkg_ordem_compra.concatena_forma_pagamento(" o ".NUMERO_ORDEM_COMPRA, "          \
  o ".ANO_ORDEM_COMPRA)), 1, 40)"

// The index factor of an order on the invoice's emission (:EMISSAO): 1 when the index has no value.
#define KORVA_FATOR_ORDEM(o)                                                                   \
  "NVL(DECODE(korva_fin.valor_indice(" o ".CODIGO_INDICE, :EMISSAO), 0, 1, "                    \
  "korva_fin.valor_indice(" o ".CODIGO_INDICE, :EMISSAO)), 1)"

// An order that may still be delivered: sent, approved, not closed by hand, with an approved
// item not fully received.
#define KORVA_ORDEM_ABERTA(o)                                                                          \
  o ".ENVIADA = 1 AND " o ".APROVADO = 'S' AND " o ".DATA_BAIXA IS NULL "                              \
  "AND EXISTS (SELECT 1 FROM korva_mat.ITEM_COMPRA I "                                                 \
  "             WHERE I.ANO_ORDEM_COMPRA = " o ".ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = " o        \
  ".NUMERO_ORDEM_COMPRA "                                                                              \
  "               AND I.APROVADO = 1 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0))"

// The invoice's delivered purchase orders.
inline constexpr const char* kSqlOrdemCompraEntregue =
    "SELECT O.*, " KORVA_PRAZO_PAGAMENTO_ORDEM("O") " PRAZO_PAGAMENTO "
    "  FROM korva_mat.V_ORDEM_COMPRA_ENTREGUE O "
    " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

// A link is written by its three key columns; the order's value and emission go with it.
inline constexpr const char* kSqlInsereOrdemCompraEntregue = R"(INSERT INTO korva_mat.ORDEM_COMPRA_ENTREGUE
  (SEQUENCIAL_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM,
   CODIGO_EMPENHO, PRAZO_PAGAMENTO, DATA_EMISSAO, VALOR)
VALUES
  (korva_mat.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA,
   :NUMERO_ORDEM, :CODIGO_EMPENHO, :PRAZO_PAGAMENTO,
   (SELECT O.DATA_EMISSAO FROM korva_mat.ORDEM_COMPRA O
     WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA),
   (SELECT O.VALOR_TOTAL FROM korva_mat.ORDEM_COMPRA O
     WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA)))";

inline constexpr const char* kSqlAlteraOrdemCompraEntregue = R"(UPDATE korva_mat.ORDEM_COMPRA_ENTREGUE
   SET ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA,
       NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA,
       NUMERO_ORDEM = :NUMERO_ORDEM,
       CODIGO_EMPENHO = :CODIGO_EMPENHO,
       PRAZO_PAGAMENTO = :PRAZO_PAGAMENTO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";

inline constexpr const char* kSqlExcluiOrdemCompraEntregue = R"(DELETE FROM korva_mat.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";

inline constexpr const char* kSqlQuantidadeOrdensEntregues =
    "SELECT COUNT(*) FROM korva_mat.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";

inline constexpr const char* kSqlQuantidadeItensNota =
    "SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";

// The order of a typed document number within the supplier's family, with its payment terms.
inline constexpr const char* kSqlOrdemDoFornecedor =
    "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO, "
    KORVA_PRAZO_PAGAMENTO_ORDEM("O") " PRAZO_PAGAMENTO "
    "  FROM korva_mat.ORDEM_COMPRA O "
    " WHERE LTRIM(RTRIM(O.NUMERO_ORDEM)) = LTRIM(RTRIM(:NUMERO_ORDEM)) "
    "   AND " KORVA_FAMILIA_FORNECEDOR("O.CODIGO_FORNECEDOR");

// The open order of a typed document number within the supplier's family, as the order dialog
// shows it: emission, purchase process and value in national currency.
inline constexpr const char* kSqlOrdemAberta =
    "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.DATA_EMISSAO, "
    "       DECODE(O.NUMERO_PROCESSO_COMPRA, NULL, NULL, "
    "              SUBSTR(O.ANO_PROCESSO_COMPRA || '/' || O.NUMERO_PROCESSO_COMPRA, 1, 12)) PROCESSO_COMPRA, "
    "       O.VALOR_TOTAL * " KORVA_FATOR_ORDEM("O") " VALOR "
    "  FROM korva_mat.ORDEM_COMPRA O "
    " WHERE LTRIM(RTRIM(O.NUMERO_ORDEM)) = LTRIM(RTRIM(:NUMERO_ORDEM)) "
    "   AND " KORVA_FAMILIA_FORNECEDOR("O.CODIGO_FORNECEDOR") " AND " KORVA_ORDEM_ABERTA("O");

// The company's open orders of the supplier's family that no unclosed invoice delivers.
inline constexpr const char* kSqlPesquisaOrdemCompra =
    "SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\", "
    "       O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\", O.ID_INTEGRACAO \"Cód. NIMBI\", "
    "       DECODE(O.NUMERO_PROCESSO_COMPRA, NULL, NULL, "
    "              SUBSTR(O.ANO_PROCESSO_COMPRA || '/' || O.NUMERO_PROCESSO_COMPRA, 1, 12)) \"Processo Compra\", "
    "       O.PREVISAO_ENTREGA \"Previsão Entrega\", "
    "       GREATEST(NVL(TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA), 0), 0) \"Atraso\", "
    "       TO_CHAR(O.VALOR_TOTAL * " KORVA_FATOR_ORDEM("O") ", '999G999G999G999D99') \"Valor\", "
    "       TO_CHAR((SELECT SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) "
    "                  FROM korva_mat.ITEM_COMPRA I "
    "                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA "
    "                   AND I.APROVADO = 1 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)) * "
    KORVA_FATOR_ORDEM("O") ", '999G999G999G999D99') \"Vr.Pendente\", "
    "       IND.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\", "
    "       " KORVA_PRAZO_PAGAMENTO_ORDEM("O") " \"Prazo Pagamento\" "
    "  FROM korva_mat.ORDEM_COMPRA O "
    "       LEFT JOIN korva_fin.INDICE IND ON IND.CODIGO_INDICE = O.CODIGO_INDICE "
    " WHERE O.CODIGO_EMPRESA = :EMPRESA "
    "   AND " KORVA_FAMILIA_FORNECEDOR("O.CODIGO_FORNECEDOR") " AND " KORVA_ORDEM_ABERTA("O")
    "   AND NOT EXISTS (SELECT 1 FROM korva_mat.ORDEM_COMPRA_ENTREGUE E, korva_mat.NOTA_ENTRADA N "
    "                    WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA "
    "                      AND N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND N.SITUACAO <> 'F') "
    " ORDER BY O.DATA_EMISSAO DESC, O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC";

// The invoice header's totals from its delivered orders: the orders' discounts (when the order's
// company passes them on), IPI and additions, and their items' products and services.
inline constexpr const char* kSqlTotaisOrdens = R"(SELECT
       NVL(SUM(CASE WHEN NVL(P.CONSIDERA_DESC_OC_NE, 0) = 1 THEN NVL(O.VALOR_DESCONTOS, 0) ELSE 0 END), 0) DESCONTO,
       NVL(SUM(NVL(O.IPI, 0)), 0) IPI,
       NVL(SUM(NVL(O.VALOR_ACRESCIMOS, 0)), 0) ACRESCIMOS,
       NVL(SUM((SELECT SUM(I.VALOR_TOTAL) FROM korva_mat.ITEM_COMPRA I
                       LEFT JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND NVL(M.TIPO_MATERIAL, ' ') <> 'S')), 0) PRODUTOS,
       NVL(SUM((SELECT SUM(I.VALOR_TOTAL) FROM korva_mat.ITEM_COMPRA I, korva_mat.MATERIAL M
                 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND M.TIPO_MATERIAL = 'S')), 0) SERVICOS
  FROM korva_mat.ORDEM_COMPRA_ENTREGUE E
       INNER JOIN korva_mat.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
                                          AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
       LEFT JOIN korva_mat.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

// The server writes the invoice's items of one delivered order.
inline constexpr const char* kSqlGeraItemEntradaOrdem =
    "BEGIN korva_mat.pkg_item_entrada.gera_item_entrada(:SEQUENCIAL_NOTA, :ANO, :ORDEM); COMMIT; END;";

// The invoice's animal purchase orders with the farmer, the rural property and the order's value.
inline constexpr const char* kSqlOrdemCompraAnimais = R"(SELECT G.ID_NOTA_ENTRADA_ORD_COMP_GADO,
       G.SEQUENCIAL_NOTA_ENTRADA,
       G.ID_ORDEM_COMPRA_GADO,
       E.NOME PECUARISTA,
       PR.DESCRICAO PROPRIEDADE,
       O.VALOR_TOTAL
  FROM korva_mat.NOTA_ENTRADA_ORDEM_COMPRA_GADO G
       LEFT JOIN korva_pec.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = G.ID_ORDEM_COMPRA_GADO
       LEFT JOIN korva_pec.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA
       LEFT JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
       LEFT JOIN korva_pec.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
 WHERE G.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY G.ID_NOTA_ENTRADA_ORD_COMP_GADO)";

inline constexpr const char* kSqlInsereOrdemCompraAnimais = R"(INSERT INTO korva_mat.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES
  (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))";

inline constexpr const char* kSqlExcluiOrdemCompraAnimais =
    "DELETE FROM korva_mat.NOTA_ENTRADA_ORDEM_COMPRA_GADO "
    "WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO";

// Animal purchase orders with a value that this invoice does not link yet, newest first.
inline constexpr const char* kSqlPesquisaOrdemCompraAnimais = R"(SELECT O.ID_ORDEM_COMPRA_GADO "Número",
       TO_CHAR(NVL(O.VALOR_TOTAL, 0), 'FM999G999G999D90') "Valor",
       P.ID_PECUARISTA "Código",
       E.NOME "Pecuarista",
       PR.DESCRICAO "Propriedade"
  FROM korva_pec.ORDEM_COMPRA_GADO O
       LEFT JOIN korva_pec.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
       LEFT JOIN korva_pec.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA
       LEFT JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
 WHERE NVL(O.VALOR_TOTAL, 0) > 0
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_ORDEM_COMPRA_GADO G
                    WHERE G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                      AND G.SEQUENCIAL_NOTA_ENTRADA = :NOTA)
 ORDER BY O.DATA_EMISSAO DESC, O.ID_ORDEM_COMPRA_GADO DESC)";

// The fuel orders of CT-e trips the invoice charges.
inline constexpr const char* kSqlOrdemAbastecimento = R"(SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO,
       A.CODIGO_ORDEM_ABASTECIMENTO,
       A.ID_CTE_VIAGEM,
       V.DATA_EMISSAO
  FROM korva_fis.CTE_VIAGEM_ABASTECIMENTO A
       LEFT JOIN korva_fis.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO)";

// The supplier's fuel orders that are neither cancelled nor charged by an invoice.
inline constexpr const char* kSqlPesquisaOrdemAbastecimento = R"(SELECT A.CODIGO_ORDEM_ABASTECIMENTO "Abastecimento",
       A.ID_CTE_VIAGEM "Viagem",
       V.DATA_EMISSAO "Data Emissão"
  FROM korva_fis.CTE_VIAGEM_ABASTECIMENTO A
       INNER JOIN korva_fis.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND A.CODIGO_FORNECEDOR = :FORNECEDOR
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO)";

inline constexpr const char* kSqlVinculaOrdemAbastecimento =
    "UPDATE korva_fis.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :NOTA "
    "WHERE CODIGO_ORDEM_ABASTECIMENTO = :CODIGO";

inline constexpr const char* kSqlDesvinculaOrdemAbastecimento =
    "UPDATE korva_fis.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL "
    "WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID";

#undef KORVA_ORDEM_ABERTA
#undef KORVA_FATOR_ORDEM
#undef KORVA_PRAZO_PAGAMENTO_ORDEM
#undef KORVA_FAMILIA_FORNECEDOR

}  // namespace korva::purchasing
