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
  id_csrt_resp_tecnico       VARCHAR2(2),
  envia_hash_resp_tecnico    NUMBER(1),
  ativa_controle_epec        NUMBER(1),
  controle_epec_intervalo    NUMBER(5),
  CONSTRAINT pk_parametros_nfe PRIMARY KEY (codigo_empresa)
);
-- The stand-in korva_nfe.pkg_nota_fiscal.setarformaemissao (server/packages/korva_nfe.cpp)
-- writes korva_nfe.nota_fiscal.forma_emissao, justificativa_contingencia (VARCHAR2(256)) and
-- data_contingencia (DATE) of the row whose id_nota_fiscal is given.

-- Electronic notes, one row per NF-e, as korva_nfe.pkg_nota_fiscal generates them from the sales
-- and purchase notes: the identification, the issuer and destination as registered at that
-- moment, the totals, the transport and the document-service state. situacao: D typing,
-- P processing, A authorised, G denied, C cancelled. tipo_documento: 0 inbound, 1 outbound.
-- origem: the module that generated the note ('ES' inbound stock entry …); categoria: the order
-- category (outbound) or the inbound category (inbound) of that module.
CREATE TABLE korva_nfe.nota_fiscal (
  id_nota_fiscal                 NUMBER(10) NOT NULL,
  codigo_empresa                 NUMBER(6),
  sequencial_nota                NUMBER(10),
  origem                         VARCHAR2(2),
  tipo_documento                 NUMBER(1),
  categoria                      NUMBER(10),
  situacao                       VARCHAR2(1) DEFAULT 'D',
  visualizar                     NUMBER(1) DEFAULT 1,
  codigo_modelo_documento        VARCHAR2(2),
  numero_documento               NUMBER(9),
  serie                          NUMBER(3),
  tipo_ambiente                  NUMBER(1),
  chave_acesso                   VARCHAR2(44),
  forma_emissao                  NUMBER(1) DEFAULT 1,
  justificativa_contingencia     VARCHAR2(256),
  data_contingencia              DATE,
  usuario_transmissao            VARCHAR2(30),
  data_autorizacao               DATE,
  numero_protocolo               VARCHAR2(20),
  arquivo_nfe                    CLOB,
  arquivo_tx2                    CLOB,
  natureza_operacao              VARCHAR2(60),
  indicador_pagamento            NUMBER(1),
  finalidade                     NUMBER(1),
  consumidor_final               NUMBER(1),
  indicador_intermediador        NUMBER(1),
  data_emissao                   DATE,
  data_saida_entrada             DATE,
  codigo_municipio_fato_gerador  NUMBER(7),
  emit_tipo_pessoa               VARCHAR2(1),
  emit_cnpj_cpf                  VARCHAR2(14),
  emit_razao_social              VARCHAR2(60),
  emit_nome_fantasia             VARCHAR2(60),
  emit_logradouro                VARCHAR2(60),
  emit_numero                    VARCHAR2(60),
  emit_complemento               VARCHAR2(60),
  emit_bairro                    VARCHAR2(60),
  emit_codigo_municipio          NUMBER(7),
  emit_municipio                 VARCHAR2(60),
  emit_uf                        VARCHAR2(2),
  emit_cep                       VARCHAR2(8),
  emit_fone                      VARCHAR2(14),
  emit_ie                        VARCHAR2(14),
  emit_iest                      VARCHAR2(14),
  emit_crt                       NUMBER(1),
  id_entidade_dest               NUMBER(10),
  dest_cnpj_cpf                  VARCHAR2(14),
  dest_id_estrangeiro            VARCHAR2(20),
  dest_razao_social              VARCHAR2(60),
  dest_indicador_ie              NUMBER(1),
  dest_logradouro                VARCHAR2(60),
  dest_numero                    VARCHAR2(60),
  dest_complemento               VARCHAR2(60),
  dest_bairro                    VARCHAR2(60),
  dest_codigo_municipio          NUMBER(7),
  dest_municipio                 VARCHAR2(60),
  dest_uf                        VARCHAR2(2),
  dest_cep                       VARCHAR2(8),
  dest_codigo_pais               NUMBER(4),
  dest_pais                      VARCHAR2(60),
  dest_fone                      VARCHAR2(14),
  dest_ie                        VARCHAR2(14),
  dest_suframa                   VARCHAR2(9),
  dest_email                     VARCHAR2(200),
  valor_base_icms                NUMBER(15,2),
  valor_icms                     NUMBER(15,2),
  valor_icms_diferido            NUMBER(15,2),
  valor_icms_desonerado          NUMBER(15,2),
  valor_fcp_uf_destino           NUMBER(15,2),
  valor_icms_uf_destino          NUMBER(15,2),
  valor_icms_uf_remetente        NUMBER(15,2),
  valor_fcp                      NUMBER(15,2),
  valor_base_icms_st             NUMBER(15,2),
  valor_icms_st                  NUMBER(15,2),
  valor_fcp_st                   NUMBER(15,2),
  valor_fcp_st_retido            NUMBER(15,2),
  qtd_base_icms_mono             NUMBER(15,4),
  valor_icms_mono                NUMBER(15,2),
  qtd_base_icms_mono_reten       NUMBER(15,4),
  valor_icms_mono_reten          NUMBER(15,2),
  qtd_base_icms_mono_ret         NUMBER(15,4),
  valor_icms_mono_ret            NUMBER(15,2),
  valor_produtos                 NUMBER(15,2),
  valor_frete                    NUMBER(15,2),
  valor_seguro                   NUMBER(15,2),
  valor_desconto                 NUMBER(15,2),
  valor_ii                       NUMBER(15,2),
  valor_ipi                      NUMBER(15,2),
  valor_ipi_devolvido            NUMBER(15,2),
  valor_pis                      NUMBER(15,2),
  valor_cofins                   NUMBER(15,2),
  valor_outras_despesas          NUMBER(15,2),
  valor_total                    NUMBER(15,2),
  valor_total_tributos           NUMBER(15,2),
  modalidade_frete               NUMBER(1),
  id_transportadora              NUMBER(10),
  transp_cnpj_cpf                VARCHAR2(14),
  transp_razao_social            VARCHAR2(60),
  transp_ie                      VARCHAR2(14),
  transp_endereco                VARCHAR2(60),
  transp_municipio               VARCHAR2(60),
  transp_uf                      VARCHAR2(2),
  placa_veiculo                  VARCHAR2(7),
  uf_veiculo                     VARCHAR2(2),
  rntc_veiculo                   VARCHAR2(20),
  placa_reboque                  VARCHAR2(7),
  uf_reboque                     VARCHAR2(2),
  valor_servico_retencao         NUMBER(15,2),
  valor_base_retencao            NUMBER(15,2),
  aliquota_retencao              NUMBER(7,4),
  valor_icms_retencao            NUMBER(15,2),
  cfop_retencao                  NUMBER(4),
  municipio_retencao             NUMBER(7),
  quantidade_volumes             NUMBER(15),
  especie_volumes                VARCHAR2(60),
  marca_volumes                  VARCHAR2(60),
  numeracao_volumes              VARCHAR2(60),
  peso_liquido                   NUMBER(15,3),
  peso_bruto                     NUMBER(15,3),
  lacres                         VARCHAR2(60),
  informacoes_complementares     VARCHAR2(4000),
  uf_embarque                    VARCHAR2(2),
  local_embarque                 VARCHAR2(60),
  local_despacho                 VARCHAR2(60),
  resp_tecnico_cnpj              VARCHAR2(14),
  resp_tecnico_contato           VARCHAR2(60),
  resp_tecnico_email             VARCHAR2(60),
  resp_tecnico_fone              VARCHAR2(14),
  CONSTRAINT pk_nota_fiscal PRIMARY KEY (id_nota_fiscal)
);

