-- Demo rows of the finance schema: the demo customers (two companies, in São Paulo and in Paraná,
-- and a person), whose codes are their entities' ids, the collection species of the demo orders
-- and the company's finance parameters.
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (11, 11, 'Mercado Bom Preço Ltda', 'Bom Preço', 'J', '44555666000181', '110042490114', 'Avenida Brasil',
          '250', 'Centro', 'Araçatuba', '16010000', 'SP', 'compras@bompreco.com.br', 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (12, 12, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul', 'J', '77888999000181', '9012345663', 'Rua XV de Novembro',
          '1500', 'Centro', 'Curitiba', '80020310', 'PR', 'fiscal@frigosul.com.br', 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc,
                               endereco, numero, bairro, cidade, cep, uf, e_mail, consumidor_final)
  VALUES (13, 13, 'Maria da Silva', 'Maria da Silva', 'F', '12345678909', 'Rua das Flores', '45', 'Jardim Paulista',
          'Birigui', '16201000', 'SP', 'maria.silva@exemplo.com.br', 1);

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_forma_pgto_sefaz)
  VALUES (1, 'CA', 'Carteira', '14');

INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 0);

-- Frigo Sul pays by boleto: the company collects it on its Bradesco account (wallet 09), whose
-- boleto printing the bank approved.
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira, codigo_forma_pgto_sefaz)
  VALUES (2, 'CO', 'Boleto bancário', '09', '15');
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES ('09', '09', 'DM', 0);
INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, tipo_numeracao_boleto,
                             numero_boleto)
  VALUES (237, 'Bradesco', 10, 'N', 'B', 0);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES (5, 237, '1234', '5');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca)
  VALUES (10, 5, '12345', '6', 'Cobrança Bradesco', 1, '1234567', '8', 'N');
INSERT INTO korva_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca, codigo_empresa) VALUES (10, 2, 1);
-- The account is still in homologation for species 2: its boletos store the homologation key.
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
                                          versao_patch, homologado, versao_chave_boleto)
  VALUES (1, 10, 2, '1', 0, 1);

-- The demo's sales agent and sales region: the customers belong to the region, and the demo
-- orders are the agent's orders of that region.
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (3, 'Noroeste Paulista',
                                                                                     'Noroeste Paulista');
INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade)
  VALUES (3, 'Carlos Vendas Representações Ltda', 'Carlos Vendas', 31);
UPDATE korva_fin.cliente SET sequencial_regiao_venda = 3 WHERE codigo_cliente IN (11, 12, 13);

-- The currencies: the real (the company's currency and the national one of the configuration,
-- worth 1 since 2000) and the US dollar.
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'REAL', 'R$', '###,###,##0.00');
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (2, 'DÓLAR AMERICANO', 'US$', '###,###,##0.00');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (1, DATE '2000-01-01', 1);
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2000-01-01', 5.25);

-- Title species, all usable by the demo user: duplicatas (the receivables of notes and the
-- payables of invoices), promissory notes (conversions), cheques and plain titles.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao)
  VALUES (1, 'DUP', 'DUPLICATA', 0);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao)
  VALUES (2, 'NPR', 'NOTA PROMISSÓRIA', 0);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao)
  VALUES (3, 'CHQ', 'CHEQUE', 0);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao)
  VALUES (4, 'TIT', 'TÍTULO', 0);
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) SELECT sequencial_especie_titulo, 'KORVA'
  FROM korva_fin.especie_titulo;

-- The collection species of the orders take the duplicata under the sales commitment.
UPDATE korva_fin.especie_cobranca SET sequencial_especie_titulo = 1, codigo_empenho = 3101;

-- The company's movement account at Banco do Brasil, where receipts are deposited and payables paid.
INSERT INTO korva_fin.banco (codigo_banco, nome_banco, nome) VALUES (1, 'Banco do Brasil', 'Banco do Brasil');
UPDATE korva_fin.banco SET nome_banco = 'Bradesco' WHERE codigo_banco = 237;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (6, 1, '0254', '3', 'Birigui');
UPDATE korva_fin.agencia SET nome = 'Birigui' WHERE sequencial_agencia = 5;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, ativa)
  VALUES (20, 6, '45678', '9', 'Conta Movimento', 1, 'S');
