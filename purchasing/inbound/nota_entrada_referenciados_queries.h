/*
 * Holds the Oracle query texts with which an inbound invoice finds and describes the documents it
 * may relate: other invoices, outbound notes, producer notes, cattle receipts and CT-e. Optional
 * filters are written into the text, as in ":CGC IS NULL OR ...", so one statement serves with and
 * without the filter and the parameter must still be bound. The quoted aliases are part of the
 * contract, since a column read by name needs their exact case, accents and spaces. The invoice
 * and outbound-note lists hide what this invoice already relates, while the CT-e list hides only
 * what another invoice relates.
 */
#pragma once
// Statements of the related-document dialog's lookups and searches.
namespace korva::purchasing {

// "Nota Entrada": customers and suppliers that have inbound invoices.
inline constexpr const char* kSqlPesquisaParteNE = R"(SELECT C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ", C.CODIGO_CLIENTE "Código"
  FROM korva_fin.CLIENTE C
 WHERE EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
UNION ALL
SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR
  FROM korva_mat.FORNECEDOR F
 WHERE EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR))";

// UNION ALL does not merge the halves, so a CNPJ registered both as customer and as supplier gives
// two rows, in no guaranteed order. The comparison is on the stored text: :CGC has to be written
// as the tables hold it, punctuation included.
inline constexpr const char* kSqlNomeParte = R"(SELECT RAZAO_SOCIAL FROM korva_fin.CLIENTE WHERE CGC = :CGC
UNION ALL
SELECT RAZAO_SOCIAL FROM korva_mat.FORNECEDOR WHERE CGC = :CGC)";

// Inbound invoices of a customer or supplier that this invoice may relate: not returned or
// cancelled, not itself, not related yet; of the party with CNPJ :CGC when it is given.
inline constexpr const char* kSqlNotasEntradaRelacionaveis = R"(SELECT TO_CHAR(N.NOTA_ENTRADA) "Número Documento", N.SERIE "Série",
       N.ESPECIE "Espécie", NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) "Fornecedor/Cliente",
       N.SEQUENCIAL_NOTA_ENTRADA "Sequencial", N.DATA_ENTRADA "Data"
  FROM korva_mat.NOTA_ENTRADA N
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
       LEFT JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE (F.CODIGO_FORNECEDOR IS NOT NULL OR C.CODIGO_CLIENTE IS NOT NULL)
   AND (:CGC IS NULL OR NVL(F.CGC, C.CGC) = :CGC)
   AND NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')
   AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA))";

// The outer joins keep the invoice's row when it has no supplier, no customer or no electronic
// document; the access key is then simply NULL. NVL works column by column with the supplier
// first, so a supplier without CGC would show the customer's CGC, if there is one, beside the
// supplier's name.
inline constexpr const char* kSqlDadosNotaEntrada = R"(SELECT NVL(F.CGC, C.CGC) CGC, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL,
       TO_CHAR(N.NOTA_ENTRADA) NOTA_ENTRADA, N.SERIE, N.ESPECIE, NF.CHAVE_ACESSO, N.DATA_ENTRADA
  FROM korva_mat.NOTA_ENTRADA N
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
       LEFT JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
       LEFT JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL)";

// "Nota Saída": the load list was carried by the party as carrier or holds a note to the party
// as customer (the customer's entity is the supplier's, or, when no supplier has the customer's
// entity, the customer has the party's code).
inline constexpr const char* kCondicaoRomaneioDaParte = R"((EXISTS (SELECT 1 FROM korva_ven.TRANSPORTADORA T, korva_mat.FORNECEDOR FT
                 WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
                   AND FT.CODIGO_FORNECEDOR = :PARTE AND T.ID_ENTIDADE = FT.ID_ENTIDADE)
     OR EXISTS (SELECT 1 FROM korva_mat.NOTA_SAIDA SC, korva_fin.CLIENTE CC
                 WHERE SC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND CC.CODIGO_CLIENTE = SC.CODIGO_CLIENTE
                   AND (CC.ID_ENTIDADE IN (SELECT FC.ID_ENTIDADE FROM korva_mat.FORNECEDOR FC WHERE FC.CODIGO_FORNECEDOR = :PARTE)
                        OR (NOT EXISTS (SELECT 1 FROM korva_mat.FORNECEDOR F2 WHERE F2.ID_ENTIDADE = CC.ID_ENTIDADE)
                            AND CC.CODIGO_CLIENTE = :PARTE)))))";

// The text cannot run as it stands: the marker is a SQL comment, which leaves WHERE without a
// condition, so it must first be replaced by one written against the alias R.
// kCondicaoRomaneioDaParte has that form, and its outer parentheses let more conditions be added
// with AND. The list shows the day alone but sorts by the full date, so load lists of one day
// still come latest first.
inline constexpr const char* kSqlPesquisaRomaneio = R"(SELECT R.SEQUENCIAL_ROMANEIO "Romaneio", TRUNC(R.DATA) "Data",
       R.PLACA_VEICULO || ' / ' || R.UF_PLACA "Placa / U.F."
  FROM korva_ven.ROMANEIO R
 WHERE /*PARTE*/
 ORDER BY R.DATA DESC)";

// Outbound notes this invoice may relate, by key or number, restricted by load list or by party.
inline constexpr const char* kSqlNotasSaidaRelacionaveis = R"(SELECT TO_CHAR(S.NOTA_SAIDA) "Número Documento", C.RAZAO_SOCIAL "Cliente",
       S.SEQUENCIAL_ROMANEIO "Romaneio", S.SERIE "Série", S.ESPECIE "Espécie", S.SEQUENCIAL_NOTA_SAIDA "Sequencial",
       NF.CHAVE_ACESSO
  FROM korva_mat.NOTA_SAIDA S
       LEFT JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE
       LEFT JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
       LEFT JOIN korva_ven.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
 WHERE NVL(S.SITUACAO, 'A') NOT IN ('R', 'C')
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA))";

