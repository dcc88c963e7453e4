#pragma once
// The statements of the load-list detail form's items without reader and of the customer's credit
// figures and limits.
namespace korva::invoicing {

// An item's closing value: unit items of a "KG" product by their weight (or their ordered units
// times the product's net weight), other unit items by their shipped units (or the ordered ones),
// every other item by its weight (or its ordered quantity); rounded to cents. Items ip, products pr.
#define KORVA_FECHAMENTO_ITEM                                                                          \
  "ROUND(CASE "                                                                                        \
  "WHEN ip.tipo_unidade_medida = 'U' AND NVL(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' " \
  "THEN DECODE(NVL(ip.quantidade_peso, 0), 0, ip.quantidade * pr.peso_liquido, ip.quantidade_peso) "    \
  "WHEN ip.tipo_unidade_medida = 'U' "                                                                 \
  "THEN DECODE(NVL(ip.quantidade_expedido, 0), 0, ip.quantidade, ip.quantidade_expedido) "             \
  "ELSE DECODE(NVL(ip.quantidade_peso, 0), 0, ip.quantidade, ip.quantidade_peso) "                     \
  "END * ip.valor_unitario, 2)"

// An item's ordered value: unit items of a "KG" product by units times net weight.
#define KORVA_VALOR_PEDIDO_ITEM                                                                          \
  "CASE WHEN ip.tipo_unidade_medida = 'U' AND NVL(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' " \
  "THEN NVL(ip.quantidade, 0) * NVL(pr.peso_liquido, 0) * NVL(ip.valor_unitario, 0) "                   \
  "ELSE NVL(ip.quantidade, 0) * NVL(ip.valor_unitario, 0) END"

// An item as the customer's debt counts it: shipped items by their closing value, the others by
// their ordered value.
#define KORVA_VALOR_CREDITO_ITEM \
  "CASE WHEN ip.expedido = 1 THEN " KORVA_FECHAMENTO_ITEM " ELSE " KORVA_VALOR_PEDIDO_ITEM " END"

// The entity type and order-limit kind of the customers of the load list's orders.
inline constexpr const char* kSqlClienteRomaneio = R"(
SELECT e.tipo_entidade,
       cl.tipo_limite_pedido
  FROM korva_ven.pedido p,
       korva_fin.cliente cl,
       korva_ven.entidade e
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND cl.codigo_cliente = p.codigo_cliente
   AND e.id_entidade(+) = cl.id_entidade)";

// The closing value and weights of the load list's items shipped without reader.
inline constexpr const char* kSqlTotalItem =
    "SELECT NVL(SUM(CASE WHEN NVL(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' "
    "                    THEN ROUND(NVL(ip.quantidade_peso, 0) * NVL(ip.valor_unitario, 0), 2) "
    "                    ELSE ROUND(NVL(ip.quantidade_expedido, 0) * NVL(ip.valor_unitario, 0), 2) END), 0) valor_total, "
    "       NVL(SUM(ip.quantidade_peso), 0) quantidade_quilos, "
    "       NVL(SUM(ip.quantidade_peso_bruto), 0) quantidade_quilos_bruto "
    "  FROM korva_ven.pedido p, korva_ven.item_pedido ip, korva_ven.produto pr "
    " WHERE p.sequencial_romaneio = :sequencial_romaneio "
    "   AND p.situacao = 'A' "
    "   AND ip.sequencial_pedido = p.sequencial_pedido "
    "   AND ip.modo_embarque = 'B' "
    "   AND pr.sequencial_produto(+) = ip.sequencial_produto";

// The order's closing total over all its stored items.
inline constexpr const char* kSqlTotalPedidoFechamento =
    "SELECT NVL(SUM(" KORVA_FECHAMENTO_ITEM "), 0) total "
    "  FROM korva_ven.item_pedido ip, korva_ven.produto pr "
    " WHERE ip.sequencial_pedido = :sequencial_pedido "
    "   AND pr.sequencial_produto(+) = ip.sequencial_produto";

// The customer's registration columns both credit statements show: customer c, situation s.
#define KORVA_CREDITO_CADASTRO_ROMANEIO                                                                \
  "UPPER(TRIM(REPLACE(REPLACE(REPLACE(c.inscricao_estadual, '.', ''), '-', ''), '/', ''))) inscricao_estadual, " \
  "c.uf, c.tipo_pessoa, s.descricao descricao_situacao, "                                             \
  "c.bloqueio_limite bloqueio_limite_cliente, "                                                        \
  "NVL(c.limite_pedido, 0) valor_limite_pedido, "                                                      \
  "NVL((SELECT MAX(m.limite_pedido) FROM korva_fin.cliente m WHERE m.cgc = c.cgc_matriz), 0) valor_limite_pedido_rede, " \
  "NVL((SELECT cp.tolerancia FROM korva_ven.categoria_pedido cp "                                       \
  "      WHERE cp.sequencial_categoria_pedido = :sequencial_categoria_pedido), 0) tolerancia_categoria, "

