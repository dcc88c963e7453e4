-- Schema KORVA_PDV: point of sale and the fiscal-document rules it shares with the NF-e.

-- When a technical note of the electronic fiscal documents comes into force, per model
-- ('55' NF-e, '58' MDF-e, '65' NFC-e), layout version (1.01 …) and environment ('P' production, 'H' homologation);
-- a row without company applies to every company, a row with one overrides it for that
-- company. Read through korva_pdv.DataVigenciaNotaTecnica (server/packages/korva_pdv.cpp).
CREATE TABLE korva_pdv.vigencia_nota_tecnica (
  nota_tecnica   VARCHAR2(10) NOT NULL,
  codigo_empresa NUMBER(6),
  modelo         VARCHAR2(2) NOT NULL,
  versao         NUMBER(5,2) NOT NULL,
  ambiente       VARCHAR2(1) NOT NULL,
  data_vigencia  DATE NOT NULL
);

-- Points of sale, the companies that run them, and their coupons (SITUACAO 'A' authorised;
-- the document model "65" NFC-e, "59" CF-e-SAT, "2D" printer coupon).
CREATE TABLE korva_pdv.pdv (
  sequencial_pdv NUMBER(10) NOT NULL,
  codigo_empresa NUMBER(6),
  CONSTRAINT pk_pdv PRIMARY KEY (sequencial_pdv)
);
CREATE TABLE korva_pdv.parametro_empresa (
  codigo_empresa NUMBER(6) NOT NULL,
  CONSTRAINT pk_parametro_empresa PRIMARY KEY (codigo_empresa)
);
CREATE TABLE korva_pdv.cupom (
  id_cupom         NUMBER(10) NOT NULL,
  sequencial_pdv   NUMBER(10),
  codigo_empresa   NUMBER(6),
  especie          VARCHAR2(5),
  numero_documento NUMBER(10),
  numero_cupom     NUMBER(10),
  serie_nfe        VARCHAR2(3),
  serie            VARCHAR2(3),
  data_emissao     DATE,
  valor_liquido    NUMBER(15,2),
  situacao         VARCHAR2(1),
  modelo_documento VARCHAR2(2),
  CONSTRAINT pk_cupom PRIMARY KEY (id_cupom)
);
