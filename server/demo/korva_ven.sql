-- Demo rows of the sales schema: the company's invoicing parameters (no day control, weighing
-- or freight closing before invoicing; NF-e in homologation, series 1), the partners' entities,
-- the carrier, the sales category, the ICMS rules of the products, the price table, and five
-- approved orders of the day gathered into two load lists that are ready to invoice (plate, its
-- state and the seal typed in).
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, versao_xml_nfe,
                                  identificacao_ambiente_nfe, ativar_integracao_multi_cte, utiliza_monitoramento_viagem,
                                  serie, especie, tipo_emissor)
  VALUES (1, 1, 1, 'M', 0, 1, 0, 0, 0, 0, 0, '4.00', 2, 0, 0, 1, 'NFE', 1);

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao)
  VALUES (11, 11, 'Mercado Bom Preço Ltda', 'Mercado Bom Preço Ltda', 'Bom Preço', 1, 'Avenida Brasil', '250',
          'Centro', 'Araçatuba', '16010000', 'SP', '1836231000', '44555666000181', '110042490114');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao)
  VALUES (12, 12, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul Distribuidora Ltda', 'Frigo Sul', 1,
          'Rua XV de Novembro', '1500', 'Centro', 'Curitiba', '80020310', 'PR', '4133330000', '77888999000181',
          '9012345663');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj)
  VALUES (13, 13, 'Maria da Silva', 'Maria da Silva', 'Maria da Silva', 1, 'Rua das Flores', '45',
          'Jardim Paulista', 'Birigui', '16201000', 'SP', '18997001234', '12345678909');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao)
  VALUES (21, 21, 'Transportes Rápidos Ltda', 'Transportes Rápidos Ltda', 'Rápidos', 1, 'Rodovia SP 300', 'km 10',
          'Zona Rural', 'Araçatuba', '16000000', 'SP', '1836250000', '33222111000100', '177034569119');

INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, endereco,
                                      numero, bairro, cidade, cep, uf, cgc, inscricao_estadual, telefone, rntrc,
                                      gera_mdfe_automatico)
  VALUES (1, 21, 1, 'Transportes Rápidos Ltda', 'Rodovia SP 300', 'km 10', 'Zona Rural', 'Araçatuba', '16000000',
          'SP', '33222111000100', '177034569119', '1836250000', '12345678', 0);

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        id_modelo_documento_efd, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa)
  VALUES (1, 'VENDA DE MERCADORIA', 1, 'S', '1', 'NFE', 1, 0, 0, 0, 0);

-- ICMS of the products: within São Paulo 18%, to the South 12%.
INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 'CARNES', 'Carnes e miúdos');
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota)
  VALUES (1, 'SP', 1, '000', 18);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota)
  VALUES (1, 'SUL', 1, '000', 12);

INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_material,
                               tipo_unidade, codigo_unidade_medida, codigo_unidade_peso, peso_liquido, id_grupo_icms,
                               sequencial_grupo_icms, id_classificacao_fiscal, comestivel)
  VALUES (1, '1001', 'Picanha bovina resfriada', 'PICANHA BOVINA RESFRIADA', 101, 'P', 'KG', 'KG', 1, 1, 1, 1, 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_material,
                               tipo_unidade, codigo_unidade_medida, codigo_unidade_peso, peso_liquido, id_grupo_icms,
                               sequencial_grupo_icms, id_classificacao_fiscal, comestivel)
  VALUES (2, '1002', 'Alcatra bovina resfriada', 'ALCATRA BOVINA RESFRIADA', 102, 'P', 'KG', 'KG', 1, 1, 1, 1, 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_material,
                               tipo_unidade, codigo_unidade_medida, codigo_unidade_peso, peso_liquido, id_grupo_icms,
                               sequencial_grupo_icms, id_classificacao_fiscal, comestivel)
  VALUES (3, '1003', 'Fígado bovino congelado', 'FIGADO BOVINO CONGELADO', 103, 'P', 'KG', 'KG', 1, 1, 1, 2, 1);

INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
  VALUES (1, '28', '28 dias');
INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (1, 1, 28);

INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, tipo_preco)
  VALUES (1, 1, 1, 'Tabela de atacado', 'P');
INSERT INTO korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (1, 1);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (1, 1, 1, 69.90);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (1, 2, 1, 42.50);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (1, 3, 1, 18.75);

-- The two load lists of the day, loaded at 7 and 8 o'clock, both driven by the carrier's driver
-- Antônio Ribeiro.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete, observacoes,
                                codigo_motorista)
  VALUES (korva_ven.sq_romaneio.NEXTVAL, 1, TRUNC(SYSDATE) + 7 / 24, 'A', 'ABC1D23', 'SP', '000123', 1, 0, 'E',
          'Entrega pela manhã', 44);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete, codigo_motorista)
  VALUES (korva_ven.sq_romaneio.NEXTVAL, 1, TRUNC(SYSDATE) + 8 / 24, 'A', 'EFG4H56', 'SP', '000124', 1, 0, 'E', 44);

-- The approved orders of the load lists, each with its items priced by the table.
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1001, 'A', 1, 0, 1, 11, 1, SYSDATE, 1, 1, 5101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 1, 120.5, 120.5, 120.5, 120.5, 69.9,
          69.9, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 2, 80.0, 80.0, 80.0, 80.0, 42.5,
          42.5, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1002, 'A', 1, 0, 1, 12, 1, SYSDATE, 1, 1, 6101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 2, 150.0, 150.0, 150.0, 150.0, 42.5,
          42.5, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 3, 60.0, 60.0, 60.0, 60.0, 18.75,
          18.75, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1003, 'A', 1, 0, 1, 13, 1, SYSDATE, 1, 1, 5101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 1, 4.2, 4.2, 4.2, 4.2, 69.9,
          69.9, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1004, 'A', 2, 0, 1, 11, 1, SYSDATE, 1, 1, 5101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 3, 90.0, 90.0, 90.0, 90.0, 18.75,
          18.75, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1005, 'A', 2, 0, 1, 12, 1, SYSDATE, 1, 1, 6101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 1, 200.0, 200.0, 200.0, 200.0, 69.9,
          69.9, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 2, 100.0, 100.0, 100.0, 100.0, 42.5,
          42.5, 1, 1, 'L', 'KG');

-- An approved, closed order of yesterday that is on no load list yet: Mercado Bom Preço's fígado,
-- which the load-list assembly can put on a new load list.
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, fechado)
  VALUES (korva_ven.sq_pedido.NEXTVAL, 1, 1006, 'A', 0, 1, 11, 1, TRUNC(SYSDATE) - 1 + 15 / 24, 1, 1, 5101, 0, 0, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, 3, 40.0, 40.0, 40.0, 0, 18.75,
          18.75, 1, 0, 'L', 'KG');

-- Frigo Sul's orders are collected by boleto, and the boletos' typed lines go on the notes.
UPDATE korva_ven.pedido SET id_especie_cobranca = 2 WHERE codigo_cliente = 12;
UPDATE korva_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 1;
-- The company withdraws receivables from the bank with collection instruction 5.
UPDATE korva_ven.parametros SET codigo_instrucao_cancelamento = 5 WHERE codigo_empresa = 1;

-- The sales agent of the demo orders (its finance row is in korva_fin) and the region they were
-- typed for.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, cidade, uf)
  VALUES (31, 31, 'Carlos Vendas Representações Ltda', 'Carlos Vendas Representações Ltda', 'Carlos Vendas', 1,
          'Araçatuba', 'SP');
UPDATE korva_ven.pedido SET codigo_representante = 3, sequencial_regiao_venda = 3;

-- The company's notes are NF-e ("NFe", the species the screens hand to the document manager).
UPDATE korva_ven.parametros SET especie = 'NFe' WHERE codigo_empresa = 1;
UPDATE korva_ven.categoria_pedido SET especie = 'NFe', permissao_empresa = 0, operacao = 'S';

