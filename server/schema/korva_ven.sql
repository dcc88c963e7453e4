-- Schema KORVA_VEN: customers, suppliers and sales.

-- Entities (customers, suppliers, carriers); ATIVA 1 active, 0 inactive.
CREATE TABLE korva_ven.entidade (
  id_entidade  NUMBER(10) NOT NULL,
  razao_social VARCHAR2(100),
  ativa        NUMBER(1),
  CONSTRAINT pk_entidade PRIMARY KEY (id_entidade)
);

-- Sales parameters, one row per company. permite_contigencia_FSDA: 1 (or null) lets the
-- e-document manager switch NF-e to FS-DA contingency, any other value forbids it.
CREATE TABLE korva_ven.parametros (
  codigo_empresa           NUMBER(6) NOT NULL,
  permite_contigencia_FSDA NUMBER(1),
  CONSTRAINT pk_parametros_ven PRIMARY KEY (codigo_empresa)
);

-- E-mail addresses of an entity by purpose; tipo_email 'FA' receives the billing documents
-- (the NF-e XML and DANFE).
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email NUMBER(10) NOT NULL,
  id_entidade       NUMBER(10) NOT NULL,
  tipo_email        VARCHAR2(2),
  email             VARCHAR2(200),
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email)
);

-- Carriers: each is an entity.
CREATE TABLE korva_ven.transportadora (
  id_transportadora NUMBER(10) NOT NULL,
  id_entidade       NUMBER(10) NOT NULL,
  CONSTRAINT pk_transportadora PRIMARY KEY (id_transportadora)
);

-- Order categories. cnpj_intermediador and identificacao_perfil: the marketplace through which
-- the category's sales are made and the seller's profile there (the NF-e intermediary group).
CREATE TABLE korva_ven.categoria_pedido (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  descricao                   VARCHAR2(60),
  cnpj_intermediador          VARCHAR2(14),
  identificacao_perfil        VARCHAR2(60),
  CONSTRAINT pk_categoria_pedido PRIMARY KEY (sequencial_categoria_pedido)
);

-- The e-document manager's sales parameters: utiliza_nfe 1 when the company issues its notes
-- through the document service; trip monitoring (utiliza_monitoramento_viagem 1 with the
-- integration layout layout_monitoramento_viagem 'R') and the trace integration.
ALTER TABLE korva_ven.parametros ADD (
  utiliza_nfe                  NUMBER(1),
  utiliza_monitoramento_viagem NUMBER(1),
  layout_monitoramento_viagem  VARCHAR2(1),
  integra_safe_trace           NUMBER(1)
);

-- Load lists.
CREATE TABLE korva_ven.romaneio (
  sequencial_romaneio NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL,
  data                DATE,
  CONSTRAINT pk_romaneio PRIMARY KEY (sequencial_romaneio)
);

-- Sales orders, each on a load list; reentrega 1 marks a re-delivery order.
CREATE TABLE korva_ven.pedido (
  sequencial_pedido   NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL,
  situacao            VARCHAR2(1),
  sequencial_romaneio NUMBER(10),
  reentrega           NUMBER(1),
  CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido)
);

-- Deliveries of re-delivery orders: the load list that carries the order again and the state
-- of that delivery ('F' finished).
CREATE TABLE korva_ven.controle_pedido_entregas (
  sequencial_pedido             NUMBER(10) NOT NULL,
  sequencial_romaneio_reentrega NUMBER(10),
  situacao                      VARCHAR2(1)
);
