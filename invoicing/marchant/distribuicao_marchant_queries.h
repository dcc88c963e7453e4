/*
 * Oracle statements that split an order's products among customers, kept as text constants with
 * named parameters. A split is a head row with item rows under it. What is left of a product is
 * stored nowhere: it is the order's quantity less the items of all heads of that order, so
 * deleting items gives quantity back without another update. The Modifica, Insere and Exclui texts
 * write single rows inside the caller's transaction, while the two BEGIN blocks commit by
 * themselves. The macro is pasted in as string literals at compile time, so undefining it at the
 * end leaves the constants intact.
 */
#pragma once
// The statements of the butcher distribution (count and weight forms and their item editors).
namespace korva::invoicing {

// A customer is blocked when its latest block-history row (latest date, then highest key) is 'B'.
#define KORVA_CLIENTE_NAO_BLOQUEADO(cliente)                                                                   \
  "NOT EXISTS (SELECT 1 FROM korva_fin.historico_bloqueio_cliente h\n"                                           \
  "             WHERE h.codigo_cliente = " cliente "\n"                                                          \
  "               AND h.tipo = 'B'\n"                                                                            \
  "               AND h.data = (SELECT MAX(h2.data) FROM korva_fin.historico_bloqueio_cliente h2\n"             \
  "                              WHERE h2.codigo_cliente = h.codigo_cliente)\n"                                  \
  "               AND h.id_historico_bloqueio = (SELECT MAX(h3.id_historico_bloqueio)\n"                         \
  "                                                FROM korva_fin.historico_bloqueio_cliente h3\n"               \
  "                                               WHERE h3.codigo_cliente = h.codigo_cliente\n"                  \
  "                                                 AND h3.data = h.data))"

// The orders of the load list with their agent and payment condition.
inline constexpr const char* kSqlDistribuicaoPedido = R"(SELECT p.numero_pedido,
       p.sequencial_pedido,
       p.codigo_cliente,
       p.codigo_representante,
       p.codigo_representante || ' - ' || r.nome_fantasia representante,
       cp.codigo_condicao_pagamento,
       cp.descricao descricao_condicao
  FROM korva_ven.pedido p,
       korva_fin.representante r,
       korva_ven.condicao_pagamento cp
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND r.codigo_representante (+) = p.codigo_representante
   AND cp.sequencial_condicao_pagamento (+) = p.sequencial_condicao_pagamento
 ORDER BY p.sequencial_pedido)";

// What remains to distribute of the order, by count: simple items by what is to invoice,
// composites by their children (item quantity × composition quantity), less what the order's
// heads already took; only what remains.
inline constexpr const char* kSqlProdutoContagem = R"(SELECT *
  FROM (SELECT x.sequencial_produto,
               pr.codigo_produto,
               pr.descricao,
               pr.codigo_unidade_medida unid_medida,
               pr.peso_bruto peso,
               SUM(x.quantidade) - NVL((SELECT SUM(di.quantidade)
                                          FROM korva_ven.distribuicao_marchant_item di,
                                               korva_ven.distribuicao_marchant d
                                         WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
                                           AND d.sequencial_pedido = :sequencial_pedido
                                           AND di.sequencial_produto = x.sequencial_produto), 0) quantidade,
               MAX(x.valor_unitario) valor_unitario
          FROM (SELECT i.sequencial_produto, SUM(i.quantidade_faturar) quantidade, i.valor_unitario
                  FROM korva_ven.item_pedido i
                 WHERE i.sequencial_pedido = :sequencial_pedido
                   AND NOT EXISTS (SELECT 1 FROM korva_ven.composicao c WHERE c.sequencial_produto = i.sequencial_produto)
                 GROUP BY i.sequencial_produto, i.valor_unitario
                UNION ALL
                SELECT c.sequencial_produto_filho, SUM(NVL(i.quantidade, 0) * NVL(c.quantidade, 0)), i.valor_unitario
                  FROM korva_ven.item_pedido i,
                       korva_ven.composicao c
                 WHERE i.sequencial_pedido = :sequencial_pedido
                   AND c.sequencial_produto = i.sequencial_produto
                 GROUP BY c.sequencial_produto_filho, i.valor_unitario) x,
               korva_ven.produto pr
         WHERE pr.sequencial_produto = x.sequencial_produto
         GROUP BY x.sequencial_produto, pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida, pr.peso_bruto)
 WHERE quantidade <> 0
 ORDER BY codigo_produto)";