-- An NF-e number is given once per company, model, series and environment (tipo_ambiente: 1
-- production, 2 homologation, the environment of the company's document service as the number was
-- given, which the database fills in): whatever path writes a number, a second note of the same
-- number is refused. The next number of a series is drawn from there too.
CREATE UNIQUE INDEX korva_nfe.ux_nota_fiscal_numero
  ON korva_nfe.nota_fiscal (codigo_empresa, serie, codigo_modelo_documento, numero_documento, tipo_ambiente);
-- A note without series is of a series of its own (no series), and one without model of a model
-- of its own: a null never lets a number through twice.
CREATE UNIQUE INDEX korva_nfe.ux_nota_fiscal_numero_sem_serie
  ON korva_nfe.nota_fiscal (codigo_empresa, COALESCE(serie, -1), COALESCE(codigo_modelo_documento, ' '), numero_documento,
                            tipo_ambiente)
  WHERE serie IS NULL OR codigo_modelo_documento IS NULL;

-- The keys of the electronic notes the invoicing packages create.
CREATE SEQUENCE korva_nfe.sq_nota_fiscal START WITH 1 INCREMENT BY 1 NOCACHE;

-- Items of an electronic note. cst_icms: the origin digit and the two-digit CST ('051') for
-- companies under the normal regime, the CSOSN ('102', '900') for simple-taxation companies.
CREATE TABLE korva_nfe.item_nota (
  id_item_nota                NUMBER(10) NOT NULL,
  id_nota_fiscal              NUMBER(10) NOT NULL,
  numero_item                 NUMBER(3),
  codigo_produto              VARCHAR2(60),
  codigo_barras               VARCHAR2(14),
  descricao                   VARCHAR2(120),
  ncm                         VARCHAR2(8),
  cest                        VARCHAR2(7),
  ex_tipi                     VARCHAR2(3),
  cfop                        NUMBER(4),
  unidade_medida              VARCHAR2(6),
  quantidade                  NUMBER(15,4),
  valor_unitario              NUMBER(21,10),
  valor_total                 NUMBER(15,2),
  codigo_barras_tributavel    VARCHAR2(14),
  unidade_tributavel          VARCHAR2(6),
  quantidade_tributavel       NUMBER(15,4),
  valor_unitario_tributavel   NUMBER(21,10),
  valor_frete                 NUMBER(15,2),
  valor_seguro                NUMBER(15,2),
  valor_desconto              NUMBER(15,2),
  valor_outras_despesas       NUMBER(15,2),
  compoe_total                NUMBER(1) DEFAULT 1,
  pedido_compra               VARCHAR2(15),
  item_pedido_compra          NUMBER(6),
  valor_total_tributos        NUMBER(15,2),
  origem_mercadoria           NUMBER(1),
  cst_icms                    VARCHAR2(3),
  modalidade_icms             NUMBER(1),
  aliquota_reducao            NUMBER(7,4),
  base_icms                   NUMBER(15,2),
  aliquota_icms               NUMBER(7,4),
  valor_icms                  NUMBER(15,2),
  modalidade_icms_st          NUMBER(1),
  mva_st                      NUMBER(7,4),
  aliquota_reducao_st         NUMBER(7,4),
  base_icms_st                NUMBER(15,2),
  aliquota_icms_st            NUMBER(7,4),
  valor_icms_st               NUMBER(15,2),
  enquadramento_ipi           VARCHAR2(3),
  cst_ipi                     VARCHAR2(2),
  base_ipi                    NUMBER(15,2),
  aliquota_ipi                NUMBER(7,4),
  valor_ipi                   NUMBER(15,2),
  cst_pis                     VARCHAR2(2),
  base_pis                    NUMBER(15,2),
  aliquota_pis                NUMBER(7,4),
  valor_pis                   NUMBER(15,2),
  cst_cofins                  VARCHAR2(2),
  base_cofins                 NUMBER(15,2),
  aliquota_cofins             NUMBER(7,4),
  valor_cofins                NUMBER(15,2),
  base_ii                     NUMBER(15,2),
  despesas_aduaneiras         NUMBER(15,2),
  valor_ii                    NUMBER(15,2),
  valor_iof                   NUMBER(15,2),
  informacoes_adicionais      VARCHAR2(500),
  numero_drawnback            VARCHAR2(20),
  id_integracao_monitoramento NUMBER(10),
  CONSTRAINT pk_item_nota PRIMARY KEY (id_item_nota)
);

