-- Demo rows of the materials schema: the states of the demo partners with their regions, the
-- natures of operation of the demo sales and the materials behind the demo products.
INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SP');
INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('PR', 'Paraná', 'SUL');

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao)
  VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao)
  VALUES (6101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S');

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto)
  VALUES (101, 'PICANHA BOVINA RESFRIADA', 'KG', 1, 1, 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto)
  VALUES (102, 'ALCATRA BOVINA RESFRIADA', 'KG', 1, 1, 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto)
  VALUES (103, 'FIGADO BOVINO CONGELADO', 'KG', 2, 1, 1);

-- The last number the demo company printed on its paper note form: none yet.
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0);

-- Units of measure, the company's cold store with the materials (free for use, 'D') and their
-- stock, and the natures'
-- types ('DE' sale of own production, 'CO' purchase for industrialisation, 'OU' other).
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA');
INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, descricao, codigo_empresa, tipo)
  VALUES (1, 1, 'CÂMARA FRIA 1', 'CÂMARA FRIA 1', 1, 'P');
UPDATE korva_mat.material SET codigo_almoxarifado = 1, tipo_material = 'P', situacao = 'D';
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso)
  SELECT 1, codigo_material, '1', 5000, 5000 FROM korva_mat.material;
UPDATE korva_mat.natureza_operacao SET tipo_natureza = 'DE';
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (1101, 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'CO');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (2101, 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'CO');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (1556, 'COMPRA DE MATERIAL PARA USO OU CONSUMO', 'E', 'OU');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (5949, 'OUTRA SAIDA NAO ESPECIFICADA', 'S', 'OU');
-- The entry CFOPs by their state scope (1 inside the state, 2 from another), with the PIS/COFINS
-- credit base and type each allows: goods for industrialisation (2), other credits (13).
UPDATE korva_mat.natureza_operacao SET tipo_natureza = DECODE(SUBSTR(codigo_natureza_operacao, 1, 1), '2', 'FE', 'DE')
 WHERE operacao = 'E';
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1101, 2);
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2101, 2);
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1556, 13);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1101, 1);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2101, 1);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1556, 1);
-- Goods bought for resale within the state (1102): PIS/COFINS credit base 1 (goods for resale),
-- credit type 1.
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 'DE');
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1);
INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO');

-- The suppliers: a meat packer in Mato Grosso do Sul (the raw material) and a packaging maker in
-- Araçatuba, with the materials they sell (a carcass quarter and a tray).
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, inscricao_estadual,
                                  endereco, bairro, cidade, cep, uf, id_entidade, situacao, codigo_empenho,
                                  codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente)
  VALUES (61, 'Frigorífico Boi Gordo Ltda', 'Boi Gordo', '66777888000181', 'J', '283445564', 'Rodovia MS 080',
          'Zona Rural', 'Campo Grande', '79000000', 'MS', 61, 'A', 4101, 1, '1122', '3', '998877', '6');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, inscricao_estadual,
                                  endereco, bairro, cidade, cep, uf, id_entidade, situacao, codigo_empenho)
  VALUES (62, 'Embalagens Noroeste Ltda', 'Embalagens Noroeste', '88999000000198', 'J', '177055566119',
          'Rua do Comércio', 'Centro', 'Araçatuba', '16010000', 'SP', 62, 'A', 4102);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto, codigo_almoxarifado, tipo_material, situacao)
  VALUES (201, 'QUARTO TRASEIRO BOVINO', 'KG', 1, 1, 1, 1, 'M', 'D');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, peso_liquido, peso_bruto,
                                codigo_almoxarifado, tipo_material, situacao)
  VALUES (202, 'BANDEJA DE ISOPOR', 'UN', 0.01, 0.01, 1, 'C', 'D');
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 201, '1', 0, 0);
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 202, '1', 0, 0);

-- Inbound invoices: purchases of raw material (NF-e) and of consumption goods (the paper note of
-- small suppliers), both moving the stock and both open to the demo user; the company's inbound
-- parameters.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal)
  VALUES (1, 'COMPRA DE MATÉRIA-PRIMA', 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal)
  VALUES (2, 'COMPRA DE MATERIAL DE CONSUMO', 1, 1, 0, 1, 2, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1);
-- Purchases of raw material fetched by the company's own truck: their invoices relate the CT-e the
-- company issued for the freight, or other documents ("Documentos Relacionados").
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal,
                                              relacionar_documentos)
  VALUES (5, 'COMPRA DE MATÉRIA-PRIMA COM FRETE PRÓPRIO', 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1);
-- The access key typed on an NF-e is looked up in the XML store of the notes addressed to the
-- company (korva-host mde-service).
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra, utiliza_console_divergencia,
                                               consulta_chave_acesso_sefaz, forma_baixar_divergencia)
  VALUES (1, 0, 0, 1, 0);

-- The states' tax-authority codes and time zones, which the electronic events carry.
UPDATE korva_mat.estado SET codigo_orgao_sefaz = DECODE(uf, 'SP', 35, 'PR', 41, 'MS', 50),
                            fuso_horario = DECODE(uf, 'MS', '-04:00', '-03:00');

