-- Schema KORVA_GER: accounting items (empenhos), their groups and the cost objects.

-- Groups of empenhos; tipo 'R' revenue, 'I' non-operating, others for expenses.
CREATE TABLE korva_ger.grupo_empenho (
  codigo_grupo_empenho NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  tipo                 VARCHAR2(1),
  CONSTRAINT pk_grupo_empenho PRIMARY KEY (codigo_grupo_empenho)
);

-- Empenhos (under a unified chart of accounts the code is an account's CONTA); ativo 1 active,
-- tipo_empenho_financeiro 1 visible to the finance screens.
CREATE TABLE korva_ger.empenho (
  codigo_empenho          NUMBER(10) NOT NULL,
  descricao               VARCHAR2(100),
  codigo_grupo_empenho    NUMBER(10),
  ativo                   NUMBER(1),
  tipo_empenho_financeiro NUMBER(1),
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho)
);

-- Cost objects; ativo 1 active.
CREATE TABLE korva_ger.objeto_custo (
  codigo_objeto_custo NUMBER(10) NOT NULL,
  descricao           VARCHAR2(100),
  ativo               NUMBER(1),
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);

-- Approval workflow groups by the table they approve (id_tabela_base 1: inbound invoices);
-- ativo 1 switched on.
CREATE TABLE korva_ger.grupo_workflow (
  id_grupo_workflow NUMBER(10) NOT NULL,
  id_tabela_base    NUMBER(10),
  ativo             NUMBER(1),
  CONSTRAINT pk_grupo_workflow PRIMARY KEY (id_grupo_workflow)
);

-- Approval levels: a type of approval, its levels and the employees of each level with what they
-- may do (tipo 'V' sign off, 'A' approve).
CREATE TABLE korva_ger.tipo_alcada (
  id_tipo_alcada NUMBER(10) NOT NULL,
  descricao      VARCHAR2(100),
  CONSTRAINT pk_tipo_alcada PRIMARY KEY (id_tipo_alcada)
);
CREATE TABLE korva_ger.alcada (
  id_alcada      NUMBER(10) NOT NULL,
  id_tipo_alcada NUMBER(10),
  CONSTRAINT pk_alcada PRIMARY KEY (id_alcada)
);
CREATE TABLE korva_ger.alcada_hierarquia (
  id_alcada_hierarquia NUMBER(10) NOT NULL,
  id_alcada            NUMBER(10),
  codigo_funcionario   NUMBER(10),
  tipo                 VARCHAR2(1),
  CONSTRAINT pk_alcada_hierarquia PRIMARY KEY (id_alcada_hierarquia)
);

-- The empenhos a company may post to per cost object (0: without cost object).
CREATE TABLE korva_ger.empenho_conta (
  codigo_empenho      NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL,
  codigo_objeto_custo NUMBER(10)
);

-- The cost objects an employee may use.
CREATE TABLE korva_ger.objeto_custo_funcionario (
  codigo_objeto_custo NUMBER(10) NOT NULL,
  id_funcionario      NUMBER(10) NOT NULL
);

-- Apportionment tables that distribute a payable's value over cost lines.
CREATE TABLE korva_ger.tabela_rateio (
  id_tabela_rateio NUMBER(10) NOT NULL,
  descricao        VARCHAR2(100),
  CONSTRAINT pk_tabela_rateio PRIMARY KEY (id_tabela_rateio)
);
CREATE TABLE korva_ger.tabela_rateio_item (
  id_tabela_rateio    NUMBER(10) NOT NULL,
  codigo_objeto_custo NUMBER(10),
  codigo_empenho      NUMBER(10) NOT NULL,
  percentual          NUMBER(9,4)
);

-- Invoice payments of payables awaiting approval in the workflow (situacao 'P' pending).
CREATE TABLE korva_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10) NOT NULL,
  situacao                VARCHAR2(1),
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
  observacao              VARCHAR2(4000)
);

-- Invoice settlements of receivables sent through the approval workflow (situacao 'P' waiting).
CREATE TABLE korva_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf    NUMBER(10) NOT NULL,
  sequencial_titulo_receber   NUMBER(10) NOT NULL,
  situacao                    VARCHAR2(1),
  codigo_tipo_baixa           NUMBER(5),
  valor_bruto                 NUMBER(12,2),
  valor_liquido               NUMBER(12,2),
  acrescimo1                  NUMBER(8,2),
  acrescimo2                  NUMBER(8,2),
  desconto1                   NUMBER(8,2),
  desconto2                   NUMBER(8,2),
  data                        DATE,
  usuario                     VARCHAR2(30),
  data_criacao                DATE,
  valor_cotacao               NUMBER(15,6),
  numero_comprovante_retencao VARCHAR2(30),
  data_pagamento              DATE,
  numero_fatura               VARCHAR2(30),
  observacao                  VARCHAR2(512),
  CONSTRAINT pk_recebimento_fatura_wf PRIMARY KEY (id_recebimento_fatura_wf)
);

-- A commitment's own accounting account, and the account a company gives a commitment with a
-- cost object.
ALTER TABLE korva_ger.empenho ADD codigo_conta_contabil NUMBER(10);
ALTER TABLE korva_ger.empenho_conta ADD codigo_conta_contabil NUMBER(10);