CREATE INDEX korva_nfe.ix_item_nota_nota ON korva_nfe.item_nota (id_nota_fiscal);
-- The electronic notes of a sales or purchase note (a company's numbers by series and model are
-- korva_nfe.ux_nota_fiscal_numero).
CREATE INDEX korva_nfe.ix_nota_fiscal_nota ON korva_nfe.nota_fiscal (sequencial_nota);

-- Import declaration (DI) of an imported item and its additions.
CREATE TABLE korva_nfe.item_nota_di (
  id_item_nota_di        NUMBER(10) NOT NULL,
  id_item_nota           NUMBER(10) NOT NULL,
  numero_di              VARCHAR2(12),
  data_registro          DATE,
  local_desembaraco      VARCHAR2(60),
  uf_desembaraco         VARCHAR2(2),
  data_desembaraco       DATE,
  via_transporte         NUMBER(2),
  valor_afrmm            NUMBER(15,2),
  forma_intermediacao    NUMBER(1),
  cnpj_adquirente        VARCHAR2(14),
  uf_adquirente          VARCHAR2(2),
  codigo_exportador      VARCHAR2(60),
  CONSTRAINT pk_item_nota_di PRIMARY KEY (id_item_nota_di)
);

CREATE INDEX korva_nfe.ix_item_nota_di_item ON korva_nfe.item_nota_di (id_item_nota);

CREATE TABLE korva_nfe.item_nota_di_adicao (
  id_item_nota_di_adicao NUMBER(10) NOT NULL,
  id_item_nota_di        NUMBER(10) NOT NULL,
  numero_adicao          NUMBER(3),
  sequencia_adicao       NUMBER(3),
  codigo_fabricante      VARCHAR2(60),
  valor_desconto         NUMBER(15,2),
  numero_drawback        VARCHAR2(20),
  CONSTRAINT pk_item_nota_di_adicao PRIMARY KEY (id_item_nota_di_adicao)
);

-- Export registrations of an exported item: indireta 0 the item's own registration, 1 an
-- indirect export through the trading company's note (chave_nfe).
CREATE TABLE korva_nfe.item_nota_exportacao (
  id_item_nota_exportacao NUMBER(10) NOT NULL,
  id_item_nota            NUMBER(10) NOT NULL,
  indireta                NUMBER(1) DEFAULT 0,
  numero_registro         VARCHAR2(12),
  chave_nfe               VARCHAR2(44),
  quantidade              NUMBER(15,4),
  CONSTRAINT pk_item_nota_exportacao PRIMARY KEY (id_item_nota_exportacao)
);

CREATE INDEX korva_nfe.ix_item_nota_exportacao_item ON korva_nfe.item_nota_exportacao (id_item_nota);

-- Origin of the fuel of a fuel item: imported or national, the state of origin and its share.
CREATE TABLE korva_nfe.item_nota_origem_comb (
  id_item_nota_origem_comb NUMBER(10) NOT NULL,
  id_item_nota             NUMBER(10) NOT NULL,
  indicador_importacao     NUMBER(1),
  codigo_uf_origem         NUMBER(2),
  percentual_origem        NUMBER(7,4),
  CONSTRAINT pk_item_nota_origem_comb PRIMARY KEY (id_item_nota_origem_comb)
);

