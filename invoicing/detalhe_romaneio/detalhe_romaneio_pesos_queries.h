#pragma once
// The statements of the load-list detail form's weights: the weight files of the scales, the
// weights taken from the orders, the truck-scale weighing and the sanitary certificates.
namespace korva::invoicing {

// --- weight files ---

inline constexpr const char* kSqlPedidosPesos = R"(
SELECT p.sequencial_pedido,
       p.sequencial_romaneio,
       p.data_emissao,
       p.codigo_cliente
  FROM korva_ven.pedido p
 WHERE p.sequencial_romaneio = :romaneio
   AND p.situacao = 'A'
 ORDER BY p.sequencial_pedido)";

inline constexpr const char* kSqlProdutoPesos = R"(
SELECT p.sequencial_produto
  FROM korva_ven.produto p
 WHERE p.codigo_produto = :codigo_produto)";

inline constexpr const char* kSqlItemPedidoPesos = R"(
SELECT i.sequencial_item_pedido
  FROM korva_ven.item_pedido i
 WHERE i.sequencial_pedido = :sequencial_pedido
   AND i.sequencial_produto = :sequencial_produto)";

inline constexpr const char* kSqlInsItemPedidoLote = R"(
INSERT INTO korva_ven.item_pedido_lote
  (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, data_producao, sequencial_produto,
   quantidade, data_movimentacao, peso_embalagem)
VALUES
  (korva_ven.sq_item_pedido_lote.NEXTVAL, :sequencial_item_pedido, :id_lote, :peso, :numero_caixa, :data_producao,
   :sequencial_produto, :quantidade, :data_movimentacao, :peso_embalagem))";

// Every item of the order shipped, with its boxes' totals carried into it by the server.
inline constexpr const char* kSqlAtualizaItemPedidoPesos = R"(
BEGIN
  FOR r IN (SELECT i.sequencial_item_pedido
              FROM korva_ven.item_pedido i
             WHERE i.sequencial_pedido = :sequencial_pedido) LOOP
    UPDATE korva_ven.item_pedido
       SET expedido = 1
     WHERE sequencial_item_pedido = r.sequencial_item_pedido;
    korva_ven.pkg_item_pedido_lote.atualiza_item_pedido(r.sequencial_item_pedido);
  END LOOP;
END;)";

// --- weights from the orders ---

// The ordered quantities of the load list's items as shipped weights: unit items ship their
// units and weigh them by the product's net weight; the others weigh their quantity and ship one
// box when nothing was shipped yet.
inline constexpr const char* kSqlImportaItensPedido = R"(
SELECT x.*,
       korva_ven.peso_bruto_produto(x.sequencial_produto, x.quantidade_peso, 0, x.quantidade_expedido) quantidade_peso_bruto
  FROM (SELECT p.numero_pedido,
               i.sequencial_produto,
               pr.codigo_produto,
               pr.descricao,
               p.sequencial_pedido,
               i.sequencial_item_pedido,
               CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade
                    WHEN NVL(i.quantidade_expedido, 1) = 0 THEN 1
                    ELSE NULL END quantidade_expedido,
               CASE WHEN i.tipo_unidade_medida = 'U' THEN pr.peso_liquido * i.quantidade
                    ELSE NVL(i.quantidade, 0) END quantidade_peso
          FROM korva_ven.pedido p,
               korva_ven.item_pedido i,
               korva_ven.produto pr
         WHERE p.sequencial_romaneio = :sequencial_romaneio
           AND i.sequencial_pedido = p.sequencial_pedido
           AND pr.sequencial_produto(+) = i.sequencial_produto) x
 ORDER BY x.codigo_produto)";