-- The second salesperson (agent 5), the demo user's and the suppliers' entities.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, tipo_entidade)
  VALUES (50, 50, 'João Vendedor Representações Ltda', 'João Vendedor Representações Ltda', 'João Vendedor', 1,
          'Rua Saudades', '77', 'Centro', 'Birigui', '16200000', 'SP', '18997005555', '55666777000181', 'J');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj)
  VALUES (40, 40, 'Usuário de demonstração', 'Usuário de demonstração', 'Demonstração', 1, 'Rua das Indústrias', '1000',
          'Distrito Industrial', 'Birigui', '16200000', 'SP', '1836420000', '52998224725');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao, tipo_entidade)
  VALUES (61, 61, 'Frigorífico Boi Gordo Ltda', 'Frigorífico Boi Gordo Ltda', 'Boi Gordo', 1, 'Rodovia MS 080', 'km 5',
          'Zona Rural', 'Campo Grande', '79000000', 'MS', '6733330000', '66777888000181', '283445564', 'J');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao, tipo_entidade)
  VALUES (62, 62, 'Embalagens Noroeste Ltda', 'Embalagens Noroeste Ltda', 'Embalagens Noroeste', 1, 'Rua do Comércio',
          '300', 'Centro', 'Araçatuba', '16010000', 'SP', '1836235000', '88999000000198', '177055566119', 'J');

-- The customers' billing e-mails, where the notes' XML and DANFE go.
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (korva_ven.sq_entidade_email.NEXTVAL, 11, 'FA', 'compras@bompreco.com.br');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (korva_ven.sq_entidade_email.NEXTVAL, 12, 'FA', 'fiscal@frigosul.com.br');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (korva_ven.sq_entidade_email.NEXTVAL, 13, 'FA', 'maria.silva@exemplo.com.br');

-- Both agents sell through the sales category and the price table; the table has one price per
-- product whatever the payment condition ('UN').
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "DEFAULT")
  SELECT 1, codigo_representante, 1 FROM korva_fin.representante;
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
  SELECT 1, codigo_representante FROM korva_fin.representante;
UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN', codigo_indice = 1, cancelado = 0;
UPDATE korva_ven.item_preco SET preco_minimo = preco, preco_maximo = ROUND(preco * 1.3, 2);

-- Order items are priced and checked against their price table. Beside the wholesale table, on
-- which the seller may change the price within its minimum and maximum, Maria da Silva buys at a
-- table of her own whose prices are fixed (its type does not let the seller change the price it
-- offers).
UPDATE korva.config_korva SET utiliza_tabela_preco = 1;
INSERT INTO korva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (1, 'PREÇO FIXO', 0);
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, tipo_preco,
                                    codigo_indice, cancelado, id_tipo_tabela)
  VALUES (11, 11, 1, 'Tabela de preço fixo', 'UN', 1, 0, 1);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco,
                                  preco_minimo, preco_maximo)
  SELECT 11, sequencial_produto, sequencial_condicao_pagamento, preco, preco, preco FROM korva_ven.item_preco
   WHERE sequencial_tabela_preco = 1;
INSERT INTO korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (11, 1);
INSERT INTO korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (13, 11, 1);

-- The tax authority's reference prices (pauta) of the products, kept in a table of their own that
-- no agent sells by: the distribution note's items may take them ("Utiliza Pauta"), and the
-- notes carry them beside their own prices.
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, tipo_preco,
                                    codigo_indice, cancelado)
  VALUES (12, 12, 1, 'Pauta fiscal', 'UN', 1, 0);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (12, 1, 1, 65.00);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (12, 2, 1, 40.00);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco)
  VALUES (12, 3, 1, 17.50);
UPDATE korva.config_korva SET tabela_pauta = 12;

-- The category of manual invoices of goods (NF-e, series 1), with its ICMS lines.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        id_modelo_documento_efd, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa, permissao_empresa,
                                        permite_nota_avulsa, nfe_transmitida_fora_sistema, obrigatorio_titulo_receber)
  VALUES (2, 'VENDA AVULSA DE MERCADORIA', 1, 'S', '1', 'NFe', 1, 0, 0, 0, 0, 0, 1, 0, 0);
