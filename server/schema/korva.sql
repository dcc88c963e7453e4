-- Schema KORVA: the session objects every library relies on.

-- Session hand-over rows written by the host before DBSync, and session values of the
-- stand-in packages. Private to each connection.
CREATE GLOBAL TEMPORARY TABLE korva.korva_session (
  name    VARCHAR2(100),
  c_value VARCHAR2(4000),
  n_value NUMBER
) ON COMMIT PRESERVE ROWS;

-- Key lists handed to statements as "IN (SELECT numero FROM korva.clausula_in WHERE chave = ...)".
CREATE GLOBAL TEMPORARY TABLE korva.clausula_in (
  chave  VARCHAR2(100),
  numero NUMBER,
  data     DATE,
  caracter VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- The one-row table.
CREATE TABLE korva.dual (
  dummy VARCHAR2(1)
);

INSERT INTO korva.dual (dummy) VALUES ('X');

-- Configuration, audit log, user preferences and session facts of the module frame.

-- The one-row configuration table: each configuration item is a column.
CREATE TABLE korva.config_korva (
  ativa_log_auditoria NUMBER(1)
);

-- Audit log: who did what on which screen, at the server's time.
CREATE TABLE korva.log_korva (
  usuario    VARCHAR2(30),
  data       DATE,
  form       VARCHAR2(100),
  action     VARCHAR2(30),
  observacao VARCHAR2(4000)
);

-- A user's check-box choices per screen, as an INI text.
CREATE TABLE korva.preferencia_usuario (
  id_preferencia_usuario NUMBER(10) NOT NULL,
  username               VARCHAR2(30) NOT NULL,
  form                   VARCHAR2(100) NOT NULL,
  preferencia            BLOB,
  CONSTRAINT pk_preferencia_usuario PRIMARY KEY (id_preferencia_usuario)
);

CREATE SEQUENCE korva.sq_preferencia_usuario START WITH 1 INCREMENT BY 1 NOCACHE;

-- Named parameters of the ERP.
CREATE TABLE korva.parameters (
  name  VARCHAR2(100) NOT NULL,
  value VARCHAR2(4000)
);

-- The company's country code (5860: a company abroad, where the e-document manager asks the
-- service nothing about its status and shows every log line also in a message box).
ALTER TABLE korva.config_korva ADD codigo_pais_empresa NUMBER(5);

-- The companies the session's user may see.
CREATE TABLE korva.empresas_permitidas (
  codigo_empresa NUMBER(6) NOT NULL
);

-- Whether IPI is recovered (order prints show the IPI of the items).
ALTER TABLE korva.config_korva ADD recupera_ipi NUMBER(1);

-- Invoicing configuration: forma_faturamento 'P' invoices through the order list, 'R' checks
-- the barcode readers on closing; the load-list release and counter-order switches.
ALTER TABLE korva.config_korva ADD (
  forma_faturamento          VARCHAR2(1),
  utiliza_liberacao_romaneio NUMBER(1),
  utiliza_pedido_balcao      NUMBER(1)
);

-- Paper-form printing: controla_formulario 0 lets the layouts number notes from the company's
-- sequence (korva_mat.nota_saida_sequencia); calculo_faturamento names the billing method
-- ('METODO_C', 'METODO_J', ...).
ALTER TABLE korva.config_korva ADD (
  controla_formulario NUMBER(1),
  calculo_faturamento VARCHAR2(20)
);

-- Payables configuration: the national currency index, the payment receipt ("&Recibo" shown when
-- recibo_titulo_pagar = 1; imprime_recibo_pagar names its layout), payment approval
-- (aprovacao_pagamento = 1 keeps approved, vistado and rejected payables from deletion), data
-- replication and the academic module.
ALTER TABLE korva.config_korva ADD (
  moeda_nacional           NUMBER(10),
  recibo_titulo_pagar      NUMBER(1),
  imprime_recibo_pagar     VARCHAR2(20),
  aprovacao_pagamento      NUMBER(1),
  utiliza_replicacao_dados NUMBER(1),
  utiliza_academico        NUMBER(1)
);