CREATE INDEX korva_nfe.ix_item_nota_origem_comb_item ON korva_nfe.item_nota_origem_comb (id_item_nota);

-- Documents a note refers to, by the reason of the reference: 'CE' complement of an inbound
-- note, 'EI' indirect export, 'DV' return, 'DE' inbound documents, 'DS' outbound documents,
-- 'EC' fiscal printer receipt, 'CP' point-of-sale coupon, 'NP' rural producer's note, 'DX' return
-- of an indirect export. Electronic documents by key; paper notes by state code, year and month,
-- issuer, model, series and number.
CREATE TABLE korva_nfe.nota_fiscal_referencia (
  id_nota_fiscal_referencia NUMBER(10) NOT NULL,
  id_nota_fiscal            NUMBER(10) NOT NULL,
  origem_referencia         VARCHAR2(2) NOT NULL,
  chave_acesso              VARCHAR2(44),
  codigo_uf                 NUMBER(2),
  ano_mes                   VARCHAR2(4),
  cnpj                      VARCHAR2(14),
  cpf                       VARCHAR2(11),
  ie                        VARCHAR2(14),
  modelo                    VARCHAR2(2),
  serie                     NUMBER(3),
  numero                    NUMBER(9),
  numero_ecf                NUMBER(3),
  numero_coo                NUMBER(6),
  CONSTRAINT pk_nota_fiscal_referencia PRIMARY KEY (id_nota_fiscal_referencia)
);

-- The invoice of a note and its instalments (duplicatas).
CREATE TABLE korva_nfe.fatura_nota (
  id_nota_fiscal   NUMBER(10) NOT NULL,
  numero_fatura    VARCHAR2(60),
  valor_original   NUMBER(15,2),
  valor_desconto   NUMBER(15,2),
  valor_liquido    NUMBER(15,2),
  CONSTRAINT pk_fatura_nota PRIMARY KEY (id_nota_fiscal)
);

CREATE TABLE korva_nfe.duplicata_nota (
  id_duplicata_nota NUMBER(10) NOT NULL,
  id_nota_fiscal    NUMBER(10) NOT NULL,
  numero_duplicata  VARCHAR2(60),
  data_vencimento   DATE,
  valor             NUMBER(15,2),
  CONSTRAINT pk_duplicata_nota PRIMARY KEY (id_duplicata_nota)
);

-- Payments of a note. forma_pagamento: the official payment code ('01' cash, '03' credit card,
-- '17' instant payment …); cartao 1 marks a card sale captured at the counter, whose accrediting
-- company, brand and authorisation are known.
CREATE TABLE korva_nfe.pagamento_nota (
  id_pagamento_nota      NUMBER(10) NOT NULL,
  id_nota_fiscal         NUMBER(10) NOT NULL,
  sequencia              NUMBER(3),
  cartao                 NUMBER(1) DEFAULT 0,
  forma_pagamento        VARCHAR2(2),
  descricao_pagamento    VARCHAR2(60),
  valor                  NUMBER(15,2),
  tipo_integracao        NUMBER(1),
  cnpj_credenciadora     VARCHAR2(14),
  bandeira               VARCHAR2(2),
  autorizacao            VARCHAR2(20),
  valor_troco            NUMBER(15,2),
  CONSTRAINT pk_pagamento_nota PRIMARY KEY (id_pagamento_nota)
);

-- A note's references, invoice instalments and payments, as its writers and its NF-e read them.
CREATE INDEX korva_nfe.ix_nota_fiscal_referencia_nota ON korva_nfe.nota_fiscal_referencia (id_nota_fiscal);
CREATE INDEX korva_nfe.ix_duplicata_nota_nota ON korva_nfe.duplicata_nota (id_nota_fiscal);
CREATE INDEX korva_nfe.ix_pagamento_nota_nota ON korva_nfe.pagamento_nota (id_nota_fiscal);

-- Contingent observation fields (name and text) of a note.
CREATE TABLE korva_nfe.nota_fiscal_obs_cont (
  id_nota_fiscal NUMBER(10) NOT NULL,
  sequencia      NUMBER(3) NOT NULL,
  campo          VARCHAR2(20),
  texto          VARCHAR2(60),
  CONSTRAINT pk_nota_fiscal_obs_cont PRIMARY KEY (id_nota_fiscal, sequencia)
);

-- Third parties (accountant, carrier …) authorised to download the XML of every note of a
-- company: a CNPJ (14 digits) or a CPF.
CREATE TABLE korva_nfe.autorizacao_xml (
  codigo_empresa NUMBER(6) NOT NULL,
  documento      VARCHAR2(14) NOT NULL,
  CONSTRAINT pk_autorizacao_xml PRIMARY KEY (codigo_empresa, documento)
);

-- A company's NF-e emission settings beside its document-service settings: the XML layout
-- version, the issuer's person type ('F' natural person, 'J' legal person), the switch that
-- leaves the vehicle plates out of intercity operations (not 0), and the technical
-- responsible's security code (CSRT), stored scrambled (see edoc/tx2) and read only to compute
-- the hash a note carries.
CREATE TABLE korva_nfe.parametros_emissao (
  codigo_empresa                NUMBER(6) NOT NULL,
  versao_xml                    VARCHAR2(10),
  tipo_pessoa                   VARCHAR2(1),
  nao_enviar_transp_op_intermun NUMBER(1),
  csrt_resp_tecnico             VARCHAR2(200),
  CONSTRAINT pk_parametros_emissao PRIMARY KEY (codigo_empresa)
);

