/*
 * Keeps the Oracle texts that split a receivable's number, find receivables by number, read what a
 * conversion generated, feed the field searches and run the two conversion blocks. The texts carry
 * no values: the caller binds each parameter by the name written in the text, and those names
 * differ from one statement to the next. Two of the constants are not complete statements, one
 * needing a condition after it and the other being a condition to append. The two PL/SQL blocks
 * end the transaction themselves, while the other texts just read.
 */
#include "finance/receivables/titulo_receber_boleto_complementar_sql.h"

namespace korva::finance::complementar {

// The number with "/" read as "-" and "-" as the separator; the instalment runs from after the
// first separator to before the third.
const char* const kSqlNumeroTitulo = R"(SELECT /*PRG #6085*/ X.NUMERO_TITULO, X.INICIO_PARCELA, X.FIM_PARCELA,
       SUBSTR(X.NUMERO_TITULO, 1, X.INICIO_PARCELA - LENGTH(TO_CHAR(X.FIM_PARCELA))) PREFIXO,
       CASE WHEN X.FIM_PARCELA > 0 THEN SUBSTR(X.NUMERO_TITULO, X.FIM_PARCELA + 2, 100) END SUFIXO,
       NVL(korva.so_numero(CASE WHEN X.FIM_PARCELA < X.INICIO_PARCELA THEN SUBSTR(X.FORMATADO, X.INICIO_PARCELA)
                                ELSE SUBSTR(X.FORMATADO, X.INICIO_PARCELA, X.FIM_PARCELA - X.INICIO_PARCELA + 1) END),
           '1') PARCELA
  FROM (SELECT Y.NUMERO_TITULO, Y.FORMATADO,
               INSTR(Y.FORMATADO, Y.SEPARADOR) + 1 INICIO_PARCELA,
               INSTR(Y.FORMATADO, Y.SEPARADOR, 1, 3) - 1 FIM_PARCELA
          FROM (SELECT T.NUMERO_TITULO, NVL(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR,
                       REPLACE(REPLACE(T.NUMERO_TITULO, '/', '-'), '-', NVL(P.SEPARADOR_SUFIXO_PARCELA, '-')) FORMATADO
                  FROM korva_fin.titulo_receber T, korva_fin.parametros P
                 WHERE P.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA
                   AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial) Y) X)";

// The number is compared with LIKE and no ESCAPE, so a % or _ in the bound value acts as a
// wildcard, and a value without them has to match the whole number. Several rows can come back.
const char* const kSqlLocalizaTitulo =
    "SELECT /*PRG #6085*/ SEQUENCIAL_TITULO_RECEBER FROM korva_fin.titulo_receber WHERE NUMERO_TITULO LIKE "
    ":NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_CLIENTE = :CODIGO_CLIENTE "
    "AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO";

// The innermost subquery finds the conversions that have the given receivable as origin, and the
// one around it takes the destinations of those conversions. A receivable reached through two
// conversions still appears once, because IN does not multiply rows. The inner joins drop a
// receivable whose empenho, customer, species or company has no row; the left joins keep one
// without emitter, agent, bank, account or index. There DECODE gives NULL for a missing code,
// where plain concatenation would leave a bare " - ".
const char* const kSqlTituloReceberGerado = R"(SELECT /*PRG #6085*/ T.*, C.NUMERO_CONTA,
       T.CODIGO_EMPRESA_LOCAL || ' - ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       T.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       T.CODIGO_CLIENTE || ' - ' || CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       DECODE(T.CODIGO_CLIENTE_EMITENTE, NULL, NULL, T.CODIGO_CLIENTE_EMITENTE || ' - ' || EM.RAZAO_SOCIAL) EMITENTE,
       DECODE(T.CODIGO_REPRESENTANTE, NULL, NULL, T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL)
         RAZAO_SOCIAL_REPRESENTANTE,
       T.CODIGO_EMPENHO || ' - ' || EP.DESCRICAO DESCRICAO_EMPENHO,
       DECODE(T.CODIGO_OBJETO_CUSTO, NULL, NULL, T.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO) DESCRICAO_OBJETO_CUSTO,
       DECODE(T.ID_ESPECIE_COBRANCA, NULL, NULL, T.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO)
         DESCRICAO_ESPECIE_COBRANCA,
       DECODE(T.CODIGO_BANCO, NULL, NULL, T.CODIGO_BANCO || ' - ' || B.NOME) NOME_BANCO,
       DECODE(C.NUMERO_CONTA, NULL, NULL, C.NUMERO_CONTA || ' - ' || C.NOME) NOME_CONTA_CORRENTE,
       DECODE(T.BANCO_CORRESPONDENTE, NULL, NULL, T.BANCO_CORRESPONDENTE || ' - ' || BC.NOME) NOME_BANCO_CORRESPONDENTE,
       DECODE(CC.NUMERO_CONTA, NULL, NULL, CC.NUMERO_CONTA || ' - ' || CC.NOME) NOME_CONTA_CORRES,
       DECODE(T.CODIGO_INDICE, NULL, NULL, T.CODIGO_INDICE || ' - ' || I.DESCRICAO) DESCRICAO_INDICE,
       korva_fin.pkg_titulo_receber.valor_atualizado(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO,
       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO
  FROM korva_fin.titulo_receber T
 INNER JOIN korva_ger.empenho EP ON EP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 INNER JOIN korva_fin.cliente CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 INNER JOIN korva_fin.especie_titulo ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 INNER JOIN korva_fis.empresa E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 INNER JOIN korva_fis.empresa EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN korva_fin.cliente EM ON EM.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN korva_fin.representante R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN korva_ger.objeto_custo OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO
  LEFT JOIN korva_fin.especie_cobranca EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN korva_fin.banco B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN korva_fin.conta_corrente C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN korva_fin.banco BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN korva_fin.conta_corrente CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN korva_fin.indice I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (
       SELECT D.SEQUENCIAL_TITULO_DESTINO FROM korva_fin.item_conversao_receber D
        WHERE D.SEQUENCIAL_CONVERSAO IN (SELECT O.SEQUENCIAL_CONVERSAO FROM korva_fin.item_conversao_receber O
                                          WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber))
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// No row means that the receivable has no boleto file; nothing here limits the result to one row.
const char* const kSqlVerificaBoleto =
    "SELECT /*PRG #6085*/ ID_TITULO_RECEBER_BOLETO FROM korva_fin.titulo_receber_boleto "
    "WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber";

// Lists active rows with TIPO_EMPENHO_FINANCEIRO 1 in groups of type R or I. The description is
// compared as stored, without UPPER, so the case of the bound text matters. The doubled backslash
// is C++ escaping: Oracle receives a single one, and a \% in the bound text then stands for a
// literal percent sign.
const char* const kSqlPesquisaEmpenho =
    "SELECT /*PRG #6085*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" "
    "FROM korva_ger.empenho E, korva_ger.grupo_empenho G "
    "WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 "
    "AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :wordsearch ESCAPE '\\'";

// The code is the first column here and the description the second, the reverse of the empenho and
// bank searches, which matters to a caller that picks the result by position.
const char* const kSqlPesquisaEspecieCobranca =
    "SELECT /*PRG #6085*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM korva_fin.especie_cobranca "
    "WHERE DESCRICAO LIKE :wordsearch ESCAPE '\\'";

const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #6085*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM korva_fin.banco WHERE NOME LIKE :wordsearch ESCAPE '\\'";

// The bank is reached through the agency, so an account whose agency has no row is not listed. The
// key of the account is the last column, after the texts meant for reading. The text ends inside
// its WHERE clause, which lets kSqlRestricaoEmpresa follow it directly.
const char* const kSqlPesquisaContaCorrente =
    "SELECT /*PRG #6085*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.CODIGO_AGENCIA \"Agência\", "
    "C.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM korva_fin.conta_corrente C, korva_fin.agencia A, korva_fin.banco B "
    "WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO "
    "AND A.CODIGO_BANCO = :BANCO AND C.NOME LIKE :WORDSEARCH ESCAPE '\\'";

// Ends in "AND ", so the caller must add a condition before running it. ATIVO and
// TIPO_EMPENHO_FINANCEIRO are returned and not filtered on, which lets the caller tell an inactive
// or unsuitable code from one that has no row at all.
const char* const kSqlEmpenhoContaContabil =
    "SELECT /*PRG #6085*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM korva_ger.empenho E, korva_fis.conta_contabil CC "
    "WHERE CC.CONTA = E.CODIGO_EMPENHO AND E.CODIGO_EMPENHO = :CODIGO AND ";

// The accounts of a bank with a number.
const char* const kSqlContaDoBanco =
    "SELECT /*PRG #6085*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NOME FROM korva_fin.conta_corrente C, korva_fin.agencia A "
    "WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA = :NUMERO";

// A condition to append, not a statement: it begins with " AND" and names the alias C, which
// kSqlPesquisaContaCorrente and kSqlContaDoBanco both give to conta_corrente. For example, if
// filial holds company 1 with branch 5, binding 5 admits the accounts of companies 5 and 1, while
// binding 1 does not admit those of 5. EMPRESA occurs twice and has to reach both places.
const char* const kSqlRestricaoEmpresa =
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The COMMIT also makes permanent whatever else is pending in the same session, so unfinished work
// must not be left open when this runs. If the procedure raises an error, the block ends before
// the COMMIT.
const char* const kSqlGeraTituloComplementar = R"(BEGIN
  korva_fin.pkg_titulo_receber.gera_titulo_complementar(:p_sequencial_titulo_receber, :p_numero_titulo,
                                                        :p_conta_contabil, :p_especie_cobranca, :p_banco,
                                                        :p_conta_corrente, :p_data_vencimento,
                                                        :p_origem_processo, :p_tipo_valor);
  COMMIT;
END;)";

// Commits in the same way as the generating block, so a rollback by the caller afterwards cannot
// bring the receivable back.
const char* const kSqlExcluiTituloComplementar = R"(BEGIN
  korva_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber);
  COMMIT;
END;)";

}  // namespace korva::finance::complementar
