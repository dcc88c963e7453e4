-- Schema KORVA_FIN: receivables, payables and their parameters.

-- Financial parameters, one row per company. enviar_email_boleto: 1 mails the boletos of
-- authorised notes.
CREATE TABLE korva_fin.parametros (
  codigo_empresa      NUMBER(6) NOT NULL,
  enviar_email_boleto NUMBER(1),
  CONSTRAINT pk_parametros_fin PRIMARY KEY (codigo_empresa)
);
