-- The export branch (company 7), every schema's rows in one place: its load lists ship from the
-- port's bonded warehouse, which sends back a physical-receipt return file, and its export orders
-- draw from the notes it sent to the port to form export lots (korva-host run …
-- executa_faturamento --empresa 7). Today's load list 70 carries export order 7001 (20 kg of
-- picanha and 10 kg of alcatra for Mercado Bom Preço); the warehouse's return note 8801
-- arrived; the lot note (NF-e 7101, 30 kg of picanha and 10 kg of alcatra) left last week.
-- Its keys are high fixed numbers (no sequence is drawn).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (7, 'Korva Demonstração Ltda - Exportação', 'Korva Exportação', 'IND', 'J', '11222333000777', '214000000442',
          'Rua das Indústrias', '1600', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420003', 1);
INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (7);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, versao_xml_nfe,
                                  identificacao_ambiente_nfe, ativar_integracao_multi_cte, utiliza_monitoramento_viagem,
                                  serie, especie, tipo_emissor, tipo_nome_cliente, utiliza_ordem_entrega,
                                  validar_tipo_frete_romaneio, valida_cliente_dev_romaneio)
  VALUES (7, 1, 1, 'M', 0, 1, 0, 0, 0, 1, 0, '4.00', 2, 0, 0, 1, 'NFe', 1, 'R', 0, 0, 0);
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (7, 0);

-- The port's bonded warehouse: its supplier register, and the layout of its return file (order,
-- product, units, weight with a decimal point and the box's bar code: 36 characters a line).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, uf, cep, cpf_cnpj)
  VALUES (71, 71, 'Porto Seco Santos Armazéns Gerais Ltda', 'Porto Seco Santos Armazéns Gerais Ltda', 'Porto Seco', 1,
          'Avenida Engenheiro Augusto Barata', '1200', 'Alemoa', 'Santos', 'SP', '11095000', '58123456000129');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, endereco, bairro,
                                  cidade, uf, cep, inscricao_estadual, id_entidade, situacao)
  VALUES (71, 'Porto Seco Santos Armazéns Gerais Ltda', 'Porto Seco', '58123456000129', 'J',
          'Avenida Engenheiro Augusto Barata', 'Alemoa', 'Santos', 'SP', '11095000', '633123454000', 71, 'A');
INSERT INTO korva_ven.layout_imp_registro (id_layout_imp_registro, id_layout_imp, descricao)
  VALUES (71, 71, 'Retorno Recepção Física Porto Seco');
INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
  VALUES (711, 71, 'SEQUENCIAL_PEDIDO', 1, 8);
INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
  VALUES (712, 71, 'CODIGO_PRODUTO', 9, 6);
INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
  VALUES (713, 71, 'QUANTIDADE', 15, 4);
INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
  VALUES (714, 71, 'PESO', 19, 8);
INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
  VALUES (715, 71, 'CODIGO_BARRA', 27, 10);
INSERT INTO korva_ven.armazem_exportacao (id_armazem_exportacao, nome, id_entidade, id_layout_integracao_ret_fat)
  VALUES (71, 'Porto Seco Santos', 71, 71);
-- The warehouse's return note of today's shipment.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
                                    data_emissao)
  VALUES (8801, 7, 71, 8801, TRUNC(SYSDATE));

-- Sales for export through lots formed at the port, and the lot-forming remittance's CFOP.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        id_modelo_documento_efd, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa, venda_exportacao_lote)
  VALUES (7, 'EXPORTACAO - FORMACAO DE LOTE', 1, 'S', '1', 'NFe', 1, 0, 0, 0, 0, 1);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, remessa_formacao_lote)
  VALUES (5501, 'REMESSA PARA FORMACAO DE LOTE DE EXPORTACAO', 'S', 1);