-- Invoiced notes: faturamento_manual 1 lets users add, change and delete invoiced notes by
-- hand; exportacao_frete 1 shows the road freight bills of a load list.
ALTER TABLE korva.config_korva ADD (
  faturamento_manual NUMBER(1),
  exportacao_frete   NUMBER(1)
);

-- Receivables configuration: the unified chart of accounts (plano_contas_unificado 1: the
-- empenho is an accounting account), the two foreign currencies, whether accounts are chosen per
-- collection place (utiliza_empresa_local 1) and whether a receivable names its current account
-- (conta_corrente_titulo_receber 1).
ALTER TABLE korva.config_korva ADD (
  plano_contas_unificado        NUMBER(1),
  moeda_estrangeira1            NUMBER(10),
  moeda_estrangeira2            NUMBER(10),
  utiliza_empresa_local         NUMBER(1),
  conta_corrente_titulo_receber NUMBER(1)
);

-- Supplier XML import: automatic entry taxes apply from inicio_imposto_entrada_auto on (null:
-- off); utiliza_fechamento_fin_frete 1 builds freight payables from the carrier's parcel rule;
-- inicio_nova_dev_financeira starts the financial rule of returns.
ALTER TABLE korva.config_korva ADD (
  inicio_imposto_entrada_auto  DATE,
  utiliza_fechamento_fin_frete NUMBER(1),
  inicio_nova_dev_financeira   DATE
);

-- Inbound invoices: the unified inbound-invoice screen is switched on (ativa_nota_entrada_unificada
-- not 0), items are generated from the purchase orders (gerar_item_entrada 1), the complement
-- number and document fields are shown (1), the header takes a commitment and cost object
-- (utiliza_objeto_custo_entrada 1) and the financial distribution exists from
-- data_sistema_custo_ne on.
ALTER TABLE korva.config_korva ADD (
  ativa_nota_entrada_unificada NUMBER(1),
  gerar_item_entrada           NUMBER(1),
  visualiza_numero_complemento NUMBER(1),
  documento_nota_entrada       NUMBER(1),
  utiliza_objeto_custo_entrada NUMBER(1),
  data_sistema_custo_ne        DATE
);

-- The database server's own login accounts (what a connection opened with a user name and a
-- password is checked against; kept by the server, never read by the module). A password is
-- kept only as a salted PBKDF2-HMAC-SHA256 digest (hexadecimal); bloqueada 1 refuses the login.
CREATE TABLE korva.conta_banco (
  username   VARCHAR2(30) NOT NULL,
  salt       VARCHAR2(64),
  iteracoes  NUMBER(10),
  digest     VARCHAR2(64),
  bloqueada  NUMBER(1),
  CONSTRAINT pk_conta_banco PRIMARY KEY (username)
);

-- The installation's PIS/COFINS method ('METODO_B' takes the parameters per rule).
ALTER TABLE korva.config_korva ADD metodo_pis_cofins VARCHAR2(20);

-- The installation's configured print layouts: the export names of the outbound-invoice and
-- duplicata layouts the invoiced-notes screen prints with.
ALTER TABLE korva.config_korva ADD (
  imprime_nota_saida VARCHAR2(100),
  imprime_duplicata  VARCHAR2(100)
);

-- Order entry configuration: multi_tabela_app_pedido 1 shows each item's price table on the
-- order detail; limite_itens_pedido is the maximum number of items of one order and
-- total_itens_nota the maximum of one note.
ALTER TABLE korva.config_korva ADD (
  multi_tabela_app_pedido NUMBER(1),
  limite_itens_pedido     NUMBER(5),
  total_itens_nota        NUMBER(5)
);

-- Purchases by grid (compra_grade 1): the material of an inbound item is fixed once written.
ALTER TABLE korva.config_korva ADD compra_grade NUMBER(1);

-- The price table holding the fiscal reference (pauta) prices outbound-invoice forms compare with.
ALTER TABLE korva.config_korva ADD tabela_pauta NUMBER(10);

