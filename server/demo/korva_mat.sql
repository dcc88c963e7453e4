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

-- Units of measure, the company's cold store with the materials' stock, and the natures'
-- types ('DE' sale of own production, 'CO' purchase for industrialisation, 'OU' other).
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA');
INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, descricao, codigo_empresa, tipo)
  VALUES (1, 1, 'CÂMARA FRIA 1', 'CÂMARA FRIA 1', 1, 'P');
UPDATE korva_mat.material SET codigo_almoxarifado = 1, tipo_material = 'P', situacao = 'A';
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
INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO');

-- The suppliers: a meat packer in Mato Grosso do Sul (the raw material) and a packaging maker in
-- Araçatuba, with the materials they sell (a carcass quarter and a tray).
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, inscricao_estadual,
                                  endereco, bairro, cidade, cep, uf, id_entidade, situacao, codigo_empenho,
                                  codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente)
  VALUES (61, 'Frigorífico Boi Gordo Ltda', 'Boi Gordo', '66777888000172', 'J', '283445566', 'Rodovia MS 080',
          'Zona Rural', 'Campo Grande', '79000000', 'MS', 61, 'A', 4101, 1, '1122', '3', '998877', '6');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, inscricao_estadual,
                                  endereco, bairro, cidade, cep, uf, id_entidade, situacao, codigo_empenho)
  VALUES (62, 'Embalagens Noroeste Ltda', 'Embalagens Noroeste', '88999000000163', 'J', '177055566118',
          'Rua do Comércio', 'Centro', 'Araçatuba', '16010000', 'SP', 62, 'A', 4102);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto, codigo_almoxarifado, tipo_material, situacao)
  VALUES (201, 'QUARTO TRASEIRO BOVINO', 'KG', 1, 1, 1, 1, 'M', 'A');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, peso_liquido, peso_bruto,
                                codigo_almoxarifado, tipo_material, situacao)
  VALUES (202, 'BANDEJA DE ISOPOR', 'UN', 0.01, 0.01, 1, 'C', 'A');
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 201, '1', 0, 0);
INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo, quantidade, peso) VALUES (1, 202, '1', 0, 0);

-- Inbound invoices: purchases of raw material and of consumption goods, both moving the stock and
-- both open to the demo user; the company's inbound parameters.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal)
  VALUES (1, 'COMPRA DE MATÉRIA-PRIMA', 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal)
  VALUES (2, 'COMPRA DE MATERIAL DE CONSUMO', 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1);
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra, utiliza_console_divergencia,
                                               consulta_chave_acesso_sefaz)
  VALUES (1, 0, 0, 0);