UPDATE korva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 10;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
  VALUES (1, 'RECEBIMENTO DE TÍTULOS', 'DEP');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
  VALUES (2, 'PAGAMENTO DE TÍTULOS', 'DEB');

-- Write-off types, each of its kind letter. Receivables: cash (D), bank deposit into the movement
-- account (B), post-dated cheque (C), conversion into a promissory note (V), payroll deduction
-- (F), cancellation (N). Payables: cash and bank payment. The demo user holds all of them.
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES (1, 'RECEBIMENTO À VISTA', 'D', 1, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, sequencial_conta_corrente,
                                  permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico)
  VALUES (2, 'DEPÓSITO BANCÁRIO', 'B', 1, 0, 20, 1, 1, 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, sequencial_conta_corrente)
  VALUES (3, 'CHEQUE PRÉ-DATADO', 'C', 1, 0, 20);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES (4, 'CONVERSÃO EM PROMISSÓRIA', 'V', 1, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES (5, 'DESCONTO EM FOLHA', 'F', 1, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES (6, 'CANCELAMENTO', 'N', 1, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES (11, 'PAGAMENTO EM DINHEIRO', 'D', 0, 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, sequencial_conta_corrente)
  VALUES (12, 'PAGAMENTO BANCÁRIO', 'B', 0, 1, 20);
INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT codigo_tipo_baixa, 'KORVA' FROM korva_fin.tipo_baixa;

-- The company's finance parameters: new payables are of the company itself; a receipt may take
-- its additions and discounts by value; the early-payment discount and the rebate are discount 1.
UPDATE korva_fin.parametros
   SET codigo_empresa_local_tit_pagar = 1, dias_vencimento_futuro_pagar = 0, obrigatorio_objeto_custo = 0,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_desconto_ate = 1,
       rec_desconto1_abatimento = 1, rec_acrescimo1_permite_valor = 1, rec_desconto1_permite_valor = 1,
       sequencial_especie_cheque = 3, obrig_aprov_receber_manuais = 0, juros_mora = 0, id_parametro = 1
 WHERE codigo_empresa = 1;

-- The company's accounting accounts of the receipts' adjustments: the fine and interest go to
-- addition 1 (interest received), other additions to 2; the early-payment discount and the rebate
-- to discount 1 (discounts granted), other discounts to 2. A receipt posts the adjustments it
-- computes to these accounts; the clerk who types addition 1 or discount 1 picks its account.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
  VALUES (8001, 1, 3301, 'JUROS RECEBIDOS');
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
  VALUES (8002, 1, 3302, 'OUTRAS RECEITAS FINANCEIRAS');
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
  VALUES (8003, 1, 4301, 'DESCONTOS CONCEDIDOS');
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
  VALUES (8004, 1, 4302, 'ABATIMENTOS CONCEDIDOS');
UPDATE korva_fin.parametros SET rec_acrescimo1 = 8001, rec_acrescimo2 = 8002, rec_desconto1 = 8003, rec_desconto2 = 8004,
                                rec_acrescimo1_permite_conta = 1, rec_desconto1_permite_conta = 1
 WHERE codigo_empresa = 1;

-- The workstations read post-dated cheques with a CMC-7 reader: the cheque editor takes bank,
-- agency, account and number from the line the reader sends or the clerk types into the bar code
-- field ("Código de Barras").
UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;

-- A receivable typed by hand carries the bank account it is collected on: the receivable screen
-- shows the account and proposes the collecting bank's default account.
UPDATE korva.config_korva SET conta_corrente_titulo_receber = 1;

-- A second sales region and salesperson (agent 5); the customers' credit situation, cities and
-- billing e-mails; both agents serve every customer, with both collection species.
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (1, 'NOROESTE', 'Noroeste');
INSERT INTO korva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'LIBERADO');
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (korva_fin.sq_cidade.NEXTVAL, 'Birigui', 'SP', 3506508);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (korva_fin.sq_cidade.NEXTVAL, 'Araçatuba', 'SP', 3502804);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (korva_fin.sq_cidade.NEXTVAL, 'Curitiba', 'PR', 4106902);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (korva_fin.sq_cidade.NEXTVAL, 'Santos', 'SP', 3548500);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (korva_fin.sq_cidade.NEXTVAL, 'Campo Grande', 'MS', 5002704);
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16200000', 1);
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16201000', 1);
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16010000', 2);
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16000000', 2);
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('80020310', 3);
UPDATE korva_fin.cliente SET sequencial_situacao_cliente = 1, e_mail_cobranca = e_mail,
                             codigo_cidade = DECODE(uf, 'PR', 3, DECODE(cidade, 'Birigui', 1, 2));
INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, fone)
  VALUES (5, 'João Vendedor Representações Ltda', 'João Vendedor', 50, '18997005555');
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
  SELECT c.codigo_cliente, r.codigo_representante FROM korva_fin.cliente c, korva_fin.representante r;
-- Maria da Silva pays only in the company's own collection (carteira): her orders take that
-- species of her own.
INSERT INTO korva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (1, 13, 1);
INSERT INTO korva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo)
  SELECT e.id_especie_cobranca, r.codigo_representante, 0 FROM korva_fin.especie_cobranca e, korva_fin.representante r;