// What remains of one product code of the order (the item editor of the count form): as the
// remaining list, but from the ordered quantity for simple products too.
inline constexpr const char* kSqlProdutoDetalheContagem = R"(SELECT *
  FROM (SELECT x.sequencial_produto,
               pr.codigo_produto,
               pr.descricao,
               SUM(x.quantidade) - NVL((SELECT SUM(di.quantidade)
                                          FROM korva_ven.distribuicao_marchant_item di,
                                               korva_ven.distribuicao_marchant d
                                         WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
                                           AND d.sequencial_pedido = :sequencial_pedido
                                           AND di.sequencial_produto = x.sequencial_produto), 0) quantidade
          FROM (SELECT i.sequencial_produto, i.quantidade
                  FROM korva_ven.item_pedido i
                 WHERE i.sequencial_pedido = :sequencial_pedido
                   AND NOT EXISTS (SELECT 1 FROM korva_ven.composicao c WHERE c.sequencial_produto = i.sequencial_produto)
                UNION ALL
                SELECT c.sequencial_produto_filho, NVL(i.quantidade, 0) * NVL(c.quantidade, 0)
                  FROM korva_ven.item_pedido i,
                       korva_ven.composicao c
                 WHERE i.sequencial_pedido = :sequencial_pedido
                   AND c.sequencial_produto = i.sequencial_produto) x,
               korva_ven.produto pr
         WHERE pr.sequencial_produto = x.sequencial_produto
           AND pr.codigo_produto = :codigo_produto
         GROUP BY x.sequencial_produto, pr.codigo_produto, pr.descricao))";

// The highest unit price of the order's items of a product code (simple items and the children
// of composites).
inline constexpr const char* kSqlPrecoProdutoContagem = R"(SELECT MAX(x.valor_unitario) valor_unitario
  FROM (SELECT pr.codigo_produto, i.valor_unitario
          FROM korva_ven.item_pedido i, korva_ven.produto pr
         WHERE i.sequencial_pedido = :sequencial_pedido
           AND pr.sequencial_produto = i.sequencial_produto
        UNION ALL
        SELECT pr.codigo_produto, i.valor_unitario
          FROM korva_ven.item_pedido i, korva_ven.composicao c, korva_ven.produto pr
         WHERE i.sequencial_pedido = :sequencial_pedido
           AND c.sequencial_produto = i.sequencial_produto
           AND pr.sequencial_produto = c.sequencial_produto_filho) x
 WHERE x.codigo_produto LIKE :codigo_produto)";

