-- Demo rows of the finance schema: the demo customers (two companies, in São Paulo and in Paraná,
-- and a person), whose codes are their entities' ids, the collection species of the demo orders
-- and the company's finance parameters.
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (11, 11, 'Mercado Bom Preço Ltda', 'Bom Preço', 'J', '44555666000181', '110042490114', 'Avenida Brasil',
          '250', 'Centro', 'Araçatuba', '16010000', 'SP', 'compras@bompreco.com.br', 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (12, 12, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul', 'J', '77888999000181', '9012345678', 'Rua XV de Novembro',
          '1500', 'Centro', 'Curitiba', '80020310', 'PR', 'fiscal@frigosul.com.br', 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (13, 13, 'Maria da Silva', 'Maria da Silva', 'F', '12345678909', 'Rua das Flores', '45', 'Jardim Paulista',
          'Birigui', '16201000', 'SP', 'maria.silva@exemplo.com.br', 1);

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (1, 'CA', 'Carteira');

INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 0);

-- Frigo Sul pays by boleto: the company collects it on its Bradesco account (wallet 09), whose
-- boleto printing the bank approved.
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira) VALUES (2, 'CO', 'Boleto bancário', '09');
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES ('09', '09', 'DM', 0);
INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, tipo_numeracao_boleto,
                             numero_boleto)
  VALUES (237, 'Bradesco', 10, 'N', 'B', 0);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES (5, 237, '1234', '5');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca)
  VALUES (10, 5, '12345', '6', 'Cobrança Bradesco', 1, '1234567', '8', 'N');
INSERT INTO korva_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca, codigo_empresa) VALUES (10, 2, 1);
INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) VALUES (10, 2, '1');

-- The demo's sales agent and sales region: the customers belong to the region, and the demo
-- orders are the agent's orders of that region.
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (3, 'Noroeste Paulista',
                                                                                     'Noroeste Paulista');
INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade)
  VALUES (3, 'Carlos Vendas Representações Ltda', 'Carlos Vendas', 31);
UPDATE korva_fin.cliente SET sequencial_regiao_venda = 3 WHERE codigo_cliente IN (11, 12, 13);