INSERT INTO korva_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente) VALUES (1, 1);

-- The collection instructions the demo user may give.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (1, 'PROTESTAR', 1, 1);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (2, 'NÃO PROTESTAR', 0, 1);
-- Instruction 5 withdraws a receivable from the bank (the company's withdrawal instruction): its
-- boleto is then replaced by a substitute or complementary one.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, visivel_titulo_receber)
  VALUES (5, 'BAIXAR / RETIRAR DO BANCO', 0, 1);
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) SELECT codigo_instrucao, 'KORVA'
  FROM korva_fin.instrucao_cobranca;

-- Frigo Sul asks for the shipping file of its notes (layout 1) by e-mail.
UPDATE korva_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 1 WHERE codigo_cliente = 12;

-- The salesperson João Vendedor (agent 5, entity code 50), the agent Carlos Vendas (agent 3,
-- entity code 31) and the demo user work both regions, as the head office's region-filtered order
-- screens ask.
INSERT INTO korva_fin.regiao_representante (sequencial_regiao_venda, codigo_entidade, codigo_representante)
SELECT r.sequencial_regiao_venda, a.codigo_entidade, a.codigo_representante
  FROM korva_fin.regiao_venda r,
       (SELECT 50 codigo_entidade, 5 codigo_representante FROM DUAL
        UNION ALL SELECT 31, 3 FROM DUAL) a
 WHERE r.sequencial_regiao_venda IN (1, 3);
INSERT INTO korva_fin.regiao_usuario (sequencial_regiao_venda, usuario)
SELECT sequencial_regiao_venda, 'KORVA' FROM korva_fin.regiao_venda WHERE sequencial_regiao_venda IN (1, 3);

-- Bradesco numbers the boletos of each collection account on its own (numbering 'C'): the
-- collection account has the nosso-número range 1 to 99,999 the bank assigned, and the boleto
-- generation warns when fewer than 100 numbers are left.
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 237;
UPDATE korva_fin.conta_corrente SET numero_boleto = 0, nosso_numero_ini = 1, nosso_numero_fim = 99999, flag_mensagem = 1,
                                    quantidade_resta_msg = 100
 WHERE sequencial_conta_corrente = 10;

