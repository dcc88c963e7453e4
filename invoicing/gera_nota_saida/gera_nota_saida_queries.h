/*
 * Holds the SQL texts with which the screen lists what is left to invoice, writes a note with its
 * items, and takes it back. The quantity left is not stored anywhere: it is worked out from the
 * items already on the load list's notes, so storing or deleting an item changes the list at its
 * next opening. Lots go round a cycle: a selection offers the free ones, kSqlMarcaLote ties them
 * to an item, and kSqlLiberaLotes frees them again. The line value formula stands in both
 * kSqlItemSaida and kSqlTotais and must stay the same in both, or the grid and the stored totals
 * differ. Callers bind parameters by name, so renaming one breaks them.
 */
#pragma once
// The statements of the hand-built outbound notes of a load list.
namespace korva::invoicing::gera_nota_saida {

// The load list's orders in loading order, with the customer and the representative as
// "code - name".
inline constexpr const char* kSqlPedido = R"(
SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       P.SEQUENCIAL_CATEGORIA_PEDIDO, CAT.DESCRICAO DESCRICAO_CATEGORIA, P.VALOR_FRETE, P.ORDEM_CARREGAMENTO,
       LPAD(TO_CHAR(P.CODIGO_CLIENTE), 6, '0') || ' - ' || C.RAZAO_SOCIAL CLIENTE,
       LPAD(TO_CHAR(P.CODIGO_REPRESENTANTE), 6, '0') || ' - ' || R.RAZAO_SOCIAL REPRESENTANTE
  FROM korva_ven.V_PEDIDO P, korva_fin.CLIENTE C, korva_fin.REPRESENTANTE R, korva_ven.CATEGORIA_PEDIDO CAT
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE
   AND R.CODIGO_REPRESENTANTE (+) = P.CODIGO_REPRESENTANTE
   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)";

// What is still to be invoiced of the load list's order items: the expedited quantity less what
// the load list's notes already hold of the product.
inline constexpr const char* kSqlItemPedido = R"(
SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS, SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL FROM (
 SELECT IP.SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,
        PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA,
        NVL(IP.QUANTIDADE_EXPEDIDO, 0) - NVL((SELECT SUM(I.QUANTIDADE) FROM korva_ven.ITEM_SAIDA_PRODUTO I,
                                                     korva_mat.NOTA_SAIDA N
                                               WHERE N.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                                                 AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                                                 AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
        IP.VALOR_UNITARIO VALOR, IP.DESCONTO,
        DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U',
               ROUND(NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(PR.PESO_BRUTO, 0) * NVL(IP.VALOR_UNITARIO, 0), 2),
               ROUND(NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(IP.VALOR_UNITARIO, 0), 2)) VALOR_TOTAL,
        IP.QUANTIDADE_PESO PESO
   FROM korva_ven.PEDIDO P, korva_ven.ITEM_PEDIDO IP, korva_ven.PRODUTO PR
  WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
    AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.NOME)";

// The load list marked for distribution: one row per product.
inline constexpr const char* kSqlItemPedidoDistribuir = R"(
SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS, 0 VALOR_TOTAL_GERAL FROM (
 SELECT MIN(IP.SEQUENCIAL_ITEM_PEDIDO) SEQUENCIAL_ITEM_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,
        PR.DESCRICAO NOME, PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME,
        PR.MARCA,
        SUM(NVL(IP.QUANTIDADE_EXPEDIDO, 0)) - NVL((SELECT SUM(I.QUANTIDADE) FROM korva_ven.ITEM_SAIDA_PRODUTO I,
                                                           korva_mat.NOTA_SAIDA N
                                                     WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                                                       AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                                                       AND I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
        0 VALOR, 0 DESCONTO, 0 VALOR_TOTAL, SUM(IP.QUANTIDADE_PESO) PESO
   FROM korva_ven.PEDIDO P, korva_ven.ITEM_PEDIDO IP, korva_ven.PRODUTO PR
  WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
    AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.SEQUENCIAL_LINHA,
           PR.ESPECIE_VOLUME, PR.MARCA) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.NOME)";

// The items of the note being built, valued by quantity for unit items and by weight otherwise.
inline constexpr const char* kSqlItemSaida = R"(
SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.TIPO_UNIDADE_MEDIDA, I.DESCONTO, I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_SITUACAO_TRIBUTARIA,
       I.CODIGO_NATUREZA_OPERACAO, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,
       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO)
             * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL,
       SUM(I.QUANTIDADE) OVER () TOTAL_PECAS,
       SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO)
                 * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)) OVER () VALOR_TOTAL_GERAL,
       SUM(I.PESO) OVER () PESO_TOTAL_GERAL
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_ven.PRODUTO P
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)";

