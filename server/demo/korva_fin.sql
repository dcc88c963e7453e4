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
