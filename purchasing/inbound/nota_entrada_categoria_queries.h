#pragma once
// Statements of the entry category and the nature of operation on the inbound-invoice detail.
namespace korva::purchasing {

// Active categories the session user may use: description under "Descrição", key under "Código".
inline constexpr const char* kSqlPesquisaCategoria = R"(SELECT C.DESCRICAO "Descrição",
       C.SEQUENCIAL_CATEGORIA_ENTRADA "Código"
  FROM korva_mat.CATEGORIA_NOTA_ENTRADA C
 WHERE NVL(C.ATIVA, 0) = 1
   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
     OR EXISTS (SELECT 1 FROM korva_mat.CATEGORIA_ENTRADA_USUARIO U
                 WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                   AND UPPER(U.USUARIO) = USER))
 ORDER BY C.DESCRICAO)";

inline constexpr const char* kSqlCategoriaPermitida = R"(SELECT C.DESCRICAO, C.NOTA_COMPLEMENTO
  FROM korva_mat.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND NVL(C.ATIVA, 0) = 1
   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
     OR EXISTS (SELECT 1 FROM korva_mat.CATEGORIA_ENTRADA_USUARIO U
                 WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                   AND UPPER(U.USUARIO) = USER)))";

// The category with its document model (which may be missing).
inline constexpr const char* kSqlCategoriaDetalhe = R"(SELECT C.*,
       M.CODIGO CODIGO_MODELO,
       M.DESCRICAO DESCRICAO_MODELO,
       M.SERIE_PADRAO,
       M.FORMATO_SERIE
  FROM korva_mat.CATEGORIA_NOTA_ENTRADA C
       LEFT JOIN korva_fis.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// Default species and series of a document model.
inline constexpr const char* kSqlEspecieSerie = R"(SELECT ESPECIE_PADRAO,
       SERIE_PADRAO,
       FORMATO_SERIE
  FROM korva_fis.MODELO_DOCUMENTO_EFD
 WHERE CODIGO = :CODIGO)";

inline constexpr const char* kSqlUF = "SELECT UF, DESCRICAO FROM korva_mat.ESTADO ORDER BY UF";

// The next own number across outbound notes and own-issued inbound invoices of a company,
// species and series: the number the category proposes, which the save takes again under the
// write lock (TF_Nota_Entrada_Detalhe_Novo::ConfirmaNumeroProprio).
inline constexpr const char* kSqlProximoNumeroProprio = R"(SELECT NVL(GREATEST(
         NVL((SELECT MAX(S.NOTA_SAIDA) FROM korva_mat.NOTA_SAIDA S
               WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA AND S.ESPECIE = :ESPECIE AND S.SERIE = :SERIE), 0),
         NVL((SELECT MAX(E.NOTA_ENTRADA) FROM korva_mat.NOTA_ENTRADA E
               WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ESPECIE = :ESPECIE AND E.SERIE = :SERIE
                 AND E.ORIGEM = 'D'), 0)), 0) + 1 NUMERO
  FROM DUAL)";

// Whether another note of a company, species and series holds a number as the company's own: an
// outbound note, or an inbound note the company numbered itself (a return 'D', an issued entry 'F').
inline constexpr const char* kSqlNumeroProprioTomado = R"(SELECT COUNT(*) QUANTIDADE
  FROM DUAL
 WHERE EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA E
                WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(UPPER(E.ESPECIE), ' ') = NVL(UPPER(:ESPECIE), ' ')
                  AND NVL(E.SERIE, ' ') = NVL(:SERIE, ' ') AND E.NOTA_ENTRADA = :NUMERO AND E.ORIGEM IN ('D', 'F')
                  AND E.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
    OR EXISTS (SELECT 1 FROM korva_mat.NOTA_SAIDA S
                WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(UPPER(S.ESPECIE), ' ') = NVL(UPPER(:ESPECIE), ' ')
                  AND NVL(S.SERIE, ' ') = NVL(:SERIE, ' ') AND S.NOTA_SAIDA = :NUMERO))";

inline constexpr const char* kSqlNaturezaOperacao =
    "SELECT TIPO_NATUREZA, NOME FROM korva_mat.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO";

inline constexpr const char* kSqlParametroEnergia =
    "SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM korva_mat.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace korva::purchasing
