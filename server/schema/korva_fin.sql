-- Schema KORVA_FIN: receivables, payables and their parameters.

-- Financial parameters, one row per company. enviar_email_boleto: 1 mails the boletos of
-- authorised notes.
CREATE TABLE korva_fin.parametros (
  codigo_empresa      NUMBER(6) NOT NULL,
  enviar_email_boleto NUMBER(1),
  CONSTRAINT pk_parametros_fin PRIMARY KEY (codigo_empresa)
);

-- Collection species: tipo 'CO' boleto, 'CA' duplicata.
CREATE TABLE korva_fin.especie_cobranca (
  id_especie_cobranca NUMBER(10) NOT NULL,
  tipo                VARCHAR2(2),
  CONSTRAINT pk_especie_cobranca PRIMARY KEY (id_especie_cobranca)
);

-- Customers: each is an entity (id_entidade) with its billing address and document data.
-- tipo_pessoa 'J' company, 'E' foreign, anything else a person; cgc the document as stored.
CREATE TABLE korva_fin.cliente (
  codigo_cliente           NUMBER(10) NOT NULL,
  id_entidade              NUMBER(10),
  sequencial_modelo_rotulo NUMBER(10),
  sequencial_regiao_venda  NUMBER(10),
  razao_social             VARCHAR2(100),
  nome_fantazia            VARCHAR2(100),
  e_mail                   VARCHAR2(200),
  fax                      VARCHAR2(20),
  cep_cobranca             VARCHAR2(10),
  cidade_cobranca          VARCHAR2(60),
  caixa_postal             VARCHAR2(20),
  endereco_cobranca        VARCHAR2(100),
  numero_cobranca          VARCHAR2(10),
  bairro_cobranca          VARCHAR2(60),
  uf_cobranca              VARCHAR2(2),
  e_mail_cobranca          VARCHAR2(200),
  fone_cobranca            VARCHAR2(20),
  fax_cobranca             VARCHAR2(20),
  caixa_postal_cobranca    VARCHAR2(20),
  tipo_pessoa              VARCHAR2(1),
  cgc                      VARCHAR2(18),
  cgc_matriz               VARCHAR2(18),
  codigo_conta_contabil    VARCHAR2(30),
  suframa                  VARCHAR2(20),
  limite_credito           NUMBER(15,2),
  ponto_referencia         VARCHAR2(200),
  CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente)
);

-- Customer types (the customer's line of business as printed).
CREATE TABLE korva_fin.tipo_cliente (
  sequencial_tipo_cliente NUMBER(10) NOT NULL,
  descricao               VARCHAR2(60),
  CONSTRAINT pk_tipo_cliente PRIMARY KEY (sequencial_tipo_cliente)
);

-- Cities and the postal codes that lie in them.
CREATE TABLE korva_fin.cidade (
  id_cidade NUMBER(10) NOT NULL,
  descricao VARCHAR2(60),
  uf        VARCHAR2(2),
  CONSTRAINT pk_cidade PRIMARY KEY (id_cidade)
);

CREATE TABLE korva_fin.cep (
  cep           VARCHAR2(10) NOT NULL,
  codigo_cidade NUMBER(10),
  CONSTRAINT pk_cep PRIMARY KEY (cep)
);

-- Receivables and the notes they belong to. numero_titulo is the note number followed by the
-- instalment suffix from its '-' ("4567-2").
CREATE TABLE korva_fin.titulo_receber (
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  numero_titulo             VARCHAR2(30),
  CONSTRAINT pk_titulo_receber PRIMARY KEY (sequencial_titulo_receber)
);

CREATE TABLE korva_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  sequencial_nota_saida     NUMBER(10)
);

-- Customers' own address and registration as the manual invoices show them (the billing
-- address is above): street and number, district, city, postal code, state, state
-- registration, SUFRAMA validity and whether the customer is a public body.
ALTER TABLE korva_fin.cliente ADD (
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  bairro                VARCHAR2(60),
  cidade                VARCHAR2(60),
  cep                   VARCHAR2(10),
  uf                    VARCHAR2(2),
  inscricao_estadual    VARCHAR2(20),
  data_validade_suframa DATE,
  orgao_publico         NUMBER(1)
);

ALTER TABLE korva_fin.especie_cobranca ADD descricao VARCHAR2(60);

-- Currency indexes (the note's currency).
CREATE TABLE korva_fin.indice (
  codigo_indice NUMBER(10) NOT NULL,
  descricao     VARCHAR2(60),
  CONSTRAINT pk_indice PRIMARY KEY (codigo_indice)
);

-- Points of sale (fiscal-coupon equipment) whose coupons a manual invoice may refer to.
CREATE TABLE korva_fin.pdv (
  sequencial_pdv NUMBER(10) NOT NULL,
  codigo_pdv     VARCHAR2(20),
  nome_pdv       VARCHAR2(60),
  CONSTRAINT pk_pdv PRIMARY KEY (sequencial_pdv)
);

-- Customers in the simplified tax regime (optante_simples 1) and final consumers
-- (consumidor_final 1), as a return note classifies them.
ALTER TABLE korva_fin.cliente ADD (
  optante_simples  NUMBER(1),
  consumidor_final NUMBER(1)
);

-- ---------------------------------------------------------------------------------------------
-- Payables (títulos a pagar) and what their list and record read.

-- Title species (DUP, TIT, ...) and the species each database user may use.
CREATE TABLE korva_fin.especie_titulo (
  sequencial_especie_titulo NUMBER(10) NOT NULL,
  codigo_especie            VARCHAR2(10),
  descricao                 VARCHAR2(60),
  CONSTRAINT pk_especie_titulo PRIMARY KEY (sequencial_especie_titulo)
);

CREATE TABLE korva_fin.especie_titulo_usuario (
  id_especie_titulo NUMBER(10) NOT NULL,
  usuario           VARCHAR2(30) NOT NULL
);

-- Banks.
CREATE TABLE korva_fin.banco (
  codigo_banco NUMBER(5) NOT NULL,
  nome_banco   VARCHAR2(60),
  CONSTRAINT pk_banco PRIMARY KEY (codigo_banco)
);

-- Currency symbol and display mask of an index, and its value per day (korva_fin.valor_indice).
ALTER TABLE korva_fin.indice ADD (
  cifra   VARCHAR2(10),
  mascara VARCHAR2(30)
);

CREATE TABLE korva_fin.indice_valor (
  codigo_indice NUMBER(10) NOT NULL,
  data          DATE NOT NULL,
  valor         NUMBER(15,6),
  CONSTRAINT pk_indice_valor PRIMARY KEY (codigo_indice, data)
);

-- Payables parameters of a company: the default collection place of new payables, the most days
-- a due date may lie after the emission (0: no limit) and whether approved or vistado payables
-- may be altered (altera_titulo_pagar not 0).
ALTER TABLE korva_fin.parametros ADD (
  codigo_empresa_local_tit_pagar NUMBER(6),
  dias_vencimento_futuro_pagar   NUMBER(5),
  altera_titulo_pagar            NUMBER(1)
);

-- Payables: one row per amount owed by a company (origin letters M, T, A, D, P, C, O, L;
-- approval N pending, V vistado, A approved, R not approved; data_baixa null while open).
CREATE TABLE korva_fin.titulo_pagar (
  sequencial_titulo_pagar       NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6),
  codigo_empresa_local          NUMBER(6),
  codigo_fornecedor             NUMBER(10),
  codigo_cliente                NUMBER(10),
  codigo_favorecido             NUMBER(10),
  id_conta_corrente_entidade    NUMBER(10),
  razao_social_favorecido       VARCHAR2(100),
  tipo_pessoa_favorecido        VARCHAR2(1),
  cnpj_cpf_favorecido           VARCHAR2(18),
  numero_titulo                 VARCHAR2(30),
  numero_titulo_banco           VARCHAR2(30),
  sequencial_especie_titulo     NUMBER(10),
  origem                        VARCHAR2(1),
  data_emissao                  DATE,
  data_vencimento_original      DATE,
  data_vencimento               DATE,
  valor                         NUMBER(15,2),
  codigo_indice                 NUMBER(10),
  juros_multa                   NUMBER(9,4),
  juros_mora                    NUMBER(9,4),
  multa                         NUMBER(15,2),
  mora_diaria                   NUMBER(15,2),
  valor_juros                   NUMBER(15,2),
  desconto                      NUMBER(15,2),
  data_desconto                 DATE,
  tipo_desconto                 VARCHAR2(1),
  desconto_diario               NUMBER(15,2),
  abatimento                    NUMBER(15,2),
  despesas                      NUMBER(15,2),
  valor_pago                    NUMBER(15,2),
  data_baixa                    DATE,
  usuario_baixa                 VARCHAR2(30),
  codigo_tipo_baixa             NUMBER(5),
  justificativa                 VARCHAR2(4000),
  observacao                    VARCHAR2(4000),
  codigo_objeto_custo           NUMBER(10),
  codigo_empenho                NUMBER(10),
  codigo_banco                  NUMBER(5),
  codigo_banco_fornecedor       VARCHAR2(5),
  codigo_agencia_fornecedor     VARCHAR2(10),
  digito_agencia_fornecedor     VARCHAR2(2),
  conta_corrente_fornecedor     VARCHAR2(20),
  digito_conta_fornecedor       VARCHAR2(2),
  tipo_conta                    VARCHAR2(2),
  modalidade_pagamento          VARCHAR2(2),
  campo_livre                   VARCHAR2(30),
  nosso_numero                  VARCHAR2(30),
  ano_nosso_numero              VARCHAR2(4),
  carteira                      VARCHAR2(5),
  fator_vencimento              VARCHAR2(4),
  digito_codigo_barra           VARCHAR2(1),
  valor_documento               NUMBER(15,2),
  instrucao                     VARCHAR2(100),
  finalidade_doc                VARCHAR2(5),
  tipo_documento                VARCHAR2(5),
  taxa_boleto                   NUMBER(15,2),
  valor_carteira                NUMBER(15,2),
  status_pagfor                 VARCHAR2(2),
  data_baixa_pagfor             DATE,
  observacao_pagfor             VARCHAR2(4000),
  situacao_aprovacao            VARCHAR2(1),
  usuario_aprovacao_pagto       VARCHAR2(30),
  data_aprovacao_pagto          DATE,
  usuario_criacao               VARCHAR2(30),
  codigo_usuario                NUMBER(10),
  data_criacao                  DATE,
  documento                     VARCHAR2(30),
  id_contrato                   NUMBER(10),
  id_contrato_cambio            NUMBER(10),
  data_fechamento_cambio        DATE,
  valor_fechamento_cambio       NUMBER(15,4),
  sequencial_nota_entrada       NUMBER(10),
  sequencial_tributacao_entrada NUMBER(10),
  id_boletim_ocorrencia_dev     NUMBER(10),
  id_boletim_ocorrencia_gnre    NUMBER(10),
  id_cte_viagem                 NUMBER(10),
  id_adiantamento_fornecedor    NUMBER(10),
  sequencial_romaneio           NUMBER(10),
  compra_gado_aprovada          NUMBER(1),
  pedido_cheque                 NUMBER(1),
  finalidade_cheque             VARCHAR2(100),
  finalidade_titulo             VARCHAR2(100),
  codigo_representante          NUMBER(10),
  numero_recno_dataflex         NUMBER(10),
  usuario_redirecionamento      VARCHAR2(30),
  data_redirecionamento         DATE,
  data_integracao               DATE,
  data_envio                    DATE,
  excluir_fluxo_caixa           NUMBER(1),
  id_integracao_contabil        NUMBER(10),
  titulo_icms_frete             NUMBER(1),
  pagamento_antecipado_liberado NUMBER(1),
  CONSTRAINT pk_titulo_pagar PRIMARY KEY (sequencial_titulo_pagar)
);

CREATE SEQUENCE korva_fin.sq_titulo_pagar START WITH 1 INCREMENT BY 1 NOCACHE;

-- Payables with their currency's symbol, as an inbound invoice lists them.
CREATE VIEW korva_fin.v_titulo_pagar AS
  SELECT tp.sequencial_titulo_pagar, tp.numero_titulo, tp.data_emissao, tp.data_vencimento, tp.origem,
         tp.sequencial_tributacao_entrada, tp.sequencial_nota_entrada, tp.codigo_empresa, tp.codigo_fornecedor,
         tp.codigo_indice, tp.valor, tp.valor_pago, tp.despesas, tp.abatimento, tp.desconto, tp.multa,
         tp.mora_diaria, tp.data_baixa, i.cifra
    FROM korva_fin.titulo_pagar tp, korva_fin.indice i
   WHERE i.codigo_indice (+) = tp.codigo_indice;

-- Approval history of payables: tipo V visto, A approval, R rejection.
CREATE TABLE korva_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao NUMBER(10),
  sequencial_titulo_pagar   NUMBER(10) NOT NULL,
  tipo                      VARCHAR2(1),
  usuario                   VARCHAR2(30),
  data                      DATE
);

-- Items of electronic-payment files; retorno null while the bank's return is pending.
CREATE TABLE korva_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico NUMBER(10),
  sequencial_titulo_pagar      NUMBER(10),
  retorno                      VARCHAR2(10)
);

-- Payment modality rows of a payable (one or more per payable).
CREATE TABLE korva_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade NUMBER(10) NOT NULL,
  sequencial_titulo_pagar    NUMBER(10) NOT NULL,
  descricao_modalidade       VARCHAR2(100),
  CONSTRAINT pk_titulo_pagar_modalidade PRIMARY KEY (id_titulo_pagar_modalidade)
);

-- Bank agencies, current accounts and their movements.
CREATE TABLE korva_fin.agencia (
  sequencial_agencia NUMBER(10) NOT NULL,
  codigo_banco       NUMBER(5),
  codigo_agencia     VARCHAR2(10),
  digito_agencia     VARCHAR2(2),
  CONSTRAINT pk_agencia PRIMARY KEY (sequencial_agencia)
);

CREATE TABLE korva_fin.conta_corrente (
  sequencial_conta_corrente NUMBER(10) NOT NULL,
  sequencial_agencia        NUMBER(10),
  numero_conta              VARCHAR2(20),
  digito_conta              VARCHAR2(2),
  CONSTRAINT pk_conta_corrente PRIMARY KEY (sequencial_conta_corrente)
);