-- Which due date duplicatas print: 'O' the receivable's first (original) due date, else its
-- current one.
ALTER TABLE korva.config_korva ADD impressao_vencimento_fat VARCHAR2(1);

-- 1: sales order items are priced and checked against their price table.
ALTER TABLE korva.config_korva ADD utiliza_tabela_preco NUMBER(1);

-- How interest (calculo_mora 'METODO_C': a percentage of the value per day, else a value per
-- day) and the fine (calculo_multa 'METODO_A': a percentage) are printed on boletos.
ALTER TABLE korva.config_korva ADD (
  calculo_mora  VARCHAR2(20),
  calculo_multa VARCHAR2(20)
);

-- Notification queue: e-mails the module queues (tipo 'E') and an outside sender delivers
-- (enviado 0 until sent), with their attachments; the notification processes with their default
-- sender and the auto-texts (subject and message templates) of each process.
CREATE TABLE korva.processo_notificacao (
  id_processo_notificacao NUMBER(10) NOT NULL,
  descricao               VARCHAR2(100),
  remetente_default       VARCHAR2(200),
  CONSTRAINT pk_processo_notificacao PRIMARY KEY (id_processo_notificacao)
);

CREATE TABLE korva.auto_texto (
  id_auto_texto           NUMBER(10) NOT NULL,
  id_processo_notificacao NUMBER(10),
  assunto                 VARCHAR2(200),
  mensagem                VARCHAR2(4000),
  CONSTRAINT pk_auto_texto PRIMARY KEY (id_auto_texto)
);

CREATE TABLE korva.notificacao (
  id_notificacao          NUMBER(10) NOT NULL,
  id_processo_notificacao NUMBER(10),
  data_criacao            DATE,
  usuario_criacao         VARCHAR2(30),
  tipo                    VARCHAR2(1),
  remetente               VARCHAR2(200),
  destinatario            VARCHAR2(4000),
  assunto                 VARCHAR2(200),
  mensagem                VARCHAR2(4000),
  enviado                 NUMBER(1),
  tabela                  VARCHAR2(100),
  chave                   VARCHAR2(100),
  codigo_empresa          NUMBER(6),
  CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao)
);

CREATE SEQUENCE korva.sq_notificacao START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE korva.notificacao_anexo (
  id_notificacao_anexo NUMBER(10) NOT NULL,
  id_notificacao       NUMBER(10) NOT NULL,
  anexo                BLOB,
  nome_arquivo         VARCHAR2(200),
  CONSTRAINT pk_notificacao_anexo PRIMARY KEY (id_notificacao_anexo)
);

CREATE SEQUENCE korva.sq_notificacao_anexo START WITH 1 INCREMENT BY 1 NOCACHE;

-- Whether the installation's export control is switched off for manual invoices (any value other
-- than 0 hides the export page of the manual-invoice item).
ALTER TABLE korva.config_korva ADD utiliza_exportacao NUMBER(1);

-- The edit mask of CNPJ fields (toll vouchers, freight payments).
ALTER TABLE korva.config_korva ADD mascara_cnpj VARCHAR2(30);

-- Taxpayer-registration answers of the tax authority kept for a day per CNPJ and state; DATA is
-- filled when a row is written.
CREATE TABLE korva.cache_cadastro (
  cnpj VARCHAR2(20),
  uf   VARCHAR2(2),
  xml  VARCHAR2(4000),
  data DATE DEFAULT SYSDATE
);

-- Export names of the configured sanitary-certificate and transit-guide layouts.
ALTER TABLE korva.config_korva ADD (
  imprime_certificado_inspecao VARCHAR2(100),
  imprime_guia_transito        VARCHAR2(100)
);

-- A database user's printing preferences (by the user's entity): utiliza_impressao_edoc not 0
-- prints documents through the document service, on the service printer impressora.
CREATE TABLE korva.usuario_preferencias (
  id_usuario_preferencias NUMBER(10) NOT NULL,
  id_entidade             NUMBER(10),
  utiliza_impressao_edoc  NUMBER(1),
  impressora              VARCHAR2(200),
  CONSTRAINT pk_usuario_preferencias PRIMARY KEY (id_usuario_preferencias)
);
CREATE SEQUENCE korva.sq_usuario_preferencias START WITH 1 INCREMENT BY 1 NOCACHE;