// What remains to distribute of the order, by weight: its products as they are, with the shipped
// lot weight and the average weights.
inline constexpr const char* kSqlProdutoPeso = R"(/*PRG#8768*/
SELECT y.*,
       y.peso_a_distribuir / DECODE(TRUNC(y.quantidade), 0, 1, y.quantidade) peso_medio_distribuir,
       y.peso_distribuicao / DECODE(TRUNC(y.quantidade_faturar), 0, 1, y.quantidade_faturar) peso_medio_embarcado,
       y.peso peso_medio_produto
  FROM (SELECT z.*,
               z.peso_distribuicao - z.peso_distribuido peso_a_distribuir
          FROM (SELECT pr.sequencial_produto,
                       pr.codigo_produto,
                       pr.descricao,
                       pr.codigo_unidade_medida unid_medida,
                       pr.peso_bruto peso,
                       SUM(i.quantidade_faturar) quantidade_faturar,
                       SUM(i.quantidade_faturar) - NVL((SELECT SUM(di.quantidade)
                                                          FROM korva_ven.distribuicao_marchant_item di,
                                                               korva_ven.distribuicao_marchant d
                                                         WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
                                                           AND d.sequencial_pedido = :sequencial_pedido
                                                           AND di.sequencial_produto = pr.sequencial_produto), 0) quantidade,
                       MAX(i.valor_unitario) valor_unitario,
                       NVL(SUM((SELECT SUM(l.peso) FROM korva_ven.item_pedido_lote l
                                 WHERE l.sequencial_item_pedido = i.sequencial_item_pedido)), 0) peso_distribuicao,
                       NVL((SELECT SUM(di.peso_marchant)
                              FROM korva_ven.distribuicao_marchant_item di,
                                   korva_ven.distribuicao_marchant d
                             WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
                               AND d.sequencial_pedido = :sequencial_pedido
                               AND di.sequencial_produto = pr.sequencial_produto), 0) peso_distribuido
                  FROM korva_ven.item_pedido i,
                       korva_ven.produto pr
                 WHERE i.sequencial_pedido = :sequencial_pedido
                   AND pr.sequencial_produto = i.sequencial_produto
                 GROUP BY pr.sequencial_produto, pr.codigo_produto, pr.descricao, pr.codigo_unidade_medida,
                          pr.peso_bruto) z) y
 WHERE y.quantidade <> 0
 ORDER BY y.codigo_produto)";

// What remains of one product code of the order (the item editor of the weight form), from the
// ordered quantity.
inline constexpr const char* kSqlProdutoDetalhePeso = R"(/*PRG#8769*/
SELECT pr.sequencial_produto,
       pr.codigo_produto,
       pr.descricao,
       SUM(i.quantidade) - NVL((SELECT SUM(di.quantidade)
                                  FROM korva_ven.distribuicao_marchant_item di,
                                       korva_ven.distribuicao_marchant d
                                 WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
                                   AND d.sequencial_pedido = :sequencial_pedido
                                   AND di.sequencial_produto = pr.sequencial_produto), 0) quantidade
  FROM korva_ven.item_pedido i,
       korva_ven.produto pr
 WHERE i.sequencial_pedido = :sequencial_pedido
   AND pr.sequencial_produto = i.sequencial_produto
   AND pr.codigo_produto = :codigo_produto
 GROUP BY pr.sequencial_produto, pr.codigo_produto, pr.descricao)";

// The unit price of the first order item whose product code matches.
inline constexpr const char* kSqlPrecoProdutoPeso = R"(/*PRG#8769*/
SELECT i.valor_unitario
  FROM korva_ven.item_pedido i, korva_ven.produto pr
 WHERE i.sequencial_pedido = :sequencial_pedido
   AND pr.sequencial_produto = i.sequencial_produto
   AND pr.codigo_produto LIKE :codigo_produto
 ORDER BY i.sequencial_item_pedido)";

// Weight already given out of a product code in the order.
inline constexpr const char* kSqlValidaDistribuicaoPeso = R"(/*PRG#8769*/
SELECT NVL(SUM(di.peso_marchant), 0) peso_marchant
  FROM korva_ven.distribuicao_marchant_item di,
       korva_ven.distribuicao_marchant d,
       korva_ven.produto pr
 WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
   AND d.sequencial_pedido = :sequencial_pedido
   AND pr.sequencial_produto = di.sequencial_produto
   AND pr.codigo_produto = :codigo_produto)";

// One head (order, customer, key).
inline constexpr const char* kSqlDistribuicao = R"(SELECT d.id_distribuicao_marchant,
       d.codigo_cliente,
       d.sequencial_pedido,
       d.sequencial_condicao_pagamento,
       d.id_especie_cobranca
  FROM korva_ven.distribuicao_marchant d
 WHERE d.sequencial_pedido = :sequencial_pedido
   AND d.codigo_cliente = :codigo_cliente
   AND d.id_distribuicao_marchant = :id_distribuicao_marchant)";

