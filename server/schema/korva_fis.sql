-- Schema KORVA_FIS: companies and fiscal records.

-- Companies of the group (frame: company name, line of business and logo).
CREATE TABLE korva_fis.empresa (
  codigo_empresa NUMBER(6) NOT NULL,
  razao_social   VARCHAR2(100),
  ramo_atividade VARCHAR2(10),
  logotipo       BLOB,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

-- Accounting inconsistencies of a posting that could not be accounted, listed to the user by
-- the error form and cleared again afterwards.
CREATE TABLE korva_fis.inconsistencia_contabilizacao (
  codigo_empresa NUMBER(6),
  data           DATE,
  chave          VARCHAR2(100),
  especie        VARCHAR2(20),
  documento      VARCHAR2(60),
  descricao_erro VARCHAR2(4000)
);

-- Inconsistencies the accounting hook met in the session's failed posting, waiting for
-- pkg_inconsistencia_contabil.grava_inconsistencia. Private to each connection.
CREATE GLOBAL TEMPORARY TABLE korva_fis.inconsistencia_contabil_pendente (
  codigo_empresa NUMBER(6),
  data           DATE,
  chave          VARCHAR2(100),
  especie        VARCHAR2(20),
  documento      VARCHAR2(60),
  descricao_erro VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- Invoicing dates a company opens and closes: situacao 'P' prepared (not yet open), 'A' open,
-- 'F' closed.
CREATE TABLE korva_fis.controle_data_faturamento (
  codigo_empresa   NUMBER(6) NOT NULL,
  data_faturamento DATE NOT NULL,
  situacao         VARCHAR2(1)
);

-- A company's registration as the e-document manager reads it: CNPJ (cgc, with or without
-- punctuation), state and city.
ALTER TABLE korva_fis.empresa ADD (
  cgc    VARCHAR2(18),
  uf     VARCHAR2(2),
  cidade VARCHAR2(60)
);
