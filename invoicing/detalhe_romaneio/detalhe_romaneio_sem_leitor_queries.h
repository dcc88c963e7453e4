#pragma once
// The statements of the load-list detail form's items without reader by gross weight (companies
// of line of business "OUTR").
namespace korva::invoicing {

// The items shipped without reader of the load list's orders (any order situation), with the
// packaging their shipped boxes weigh and the gross weight that gives.
inline constexpr const char* kSqlItensSemLeitorMorvaldi = R"(SELECT x.*,
       NVL(x.peso_expedido, 0) + x.peso_embalagem peso_bruto
  FROM (SELECT ip.sequencial_pedido,
               ip.sequencial_item_pedido,
               pr.codigo_produto,
               pr.descricao descricao_produto,
               ip.tipo_unidade_medida,
               DECODE(ip.tipo_unidade_medida, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-') descricao_tipo_unidade_medida,
               ip.quantidade quantidade_pedido,
               ip.expedido,
               ip.quantidade_expedido quantidade_expedida,
               ip.quantidade_peso peso_expedido,
               NVL(ip.quantidade_expedido, 0) * NVL(em.peso, 0) peso_embalagem
          FROM korva_ven.pedido p,
               korva_ven.item_pedido ip,
               korva_ven.produto pr,
               korva_ven.embalagem em
         WHERE p.sequencial_romaneio = :sequencial_romaneio
           AND ip.sequencial_pedido = p.sequencial_pedido
           AND ip.modo_embarque = 'B'
           AND pr.sequencial_produto(+) = ip.sequencial_produto
           AND em.sequencial_embalagem(+) = pr.sequencial_embalagem) x
 ORDER BY x.sequencial_item_pedido)";

inline constexpr const char* kSqlTotalItensMorvaldi = R"(
SELECT NVL(SUM(CASE WHEN NVL(ip.tipo_unidade_medida, ' ') <> 'P' THEN ip.quantidade END), 0) quantidade_pedido_und,
       NVL((SELECT SUM(l.quantidade)
              FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido il, korva_ven.pedido pl
             WHERE pl.sequencial_romaneio = :sequencial_romaneio
               AND il.sequencial_pedido = pl.sequencial_pedido
               AND l.sequencial_item_pedido = il.sequencial_item_pedido), 0) quantidade_expedido_und,
       NVL(SUM(CASE WHEN ip.tipo_unidade_medida = 'P' THEN ip.quantidade END), 0) quantidade_pedido_peso,
       NVL((SELECT SUM(l.peso)
              FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido il, korva_ven.pedido pl
             WHERE pl.sequencial_romaneio = :sequencial_romaneio
               AND il.sequencial_pedido = pl.sequencial_pedido
               AND l.sequencial_item_pedido = il.sequencial_item_pedido), 0) quantidade_expedido_peso
  FROM korva_ven.pedido p,
       korva_ven.item_pedido ip
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND ip.sequencial_pedido = p.sequencial_pedido)";

// The packaging weight of a number of boxes of an item's product (0 without packaging).
inline constexpr const char* kSqlPesoEmbalagemItem = R"(
SELECT :quantidade * NVL(em.peso, 0) peso_embalagem
  FROM korva_ven.item_pedido ip,
       korva_ven.produto pr,
       korva_ven.embalagem em
 WHERE ip.sequencial_item_pedido = :sequencial_item_pedido
   AND pr.sequencial_produto(+) = ip.sequencial_produto
   AND em.sequencial_embalagem(+) = pr.sequencial_embalagem)";

// The item's shipped units and weights: the typed gross weight less the packaging as net weight
// (the units themselves when no weight is typed).
inline constexpr const char* kSqlGravaItemSemLeitorMorvaldi = R"(
UPDATE korva_ven.item_pedido
   SET quantidade_peso = DECODE(:peso, 0, :quantidade, :peso - :embalagem),
       quantidade_expedido = :quantidade,
       quantidade_faturar = :quantidade,
       quantidade_peso_bruto = DECODE(:peso, 0, :quantidade, :peso)
 WHERE sequencial_item_pedido = :sequencial_item_pedido)";

inline constexpr const char* kSqlPedidoMorvaldi = R"(SELECT /*PRG #285*/ p.sequencial_pedido,
       p.numero_pedido,
       p.ordem_carregamento,
       cl.razao_social nome_cliente,
       e.razao_social nome_representante,
       (SELECT COUNT(*) FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) quantidade_item,
       (SELECT COUNT(*) FROM korva_ven.item_pedido i
         WHERE i.sequencial_pedido = p.sequencial_pedido AND i.expedido = 1) quantidade_expedido,
       p.observacao,
       CASE WHEN NVL(p.sequencial_romaneio_antecipado, 0) <= 0 THEN 'Não' ELSE 'Sim' END antecipado,
       CASE WHEN (SELECT COUNT(*) FROM korva_ven.item_pedido i
                   WHERE i.sequencial_pedido = p.sequencial_pedido AND NVL(i.expedido, 0) <> 1) = 0
            THEN 1 ELSE 0 END expedido,
       (SELECT COUNT(*) FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) qtde_itens
  FROM korva_ven.pedido p,
       korva_fin.cliente cl,
       korva_ven.representante r,
       korva_ven.entidade e
 WHERE p.sequencial_pedido = :sequencial_pedido
   AND cl.codigo_cliente(+) = p.codigo_cliente
   AND r.codigo_representante(+) = p.codigo_representante
   AND e.id_entidade(+) = r.id_entidade)";

inline constexpr const char* kSqlUpdPedidoMorvaldi = R"(
UPDATE korva_ven.pedido
   SET sequencial_pedido = :sequencial_pedido,
       numero_pedido = :numero_pedido,
       ordem_carregamento = :ordem_carregamento,
       observacao = :observacao,
       expedido = :expedido
 WHERE sequencial_pedido = :old_sequencial_pedido)";

}  // namespace korva::invoicing