// Writes back a head that Q_Distribuicao holds in edit. The row is found by its :old_ key and the
// key is not in the SET list, so an edit cannot renumber a head and its items keep pointing at it.
// The other four columns are written every time, changed or not; a column the form did not touch
// goes back as it was loaded, which is why kSqlDistribuicao has to select them all. The condition
// arrives as null when the condition box holds 0, and kSqlDistribuicaoPorNumero joins the
// condition with (+) so that such a head is still found by number.
inline constexpr const char* kSqlDistribuicaoModifica = R"(UPDATE korva_ven.distribuicao_marchant
   SET codigo_cliente = :codigo_cliente,
       sequencial_pedido = :sequencial_pedido,
       sequencial_condicao_pagamento = :sequencial_condicao_pagamento,
       id_especie_cobranca = :id_especie_cobranca
 WHERE id_distribuicao_marchant = :old_id_distribuicao_marchant)";

// Adds a head whose key is already known: Grava draws it from korva_ven.sq_distribuicao_marchant
// before Post, and the form then needs the same number for the head's items. A number drawn for an
// insert that fails is not given back, so gaps in the keys are normal. The column list and the
// VALUES list run in the same order; a new column has to go in at the same place in both, and into
// kSqlDistribuicao as well, since the form fills it through a field of that query. The collection
// kind stays null in the count form, which has no box for it.
inline constexpr const char* kSqlDistribuicaoInsere = R"(INSERT INTO korva_ven.distribuicao_marchant
  (id_distribuicao_marchant, codigo_cliente, sequencial_pedido, sequencial_condicao_pagamento, id_especie_cobranca)
VALUES (:id_distribuicao_marchant, :codigo_cliente, :sequencial_pedido, :sequencial_condicao_pagamento,
        :id_especie_cobranca))";

// Removes the head row alone and does not look at its items. Item rows with this key have to be
// gone first; otherwise they would point at a missing head or, where a foreign key guards them,
// make the delete fail. It is the delete statement of Upd_Distribuicao, so it runs when a deleted
// head row is applied from the cache. Undoing a whole distribution takes another way, through
// kSqlDesfazDistribuicao, which clears both levels in one call.
inline constexpr const char* kSqlDistribuicaoExclui = R"(DELETE FROM korva_ven.distribuicao_marchant
 WHERE id_distribuicao_marchant = :old_id_distribuicao_marchant)";

// The items of one head with their product.
inline constexpr const char* kSqlItemDistribuicao = R"(SELECT i.id_distribuicao_marchant_item,
       i.id_distribuicao_marchant,
       i.sequencial_produto,
       i.quantidade,
       i.valor_unitario,
       i.peso_marchant,
       p.codigo_produto,
       p.descricao,
       p.codigo_unidade_medida
  FROM korva_ven.distribuicao_marchant_item i,
       korva_ven.produto p
 WHERE i.id_distribuicao_marchant = :id_distribuicao_marchant
   AND p.sequencial_produto (+) = i.sequencial_produto
 ORDER BY i.id_distribuicao_marchant_item)";

// Saves a changed item. The head's key is not in the SET list, so an item cannot move to another
// head this way. Code, description and unit reach the form through the product join of
// kSqlItemDistribuicao; they are not columns written here, and a change of product travels only in
// sequencial_produto. Unlike the insert, the weight is written as it stands, and the sums over
// peso_marchant are wrapped in NVL. The remaining lists sum quantidade: with 20 to invoice and a
// single item of 5, 15 are left; raising the item to 8 leaves 12 at the next read.
inline constexpr const char* kSqlItemDistribuicaoModifica = R"(UPDATE korva_ven.distribuicao_marchant_item
   SET sequencial_produto = :sequencial_produto,
       quantidade = :quantidade,
       valor_unitario = :valor_unitario,
       peso_marchant = :peso_marchant
 WHERE id_distribuicao_marchant_item = :old_id_distribuicao_marchant_item)";