-- Bank movements: especie the movement's kind code, situacao 'C' reconciled.
CREATE TABLE korva_fin.movimento_bancario (
  id_movimento_bancario     NUMBER(10) NOT NULL,
  sequencial_conta_corrente NUMBER(10),
  especie                   VARCHAR2(10),
  documento                 VARCHAR2(30),
  situacao                  VARCHAR2(1),
  CONSTRAINT pk_movimento_bancario PRIMARY KEY (id_movimento_bancario)
);

-- Payments of payables (net value valor_liquido) and write-off types.
CREATE TABLE korva_fin.pagamento_titulo (
  id_pagamento_titulo     NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  id_movimento_bancario   NUMBER(10),
  codigo_tipo_baixa       NUMBER(5),
  data                    DATE,
  valor_liquido           NUMBER(15,2),
  CONSTRAINT pk_pagamento_titulo PRIMARY KEY (id_pagamento_titulo)
);

CREATE TABLE korva_fin.tipo_baixa (
  codigo_tipo_baixa NUMBER(5) NOT NULL,
  descricao         VARCHAR2(60),
  pagar             NUMBER(1),
  tipo              VARCHAR2(1),
  CONSTRAINT pk_tipo_baixa PRIMARY KEY (codigo_tipo_baixa)
);

-- Exchange contracts of payables in a foreign currency.
CREATE TABLE korva_fin.contrato_cambio (
  id_contrato_cambio      NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10),
  valor_cambio            NUMBER(15,6),
  CONSTRAINT pk_contrato_cambio PRIMARY KEY (id_contrato_cambio)
);

-- Bank accounts an entity keeps for a favoured entity (who receives its payments).
CREATE TABLE korva_fin.conta_corrente_entidade (
  id_conta_corrente_entidade NUMBER(10) NOT NULL,
  id_entidade                NUMBER(10),
  id_entidade_favorecido     NUMBER(10),
  codigo_banco               NUMBER(5),
  agencia                    VARCHAR2(10),
  digito_agencia             VARCHAR2(2),
  conta                      VARCHAR2(20),
  digito_conta               VARCHAR2(2),
  tipo_pessoa                VARCHAR2(1),
  cgc                        VARCHAR2(18),
  CONSTRAINT pk_conta_corrente_entidade PRIMARY KEY (id_conta_corrente_entidade)
);

-- Occurrence types of payables and the occurrences recorded on them.
-- A kind takes a complement when complemento is 1, of the type tipo_complemento ('D' date, 'C'
-- text, 'N' number, 'V', 'U'); atualiza_titulo 1 kinds change the payable on the database side.
CREATE TABLE korva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  tipo_complemento    VARCHAR2(1),
  campo_modificacao   VARCHAR2(1),
  tipo_modificacao    VARCHAR2(1),
  atualiza_titulo     NUMBER(1),
  complemento         NUMBER(1),
  CONSTRAINT pk_ocorrencia_pagar PRIMARY KEY (id_ocorrencia_pagar)
);

-- The users a kind is restricted to: a kind without rows here is open to every user.
CREATE TABLE korva_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar NUMBER(10) NOT NULL,
  usuario             VARCHAR2(30) NOT NULL
);

-- An occurrence generated from an inbound invoice carries the invoice and its origin.
CREATE TABLE korva_fin.historico_ocorrencia (
  id_historico_ocorrencia NUMBER(10),
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  id_ocorrencia_pagar     NUMBER(10),
  complemento             VARCHAR2(100),
  data                    DATE,
  usuario                 VARCHAR2(30),
  observacao              VARCHAR2(4000),
  data_criacao            DATE,
  sequencial_nota_entrada NUMBER(10),
  origem                  VARCHAR2(1)
);
CREATE SEQUENCE korva_fin.sq_historico_ocorrencia START WITH 1 INCREMENT BY 1 NOCACHE;

-- Occurrences that belong to a logistics occurrence (managed from that screen).
CREATE TABLE korva_fin.ocorrencia_logistica (
  id_ocorrencia_logistica NUMBER(10) NOT NULL,
  id_historico_ocorrencia NUMBER(10)
);

-- The files attached to a payable, stored whole.
CREATE TABLE korva_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  descricao               VARCHAR2(250),
  nome_arquivo            VARCHAR2(255),
  arquivo                 BLOB,
  CONSTRAINT pk_titulo_pagar_anexos PRIMARY KEY (id_titulo_pagar_anexos)
);
CREATE SEQUENCE korva_fin.sq_titulo_pagar_anexos START WITH 1 INCREMENT BY 1 NOCACHE;

-- Contracts (tipo_contrato.tipo 'FO', 'DP', 'CG' for supplier contracts).
CREATE TABLE korva_fin.tipo_contrato (
  id_tipo_contrato NUMBER(10) NOT NULL,
  descricao        VARCHAR2(60),
  tipo             VARCHAR2(2),
  CONSTRAINT pk_tipo_contrato PRIMARY KEY (id_tipo_contrato)
);

CREATE TABLE korva_fin.contrato (
  id_contrato       NUMBER(10) NOT NULL,
  id_tipo_contrato  NUMBER(10),
  codigo_fornecedor NUMBER(10),
  CONSTRAINT pk_contrato PRIMARY KEY (id_contrato)
);

-- The supplier a contract type's titles go to when its contract names none.
ALTER TABLE korva_fin.tipo_contrato ADD codigo_fornecedor_tit NUMBER(10);

-- A contract's company, issue and due dates and value, as the payable's contract search lists them.
ALTER TABLE korva_fin.contrato ADD (
  codigo_empresa  NUMBER(6),
  data            DATE,
  data_vencimento DATE,
  valor           NUMBER(15,2)
);

-- The order a receivable belongs to (the note's order, while the relation names no note).
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD sequencial_pedido NUMBER(10);

-- ---------------------------------------------------------------------------------------------
-- Receivables (títulos a receber) and what their list and record read.

-- A receivable: an amount a customer owes a company. origem D miscellaneous, P forecast,
-- F invoicing, T contract, A advance, M monthly fee, O conversion; manual 1 typed by hand;
-- situacao_aprovacao P pending (in edition), N awaiting approval, A or null approved,
-- R rejected; data_baixa null while open. The receivable screens do not write the approval state
-- nor who created the row and when: the database does (a new row is in edition, by the connected
-- user, now); the packages that generate approved receivables write 'A' themselves.
ALTER TABLE korva_fin.titulo_receber ADD (
  codigo_empresa              NUMBER(6),
  codigo_empresa_local        NUMBER(6),
  codigo_cliente              NUMBER(10),
  codigo_cliente_emitente     NUMBER(10),
  codigo_cedente              NUMBER(10),
  codigo_representante        NUMBER(10),
  codigo_representante_baixa  NUMBER(10),
  comissao                    NUMBER(15,2),
  data_comissao               DATE,
  codigo_empenho              NUMBER(10),
  codigo_objeto_custo         NUMBER(10),
  sequencial_especie_titulo   NUMBER(10),
  id_especie_cobranca         NUMBER(10),
  numero_titulo_banco         VARCHAR2(30),
  origem                      VARCHAR2(1),
  manual                      NUMBER(1),
  data_emissao                DATE,
  data_vencimento_original    DATE,
  data_vencimento             DATE,
  data_desconto               DATE,
  multa                       NUMBER(15,2),
  mora_diaria                 NUMBER(15,4),
  desconto                    NUMBER(15,2),
  abatimento                  NUMBER(15,2),
  despesas                    NUMBER(15,2),
  valor_recebido              NUMBER(15,2),
  data_baixa                  DATE,
  usuario_baixa               VARCHAR2(30),
  codigo_tipo_baixa           NUMBER(5),
  justificativa               VARCHAR2(4000),
  codigo_indice               NUMBER(10),
  codigo_indice_lucro_perda   NUMBER(10),
  valor_lucro_perda           NUMBER(15,2),
  data_lucro_perda            DATE,
  data_fechamento_cambio      DATE,
  valor_fechamento_cambio     NUMBER(15,4),
  valor_cambio_faturamento    NUMBER(15,6),
  codigo_banco                NUMBER(5),
  sequencial_conta_corrente   NUMBER(10),
  banco_correspondente        NUMBER(5),
  seq_conta_correspondente    NUMBER(10),
  sequencial_bordero          NUMBER(10),
  sequencial_cobranca         NUMBER(10),
  numero_cobranca             NUMBER(10),
  sequencial_ad               NUMBER(10),
  sequencial_nota_saida       NUMBER(10),
  sequencial_transportadora   NUMBER(10),
  sequencial_romaneio         NUMBER(10),
  id_contrato                 NUMBER(10),
  sequencial_titulo_anterior  NUMBER(10),
  usuario_reabertura          NUMBER(10),
  data_reabertura             DATE,
  termo_responsabilidade      NUMBER(15,2),
  numero_recno_dataflex       NUMBER(10),
  data_integracao             DATE,
  observacao                  VARCHAR2(4000),
  situacao_aprovacao          VARCHAR2(1) DEFAULT 'P',
  usuario_criacao             VARCHAR2(30) DEFAULT USER,
  data_criacao                DATE DEFAULT SYSDATE,
  usuario_aprovacao           VARCHAR2(30),
  data_aprovacao              DATE,
  retornado_carteira_cobranca NUMBER(1)
);

CREATE SEQUENCE korva_fin.sq_titulo_receber START WITH 1 INCREMENT BY 1 NOCACHE;

-- The key of a receivable's link to its note (and order).
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD sequencial_relacionamento NUMBER(10);

CREATE SEQUENCE korva_fin.sq_relacionamento_titulo_receb START WITH 1 INCREMENT BY 1 NOCACHE;

-- Agents (sales representatives as the finance screens name them), each an entity.
CREATE TABLE korva_fin.representante (
  codigo_representante NUMBER(10) NOT NULL,
  razao_social         VARCHAR2(100),
  id_entidade          NUMBER(10),
  CONSTRAINT pk_representante_fin PRIMARY KEY (codigo_representante)
);

-- Bank names, a bank's default current account and whether it collects through a correspondent
-- bank (banco_correspondente 1); account names, their company, active flag (ativa 'S'/'N') and
-- correspondent account; agency names.
ALTER TABLE korva_fin.banco ADD (
  nome                      VARCHAR2(60),
  sequencial_conta_corrente NUMBER(10),
  banco_correspondente      NUMBER(1)
);

ALTER TABLE korva_fin.conta_corrente ADD (
  nome                     VARCHAR2(60),
  codigo_empresa           NUMBER(6),
  seq_conta_correspondente NUMBER(10),
  ativa                    VARCHAR2(1)
);

ALTER TABLE korva_fin.agencia ADD nome VARCHAR2(60);

-- Whether a receivable of the company must name a cost object (1).
ALTER TABLE korva_fin.parametros ADD obrigatorio_objeto_custo NUMBER(1);

-- Boleto files produced for a receivable (origem M finance, A sales) and the problems met while
-- producing boletos in a batch.
CREATE TABLE korva_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  origem                    VARCHAR2(1),
  justificativa             VARCHAR2(4000),
  nome_arquivo              VARCHAR2(200),
  arquivo                   BLOB,
  data_criacao              DATE,
  CONSTRAINT pk_titulo_receber_boleto PRIMARY KEY (id_titulo_receber_boleto)
);

CREATE TABLE korva_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia NUMBER(10) NOT NULL,
  sequencial_titulo_receber      NUMBER(10) NOT NULL,
  mensagem                       VARCHAR2(4000),
  data                           DATE,
  CONSTRAINT pk_titulo_receb_inconsistencia PRIMARY KEY (id_titulo_receb_inconsistencia)
);

-- Supplier advances: the advance payable, the receivables that reimburse it, and what was
-- compensated of the advance payable.
CREATE TABLE korva_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor NUMBER(10) NOT NULL,
  sequencial_titulo_pagar    NUMBER(10),
  CONSTRAINT pk_adiantamento_fornecedor PRIMARY KEY (id_adiantamento_fornecedor)
);

CREATE TABLE korva_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor NUMBER(10) NOT NULL,
  sequencial_titulo_receber  NUMBER(10) NOT NULL
);

CREATE TABLE korva_fin.compensacao_adiantamento (
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  valor                   NUMBER(15,2)
);

-- A receivable's amount.
ALTER TABLE korva_fin.titulo_receber ADD valor NUMBER(15,2);

-- The amount of a supplier advance and the day it was created (the refund limit of its
-- receivables).
ALTER TABLE korva_fin.adiantamento_fornecedor ADD (
  valor_adiantamento NUMBER(15,2),
  data_criacao       DATE
);

-- A contract's description.
ALTER TABLE korva_fin.contrato ADD descricao VARCHAR2(250);

-- Cost lines of a payable: its value distributed by commitment (empenho) and cost object.
CREATE TABLE korva_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  codigo_objeto_custo     NUMBER(10),
  codigo_empenho          NUMBER(10),
  valor                   NUMBER(15,2),
  origem                  VARCHAR2(1),
  observacao              VARCHAR2(4000),
  id_historico            NUMBER(10),
  CONSTRAINT pk_custo_titulo_pagar PRIMARY KEY (id_custo_titulo_pagar)
);

CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar START WITH 1 INCREMENT BY 1 NOCACHE;

-- ---------------------------------------------------------------------------------------------
-- What the order header rules read of customers, agents, regions and collection species.

-- Customers' situation (which payment conditions they may use) and cities' IBGE codes.
ALTER TABLE korva_fin.cliente ADD sequencial_situacao_cliente NUMBER(10);
ALTER TABLE korva_fin.cidade ADD codigo_municipio_ibge NUMBER(7);

-- Sales regions (with their sales sector), the users who work each region, the agents who serve
-- it (by entity code) and the collection species it allows (none listed: any).
CREATE TABLE korva_fin.regiao_venda (
  sequencial_regiao_venda NUMBER(10) NOT NULL,
  descricao               VARCHAR2(60),
  sequencial_setor_venda  NUMBER(10),
  CONSTRAINT pk_regiao_venda PRIMARY KEY (sequencial_regiao_venda)
);

