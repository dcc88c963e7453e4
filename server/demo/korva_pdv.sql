-- Demo rows of the point-of-sale schema: the demo company's shop (company 1, Birigui/SP) with two
-- points of sale, its document-service settings (the stand-in korva-host edoc-service serves on
-- this machine, in homologation, NFC-e layout 4.00), the SAT service of its second point of sale,
-- a consumer, two products, the payment forms, and three coupons of the day in typing: an NFC-e
-- to an unidentified consumer paid in cash, an NFC-e to the identified consumer paid by card, and
-- a CF-e of the SAT point of sale. The NFC-e carry the access keys the point of sale gives them.
INSERT INTO korva_pdv.cidade (codigo_cidade, nome, uf, codigo_ibge) VALUES (3506508, 'BIRIGUI', 'SP', '3506508');
INSERT INTO korva_pdv.cidade (codigo_cidade, nome, uf, codigo_ibge) VALUES (3502804, 'ARAÇATUBA', 'SP', '3502804');

INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
                               bairro, cep, codigo_cidade, telefone, regime_tributario)
  VALUES (1, 'Korva Demonstração Ltda', 'Korva', '11222333000181', '214000000119', 'Rua das Indústrias', '1000',
          'Distrito Industrial', '16200-000', 3506508, '1836420000', 3);

INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce,
                                  versao_xml, impressoras_edoc, identificacao_ambiente_nfce, cnpj_resp_tecnico,
                                  nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico, sat_delimitador,
                                  cnpj_software_house)
  VALUES (1, 'demonstracao', '127.0.0.1', '18450', 'KorvaDemo', 'demonstracao', '900',
          'Sem comunicação com a SEFAZ;Queda da internet do estabelecimento', '|', '4.00', '4.00', 'Caixa 1', 2,
          '11222333000181', 'Suporte Korva', 'suporte@korva.example', '1836420000', '|', '11222333000181');
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '2');

INSERT INTO korva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '65', 'NFC-e');
INSERT INTO korva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (2, '59', 'CF-e-SAT');
INSERT INTO korva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (3, '55', 'NF-e');
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 2);

-- Point of sale 1 prints the PDF of its NFC-e here; point of sale 2 issues CF-e through the SAT
-- service of its station (port 18460 of this machine).
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
                           nfce_impressora, forma_impressao, serie_nota)
  VALUES (1, 1, 'Caixa 1', 1, 'ONLINE', '1', 'Caixa 1', 'L', '1');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
                           nfce_impressora, forma_impressao, serie_nota, sat_serie, sat_porta, sat_ip, sat_versao,
                           sat_sign_ac)
  VALUES (2, 1, 'Caixa 2 (SAT)', 1, 'ONLINE', '1', 'Caixa 2', 'L', '1', '900004019', '18460', '127.0.0.1', '0.08',
          'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT');

INSERT INTO korva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador)
  VALUES (1, 'Venda balcão', 0);

INSERT INTO korva_pdv.cliente (id_cliente, razao_social, cpf_cnpj, tipo_cliente, contribuinte, endereco, numero,
                               bairro, cep, codigo_cidade, telefone)
  VALUES (1, 'Maria Aparecida Souza', '12345678909', 'F', 0, 'Rua Siqueira Campos', '250', 'Centro', '16200-040',
          3506508, '18996541234');

INSERT INTO korva_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest)
  VALUES (1, '0201.30.00', '17.083.00');
INSERT INTO korva_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest)
  VALUES (2, '1601.00.00', '17.077.00');
INSERT INTO korva_pdv.produto (codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal)
  VALUES (1001, 'Contrafilé bovino resfriado', 'KG', 1);
INSERT INTO korva_pdv.produto (codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal)
  VALUES (1002, 'Linguiça toscana', 'KG', 2);
INSERT INTO korva_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (5102, 'Venda de mercadoria');

INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo)
  VALUES (1, 'Dinheiro', '01', 1);
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo)
  VALUES (2, 'Cartão de crédito', '03', 1);
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo)
  VALUES (3, 'Cartão de débito', '04', 1);
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz,
                                       desc_meio_pagamento_sefaz, ativo)
  VALUES (4, 'Vale alimentação', '99', 'Vale alimentação', 1);
INSERT INTO korva_pdv.operadora_cartao (id_operadora_cartao, descricao, rede, cnpj)
  VALUES (1, 'REDE VISA', 'REDE', '01425787000104');