// Adds an item under a head that must already be saved. Q_ItemDistribuicaoAfterInsert fills both
// keys, the item's from its sequence and the head's from sequencial_distribuicao. NVL covers the
// count form, whose insert event sets no weight; the weight form starts it at 0 itself. A stored 0
// adds nothing to the totals: items weighing 12.5 and 0 give a distributed weight of 12.5.
// Quantity and unit price have no such default and go in as the editor left them; the count form's
// BeforePost has by then refused a quantity of 0 or less.
inline constexpr const char* kSqlItemDistribuicaoInsere = R"(INSERT INTO korva_ven.distribuicao_marchant_item
  (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto, quantidade, valor_unitario, peso_marchant)
VALUES (:id_distribuicao_marchant_item, :id_distribuicao_marchant, :sequencial_produto, :quantidade, :valor_unitario,
        NVL(:peso_marchant, 0)))";

// Both keys have to match, so an item is deleted only under the head it was loaded with. There is
// no COMMIT here: the delete belongs to the transaction of whoever applies the cached updates and
// can still be rolled back. The head stays even when its last item goes, and the forms look for
// that case after a deletion. An example of the effect on the remaining list: of 10 to invoice,
// items of 6 and 4 leave 0, which the filter quantidade <> 0 hides; deleting the item of 4 brings
// the product back with 4.
inline constexpr const char* kSqlItemDistribuicaoExclui = R"(DELETE FROM korva_ven.distribuicao_marchant_item
 WHERE id_distribuicao_marchant_item = :old_id_distribuicao_marchant_item
   AND id_distribuicao_marchant = :old_id_distribuicao_marchant)";

// The customer (by entity code) linked to the order's agent and not blocked.
inline constexpr const char* kSqlClienteAgente = "SELECT c.codigo_cliente\n"
    "  FROM korva_fin.cliente_representante cr,\n"
    "       korva_fin.cliente c,\n"
    "       korva_ven.entidade e\n"
    " WHERE cr.codigo_representante = :codigo_representante\n"
    "   AND c.codigo_cliente = cr.codigo_cliente\n"
    "   AND e.id_entidade = c.id_entidade\n"
    "   AND e.codigo_entidade = :codigo_entidade\n"
    "   AND " KORVA_CLIENTE_NAO_BLOQUEADO("c.codigo_cliente");

// The weight form's customer: linked to any agent of the order's customer and not blocked.
inline constexpr const char* kSqlClienteAgentesDoCliente = "/*PRG#8768*/ SELECT c.codigo_cliente\n"
    "  FROM korva_fin.cliente_representante cr,\n"
    "       korva_fin.cliente c,\n"
    "       korva_ven.entidade e\n"
    " WHERE cr.codigo_representante IN (SELECT cr2.codigo_representante FROM korva_fin.cliente_representante cr2\n"
    "                                    WHERE cr2.codigo_cliente = :codigo_cliente_pedido)\n"
    "   AND c.codigo_cliente = cr.codigo_cliente\n"
    "   AND e.id_entidade = c.id_entidade\n"
    "   AND e.codigo_entidade = :codigo_entidade\n"
    "   AND " KORVA_CLIENTE_NAO_BLOQUEADO("c.codigo_cliente");

// The customer's first head in the order with its payment condition.
inline constexpr const char* kSqlLocalizaDistribuicaoCliente = R"(SELECT d.id_distribuicao_marchant,
       cp.codigo_condicao_pagamento,
       cp.descricao,
       cp.sequencial_condicao_pagamento,
       d.id_especie_cobranca
  FROM korva_ven.distribuicao_marchant d,
       korva_ven.condicao_pagamento cp
 WHERE d.codigo_cliente = :codigo_cliente
   AND d.sequencial_pedido = :sequencial_pedido
   AND cp.sequencial_condicao_pagamento = d.sequencial_condicao_pagamento
 ORDER BY d.id_distribuicao_marchant)";

