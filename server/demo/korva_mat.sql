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
