-- The agricultural branch (company 6, line of business 'AGRI'), every schema's rows in one place:
-- it prints delivery orders for its load lists and watches its invoicing day on the panel of note
-- states (korva-host run … executa_faturamento --empresa 6). Today one truck (MNO1P23, the
-- carrier's, driven by João Pereira) carried load lists 60 and 61, invoiced and authorised, which
-- the clerk may group into one; load list 62 went on another truck and its note was sent to the
-- document service without an answer yet (in processing: an inconsistent document of the day).
-- Its keys are high fixed numbers (no sequence is drawn), its notes numbered 1 to 3 of the branch.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais,
                               codigo_indice, incide_ipi)
  VALUES (6, 'Korva Demonstração Ltda - Agro', 'Korva Agro', 'AGRI', 'J', '11222333000696', '214000000338',
          'Rua das Indústrias', '1400', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420002', 1, 1, 0);
INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (6);

INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, versao_xml_nfe,
                                  identificacao_ambiente_nfe, ativar_integracao_multi_cte, utiliza_monitoramento_viagem,
                                  serie, especie, tipo_emissor, tipo_nome_cliente, utiliza_ordem_entrega,
                                  validar_tipo_frete_romaneio, valida_cliente_dev_romaneio)
  VALUES (6, 1, 1, 'M', 0, 1, 0, 0, 1, 0, 0, '4.00', 2, 0, 0, 1, 'NFe', 1, 'R', 1, 0, 0);
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (6, 0);
-- The branch sends its notes through the company's document-service account.
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, impressoras_edoc, qtd_dias_notificacao,
                                  identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
                                  imprime_documento_pdf, nfe_tarja_cancelada)
  SELECT 6, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador, impressoras_edoc,
         qtd_dias_notificacao, identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
         imprime_documento_pdf, nfe_tarja_cancelada
    FROM korva_nfe.parametros WHERE codigo_empresa = 1;
INSERT INTO korva_nfe.parametros_emissao (codigo_empresa, versao_xml) VALUES (6, '4.00');

-- The branch's own fleet, registered as a carrier under the branch's CNPJ: the cargo manifest of a
-- load list whose carrier issues no transport documents of its own goes out in the branch's name.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao, tipo_entidade)
  VALUES (72, 72, 'Korva Demonstração Ltda - Agro', 'Korva Demonstração Ltda - Agro', 'Korva Agro', 1,
          'Rua das Indústrias', '1400', 'Distrito Industrial', 'Birigui', '16200000', 'SP', '1836420002', '11222333000696',
          '214000000338', 'J');
INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, endereco,
                                      numero, bairro, cidade, cep, uf, cgc, inscricao_estadual, telefone,
                                      gera_mdfe_automatico, gerar_conhecimento_transporte)
  VALUES (4, 72, 4, 'Korva Agro Frota Própria', 'Rua das Indústrias', '1400', 'Distrito Industrial', 'Birigui',
          '16200000', 'SP', '11222333000696', '214000000338', '1836420002', 0, 0);

-- The carrier's grain truck.
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, codigo_tipo, numero_placa,
                                   tipo_rodado, tipo_carroceria, rntrc, uf_placa, renavam, ativo_inativo,
                                   codigo_proprietario, tara_kg)
  VALUES (61, 'CAMINHÃO GRANELEIRO', 14000, 1, 'MNO1P23', '03', '02', '12345678', 'SP', '00987654361', 'A', 21, 7200);

-- The load lists of the day: 60 and 61 on the truck's trip (loaded at 6 and 7 o'clock), 62 on
-- another truck.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                codigo_modalidade_frete, frete, observacoes)
  VALUES (60, 6, TRUNC(SYSDATE) + 6 / 24, TRUNC(SYSDATE) + 10 / 24, 'A', 'MNO1P23', 'SP', '000601', 1, 61, 41, 0, 'E',
          'Entrega na fazenda');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                codigo_modalidade_frete, frete, observacoes)
  VALUES (61, 6, TRUNC(SYSDATE) + 7 / 24, TRUNC(SYSDATE) + 10 / 24, 'A', 'MNO1P23', 'SP', '000602', 1, 61, 41, 0, 'E',
          'Entrega na cidade');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                codigo_modalidade_frete, frete)
  VALUES (62, 6, TRUNC(SYSDATE) + 8 / 24, TRUNC(SYSDATE) + 10 / 24, 'A', 'EFG4H56', 'SP', '000603', 1, 2, 41, 0, 'E');

