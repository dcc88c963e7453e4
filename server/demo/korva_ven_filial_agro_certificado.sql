-- The agricultural branch's plant (S.I.F. 2468) packed the meat of this morning's invoiced orders
-- in boxes of its own entry lots: order 6001's 40 kg of alcatra in two boxes of 20 kg, order
-- 6002's 6 kg of picanha in one box. The sanitary certificate or transit guide printed for these
-- orders on the certificate form records its letter and number on the boxes, and the form numbers
-- the next document after the last one recorded.
UPDATE korva_fis.empresa SET sif = '2468' WHERE codigo_empresa = 6;

INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        id_item_saida_produto, numero_caixa, peso, quantidade, data_producao,
                                        distribuido, liberado)
  VALUES (600111, 60011, 2, 60011, 'CX-6001-1', 20, 1, TRUNC(SYSDATE) - 1, 0, 1);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        id_item_saida_produto, numero_caixa, peso, quantidade, data_producao,
                                        distribuido, liberado)
  VALUES (600112, 60011, 2, 60011, 'CX-6001-2', 20, 1, TRUNC(SYSDATE) - 1, 0, 1);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        id_item_saida_produto, numero_caixa, peso, quantidade, data_producao,
                                        distribuido, liberado)
  VALUES (600211, 60021, 1, 60021, 'CX-6002-1', 6, 1, TRUNC(SYSDATE) - 1, 0, 1);

INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif, numero_caixa, sequencial_produto,
                                    quantidade, peso, data_producao, data_validade, expedido, cancelado)
  SELECT l.id_item_pedido_lote, l.id_item_pedido_lote, '2468', l.numero_caixa, l.sequencial_produto, l.quantidade,
         l.peso, l.data_producao, l.data_producao + 30, 1, 0
    FROM korva_ven.item_pedido_lote l
   WHERE l.id_item_pedido_lote IN (600111, 600112, 600211);