-- The technical responsible the company's CT-e name (its CNPJ, contact, e-mail and phone).
ALTER TABLE korva_nfe.parametros_emissao ADD (
  resp_tecnico_cnpj    VARCHAR2(18),
  resp_tecnico_contato VARCHAR2(60),
  resp_tecnico_email   VARCHAR2(60),
  resp_tecnico_fone    VARCHAR2(20)
);

-- Batch numbers of the sends to the document service.
CREATE SEQUENCE korva_nfe.sq_numero_lote START WITH 1 INCREMENT BY 1 NOCACHE;

-- The note view the NF-e writer and the conference DANFE read: one row per note with the
-- official values of the NF-e layout already formatted as the XML carries them (the moments of
-- the database's clock in the issuer's zone with its offset, korva_fis.data_hora_fuso; amounts
-- with a decimal point, totals 0 when missing).
-- id_nfe is "NFe" followed by the access key; the code (cnf) and check digit (cdv) come from
-- the key, the code being the note's id when the key is not yet assigned.
CREATE VIEW korva_nfe.vw_nfe2 AS
SELECT n.id_nota_fiscal id_nota,
       n.visualizar,
       n.codigo_empresa,
       n.situacao,
       n.origem,
       n.categoria,
       n.tipo_documento,
       n.numero_documento numero,
       n.serie,
       n.chave_acesso,
       'NFe' || n.chave_acesso id_nfe,
       SUBSTR(n.chave_acesso, 1, 2) cuf,
       NVL(SUBSTR(n.chave_acesso, 36, 8), TO_CHAR(n.id_nota_fiscal)) cnf,
       n.natureza_operacao natop,
       n.indicador_pagamento indpag,
       NVL(n.codigo_modelo_documento, '55') modelo,
       korva_fis.data_hora_fuso(n.data_emissao, n.emit_uf) dhemi,
       korva_fis.data_hora_fuso(n.data_saida_entrada, n.emit_uf) dhsaient,
       n.tipo_documento tpnf,
       n.codigo_municipio_fato_gerador cmunfg,
       NVL(n.forma_emissao, 1) tpemis,
       SUBSTR(n.chave_acesso, 44, 1) cdv,
       NVL(n.finalidade, 1) finnfe,
       NVL(n.consumidor_final, 0) indfinal,
       DECODE(n.finalidade, 2, 0, 3, 0, 9) indpres,
       n.indicador_intermediador indintermed,
       DECODE(NVL(n.forma_emissao, 1), 1, NULL, korva_fis.data_hora_fuso(n.data_contingencia, n.emit_uf)) dhcont,
       DECODE(NVL(n.forma_emissao, 1), 1, NULL, n.justificativa_contingencia) xjust,
       n.emit_tipo_pessoa tipo_pessoa_emit,
       n.emit_cnpj_cpf cnpj_emit,
       n.emit_razao_social xnome_emit,
       n.emit_nome_fantasia xfant_emit,
       n.emit_logradouro xlgr_emit,
       n.emit_numero nro_emit,
       n.emit_complemento xcpl_emit,
       n.emit_bairro xbairro_emit,
       n.emit_codigo_municipio cmun_emit,
       n.emit_municipio xmun_emit,
       n.emit_uf uf_emit,
       n.emit_cep cep_emit,
       n.emit_fone fone_emit,
       n.emit_ie ie_emit,
       n.emit_iest iest_emit,
       n.emit_crt crt_emit,
       n.id_entidade_dest,
       n.dest_cnpj_cpf cnpj_cpf_dest,
       n.dest_id_estrangeiro idestrangeiro_dest,
       n.dest_razao_social xnome_dest,
       n.dest_indicador_ie indiedest,
       n.dest_logradouro xlgr_dest,
       n.dest_numero nro_dest,
       n.dest_complemento xcpl_dest,
       n.dest_bairro xbairro_dest,
       n.dest_codigo_municipio cmun_dest,
       n.dest_municipio xmun_dest,
       n.dest_uf uf_dest,
       n.dest_cep cep_dest,
       n.dest_codigo_pais cpais_dest,
       n.dest_pais xpais_dest,
       n.dest_fone fone_dest,
       n.dest_ie ie_dest,
       n.dest_suframa isuf_dest,
       SUBSTR(n.dest_email, 1, 60) email_dest,
       REPLACE(TO_CHAR(NVL(n.valor_base_icms, 0), 'FM9999999999990D00'), ',', '.') vbc,
       REPLACE(TO_CHAR(NVL(n.valor_icms, 0), 'FM9999999999990D00'), ',', '.') vicms,
       REPLACE(TO_CHAR(NVL(n.valor_icms, 0) - NVL(n.valor_icms_diferido, 0), 'FM9999999999990D00'), ',', '.') vicms_devido,
       REPLACE(TO_CHAR(NVL(n.valor_icms_desonerado, 0), 'FM9999999999990D00'), ',', '.') vicmsdeson,
       REPLACE(TO_CHAR(NVL(n.valor_fcp_uf_destino, 0), 'FM9999999999990D00'), ',', '.') vfcpufdest,
       REPLACE(TO_CHAR(NVL(n.valor_icms_uf_destino, 0), 'FM9999999999990D00'), ',', '.') vicmsufdest,
       REPLACE(TO_CHAR(NVL(n.valor_icms_uf_remetente, 0), 'FM9999999999990D00'), ',', '.') vicmsufremet,
       REPLACE(TO_CHAR(NVL(n.valor_fcp, 0), 'FM9999999999990D00'), ',', '.') vfcp,
       REPLACE(TO_CHAR(NVL(n.valor_base_icms_st, 0), 'FM9999999999990D00'), ',', '.') vbcst,
       REPLACE(TO_CHAR(NVL(n.valor_icms_st, 0), 'FM9999999999990D00'), ',', '.') vst,
       REPLACE(TO_CHAR(NVL(n.valor_fcp_st, 0), 'FM9999999999990D00'), ',', '.') vfcpst,
       REPLACE(TO_CHAR(NVL(n.valor_fcp_st_retido, 0), 'FM9999999999990D00'), ',', '.') vfcpstret,
       REPLACE(TO_CHAR(NVL(n.qtd_base_icms_mono, 0), 'FM9999999999990D00'), ',', '.') qbcmono,
       REPLACE(TO_CHAR(NVL(n.valor_icms_mono, 0), 'FM9999999999990D00'), ',', '.') vicmsmono,
       REPLACE(TO_CHAR(NVL(n.qtd_base_icms_mono_reten, 0), 'FM9999999999990D00'), ',', '.') qbcmonoreten,
       REPLACE(TO_CHAR(NVL(n.valor_icms_mono_reten, 0), 'FM9999999999990D00'), ',', '.') vicmsmonoreten,
       REPLACE(TO_CHAR(NVL(n.qtd_base_icms_mono_ret, 0), 'FM9999999999990D00'), ',', '.') qbcmonoret,
       REPLACE(TO_CHAR(NVL(n.valor_icms_mono_ret, 0), 'FM9999999999990D00'), ',', '.') vicmsmonoret,
       REPLACE(TO_CHAR(NVL(n.valor_produtos, 0), 'FM9999999999990D00'), ',', '.') vprod,
       REPLACE(TO_CHAR(NVL(n.valor_frete, 0), 'FM9999999999990D00'), ',', '.') vfrete,
       REPLACE(TO_CHAR(NVL(n.valor_seguro, 0), 'FM9999999999990D00'), ',', '.') vseg,
       REPLACE(TO_CHAR(NVL(n.valor_desconto, 0), 'FM9999999999990D00'), ',', '.') vdesc,
       REPLACE(TO_CHAR(NVL(n.valor_ii, 0), 'FM9999999999990D00'), ',', '.') vii,
       REPLACE(TO_CHAR(NVL(n.valor_ipi, 0), 'FM9999999999990D00'), ',', '.') vipi,
       REPLACE(TO_CHAR(NVL(n.valor_ipi_devolvido, 0), 'FM9999999999990D00'), ',', '.') vipidevol,
       REPLACE(TO_CHAR(NVL(n.valor_pis, 0), 'FM9999999999990D00'), ',', '.') vpis,
       REPLACE(TO_CHAR(NVL(n.valor_cofins, 0), 'FM9999999999990D00'), ',', '.') vcofins,
       REPLACE(TO_CHAR(NVL(n.valor_outras_despesas, 0), 'FM9999999999990D00'), ',', '.') voutro,
       REPLACE(TO_CHAR(NVL(n.valor_total, 0), 'FM9999999999990D00'), ',', '.') vnf,
       REPLACE(TO_CHAR(NVL(n.valor_total_tributos, 0), 'FM9999999999990D00'), ',', '.') vtottrib,
       NVL(n.modalidade_frete, 9) modfrete,
       n.id_transportadora,
       n.transp_cnpj_cpf cnpj_cpf_transp,
       n.transp_razao_social xnome_transp,
       n.transp_ie ie_transp,
       n.transp_endereco xender_transp,
       n.transp_municipio xmun_transp,
       n.transp_uf uf_transp,
       n.placa_veiculo placa_veic,
       n.uf_veiculo uf_veic,
       n.rntc_veiculo rntc_veic,
       n.placa_reboque,
       n.uf_reboque,
       REPLACE(TO_CHAR(n.valor_servico_retencao, 'FM9999999999990D00'), ',', '.') vserv_ret,
       REPLACE(TO_CHAR(n.valor_base_retencao, 'FM9999999999990D00'), ',', '.') vbc_ret,
       REPLACE(TO_CHAR(n.aliquota_retencao, 'FM9999990D0000'), ',', '.') picms_ret,
       REPLACE(TO_CHAR(n.valor_icms_retencao, 'FM9999999999990D00'), ',', '.') vicms_ret,
       n.cfop_retencao cfop_ret,
       n.municipio_retencao cmunfg_ret,
       n.quantidade_volumes qvol,
       n.especie_volumes esp,
       n.marca_volumes marca,
       n.numeracao_volumes nvol,
       REPLACE(TO_CHAR(n.peso_liquido, 'FM9999999999990D000'), ',', '.') pesol,
       REPLACE(TO_CHAR(n.peso_bruto, 'FM9999999999990D000'), ',', '.') pesob,
       n.lacres nlacre,
       n.informacoes_complementares infcpl,
       n.uf_embarque ufsaidapais,
       n.local_embarque xlocexporta,
       n.local_despacho xlocdespacho,
       n.resp_tecnico_cnpj cnpj_resp,
       n.resp_tecnico_contato xcontato_resp,
       n.resp_tecnico_email email_resp,
       n.resp_tecnico_fone fone_resp
  FROM korva_nfe.nota_fiscal n;