// The parameters bear the names of the columns kSqlItemSaida selects, so a column added to one has
// to be added to the other. Calculated columns such as VALOR_TOTAL are left out, as they are
// worked out again on reading. A null or empty tax situation is stored as '040', while the other
// values go in as they are bound.
inline constexpr const char* kSqlInsereItemSaida = R"(
INSERT INTO korva_ven.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE,
       VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA, CODIGO_SITUACAO_TRIBUTARIA,
       CODIGO_NATUREZA_OPERACAO)
VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
        :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, NVL(:CODIGO_SITUACAO_TRIBUTARIA, '040'),
        :CODIGO_NATUREZA_OPERACAO))";

// The OLD_ prefix asks for the key as the row had it when it was read, not a value edited since.
// The statement leaves the lots alone; kSqlLiberaLotes frees them by the same item key.
inline constexpr const char* kSqlExcluiItemSaida =
    "DELETE FROM korva_ven.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO";

// The lots an item takes, with their weight and packing weight summed over the chosen ones. A lot
// is free while it is not distributed and belongs to no outbound item; at most :LIMITE are taken.
#define KORVA_SQL_LOTES_LIVRES(CONDICAO)                                                                        \
  "SELECT L.ID_ITEM_PEDIDO_LOTE, SUM(L.PESO) OVER () PESO, SUM(NVL(L.PESO_EMBALAGEM, 0)) OVER () PESO_EMBALAGEM " \
  "  FROM (SELECT LP.ID_ITEM_PEDIDO_LOTE, LP.PESO, LP.PESO_EMBALAGEM "                                           \
  "          FROM korva_ven.ITEM_PEDIDO_LOTE LP, korva_ven.ITEM_PEDIDO IP, korva_ven.PEDIDO P "                   \
  "         WHERE IP.SEQUENCIAL_ITEM_PEDIDO = LP.SEQUENCIAL_ITEM_PEDIDO "                                        \
  "           AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "                                                   \
  "           AND NVL(LP.DISTRIBUIDO, 0) = 0 AND LP.ID_ITEM_SAIDA_PRODUTO IS NULL "                              \
  "           AND " CONDICAO " AND ROWNUM <= :LIMITE) L"
// Of one order item.
inline constexpr const char* kSqlBkpItemPedidoLote = KORVA_SQL_LOTES_LIVRES("IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
// Of one product over the load list's orders (distribution, compositions and substitutes).
inline constexpr const char* kSqlItemLoteDistribuir =
    KORVA_SQL_LOTES_LIVRES("P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND IP.SEQUENCIAL_PRODUTO = :PRODUTO");
// Has the same text as kSqlItemLoteDistribuir, under a name of its own for the parts of a
// composition. In both, ROWNUM cuts the inner selection before the outer sums are built, so the
// sums cover just the lots taken: with five free lots of 20 and :LIMITE at 3, three rows come
// back, each with PESO 60. If fewer lots are free, fewer rows come back without an error, so the
// caller has to count them. The condition is pasted in after an AND, so one that contains OR needs
// its own brackets.
inline constexpr const char* kSqlComposicao =
    KORVA_SQL_LOTES_LIVRES("P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND IP.SEQUENCIAL_PRODUTO = :PRODUTO");
#undef KORVA_SQL_LOTES_LIVRES

// Lists the parts of a product with the quantity of each. The join to PRODUTO is on the composed
// product, not on the part: unless ROMANEIO_COMPOSICAO is 1 there, no row comes back, even when
// parts are recorded.
inline constexpr const char* kSqlExisteComposicao = R"(
SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE
  FROM korva_ven.COMPOSICAO C, korva_ven.PRODUTO P
 WHERE C.SEQUENCIAL_PRODUTO = :PRODUTO
   AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
   AND P.ROMANEIO_COMPOSICAO = 1)";

