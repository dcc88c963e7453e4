-- The outside services the integrations reach, registered for the demo at the default ports of
-- their stand-ins (korva-host checkout-service 18480, webhooks-service 18490, multicte-service
-- 18500, monitoramento-service 18530; scripts/demo-servicos starts them and points these rows at
-- the ports it got), with the credentials the stand-ins take, and what each company needs to play
-- them:
--   company 1 sells by card through the checkout's payment link (species 6, allowed for its
--     salespeople) and posts its stock reclassification to the ERP's webhooks API: yesterday's
--     order 1007 of Mercado Bom Preço, on no load list yet, draws its alcatra on the customer's
--     stock of picanha (a product current account), so the invoicing of its load list reclassifies;
--   company 6 (the agricultural branch) hands its load lists to the transport-management service
--     (Multi CTe) and monitors the trips of its truck with Trafegus.
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (11, 'Checkout Cartão', 'http://127.0.0.1:18480', 'korva-demonstracao', 'segredo-da-demonstracao');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  SELECT 110 + n, 11, nome, caminho FROM (
    SELECT 1 n, 'Token' nome, 'api/public/v2/token' caminho FROM dual UNION ALL
    SELECT 2, 'CriarLinkPagamento', 'api/public/v1/products' FROM dual UNION ALL
    SELECT 3, 'AtualizarLinkPagamento', 'api/public/v1/products' FROM dual UNION ALL
    SELECT 4, 'ConsultarLinkPagamento', 'api/public/v1/products' FROM dual UNION ALL
    SELECT 5, 'ExcluirLinkPagamento', 'api/public/v1/products' FROM dual UNION ALL
    SELECT 6, 'ConsultarPagamentoIDLink', 'api/public/v1/products' FROM dual UNION ALL
    SELECT 7, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders' FROM dual UNION ALL
    SELECT 8, 'CapturarTransacao', 'api/public/v2/orders' FROM dual UNION ALL
    SELECT 9, 'CancelarTransacao', 'api/public/v2/orders' FROM dual);

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
  VALUES (12, 'QuorivelWebhooks', 'http://127.0.0.1:18490', 'korva-integracao', 'senha-da-demonstracao');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (121, 12, 'Reclassificacao', 'api/v1/webhooks/reclassificacao');

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, token)
  VALUES (13, 'MultiCTe', 'http://127.0.0.1:18500/api', 'korva-demonstracao-multicte');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)
  SELECT 130 + n, 13, nome FROM (
    SELECT 1 n, 'AdicionarCarga' nome FROM dual UNION ALL
    SELECT 2, 'BuscarCTesPorCarga' FROM dual UNION ALL
    SELECT 3, 'BuscarMDFesPorCarga' FROM dual UNION ALL
    SELECT 4, 'EnviarArquivoXMLNFe' FROM dual UNION ALL
    SELECT 5, 'IntegrarNotasFiscais' FROM dual UNION ALL
    SELECT 6, 'SolicitarCancelamentoDaCarga' FROM dual UNION ALL
    SELECT 7, 'ConsultarDetalhesCancelamentoDaCarga' FROM dual);

-- The trip-monitoring providers, each under its path at the stand-in; a resource's path follows
-- the API's address directly.
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
  VALUES (14, 'Trafegus', 'http://127.0.0.1:18530/trafegus/ws', 'korva-monitoramento', 'senha-da-demonstracao', NULL);
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
  VALUES (15, 'Pathfind', 'http://127.0.0.1:18530/pathfind', 'korva-monitoramento', 'senha-da-demonstracao', 'KORVA');
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
  VALUES (16, 'Ravex', 'http://127.0.0.1:18530/ravex', 'korva-monitoramento', 'senha-da-demonstracao', NULL);
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  SELECT id, api, nome, caminho FROM (
    SELECT 141 id, 14 api, 'Authenticate' nome, '/' caminho FROM dual UNION ALL
    SELECT 142, 14, 'BuscarVeiculo', '/veiculo/' FROM dual UNION ALL
    SELECT 143, 14, 'EnviarVeiculo', '/veiculo' FROM dual UNION ALL
    SELECT 144, 14, 'BuscarMotorista', '/motorista/' FROM dual UNION ALL
    SELECT 145, 14, 'EnviarMotorista', '/motorista' FROM dual UNION ALL
    SELECT 146, 14, 'BuscarAjudante', '/ajudante/' FROM dual UNION ALL
    SELECT 147, 14, 'EnviarAjudante', '/ajudante' FROM dual UNION ALL
    SELECT 148, 14, 'BuscarTransportador', '/transportador/' FROM dual UNION ALL
    SELECT 149, 14, 'EnviarTransportador', '/transportador' FROM dual UNION ALL
    SELECT 150, 14, 'InserirViagem', '/viagem' FROM dual UNION ALL
    SELECT 151, 14, 'AtualizarViagem', '/viagem/:id_viagem' FROM dual UNION ALL
    SELECT 152, 14, 'cancelarViagem', '/viagem/:id_viagem' FROM dual UNION ALL
    SELECT 161, 15, 'Authenticate', '/login' FROM dual UNION ALL
    SELECT 162, 15, 'confirmarCarregamento', '/cargas/confirmar' FROM dual UNION ALL
    SELECT 163, 15, 'consultarliberacaoViagem', '/rotas/:idRoute/liberar' FROM dual UNION ALL
    SELECT 164, 15, 'liberarViagem', '/rotas/:idRoute/liberar' FROM dual UNION ALL
    SELECT 165, 15, 'consultaliberacaoViagem', '/rotas/:idRoute/liberacao' FROM dual UNION ALL
    SELECT 166, 15, 'reverterliberacaoViagem', '/rotas/:idRoute/reverter' FROM dual UNION ALL
    SELECT 171, 16, 'Authenticate', '/token' FROM dual UNION ALL
    SELECT 172, 16, 'localizarViagemFaturadaIdentificador', '/viagens/identificador/' FROM dual UNION ALL
    SELECT 173, 16, 'enviarViagemFaturada', '/viagens' FROM dual UNION ALL
    SELECT 174, 16, 'localizarEntrega', '/viagens/:id_viagem_monitoramento/pontos/:id_integracao_ravex_pedido' FROM dual UNION ALL
    SELECT 175, 16, 'enviarEntregas', '/viagens/:id_viagem_monitoramento/entregas' FROM dual UNION ALL
    SELECT 176, 16, 'enviarNotasFiscais', '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas' FROM dual UNION ALL
    SELECT 177, 16, 'enviarItensNotasFiscais',
           '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'
      FROM dual UNION ALL
    SELECT 178, 16, 'cancelarViagemFaturada', '/viagens/:id_viagem_monitoramento/cancelar' FROM dual);