-- The e-document manager's part of an NF-e: who created it and when (the manager sends notes in
-- creation order), the cancellation the service confirmed (protocol, date, XML, who and why)
-- and the reception and destination order a cancellation hands to korva_nfe.pkg_nota_fiscal.
-- Number, series and access key are given by the database as the note enters processing
-- (situation P; server/packages/pkg_nota_fiscal_transmissao.cpp).
ALTER TABLE korva_nfe.nota_fiscal ADD (
  data_criacao                  DATE,
  usuario_criacao               VARCHAR2(30),
  numero_protocolo_cancelamento VARCHAR2(20),
  data_cancelamento             DATE,
  xml_cancelamento              CLOB,
  usuario_cancelamento          VARCHAR2(30),
  justificativa_cancelamento    VARCHAR2(255),
  motivo_cancelamento           VARCHAR2(1),
  reimprime_nota                NUMBER(1),
  id_recepcao_produto           NUMBER(10),
  sequencial_pedido_destino     NUMBER(10)
);

-- Notes and CT-e received from other issuers, as the inbound-invoice screen imported them
-- (importada 1) with the service's copy; especie 'NFE' or 'CTE'.
CREATE TABLE korva_nfe.nota_destinada (
  id_nota_fiscal NUMBER(10) NOT NULL,
  codigo_empresa NUMBER(6) NOT NULL,
  importada      NUMBER(1),
  especie        VARCHAR2(3),
  chave_acesso   VARCHAR2(44),
  CONSTRAINT pk_nota_destinada PRIMARY KEY (id_nota_fiscal)
);