// Gives the same two-column shape as kSqlExisteComposicao, a product key and then a QUANTIDADE, so
// one reading by position fits both. The quantity is fixed at 1: one piece of the other product
// stands for one piece of this one.
inline constexpr const char* kSqlExisteSimilar = R"(
SELECT G.PRODUTO_SUBSTITUIDO, 1 QUANTIDADE
  FROM korva_ven.GRUPO_PRODUTO G
 WHERE G.SEQUENCIAL_PRODUTO = :PRODUTO)";

// The ICMS group of a product for a category and the region of a customer's state.
inline constexpr const char* kSqlGrupoIcms = R"(
SELECT IG.CODIGO_SITUACAO_TRIBUTARIA, IG.CODIGO_NATUREZA_OPERACAO
  FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.PRODUTO P, korva_fin.CLIENTE C, korva_mat.ESTADO E
 WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO
   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
   AND C.CODIGO_CLIENTE = :CLIENTE
   AND E.UF = C.UF
   AND IG.DESTINO = E.CODIGO_REGIAO_UF)";

// The note's totals: its items' values, its discounts, and the order's freight.
inline constexpr const char* kSqlTotais = R"(
SELECT NVL((SELECT SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO)
                             * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2))
              FROM korva_ven.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA), 0) TOTAL_PRODUTOS,
       NVL((SELECT SUM(D.VALOR) FROM korva_mat.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA), 0)
         TOTAL_DESCONTOS,
       NVL((SELECT SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO)
                             * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2))
              FROM korva_ven.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA), 0)
       - NVL((SELECT SUM(D.VALOR) FROM korva_mat.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA), 0)
       + NVL(:VALOR_FRETE, 0) TOTAL_NOTA
  FROM DUAL)";

// Stores two of the figures kSqlTotais works out. An item of 10 units at 50.00 with 10 percent
// discount counts 10 * (50 - 5) = 450.00, which is total_produtos. With 20.00 of note discounts
// and 30.00 of freight, valor_total is 450 - 20 + 30 = 460.00. The item's own discount is thus
// already inside total_produtos, and only the note's discounts come off afterwards.
inline constexpr const char* kSqlAtualizaTotais = R"(
 update korva_mat.nota_saida
    set valor_total = :valor_total, total_produtos = :total_produtos
  where sequencial_nota_saida = :nota)";

// Overwrites both weights with the values bound, adding nothing to what is stored, so the caller
// must pass the weights of the whole note and not those of the last item.
inline constexpr const char* kSqlAtualizaPesos = R"(
 update korva_mat.nota_saida
    set peso_liquido = :peso_liquido, peso_bruto = :peso_bruto
  where sequencial_nota_saida = :nota)";

// Net weight over the load list's notes, leaving out those in situation 'C' or 'R'. The NVL on
// SITUACAO matters: a null compared with NOT IN is neither true nor false, and a note without a
// situation would drop out of the sum. With no items the result is 0, not null.
inline constexpr const char* kSqlPesoRomaneio = R"(
SELECT NVL(SUM(I.PESO), 0) PESO
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R'))";

// A company without a row here gives an empty result. The Sintegra check in b_gerar_notaClick
// tests for that first and is then skipped.
inline constexpr const char* kSqlParametros = R"(
SELECT UTILIZA_ORDEM_CARREGAMENTO, CONSULTA_SINTEGRA, CONSULTA_SINTEGRA_MARCHANT, UTILIZA_FRETE_PEDIDO, SERIE, ESPECIE
  FROM korva_ven.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Has a row for each order of the load list that has a category, in loading order, so a reader
