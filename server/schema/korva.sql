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