-- Who issued an electronic note (0 the company itself) and its fiscal-book document model.
ALTER TABLE korva_nfe.nota_fiscal ADD (
  emitente                NUMBER(1) DEFAULT 0,
  id_modelo_documento_efd NUMBER(10)
);

-- Correction letters (CC-e) sent for an electronic note, one row per letter in sequence.
CREATE TABLE korva_nfe.nota_fiscal_cce (
  id_nota_fiscal   NUMBER(10) NOT NULL,
  sequencia_evento NUMBER(3) NOT NULL,
  CONSTRAINT pk_nota_fiscal_cce PRIMARY KEY (id_nota_fiscal, sequencia_evento)
);

-- Recipient-manifest events sent for received documents, by access key; the last event of a
-- key is its row with the highest id. evento: '1'/'CO' confirmation, '2'/'CC' awareness,
-- '3'/'DO' unknown operation, '4'/'OR' operation not carried out, 'X' disagreement.
CREATE TABLE korva_nfe.historico_manifesto (
  id_historico_manifesto NUMBER(10) NOT NULL,
  chave_acesso           VARCHAR2(44),
  evento                 VARCHAR2(2),
  data                   DATE,
  usuario                VARCHAR2(30),
  CONSTRAINT pk_historico_manifesto PRIMARY KEY (id_historico_manifesto)
);

-- The species of an electronic note's document ("NFE").
ALTER TABLE korva_nfe.nota_fiscal ADD especie VARCHAR2(10);

-- The rates of an electronic note's item that a complementary manual invoice copies: the IVA
-- clause, the interstate-difference rates (destination's internal rate, its reduction, the
-- interstate rate, the destination's share, the poverty fund) and the deferred ICMS percentage.
ALTER TABLE korva_nfe.item_nota ADD (
  iva_inciso                   VARCHAR2(20),
  aliq_icms_interna_uf_destino NUMBER(9,4),
  aliq_int_reducao_dest_difal  NUMBER(9,4),
  aliquota_icms_inter          NUMBER(9,4),
  percentual_icms_inter_part   NUMBER(9,4),
  percentual_combate_pobreza   NUMBER(9,4),
  icms_diferido                NUMBER(9,4)
);

-- The material of an electronic note's item (its product's korva_ven.produto.codigo_material).
ALTER TABLE korva_nfe.item_nota ADD codigo_material NUMBER(10);

-- How the company prints its NF-e through the document service: imprime_documento_pdf 0 the
-- service prints them on a printer it reaches, other values fetch their DANFE as PDF to print
-- here; nfe_tarja_cancelada 1 prints a cancelled NF-e as the conference DANFE stamped "Cancelado".
ALTER TABLE korva_nfe.parametros ADD (
  imprime_documento_pdf NUMBER(1),
  nfe_tarja_cancelada   NUMBER(1)
);