// The customer's live credit figures.
inline constexpr const char* kSqlCreditoClienteRomaneio =
    "SELECT x.*, "
    "       x.valor_credito_total * x.tolerancia_categoria / 100 valor_tolerancia_ctg, "
    "       x.valor_debito_financeiro + x.valor_debito_pedidos_pendentes valor_debito_total, "
    "       x.valor_credito_total + x.valor_credito_total * x.tolerancia_categoria / 100 "
    "         - x.valor_debito_financeiro - x.valor_debito_pedidos_pendentes valor_disponivel, "
    "       x.valor_credito_total + x.valor_credito_total * x.tolerancia_categoria / 100 "
    "         - x.valor_debito_financeiro - x.valor_debito_ped_exibicao valor_disponivel_exibicao, "
    "       ' ' observacao_atualizacao, "
    "       1 situacao_atualizacao "
    "  FROM (SELECT " KORVA_CREDITO_CADASTRO_ROMANEIO
    "               NVL(korva_fin.pkg_cliente.limite_credito(c.codigo_cliente), 0) valor_credito_total, "
    "               NVL(korva_fin.pkg_cliente.valor_debito(c.codigo_cliente), 0) valor_debito_financeiro, "
    "               NVL(korva_fin.pkg_cliente.pedidos_pendentes(c.codigo_cliente, 0, 0), 0) valor_debito_pedidos_pendentes, "
    "               NVL(korva_fin.pkg_cliente.pedidos_pendentes(c.codigo_cliente, 0, 0), 0) valor_debito_ped_exibicao "
    "          FROM korva_fin.cliente c, korva_fin.situacao_cliente s "
    "         WHERE c.codigo_cliente = :codigo_cliente "
    "           AND s.sequencial_situacao_cliente(+) = c.sequencial_situacao_cliente) x";

// The customer's latest replicated credit history (the highest key among the rows of the latest
// update), less the order being viewed, which the history counts among the pending orders.
inline constexpr const char* kSqlCreditoClienteRPLRomaneio =
    "SELECT x.*, "
    "       x.valor_credito_total * x.tolerancia_categoria / 100 valor_tolerancia_ctg, "
    "       x.valor_debito_total_historico - x.valor_pedido valor_debito_total, "
    "       x.valor_disponivel_historico + x.valor_credito_total * x.tolerancia_categoria / 100 valor_disponivel, "
    "       x.valor_disponivel_historico + x.valor_credito_total * x.tolerancia_categoria / 100 valor_disponivel_exibicao "
    "  FROM (SELECT " KORVA_CREDITO_CADASTRO_ROMANEIO
    "               c.codigo_cliente, "
    "               NVL(h.valor_credito_total, 0) valor_credito_total, "
    "               NVL(h.valor_debito_financeiro, 0) valor_debito_financeiro, "
    "               NVL(h.valor_debito_pedidos_pendentes, 0) valor_debito_pedidos_pendentes, "
    "               h.valor_debito_pedidos_pendentes valor_debito_ped_exibicao, "
    "               NVL(h.valor_debito_total, 0) valor_debito_total_historico, "
    "               NVL(h.valor_disponivel, 0) valor_disponivel_historico, "
    "               NVL((SELECT SUM(" KORVA_VALOR_CREDITO_ITEM ") "
    "                      FROM korva_ven.pedido pe, korva_ven.item_pedido ip, korva_ven.produto pr "
    "                     WHERE pe.sequencial_pedido = :sequencial_pedido "
    "                       AND pe.codigo_cliente = c.codigo_cliente "
    "                       AND ip.sequencial_pedido = pe.sequencial_pedido "
    "                       AND pr.sequencial_produto(+) = ip.sequencial_produto), 0) valor_pedido, "
    "               NVL2(h.id_historico_limite_credito, ' ', 'LIMITE DESATUALIZADO!!!') observacao_atualizacao, "
    "               NVL2(h.id_historico_limite_credito, 1, 0) situacao_atualizacao "
    "          FROM korva_fin.cliente c, korva_fin.situacao_cliente s, korva_ven.historico_limite_credito_rpl h "
    "         WHERE c.codigo_cliente = :codigo_cliente "
    "           AND s.sequencial_situacao_cliente(+) = c.sequencial_situacao_cliente "
    "           AND h.id_historico_limite_credito(+) = "
    "               (SELECT MAX(h2.id_historico_limite_credito) FROM korva_ven.historico_limite_credito_rpl h2 "
    "                 WHERE h2.codigo_cliente = c.codigo_cliente "
    "                   AND h2.data_atualizacao = (SELECT MAX(h3.data_atualizacao) "
    "                                                FROM korva_ven.historico_limite_credito_rpl h3 "
    "                                               WHERE h3.codigo_cliente = c.codigo_cliente))) x";

// The order category's blocking and approval switches.
inline constexpr const char* kSqlCategoriaLimite = R"(/*PRG#270*/
SELECT c.bloqueio_por_limite,
       c.necessita_aprovacao,
       c.sub_operacao
  FROM korva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :sequencial_categoria_pedido)";

// What the customer's other orders of the day (not cancelled) are worth.
inline constexpr const char* kSqlPedidosDia =
    "SELECT NVL(SUM(ROUND(" KORVA_VALOR_CREDITO_ITEM ", 2)), 0) valor_total "
    "  FROM korva_ven.pedido pe, korva_ven.item_pedido ip, korva_ven.produto pr "
    " WHERE pe.codigo_cliente = :p_codigo_cliente "
    "   AND pe.sequencial_pedido <> :p_sequencial_pedido "
    "   AND TRUNC(pe.data_emissao) = TRUNC(:p_data_emissao) "
    "   AND NVL(pe.situacao, ' ') <> 'C' "
    "   AND ip.sequencial_pedido = pe.sequencial_pedido "
    "   AND pr.sequencial_produto(+) = ip.sequencial_produto";

// An item's gross weight for its net weight and boxes, as the server computes it.
inline constexpr const char* kSqlPesoBrutoItem =
    "SELECT korva_ven.peso_bruto_produto(:sequencial_produto, :quantidade_peso, 0, :quantidade_expedido) peso_bruto "
    "  FROM dual";

// The item's export links (indirect export).
inline constexpr const char* kSqlItemPossuiExportacao = R"(
SELECT COUNT(*) links
  FROM korva_ven.item_pedido_exportacao e
 WHERE e.sequencial_item_pedido = :sequencial_item_pedido)";

}  // namespace korva::invoicing