// A head by its key with its customer and (outer) condition.
inline constexpr const char* kSqlDistribuicaoPorNumero = R"(SELECT d.id_distribuicao_marchant,
       d.codigo_cliente,
       e.codigo_entidade,
       c.razao_social,
       cp.codigo_condicao_pagamento,
       cp.descricao,
       cp.sequencial_condicao_pagamento,
       d.id_especie_cobranca
  FROM korva_ven.distribuicao_marchant d,
       korva_fin.cliente c,
       korva_ven.entidade e,
       korva_ven.condicao_pagamento cp
 WHERE d.id_distribuicao_marchant = :id_distribuicao_marchant
   AND c.codigo_cliente = d.codigo_cliente
   AND e.id_entidade (+) = c.id_entidade
   AND cp.sequencial_condicao_pagamento (+) = d.sequencial_condicao_pagamento)";

// The condition of a code when the customer's situation allows it.
inline constexpr const char* kSqlCondicaoPermitida = R"(SELECT p.sequencial_condicao_pagamento,
       p.descricao
  FROM korva_ven.condicao_pagamento p,
       korva_fin.condicao_situacao s,
       korva_fin.cliente c
 WHERE c.codigo_cliente = :codigo_cliente
   AND c.sequencial_situacao_cliente = s.sequencial_situacao_cliente
   AND s.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
   AND p.codigo_condicao_pagamento = :codigo_condicao_pagamento)";

// The key of a condition code.
inline constexpr const char* kSqlCondicaoPorCodigo = R"(SELECT p.sequencial_condicao_pagamento
  FROM korva_ven.condicao_pagamento p
 WHERE p.codigo_condicao_pagamento = :codigo_condicao_pagamento)";

// Takes back one head with all its items. The items go first, because they refer to the head by
// its key. Both deletes use the same parameter name, so one bound value serves both. The COMMIT
// makes the result final and also commits whatever else is pending in that session, so this must
// not run inside a transaction that may have to be rolled back. If the second delete fails, the
// COMMIT is not reached and Oracle undoes the first delete together with the failed block. A key
// that matches nothing deletes nothing and raises no error.
inline constexpr const char* kSqlDesfazDistribuicao = R"(BEGIN
  DELETE FROM korva_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant = :id_distribuicao_marchant;
  DELETE FROM korva_ven.distribuicao_marchant WHERE id_distribuicao_marchant = :id_distribuicao_marchant;
  COMMIT;
END;)";

// Heads of the order against items: more heads than items means a head without items.
inline constexpr const char* kSqlDistribuicoesSemItens = R"(SELECT COUNT(DISTINCT d.id_distribuicao_marchant) cabecas,
       COUNT(DISTINCT i.id_distribuicao_marchant) com_itens
  FROM korva_ven.distribuicao_marchant d,
       korva_ven.distribuicao_marchant_item i
 WHERE d.sequencial_pedido = :sequencial_pedido
   AND i.id_distribuicao_marchant (+) = d.id_distribuicao_marchant)";

// Works by order, not by key: it deletes each head of the order that has no item row, whichever
// customer it belongs to. With heads 1, 2 and 3 and items under 1 and 3, only head 2 goes. A head
// just saved whose first item is not yet written counts as empty too, so this belongs at the end
// of the work, where B_SairClick runs it. NOT EXISTS also copes with an item whose head key is
// null, where NOT IN would match no head at all. Like the block above, it commits whatever is
// pending in the session.
inline constexpr const char* kSqlExcluiDistribuicoesSemItens = R"(BEGIN
  DELETE FROM korva_ven.distribuicao_marchant d
   WHERE d.sequencial_pedido = :sequencial_pedido
     AND NOT EXISTS (SELECT 1 FROM korva_ven.distribuicao_marchant_item i
                      WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant);
  COMMIT;
END;)";

// The collection kind of a head (weight form): a boleto kind needs an account that collects it.
inline constexpr const char* kSqlEspecieConfigurada = R"(/*PRG#8768*/
SELECT e.tipo,
       (SELECT COUNT(*) FROM korva_fin.conta_corrente_especie ce
         WHERE ce.id_especie_cobranca = e.id_especie_cobranca) contas
  FROM korva_fin.especie_cobranca e
 WHERE e.id_especie_cobranca = :id_especie_cobranca)";

#undef KORVA_CLIENTE_NAO_BLOQUEADO

}  // namespace korva::invoicing
