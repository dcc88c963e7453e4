-- The slaughterhouse branch (company 8, line of business 'FRIG'), every schema's rows in one place:
-- its load lists are distributed among the customers on the invoicing screen ("Distribuir"), the
-- clerk builds each note by hand and, from the invoiced notes, generates the note's road freight
-- bill and prints it (korva-host run … executa_faturamento --empresa 8). Today's load list 80,
-- carried by Expresso Birigui, holds order 8001 of Mercado Bom Preço (Araçatuba): three pieces
-- of picanha of 10 kg each (10.5 kg with 0.5 kg of packing), not invoiced yet.
-- Its keys are high fixed numbers (no sequence is drawn).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (8, 'Korva Demonstração Ltda - Frigorífico', 'Korva Frigorífico', 'FRIG', 'J', '11222333000858',
          '214000000557', 'Rua das Indústrias', '1800', 'Distrito Industrial', 'Birigui', 'SP', '16200000',
          '1836420004', 1);
INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (8);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, fechamento_frete_faturamento,
                                  desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, ativar_integracao_multi_cte,
                                  utiliza_monitoramento_viagem, serie, especie, tipo_emissor, tipo_nome_cliente,
                                  utiliza_ordem_entrega, validar_tipo_frete_romaneio, valida_cliente_dev_romaneio,
                                  fornecedor_titulo_frete, observacao_ctrc, empenho_frete)
  VALUES (8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, '1', 'NF', 1, 'R', 0, 0, 0, 8001,
          'MERCADORIA TRANSPORTADA SOB REFRIGERACAO', 4103);
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (8, 0);
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (8, 0);

-- The branch's own entity, which sends the freight bills, and its supplier register for the
-- freight titles; the freight price of a meat load to Araçatuba.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao, tipo_entidade)
  VALUES (80, 80, 'Korva Demonstração Ltda - Frigorífico', 'Korva Demonstração Ltda - Frigorífico',
          'Korva Frigorífico', 1, 'Rua das Indústrias', '1800', 'Distrito Industrial', 'Birigui', '16200000', 'SP',
          '1836420004', '11222333000858', '214000000557', 'J');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, cidade, id_entidade)
  VALUES (8001, 'Korva Demonstração Ltda - Frigorífico', '11222333000858', 'SP', 'Birigui', 80);
INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, valor, id_preco_frete, valor_frete,
                                   valor_pedagio, complemento_cidade)
  VALUES (8, 2, 1, 200, 81, 200, 12, 'ARAÇATUBA');

-- Today's load list, marked for distribution, with its order and the order's three pieces.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                sequencial_transportadora, codigo_modalidade_frete, frete, distribuir, observacoes)
  VALUES (80, 8, TRUNC(SYSDATE) + 6 / 24, 'A', 'ABC1D23', 'SP', 3, 0, 'E', 'C', 'Distribuição Araçatuba');
-- Its truck is the carrier's registered refrigerated truck (korva_fro.sql).
UPDATE korva_ven.romaneio SET codigo_veiculo = 1, expedido = 1 WHERE sequencial_romaneio = 80;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, ordem_carregamento, codigo_representante, sequencial_regiao_venda)
  VALUES (8001, 8, 8001, 'A', 80, 0, 1, 11, 1, TRUNC(SYSDATE), 1, 1, 5101, 1, 0, 1, 3, 3);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (80011, 8001, 1, 3, 3, 30.0, 3, 69.9, 69.9, 1, 1, 'B', 'P');
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem, distribuido)
  VALUES (80011, 80011, 10.5, 0.5, 0);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem, distribuido)
  VALUES (80012, 80011, 10.5, 0.5, 0);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem, distribuido)
  VALUES (80013, 80011, 10.5, 0.5, 0);

-- The branch issues its road freight bills as CT-e (in homologation, series 1), so that a bill
-- released for issue is sent from the freight-bill list through the document manager's CT-e tab;
-- its freight outputs are of the freight category, and its document-service login is the head
-- office's.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, permissao_empresa, registro_70)
  VALUES (80, 'PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 1, 'S', '1', 'CTe', 0, 0, 0);
UPDATE korva_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 2, serie_cte = '1',
                                categoria_frete_saida = 80
 WHERE codigo_empresa = 8;
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, impressoras_edoc, qtd_dias_notificacao,
                                  identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
                                  imprime_documento_pdf, nfe_tarja_cancelada, versao_cte_modal)
  SELECT 8, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador, impressoras_edoc,
         qtd_dias_notificacao, identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
         imprime_documento_pdf, nfe_tarja_cancelada, '4.00'
    FROM korva_nfe.parametros WHERE codigo_empresa = 1;
