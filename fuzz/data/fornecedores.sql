-- The supplier-XML target's database: company 1 (state MT), a meat plant (supplier 500, CNPJ
-- 11222333000144) and a carrier (supplier 600, CNPJ 44555666000177), and entry categories 1
-- (purchase) and 5 (freight), so that the seeds' documents load and map.
INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (1, 'Korva Carnes', '99888777000166', 'MT');
INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade, simples_nacional)
  VALUES (10, 'Frigorífico Boa Vista', 'SP', '11222333000144', 10, 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, natureza_estabelecimento)
  VALUES (500, 'Frigorífico Boa Vista Ltda', '11222333000144', 10, '2');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, consumidor_final) VALUES (900, 10, 1);
INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade)
  VALUES (20, 'Transportes Rápidos', 'PR', '44555666000177', 20);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade)
  VALUES (600, 'Transportes Rápidos Ltda', '44555666000177', 20);
INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, razao_social) VALUES (1, 20, 'Transportes Rápidos Ltda');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (1, 'Compra');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete) VALUES (5, 'Frete', 1);