-- Today's load list, shipped from the warehouse, with its export order.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora,
                                codigo_modalidade_frete, frete, observacoes, local_expedicao, id_armazem_exportacao)
  VALUES (70, 7, TRUNC(SYSDATE) + 9 / 24, 'A', 1, 0, '0', 'Porto de Santos', 'A', 71);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento, codigo_representante, sequencial_regiao_venda)
  VALUES (7001, 7, 7001, 'A', 70, 0, 7, 11, 1, TRUNC(SYSDATE), 1, 1, 5101, 1, 0, 1, 3, 3);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (70011, 7001, 1, 20.0, 20.0, 20.0, 20.0, 69.9, 69.9, 1, 1, 'B', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (70012, 7001, 2, 10.0, 10.0, 10.0, 10.0, 42.5, 42.5, 1, 1, 'B', 'KG');

-- The lot note sent to the warehouse last week, authorised, with its two items, which leave São
-- Paulo for export and carry no ICMS (CST 041) (the key on the outbound note as the service left
-- it: notas_autorizadas.sql; its XML as the service authorised it: korva-host init).
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, situacao, origem, especie, serie, data_saida, data_emissao,
                                  total_produtos, valor_total, codigo_indice, id_nota_fiscal)
  VALUES (7101, 7101, 7, 11, 7, 'I', 'A', 'NFe', '1', TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7, 2522, 2522, 1, 7101);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, situacao,
                                   forma_emissao, especie, serie, numero_documento, chave_acesso,
                                   codigo_modelo_documento, natureza_operacao, finalidade, data_emissao, data_saida_entrada, data_criacao,
                                   data_autorizacao, numero_protocolo, emit_tipo_pessoa, emit_cnpj_cpf,
                                   emit_razao_social, emit_nome_fantasia, emit_logradouro, emit_numero, emit_bairro,
                                   emit_municipio, emit_codigo_municipio, codigo_municipio_fato_gerador, emit_uf,
                                   emit_cep, emit_fone, emit_ie, emit_crt, id_entidade_dest, dest_cnpj_cpf,
                                   dest_razao_social, dest_indicador_ie, dest_ie, dest_logradouro, dest_numero,
                                   dest_bairro, dest_municipio, dest_codigo_municipio, dest_uf, dest_cep,
                                   dest_codigo_pais, dest_pais, valor_produtos, valor_total)
  VALUES (7101, 7, 7101, 'S', 1, 'A', 1, 'NFe', 1, 7101,
          korva_nfe.monta_chave_acesso('SP', TRUNC(SYSDATE) - 7, '11222333000777', '55', 1, 7101, 1, 7101), '55',
          'REMESSA PARA FORMACAO DE LOTE DE EXPORTACAO', 1,
          TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7 + 10 / 24, '135260000007101',
          'J', '11222333000777', 'Korva Demonstração Ltda - Exportação', 'Korva Exportação', 'Rua das Indústrias',
          '1600', 'Distrito Industrial', 'Birigui', 3506508, 3506508, 'SP', '16200000', '1836420003', '214000000442', 3,
          71, '58123456000129', 'Porto Seco Santos Armazéns Gerais Ltda', 1, '633123454000',
          'Avenida Engenheiro Augusto Barata', '1200', 'Alemoa', 'Santos', 3548500, 'SP', '11095000', 1058, 'BRASIL',
          2522, 2522);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
                                 unidade_medida, quantidade, valor_unitario, valor_total, unidade_tributavel,
                                 quantidade_tributavel, valor_unitario_tributavel, compoe_total, origem_mercadoria,
                                 cst_icms, modalidade_icms, base_icms, aliquota_icms, valor_icms, cst_pis, base_pis,
                                 aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins, valor_cofins,
                                 codigo_material)
  SELECT 710100 + i.n, 7101, i.n, i.codigo, i.descricao, '02013000', 5501, 'KG', i.quantidade, i.valor_unitario,
         i.valor_total, 'KG', i.quantidade, i.valor_unitario, 1, 0, '041', 3, 0, 0, 0, '06', 0, 0, 0, '06', 0, 0, 0,
         i.material
    FROM (SELECT 1 n, '1001' codigo, 'PICANHA BOVINA RESFRIADA' descricao, 30 quantidade, 69.9 valor_unitario,
                 2097 valor_total, 101 material FROM dual UNION ALL
          SELECT 2, '1002', 'ALCATRA BOVINA RESFRIADA', 10, 42.5, 425, 102 FROM dual) i;