CREATE TABLE korva_fin.regiao_usuario (
  sequencial_regiao_venda NUMBER(10) NOT NULL,
  usuario                 VARCHAR2(30) NOT NULL
);

CREATE TABLE korva_fin.regiao_representante (
  sequencial_regiao_venda NUMBER(10) NOT NULL,
  codigo_entidade         NUMBER(10) NOT NULL
);

-- The agent of a region by its agent code, as the order's agent and client searches join it.
ALTER TABLE korva_fin.regiao_representante ADD codigo_representante NUMBER(10);

CREATE TABLE korva_fin.regiao_especie_cobranca (
  sequencial_regiao_venda NUMBER(10) NOT NULL,
  id_especie_cobranca     NUMBER(10) NOT NULL
);

-- Block history of customers: tipo 'B' blocked (else released); tipo_motivo 7 a block for
-- inactivity at SEFAZ. A customer's state is its latest row (greatest data, then greatest id).
CREATE TABLE korva_fin.historico_bloqueio_cliente (
  id_historico_bloqueio NUMBER(10) NOT NULL,
  codigo_cliente        NUMBER(10) NOT NULL,
  data                  DATE,
  motivo                VARCHAR2(200),
  tipo                  VARCHAR2(1),
  tipo_motivo           NUMBER(3),
  usuario               VARCHAR2(30),
  CONSTRAINT pk_historico_bloqueio_cliente PRIMARY KEY (id_historico_bloqueio)
);

CREATE SEQUENCE korva_fin.sq_historico_bloqueio_cliente START WITH 1 INCREMENT BY 1 NOCACHE;

-- The agents a customer buys through and the price tables linked to a customer.
CREATE TABLE korva_fin.cliente_representante (
  codigo_cliente       NUMBER(10) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL
);

CREATE TABLE korva_fin.cliente_tabela_preco (
  codigo_cliente          NUMBER(10) NOT NULL,
  sequencial_tabela_preco NUMBER(10) NOT NULL
);

-- Payment conditions allowed per customer situation (codigo_empresa null: every company).
CREATE TABLE korva_fin.condicao_situacao (
  sequencial_condicao_pagamento NUMBER(10) NOT NULL,
  sequencial_situacao_cliente   NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6)
);

-- principal 1: the condition an order takes when the customer's situation allows several.
ALTER TABLE korva_fin.condicao_situacao ADD principal NUMBER(1);

-- Collection species allowed per customer (padrao 1: the customer's default) and per agent
-- (with the agent's minimum order value in that species); the payment conditions a species is
-- limited to (none listed: any), which korva_fin.pkg_especie_cobranca.especie_cobranca_permitida
-- reads.
CREATE TABLE korva_fin.especie_cobranca_cliente (
  id_especie_cobranca NUMBER(10) NOT NULL,
  codigo_cliente      NUMBER(10) NOT NULL,
  padrao              NUMBER(1)
);

CREATE TABLE korva_fin.especie_cobranca_repres (
  id_especie_cobranca  NUMBER(10) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL,
  pedido_minimo        NUMBER(15,2)
);

CREATE TABLE korva_fin.especie_cobranca_condicao (
  id_especie_cobranca           NUMBER(10) NOT NULL,
  sequencial_condicao_pagamento NUMBER(10) NOT NULL
);

-- 1 when the related receivable is an advance of the order (kept out of the note's renumbering;
-- null reads as 0).
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD titulo_adiantamento NUMBER(1);

-- Boleto registration web service: the integration id the service gave a registered receivable
-- and the remittance type of its account at registration; the account's remittance type ('PM',
-- 'PA' through the service, 'SM' or empty printed locally); the stored boleto PDF, its author and
-- value; and the service's settings (base addresses of registration and PDF download, integrator
-- CNPJ, API token, cedente CNPJ), one row.
ALTER TABLE korva_fin.titulo_receber ADD (
  id_integracao_plugboleto VARCHAR2(100),
  tipo_remessa             VARCHAR2(2)
);

ALTER TABLE korva_fin.conta_corrente ADD tipo_remessa VARCHAR2(2);

ALTER TABLE korva_fin.titulo_receber_boleto ADD (
  boleto_impresso BLOB,
  usuario_criacao VARCHAR2(30),
  valor_boleto    NUMBER(15,2)
);

CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE korva_fin.parametros_plugboleto (
  url_registro  VARCHAR2(200),
  url_impressao VARCHAR2(200),
  cnpj_sh       VARCHAR2(14),
  token_sh      VARCHAR2(32),
  cnpj_cedente  VARCHAR2(14)
);

-- Customers' ICMS standing as the manual-invoice items read it: the state registration
-- (rg_inscricao; empty or 'ISENTO' for an exempt contributor) and the flag of a customer that is
-- not an ICMS contributor.
ALTER TABLE korva_fin.cliente ADD (
  rg_inscricao          VARCHAR2(20),
  nao_contribuinte_icms NUMBER(1)
);

-- An agent's type ('S' supervisor and 'G' manager may enter orders for other agents) and the way
-- his orders come in by default (the order's forma_pedido).
ALTER TABLE korva_fin.representante ADD (
  tipo_agente  VARCHAR2(1),
  venda_padrao VARCHAR2(1)
);

-- tipo_limite_pedido 'D': the customer's order limit is per day, else per order.
ALTER TABLE korva_fin.cliente ADD tipo_limite_pedido VARCHAR2(1);

-- Card charge species paid through the checkout API: integration kind (1 = checkout), the
-- registry id of the API and the surcharge percentage of the pre-authorisation.
ALTER TABLE korva_fin.especie_cobranca ADD (
  tipo_integracao_api        NUMBER(2),
  id_integracao_api          NUMBER(10),
  prec_acresc_pre_autorizado NUMBER(7,4),
  id_auto_texto_integracao   NUMBER(10)
);

-- Whether a receivable's duplicata was printed: 'G' generated, 'I' printed.
ALTER TABLE korva_fin.titulo_receber ADD situacao_duplicata VARCHAR2(1);

-- Write-off accounts and switches of receipts: the accounting accounts (keys of
-- korva_fis.conta_contabil) of additions 1 and 2 and discounts 1 and 2; each switch 1 sends the
-- fine or interest of an overdue title into an addition, or the early-payment discount or the
-- rebate into a discount. sequencial_especie_cheque: the title species of new post-dated cheques.
ALTER TABLE korva_fin.parametros ADD (
  rec_acrescimo1                NUMBER(10),
  rec_acrescimo2                NUMBER(10),
  rec_desconto1                 NUMBER(10),
  rec_desconto2                 NUMBER(10),
  rec_acrescimo1_multa          NUMBER(1),
  rec_acrescimo1_mora           NUMBER(1),
  rec_acrescimo2_multa          NUMBER(1),
  rec_acrescimo2_mora           NUMBER(1),
  rec_desconto1_desconto_ate    NUMBER(1),
  rec_desconto1_abatimento      NUMBER(1),
  rec_desconto2_desconto_ate    NUMBER(1),
  rec_desconto2_abatimento      NUMBER(1),
  sequencial_especie_cheque     NUMBER(10)
);

-- The least number of days between an inbound invoice's entry and its payables' due date.
ALTER TABLE korva_fin.parametros ADD dias_minimo_vencimento NUMBER(5);

-- The local company of the payables a user writes for a company.
CREATE TABLE korva_fin.parametro_local_cobranca (
  usuario              VARCHAR2(30) NOT NULL,
  codigo_empresa       NUMBER(6) NOT NULL,
  codigo_empresa_local NUMBER(6)
);

-- Bank accounts and collection species for which boleto printing was approved by the bank.
CREATE TABLE korva_fin.homologacao_boleto (
  sequencial_conta_corrente NUMBER(10) NOT NULL,
  id_especie_cobranca       NUMBER(10) NOT NULL,
  versao_patch              VARCHAR2(30),
  homologado                NUMBER(1),
  chave_boleto              VARCHAR2(4000)
);

-- The homologation key of an account and collection species: the boleto configuration the bank
-- tested, scrambled (chave_boleto), with when, by whom and in which layout version it was stored
-- (rows are created and marked homologated outside the modules); the history of each storing
-- and the fields whose configuration changed since the homologation (the last check only).
ALTER TABLE korva_fin.homologacao_boleto ADD (
  id_homologacao_boleto NUMBER(10),
  data_chave_boleto     DATE,
  usuario_chave_boleto  VARCHAR2(30),
  versao_chave_boleto   NUMBER(5)
);
CREATE SEQUENCE korva_fin.sq_homologacao_boleto START WITH 100 INCREMENT BY 1 NOCACHE;

CREATE TABLE korva_fin.historico_homologacao (
  id_historico_homologacao  NUMBER(10) NOT NULL,
  sequencial_conta_corrente NUMBER(10),
  id_especie_cobranca       NUMBER(10),
  tipo                      VARCHAR2(1),
  sequencial_titulo_receber NUMBER(10),
  usuario                   VARCHAR2(30),
  data                      DATE,
  CONSTRAINT pk_historico_homologacao PRIMARY KEY (id_historico_homologacao)
);
CREATE SEQUENCE korva_fin.sq_historico_homologacao START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE korva_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente NUMBER(10),
  id_especie_cobranca       NUMBER(10),
  sequencial_titulo_receber NUMBER(10),
  campo_alterado            VARCHAR2(100),
  valor_antigo              VARCHAR2(4000),
  valor_novo                VARCHAR2(4000)
);

-- Write-off types forbidden for the receivables of a collection species.
CREATE TABLE korva_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   NUMBER(5) NOT NULL,
  id_especie_cobranca NUMBER(10) NOT NULL
);

-- Invoice receipts: one row per receivable settled by cash, payroll deduction or cancellation.
-- The ERP's database gives sequencial_recebimento_fatura its value; the writer does not supply it.
CREATE TABLE korva_fin.recebimento_fatura (
  sequencial_recebimento_fatura NUMBER(10),
  sequencial_titulo_receber     NUMBER(10) NOT NULL,
  conta_acrescimo1              NUMBER(10),
  codigo_tipo_baixa             NUMBER(5),
  valor_bruto                   NUMBER(12,2),
  valor_liquido                 NUMBER(12,2),
  acrescimo1                    NUMBER(8,2),
  acrescimo2                    NUMBER(8,2),
  desconto1                     NUMBER(8,2),
  desconto2                     NUMBER(8,2),
  data                          DATE,
  conta_acrescimo2              NUMBER(10),
  conta_desconto1               NUMBER(10),
  conta_desconto2               NUMBER(10),
  observacao                    VARCHAR2(512)
);

-- Boleto numbering (nosso número): numbering by bank 'B' (null) or by account 'C', the last
-- number used by the bank and by the account, the account's range and its early warning (shown
-- when flag_mensagem is 1 and fewer than quantidade_resta_msg numbers remain).
ALTER TABLE korva_fin.banco ADD (
  tipo_numeracao_boleto VARCHAR2(1),
  numero_boleto         NUMBER(15)
);

ALTER TABLE korva_fin.conta_corrente ADD (
  numero_boleto        NUMBER(15),
  nosso_numero_ini     NUMBER(15),
  nosso_numero_fim     NUMBER(15),
  flag_mensagem        NUMBER(1),
  quantidade_resta_msg NUMBER(10)
);

-- ---------------------------------------------------------------------------------------------
-- Laser boletos: what the boleto generation reads of banks, accounts, species and wallets, and
-- where it keeps the boletos it produced.

-- Finance parameters: print the delivery ticket on boletos, the outside boleto component's images
-- folder, the auto-text of boleto e-mails, and whether the invoiced-notes dialog prints laser
-- boletos (imprime_boleto_laser 1).
ALTER TABLE korva_fin.parametros ADD (
  imprime_comprovante_entrega NUMBER(1),
  caminho_imagens_cobrebemx   VARCHAR2(200),
  id_auto_texto               NUMBER(10),
  imprime_boleto_laser        NUMBER(1)
);