// "Recebimento de Gado".
inline constexpr const char* kSqlPesquisaFornecedorRG = R"(SELECT 0 "Código", '<Todos>' "Razão Social", TO_CHAR(NULL) "Fantasia" FROM DUAL
UNION ALL
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.NOME_FANTASIA FROM korva_mat.FORNECEDOR F
 ORDER BY 1)";

inline constexpr const char* kSqlPesquisaNotaProdutor = R"(SELECT P.ID_NOTA_FISCAL_PRODUTOR "Código", P.NUMERO_NOTA_FISCAL_PRODUTOR "Número",
       TRUNC(P.DATA_EMISSAO) "Data", P.ESPECIE "Espécie"
  FROM korva_pec.NOTA_FISCAL_PRODUTOR P
 WHERE EXISTS (SELECT 1 FROM korva_pec.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO
                  AND (:RECEBIMENTO IS NULL OR R.ID_RECEBIMENTO_GADO = :RECEBIMENTO))
   AND (:FORNECEDOR = 0 OR P.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM korva_mat.FORNECEDOR F
                                              WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))
 ORDER BY P.DATA_EMISSAO DESC)";

// Gives one row per receipt of the note's purchase order, with the note's columns repeated:
// receipts 11 and 14 make two rows, 11 first. A note whose order has no receipt still gives one
// row, with a NULL receipt and freight 0.
inline constexpr const char* kSqlNotaProdutor = R"(SELECT P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA_FISCAL_PRODUTOR, P.DATA_EMISSAO, P.SERIE,
       R.ID_RECEBIMENTO_GADO, NVL(R.VALOR_FRETE, 0) VALOR_FRETE
  FROM korva_pec.NOTA_FISCAL_PRODUTOR P
       LEFT JOIN korva_pec.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO
 WHERE P.ID_NOTA_FISCAL_PRODUTOR = :ID
 ORDER BY R.ID_RECEBIMENTO_GADO)";

// The counterpart of kSqlPesquisaNotaProdutor. Notes and receipts are tied only through the
// purchase order, so choosing a note lists every receipt of its order, and a receipt whose order
// has no note is left out even when :NOTA is NULL.
inline constexpr const char* kSqlPesquisaRecebimento = R"(SELECT R.ID_RECEBIMENTO_GADO "Código", R.DATA_EMISSAO "Data Emissão", R.VALOR_FRETE "Valor"
  FROM korva_pec.RECEBIMENTO_GADO R
       INNER JOIN korva_pec.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO
 WHERE EXISTS (SELECT 1 FROM korva_pec.NOTA_FISCAL_PRODUTOR P
                WHERE P.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                  AND (:NOTA IS NULL OR P.ID_NOTA_FISCAL_PRODUTOR = :NOTA))
 ORDER BY R.ID_RECEBIMENTO_GADO DESC)";

// "Nota Fiscal Produtor": the fiscal models and the producers (entities of type code 5).
inline constexpr const char* kSqlModeloDocumentoFiscal = R"(SELECT 1 CODIGO, '1B - Nota Fiscal Avulsa' DESCRICAO FROM DUAL
UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL
UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL
UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL
UNION ALL SELECT 7, 'GTA - Guia Trânsito Animal' FROM DUAL)";

// The test is on the type's CODIGO, not on its ID_TIPO_ENTIDADE. An entity linked to that type
// more than once is listed once, thanks to EXISTS. The last column carries the key that
// kSqlPropriedadesDoPecuarista takes as :ID_ENTIDADE.
inline constexpr const char* kSqlPecuaristas = R"(SELECT E.CODIGO_ENTIDADE "Entidade", E.RAZAO_SOCIAL "Nome", E.CPF_CNPJ "CPF/CNPJ", E.ID_ENTIDADE
  FROM korva_ven.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM korva_ven.RELACIONAMENTO_ENTIDADE RE, korva_ven.TIPO_ENTIDADE T
                WHERE RE.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE AND T.CODIGO = 5))";

// TO_CHAR(NULL) holds the place of the telephone column as an empty value of character type.
// Oracle joins NULL as empty text, so a property without a number still shows its address.
inline constexpr const char* kSqlPropriedadesDoPecuarista = R"(SELECT PR.ID_PROPRIEDADE_RURAL "Propriedade Rural", PR.INSCRICAO_PRODUTOR "Inscrição Produtor",
       PR.CEP "Cep", PR.CNPJ "CNPJ", PR.ENDERECO || ' ' || PR.NUMERO "Endereço", TO_CHAR(NULL) "Telefone",
       PR.DESCRICAO
  FROM korva_pec.PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY PR.ID_PROPRIEDADE_RURAL)";

// "CT-e": authorised CT-e in which the entity takes part and that no other inbound invoice relates.
inline constexpr const char* kSqlCTeRelacionaveis = R"(SELECT C.ID_CTE "CTE", C.NUMERO_DOCUMENTO "Número Documento", C.SERIE "Série",
       C.ESPECIE "Espécie", E.RAZAO_SOCIAL "Fornecedor/Cliente", C.DATA_EMISSAO "Data Emissão",
       C.CHAVE_ACESSO "Chave Acesso"
  FROM korva_fis.CTE C
       LEFT JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = :ENTIDADE
 WHERE C.SITUACAO = 'A'
   AND :ENTIDADE IN (C.EMITENTE_ID_ENTIDADE, C.REMETENTE_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE,
                     C.TOMADOR_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE)
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.ID_CTE = C.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA))";

}  // namespace korva::purchasing
