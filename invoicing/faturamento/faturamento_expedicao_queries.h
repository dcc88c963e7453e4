/*
 * Reads an order and its items for shipping and writes back in two separate steps. Posting an item
 * stores its shipped figures, copies the quantity to quantidade_faturar and sets expedido to 0;
 * the closing statement sets it to 1, so a later post reopens that item. Items are returned only
 * while the order's situacao is 'A'. Sold figures are converted through the product's net weight:
 * 10 units ('U') at 2.5 give a weight of 25, and a sold weight of 25 gives 10 units. A null or
 * zero net weight divides by 1, so 25 stays 25.
 */
#pragma once
// The statements of the invoicing screen's shipping tab: one order of the screen's company and its
// items shipped by hand ('B'), with the sold quantity and weight beside the shipped ones.
namespace korva::invoicing {

// The state is returned rather than filtered on, so the screen can tell an unknown order from one
// it must refuse and say why. The outer joins keep an order that has no category or
// representative. Both counts cover all the order's items, not only the 'B' ones; when they are
// equal, the whole order counts as shipped.
inline constexpr const char* kSqlPedidoExpedicao = R"(/*PRG# 4405*/
SELECT 0 seleciona,
       p.sequencial_pedido,
       p.numero_pedido,
       p.data_emissao,
       p.data_entrega,
       p.sequencial_categoria_pedido,
       c.descricao descricao_categoria,
       p.codigo_cliente,
       SUBSTR(korva_fin.pkg_cliente.retorna_nome_cliente(p.codigo_cliente, :codigo_empresa), 1, 60) nome_cliente,
       p.codigo_representante,
       r.razao_social razao_social_representante,
       p.situacao,
       p.sequencial_romaneio,
       p.expedido,
       (SELECT COUNT(*) FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) quantia_itens,
       (SELECT COUNT(*) FROM korva_ven.item_pedido i
         WHERE i.sequencial_pedido = p.sequencial_pedido AND i.expedido = 1) count_expedido
  FROM korva_ven.pedido p,
       korva_ven.categoria_pedido c,
       korva_fin.representante r
 WHERE p.codigo_empresa = :codigo_empresa
   AND p.sequencial_pedido = :sequencial_pedido
   AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido
   AND r.codigo_representante(+) = p.codigo_representante)";

// Shipped quantity and weight show the sold ones while none was recorded.
inline constexpr const char* kSqlItemPedidoExpedicao = R"(/*PRG# 4405*/
SELECT i.sequencial_pedido,
       i.sequencial_item_pedido,
       p.codigo_empresa,
       p.data_emissao,
       pr.codigo_produto,
       pr.descricao,
       i.tipo_unidade_medida,
       DECODE(i.tipo_unidade_medida, 'U', i.quantidade,
              i.quantidade / DECODE(NVL(pr.peso_liquido, 0), 0, 1, pr.peso_liquido)) quantidade_und_pedido,
       DECODE(i.tipo_unidade_medida, 'U', i.quantidade * NVL(pr.peso_liquido, 0), i.quantidade) quantidade_peso_pedido,
       DECODE(NVL(i.quantidade_expedido, 0), 0,
              DECODE(i.tipo_unidade_medida, 'U', i.quantidade,
                     i.quantidade / DECODE(NVL(pr.peso_liquido, 0), 0, 1, pr.peso_liquido)),
              i.quantidade_expedido) quantidade_expedido,
       DECODE(NVL(i.quantidade_peso, 0), 0,
              DECODE(i.tipo_unidade_medida, 'U', i.quantidade * NVL(pr.peso_liquido, 0), i.quantidade),
              i.quantidade_peso) quantidade_peso,
       i.quantidade_peso_bruto,
       NVL(i.quantidade_peso, 0) quantidade_quilos,
       NVL(i.quantidade_peso_bruto, 0) quantidade_quilos_bruto,
       i.numero_lote_produto,
       i.expedido,
       i.valor_unitario,
       ROUND(i.quantidade * NVL(i.valor_unitario, 0), 2) valor_total,
       c.tolerancia,
       c.bloqueio_por_limite
  FROM korva_ven.pedido p,
       korva_ven.item_pedido i,
       korva_ven.produto pr,
       korva_ven.categoria_pedido c
 WHERE i.sequencial_pedido = :sequencial_pedido
   AND p.sequencial_pedido = i.sequencial_pedido
   AND p.situacao = 'A'
   AND i.modo_embarque = 'B'
   AND pr.sequencial_produto = i.sequencial_produto
   AND c.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido
 ORDER BY i.sequencial_item_pedido)";

// A shipped item's quantities; any change reopens its shipping.
inline constexpr const char* kSqlUpdItemPedidoExpedicao = R"(UPDATE /*PRG# 4405*/ korva_ven.item_pedido
   SET quantidade_expedido = :quantidade_expedido,
       quantidade_peso = :quantidade_peso,
       quantidade_faturar = :quantidade_expedido,
       quantidade_peso_bruto = :quantidade_peso_bruto,
       numero_lote_produto = :numero_lote_produto,
       expedido = 0
 WHERE sequencial_item_pedido = :old_sequencial_item_pedido)";

// Marks every item of the order, whatever its modo_embarque, which makes count_expedido equal
// quantia_itens in the order query.
inline constexpr const char* kSqlConcluiExpedicao =
    "UPDATE /*PRG# 4405*/ korva_ven.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

}  // namespace korva::invoicing
