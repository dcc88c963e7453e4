-- Customer returns taken back by return bulletin: the category that asks for bulletins (the
-- customer is the party, the company does not print its own return note), and two bulletins the
-- returns branch (company 9) recorded for Mercado Bom Preço's order 9101 of last week (its note
-- 1): 4 kg of picanha at R$ 69,90 and 2 kg of alcatra at R$ 42,50, both still free for an
-- inbound invoice.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal,
                                              solicitar_boletim_ocorrencia, imprime_nota_devolucao)
  VALUES (3, 'DEVOLUÇÃO DE CLIENTES', 1, 1, 1, 1, 2, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0);

INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, situacao, data,
                                              codigo_empresa, codigo_cliente, nota_entrada, gera_recepcao_fisica,
                                              opcao_devolucao, usuario, data_criacao)
  VALUES (1701, 9101, 'P', 'A', TRUNC(SYSDATE) - 1, 9, 11, 0, 0, 'P', 'KORVA', TRUNC(SYSDATE) - 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_produto, quantidade, peso, valor_unitario, valor_total,
                                                   codigo_unidade_medida)
  VALUES (1701, 1701, 1, 1, 4, 69.9, 279.6, 'KG');
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, situacao, data,
                                              codigo_empresa, codigo_cliente, nota_entrada, gera_recepcao_fisica,
                                              opcao_devolucao, usuario, data_criacao)
  VALUES (1702, 9101, 'P', 'A', TRUNC(SYSDATE) - 1, 9, 11, 0, 0, 'P', 'KORVA', TRUNC(SYSDATE) - 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_produto, quantidade, peso, valor_unitario, valor_total,
                                                   codigo_unidade_medida)
  VALUES (1702, 1702, 2, 1, 2, 42.5, 85, 'KG');
