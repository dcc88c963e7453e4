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