-- The coupons of the day (created a quarter of an hour ago).
INSERT INTO korva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, especie, numero_cupom, serie, data_emissao,
                             valor_liquido, situacao, modelo_documento, id_modelo_documento_efd, tipo_nota,
                             sequencial_categoria_pedido, cpf, valor_troco, senha_chave_acesso, tipo_emissao_nfce,
                             criacao_user, criacao_data)
  VALUES (1001, 1, 1, 'NFCe', 101, '1', SYSDATE - 0.01, 45, 'D', '65', 1, 'NFCE', 1, '00000000000', 5, 10010001, 1,
          'KORVA', SYSDATE - 0.01);
INSERT INTO korva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, especie, numero_cupom, serie, data_emissao,
                             valor_liquido, situacao, modelo_documento, id_modelo_documento_efd, tipo_nota,
                             sequencial_categoria_pedido, id_cliente, cpf, email, valor_troco, senha_chave_acesso,
                             tipo_emissao_nfce, criacao_user, criacao_data)
  VALUES (1002, 1, 1, 'NFCe', 102, '1', SYSDATE - 0.01, 62.4, 'D', '65', 1, 'NFCE', 1, 1, '12345678909',
          'maria.souza@korva.example', 0, 10020002, 1, 'KORVA', SYSDATE - 0.01);
INSERT INTO korva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, especie, numero_cupom, serie, data_emissao,
                             valor_liquido, situacao, modelo_documento, id_modelo_documento_efd, tipo_nota,
                             sequencial_categoria_pedido, cpf, valor_troco, tipo_emissao_nfce, criacao_user,
                             criacao_data)
  VALUES (1003, 2, 1, 'CFe', 201, '1', SYSDATE - 0.01, 25, 'D', '59', 2, 'CFE', 1, '00000000000', 0, 1, 'KORVA',
          SYSDATE - 0.01);
UPDATE korva_pdv.cupom SET chave_acesso = korva_pdv.chave_acesso_cupom(id_cupom) WHERE id_cupom IN (1001, 1002);

INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, codigo_produto, codigo_barra,
                                  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst,
                                  icms_base, icms_aliquota, icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor,
                                  cofins_cst, cofins_base, cofins_aliquota, cofins_valor, valor_aproximado_tributos)
  VALUES (1, 1001, 1, 1001, '7891234560012', 5102, 0.75, 40, 30, 0, '000', 30, 7, 2.1, '01', 30, 1.65, 0.5, '01', 30,
          7.6, 2.28, 9.15);
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, codigo_produto, codigo_barra,
                                  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst,
                                  icms_base, icms_aliquota, icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor,
                                  cofins_cst, cofins_base, cofins_aliquota, cofins_valor, valor_aproximado_tributos)
  VALUES (2, 1001, 2, 1002, '7891234560029', 5102, 0.6, 25, 15, 0, '000', 15, 18, 2.7, '01', 15, 1.65, 0.25, '01',
          15, 7.6, 1.14, 5.1);
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, codigo_produto, codigo_barra,
                                  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst,
                                  icms_base, icms_aliquota, icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor,
                                  cofins_cst, cofins_base, cofins_aliquota, cofins_valor, valor_aproximado_tributos)
  VALUES (3, 1002, 1, 1001, '7891234560012', 5102, 1.56, 40, 62.4, 0, '000', 62.4, 7, 4.37, '01', 62.4, 1.65, 1.03,
          '01', 62.4, 7.6, 4.74, 19.03);
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, codigo_produto, codigo_barra,
                                  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst,
                                  icms_base, icms_aliquota, icms_valor, pis_cst, pis_base, pis_aliquota, pis_valor,
                                  cofins_cst, cofins_base, cofins_aliquota, cofins_valor, valor_aproximado_tributos)
  VALUES (4, 1003, 1, 1002, '7891234560029', 5102, 1, 25, 25, 0, '000', 25, 18, 4.5, '01', 25, 1.65, 0.41, '01', 25,
          7.6, 1.9, 8.5);

INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor)
  VALUES (1, 1001, 1, 'M', 45);
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
                                         protocolo_autorizacao, id_operadora_cartao, nome_administradora, rede)
  VALUES (2, 1002, 2, 'T', 62.4, '123456', 1, 'VISA', 'REDE');
INSERT INTO korva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES (1, 2, 'CRT');
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor)
  VALUES (3, 1003, 1, 'M', 25);