-- The login of the document service's store of received and event documents, beside the
-- sending service's edoc_* login: the NF-e event consult reads the events there.
ALTER TABLE korva_nfe.parametros ADD (
  xml_usuario VARCHAR2(100),
  xml_host    VARCHAR2(255),
  xml_porta   VARCHAR2(10),
  xml_grupo   VARCHAR2(100),
  xml_senha   VARCHAR2(100)
);

-- The events of an electronic note (authorisation, correction letters, cancellation, the
-- recipient's manifestations …) copied from the document service's store, one row per event;
-- handle_edoc is the service's number of the event, recorded once per note.
CREATE TABLE korva_nfe.nota_fiscal_eventos (
  id_nota_fiscal_eventos NUMBER(10) NOT NULL,
  id_nota_fiscal         NUMBER(10) NOT NULL,
  handle_edoc            NUMBER(15),
  data_hora              DATE,
  tipo                   VARCHAR2(100),
  protocolo              VARCHAR2(30),
  situacao               VARCHAR2(100),
  motivo                 VARCHAR2(1000),
  xml                    BLOB,
  CONSTRAINT pk_nota_fiscal_eventos PRIMARY KEY (id_nota_fiscal_eventos)
);
CREATE SEQUENCE korva_nfe.sq_nota_fiscal_eventos START WITH 1 INCREMENT BY 1 NOCACHE;

-- The correction letters (CC-e) as the letter screen keeps them: their own key (from
-- sq_nota_fiscal_cce), the sequence of the event (sequencial_evento; the older sequencia_evento
-- column holds the same number), the correction as typed, the registration at the tax
-- authority, the XML and who created and last mailed the letter.
ALTER TABLE korva_nfe.nota_fiscal_cce ADD (
  id_nota_fiscal_cce   NUMBER(10),
  texto_correcao       VARCHAR2(4000),
  sequencial_evento    NUMBER(3),
  data_registro_evento DATE,
  xml                  CLOB,
  numero_protocolo     VARCHAR2(20),
  data_criacao         DATE,
  usuario_criacao      VARCHAR2(30),
  data_ultimo_email    DATE,
  usuario_ultimo_email VARCHAR2(30)
);
CREATE SEQUENCE korva_nfe.sq_nota_fiscal_cce START WITH 1 INCREMENT BY 1 NOCACHE;

-- The state of an electronic note as the tax authority codes it (42 for SC), which names the
-- authority that receives the note's events.
ALTER TABLE korva_nfe.nota_fiscal ADD uf NUMBER(2);

-- The id the trip-monitoring provider gave an electronic invoice sent with a trip.
ALTER TABLE korva_nfe.nota_fiscal ADD id_integracao_monitoramento VARCHAR2(50);

-- The items and the duplicates of an NF-e as the NF-e run's conference report reads them: the
-- unit value as text with a decimal point, the due date as text YYYY-MM-DD.
CREATE VIEW korva_nfe.vw_item_nfe2 AS
SELECT i.id_nota_fiscal,
       i.numero_item,
       i.codigo_produto,
       i.descricao,
       i.ncm,
       NVL(i.origem_mercadoria, '0') || SUBSTR(LPAD(i.cst_icms, 3, '0'), 2, 2) cst,
       i.cfop,
       i.unidade_medida,
       i.quantidade,
       REPLACE(TO_CHAR(NVL(i.valor_unitario, 0), 'FM9999999999990D0000'), ',', '.') valor_unitario,
       i.valor_total,
       i.base_icms,
       i.valor_icms,
       i.valor_ipi,
       i.aliquota_icms,
       i.aliquota_ipi
  FROM korva_nfe.item_nota i;
CREATE VIEW korva_nfe.vw_fatura2 AS
SELECT d.id_nota_fiscal,
       d.numero_duplicata ndup,
       TO_CHAR(d.data_vencimento, 'YYYY-MM-DD') dvenc,
       d.valor vdup
  FROM korva_nfe.duplicata_nota d;

-- The technical responsible the company's MDF-e name (CNPJ, contact, e-mail and phone).
ALTER TABLE korva_nfe.parametros ADD (
  cnpj_resp_tecnico  VARCHAR2(18),
  nome_resp_tecnico  VARCHAR2(60),
  email_resp_tecnico VARCHAR2(60),
  fone_resp_tecnico  VARCHAR2(20)
);

-- Supplier Pay steps of a note, recorded by the ERP's Supplier Pay package: when its
-- pre-authorisations were validated again, when its invoicing reached the supplier (with the
-- supplier's invoicing code), when its boletos were requested and when its invoicing was cancelled.
ALTER TABLE korva_nfe.nota_fiscal ADD (
  supplier_pay_data_validada       DATE,
  supplier_pay_data_faturada       DATE,
  supplier_pay_codigo_faturamento  VARCHAR2(60),
  supplier_pay_data_boletos        DATE,
  supplier_pay_data_cancelada      DATE
);

-- A recipient's manifest event as the database package records it: when it was sent, the
-- justification typed for it and the tax authority's answer.
ALTER TABLE korva_nfe.historico_manifesto ADD (
  data_evento        DATE,
  justificativa      VARCHAR2(4000),
  webservice_retorno VARCHAR2(4000)
);