-- Banco do Brasil pays the company's suppliers electronically (its PagFor remittance), and its
-- boletos are split by the FEBRABAN layout: the typed line (layout 1) and the bar code (layout 0).
UPDATE korva_fin.banco SET remessa_pagamento_eletronico = 'PAGFOR', leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 1;
-- The keys are drawn from their sequences, so that the banks master adds types and fields after them.
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
  VALUES (korva_fin.sq_tipo_codbar.NEXTVAL, 1, 'BOLETO PADRÃO FEBRABAN', 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 2, 'MOEDA', 'Moeda', 4, 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 3, 'CAMPO_LIVRE', 'Campo livre', 5, 5);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 4, 'CAMPO_LIVRE', 'Campo livre', 11, 10);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 5, 'CAMPO_LIVRE', 'Campo livre', 22, 10);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 6, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 7, 'FATOR_VENCIMENTO', 'Fator de vencimento', 34, 4);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 1, 8, 'VALOR_DOCUMENTO', 'Valor', 38, 10);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 2, 'MOEDA', 'Moeda', 4, 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 4, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
  VALUES (korva_fin.sq_config_boleto.NEXTVAL, 1, 1, 0, 6, 'CAMPO_LIVRE', 'Campo livre', 20, 25);

-- The collection instructions screen: the bank slip is Bradesco's electronic collection; an
-- instruction moves a receivable to another collection species (given on the instructions screen
-- only), another abates a value; goods returns settle their receivables by abatement.
UPDATE korva_fin.especie_cobranca SET codigo_banco = 237, cobranca_eletronica = 1 WHERE id_especie_cobranca = 2;
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, possui_complemento,
                                          visivel_titulo_receber, gera_remessa)
  VALUES (3, 'ALTERAR ESPÉCIE DE COBRANÇA', 'I', 0, 0, 1);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento,
                                          possui_complemento, visivel_titulo_receber, gera_remessa)
  VALUES (4, 'CONCEDER ABATIMENTO', 'A', 'N', 1, 0, 1);
UPDATE korva_fin.instrucao_cobranca SET atualiza_titulo = 1 WHERE codigo_instrucao = 4;
-- Given on the receivable itself and applied to it by the database: an extension of the due date
-- (typed as a date), a discount (an amount), and the withdrawal from the bank (5, above); a
-- protest only the bank acts on.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento,
                                          possui_complemento, visivel_titulo_receber, atualiza_titulo, gera_remessa)
  VALUES (6, 'PRORROGAR VENCIMENTO', 'D', 'D', 1, 1, 1, 1);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento,
                                          possui_complemento, visivel_titulo_receber, atualiza_titulo, gera_remessa)
  VALUES (9, 'CONCEDER DESCONTO', 'T', 'N', 1, 1, 1, 1);
UPDATE korva_fin.instrucao_cobranca SET campo_modificacao = 'B', tipo_complemento = 'V', atualiza_titulo = 1,
                                        gera_remessa = 1
 WHERE codigo_instrucao = 5;
UPDATE korva_fin.instrucao_cobranca SET campo_modificacao = 'P', tipo_complemento = 'C', gera_remessa = 1
 WHERE codigo_instrucao = 1;
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario)
  SELECT codigo_instrucao, 'KORVA' FROM korva_fin.instrucao_cobranca WHERE codigo_instrucao IN (3, 4, 6, 9);
UPDATE korva_fin.parametros SET codigo_instrucao_parcial = 4, codigo_instrucao_integral = 4,
                                instrucao_parcial_deposito = 4, instrucao_integral_deposito = 4,
                                classificacao_sem_envio = 4, classificacao_com_envio = 4,
                                devolucao_outra_venda_c_envio = 4, devolucao_outra_venda_s_envio = 4
 WHERE codigo_empresa = 1;