-- Company 1: the card paid through the checkout's payment link, a pre-authorisation 5 % above the
-- order's value, for every salesperson.
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, tipo_integracao_api, id_integracao_api,
                                        prec_acresc_pre_autorizado, sequencial_especie_titulo, codigo_empenho,
                                        codigo_forma_pgto_sefaz)
  VALUES (6, 'CT', 'Cartão de crédito (link de pagamento)', 1, 11, 5, 1, 3101, '03');
INSERT INTO korva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo)
  SELECT 6, r.codigo_representante, 0 FROM korva_fin.representante r;

-- Mercado Bom Preço keeps a stock of picanha at the company (its product current account, from an
-- entry lot of the cold store); yesterday's order 1007, approved and closed like 1006 and on no load
-- list yet, draws its 30 kg of alcatra on it, in two boxes reserved in the cold store: the invoicing
-- of its load list posts the reclassification of the boxes' alcatra against the customer's picanha.
INSERT INTO korva_fis.tipo_item_efd (codigo_tipo_item_efd, descricao) VALUES ('04', 'Produto Acabado');
UPDATE korva_mat.material SET codigo_tipo_item_efd = '04' WHERE codigo_material = 101;
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, codigo_sif) VALUES (1007, '1234');
INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, codigo_material,
                                              codigo_tipo_item_efd, id_lote_entrada)
  VALUES (1007, 1, 101, '04', 1007);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido,
                              codigo_modalidade_frete, fechado, codigo_representante, sequencial_regiao_venda)
  VALUES (1007, 1, 1007, 'A', 0, 1, 11, 1, TRUNC(SYSDATE) - 1 + 16 / 24, 1, 1, 5101, NULL, 0, 1, 3, 3);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida, seq_conta_corrente_entrada)
  VALUES (10071, 1007, 2, 30.0, 30.0, 30.0, 0, 42.5, 42.5, 1, 0, 'L', 'KG', 1007);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        id_lote, peso, peso_embalagem, quantidade, data_producao, data_movimentacao,
                                        codigo_almoxarifado)
  SELECT 100700 + n, 10071, 2, '1007-' || n, 'LOTE-1007', 15, 0.4, 1, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 1, 1
    FROM (SELECT 1 n FROM dual UNION ALL SELECT 2 FROM dual);

-- Company 6: its load lists go to the transport-management service as sales (the service's
-- operation "VENDA") of its branch 6 there, and its trips are monitored by Trafegus under its
-- risk-management plan 55.
INSERT INTO korva_ven.tipo_operacao_transp (id_tipo_operacao_transp, descricao, codigo_integracao_multicte)
  VALUES (1, 'Venda de mercadoria', 'VENDA');
UPDATE korva_ven.romaneio SET id_tipo_operacao_transp = 1, tipo_transporte = 'TE', km_inicial = 12040, km_final = 12098
 WHERE codigo_empresa = 6;
UPDATE korva_ven.parametros
   SET ativar_integracao_multi_cte = 1, codigo_filial_integ_multi_cte = 6, id_integracao_api_multi_cte = 13,
       utiliza_monitoramento_viagem = 1, layout_integracao = 'T', id_api_carga_trafegus = 14, codigo_pgr_padrao = 55,
       id_api_carga_pathfind = 15, id_api_ravex = 16
 WHERE codigo_empresa = 6;