-- Banks: the boleto observation text, payment place, which number the boleto shows as document
-- ('P' order, 'N' note, else the title's), the bank's own company code and digit, and an HTML
-- receipt layout for the outside boleto component.
ALTER TABLE korva_fin.banco ADD (
  observacao_boleto       VARCHAR2(4000),
  local_pagamento         VARCHAR2(200),
  numero_documento_boleto VARCHAR2(1),
  codigo_empresa_banco    VARCHAR2(20),
  digito_empresa_banco    VARCHAR2(2),
  html_boleto_cobrebemx   VARCHAR2(4000)
);

-- Agencies: the post (posto) printed on some banks' boletos.
ALTER TABLE korva_fin.agencia ADD posto_agencia VARCHAR2(10);

-- Current accounts as boleto accounts: their own observation text (utiliza_observacao_boleto 1)
-- and whether its placeholders give whole sentences (gerar_obs_padrao_variaveis 1); what the
-- boleto prints (beneficiary name and address, bank use, nosso-número digit, acceptance, the
-- typed line on the payer's receipt, guarantor); the bank's codes for the account (cedente code
-- and digit, company code and identification, payment agreement, operation, CIP, boleto prefix);
-- whether it prints through the outside boleto component; its account type.
ALTER TABLE korva_fin.conta_corrente ADD (
  utiliza_observacao_boleto      NUMBER(1),
  observacao_boleto              VARCHAR2(4000),
  gerar_obs_padrao_variaveis     NUMBER(1),
  imprime_endereco_cedente       NUMBER(1),
  endereco                       VARCHAR2(100),
  numero                         VARCHAR2(10),
  bairro                         VARCHAR2(60),
  cidade                         VARCHAR2(60),
  uf                             VARCHAR2(2),
  cep                            VARCHAR2(10),
  uso_banco_cobranca             VARCHAR2(20),
  imprime_digito_verificador     NUMBER(1),
  nosso_numero_regra_padrao      NUMBER(1),
  aceite_cobranca                VARCHAR2(1),
  codigo_empresa_banco           VARCHAR2(20),
  identificacao_empresa_cobranca VARCHAR2(30),
  linha_digitavel_recib_pagador  NUMBER(1),
  nome_beneficiario              VARCHAR2(100),
  utiliza_cobrebemx              NUMBER(1),
  id_tipo_conta                  NUMBER(5),
  cip                            VARCHAR2(5),
  codigo_cedente                 VARCHAR2(20),
  digito_cedente                 VARCHAR2(2),
  imprime_sacador_avalista       NUMBER(1),
  sacador_avalista               VARCHAR2(100),
  cpf_cnpj_avalista              VARCHAR2(18),
  boleto_responsabilidade        VARCHAR2(1),
  codigo_convenio_pagamento      VARCHAR2(20),
  codigo_operacao                VARCHAR2(20),
  prefixo_boleto                 VARCHAR2(10)
);

-- Collection parameters of an account kept apart from it (operation and cedente code of the
-- manual-invoice boletos).
CREATE TABLE korva_fin.parametros_cobranca (
  sequencial_conta_corrente NUMBER(10) NOT NULL,
  codigo_operacao           VARCHAR2(20),
  codigo_cedente            VARCHAR2(20),
  digito_cedente            VARCHAR2(2)
);

-- Collection species as boleto species: wallet, which due date the boleto prints
-- (impressao_vencimento_fat 'O' the original), no boleto at invoicing (1), the HSBC number
-- identifier, registered collection, fine and daily interest rates.
ALTER TABLE korva_fin.especie_cobranca ADD (
  codigo_carteira              VARCHAR2(10),
  impressao_vencimento_fat     VARCHAR2(1),
  nao_emite_boleto_faturamento NUMBER(1),
  tipo_identificador_boleto    NUMBER(1),
  cobranca_registrada          NUMBER(1),
  multa                        NUMBER(7,4),
  percentual_mora_diaria       NUMBER(7,4)
);

-- Wallets: the printed wallet, the boleto's document species ('DM', 'DMI' ...), the collection
-- kind and the days after which an unpaid boleto is protested.
CREATE TABLE korva_fin.carteira (
  codigo_carteira    VARCHAR2(10) NOT NULL,
  carteira_impressao VARCHAR2(10),
  especie_boleto     VARCHAR2(5),
  tipo_cobranca      NUMBER(2),
  dias_protesto      NUMBER(5),
  CONSTRAINT pk_carteira PRIMARY KEY (codigo_carteira)
);

-- Collection instructions: kinds (campo_modificacao 'A' changes the rebate; tipo_complemento 'N'
-- a numeric complement; tipo_modificacao 'S' subtracts), the instructions given on a title, the
-- instructions a bank is not sent (nao_enviar 1), and a customer's standing instruction.
CREATE TABLE korva_fin.instrucao_cobranca (
  codigo_instrucao  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  campo_modificacao VARCHAR2(1),
  tipo_complemento  VARCHAR2(1),
  tipo_modificacao  VARCHAR2(1),
  CONSTRAINT pk_instrucao_cobranca PRIMARY KEY (codigo_instrucao)
);

CREATE TABLE korva_fin.instrucao_titulo (
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  codigo_instrucao          NUMBER(10) NOT NULL,
  complemento               VARCHAR2(100)
);

-- A point of sale's model, serial number and company.
ALTER TABLE korva_fin.pdv ADD (
  modelo         VARCHAR2(40),
  numero_serie   VARCHAR2(40),
  codigo_empresa NUMBER(6)
);

-- Where a receivable's collection instruction came from: 'M' typed by a clerk, 'A' written
-- automatically with the receivable.
ALTER TABLE korva_fin.instrucao_titulo ADD origem VARCHAR2(1);

CREATE TABLE korva_fin.instrucao_banco (
  codigo_instrucao NUMBER(10) NOT NULL,
  codigo_banco     NUMBER(5) NOT NULL,
  nao_enviar       NUMBER(1)
);

CREATE TABLE korva_fin.instrucao_cliente (
  codigo_cliente NUMBER(10) NOT NULL,
  complemento    VARCHAR2(200)
);

-- Receivables: the supplier-payment authorisation code (a title with one keeps its first boleto)
-- and the typed line of the title's latest boleto.
ALTER TABLE korva_fin.titulo_receber ADD (
  supplier_codigo_autorizacao VARCHAR2(100),
  linha_digitavel_boleto      VARCHAR2(60)
);

-- A stored boleto's eight printed instruction lines and the component's whole instruction text.
ALTER TABLE korva_fin.titulo_receber_boleto ADD (
  linha_instrucao_1 VARCHAR2(70),
  linha_instrucao_2 VARCHAR2(70),
  linha_instrucao_3 VARCHAR2(70),
  linha_instrucao_4 VARCHAR2(70),
  linha_instrucao_5 VARCHAR2(70),
  linha_instrucao_6 VARCHAR2(70),
  linha_instrucao_7 VARCHAR2(70),
  linha_instrucao_8 VARCHAR2(70),
  mensagem_completa VARCHAR2(4000)
);

-- Items of a Serasa PEFIN negative listing that carry their own boleto.
CREATE TABLE korva_fin.serasa_pefin_item (
  id_serasa_pefin_item      NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10),
  boleto_impresso           BLOB,
  nome_arquivo              VARCHAR2(200),
  linha_digitavel           VARCHAR2(60),
  linha_instrucao_1         VARCHAR2(70),
  linha_instrucao_2         VARCHAR2(70),
  linha_instrucao_3         VARCHAR2(70),
  linha_instrucao_4         VARCHAR2(70),
  linha_instrucao_5         VARCHAR2(70),
  linha_instrucao_6         VARCHAR2(70),
  linha_instrucao_7         VARCHAR2(70),
  linha_instrucao_8         VARCHAR2(70),
  local_pagamento           VARCHAR2(70),
  CONSTRAINT pk_serasa_pefin_item PRIMARY KEY (id_serasa_pefin_item)
);

-- The smallest boleto and the additional fee of a collection species, and a customer's own daily
-- interest rate (used instead of the species' when utiliza_mora_diaria is 1).
ALTER TABLE korva_fin.especie_cobranca ADD (
  valor_minimo_boleto NUMBER(15,2),
  taxa_adicional      NUMBER(15,2)
);

ALTER TABLE korva_fin.cliente ADD (
  utiliza_mora_diaria    NUMBER(1),
  percentual_mora_diaria NUMBER(7,4)
);

-- Barcode types of a bank (codigo_barra_padrao 1: the bank's default) and their field layouts:
-- which column of a payment-modality row receives the characters at a position of a boleto's bar
-- code (tipo 0) or typed line (tipo 1), applied in ordem order.
CREATE TABLE korva_fin.tipo_codbar (
  id_tipo_codbar      NUMBER(10) NOT NULL,
  codigo_banco        NUMBER(5),
  descricao           VARCHAR2(60),
  codigo_barra_padrao NUMBER(1),
  CONSTRAINT pk_tipo_codbar PRIMARY KEY (id_tipo_codbar)
);

CREATE SEQUENCE korva_fin.sq_tipo_codbar START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE korva_fin.config_boleto (
  sequencial_config_boleto NUMBER(10) NOT NULL,
  id_tipo_codbar           NUMBER(10),
  codigo_banco             NUMBER(5),
  tipo                     NUMBER(1),
  ordem                    NUMBER(5),
  nome_campo               VARCHAR2(30),
  descricao                VARCHAR2(60),
  posicao                  NUMBER(5),
  tamanho                  NUMBER(5),
  CONSTRAINT pk_config_boleto PRIMARY KEY (sequencial_config_boleto)
);

CREATE SEQUENCE korva_fin.sq_config_boleto START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE VIEW korva_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.tipo, c.ordem, c.nome_campo, c.descricao,
       c.posicao, c.tamanho, DECODE(c.tipo, 0, 'Código Barra', 1, 'Linha Digitável') descricao_tipo
  FROM korva_fin.config_boleto c;

-- The boleto parts of a payment-modality row: the paying bank, the barcode type, the bar code and
-- typed line as entered, and the parts the barcode split writes.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD (
  codigo_banco_modalidade NUMBER(5),
  id_tipo_codbar          NUMBER(10),
  codigo_barra_boleto     VARCHAR2(60),
  linha_digitavel_boleto  VARCHAR2(60),
  codigo_banco            VARCHAR2(5),
  moeda                   VARCHAR2(1),
  digito_codigo_barra     VARCHAR2(1),
  fator_vencimento        VARCHAR2(4),
  valor_documento         NUMBER(15,2),
  campo_livre             VARCHAR2(30),
  carteira                VARCHAR2(5),
  nosso_numero            VARCHAR2(30),
  codigo_empresa_local    VARCHAR2(10)
);

-- A customer's invoicing-file configuration (korva_ven.arquivo_faturamento).
ALTER TABLE korva_fin.cliente ADD id_arquivo_faturamento NUMBER(10);

-- The part of a receivable that is ICMS paid in advance (a receivable of only that part is
-- numbered "ICMS Antecipado / …").
ALTER TABLE korva_fin.titulo_receber ADD valor_icmsst_antecipado NUMBER(15,2);

-- Payables born of an outbound note (the butcher's share of a distributed order).
CREATE TABLE korva_fin.relacionamento_titulo_pagar (
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  sequencial_nota_saida   NUMBER(10),
  sequencial_pedido       NUMBER(10)
);

-- The bank accounts that collect a collection species per company; remittance type 'PM' or 'PA'
-- of the account (tipo_remessa) sends the boletos through the bank's own channel.
CREATE TABLE korva_fin.conta_corrente_especie (
  sequencial_conta_corrente NUMBER(10) NOT NULL,
  id_especie_cobranca       NUMBER(10) NOT NULL,
  codigo_empresa            NUMBER(6)
);

-- The customer's delivery sector (freight price items), and whether the head office's credit
-- limit is ignored for a branch.
ALTER TABLE korva_fin.cliente ADD (
  id_setor_entrega              NUMBER(10),
  ignorar_limite_credito_matriz NUMBER(1)
);

-- Occurrences recorded on a customer (tipo_consulta 'Z': automatic SEFAZ registration query, with
-- the answer kept as a file named after the CNPJ and the day).
CREATE TABLE korva_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente NUMBER(10) NOT NULL,
  codigo_cliente                NUMBER(10),
  data                          DATE,
  tipo_consulta                 VARCHAR2(1),
  tipo_ocorrencia               NUMBER(2),
  historico                     VARCHAR2(400),
  data_criacao                  DATE,
  usuario                       VARCHAR2(30),
  nome_arquivo                  VARCHAR2(100),
  arquivo                       CLOB,
  CONSTRAINT pk_ocorrencia_cliente PRIMARY KEY (sequencial_ocorrencia_cliente)
);

CREATE SEQUENCE korva_fin.sq_ocorrencia_cliente START WITH 1 INCREMENT BY 1 NOCACHE;

-- The agent's trade name.
ALTER TABLE korva_fin.representante ADD nome_fantasia VARCHAR2(100);

-- The boleto print state of a receivable: 'G' generated, 'I' printed on the bank's form.
ALTER TABLE korva_fin.titulo_receber ADD situacao VARCHAR2(1);

-- The export name of a bank's layout for boletos on its pre-printed form.
ALTER TABLE korva_fin.banco ADD procedure_imprime_boleto VARCHAR2(100);

-- A customer under the RICMS decree 49113 regime (the ICMS-group remarks for it apply).
ALTER TABLE korva_fin.cliente ADD regime_ricms_decreto_49113 NUMBER(1);

-- An agent's phone, printed on some outbound notes.
ALTER TABLE korva_fin.representante ADD fone VARCHAR2(20);

-- Indexes of the receivables' relations to orders and notes.
CREATE INDEX korva_fin.ix_rel_titulo_receber_titulo ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX korva_fin.ix_rel_titulo_receber_pedido ON korva_fin.relacionamento_titulo_receber (sequencial_pedido);
CREATE INDEX korva_fin.ix_rel_titulo_receber_nota ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);
-- The open receivables (few beside the settled ones of years): the receivables list, the boletos
-- and the receipts select them. Keyed by the settlement date they lack, it gives them in the order
-- they were written, as reading the table does.
CREATE INDEX korva_fin.ix_titulo_receber_aberto ON korva_fin.titulo_receber (data_baixa) WHERE data_baixa IS NULL;
-- The receivables by customer and by number (the receivables list's searches), and the boletos and
-- inconsistencies of a receivable.
CREATE INDEX korva_fin.ix_titulo_receber_cliente ON korva_fin.titulo_receber (codigo_cliente);
CREATE INDEX korva_fin.ix_titulo_receber_numero ON korva_fin.titulo_receber (numero_titulo);
CREATE INDEX korva_fin.ix_titulo_receber_boleto_titulo ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber);
CREATE INDEX korva_fin.ix_titulo_receb_inconsistencia ON korva_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);
-- The payables: the open ones by due date (the payables list opens on those not yet due, a plant's
-- few thousand beside the paid ones of years), and the searches of the list and of the inbound
-- notes by supplier, due date, number and note.
CREATE INDEX korva_fin.ix_titulo_pagar_aberto ON korva_fin.titulo_pagar (data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX korva_fin.ix_titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX korva_fin.ix_titulo_pagar_vencimento ON korva_fin.titulo_pagar (data_vencimento);
CREATE INDEX korva_fin.ix_titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX korva_fin.ix_titulo_pagar_nota_entrada ON korva_fin.titulo_pagar (sequencial_nota_entrada);

-- Documents attached to a customer (the SINTEGRA consultations among them: characters 39 to 46 of
-- the remark name the order consulted).
CREATE TABLE korva_fin.anexo_cliente (
  id_anexo_cliente NUMBER(10) NOT NULL,
  codigo_cliente   NUMBER(10) NOT NULL,
  observacao       VARCHAR2(200),
  CONSTRAINT pk_anexo_cliente PRIMARY KEY (id_anexo_cliente)
);

-- The title species and the commitment a species of collection gives its receivables.
ALTER TABLE korva_fin.especie_cobranca ADD (
  sequencial_especie_titulo NUMBER(10),
  codigo_empenho            NUMBER(10)
);

-- Receivables with the descriptions of their species of collection and agent.
CREATE VIEW korva_fin.v_titulo_receber AS
SELECT t.*, ec.descricao descricao_especie_cobranca, r.razao_social razao_social_representante
  FROM korva_fin.titulo_receber t, korva_fin.especie_cobranca ec, korva_fin.representante r
 WHERE ec.id_especie_cobranca (+) = t.id_especie_cobranca
   AND r.codigo_representante (+) = t.codigo_representante;

-- The customer's credit standing as the order detail shows it: the per-order limit (limite_pedido;
-- 0 or null means none), whether orders are blocked by the credit limit (bloqueio_limite 1) and
-- how the credit is analysed.
ALTER TABLE korva_fin.cliente ADD (
  limite_pedido         NUMBER(15,2),
  bloqueio_limite       NUMBER(1),
  forma_analise_credito VARCHAR2(1)
);

-- The customers' delivery places other than their main address.
CREATE TABLE korva_fin.local_entrega (
  sequencial_local_entrega NUMBER(10) NOT NULL,
  codigo_cliente           NUMBER(10) NOT NULL,
  endereco                 VARCHAR2(100),
  numero                   VARCHAR2(10),
  bairro                   VARCHAR2(60),
  cidade                   VARCHAR2(60),
  cep                      VARCHAR2(10),
  uf                       VARCHAR2(2),
  CONSTRAINT pk_fin_local_entrega PRIMARY KEY (sequencial_local_entrega)
);

-- Customer situations (the situation decides the payment conditions allowed, condicao_situacao).
CREATE TABLE korva_fin.situacao_cliente (
  sequencial_situacao_cliente NUMBER(10) NOT NULL,
  descricao                   VARCHAR2(60),
  CONSTRAINT pk_situacao_cliente PRIMARY KEY (sequencial_situacao_cliente)
);
-- The customer requires its purchase-order number on the order (and in the note's XML).
ALTER TABLE korva_fin.cliente ADD exige_inf_pedido_compra_xml NUMBER(1);

-- The discounts an agent may grant (promotional, financial, special) and whether a client may
-- receive a special discount.
ALTER TABLE korva_fin.representante ADD (
  desconto_promocional NUMBER(1),
  desconto_concedido   NUMBER(1),
  desconto_especial    NUMBER(1)
);
ALTER TABLE korva_fin.cliente ADD permitir_desconto_especial NUMBER(1);
-- A client-agent link is active while it has no exclusion date and user.
ALTER TABLE korva_fin.cliente_representante ADD (
  data_exclusao    DATE,
  usuario_exclusao VARCHAR2(30)
);
-- The name of a sales region as the order shows it.
ALTER TABLE korva_fin.regiao_venda ADD nome VARCHAR2(60);
-- A billing species may require a minimum instalment value.
ALTER TABLE korva_fin.especie_cobranca ADD (
  valida_minimo_parcelas VARCHAR2(1),
  valor_minimo_parcela   NUMBER(15,2)
);
-- The client's default price table (padrao 1).
ALTER TABLE korva_fin.cliente_tabela_preco ADD padrao NUMBER(1);
-- The client's own price table, which the price-release sheet falls back on.
ALTER TABLE korva_fin.cliente ADD sequencial_tabela_preco NUMBER(10);
-- ---------------------------------------------------------------------------------------------
-- Receipts of receivables: write-off types usable for receivables (receber 1) and the users that
-- hold the right to each (read by korva_fin.pkg_tipo_baixa.permissao_usuario).
ALTER TABLE korva_fin.tipo_baixa ADD receber NUMBER(1);

CREATE TABLE korva_fin.tipo_baixa_usuario (
  codigo_tipo_baixa NUMBER(5) NOT NULL,
  usuario           VARCHAR2(30) NOT NULL
);

-- Open receivables with their open balance (what was not yet received by any receipt row), the
-- favoured client and the days overdue at the server's date.
CREATE VIEW korva_fin.v_titulo_receber_aberto AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, e.codigo_especie,
       t.numero_titulo, c.razao_social descricao, t.data_vencimento, t.valor,
       korva_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) valor_aberto,
       t.valor_recebido, 0 acrescimo1, 0 desconto1,
       TRUNC(SYSDATE) - TRUNC(t.data_vencimento) dias_atraso, t.data_desconto, t.desconto, t.abatimento,
       t.codigo_cliente, t.codigo_representante
  FROM korva_fin.titulo_receber t, korva_fin.especie_titulo e, korva_fin.cliente c
 WHERE e.sequencial_especie_titulo (+) = t.sequencial_especie_titulo
   AND c.codigo_cliente (+) = t.codigo_cliente
   AND t.data_baixa IS NULL
   AND korva_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) > 0;

