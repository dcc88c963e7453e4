#pragma once
// The statements of the invoiced-notes boleto dialog: the notes of a load list with open boleto
// receivables, the receivables printed on a bank's pre-printed form, the next boleto number and
// the index check of the load list's price tables.
namespace korva::nota_faturada {

// The notes of load list :romaneio whose orders have open receivables of a boleto species
// (type 'CO'), with the receivable's bank and state; the butcher variant takes the customer from
// the note. MARCHANT counts the load list's orders placed by a representative who is the customer
// himself with a commission type of composition 'R'.
#define KORVA_SQL_NOTA_BOLETO(CLIENTE, CATEGORIA)                                                                    \
  "SELECT /*PRG# 4493*/ DISTINCT T.CODIGO_BANCO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, "           \
  "       N.DATA_EMISSAO, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, " CATEGORIA                                   \
  "       DECODE(C.ENDERECO_COBRANCA, NULL, C.ENDERECO, C.ENDERECO_COBRANCA) ENDERECO, "                             \
  "       DECODE(C.ENDERECO_COBRANCA, NULL, C.CEP, C.CEP_COBRANCA) CEP, CID.DESCRICAO, CID.UF, "                     \
  "       DECODE(T.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO, "                                         \
  "       DECODE(C.UTILIZA_MORA_DIARIA, 1, C.PERCENTUAL_MORA_DIARIA, E.PERCENTUAL_MORA_DIARIA) / 100 MORA, "         \
  "       (SELECT COUNT(*) FROM korva_ven.PEDIDO P2, korva_fin.CLIENTE C2, korva_ven.REPRESENTANTE RP, "              \
  "               korva_ven.TIPO_COMISSAO TC "                                                                       \
  "         WHERE P2.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE "         \
  "           AND RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE AND RP.ID_ENTIDADE = C2.ID_ENTIDADE "            \
  "           AND TC.ID_TIPO_COMISSAO = P2.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R') MARCHANT, "                    \
  "       R.DISTRIBUIR "                                                                                             \
  "  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER RT, korva_mat.NOTA_SAIDA N, "         \
  "       korva_ven.PEDIDO P, korva_fin.CLIENTE C, korva_fin.ESPECIE_COBRANCA E, korva_ven.ROMANEIO R, "             \
  "       korva_fin.CEP CP, korva_fin.CIDADE CID "                                                                   \
  " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "                                               \
  "   AND P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO "                                                               \
  "   AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "                                                                \
  "   AND N.SEQUENCIAL_NOTA_SAIDA = NVL(RT.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) "                         \
  "   AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO' "                                          \
  "   AND T.DATA_BAIXA IS NULL "                                                                                     \
  "   AND N.SEQUENCIAL_ROMANEIO = :romaneio "                                                                        \
  "   AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO "                                                            \
  "   AND C.CODIGO_CLIENTE = " CLIENTE                                                                               \
  "   AND CP.CEP (+) = DECODE(C.ENDERECO_COBRANCA, NULL, C.CEP, C.CEP_COBRANCA) "                                    \
  "   AND CID.ID_CIDADE (+) = CP.CODIGO_CIDADE "                                                                     \
  " ORDER BY N.NOTA_SAIDA"

inline constexpr const char* kSqlNotaBoleto = KORVA_SQL_NOTA_BOLETO("T.CODIGO_CLIENTE", "");
inline constexpr const char* kSqlNotaMarchant =
    KORVA_SQL_NOTA_BOLETO("N.CODIGO_CLIENTE", "N.SEQUENCIAL_CATEGORIA_PEDIDO, ");
#undef KORVA_SQL_NOTA_BOLETO

// The payer's CNPJ (14 digits) or CPF (11) as printed, "12.345.678/0001-95" or "123.456.789-09";
// a number stored with its punctuation as it stands.
#define KORVA_SQL_CGC_FORMATADO                                                                                       \
  "DECODE(LENGTH(C.CGC), 14, SUBSTR(C.CGC, 1, 2) || '.' || SUBSTR(C.CGC, 3, 3) || '.' || SUBSTR(C.CGC, 6, 3) || '/' " \
  "|| SUBSTR(C.CGC, 9, 4) || '-' || SUBSTR(C.CGC, 13, 2), 11, SUBSTR(C.CGC, 1, 3) || '.' || SUBSTR(C.CGC, 4, 3) "   \
  "|| '.' || SUBSTR(C.CGC, 7, 3) || '-' || SUBSTR(C.CGC, 10, 2), C.CGC)"

// The open boleto receivables to print on the bank's form, numbered from :numero_primeiro_boleto;
// :banco 0 takes every bank. The print appends the note selection and the order. Besides the
// dialog's own columns, the columns the bank layouts print under their names: the issuer's CNPJ,
// the payer's RAZAO_SOCIAL, NOME_CGC_CLIENTE, CEP and CIDADE (billing ones first) and
// CODIGO_CLIENTE_REPRESENTANTE.
#define KORVA_SQL_IMPRESSAO_BOLETO(NOTA_JUNCAO, ESPECIE)                                                             \
  "SELECT /*PRG# 4493*/ :numero_primeiro_boleto NUMERO_PRIMEIRO_BOLETO, T.SEQUENCIAL_TITULO_RECEBER, "             \
  "       T.DATA_EMISSAO, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, "                                                  \
  "       DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, "  \
  "       DECODE(NVL(T.CODIGO_INDICE, 1), 1, T.VALOR, T.VALOR * korva_fin.valor_indice(T.CODIGO_INDICE, :data_base)) " \
  "         VALOR, "                                                                                                 \
  "       ROUND(T.VALOR * NVL(T.DESCONTO, 0) / 100, 2) VALOR_DESCONTO, T.DATA_DESCONTO, T.MORA_DIARIA, "             \
  "       EM.CODIGO_EMPRESA, EM.CGC CNPJ_EMPRESA, EM.RAZAO_SOCIAL NOME_EMPRESA, C.RAZAO_SOCIAL NOME_CLIENTE, "       \
  "       " KORVA_SQL_CGC_FORMATADO " CNPJ_CLIENTE, "                                                                \
  "       DECODE(C.ENDERECO_COBRANCA, NULL, C.ENDERECO || ' ' || C.NUMERO, C.ENDERECO_COBRANCA) ENDERECO, "          \
  "       DECODE(C.ENDERECO_COBRANCA, NULL, C.BAIRRO, C.BAIRRO_COBRANCA) BAIRRO, "                                   \
  "       C.CEP_COBRANCA, NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE_COBRANCA, C.CODIGO_CLIENTE, "                      \
  "       T.CODIGO_REPRESENTANTE, C.UF, E.VALOR_MINIMO_BOLETO, E.TAXA_ADICIONAL, "                                   \
  "       EM.CGC CNPJ, C.RAZAO_SOCIAL, C.RAZAO_SOCIAL || ', ' || " KORVA_SQL_CGC_FORMATADO " NOME_CGC_CLIENTE, "     \
  "       DECODE(C.ENDERECO_COBRANCA, NULL, C.CEP, C.CEP_COBRANCA) CEP, NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE, "   \
  "       C.CODIGO_CLIENTE || '/' || T.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE, "                          \
  "       CAST(NULL AS VARCHAR2(100)) INSTRUCAO, CAST(NULL AS VARCHAR2(100)) OBSERVACAO_ESPECIE, "                    \
  "       DECODE(C.UTILIZA_MORA_DIARIA, 1, C.PERCENTUAL_MORA_DIARIA, E.PERCENTUAL_MORA_DIARIA) / 100 MORA, "         \
  "       N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA "                                                                    \
  "  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER RT, korva_mat.NOTA_SAIDA N, "         \
  "       korva_fin.CLIENTE C, korva_fin.ESPECIE_COBRANCA E, korva_fis.EMPRESA EM "                                  \
  " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER " NOTA_JUNCAO                                    \
  "   AND E.ID_ESPECIE_COBRANCA = " ESPECIE " AND E.TIPO = 'CO' "                                                     \
  "   AND T.DATA_BAIXA IS NULL "                                                                                     \
  "   AND (:banco = 0 OR T.CODIGO_BANCO = :banco) "                                                                  \
  "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "                                                                      \
  "   AND EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA "

inline constexpr const char* kSqlImpressaoBoleto = KORVA_SQL_IMPRESSAO_BOLETO(
    "AND N.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO "
    "AND N.SEQUENCIAL_NOTA_SAIDA = NVL(RT.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) ",
    "(SELECT P.ID_ESPECIE_COBRANCA FROM korva_ven.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)");
inline constexpr const char* kSqlImpressaoBoletoAvulsa =
    KORVA_SQL_IMPRESSAO_BOLETO("AND N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA ", "T.ID_ESPECIE_COBRANCA");
#undef KORVA_SQL_IMPRESSAO_BOLETO
#undef KORVA_SQL_CGC_FORMATADO

// The receivable with the highest key among those whose bank number has 11 characters.
inline constexpr const char* kSqlSequenciaBoleto = R"(/*PRG# 4493*/
SELECT T.NUMERO_TITULO_BANCO
  FROM korva_fin.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = (SELECT MAX(X.SEQUENCIAL_TITULO_RECEBER) FROM korva_fin.TITULO_RECEBER X
                                        WHERE LENGTH(X.NUMERO_TITULO_BANCO) = 11))";

// A row when an order of the load list uses a price table of an index other than 1 ('F'), or
// the note has a receivable of such an index ('A').
inline constexpr const char* kSqlIndice = R"(/*PRG# 4493*/
SELECT 1 EXISTE FROM DUAL
 WHERE (:nota = 'F' AND EXISTS (SELECT 1 FROM korva_ven.PEDIDO P, korva_ven.TABELA_PRECO TP
                                 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
                                   AND TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
                                   AND NVL(TP.CODIGO_INDICE, 1) <> 1))
    OR (:nota = 'A' AND EXISTS (SELECT 1 FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER RT, korva_fin.TITULO_RECEBER T
                                 WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                                   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
                                   AND NVL(T.CODIGO_INDICE, 1) <> 1)))";

inline constexpr const char* kSqlPesquisaBanco = R"(/*PRG# 4493*/
SELECT CODIGO_BANCO "Código", NOME "Nome"
  FROM korva_fin.BANCO
 WHERE UPPER(NOME) LIKE UPPER(:WordSearch) ESCAPE '\'
 ORDER BY NOME)";

}  // namespace korva::nota_faturada