UPDATE korva_ven.item_grupo_icms SET sequencial_item_grupo_icms = DECODE(destino, 'SP', 1, 2),
                                     codigo_natureza_operacao = DECODE(destino, 'SP', 5101, 6101);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SP', 2, '000', 18, 3, 5101);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SUL', 2, '000', 12, 4, 6101);
-- Manual invoices whose NF-e another system transmitted (the clerk copies its number, series and
-- key): series 3, the same ICMS lines.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        id_modelo_documento_efd, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa, permissao_empresa,
                                        permite_nota_avulsa, nfe_transmitida_fora_sistema, obrigatorio_titulo_receber)
  VALUES (4, 'VENDA AVULSA - NF-E EMITIDA EM OUTRO SISTEMA', 1, 'S', '3', 'NFe', 1, 0, 0, 0, 0, 0, 1, 1, 0);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SP', 4, '000', 18, 5, 5101);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SUL', 4, '000', 12, 6, 6101);
-- Complements of the price of a note already issued (NF-e, series 1): the clerk names the
-- complemented note and types each line's complement by its value; the same ICMS lines.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        id_modelo_documento_efd, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa, permissao_empresa,
                                        permite_nota_avulsa, nfe_transmitida_fora_sistema, obrigatorio_titulo_receber,
                                        nota_complemento, lancar_item_valor_total)
  VALUES (5, 'COMPLEMENTO DE PREÇO', 1, 'S', '1', 'NFe', 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SP', 5, '000', 18, 7, 5101);
INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, codigo_situacao_tributaria,
                                       aliquota, sequencial_item_grupo_icms, codigo_natureza_operacao)
  VALUES (1, 'SUL', 5, '000', 12, 8, 6101);

-- Each product is the base product of its material (one per box): the manual invoice's items and
-- the tax lookups find a material's product through it.
UPDATE korva_ven.produto SET quantidade_caixa = 1;

-- The NF-e run after the note print previews the conference report of the notes; the partners'
-- entities say whether they are companies or persons.
UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 1, versao_processo_emissao_nfe = 'Korva 4.0',
                                formato_impressao_danfe = 1, casa_decimal_peso_nfe = 3
 WHERE codigo_empresa = 1;
UPDATE korva_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade IN (11, 12, 21);
UPDATE korva_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 13;

-- The products' line (beef), open to both agents.
INSERT INTO korva_ven.linha (sequencial_linha, descricao) VALUES (1, 'CARNES BOVINAS');
UPDATE korva_ven.produto SET sequencial_linha = 1;
INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante)
  SELECT 1, codigo_representante FROM korva_fin.representante;

-- The printer ports the forms of each invoicing type go to (3 goods, 4 services, 5 other notes).
INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (3, 'MERCADORIAS', 'LPT1');
INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (4, 'SERVIÇOS', 'LPT2');
INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (5, 'OUTRAS NOTAS', 'LPT1');

-- The load lists go on the carrier's trucks of their plates (korva_fro.equipamento).
UPDATE korva_ven.romaneio SET codigo_veiculo = DECODE(placa_veiculo, 'ABC1D23', 1, 'EFG4H56', 2);