// An item not weighed and not shipped yet takes the row's weights; its order is shipped once none
// of its items is left unshipped.
inline constexpr const char* kSqlGravaPesoPedido = R"(
BEGIN /*PRG#4407*/
  UPDATE korva_ven.item_pedido
     SET quantidade_peso = :quantidade_peso,
         quantidade_peso_bruto = :quantidade_peso_bruto,
         quantidade_expedido = :quantidade_expedido,
         expedido = 1
   WHERE sequencial_item_pedido = :sequencial_item_pedido
     AND NVL(quantidade_peso, 0) = 0
     AND NVL(quantidade_expedido, 0) = 0
     AND modo_embarque = 'B';
  UPDATE korva_ven.pedido
     SET expedido = 1
   WHERE sequencial_pedido = :sequencial_pedido
     AND NOT EXISTS (SELECT 1
                       FROM korva_ven.item_pedido i
                      WHERE i.sequencial_pedido = :sequencial_pedido
                        AND i.expedido = 0);
END;)";

// --- weighing ---

// The net weight of the latest weighing of the load list's plate in the days around its departure.
inline constexpr const char* kSqlPesagemPlaca = R"(
SELECT pg.peso_liquido
  FROM korva_pec.pesagem pg
 WHERE pg.id_pesagem = (SELECT MAX(p2.id_pesagem)
                          FROM korva_pec.pesagem p2
                         WHERE p2.codigo_empresa = :codigo_empresa
                           AND TRIM(REPLACE(REPLACE(p2.placa, '-', ''), ' ', '')) =
                               TRIM(REPLACE(REPLACE(:placa, '-', ''), ' ', ''))
                           AND p2.peso_bruto > 0
                           AND TRUNC(p2.data_peso_bruto) BETWEEN :data_inicial AND :data_final))";

// The company's weighings of the last three days with a tare, not cancelled, newest first: the
// window reaches the present, so that a weighing made today after midnight is offered.
inline constexpr const char* kSqlPesquisaPesagem = R"(SELECT /*PRG #7918*/ pg.placa "Placa",
       pg.uf_placa "UF",
       pg.id_pesagem "Pesagem",
       pg.data_tara "Data Pesagem Tara",
       pg.observacao "Observação"
  FROM korva_pec.pesagem pg,
       korva_pec.categoria_pesagem cp
 WHERE cp.id_categoria_pesagem = pg.id_categoria_pesagem
   AND pg.codigo_empresa = :codigo_empresa
   AND NVL(pg.tara, 0) > 0
   AND NVL(pg.cancelado, 0) = 0
   AND pg.data_criacao BETWEEN TRUNC(SYSDATE) - 3 AND SYSDATE
 ORDER BY pg.id_pesagem DESC)";

// --- sanitary certificates ---

inline constexpr const char* kSqlCertificado = R"(
SELECT c.id_romaneio_certificado,
       c.sequencial_romaneio,
       c.certificado_sanitario_nacional
  FROM korva_ven.romaneio_certificado c
 WHERE c.sequencial_romaneio = :sequencial_romaneio
 ORDER BY c.id_romaneio_certificado)";

inline constexpr const char* kSqlInsCertificado = R"(
INSERT INTO korva_ven.romaneio_certificado (id_romaneio_certificado, sequencial_romaneio, certificado_sanitario_nacional)
VALUES (:id_romaneio_certificado, :sequencial_romaneio, :certificado_sanitario_nacional))";

inline constexpr const char* kSqlUpdCertificado = R"(
UPDATE korva_ven.romaneio_certificado
   SET id_romaneio_certificado = :id_romaneio_certificado,
       sequencial_romaneio = :sequencial_romaneio,
       certificado_sanitario_nacional = :certificado_sanitario_nacional
 WHERE id_romaneio_certificado = :old_id_romaneio_certificado)";

inline constexpr const char* kSqlDelCertificado = R"(
DELETE FROM korva_ven.romaneio_certificado
 WHERE id_romaneio_certificado = :old_id_romaneio_certificado
   AND sequencial_romaneio = :old_sequencial_romaneio)";

}  // namespace korva::invoicing
