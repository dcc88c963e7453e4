-- A customer return documented by an inbound invoice, as the return-invoice layouts print it
-- (korva-host run … ex_impressao_nota_devolucao_Grelano --notas 9201): at the returns branch
-- (company 9) Mercado Bom Preço sent back, on the branch's inbound note 37 of yesterday, 4 kg of
-- the picanha and 2 kg of the alcatra of note 1 (order 9101), carried by Transportes Rápidos. The
-- return's nature of operation is 1201, the reverse of the sale's 5101. The return is not printed
-- yet; the branch's paper forms are printed up to number 36, so that the return's inbound note 37
-- is also the next form whichever return layout prints it.
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (1201, 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO', 'E', 'DE');
UPDATE korva_mat.natureza_operacao SET codigo_natureza_reversa = 1201 WHERE codigo_natureza_operacao = 5101;
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (9, 36);

-- What note 1 of the branch carried: the two products of order 9101, with their NCM and ICMS (CST 000
-- at 18 %) as the invoicing writes them.
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                         sequencial_item_pedido, quantidade, peso, valor_unitario, total_item,
                                         codigo_natureza_operacao, codigo_unidade_medida, aliquota_icms, desconto,
                                         valor_ipi, ncm, codigo_situacao_tributaria, modalidade_icms,
                                         base_calculo_icms, aliquota_icms_nfe, valor_icms, valor_icms_nfe,
                                         situacao_tributaria_pis, situacao_tributaria_cofins)
  VALUES (9101, 9101, 1, 9101, 10.0, 10.0, 69.9, 699.0, 5101, 'KG', 18, 0, 0, '02013000', '000', 3, 699.0, 18,
          125.82, 125.82, '006', '006');
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                         sequencial_item_pedido, quantidade, peso, valor_unitario, total_item,
                                         codigo_natureza_operacao, codigo_unidade_medida, aliquota_icms, desconto,
                                         valor_ipi, ncm, codigo_situacao_tributaria, modalidade_icms,
                                         base_calculo_icms, aliquota_icms_nfe, valor_icms, valor_icms_nfe,
                                         situacao_tributaria_pis, situacao_tributaria_cofins)
  VALUES (9102, 9101, 2, 9102, 9.7, 9.7, 42.5, 412.25, 5101, 'KG', 18, 0, 0, '02013000', '000', 3, 412.25, 18,
          74.21, 74.21, '006', '006');
UPDATE korva_mat.nota_saida SET observacoes_corpo = 'PEDIDO 9101 - ENTREGA NA DOCA 2' WHERE sequencial_nota_saida = 9101;

-- The inbound invoice of the return (its items and tax lines are not typed in yet).
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
                                    nota_entrada, serie, especie, situacao, data_emissao, data_entrada,
                                    total_produtos, valor_total, descontos, frete, despesas_acessorias, tipo_frete,
                                    sequencial_transportadora, peso_bruto, peso_liquido, especie_volumes,
                                    quantidade_volumes, observacoes, origem)
  VALUES (9201, 9, 911, 11, 37, '1', 'NF', 'A', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE), 364.6, 364.6, 0, 0, 0, 'C', 1,
          6.4, 6.0, 'CAIXAS', 2, 'DEVOLUCAO DE PRODUTO FORA DA TEMPERATURA', 'M');

-- The return, the note it refers to and what came back of it.
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota,
                                         observacao)
  VALUES (9201, 9201, NULL, 'E', 'CAIXAS RECEBIDAS A 9 GRAUS');
INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_entrada,
                                              sequencial_nota_saida)
  VALUES (9201, 9201, 9201, 9101);
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
                                              sequencial_produto, quantidade, valor_unitario, peso,
                                              codigo_almoxarifado)
  VALUES (9201, 9201, 9201, 1, 1, 69.9, 4.0, 1);
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
                                              sequencial_produto, quantidade, valor_unitario, peso,
                                              codigo_almoxarifado)
  VALUES (9202, 9201, 9201, 2, 1, 42.5, 2.0, 1);