-- Conversions of receivables into new titles: the conversion and its origin and destination titles.
CREATE TABLE korva_fin.conversao_titulo_receber (
  sequencial_conversao NUMBER(10) NOT NULL,
  data                 DATE,
  codigo_cliente       NUMBER(10),
  CONSTRAINT pk_conversao_titulo_receber PRIMARY KEY (sequencial_conversao)
);

CREATE TABLE korva_fin.item_conversao_receber (
  sequencial_item_conversao NUMBER(10) NOT NULL,
  sequencial_conversao      NUMBER(10) NOT NULL,
  sequencial_titulo_origem  NUMBER(10),
  sequencial_titulo_destino NUMBER(10),
  CONSTRAINT pk_item_conversao_receber PRIMARY KEY (sequencial_item_conversao)
);

CREATE SEQUENCE korva_fin.sq_conversao_titulo_receber START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_fin.sq_item_conversao_receber START WITH 1 INCREMENT BY 1 NOCACHE;

-- A boleto conversion's item: whether it made a complementary ('C') or substitute ('S')
-- receivable.
ALTER TABLE korva_fin.item_conversao_receber ADD origem_processo VARCHAR2(1);

-- What a conversion's new receivables carry: the company they came from and the interest rates
-- of the title, by bank, cheque and cash.
ALTER TABLE korva_fin.titulo_receber ADD (
  codigo_empresa_origem NUMBER(6),
  juros                 NUMBER(9,4),
  juros_banco           NUMBER(9,4),
  juros_cheque          NUMBER(9,4),
  juros_dinheiro        NUMBER(9,4)
);

-- Receipts of receivables by bank movement (one row per title of the movement).
CREATE TABLE korva_fin.recebimento_titulo (
  id_recebimento_titulo         NUMBER(10),
  sequencial_movimento_bancario NUMBER(10),
  sequencial_titulo_receber     NUMBER(10) NOT NULL,
  codigo_tipo_baixa             NUMBER(5),
  valor_bruto                   NUMBER(12,2),
  valor_liquido                 NUMBER(12,2),
  acrescimo1                    NUMBER(8,2),
  acrescimo2                    NUMBER(8,2),
  desconto1                     NUMBER(8,2),
  desconto2                     NUMBER(8,2),
  data                          DATE,
  conta_acrescimo1              NUMBER(10),
  conta_acrescimo2              NUMBER(10),
  conta_desconto1               NUMBER(10),
  conta_desconto2               NUMBER(10)
);

-- Receipts linked to a promissory note (the receivable that the note is).
CREATE TABLE korva_fin.link_recebimento_nota (
  id_recebimento_titulo     NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10) NOT NULL
);

-- Post-dated cheques of customers (data_baixa null while open), their movements (tipo 2 a
-- return, with its reason) and the return reasons.
CREATE TABLE korva_fin.cheque_pre (
  sequencial_cheque_pre NUMBER(10) NOT NULL,
  codigo_empresa        NUMBER(6),
  codigo_cliente        NUMBER(10),
  numero_cheque         NUMBER(10),
  vencimento            DATE,
  valor                 NUMBER(15,2),
  data_baixa            DATE,
  CONSTRAINT pk_cheque_pre PRIMARY KEY (sequencial_cheque_pre)
);

CREATE TABLE korva_fin.motivo_devolucao (
  id_motivo_devolucao NUMBER(10) NOT NULL,
  descricao           VARCHAR2(100),
  CONSTRAINT pk_motivo_devolucao PRIMARY KEY (id_motivo_devolucao)
);

CREATE TABLE korva_fin.movimento_cheque_pre (
  sequencial_cheque_pre NUMBER(10) NOT NULL,
  tipo                  NUMBER(2),
  id_motivo_devolucao   NUMBER(10)
);

-- Commission types of the agents: composicao 'O' takes the item's table price from the table.
CREATE TABLE korva_fin.tipo_comissao (
  id_tipo_comissao NUMBER(10) NOT NULL,
  descricao        VARCHAR2(60),
  composicao       VARCHAR2(1),
  CONSTRAINT pk_tipo_comissao PRIMARY KEY (id_tipo_comissao)
);
ALTER TABLE korva_fin.representante ADD id_tipo_comissao NUMBER(10);

-- Payables of inbound invoices: aprova_titulo_fechamento_nota 1 approves them when the invoice
-- closes; permite_aprovacao_criador 1 lets an approver reopen an invoice whose payables he
-- approved. A title species may need approval, at an approval type (korva_ger.tipo_alcada).
ALTER TABLE korva_fin.parametros ADD (
  aprova_titulo_fechamento_nota NUMBER(1),
  permite_aprovacao_criador     NUMBER(1)
);
ALTER TABLE korva_fin.especie_titulo ADD (
  necessita_aprovacao NUMBER(1),
  id_tipo_alcada      NUMBER(10)
);

-- What the receipt adjustment lets the clerk type: 1 allows the value, resp. the accounting
-- account, of addition 1 or 2 and of discount 1 or 2.
ALTER TABLE korva_fin.parametros ADD (
  rec_acrescimo1_permite_conta NUMBER(1),
  rec_acrescimo2_permite_conta NUMBER(1),
  rec_acrescimo1_permite_valor NUMBER(1),
  rec_acrescimo2_permite_valor NUMBER(1),
  rec_desconto1_permite_conta  NUMBER(1),
  rec_desconto2_permite_conta  NUMBER(1),
  rec_desconto1_permite_valor  NUMBER(1),
  rec_desconto2_permite_valor  NUMBER(1)
);

-- Bank movements of receipts: keyed by sequencial_movimento_bancario (id_movimento_bancario is
-- the payables side's key), valued (their date is added below), with their bank history and movement species;
-- origem 'R' for a receipt.
ALTER TABLE korva_fin.movimento_bancario ADD (
  sequencial_movimento_bancario NUMBER(10),
  sequencial_cobranca           NUMBER(10),
  codigo_objeto_custo           NUMBER(10),
  codigo_empenho                NUMBER(10),
  codigo_historico              NUMBER(5),
  codigo_especie_movimento      VARCHAR2(5),
  complemento                   VARCHAR2(100),
  nominal                       VARCHAR2(100),
  valor                         NUMBER(15,2),
  data_conciliacao              DATE,
  origem                        VARCHAR2(1),
  usuario_estorno               VARCHAR2(30),
  justificativa_estorno         VARCHAR2(200),
  data_estorno                  DATE,
  codigo_empresa                NUMBER(6)
);

-- Bank histories: the movement species each proposes and whether it may be changed.
CREATE TABLE korva_fin.historico_bancario (
  codigo_historico_bancario NUMBER(5) NOT NULL,
  descricao                 VARCHAR2(60),
  codigo_especie_movimento  VARCHAR2(5),
  permite_alterar_especie   NUMBER(1),
  CONSTRAINT pk_historico_bancario PRIMARY KEY (codigo_historico_bancario)
);

-- Post-dated cheques received (their bank data and write-off type), the receipts they settle (one
-- per title) and the links between the two.
ALTER TABLE korva_fin.cheque_pre ADD (
  codigo_tipo_baixa NUMBER(5),
  codigo_banco      NUMBER(5),
  codigo_agencia    VARCHAR2(10),
  numero_conta      VARCHAR2(20),
  data              DATE
);

CREATE TABLE korva_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque NUMBER(10) NOT NULL,
  sequencial_titulo_receber    NUMBER(10) NOT NULL,
  codigo_tipo_baixa            NUMBER(5),
  valor_bruto                  NUMBER(12,2),
  valor_liquido                NUMBER(12,2),
  acrescimo1                   NUMBER(8,2),
  acrescimo2                   NUMBER(8,2),
  desconto1                    NUMBER(8,2),
  desconto2                    NUMBER(8,2),
  data                         DATE,
  conta_acrescimo1             NUMBER(10),
  conta_acrescimo2             NUMBER(10),
  conta_desconto1              NUMBER(10),
  conta_desconto2              NUMBER(10),
  CONSTRAINT pk_recebimento_titulo_cheque PRIMARY KEY (id_recebimento_titulo_cheque)
);

CREATE TABLE korva_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   NUMBER(10) NOT NULL,
  id_recebimento_titulo_cheque NUMBER(10) NOT NULL,
  sequencial_cheque_pre        NUMBER(10) NOT NULL,
  CONSTRAINT pk_link_recebimento_cheque PRIMARY KEY (id_link_recebimento_cheque)
);

-- A cheque is its bank, agency, account and number: the register holds each cheque once, so that
-- two clerks (or a clerk after an interrupted receipt) never store the same cheque twice.
CREATE UNIQUE INDEX korva_fin.ux_cheque_pre_cheque
  ON korva_fin.cheque_pre (codigo_banco, codigo_agencia, numero_conta, numero_cheque);

-- Payable detail. obrigatorio_rateio_custo_pagar 1: a payable of the species must have its value
-- wholly distributed over cost lines.
ALTER TABLE korva_fin.especie_titulo ADD obrigatorio_rateio_custo_pagar NUMBER(1);

-- The key of a company's finance parameters, and the minimum due-date term per empenho under them.
ALTER TABLE korva_fin.parametros ADD id_parametro NUMBER(10);
CREATE TABLE korva_fin.parametros_empenho (
  id_parametro           NUMBER(10) NOT NULL,
  codigo_empenho         NUMBER(10) NOT NULL,
  dias_minimo_vencimento NUMBER(5)
);

-- Payments of payables: who and when, gross value with its additions and discounts, the currency
-- and quote of the payment, a remark, and the modality row it settled.
ALTER TABLE korva_fin.pagamento_titulo ADD (
  usuario                    VARCHAR2(30),
  data_criacao               DATE,
  valor_bruto                NUMBER(15,2),
  acrescimo1                 NUMBER(15,2),
  acrescimo2                 NUMBER(15,2),
  desconto1                  NUMBER(15,2),
  desconto2                  NUMBER(15,2),
  moeda_pagamento            NUMBER(10),
  valor_cotacao              NUMBER(15,6),
  observacao                 VARCHAR2(4000),
  id_titulo_pagar_modalidade NUMBER(10)
);