-- Occurrence kinds of payables: an extension of the due date (typed as a date), a change of the
-- title number (starting from the payable's), a contact with the supplier (no complement) and an
-- abatement (an amount that updates the payable and that the payment receipts count as paid).
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
  VALUES (1, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'D', NULL, NULL, 0);
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
  VALUES (2, 'ALTERAÇÃO DO NÚMERO DO TÍTULO', 1, 'C', 'U', NULL, 0);
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
  VALUES (3, 'CONTATO COM O FORNECEDOR', 0, NULL, NULL, NULL, 0);
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
  VALUES (4, 'ABATIMENTO', 1, 'N', 'A', 'A', 1);
-- A payment the treasury made without a bank movement (an amount that the database adds to the
-- payable's paid value, settling it once paid in full; the payment receipts list it).
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
  VALUES (5, 'PAGAMENTO EFETUADO', 1, 'N', 'A', NULL, 1);

-- Receipts of payments of payables are printed in layout B.
UPDATE korva.config_korva SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B';

-- Movement species (deposits are credits, payments debits) and the financial products the banks
-- may offer.
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'DEPÓSITO', 'C');
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEB', 'DÉBITO', 'D');
INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (1, 'COBRANÇA REGISTRADA');
INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (2, 'PAGAMENTO A FORNECEDORES');

-- Sicoob, registered for electronic payments (its PagFor remittance in CNAB 240), with its
-- payment kinds and transfer purposes as the bank's views give them.
INSERT INTO korva_fin.banco (codigo_banco, nome, nome_banco, remessa_pagamento_eletronico, leiaute_pagfor)
  VALUES (756, 'Sicoob', 'Sicoob', 'PAGFOR', 'CNAB 240');
INSERT INTO korva_fin.v_descricao_modalidade_pagto (modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao)
SELECT k.modalidade, k.descricao, 756, k.tipo, 0
  FROM (SELECT '01' modalidade, 'Crédito em Conta Corrente' descricao, 'CREDITO' tipo FROM DUAL
        UNION ALL SELECT '03', 'DOC', 'CREDITO' FROM DUAL
        UNION ALL SELECT '41', 'TED - Outra Titularidade', 'CREDITO' FROM DUAL
        UNION ALL SELECT '43', 'TED - Mesma Titularidade', 'CREDITO' FROM DUAL
        UNION ALL SELECT '30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO' FROM DUAL
        UNION ALL SELECT '31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO' FROM DUAL
        UNION ALL SELECT '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CONTAS' FROM DUAL
        UNION ALL SELECT '16', 'Tributo - DARF Normal', 'TRIBUTO' FROM DUAL
        UNION ALL SELECT '17', 'Tributo - GPS (Guia da Previdência Social)', 'TRIBUTO' FROM DUAL
        UNION ALL SELECT '18', 'Tributo - DARF Simples', 'TRIBUTO' FROM DUAL) k;
INSERT INTO korva_fin.v_finalidade_doc_pagto (finalidade_doc, descricao_finalidade_doc, codigo_banco)
SELECT f.finalidade, f.descricao, 756
  FROM (SELECT '3' finalidade, 'Liquidação de Títulos' descricao FROM DUAL
        UNION ALL SELECT '20', 'Pagamento a Fornecedores' FROM DUAL
        UNION ALL SELECT '22', 'Pagamento de Contas, Tributos e Impostos' FROM DUAL) f;
INSERT INTO korva_fin.v_finalidade_ted_pagto (finalidade_ted, descricao_finalidade_ted, codigo_banco)
  VALUES ('5', 'Pagamento a Fornecedores', 756);
INSERT INTO korva_fin.v_comp_tipo_servico_pagto (comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco)
  VALUES ('01', 'Crédito em Conta Corrente', 756);

-- The company's login at the bank's boleto registration web service: the stand-in korva-host
-- boleto-service serves on this machine (scripts/demo writes the port it listens on; the
-- integrator's CNPJ and token are the demo's own).
INSERT INTO korva_fin.parametros_plugboleto (url_registro, url_impressao, cnpj_sh, token_sh, cnpj_cedente)
  VALUES ('http://127.0.0.1:18470', 'http://127.0.0.1:18470', '11222333000181', '64656d6f6e7374726163616f6b6f7276',
          '11222333000181');

-- Santander collects the company's registered boletos: its collection account's boletos are
-- registered at the bank through the registration web service above and printed from the PDF the
-- service renders (remittance type 'PA'), never generated here. The bank numbers them per account
-- within the range 50,000 to 59,999 it assigned, from its start. A receivable of the species
-- "Boleto registrado" is collected on that account.
INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, tipo_numeracao_boleto)
  VALUES (33, 'Santander', 11, 'N', 'C');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (7, 33, '0912', '3', 'Birigui');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca, tipo_remessa,
                                      nosso_numero_ini, nosso_numero_fim)
  VALUES (11, 7, '13000456', '7', 'Cobrança Registrada Santander', 1, '2345678', '9', 'N', 'PA', 50000, 59999);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira, sequencial_especie_titulo,
                                        codigo_empenho, codigo_banco, cobranca_eletronica, codigo_forma_pgto_sefaz)
  VALUES (3, 'CO', 'Boleto registrado', '09', 1, 3101, 33, 1, '15');
