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

-- Countries, and the company's country.
CREATE TABLE korva_fis.pais (
  sequencial_pais NUMBER(10) NOT NULL,
  codigo_pais     NUMBER(5),
  CONSTRAINT pk_pais PRIMARY KEY (sequencial_pais)
);

ALTER TABLE korva_fis.empresa ADD sequencial_pais NUMBER(10);

-- Cargo manifests (MDF-e) of load lists; situacao 'D' typing.
CREATE TABLE korva_fis.mdfe (
  id_mdfe             NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6),
  sequencial_romaneio NUMBER(10),
  situacao            VARCHAR2(1),
  CONSTRAINT pk_mdfe PRIMARY KEY (id_mdfe)
);

CREATE SEQUENCE korva_fis.sq_mdfe START WITH 1 INCREMENT BY 1 NOCACHE;

-- A note's tax lines: nature of operation, tax type (1 ICMS, 2 IPI, 11 ISS), base, rate and tax.
CREATE TABLE korva_fis.tributacao_saida (
  sequencial_tributacao_saida NUMBER(10) NOT NULL,
  sequencial_nota_saida       NUMBER(10) NOT NULL,
  codigo_natureza_operacao    NUMBER(6,1),
  codigo_tipo_imposto         NUMBER(3),
  codigo_tipo_tributacao      NUMBER(3),
  base_calculo                NUMBER(15,2),
  aliquota                    NUMBER(7,2),
  imposto_debitado            NUMBER(15,2),
  observacao                  VARCHAR2(4000),
  CONSTRAINT pk_tributacao_saida PRIMARY KEY (sequencial_tributacao_saida)
);

-- Whether ISS applies to the company's service notes (1).
ALTER TABLE korva_fis.empresa ADD incide_iss NUMBER(1);

-- Document models of the fiscal books (EFD): code ('55' NF-e ...) and whether notes of the model
-- validate their CFOPs.
CREATE TABLE korva_fis.modelo_documento_efd (
  id_modelo_documento_efd NUMBER(10) NOT NULL,
  codigo                  VARCHAR2(2),
  valida_cfop             NUMBER(1),
  CONSTRAINT pk_modelo_documento_efd PRIMARY KEY (id_modelo_documento_efd)
);

-- Companies whose notes must name the fiscal benefit of an ICMS relief (1).
ALTER TABLE korva_fis.empresa ADD exige_beneficio_fiscal_icms NUMBER(1);