-- Payment modality rows: value, modality, the favoured account and person, PIX data and the
-- tribute amounts.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD (
  valor                         NUMBER(15,2),
  modalidade_pagamento          VARCHAR2(2),
  codigo_indice                 NUMBER(10),
  codigo_banco_fornecedor       VARCHAR2(5),
  codigo_agencia_fornecedor     VARCHAR2(10),
  digito_agencia_fornecedor     VARCHAR2(2),
  conta_corrente_fornecedor     VARCHAR2(20),
  digito_conta_fornecedor       VARCHAR2(2),
  tipo_conta                    VARCHAR2(2),
  tipo_pessoa_favorecido        VARCHAR2(1),
  razao_social_favorecido       VARCHAR2(100),
  cnpj_cpf_favorecido           VARCHAR2(18),
  tipo_chave                    VARCHAR2(2),
  chave_pix                     VARCHAR2(100),
  pix_qrcode                    VARCHAR2(500),
  finalidade_doc                VARCHAR2(5),
  valor_receita_bruta_acumulada NUMBER(15,2),
  pagamento_fgts                NUMBER(1),
  valor_outras_entidades        NUMBER(15,2)
);
CREATE SEQUENCE korva_fin.sq_titulo_pagar_modalidade START WITH 1 INCREMENT BY 1 NOCACHE;

-- The electronic-payment layout of a paying bank ("CNAB 240" …), whether an entity's account is
-- active (1), and the modality row an electronic-payment item paid.
ALTER TABLE korva_fin.banco ADD leiaute_pagfor VARCHAR2(20);
ALTER TABLE korva_fin.conta_corrente_entidade ADD ativa NUMBER(1);
ALTER TABLE korva_fin.item_pagamento_eletronico ADD id_titulo_pagar_modalidade NUMBER(10);

-- Conversions of payables: the payables a conversion replaced (origin) and the ones it created
-- (destination), one item per payable.
CREATE TABLE korva_fin.conversao_titulo_pagar (
  sequencial_conversao NUMBER(10) NOT NULL,
  codigo_fornecedor    NUMBER(10),
  data                 DATE,
  CONSTRAINT pk_conversao_titulo_pagar PRIMARY KEY (sequencial_conversao)
);
CREATE TABLE korva_fin.item_conversao_pagar (
  sequencial_item_conversao NUMBER(10) NOT NULL,
  sequencial_conversao      NUMBER(10) NOT NULL,
  sequencial_titulo_origem  NUMBER(10),
  sequencial_titulo_destino NUMBER(10)
);

-- Releases of a due date shorter than the minimum term, per title.
CREATE TABLE korva_fin.liberacao_vencimento_pagar (
  numero_titulo     VARCHAR2(30),
  codigo_fornecedor NUMBER(10),
  codigo_empresa    NUMBER(6),
  data_vencimento   DATE,
  usuario           VARCHAR2(30)
);

-- Invoice payments of payables (korva_fin.pagamento_fatura) and the reversals of payments: each
-- reversal (korva_fin.estorno_pagamento) names the bank movement it reversed and the one it
-- generated, and its lines (korva_fin.estorno_pagamento_titulo) the payables and amounts.
CREATE TABLE korva_fin.pagamento_fatura (
  id_pagamento_fatura     NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  data                    DATE,
  usuario                 VARCHAR2(30),
  data_criacao            DATE,
  codigo_tipo_baixa       NUMBER(5),
  acrescimo1              NUMBER(15,2),
  acrescimo2              NUMBER(15,2),
  desconto1               NUMBER(15,2),
  desconto2               NUMBER(15,2),
  valor_liquido           NUMBER(15,2),
  valor_bruto             NUMBER(15,2),
  observacao              VARCHAR2(4000),
  CONSTRAINT pk_pagamento_fatura PRIMARY KEY (id_pagamento_fatura)
);
CREATE TABLE korva_fin.estorno_pagamento (
  id_estorno_pagamento    NUMBER(10) NOT NULL,
  data                    DATE,
  usuario                 VARCHAR2(30),
  data_criacao            DATE,
  id_movimento_estornado  NUMBER(10),
  id_movimento_gerado     NUMBER(10),
  CONSTRAINT pk_estorno_pagamento PRIMARY KEY (id_estorno_pagamento)
);
CREATE TABLE korva_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  codigo_tipo_baixa       NUMBER(5),
  acrescimo1              NUMBER(15,2),
  acrescimo2              NUMBER(15,2),
  desconto1               NUMBER(15,2),
  desconto2               NUMBER(15,2),
  valor_liquido           NUMBER(15,2),
  valor_bruto             NUMBER(15,2),
  moeda_pagamento         NUMBER(10),
  valor_cotacao           NUMBER(15,6)
);
-- The movement's own date, creating user and creation date.
ALTER TABLE korva_fin.movimento_bancario ADD (
  data         DATE,
  usuario      VARCHAR2(30),
  data_criacao DATE
);

-- Payments that used a payable as an advance: the paid payable, the advance and the amount.
CREATE TABLE korva_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiant NUMBER(10) NOT NULL,
  sequencial_titulo_pagar     NUMBER(10) NOT NULL,
  sequencial_titulo_adiant    NUMBER(10) NOT NULL,
  codigo_fornecedor           NUMBER(10),
  valor_pago                  NUMBER(15,2)
);

-- Cancelled electronic payments of a payable and cancelled settlements (tipo 'P' payables).
CREATE TABLE korva_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento NUMBER(10) NOT NULL,
  sequencial_titulo_pagar   NUMBER(10) NOT NULL,
  numero_pagamento          VARCHAR2(30),
  modalidade_pagamento      VARCHAR2(2),
  data_cancelamento         DATE,
  usuario                   VARCHAR2(30),
  motivo                    VARCHAR2(4000)
);

-- Cancelled settlements of a document: tipo 'P' for a payable (id_documento its key), the
-- settlement's date and value, who cancelled it and when (data_criacao).
CREATE TABLE korva_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liq NUMBER(10) NOT NULL,
  tipo                          VARCHAR2(1),
  id_documento                  NUMBER(10),
  data                          DATE,
  valor                         NUMBER(15,2),
  usuario                       VARCHAR2(30),
  data_criacao                  DATE,
  CONSTRAINT pk_historico_cancelamento_liq PRIMARY KEY (id_historico_cancelamento_liq)
);

-- The occurrence kind that records an advance as set against (compensated) in full.
ALTER TABLE korva_fin.parametros ADD ocorrencia_adiantamento NUMBER(10);

-- The company of a conversion of payables.
ALTER TABLE korva_fin.conversao_titulo_pagar ADD codigo_empresa NUMBER(6);

-- The amount of a payable a conversion item carries.
ALTER TABLE korva_fin.item_conversao_pagar ADD valor NUMBER(15,2);

-- What a receivables write-off type proposes for a bank deposit: its current account and bank
-- history, and whether the clerk may change them (1).
ALTER TABLE korva_fin.tipo_baixa ADD (
  sequencial_conta_corrente NUMBER(10),
  permite_alterar_conta     NUMBER(1),
  codigo_historico_bancario NUMBER(5),
  permite_alterar_historico NUMBER(1)
);

-- The current accounts a write-off type may move; a type without rows may move every account.
CREATE TABLE korva_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         NUMBER(5) NOT NULL,
  sequencial_conta_corrente NUMBER(10) NOT NULL
);

-- Bank movement species: tipo 'C' credit, 'D' debit.
CREATE TABLE korva_fin.especie_movimento (
  codigo_especie_movimento VARCHAR2(5) NOT NULL,
  descricao                VARCHAR2(60),
  tipo                     VARCHAR2(1),
  CONSTRAINT pk_especie_movimento PRIMARY KEY (codigo_especie_movimento)
);

CREATE SEQUENCE korva_fin.sq_movimento_bancario START WITH 1 INCREMENT BY 1 NOCACHE;

-- What a post-dated cheque records besides its bank data: its collection, commitment, person type
-- and document, due dates (original and current), return date, additions and discounts, agency
-- and title species keys, bearer, agent, local company, current account and CMC-7 line.
ALTER TABLE korva_fin.cheque_pre ADD (
  sequencial_cobranca       NUMBER(10),
  codigo_empenho            NUMBER(10),
  tipo_pessoa               VARCHAR2(1),
  cpf                       VARCHAR2(20),
  vencimento_original       DATE,
  data_devolucao            DATE,
  numero_cobranca           NUMBER(10),
  acrescimo                 NUMBER(15,2),
  desconto                  NUMBER(15,2),
  sequencial_agencia        NUMBER(10),
  portador                  VARCHAR2(60),
  codigo_representante      NUMBER(10),
  codigo_empresa_local      NUMBER(6),
  sequencial_conta_corrente NUMBER(10),
  sequencial_especie_titulo NUMBER(10),
  codigo_barra              VARCHAR2(40)
);

-- Post-dated cheques with their species, bank and customer names and what they settled.
CREATE VIEW korva_fin.v_cheque_pre AS
SELECT c.*, e.codigo_especie, e.descricao descricao_especie, b.nome banco, cl.razao_social cliente,
       (SELECT NVL(SUM(r.valor_liquido), 0)
          FROM korva_fin.link_recebimento_cheque l, korva_fin.recebimento_titulo_cheque r
         WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre
           AND r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque) valor_baixado
  FROM korva_fin.cheque_pre c, korva_fin.especie_titulo e, korva_fin.banco b, korva_fin.cliente cl
 WHERE e.sequencial_especie_titulo (+) = c.sequencial_especie_titulo
   AND b.codigo_banco (+) = c.codigo_banco
   AND cl.codigo_cliente (+) = c.codigo_cliente;

CREATE SEQUENCE korva_fin.sq_cheque_pre START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_fin.sq_recebimento_titulo_cheque START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_fin.sq_link_recebimento_cheque START WITH 1 INCREMENT BY 1 NOCACHE;

-- The client's own NF-e freight modality and whether its freight is charged on the sale (1).
ALTER TABLE korva_fin.cliente ADD (
  codigo_modalidade_frete NUMBER(1),
  cobrar_frete_venda      NUMBER(1)
);

-- Agents' commission account: one entry per document of an order (operacao of its kind 'C'
-- credit, anything else a debit), released by a payable title.
CREATE TABLE korva_fin.especie_comissao (
  id_especie_comissao NUMBER(10) NOT NULL,
  nome                VARCHAR2(60),
  operacao            VARCHAR2(1),
  CONSTRAINT pk_especie_comissao PRIMARY KEY (id_especie_comissao)
);
CREATE TABLE korva_fin.conta_corrente_agente (
  id_conta_corrente_agente     NUMBER(10) NOT NULL,
  id_especie_comissao          NUMBER(10),
  codigo_representante         NUMBER(10),
  sequencial_pedido            NUMBER(10),
  documento                    VARCHAR2(30),
  data_criacao                 DATE,
  data_liberacao               DATE,
  sequencial_titulo_liberacao  NUMBER(10),
  valor_base                   NUMBER(15,2),
  aliquota_comissao            NUMBER(7,4),
  valor_comissao               NUMBER(15,2),
  CONSTRAINT pk_conta_corrente_agente PRIMARY KEY (id_conta_corrente_agente)
);

-- Receivable approval. obrig_aprov_receber_manuais 1: a company's hand-typed receivables pass an
-- approval; codigo_especie_cobranca is the company's default collection species (0: none) and
-- juros_mora its daily interest rate.
ALTER TABLE korva_fin.parametros ADD (
  codigo_especie_cobranca     NUMBER(10),
  juros_mora                  NUMBER(9,4),
  obrig_aprov_receber_manuais NUMBER(1)
);

-- The report of a hand-typed receivable sent for approval, one row per receivable.
CREATE TABLE korva_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  nome_relatorio            VARCHAR2(200),
  relatorio_aprovacao       BLOB,
  CONSTRAINT pk_titulo_receber_anexo PRIMARY KEY (id_titulo_receber_anexo)
);

CREATE SEQUENCE korva_fin.sq_titulo_receber_anexo START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE SEQUENCE korva_fin.sq_titulo_receb_inconsistencia START WITH 1 INCREMENT BY 1 NOCACHE;

-- The bank through which a collection species ('CO') collects its receivables.
ALTER TABLE korva_fin.especie_cobranca ADD codigo_banco NUMBER(5);

-- The postal-code lookup keeps the cities and postal codes it finds: a city's own code, a postal
-- code's street and district, and the city keys' sequence.
ALTER TABLE korva_fin.cidade ADD codigo NUMBER(10);
ALTER TABLE korva_fin.cep ADD (
  logradouro VARCHAR2(100),
  bairro     VARCHAR2(100)
);
CREATE SEQUENCE korva_fin.sq_cidade START WITH 1 INCREMENT BY 1 NOCACHE;

-- Remark rows of a receivable printed on its duplicata (observacao4 an amount).
CREATE TABLE korva_fin.titulo_receber_observacao (
  id_titulo_receber_observacao NUMBER(10) NOT NULL,
  sequencial_titulo_receber    NUMBER(10) NOT NULL,
  observacao1                  VARCHAR2(100),
  observacao2                  VARCHAR2(100),
  observacao3                  VARCHAR2(100),
  observacao4                  NUMBER(15,2),
  CONSTRAINT pk_titulo_receber_observacao PRIMARY KEY (id_titulo_receber_observacao)
);

-- A counter sale and the member's rural property it was made to.
CREATE TABLE korva_fin.venda_pdv (
  id_venda_pdv         NUMBER(10) NOT NULL,
  id_propriedade_rural NUMBER(10),
  CONSTRAINT pk_venda_pdv PRIMARY KEY (id_venda_pdv)
);

-- The counter sale a receivable comes from.
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD (
  id_venda_pdv NUMBER(10)
);

-- Ravex ids of a client (its reference point) and of a client type (its reference group).
ALTER TABLE korva_fin.cliente ADD id_integracao_ravex VARCHAR2(50);
ALTER TABLE korva_fin.tipo_cliente ADD id_integracao_ravex VARCHAR2(50);