-- gerar_romaneio_pedido other than 0: load lists are generated from the order list (its
-- "&Gerar Romaneio" button shows); controla_numeracao_pedido: how order numbers are controlled.
ALTER TABLE korva.config_korva ADD (
  gerar_romaneio_pedido     NUMBER(1),
  controla_numeracao_pedido VARCHAR2(1)
);

-- utiliza_pedido_plataforma '1': orders of the sales platform are grouped by the order-grouping
-- program, and a grouped order may no longer be changed.
ALTER TABLE korva.config_korva ADD utiliza_pedido_plataforma VARCHAR2(1);

-- Order items: 'T' takes an agent's item table price from the price table.
ALTER TABLE korva.config_korva ADD valor_unitario_tabela_preco VARCHAR2(1);

-- Closing inbound invoices: valida_situacao_ne_fechamento 1 checks the NF-e key's situation at
-- SEFAZ first; versao_controle_estoque 2 keeps physical-reception divergences from being settled
-- on the invoice.
ALTER TABLE korva.config_korva ADD (
  valida_situacao_ne_fechamento NUMBER(1),
  versao_controle_estoque       NUMBER(2)
);

-- Payable detail: the CPF mask beside mascara_cnpj, and whether payments in foreign currencies
-- are counted per currency (conta_moeda_internacional 1).
ALTER TABLE korva.config_korva ADD (
  mascara_cpf               VARCHAR2(30),
  conta_moeda_internacional NUMBER(1)
);

-- validar_cnpj_cpf 1: the favoured party's CNPJ or CPF of a payment-modality row is validated.
ALTER TABLE korva.config_korva ADD validar_cnpj_cpf NUMBER(1);

-- gera_doc_sequencial_bancario 1: a bank deposit's document number is its movement key, drawn
-- when the deposit dialog opens, and may not repeat for the same account and species.
ALTER TABLE korva.config_korva ADD gera_doc_sequencial_bancario NUMBER(1);

-- utiliza_leitor_cheque 1: post-dated cheques are read by the workstation's CMC-7 reader.
ALTER TABLE korva.config_korva ADD utiliza_leitor_cheque NUMBER(1);

-- Order items: commissions per order (utiliza_comissao_pedido 1) rather than per agent's
-- commission type; which commercial stock the item form shows (versao_estoque_comercial 1 the
-- production balance, 2 the commercial balance).
ALTER TABLE korva.config_korva ADD (
  utiliza_comissao_pedido  NUMBER(1),
  versao_estoque_comercial NUMBER(1)
);

-- The cooperative the installation serves (0 or empty: none); its boletos carry the note remark.
ALTER TABLE korva.config_korva ADD (
  codigo_cooperativa NUMBER(6)
);

-- Purchase orders delivered by inbound invoices entered from this date on are updated when the
-- invoice is closed; before it (or without it) the import updates them at once.
ALTER TABLE korva.config_korva ADD inicio_baixa_oc_fechamento DATE;

-- utiliza_emitente_titulo not 0: a miscellaneous receivable names its emitter; controla_lucro_perda
-- 1: receivables carry a profit-and-loss value (their "Lucros e Perdas" tab).
ALTER TABLE korva.config_korva ADD (
  utiliza_emitente_titulo NUMBER(1),
  controla_lucro_perda    NUMBER(1)
);

-- 1: a receivable's agent search offers only the agents linked to its customer
-- (korva_fin.cliente_representante).
ALTER TABLE korva.config_korva ADD filtra_agente_titulo_receber NUMBER(1);

-- 1: the payable an inbound invoice proposes is written at once, with its cost split, before the
-- payables editor opens on it.
ALTER TABLE korva.config_korva ADD insere_titulo_automatico_nf NUMBER(1);

