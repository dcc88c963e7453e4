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
