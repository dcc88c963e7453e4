#pragma once
// Statements of the other taxes and withholdings of an inbound invoice, shared by the detail and
// its tax dialog.

namespace korva::purchasing {

// The tax types an inbound invoice of this country and category may take: entry taxes of the
// country, allowed for every category or listed for this one; never ICMS and IPI (1, 2) on a
// freight invoice, nor ICMS, IPI, PIS, COFINS, 8 and ISS on any other.
inline constexpr const char* kSqlPesquisaTipoImpostoEntrada = R"(SELECT T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM korva_fis.TIPO_IMPOSTO T, korva_fis.PAIS_TIPO_IMPOSTO PT, korva_fis.PAIS P
 WHERE T.ENTRADA = 1
   AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
   AND P.SEQUENCIAL_PAIS = PT.SEQUENCIAL_PAIS
   AND P.CODIGO_PAIS = :CODIGO_PAIS
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
     OR EXISTS (SELECT 1 FROM korva_fis.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                 WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))
   AND ((NVL(:FRETE, 0) <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
     OR (NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))
 ORDER BY T.CODIGO_TIPO_IMPOSTO)";

// One tax type as the dialog shows it, with the same exclusions as the search.
inline constexpr const char* kSqlTipoImpostoEntrada = R"(SELECT T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF,
       T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,
       NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,
       (SELECT COUNT(*) FROM korva_fis.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) POSSUI_CATEGORIA
  FROM korva_fis.TIPO_IMPOSTO T
 WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO
   AND ((NVL(:FRETE, 0) <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
     OR (NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11))))";

// The withholding codes allowed for a tax type.
inline constexpr const char* kSqlPesquisaRetencao = R"(SELECT R.CODIGO_RETENCAO "Código Retenção", R.DESCRICAO "Descrição"
  FROM korva_fis.TIPO_RETENCAO_IRRF R, korva_fis.TIPO_IMPOSTO_RET_PERMITIDO P
 WHERE P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF
   AND P.CODIGO_TIPO_IMPOSTO = :TIPO
 ORDER BY R.CODIGO_RETENCAO)";

// One withholding code allowed for a tax type.
inline constexpr const char* kSqlRetencaoPermitida = R"(SELECT R.ID_TIPO_RETENCAO_IRRF, R.DESCRICAO
  FROM korva_fis.TIPO_RETENCAO_IRRF R, korva_fis.TIPO_IMPOSTO_RET_PERMITIDO P
 WHERE P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF
   AND P.CODIGO_TIPO_IMPOSTO = :TIPO
   AND R.CODIGO_RETENCAO = :CODIGO)";

}  // namespace korva::purchasing
