-- Schema KORVA_NFE: electronic invoices and the settings of the document service.

-- Document-service settings, one row per company: address, login and answer delimiter of the
-- "Manager eDoc", contingency reasons and the NF-e switches of the company.
CREATE TABLE korva_nfe.parametros (
  codigo_empresa             NUMBER(6) NOT NULL,
  edoc_usuario               VARCHAR2(100),
  edoc_host                  VARCHAR2(255),
  edoc_porta                 VARCHAR2(10),
  edoc_grupo                 VARCHAR2(100),
  edoc_senha                 VARCHAR2(100),
  edoc_serie_scan            NUMBER(3),
  edoc_motivos_contingencia  VARCHAR2(4000),
  edoc_delimitador           VARCHAR2(10),
  impressoras_edoc           VARCHAR2(4000),
  versao_cte_modal           VARCHAR2(10),
  qtd_dias_notificacao       NUMBER(5),
  identificacao_ambiente_nfe NUMBER(1),
  id_csrt_resp_tecnico       NUMBER(3),
  envia_hash_resp_tecnico    NUMBER(1),
  ativa_controle_epec        NUMBER(1),
  controle_epec_intervalo    NUMBER(5),
  CONSTRAINT pk_parametros_nfe PRIMARY KEY (codigo_empresa)
);