-- The shipping branch (company 5) ships by hand: the invoicing screen opens on its shipping tab,
-- where the clerk records what each order shipped and concludes it, and its load-list tab, where
-- shipped orders are gathered into load lists and released for invoicing (loading order kept for
-- delivery). Its truck travels with a driver and a deliverer. Orders approved for shipping carry
-- expedido 1; their items are shipped on the shipping tab. Order 2001 waits to be shipped, 2002
-- and 2003 are shipped and on no load list, and 2004 is on the branch's pending load list 50 of
-- the day, which has no plate or seal yet. Their keys are their numbers (no sequence is drawn).
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, versao_xml_nfe,
                                  identificacao_ambiente_nfe, ativar_integracao_multi_cte, utiliza_monitoramento_viagem,
                                  serie, especie, tipo_emissor, tipo_nome_cliente, utiliza_ordem_entrega,
                                  validar_tipo_frete_romaneio, valida_cliente_dev_romaneio)
  VALUES (5, 1, 1, 'M', 0, 1, 0, 0, 0, 1, 0, '4.00', 2, 0, 0, 1, 'NFE', 1, 'R', 0, 0, 0);
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, cidade, uf, cpf_cnpj)
  VALUES (41, 41, 'João Pereira', 'João Pereira', 'João', 1, 'Birigui', 'SP', '39053344705');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, cidade, uf, cpf_cnpj)
  VALUES (42, 42, 'Carlos Souza', 'Carlos Souza', 'Carlos', 1, 'Birigui', 'SP', '11144477735');
INSERT INTO korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) VALUES (41, 41, 42);
-- The driver of the carrier's trucks on the day's load lists.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, cidade, uf, cpf_cnpj,
                                tipo_entidade)
  VALUES (44, 44, 'Antônio Ribeiro', 'Antônio Ribeiro', 'Antônio', 1, 'Araçatuba', 'SP', '24681357928', 'F');

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora,
                                codigo_modalidade_frete, frete, observacoes)
  VALUES (50, 5, TRUNC(SYSDATE) + 9 / 24, 'A', 1, 0, '0', 'Rota Araçatuba');

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete)
  VALUES (2001, 5, 2001, 'A', 0, 1, 11, 1, SYSDATE, 1, 1, 5101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, valor_unitario, valor_unitario_tabela, sequencial_tabela_preco,
                                   expedido, modo_embarque, tipo_unidade_medida)
  VALUES (20011, 2001, 1, 50.0, 50.0, 69.9, 69.9, 1, 0, 'B', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, valor_unitario, valor_unitario_tabela, sequencial_tabela_preco,
                                   expedido, modo_embarque, tipo_unidade_medida)
  VALUES (20012, 2001, 3, 30.0, 30.0, 18.75, 18.75, 1, 0, 'B', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete)
  VALUES (2002, 5, 2002, 'A', 0, 1, 13, 1, SYSDATE, 1, 1, 5101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (20021, 2002, 2, 12.0, 12.0, 12.0, 12.0, 42.5, 42.5, 1, 1,
          'B', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete)
  VALUES (2003, 5, 2003, 'A', 0, 1, 12, 1, SYSDATE, 1, 1, 6101, 1, 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (20031, 2003, 1, 80.0, 80.0, 80.0, 80.0, 69.9, 69.9, 1, 1,
          'B', 'KG');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento)
  VALUES (2004, 5, 2004, 'A', 50, 0, 1, 11, 1, SYSDATE, 1, 1, 5101,
          1, 0, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (20041, 2004, 2, 25.0, 25.0, 25.0, 25.0, 42.5, 42.5, 1, 1,
          'B', 'KG');
-- The branch's orders were sold by the company's salesperson for its region.
UPDATE korva_ven.pedido SET codigo_representante = 3, sequencial_regiao_venda = 3 WHERE codigo_empresa = 5;

-- Frigo Sul receives the shipping file of each note in its layout: note, order, product and
-- net weight, separated by ";", queued by e-mail with the company's auto-text.
UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 70 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, recepcao, formato, ativo,
                                              uso_interno)
  VALUES (1, 'Expedição Frigo Sul', 1, 0, 'P', 1, 0);
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
  VALUES (1, 1, 'NUMERO_NOTA', '000000000', 1);
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
  VALUES (2, 1, 'NUMERO_PEDIDO', '0000000000', 2);
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
  VALUES (3, 1, 'CODIGO_PRODUTO', 'XXXXXXXXXX', 3);
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
  VALUES (4, 1, 'PESO_LIQUIDO', '000000000,000', 4);

-- The company's own fleet, registered as a carrier under the company's CNPJ: the cargo manifest of
-- a load list whose carrier issues no transport documents of its own goes out in the company's
-- name (the MDF-e tab of the invoicing screen asks for this carrier).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao, tipo_entidade)
  VALUES (70, 70, 'Korva Demonstração Ltda', 'Korva Demonstração Ltda', 'Korva', 1, 'Rua das Indústrias', '1000',
          'Distrito Industrial', 'Birigui', '16200000', 'SP', '1836420000', '11222333000181', '214000000119', 'J');
INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, endereco,
                                      numero, bairro, cidade, cep, uf, cgc, inscricao_estadual, telefone,
                                      gera_mdfe_automatico, gerar_conhecimento_transporte)
  VALUES (2, 70, 2, 'Korva Frota Própria', 'Rua das Indústrias', '1000', 'Distrito Industrial', 'Birigui', '16200000',
          'SP', '11222333000181', '214000000119', '1836420000', 0, 0);

-- Manual service notes: the category of services billed as NFS-e (species "NFSe", series 2 of
-- the sales parameters), sent to the city hall through the document service.
UPDATE korva_ven.parametros SET especie_nfse = 'NFSe', serie_nfse = '2' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, especie,
                                        gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem,
                                        consulta_sit_cliente_sefaz, gerar_nota_remessa, permissao_empresa,
                                        permite_nota_avulsa, nfe_transmitida_fora_sistema, obrigatorio_titulo_receber,
                                        nota_servico_eletronica)
  VALUES (3, 'PRESTACAO DE SERVICO', 1, 'S', 'NFSe', 0, 0, 0, 0, 0, 1, 0, 0, 1);

-- The shipping branch's load-list detail form ("F&echamento" on the invoicing tab): the branch
-- keeps its load lists' sanitary certificates and fills their cargo-manifest data (chilled cargo,
-- its beef cuts, the postal codes of the branch and of the first customer); its truck was weighed
-- on the road scale this morning (weighing 501: tare 9,000 kg, 25 kg of load, order 2004's); a
-- carrier (3), which issues cargo manifests, shows the form's "Transporte" tab.
UPDATE korva_ven.parametros
   SET utiliza_controle_csn = 1, tipo_carga = '03', seq_produto_predominante = 2, preencher_cep_automaticamente = 1
 WHERE codigo_empresa = 5;
INSERT INTO korva_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento) VALUES (1, 'Expedição', 1);
INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, tara, peso_bruto, peso_liquido, data_criacao,
                               data_tara, data_peso_bruto, cancelado, id_categoria_pesagem, observacao)
  VALUES (501, 5, 'GHI5J67', 'SP', 9000, 9025, 25, TRUNC(SYSDATE), TRUNC(SYSDATE) + 6 / 24, TRUNC(SYSDATE) + 8 / 24, 0,
          1, 'Rota Araçatuba');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, cidade, uf, cpf_cnpj)
  VALUES (43, 43, 'Expresso Birigui Transportes Ltda', 'Expresso Birigui Transportes Ltda', 'Expresso Birigui', 1,
          'Birigui', 'SP', '45723174000110');
INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, cidade, uf,
                                      cgc, mdfe_gerar, gera_mdfe_automatico, rntrc)
  VALUES (3, 43, 3, 'Expresso Birigui Transportes Ltda', 'Birigui', 'SP', '45723174000110', 1, 1, '45723174');

-- Road freight bills of the demo company: the invoiced notes' freight button, the company's own
-- entity as the supplier of the freight titles, the CFOP of a freight within São Paulo and to
-- another state, the natures of the cargo, a freight price to Araçatuba, the standard observation
-- of the bills, and the carrier that accepts the subcontracted-transport remark.
UPDATE korva.config_korva SET exportacao_frete = 1, gerar_titulo_frete_ctrc = 0;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, cidade, id_entidade)
  VALUES (7001, 'Korva Demonstração Ltda', '11222333000181', 'SP', 'Birigui', 70);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao)
  VALUES (5352, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'S');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao)
  VALUES (6352, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'S');
INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao)
  VALUES ('SP', 'SP', 5352);
INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao)
  VALUES ('SP', 'PR', 6352);
INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar)
  VALUES (1, 'CARNE BOVINA RESFRIADA', 'A', 0);
INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar)
  VALUES (2, 'MIUDOS CONGELADOS', 'A', 0);
INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, valor, id_preco_frete, valor_frete,
                                   valor_pedagio, complemento_cidade)
  VALUES (1, 2, 1, 180, 1, 180, 25, 'ARAÇATUBA');
UPDATE korva_ven.parametros SET fornecedor_titulo_frete = 7001, observacao_ctrc = 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO'
 WHERE codigo_empresa = 1;
UPDATE korva_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 3;

-- The head office assembles its load lists by sales region, keeps the loading order as assembled
-- and sends them to expedition.
UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'R', utiliza_ordem_carregamento = 0,
       utiliza_ordem_entrega = 0
 WHERE codigo_empresa = 1;

-- Return reasons and the sectors their occurrences are charged to.
INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES (1, 'COMERCIAL');
INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES (2, 'EXPEDIÇÃO');
INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES (3, 'TRANSPORTE');
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque,
                                              efetua_abatimento_titulo)
  VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, 'PRODUTO AVARIADO', 0, 1, 3, 1, 1, 1);
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque,
                                              efetua_abatimento_titulo)
  VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, 'QUEBRA DE PESO NA ENTREGA', 1, 0, 2, 1, 0, 1);
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque,
                                              efetua_abatimento_titulo)
  VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, 'PEDIDO EM DUPLICIDADE', 0, 1, 1, 0, 1, 1);

-- The head office controls credit analysis: the demo user may ask for a credit-limit change
-- (the order detail's "Solicitar Crédito"); Frigo Sul has a pending request of the day and Bom
-- Preço an approved one.
UPDATE korva_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) VALUES (1, 'KORVA', 1);
INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
                                          motivo, situacao, data_situacao, origem)
  VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 12, SYSDATE, 'KORVA', 80000, 'Aumento das compras de fim de ano',
          'P', SYSDATE, 'MA');
INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
                                          motivo, situacao, data_situacao, valor_anterior, valor_aprovado,
                                          data_aprovacao, usuario_aprovacao, origem)
  VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 11, SYSDATE, 'KORVA', 30000, 'Nova loja', 'A', SYSDATE, 20000,
          30000, SYSDATE, 'FINANCEIRO', 'PD');

-- Price releases: the demo user releases reductions of up to 10 % of the table price, or of up
-- to R$ 2,00, and the release sheet always offers picanha and alcatra.
INSERT INTO korva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
  VALUES (1, 0, 10, 'P');
INSERT INTO korva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
  VALUES (2, 0.5, 2, 'V');
INSERT INTO korva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) VALUES (1, 'KORVA');
INSERT INTO korva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) VALUES (2, 'KORVA');
INSERT INTO korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
  VALUES (korva_ven.sq_liberacao_preco_produto.NEXTVAL, 1);
INSERT INTO korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
  VALUES (korva_ven.sq_liberacao_preco_produto.NEXTVAL, 2);

-- The head office's load lists go to the region of their orders, which the route-monitoring
-- trip names as its destination; the company's trips travel refrigerated between -18 and 4
-- degrees and a cancellation at the service gives reason 1 (the monitoring itself stays off).
UPDATE korva_ven.romaneio SET sequencial_regiao_venda = 3 WHERE codigo_empresa = 1;
UPDATE korva_ven.parametros SET tipo_monitoramento = 'REFRIGERADO', temperatura_minima = -18, temperatura_maxima = 4,
                                codigo_cancelamento = '1'
 WHERE codigo_empresa = 1;

-- The seasoning the plant buys by batch, sold by the kilo.
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_material,
                               tipo_unidade, codigo_unidade_medida, codigo_unidade_peso, peso_liquido, quantidade_caixa)
  VALUES (4, '2051', 'Tempero pronto', 'TEMPERO PRONTO', 205, 'P', 'KG', 'KG', 1, 1);