-- Company 1 sends the traceability record of its meat to Safe Trace through DLLSafeTrace.dll (the
-- project's own, beside korva-host), at the default port of its stand-in (korva-host
-- safetrace-service 18550) with the login the stand-in takes. Frigo Sul Distribuidora takes part:
-- the note of its order 1002 on today's first load list, once sent from the document manager,
-- sends the order's boxes (five of alcatra of this morning's boning batch 1020, three of fígado
-- packed without batch) and the animal side the batch was boned from, slaughtered at the company
-- (S.I.F. 1234) from Fazenda Boa Vista's cattle.
UPDATE korva_fis.empresa SET sif = '1234' WHERE codigo_empresa = 1;
UPDATE korva_ven.parametros
   SET integra_safe_trace = 1, url_safe_trace = 'http://127.0.0.1:18550/safetrace/envioXML',
       usuario_safe_trace = 'korva-rastreio', senha_safe_trace = 'senha-da-demonstracao',
       destinatario_safe_trace = 'rastreabilidade@korva.example'
 WHERE codigo_empresa = 1;
UPDATE korva_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 12;
INSERT INTO korva_ven.produto_ean (sequencial_produto, codigo_empresa, padrao, codigo_ean)
  SELECT 2, 1, '13', '7891000100202' FROM dual UNION ALL SELECT 3, 1, '13', '7891000100301' FROM dual;
INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (1020, 'Traseiro bovino');
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (1020, 1, 1020);
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (1020, 1020);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        id_lote, peso, peso_embalagem, quantidade, data_producao, data_movimentacao,
                                        codigo_almoxarifado)
  SELECT 100200 + n, ip.sequencial_item_pedido, ip.sequencial_produto, '1002-' || n,
         DECODE(ip.sequencial_produto, 2, 'LOTE-1020', 'LOTE-1021'), DECODE(ip.sequencial_produto, 2, 30, 20), 0.4, 1,
         TRUNC(SYSDATE), TRUNC(SYSDATE), 1
    FROM korva_ven.pedido p, korva_ven.item_pedido ip,
         (SELECT 1 n, 2 produto FROM dual UNION ALL SELECT 2, 2 FROM dual UNION ALL SELECT 3, 2 FROM dual UNION ALL
          SELECT 4, 2 FROM dual UNION ALL SELECT 5, 2 FROM dual UNION ALL SELECT 6, 3 FROM dual UNION ALL
          SELECT 7, 3 FROM dual UNION ALL SELECT 8, 3 FROM dual) c
   WHERE p.codigo_empresa = 1 AND p.numero_pedido = 1002 AND ip.sequencial_pedido = p.sequencial_pedido
     AND ip.sequencial_produto = c.produto;
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, numero_caixa, data_producao, data_abate,
                                    codigo_sif, id_pallet, id_ordem_producao)
  SELECT id_item_pedido_lote, id_item_pedido_lote, 'CX' || numero_caixa, TRUNC(SYSDATE) + 6 / 24,
         TRUNC(SYSDATE) - 2, '1234', 102, DECODE(sequencial_produto, 2, 1020, NULL)
    FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 100201 AND 100208;
-- The batch boned the hind quarter (side 1) of animal 17 of the day before yesterday's slaughter
-- lot, bought from José Pecuarista's Fazenda Boa Vista (producer note 5501, GTA SP-102030).
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, codigo_sif) VALUES (100210, '1234');
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, id_registro_abate,
                                       data_pesagem)
  VALUES (1020, 1020, 100210, 1020, TRUNC(SYSDATE) + 5 / 24);
INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (1020, 100210, 1020, 1);
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1020, 'Mediana');
INSERT INTO korva_pec.lote_abate (id_lote_abate, data_abate) VALUES (1020, TRUNC(SYSDATE) - 2 + 5 / 24);
INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, cpf_cnpj) VALUES (1020, 'José Pecuarista',
                                                                                  'José Pecuarista', '12345678909');
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, id_entidade, cep, nirf, numero_car)
  VALUES (1020, 'Fazenda Boa Vista', 1020, '16200000', '70123456', 'SP-3506508-1020');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (1020, 1020);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, qtde_dentes,
                                      id_qualidade_carcaca, codigo_empresa, id_ordem_compra_gado)
  VALUES (1020, 1020, 17, 'M', 4, 1020, 1, 1020);
INSERT INTO korva_pec.carcaca_pesagem (id_registro_abate, peso1, peso2) VALUES (1020, 130.5, 128.25);
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor) VALUES (1020, 5501);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_nota_fiscal_produtor)
  VALUES (1020, 1020, 1020);
INSERT INTO korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (1020, 1020, 'SP-102030');
INSERT INTO korva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1020, 'Bovinos');
INSERT INTO korva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (1020, 1020);
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)
  VALUES (1020, 1020, 1020);
