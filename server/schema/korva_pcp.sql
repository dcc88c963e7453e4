-- Schema KORVA_PCP: production planning and the official slaughter reports.

-- Official slaughter reports (SIGSIF) by slaughter date: closed when fechamento_data is set;
-- situacao 'A' marks a report reopened.
CREATE TABLE korva_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate NUMBER(10) NOT NULL,
  data_abate               DATE,
  fechamento_data          DATE,
  situacao                 VARCHAR2(1),
  CONSTRAINT pk_sigsif_apuracao_abate PRIMARY KEY (id_sigsif_apuracao_abate)
);

-- The slaughter batches a report lists.
CREATE TABLE korva_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate NUMBER(10) NOT NULL,
  id_lote_abate            NUMBER(10) NOT NULL
);