INSERT INTO korva_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca, codigo_empresa) VALUES (11, 3, 1);
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
                                          versao_patch, homologado, versao_chave_boleto)
  VALUES (2, 11, 3, '1', 1, 1);

-- Sicoob also collects boletos, which the boleto component CobreBemX prints (UTILIZA_COBREBEMX = 1):
-- its collection account (the cooperative's client 1234567) numbers them on its own within the
-- range the bank assigned, in wallet 1, modality 01, and the bank's payer's receipt is its own HTML
-- (the component's field tags in it). The component's images folder is imagens_cobrebemx/ of the
-- folder the program runs in, where it looks for the logo BannerCBX.gif (none there: the boleto
-- prints without it). A receivable of the species "Boleto Sicoob" is collected on that account.
-- The company prints its boletos on plain paper (the laser run of the invoiced notes' boleto
-- dialog).
UPDATE korva_fin.banco SET sequencial_conta_corrente = 12, numero_documento_boleto = 'N', tipo_numeracao_boleto = 'C',
                           html_boleto_cobrebemx =
          '<table width="100%" cellspacing="0" cellpadding="3" border="1">' ||
          '<tr><td colspan="3" style="font-size:12pt"><b>{{NomeBanco}} {{Banco}}</b> &mdash; Recibo do Pagador</td></tr>' ||
          '<tr><td width="50%">Beneficiário<br><b>{{Cedente}}</b></td>' ||
          '<td>Agência / Código do Beneficiário<br>{{AgenciaCodigoCedente}}</td>' ||
          '<td>Nosso Número<br>{{NossoNumero}}</td></tr>' ||
          '<tr><td>Pagador<br><b>{{NomeSacado}}</b> ({{DocumentoSacado}})<br>' ||
          '{{EnderecoSacado}} - {{BairroSacado}}<br>{{CepSacado}} {{CidadeSacado}} - {{EstadoSacado}}</td>' ||
          '<td>Documento {{NumeroDocumento}}<br>Emissão {{DataDocumento}}</td>' ||
          '<td>Vencimento <b>{{DataVencimento}}</b><br>Valor R$ <b>{{ValorDocumento}}</b></td></tr>' ||
          '<tr><td colspan="3">{{InstrucoesCaixa}}</td></tr>' ||
          '<tr><td colspan="3" style="font-size:8pt">Pague pelo código de barras abaixo: {{LinhaDigitavel}}</td></tr>' ||
          '</table>'
 WHERE codigo_banco = 756;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (8, 756, '3069', 'Birigui');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca, utiliza_cobrebemx,
                                      numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem,
                                      quantidade_resta_msg, ativa)
  VALUES (12, 8, '78901', '2', 'Cobrança Sicoob', 1, '1234567', '0', 'N', 1, 0, 1, 9999999, 1, 100, 'S');
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES ('1', '1', 'DM', 0);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira, sequencial_especie_titulo,
                                        codigo_empenho, codigo_banco, codigo_forma_pgto_sefaz)
  VALUES (4, 'CO', 'Boleto Sicoob', '1', 1, 3101, 756, '15');
INSERT INTO korva_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca, codigo_empresa) VALUES (12, 4, 1);
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
                                          versao_patch, homologado, versao_chave_boleto)
  VALUES (3, 12, 4, '1', 1, 1);
UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = 'imagens_cobrebemx/', imprime_boleto_laser = 1
 WHERE codigo_empresa = 1;