-- Document models kept by the ERP: contracts, declarations and terms, each a report template
-- (TIPO 'R') or a word-processor file with "<<FIELD>>" placeholders (MODELO, written to disk as
-- NOME_ARQUIVO), in folders of document groups whose users may print them; the queries that feed
-- a model (PESQUISA 1: a lookup of a parameter; ID_QUERY_MASTER: a detail of another query) and
-- the parameters the user fills (ORDEM also keys a value list in korva.clausula_in).
CREATE TABLE korva.grupo_documento_pasta (
  id_grupo_documento_pasta NUMBER(10) NOT NULL,
  id_grupo_documento       NUMBER(10),
  descricao                VARCHAR2(100),
  CONSTRAINT pk_grupo_documento_pasta PRIMARY KEY (id_grupo_documento_pasta)
);
CREATE TABLE korva.grupo_documento_usuario (
  id_grupo_documento NUMBER(10) NOT NULL,
  usuario            VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_grupo_documento_usuario PRIMARY KEY (id_grupo_documento, usuario)
);
CREATE TABLE korva.modelo_documento (
  id_modelo_documento      NUMBER(10) NOT NULL,
  descricao                VARCHAR2(100),
  tipo                     VARCHAR2(1),
  nome_arquivo             VARCHAR2(200),
  modelo                   BLOB,
  id_grupo_documento_pasta NUMBER(10),
  CONSTRAINT pk_modelo_documento PRIMARY KEY (id_modelo_documento)
);
CREATE TABLE korva.modelo_documento_query (
  id_modelo_documento_query NUMBER(10) NOT NULL,
  id_modelo_documento       NUMBER(10) NOT NULL,
  nome                      VARCHAR2(60),
  comando_sql               CLOB,
  pesquisa                  NUMBER(1),
  id_query_master           NUMBER(10),
  CONSTRAINT pk_modelo_documento_query PRIMARY KEY (id_modelo_documento_query)
);
CREATE TABLE korva.modelo_documento_parametro (
  id_modelo_documento_parametro NUMBER(10) NOT NULL,
  id_modelo_documento           NUMBER(10) NOT NULL,
  nome                          VARCHAR2(60),
  label                         VARCHAR2(100),
  tipo                          VARCHAR2(30),
  valor_default                 VARCHAR2(200),
  tamanho                       NUMBER(5),
  ordem                         NUMBER(5),
  pesquisa_descricao            NUMBER(1),
  parametro_interno             NUMBER(1),
  id_modelo_documento_query     NUMBER(10),
  CONSTRAINT pk_modelo_documento_parametro PRIMARY KEY (id_modelo_documento_parametro)
);

-- Road freight bills: whether printing or releasing one generates its titles
-- (gerar_titulo_frete_ctrc 1) and the configured print layout of the bills (imprime_ctrc, an
-- exported routine's name; empty prints the list's own page).
ALTER TABLE korva.config_korva ADD (
  gerar_titulo_frete_ctrc NUMBER(1),
  imprime_ctrc            VARCHAR2(100)
);

-- The cash payment condition that replaces an order's condition when its price table prices in
-- cash ("CA", "CO").
ALTER TABLE korva.config_korva ADD condicao_pagamento_vista NUMBER(10);

-- Starts of the closing processes an inbound invoice settles: the sales-commission closing and
-- the purchase commission and freight closing.
ALTER TABLE korva.config_korva ADD (
  inicio_fechamento_comissao     DATE,
  ini_fechamento_comissao_compra DATE
);

-- The plants of the group, each a company with the database link that reaches its database.
CREATE TABLE korva.unidade (
  id_unidade     NUMBER(10) NOT NULL,
  codigo_empresa NUMBER(6),
  dblink         VARCHAR2(60),
  CONSTRAINT pk_unidade PRIMARY KEY (id_unidade)
);

-- The inbound item's product search also lists the supplier's own code of the material (1).
ALTER TABLE korva.config_korva ADD utiliza_material_fornecedor NUMBER(1);
