-- The returns branch (company 9), every schema's rows in one place: it finishes its customers'
-- returns of goods through the goods-return wizard (korva-host run … ex_devolucao_mercadoria
-- --lista 22=N). Mercado Bom Preço's order 9101 of last week was invoiced (note 1 of the branch,
-- one open duplicata of R$ 1.111,25 due in 21 days, created by the branch's invoicing clerk) and
-- shipped in two boxes of picanha and one of alcatra; today the customer sent back 4 kg of
-- picanha. The goods-return screen holds three open returns of that order: 1 to re-invoice the
-- returned picanha on a new order (kind 1, partial), 2 refunded by a payable to the customer
-- (kind 7, R$ 279,60, paid under the customer's supplier code 911) and 3 a bonus order's return
-- (kind 4). The branch's collection parameters name the instructions the returns give; its
-- orders are typed by sales region. Its keys are high fixed numbers (no sequence is drawn).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais,
                               codigo_indice)
  VALUES (9, 'Korva Demonstração Ltda - Devoluções', 'Korva Devoluções', 'FRIG', 'J', '11222333000939',
          '214000000661', 'Rua das Indústrias', '1900', 'Distrito Industrial', 'Birigui', 'SP', '16200000',
          '1836420005', 1, 1);
INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (9);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, versao_xml_nfe,
                                  identificacao_ambiente_nfe, ativar_integracao_multi_cte, utiliza_monitoramento_viagem,
                                  serie, especie, tipo_emissor, filtro_digitacao_pedido)
  VALUES (9, 1, 1, 'M', 0, 1, 0, 0, 0, 0, 0, '4.00', 2, 0, 0, 1, 'NFE', 1, 'R');
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, codigo_empresa_local_tit_pagar,
                                  dias_vencimento_futuro_pagar, obrigatorio_objeto_custo, id_parametro)
  VALUES (9, 0, 9, 0, 0, 9);

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, reentrega,
                              sequencial_categoria_pedido, codigo_cliente, codigo_representante, id_especie_cobranca,
                              data_emissao, data_chegada, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              sequencial_regiao_venda, codigo_natureza_operacao, expedido, codigo_modalidade_frete,
                              usuario_digitacao, mercado, ordem_carregamento)
  VALUES (9101, 9, 9101, 'F', 0, 1, 11, 3, 1, TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7, 1, 1, 3, 5101, 1, 0, 'KORVA', 'I', 0);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (9101, 9101, 1, 10.0, 10.0, 10.0, 10.0, 69.9, 69.9, 1, 1, 'L', 'P');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  VALUES (9102, 9101, 2, 9.7, 9.7, 9.7, 9.7, 42.5, 42.5, 1, 1, 'L', 'P');
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        quantidade, peso, peso_embalagem, data_producao, distribuido)
  VALUES (9101, 9101, 1, '910100001', 1, 5.0, 0.2, TRUNC(SYSDATE) - 9, 0);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        quantidade, peso, peso_embalagem, data_producao, distribuido)
  VALUES (9102, 9101, 1, '910100002', 1, 5.0, 0.2, TRUNC(SYSDATE) - 9, 0);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        quantidade, peso, peso_embalagem, data_producao, distribuido)
  VALUES (9103, 9102, 2, '910200001', 1, 9.7, 0.2, TRUNC(SYSDATE) - 9, 0);

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente,
                                  sequencial_categoria_pedido, id_especie_cobranca, situacao, origem, especie, serie,
                                  data_saida, data_emissao, sequencial_transportadora, total_produtos, valor_total,
                                  codigo_indice)
  VALUES (9101, 1, 9, 9101, 11, 1, 1, 'I', 'A', 'NFe', '1', TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) - 7, 1, 1111.25,
          1111.25, 1);
-- Its NF-e, authorised last week (its parties, items and payment, and the key on the outbound note:
-- notas_autorizadas.sql; its XML as the service authorised it: korva-host init).
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, situacao,
                                   forma_emissao, especie, serie, numero_documento, chave_acesso,
                                   codigo_modelo_documento, natureza_operacao, finalidade, data_emissao, data_saida_entrada,
                                   data_criacao, data_autorizacao, numero_protocolo, emit_tipo_pessoa, emit_cnpj_cpf,
                                   emit_razao_social, emit_nome_fantasia, emit_municipio, emit_uf, emit_ie,
                                   id_entidade_dest, dest_cnpj_cpf, dest_razao_social, dest_municipio, dest_uf,
                                   valor_produtos, valor_total)
  SELECT 9101, 9, 9101, 'S', 1, 'A', 1, 'NFe', 1, 1,
         korva_nfe.monta_chave_acesso('SP', TRUNC(SYSDATE) - 7, e.cgc, '55', 1, 1, 1, 9101), '55',
         'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, TRUNC(SYSDATE) - 7 + 9 / 24, TRUNC(SYSDATE) - 7,
         TRUNC(SYSDATE) - 7 + 9 / 24, TRUNC(SYSDATE) - 7 + 9.5 / 24, '135260000009101', e.tipo_pessoa, e.cgc,
         e.razao_social, e.nome_fantasia, e.cidade, e.uf, e.inscricao_estadual, c.id_entidade, c.cgc, c.razao_social,
         c.cidade, c.uf, 1111.25, 1111.25
    FROM korva_fis.empresa e, korva_fin.cliente c
   WHERE e.codigo_empresa = 9 AND c.codigo_cliente = 11;