-- Coordinates of a client and of a delivery place, sent to the trip-monitoring providers, and
-- the client's type.
ALTER TABLE korva_fin.cliente ADD (
  latitude                VARCHAR2(30),
  longitude               VARCHAR2(30),
  sequencial_tipo_cliente NUMBER(10)
);
ALTER TABLE korva_fin.local_entrega ADD (
  latitude  VARCHAR2(30),
  longitude VARCHAR2(30)
);

-- What the trip-monitoring providers receive of a client and of a delivery place: the city key
-- (korva_fin.cidade, for its IBGE code), the provider's state and city ids and the client's
-- contact person.
ALTER TABLE korva_fin.cliente ADD (
  codigo_cidade   NUMBER(10),
  id_uf_ravex     VARCHAR2(50),
  id_cidade_ravex VARCHAR2(50),
  contato         VARCHAR2(60)
);
ALTER TABLE korva_fin.local_entrega ADD (
  codigo_cidade   NUMBER(10),
  id_uf_ravex     VARCHAR2(50),
  id_cidade_ravex VARCHAR2(50)
);

-- The customer's own phone, printed with its own address on some manual-invoice forms.
ALTER TABLE korva_fin.cliente ADD fone VARCHAR2(20);

-- A collection instruction as the receivable detail uses it: needs approval (necessita_aprovacao
-- 1), updates the receivable on the server (atualiza_titulo 1; such instructions are removed last
-- in, first out), may be given from the receivable detail (visivel_titulo_receber 1), and takes a
-- complement (possui_complemento 1, typed as tipo_complemento says).
ALTER TABLE korva_fin.instrucao_cobranca ADD (
  necessita_aprovacao    NUMBER(1),
  atualiza_titulo        NUMBER(1),
  visivel_titulo_receber NUMBER(1),
  possui_complemento     NUMBER(1)
);

-- The collection instructions given on a receivable: key, the instruction's date and creation
-- date, the numeric ids of the user who gave it and who created it, a free observation, the
-- remittance that sent it and the return that answered it, its approval situation and the
-- financial-return bulletin that produced it.
ALTER TABLE korva_fin.instrucao_titulo ADD (
  sequencial_instrucao_receber NUMBER(10),
  data                         DATE,
  data_criacao                 DATE,
  usuario                      NUMBER(10),
  usuario_criacao              NUMBER(10),
  observacao                   VARCHAR2(4000),
  sequencial_remessa           NUMBER(10),
  sequencial_retorno           NUMBER(10),
  situacao_aprovacao           VARCHAR2(1),
  id_boletim_ocorrencia_dev    NUMBER(10)
);

CREATE SEQUENCE korva_fin.sq_instrucao_titulo START WITH 1 INCREMENT BY 1 NOCACHE;

-- Whether the database applied an instruction to its receivable (aplicada 1) and the value the
-- receivable's column had before it, which removing the instruction puts back.
ALTER TABLE korva_fin.instrucao_titulo ADD (
  aplicada       NUMBER(1),
  valor_anterior VARCHAR2(40)
);

-- The users who may give a collection instruction.
CREATE TABLE korva_fin.instrucao_cobranca_usuario (
  codigo_instrucao NUMBER(10) NOT NULL,
  usuario          VARCHAR2(30) NOT NULL
);

-- Collection remittance files sent to the bank and return files received from it.
CREATE TABLE korva_fin.remessa (
  sequencial_remessa NUMBER(10) NOT NULL,
  numero_remessa     NUMBER(10),
  data_remessa       DATE,
  CONSTRAINT pk_remessa PRIMARY KEY (sequencial_remessa)
);

CREATE TABLE korva_fin.retorno (
  sequencial_retorno NUMBER(10) NOT NULL,
  data_retorno       DATE,
  CONSTRAINT pk_retorno PRIMARY KEY (sequencial_retorno)
);

-- The instruction an approval row of titulo_pagar_aprovacao belongs to, when it approves one.
ALTER TABLE korva_fin.titulo_pagar_aprovacao ADD sequencial_instrucao_receber NUMBER(10);

-- Collection follow-up comments of a receivable.
CREATE TABLE korva_fin.comentario_titulo_receber (
  id_comentario_titulo_receber NUMBER(10) NOT NULL,
  sequencial_titulo_receber    NUMBER(10) NOT NULL,
  data_ocorrencia              DATE,
  data_prox_ocorrencia         DATE,
  comentario                   VARCHAR2(4000),
  usuario                      VARCHAR2(30),
  id_ocorrencia_titulo_receber NUMBER(10),
  sequencial_cheque_pre        NUMBER(10),
  CONSTRAINT pk_comentario_titulo_receber PRIMARY KEY (id_comentario_titulo_receber)
);

CREATE SEQUENCE korva_fin.sq_comentario_titulo_receber START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE SEQUENCE korva_fin.sq_titulo_receber_observacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- Receipts of receivables (bank, cash and cheque) and invoice settlements: who recorded them and
-- when, the currency received and its quote; invoice settlements also keep the withholding
-- receipt, the payment date and the invoice number.
ALTER TABLE korva_fin.recebimento_titulo ADD (
  usuario           VARCHAR2(30),
  data_criacao      DATE,
  moeda_recebimento NUMBER(10),
  valor_cotacao     NUMBER(15,6)
);

ALTER TABLE korva_fin.recebimento_titulo_cheque ADD (
  usuario           VARCHAR2(30),
  data_criacao      DATE,
  moeda_recebimento NUMBER(10),
  valor_cotacao     NUMBER(15,6)
);

ALTER TABLE korva_fin.recebimento_fatura ADD (
  usuario                     VARCHAR2(30),
  data_criacao                DATE,
  valor_cotacao               NUMBER(15,6),
  numero_comprovante_retencao VARCHAR2(30),
  data_pagamento              DATE,
  numero_fatura               VARCHAR2(30)
);

-- Transactions of settlements: the transaction code of each settlement type, and the settlements
-- made under one (a receivable's settlement of a type, or one cheque receipt).
CREATE TABLE korva_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa NUMBER(10) NOT NULL,
  codigo_transacao        VARCHAR2(20),
  CONSTRAINT pk_transacao_tipo_baixa PRIMARY KEY (id_transacao_tipo_baixa)
);

CREATE TABLE korva_fin.transacao_baixas_efetuadas (
  id_transacao_tipo_baixa      NUMBER(10) NOT NULL,
  sequencial_titulo_receber    NUMBER(10),
  tipo                         VARCHAR2(1),
  id_recebimento_titulo_cheque NUMBER(10)
);

-- Cancelled settlements of receivables.
CREATE VIEW korva_fin.v_cancelamento_tit_receber AS
SELECT id_documento sequencial_titulo_receber, data_criacao data_cancelamento, usuario, data data_baixa, valor
  FROM korva_fin.historico_cancelamento_liquida
 WHERE tipo = 'R';

-- Borderos: receivables negotiated with a bank (codigo_banco, with its agency, account and
-- financial product), a factoring company, an associated company or an agent, under a portfolio;
-- their rate, registration cost, gross and net values, interest, fee, buy-back and other fees.
CREATE TABLE korva_fin.bordero (
  sequencial_bordero        NUMBER(10) NOT NULL,
  codigo_carteira           VARCHAR2(10),
  sequencial_agencia        NUMBER(10),
  sequencial_conta_corrente NUMBER(10),
  codigo_banco              NUMBER(5),
  codigo_empresa_coligada   NUMBER(6),
  codigo_factoring          NUMBER(10),
  codigo_empresa            NUMBER(6),
  codigo_representante      NUMBER(10),
  id_produto_financeiro     NUMBER(10),
  taxa                      NUMBER(15,4),
  data                      DATE,
  custo_registro            NUMBER(15,2),
  valor_bruto               NUMBER(15,2),
  valor_juros               NUMBER(15,2),
  valor_tarifa              NUMBER(15,2),
  recompra                  NUMBER(15,2),
  outras_taxas              NUMBER(15,2),
  valor_liquido             NUMBER(15,2),
  CONSTRAINT pk_bordero PRIMARY KEY (sequencial_bordero)
);

CREATE TABLE korva_fin.factoring (
  codigo_factoring NUMBER(10) NOT NULL,
  razao_social     VARCHAR2(100),
  CONSTRAINT pk_factoring PRIMARY KEY (codigo_factoring)
);

CREATE TABLE korva_fin.produto_financeiro (
  id_produto_financeiro NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  CONSTRAINT pk_produto_financeiro PRIMARY KEY (id_produto_financeiro)
);

-- A portfolio's description.
ALTER TABLE korva_fin.carteira ADD descricao VARCHAR2(60);

-- Exchange-contract movements that settled an invoice settlement of a receivable: the amount in
-- the contract's currency and its conversion rate.
CREATE TABLE korva_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio  NUMBER(10) NOT NULL,
  sequencial_recebimento_fatura NUMBER(10),
  valor                         NUMBER(15,2),
  taxa_conversao                NUMBER(15,6),
  CONSTRAINT pk_movimento_contrato_cambio PRIMARY KEY (id_movimento_contrato_cambio)
);

-- Negative-credit (PEFIN) registrations with the credit bureau: a remittance (serasa_pefin) holds
-- items, each naming the receivables it registers (serasa_pefin_item_documento); an item of
-- communication type 'B' carries the boleto that the registration produced.
CREATE TABLE korva_fin.serasa_pefin (
  id_serasa_pefin    NUMBER(10) NOT NULL,
  numero_remessa     NUMBER(10),
  data_fechamento    DATE,
  usuario_fechamento VARCHAR2(30),
  CONSTRAINT pk_serasa_pefin PRIMARY KEY (id_serasa_pefin)
);

ALTER TABLE korva_fin.serasa_pefin_item ADD (
  id_serasa_pefin           NUMBER(10),
  indicador_tipo_comunicado VARCHAR2(1),
  codigo_empresa            NUMBER(5),
  data_emissao              DATE,
  data_vencimento           DATE,
  data_base                 DATE,
  valor_boleto              NUMBER(15,2),
  id_especie_cobranca       NUMBER(10),
  sequencial_titulo_gerado  NUMBER(10),
  numero_titulo             VARCHAR2(30),
  numero_titulo_banco       VARCHAR2(30)
);

CREATE TABLE korva_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10) NOT NULL
);

-- The document a receivable came from: the number of its outbound note.
CREATE VIEW korva_fin.v_relacionamento_titulo_receb AS
SELECT r.sequencial_titulo_receber, ns.nota_saida numero_documento
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida;

-- How a company numbers the instalments of a receivable: the separator between the number and
-- the instalment, and the instalment's format.
ALTER TABLE korva_fin.parametros ADD (
  separador_sufixo_parcela VARCHAR2(1),
  formato_sufixo_parcela   VARCHAR2(10)
);

-- The receivable's boleto number at the correspondent bank it is collected through.
ALTER TABLE korva_fin.titulo_receber ADD nosso_numero_bcocorrespondente VARCHAR2(20);

-- 2: a conversion settled with this type moves the agents' commission of the converted
-- receivable to the receivables the conversion creates.
ALTER TABLE korva_fin.tipo_baixa ADD gerar_estorno_comissao NUMBER(1);

-- The exchange contract a movement belongs to.
ALTER TABLE korva_fin.movimento_contrato_cambio ADD id_contrato_cambio NUMBER(10);

-- The receivable a commission entry came from, with the entry's company, status, commission type
-- and the collection instruction that produced it.
ALTER TABLE korva_fin.conta_corrente_agente ADD (
  sequencial_titulo_receber NUMBER(10),
  codigo_empresa            NUMBER(6),
  status                    VARCHAR2(20),
  id_tipo_comissao          NUMBER(10),
  codigo_instrucao          NUMBER(10)
);

-- The agents' commission entries of each receivable, with the descriptions of their species,
-- type and instruction and the payable that released them.
CREATE VIEW korva_fin.v_titulo_conta_corrente_agente AS
SELECT cca.id_conta_corrente_agente, cca.sequencial_titulo_receber, cca.codigo_empresa, cca.data_criacao,
       cca.data_liberacao, cca.status, cca.id_especie_comissao, ec.nome descricao_especie_comissao, cca.documento,
       cca.valor_base, cca.aliquota_comissao, cca.valor_comissao, cca.id_tipo_comissao,
       tc.descricao descricao_tipo_comissao, ec.operacao, cca.sequencial_pedido, cca.codigo_instrucao,
       ic.descricao descricao_instrucao, cca.sequencial_titulo_liberacao sequencial_titulo_pagar,
       tp.data_emissao data_emissao_titulo_pagar, tp.data_vencimento data_vencimento_titulo_pagar,
       cca.codigo_representante
  FROM korva_fin.conta_corrente_agente cca
  LEFT JOIN korva_fin.especie_comissao ec ON ec.id_especie_comissao = cca.id_especie_comissao
  LEFT JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = cca.id_tipo_comissao
  LEFT JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao = cca.codigo_instrucao
  LEFT JOIN korva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = cca.sequencial_titulo_liberacao;

-- 'B': the conversion item comes from a substitute or complementary boleto of the receivable.
ALTER TABLE korva_fin.item_conversao_receber ADD origem VARCHAR2(1);

-- How the boleto registration service prints the boletos of a bank's default account.
ALTER TABLE korva_fin.conta_corrente ADD tipo_impressao_plugboleto NUMBER(2);

-- Kinds of credit analysis of a client (korva_fin.cliente forma_analise_credito); kind 2 is an
-- outside credit-analysis supplier, whose logo the order detail shows.
CREATE TABLE korva_fin.tipo_analise_credito (
  id_tipo_analise_credito NUMBER(10) NOT NULL,
  descricao               VARCHAR2(100),
  supplier_logotipo       BLOB,
  CONSTRAINT pk_tipo_analise_credito PRIMARY KEY (id_tipo_analise_credito)
);

