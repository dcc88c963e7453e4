-- Schema KORVA_PDV: point of sale and the fiscal-document rules it shares with the NF-e.

-- When a technical note of the electronic fiscal documents comes into force, per model
-- ('55' NF-e, '65' NFC-e), layout version and environment ('P' production, 'H' homologation);
-- a row without company applies to every company, a row with one overrides it for that
-- company. Read through korva_pdv.DataVigenciaNotaTecnica (server/packages/korva_pdv.cpp).
CREATE TABLE korva_pdv.vigencia_nota_tecnica (
  nota_tecnica   VARCHAR2(10) NOT NULL,
  codigo_empresa NUMBER(6),
  modelo         VARCHAR2(2) NOT NULL,
  versao         NUMBER(3) NOT NULL,
  ambiente       VARCHAR2(1) NOT NULL,
  data_vigencia  DATE NOT NULL
);