-- One invoiced order per load list (loading order 1), sold by the company's salesperson.
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento, codigo_representante, sequencial_regiao_venda)
  VALUES (6001, 6, 6001, 'F', 60, 0, 1, 11, 1, TRUNC(SYSDATE), 1, 1, 5101, 1, 0, 1, 3, 3);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento, codigo_representante, sequencial_regiao_venda)
  VALUES (6002, 6, 6002, 'F', 61, 0, 1, 13, 1, TRUNC(SYSDATE), 1, 1, 5101, 1, 0, 1, 3, 3);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento, codigo_representante, sequencial_regiao_venda)
  VALUES (6003, 6, 6003, 'F', 62, 0, 1, 11, 1, TRUNC(SYSDATE), 1, 1, 5101, 1, 0, 1, 3, 3);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (60011, 6001, 2, 40.0, 40.0, 40.0, 40.0, 42.5, 42.5, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (60021, 6002, 1, 6.0, 6.0, 6.0, 6.0, 69.9, 69.9, 1, 1, 'L', 'KG');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (60031, 6003, 3, 25.0, 25.0, 25.0, 25.0, 18.75, 18.75, 1, 1, 'L', 'KG');

-- Their notes of this morning (printed 'I' the authorised ones, generated 'G' the one in
-- processing), each with its item, dated as the invoicing run dates them: the day of invoicing,
-- without time (the load lists left at 10 o'clock).
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
                                  sequencial_romaneio, codigo_cliente, sequencial_categoria_pedido, id_especie_cobranca,
                                  situacao, origem, especie, serie, data_saida, data_emissao, sequencial_transportadora,
                                  total_produtos, valor_total, codigo_indice, id_nota_fiscal)
  SELECT p.sequencial_pedido, p.sequencial_pedido - 6000, 6, p.sequencial_pedido, p.sequencial_romaneio,
         p.codigo_cliente, 1, 1, DECODE(p.sequencial_romaneio, 62, 'G', 'I'), 'A', 'NFe', '1', TRUNC(r.data_saida),
         TRUNC(r.data_saida), 1, ROUND(i.quantidade_faturar * i.valor_unitario, 2), ROUND(i.quantidade_faturar * i.valor_unitario, 2),
         1, p.sequencial_pedido
    FROM korva_ven.pedido p, korva_ven.romaneio r, korva_ven.item_pedido i
   WHERE p.codigo_empresa = 6 AND r.sequencial_romaneio = p.sequencial_romaneio
     AND i.sequencial_pedido = p.sequencial_pedido;
-- Each item with the NCM of its product and the ICMS of its group's rule within São Paulo (CST 000
-- at 18 %), as the invoicing writes them.
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          sequencial_item_pedido, quantidade, peso, valor_unitario, total_item,
                                          codigo_natureza_operacao, codigo_unidade_medida, ncm,
                                          codigo_situacao_tributaria, modalidade_icms, base_calculo_icms,
                                          aliquota_icms, aliquota_icms_nfe, valor_icms, valor_icms_nfe,
                                          situacao_tributaria_pis, situacao_tributaria_cofins)
  SELECT i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_produto, i.sequencial_item_pedido,
         i.quantidade_faturar, i.quantidade_faturar, i.valor_unitario, ROUND(i.quantidade_faturar * i.valor_unitario, 2),
         5101, 'KG', cf.codigo_ncm, '000', 3, ROUND(i.quantidade_faturar * i.valor_unitario, 2), 18, 18,
         ROUND(ROUND(i.quantidade_faturar * i.valor_unitario, 2) * 0.18, 2),
         ROUND(ROUND(i.quantidade_faturar * i.valor_unitario, 2) * 0.18, 2), '006', '006'
    FROM korva_ven.item_pedido i, korva_ven.pedido p, korva_ven.produto pr, korva_fis.classificacao_fiscal cf
   WHERE p.sequencial_pedido = i.sequencial_pedido AND p.codigo_empresa = 6
     AND pr.sequencial_produto = i.sequencial_produto AND cf.id_classificacao_fiscal(+) = pr.id_classificacao_fiscal;

-- Their electronic notes, written by the invoicing at half past nine (its time of issue, the day
-- of departure without time; their parties, items and payment: notas_autorizadas.sql): sent
-- (numbered and keyed as they go to the service), two of them authorised with their protocol
-- (their XML as the service authorised it: korva-host init).
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, situacao,
                                   forma_emissao, especie, serie, codigo_modelo_documento, natureza_operacao,
                                   finalidade, data_emissao, data_saida_entrada, data_criacao, emit_tipo_pessoa,
                                   emit_cnpj_cpf, emit_razao_social, emit_nome_fantasia, emit_logradouro, emit_numero,
                                   emit_bairro, emit_municipio, emit_uf, emit_cep, emit_fone, emit_ie, emit_crt,
                                   id_entidade_dest, dest_cnpj_cpf, dest_razao_social, dest_logradouro, dest_numero,
                                   dest_bairro, dest_municipio, dest_uf, dest_cep, valor_produtos, valor_total,
                                   emit_codigo_municipio, codigo_municipio_fato_gerador, dest_codigo_municipio)
  SELECT n.sequencial_nota_saida, 6, n.sequencial_nota_saida, 'S', 1, 'D', 1, 'NFe', 1, '55',
         'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, n.data_saida + 9.5 / 24, n.data_saida, n.data_saida + 9.5 / 24,
         e.tipo_pessoa, e.cgc,
         e.razao_social, e.nome_fantasia, e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.cep, e.fone,
         e.inscricao_estadual, 3, c.id_entidade, c.cgc, c.razao_social, c.endereco, c.numero, c.bairro, c.cidade, c.uf,
         c.cep, n.total_produtos, n.valor_total,
         (SELECT MAX(m.codigo_municipio_ibge) FROM korva_fin.cidade m WHERE m.descricao = e.cidade AND m.uf = e.uf),
         (SELECT MAX(m.codigo_municipio_ibge) FROM korva_fin.cidade m WHERE m.descricao = e.cidade AND m.uf = e.uf),
         (SELECT MAX(m.codigo_municipio_ibge) FROM korva_fin.cidade m WHERE m.descricao = c.cidade AND m.uf = c.uf)
    FROM korva_mat.nota_saida n, korva_fin.cliente c, korva_fis.empresa e
   WHERE n.codigo_empresa = 6 AND c.codigo_cliente = n.codigo_cliente AND e.codigo_empresa = 6;
UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE codigo_empresa = 6;
UPDATE korva_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '13526000000' || sequencial_nota,
                                 data_autorizacao = TRUNC(SYSDATE) + 10.5 / 24
 WHERE codigo_empresa = 6 AND sequencial_nota IN (6001, 6002);