-- A customer's shipping file: 1 when each note invoiced to it is followed by the file of the
-- shipping layout id_layout_arquivo_exp_rec, by e-mail to its billing addresses.
ALTER TABLE korva_fin.cliente ADD (
  enviar_arquivo_expedicao_email NUMBER(1),
  id_layout_arquivo_exp_rec      NUMBER(10)
);
-- Supplier Pay, the credit-analysis kind 2: supplier_envio_nfe_fsda 1 sends the supplier the
-- invoicing of notes issued in FS-DA while they are still in processing; id_integracao_api names
-- the supplier's web API (korva_mat.integracao_api) the ERP's Supplier Pay package calls.
ALTER TABLE korva_fin.tipo_analise_credito ADD (
  supplier_envio_nfe_fsda NUMBER(1),
  id_integracao_api       NUMBER(10)
);

-- Customers whose load lists are sent to the traceability service (ativo_safe_trace 1).
ALTER TABLE korva_fin.cliente ADD ativo_safe_trace NUMBER(1);

-- Requests to change a customer's credit limit: created pending ('P') by the sales and finance
-- screens (origem 'MA' typed, 'PD' from an order), then evaluated ('E'), approved ('A') or
-- refused ('C') by the credit analysis, which writes the evaluation columns.
CREATE TABLE korva_fin.limite_solicitacao (
  id_limite_solicitacao       NUMBER(10) NOT NULL,
  codigo_cliente              NUMBER(10) NOT NULL,
  data                        DATE,
  usuario                     VARCHAR2(30),
  valor_solicitado            NUMBER(15,2),
  motivo                      VARCHAR2(128),
  situacao                    VARCHAR2(1),
  data_situacao               DATE,
  valor_anterior              NUMBER(15,2),
  valor_recomendado           NUMBER(15,2),
  valor_aprovado              NUMBER(15,2),
  observacao                  VARCHAR2(4000),
  sequencial_situacao_cliente NUMBER(10),
  situacao_aprovada           NUMBER(10),
  data_aprovacao              DATE,
  usuario_aprovacao           VARCHAR2(30),
  origem                      VARCHAR2(2),
  CONSTRAINT pk_limite_solicitacao PRIMARY KEY (id_limite_solicitacao)
);

CREATE SEQUENCE korva_fin.sq_limite_solicitacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- Payment modality rows: the transfer parameters, the boleto dates and the DDA data, the tribute's
-- identification, the vehicle and FGTS data, and the payer and drawer of the paying bank's file.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD (
  codigo_compensacao          VARCHAR2(3),
  finalidade_ted              VARCHAR2(5),
  comp_tipo_servico           VARCHAR2(5),
  indicativo_forma_pagamento  VARCHAR2(2),
  tipo_documento              VARCHAR2(5),
  hora_consulta_saldo         VARCHAR2(5),
  instrucao                   VARCHAR2(100),
  codigo_filial               VARCHAR2(5),
  data_vencimento_boleto      DATE,
  data_pagamento_boleto       DATE,
  reconhecimento_divida       VARCHAR2(2),
  codigo_motivo_alegacao      VARCHAR2(4),
  codigo_rastreamento         VARCHAR2(30),
  tipo_contribuinte           VARCHAR2(2),
  id_contribuinte             VARCHAR2(20),
  nome_contribuinte           VARCHAR2(100),
  codigo_receita_tributo      VARCHAR2(10),
  numero_referencia_tributo   VARCHAR2(30),
  codigo_divida_ativa         VARCHAR2(20),
  inscricao_estadual          VARCHAR2(20),
  numero_parcela_notificacao  VARCHAR2(20),
  exercicio                   VARCHAR2(10),
  valor_honorario             NUMBER(15,2),
  id_parametro_pagamento_inss NUMBER(10),
  renavam                     VARCHAR2(20),
  novo_renavam                VARCHAR2(20),
  placa                       VARCHAR2(10),
  unidade_federativa          VARCHAR2(2),
  codigo_municipio            VARCHAR2(10),
  id_fgts                     VARCHAR2(20),
  numero_lacre_conect_social  VARCHAR2(20),
  digito_lacre_conect_social  VARCHAR2(2),
  razao_social_pagador        VARCHAR2(100),
  tipo_pessoa_pagador         VARCHAR2(1),
  cnpj_cpf_pagador            VARCHAR2(18),
  razao_social_sacador        VARCHAR2(100),
  tipo_pessoa_sacador         VARCHAR2(1),
  cnpj_cpf_sacador            VARCHAR2(18)
);

-- A bank pays electronically when remessa_pagamento_eletronico is set.
ALTER TABLE korva_fin.banco ADD remessa_pagamento_eletronico VARCHAR2(20);

-- The payment kinds, transfer purposes and service complements the newer bank pages list, per
-- paying bank (database data of each installation).
CREATE TABLE korva_fin.v_descricao_modalidade_pagto (
  modalidade_pagamento VARCHAR2(3),
  descricao_modalidade VARCHAR2(100),
  codigo_banco         NUMBER(5),
  tipo                 VARCHAR2(10),
  eviar_observacao     NUMBER(1)
);
CREATE TABLE korva_fin.v_finalidade_doc_pagto (
  finalidade_doc           VARCHAR2(5),
  descricao_finalidade_doc VARCHAR2(100),
  codigo_banco             NUMBER(5)
);
CREATE TABLE korva_fin.v_finalidade_ted_pagto (
  finalidade_ted           VARCHAR2(5),
  descricao_finalidade_ted VARCHAR2(100),
  codigo_banco             NUMBER(5)
);
CREATE TABLE korva_fin.v_comp_tipo_servico_pagto (
  comp_tipo_servico           VARCHAR2(5),
  descricao_comp_tipo_servico VARCHAR2(100),
  codigo_banco                NUMBER(5)
);


-- The collection instructions that goods returns give the returned order's receivables: partial
-- and integral returns (electronic species, and by deposit), bonuses, classification (weight
-- loss) with and without remittance, abatement on another sale with and without remittance.
ALTER TABLE korva_fin.parametros ADD (
  codigo_instrucao_parcial      NUMBER(10),
  codigo_instrucao_integral     NUMBER(10),
  instrucao_parcial_deposito    NUMBER(10),
  instrucao_integral_deposito   NUMBER(10),
  codigo_bonificacao            NUMBER(10),
  classificacao_sem_envio       NUMBER(10),
  classificacao_com_envio       NUMBER(10),
  devolucao_outra_venda_c_envio NUMBER(10),
  devolucao_outra_venda_s_envio NUMBER(10)
);

-- The collection instructions screen: the highest instruction code a company's users may give
-- there (codigo_instrucao_cobranca; null: any), whether an instruction produces a bank
-- remittance (gera_remessa 1), whether a collection species is electronic (cobranca_eletronica
-- 1), whether a title species is sent to the bank (remessa_bancaria 1), and the current account
-- chosen for an instruction that changes the collection species.
ALTER TABLE korva_fin.parametros ADD codigo_instrucao_cobranca NUMBER(10);
ALTER TABLE korva_fin.instrucao_cobranca ADD gera_remessa NUMBER(1);
ALTER TABLE korva_fin.especie_cobranca ADD cobranca_eletronica NUMBER(1);
-- The payment code a note collected by the species declares to the tax authority (the NF-e's
-- tPag: '01' cash, '02' cheque, '03' credit card, '14' duplicata, '15' boleto, '99' others …).
ALTER TABLE korva_fin.especie_cobranca ADD codigo_forma_pgto_sefaz VARCHAR2(2);
ALTER TABLE korva_fin.especie_titulo ADD remessa_bancaria NUMBER(1);
ALTER TABLE korva_fin.instrucao_titulo ADD seq_conta_corrente NUMBER(10);

-- Electronic payments (PagFor files): number, date, the bank's return state ('E' sent, 'O' OK,
-- 'R' rejected, 'F' finished) and settlement date; a cancellation of one of a payable's payments
-- names the payment, the payable's modality row and who cancelled it.
CREATE TABLE korva_fin.pagamento_eletronico (
  sequencial_pagamento NUMBER(10) NOT NULL,
  numero_pagamento     VARCHAR2(30),
  data_pagamento       DATE,
  retorno              VARCHAR2(1),
  data_baixa           DATE,
  CONSTRAINT pk_pagamento_eletronico PRIMARY KEY (sequencial_pagamento)
);
ALTER TABLE korva_fin.historico_cancelamento_pagfor ADD (
  sequencial_pagamento       NUMBER(10),
  id_titulo_pagar_modalidade NUMBER(10),
  usuario_cancelamento       VARCHAR2(30)
);

-- The kind of release of an agent's commission entry ('D' a reversal) with who made it.
ALTER TABLE korva_fin.conta_corrente_agente ADD (
  tipo_liberacao VARCHAR2(1),
  usuario        VARCHAR2(30)
);

-- The banks master: a bank's web page, where its cheques are printed (line and column of each
-- element on a text printer, the second and third cheque of a sheet, the year's digits and the
-- due-date text), its electronic-payment and collection file settings, rates and accounts.
ALTER TABLE korva_fin.banco ADD (
  home_page                     VARCHAR2(100),
  quantidade_linhas             NUMBER(5),
  largura                       NUMBER(5),
  impressao_oitavos             NUMBER(1),
  quantidade_cheques            NUMBER(5),
  linha_valor                   NUMBER(5),
  coluna_valor                  NUMBER(5),
  coluna_valor_cheque2          NUMBER(5),
  coluna_valor_cheque3          NUMBER(5),
  linha_extenso1                NUMBER(5),
  coluna_extenso1               NUMBER(5),
  coluna_extenso1_cheque2       NUMBER(5),
  coluna_extenso1_cheque3       NUMBER(5),
  linha_extenso2                NUMBER(5),
  coluna_extenso2               NUMBER(5),
  coluna_extenso2_cheque2       NUMBER(5),
  coluna_extenso2_cheque3       NUMBER(5),
  linha_nominal                 NUMBER(5),
  coluna_nominal                NUMBER(5),
  coluna_nominal_cheque2        NUMBER(5),
  coluna_nominal_cheque3        NUMBER(5),
  linha_data                    NUMBER(5),
  coluna_data                   NUMBER(5),
  coluna_data_cheque2           NUMBER(5),
  coluna_data_cheque3           NUMBER(5),
  linha_ano                     NUMBER(5),
  coluna_ano                    NUMBER(5),
  coluna_ano_cheque2            NUMBER(5),
  coluna_ano_cheque3            NUMBER(5),
  linha_vencimento              NUMBER(5),
  coluna_vencimento             NUMBER(5),
  ano_quantidade_casas          NUMBER(1),
  descricao_vencimento          VARCHAR2(30),
  digito_impressora_cheque      VARCHAR2(5),
  taxa                          NUMBER(15,4),
  endereco                      VARCHAR2(100),
  cidade                        VARCHAR2(60),
  cep                           VARCHAR2(10),
  sequencial_conta_garantida    NUMBER(10),
  incide_fluxo                  NUMBER(1),
  sequencial_conta_cobranca     NUMBER(10),
  pos_id_titulo_codigo_barra    NUMBER(5),
  tam_id_titulo_codigo_barra    NUMBER(5),
  retorno_pagamento_eletronico  VARCHAR2(100),
  remessa_cobranca_eletronica   VARCHAR2(100),
  retorno_cobranca_eletronica   VARCHAR2(100),
  prefixo_remessa               VARCHAR2(20),
  extensao_remessa              VARCHAR2(10),
  prefixo_retorno               VARCHAR2(20),
  extensao_retorno              VARCHAR2(10),
  prefixo_boleto                VARCHAR2(20),
  versao_leiaute_arquivo        VARCHAR2(3),
  versao_leiaute_lote           VARCHAR2(3),
  densidade_gravacao            VARCHAR2(5),
  codigo_ispb                   VARCHAR2(8),
  versao_leiaute_arquivo_pagfor VARCHAR2(3),
  densidade_gravacao_pagfor     VARCHAR2(5),
  numero_inicial_remessa_pagfor NUMBER(5)
);

-- The financial products a bank offers (links to korva_fin.produto_financeiro).
CREATE TABLE korva_fin.banco_produto_financeiro (
  id_banco_produto_financeiro NUMBER(10) NOT NULL,
  id_produto_financeiro       NUMBER(10) NOT NULL,
  codigo_banco                NUMBER(5) NOT NULL,
  CONSTRAINT pk_banco_produto_financeiro PRIMARY KEY (id_banco_produto_financeiro)
);
CREATE SEQUENCE korva_fin.sq_banco_produto_financeiro START WITH 1 INCREMENT BY 1 NOCACHE;

-- A bank's statement history map: the text with which its statement describes a movement (taken
-- exactly, forma_busca 0, or as the start of the text, 1) and the bank history used for a credit
-- and for a debit; atualiza_extrato 1 lets the statement import use the entry.
CREATE TABLE korva_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato NUMBER(10) NOT NULL,
  codigo_banco                  NUMBER(5) NOT NULL,
  historico_correspondente      VARCHAR2(100) NOT NULL,
  codigo_historico_bancario     NUMBER(10),
  codigo_historico_bancario_deb NUMBER(10),
  atualiza_extrato              NUMBER(1),
  forma_busca_hist_bancario     NUMBER(1),
  CONSTRAINT pk_histor_conciliacao_extrato PRIMARY KEY (id_histor_conciliacao_extrato)
);
CREATE SEQUENCE korva_fin.sq_histor_conciliacao_extrato START WITH 1 INCREMENT BY 1 NOCACHE;

-- The share of a client's credit limit a single order may take.
ALTER TABLE korva_fin.cliente ADD percentual_limite_pedido NUMBER(7,2);

-- A representative's commission closing: its value and the calculation that closed it.
ALTER TABLE korva_fin.conta_corrente_agente ADD (
  valor                         NUMBER(15,2),
  id_historico_calculo_comissao NUMBER(10)
);

-- The key purchase closings name a commission species by, and whether the species writes its
-- own payable (gerar_titulo 1).
ALTER TABLE korva_fin.especie_comissao ADD (
  sequencial_especie_comissao NUMBER(10),
  gerar_titulo                NUMBER(1)
);

-- A representative's e-mail, which the route-monitoring trip names as the seller's.
ALTER TABLE korva_fin.representante ADD e_mail VARCHAR2(200);

-- The coordinates of a city (the traceability record places a farm by its postal code's city).
ALTER TABLE korva_fin.cidade ADD (
  latitude  VARCHAR2(30),
  longitude VARCHAR2(30)
);
