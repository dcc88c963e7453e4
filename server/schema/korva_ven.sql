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