-- What the earlier imports of the meat packer's documents taught for the raw-material purchases
-- (category 1): its carcass quarters are the company's materials 201 and 203, its interstate
-- sale (6101) is the company's purchase for industrialisation from another state (2101), its
-- ICMS 000 stays 000, its IPI not taxed (053) enters not taxed (03), its zero-rated PIS and
-- COFINS (06) enter without credit (70).
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto, codigo_almoxarifado, tipo_material, situacao)
  VALUES (203, 'QUARTO DIANTEIRO BOVINO', 'KG', 1, 1, 1, 1, 'M', 'D');
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 203, '1', 0, 0);
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao)
  SELECT codigo_material, 'KG', 1 FROM korva_mat.material WHERE codigo_unidade_medida = 'KG';
INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material_fornecedor,
                                           codigo_material, descricao, codigo_unidade_medida)
  VALUES (korva_mat.sq_material_fornecedor.NEXTVAL, 61, 'QTR-01', 201, 'Quarto traseiro bovino resfriado', 'KG');
INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material_fornecedor,
                                           codigo_material, descricao, codigo_unidade_medida)
  VALUES (korva_mat.sq_material_fornecedor.NEXTVAL, 61, 'QDI-01', 203, 'Quarto dianteiro bovino resfriado', 'KG');
INSERT INTO korva_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
                                                codigo_natureza_operacao_de, codigo_natureza_operacao_para)
  VALUES (korva_mat.sq_depara_natureza_operacao.NEXTVAL, 1, '6101', 2101);
INSERT INTO korva_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
  VALUES (korva_mat.sq_depara_situacao_tributaria.NEXTVAL, 1, '000', '000');
INSERT INTO korva_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada,
                                                      codigo_situacao_ipi_de, codigo_situacao_ipi_para)
  VALUES (korva_mat.sq_depara_st_ipi.NEXTVAL, 1, '053', '03');
INSERT INTO korva_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de,
                                            codigo_st_pis_cofins_para)
  VALUES (korva_mat.sq_depara_st_pis_cofins.NEXTVAL, 1, '06', '70');

-- The purchases' payables are duplicatas; the demo user's payables belong to the company itself.
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (1, 1);
INSERT INTO korva_fin.parametro_local_cobranca (usuario, codigo_empresa, codigo_empresa_local) VALUES ('KORVA', 1, 1);

-- The service the company bills on manual service notes (NFS-e), charged by the hour, and its
-- municipal activity code.
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('HR', 'HORA');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, tipo_material, situacao)
  VALUES (950, 'MANUTENCAO DE CAMARA FRIA', 'HR', 1, 'S', 'D');
INSERT INTO korva_mat.codigo_atividade (codigo_atividade, descricao)
  VALUES ('1401', 'LUBRIFICACAO, LIMPEZA E REVISAO DE MAQUINAS E EQUIPAMENTOS');

-- The meat packer's account as the payment modalities read it.
UPDATE korva_mat.fornecedor SET conta_corrente_fornecedor = conta_corrente WHERE codigo_fornecedor = 61;
-- Its PIX key, which the PIX transfers of the payment modalities propose.
UPDATE korva_mat.fornecedor SET tipo_chave = '02', chave_pix = 'FINANCEIRO@BOIGORDO.COM.BR' WHERE codigo_fornecedor = 61;

-- Fixed assets bought for the plant (asset control by acquisition) and what the company buys for
-- them: a platform scale registered as an asset, and a seasoning controlled by batch and validity.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal,
                                              controle_patrimonial, operacao_controle_patrimonial)
  VALUES (4, 'AQUISIÇÃO DE IMOBILIZADO', 1, 1, 0, 1, 2, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 'A');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, peso_liquido, peso_bruto,
                                codigo_almoxarifado, tipo_material, situacao)
  VALUES (204, 'BALANÇA DE PLATAFORMA', 'UN', 80, 85, 1, 'M', 'D');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, peso_liquido, peso_bruto,
                                codigo_almoxarifado, tipo_material, situacao, utiliza_lote_validade)
  VALUES (205, 'TEMPERO PRONTO', 'KG', 1, 1, 1, 'C', 'D', 'S');
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 204, '1', 0, 0);
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 205, '1', 0, 0);

-- The packaging materials' group: a directly applied packaging item is charged to the packaging
-- commitment (4102).
INSERT INTO korva_mat.grupo (codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo)
  VALUES (20, 'EMBALAGENS', 4102, 0);
UPDATE korva_mat.material SET codigo_grupo = 20 WHERE codigo_material = 202;

-- The family and group of the sold products' materials, which the return forms read their
-- products' classification through.
INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (10, 'CARNES');
INSERT INTO korva_mat.grupo (codigo_grupo, nome, codigo_familia) VALUES (21, 'CARNES BOVINAS', 10);
UPDATE korva_mat.material SET codigo_familia = 10, codigo_grupo = 21 WHERE codigo_material IN (101, 102, 103);