UPDATE korva_mat.nota_saida SET id_nota_fiscal = 9101 WHERE sequencial_nota_saida = 9101;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_representante, id_especie_cobranca, origem, manual,
                                      data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                                      desconto, abatimento, despesas, comissao, valor_recebido, numero_titulo_banco,
                                      sequencial_nota_saida, situacao, sequencial_especie_titulo, codigo_empenho,
                                      codigo_indice, situacao_aprovacao, usuario_criacao)
  VALUES (9101, '1-1', 9, 9, 11, 3, 1, 'F', 0, TRUNC(SYSDATE) - 7, TRUNC(SYSDATE) + 21, TRUNC(SYSDATE) + 21, 1111.25,
          0, 0, 0, 0, 0, 0, 0, '.', 9101, 'G', 1, 3101, 1, 'A', 'FATURISTA');
INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (9101, 9101, 9101);

-- Bom Preço as the supplier its refunds are paid to.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, situacao, id_entidade)
  VALUES (911, 'Mercado Bom Preço Ltda', 'Bom Preço', '44555666000181', 'J', 'A', 11);

-- The instructions of returns (given only through the returns): abatement (partial), integral
-- return, bonus, classification and abatement on another sale.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (11, 'CONCESSÃO DE ABATIMENTO', 1, 0);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (12, 'DEVOLUÇÃO INTEGRAL', 1, 0);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (13, 'BONIFICAÇÃO', 1, 0);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (14, 'CLASSIFICAÇÃO', 1, 0);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (15, 'ABATIMENTO EM OUTRA VENDA', 1, 0);
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario)
  SELECT codigo_instrucao, 'KORVA' FROM korva_fin.instrucao_cobranca WHERE codigo_instrucao BETWEEN 11 AND 15;
UPDATE korva_fin.parametros
   SET codigo_instrucao_parcial = 11, codigo_instrucao_integral = 12, instrucao_parcial_deposito = 11,
       instrucao_integral_deposito = 12, codigo_bonificacao = 13, classificacao_sem_envio = 14,
       classificacao_com_envio = 14, devolucao_outra_venda_c_envio = 15, devolucao_outra_venda_s_envio = 15
 WHERE codigo_empresa = 9;

-- The open returns of order 9101 and their returned picanha.
INSERT INTO korva_ven.devolucao_aberta (id_devolucao_aberta, codigo_empresa, tipo_devolucao, extensao, quebra_peso,
                                        sequencial_pedido, sequencial_nota_saida, distribuicao, codigo_cliente,
                                        codigo_fornecedor, valor_devolucao, sequencial_transportadora, placa_veiculo,
                                        numero_lacre, executando)
  VALUES (1, 9, 1, 0, 0, 9101, 9101, 0, 11, 911, 279.6, 1, 'ABC1D23', '000201', 0);
INSERT INTO korva_ven.devolucao_aberta (id_devolucao_aberta, codigo_empresa, tipo_devolucao, extensao, quebra_peso,
                                        sequencial_pedido, sequencial_nota_saida, distribuicao, codigo_cliente,
                                        codigo_fornecedor, valor_devolucao, sequencial_transportadora, placa_veiculo,
                                        numero_lacre, executando)
  VALUES (2, 9, 7, 0, 0, 9101, 9101, 0, 11, 911, 279.6, 1, 'ABC1D23', '000201', 0);
INSERT INTO korva_ven.devolucao_aberta (id_devolucao_aberta, codigo_empresa, tipo_devolucao, extensao, quebra_peso,
                                        sequencial_pedido, sequencial_nota_saida, distribuicao, codigo_cliente,
                                        codigo_fornecedor, valor_devolucao, sequencial_transportadora, placa_veiculo,
                                        numero_lacre, executando)
  VALUES (3, 9, 4, 0, 0, 9101, 9101, 0, 11, 911, 279.6, 1, 'ABC1D23', '000201', 0);
INSERT INTO korva_ven.temp_item_pedido (id_temp_item_pedido, id_devolucao_aberta, sequencial_produto, quantidade,
                                        quantidade_caixas, tipo_unidade_medida, valor_unitario, valor_unitario_tabela,
                                        unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,
                                        desconto, valor_total, valor_desconto, valor_desconto_2, valor_icms_st,
                                        valor_sobrepreco)
  SELECT id_devolucao_aberta, id_devolucao_aberta, 1, 4.0, 1, 'P', 69.9, 69.9, 'KG', 4.0, 69.9, 279.6, 279.6, 279.6,
         279.6, 0, 0
    FROM korva_ven.devolucao_aberta WHERE sequencial_pedido = 9101;