// that looks at the first row alone gets the category of the order loaded first. Changing the
// ORDER BY would change which order decides the species and series of the note.
inline constexpr const char* kSqlCategoriaPedido = R"(
SELECT CAT.GERA_DOC_SEM_VALIDADE_FISCAL, CAT.SERIE SERIE_CATEGORIA, CAT.ESPECIE ESPECIE_CATEGORIA
  FROM korva_ven.PEDIDO P, korva_ven.CATEGORIA_PEDIDO CAT
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)";

// The number comes from a database function, so opening the query again calls the function again.
// b_gerar_notaClick therefore opens it once per note, and just in the branch that uses the result.
inline constexpr const char* kSqlNumeroNFe = "SELECT korva_mat.gerar_numero_nfe(:EMPRESA, 'NS') NUMERO FROM DUAL";

// The customer's latest block-history row (by date, then by the highest key) is a block ('B').
inline constexpr const char* kSqlClienteBloqueado = R"(
SELECT H.TIPO
  FROM korva_fin.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CLIENTE
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC)";

// The names cross over here: :nota_saida is the key and goes into sequencial_nota_saida, while
// :numero goes into the column nota_saida. The totals and weights start at 0 and are filled by
// kSqlAtualizaTotais and kSqlAtualizaPesos once there are items. The dates are cut to the day,
// which the question about a second note on the same date relies on: it compares data_emissao for
// equality with a day without time.
inline constexpr const char* kSqlInsereNota = R"(
Begin
 insert into korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, especie, serie,
        data_saida, data_emissao, total_produtos, valor_total, quantidade_volumes, especie_volumes, marca, situacao,
        sequencial_romaneio, peso_bruto, peso_liquido, codigo_cliente, sequencial_transportadora, tipo_frete, frete,
        sequencial_categoria_pedido)
 values (:nota_saida, :numero, :sequencial_pedido, :codigo_empresa, :especie, :serie, TRUNC(:data_saida),
        TRUNC(:data_emissao), 0, 0, 0, :especie_volumes, :marca, 'G', :sequencial_romaneio, 0, 0, :codigo_cliente,
        :sequencial_transportadora, 'C', 0, :sequencial_categoria_pedido);
 Commit;
end;)";

// Marks a single lot, so it runs once for each lot chosen. Both columns are set together because
// the lot selections test both; the item key also lets kSqlLiberaLotes and the gross weight find
// the lot again.
inline constexpr const char* kSqlMarcaLote = R"(BEGIN
 update korva_ven.item_pedido_lote
    set distribuido = 1,
        id_item_saida_produto = :id_item_saida_produto
  where id_item_pedido_lote = :id_item_pedido_lote;
END;)";

// Undoes kSqlMarcaLote for all the marked lots of one item in a single statement. Both columns
// have to be reset: a lot with DISTRIBUIDO 0 that still names an item would not be offered again.
// An item without lots changes no rows, which is no error.
inline constexpr const char* kSqlLiberaLotes = R"( UPDATE KORVA_VEN.ITEM_PEDIDO_LOTE
    SET DISTRIBUIDO = 0,
        ID_ITEM_SAIDA_PRODUTO = NULL
  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO
    AND DISTRIBUIDO = 1  )";

// Hands over nothing but the note's key, so whatever the procedure reads of the note and its items
// must have been written to the database before the call.
inline constexpr const char* kSqlTributacao = R"(BEGIN
korva_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida);
END;)";

// Neither block commits of its own: the form also runs inside the invoicing run's transaction,
// which alone commits (or undoes) the notes; opened by itself, each block is committed as it ends.
inline constexpr const char* kSqlExcluiNotasSemItens = R"(
BEGIN
  FOR N IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM korva_mat.NOTA_SAIDA X
             WHERE X.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
               AND NOT EXISTS (SELECT 1 FROM korva_ven.ITEM_SAIDA_PRODUTO I
                                WHERE I.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA)) LOOP
    DELETE FROM korva_mat.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA;
  END LOOP;
END;)";

// Takes the key of the load list, not of a note as kSqlTributacao does. Both are plain numbers, so
// a note's key passed by mistake would be accepted and would address some other load list.
inline constexpr const char* kSqlDesfazerFaturamento = R"(BEGIN
KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO);
END; )";

}  // namespace korva::invoicing::gera_nota_saida
