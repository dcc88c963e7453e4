#pragma once
// Statements of the accounting destination of an inbound invoice: its commitment and cost object
// on the header and the lines of its financial distribution. An account belongs to the invoice's
// company C when it is C's own or its head office's (the korva_fis.FILIAL row naming C as the
// branch); a leaf account has no child accounts.
namespace korva::purchasing {

// The account whose number is the commitment, within the company: whether it takes a cost object
// (POSSUI_CENTRO_CUSTO), how many cost objects it allows (POSSUI_OBJETO_CUSTO) and, when exactly
// one, that cost object and its description.
inline constexpr const char* kSqlContaContabilNota = R"(/*PRG #1754*/
SELECT CC.CODIGO_CONTA_CONTABIL,
       CC.CONTA,
       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(*) FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)
       END CODIGO_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(*) FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MAX(O.DESCRICAO) FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
                         INNER JOIN korva_ger.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)
       END DESCRICAO
  FROM korva_fis.CONTA_CONTABIL CC
 WHERE CC.CONTA = :CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
     OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI
                               WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

// The active financial commitments; in the unified chart (:UNIFICADO 1) only those that are the
// number of a leaf account of the company.
inline constexpr const char* kSqlPesquisaEmpenhoNota = R"(SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM korva_ger.EMPENHO E
 WHERE NVL(E.ATIVO, 0) = 1
   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND (:UNIFICADO = 0
     OR EXISTS (SELECT 1 FROM korva_fis.CONTA_CONTABIL CC
                 WHERE CC.CONTA = E.CODIGO_EMPENHO
                   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                     OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI
                                               WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                   AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0))
 ORDER BY E.DESCRICAO)";

// The active cost objects; with an account (:CODIGO_CONTA_CONTABIL not Null) only those it allows.
inline constexpr const char* kSqlPesquisaObjetoCustoNota = R"(SELECT O.DESCRICAO "Descrição",
       O.CODIGO_OBJETO_CUSTO "Código"
  FROM korva_ger.OBJETO_CUSTO O
 WHERE NVL(O.ATIVO, 0) = 1
   AND (:CODIGO_CONTA_CONTABIL IS NULL
     OR EXISTS (SELECT 1 FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO
                 WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
                   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL))
 ORDER BY O.DESCRICAO)";

}  // namespace korva::purchasing
