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

-- Whether the company is subject to IPI.
ALTER TABLE korva_fis.empresa ADD incide_ipi NUMBER(1);

-- Countries, and the company's country.
CREATE TABLE korva_fis.pais (
  sequencial_pais NUMBER(10) NOT NULL,
  codigo_pais     NUMBER(5),
  CONSTRAINT pk_pais PRIMARY KEY (sequencial_pais)
);

ALTER TABLE korva_fis.empresa ADD sequencial_pais NUMBER(10);

-- Cargo manifests (MDF-e) of load lists; situacao_mdfe 'D' typing.
CREATE TABLE korva_fis.mdfe (
  id_mdfe             NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6),
  sequencial_romaneio NUMBER(10),
  situacao_mdfe       VARCHAR2(1),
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

-- The company's currency index (korva_fin.indice).
ALTER TABLE korva_fis.empresa ADD codigo_indice NUMBER(10);

-- Named accounting parameters (numeric value in valor_n), e.g. 'p$dias_emissao_titulo_avulso'.
CREATE TABLE korva_fis.parametro_contabil (
  nome    VARCHAR2(100) NOT NULL,
  valor_n NUMBER,
  valor_c VARCHAR2(4000)
);

-- The company's federal inspection number (S.I.F.) as the meat-plant notes print it.
ALTER TABLE korva_fis.empresa ADD sif VARCHAR2(20);

-- The company's address and postal code (the boleto e-mail names them).
ALTER TABLE korva_fis.empresa ADD (
  endereco VARCHAR2(100),
  cep      VARCHAR2(10)
);

-- Accounting accounts of a company (conta: the code an empenho takes under a unified chart;
-- codigo_conta_contabil_pai: the account it sums into; possui_centro_custo 1: the account takes
-- cost objects), the cost objects an account allows, and the branches of a company.
CREATE TABLE korva_fis.conta_contabil (
  codigo_conta_contabil     NUMBER(10) NOT NULL,
  codigo_empresa            NUMBER(6),
  conta                     NUMBER(10),
  descricao                 VARCHAR2(100),
  codigo_conta_contabil_pai NUMBER(10),
  possui_centro_custo       NUMBER(1),
  CONSTRAINT pk_conta_contabil PRIMARY KEY (codigo_conta_contabil)
);

CREATE TABLE korva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil NUMBER(10) NOT NULL,
  codigo_objeto_custo   NUMBER(10) NOT NULL
);

CREATE TABLE korva_fis.filial (
  codigo_empresa        NUMBER(6) NOT NULL,
  codigo_empresa_filial NUMBER(6) NOT NULL
);

-- Tax situations (CST) of ICMS: taxation type (1 taxed), tax substitution, base-reduction type
-- and whether part of the tax is deferred.
CREATE TABLE korva_fis.situacao_tributaria (
  codigo_situacao_tributaria NUMBER(5) NOT NULL,
  descricao                  VARCHAR2(100),
  codigo_tipo_tributacao     NUMBER(3),
  substituicao_tributaria    NUMBER(1),
  codigo_tipo_reducao        NUMBER(3),
  diferimento                NUMBER(1),
  CONSTRAINT pk_situacao_tributaria PRIMARY KEY (codigo_situacao_tributaria)
);

-- Tax types by code (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 11 ISS, others).
CREATE TABLE korva_fis.tipo_imposto (
  codigo_tipo_imposto NUMBER(3) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_tipo_imposto PRIMARY KEY (codigo_tipo_imposto)
);

-- Manual invoices' tax lines: 'A' marks a line the server generated from the note's lines; hand
-- entered lines leave it null. Every tax line's key comes from sq_tributacao_saida, whoever writes
-- it (the screens, the manual notes' and the invoicing's packages).
ALTER TABLE korva_fis.tributacao_saida ADD origem VARCHAR2(1);
CREATE SEQUENCE korva_fis.sq_tributacao_saida START WITH 1000 INCREMENT BY 1 NOCACHE;
-- A note's tax lines (its print, its NF-e and its edition read them by note).
CREATE INDEX korva_fis.ix_tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);

-- Tax kinds charged on outbound notes (saida 1).
ALTER TABLE korva_fis.tipo_imposto ADD saida NUMBER(1);

-- Document models by name, and the company's deductions of ICMS and FECP from the PIS and
-- COFINS bases of its inbound invoices (1 deducts).
ALTER TABLE korva_fis.modelo_documento_efd ADD descricao VARCHAR2(100);

ALTER TABLE korva_fis.empresa ADD (
  deduz_icms_pis         NUMBER(1),
  deduz_icms_cofins      NUMBER(1),
  deduz_fecp_base_pis    NUMBER(1),
  deduz_fecp_base_cofins NUMBER(1)
);

-- Stamped-invoice numbers (timbrado) of suppliers abroad and how long each is valid.
CREATE TABLE korva_fis.controle_timbrado (
  id_controle_timbrado NUMBER(10) NOT NULL,
  codigo_fornecedor    NUMBER(10),
  numero_timbrado      VARCHAR2(20),
  data_validade        DATE,
  CONSTRAINT pk_controle_timbrado PRIMARY KEY (id_controle_timbrado)
);

-- Received electronic documents (MD-e) by access key: their situation at SEFAZ, kind ('NFE',
-- 'CTE') and whether their XML could not be read (arquivo_xml_invalido 1).
CREATE TABLE korva_fis.mde_consultaretorno (
  id_mdeconsultaretorno NUMBER(10) NOT NULL,
  codigo_empresa        NUMBER(6),
  chave                 VARCHAR2(44),
  situacao              VARCHAR2(30),
  especie               VARCHAR2(10),
  arquivo_xml_invalido  NUMBER(1),
  CONSTRAINT pk_mde_consultaretorno PRIMARY KEY (id_mdeconsultaretorno)
);
-- Keys of the received documents, for every session that registers one.
CREATE SEQUENCE korva_fis.sq_mde_consultaretorno START WITH 1000 INCREMENT BY 1 NOCACHE;

-- Connection types and voltage groups of electricity invoices.
CREATE TABLE korva_fis.tipo_ligacao (
  codigo_tipo_ligacao NUMBER(5) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_tipo_ligacao PRIMARY KEY (codigo_tipo_ligacao)
);

CREATE TABLE korva_fis.grupo_tensao (
  codigo_grupo_tensao NUMBER(5) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_grupo_tensao PRIMARY KEY (codigo_grupo_tensao)
);

CREATE VIEW korva_fis.v_tipo_ligacao AS SELECT codigo_tipo_ligacao, descricao FROM korva_fis.tipo_ligacao;
CREATE VIEW korva_fis.v_grupo_tensao AS SELECT codigo_grupo_tensao, descricao FROM korva_fis.grupo_tensao;

-- Freight modalities of the NF-e, the fiscal classifications (NCM) and the PIS/COFINS
-- situations (operacao 'S' outbound, 'E' inbound).
CREATE TABLE korva_fis.modalidade_frete_nfe (
  codigo    NUMBER(2) NOT NULL,
  descricao VARCHAR2(200),
  CONSTRAINT pk_modalidade_frete_nfe PRIMARY KEY (codigo)
);
CREATE TABLE korva_fis.classificacao_fiscal (
  id_classificacao_fiscal NUMBER(10) NOT NULL,
  codigo                  VARCHAR2(20),
  CONSTRAINT pk_classificacao_fiscal PRIMARY KEY (id_classificacao_fiscal)
);
CREATE TABLE korva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_tributaria VARCHAR2(3) NOT NULL,
  operacao                   VARCHAR2(1) NOT NULL,
  codigo_tipo_tributacao     NUMBER(3),
  tributado_aliquota_zero    NUMBER(1)
);

-- The ICMS rate a summary tax line corresponds to.
ALTER TABLE korva_fis.tributacao_saida ADD aliquota_icms_correspondente NUMBER(7,2);

-- Entry-tax rules per entry category: the CFOP, tax situation, rates and credit flags an
-- inbound item receives when automatic entry taxes apply. Criteria left null or 0 match any
-- value at the lower priorities of the rule lookups.
CREATE TABLE korva_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     NUMBER(10) NOT NULL,
  sequencial_categoria_entrada  NUMBER(10),
  uf_origem                     VARCHAR2(2),
  uf_destino                    VARCHAR2(2),
  natureza_estabelecimento      NUMBER(2),
  enquadramento_estabelecimento NUMBER(2),
  data_inicial                  DATE,
  data_final                    DATE,
  codigo_natureza_operacao      NUMBER(6,1),
  codigo_situacao_tributaria    NUMBER(5),
  aliquota                      NUMBER(9,4),
  aliquota_reducao              NUMBER(9,4),
  perc_st_interno               NUMBER(9,4),
  perc_st_mva                   NUMBER(9,4),
  perc_st_reducao               NUMBER(9,4),
  aliquota_diferimento          NUMBER(9,4),
  usuario_criacao               VARCHAR2(30),
  data_criacao                  DATE,
  usuario_alteracao             VARCHAR2(30),
  data_alteracao                DATE,
  id_classificacao_fiscal       NUMBER(10),
  aliquota_diferencial          NUMBER(9,4),
  credita_icms                  NUMBER(1),
  credita_icms_st               NUMBER(1),
  credita_diferencial_aliquota  NUMBER(1),
  formato_icms_st_retido        NUMBER(10),
  aliquota_origem               NUMBER(9,4),
  aliquota_icms_interno         NUMBER(9,4),
  difal_forma_calculo           VARCHAR2(1),
  CONSTRAINT pk_parametro_imp_ent_icms PRIMARY KEY (id_parametro_imp_ent_icms)
);
CREATE TABLE korva_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi     NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  id_entidade                  NUMBER(10),
  data_inicial                 DATE,
  data_final                   DATE,
  codigo_situacao_tributaria   VARCHAR2(3),
  aliquota                     NUMBER(9,4),
  usuario_criacao              VARCHAR2(30),
  data_criacao                 DATE,
  usuario_alteracao            VARCHAR2(30),
  data_alteracao               DATE,
  id_classificacao_fiscal      NUMBER(10),
  credita_ipi                  NUMBER(1),
  debita_ipi                   NUMBER(1),
  CONSTRAINT pk_parametro_imp_ent_ipi PRIMARY KEY (id_parametro_imp_ent_ipi)
);
CREATE TABLE korva_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins NUMBER(10) NOT NULL,
  sequencial_categoria_entrada   NUMBER(10),
  enquadramento_estabelecimento  NUMBER(2),
  id_entidade                    NUMBER(10),
  data_inicial                   DATE,
  data_final                     DATE,
  codigo_base_credito            NUMBER(5),
  codigo_tipo_credito            NUMBER(5),
  codigo_situacao_tributaria     VARCHAR2(3),
  aliquota_pis                   NUMBER(9,4),
  aliquota_cofins                NUMBER(9,4),
  credito_presumido              NUMBER(1),
  usuario_criacao                VARCHAR2(30),
  data_criacao                   DATE,
  usuario_alteracao              VARCHAR2(30),
  data_alteracao                 DATE,
  id_classificacao_fiscal        NUMBER(10),
  credita_pis                    NUMBER(1),
  credita_cofins                 NUMBER(1),
  CONSTRAINT pk_parametro_imp_ent_piscofins PRIMARY KEY (id_parametro_imp_ent_piscofins)
);

-- The PIS/COFINS situation code as the XML import's mappings name it, with its default rates in
-- the non-cumulative and cumulative regimes; the company's regime (incidencia_trib_pis_cofins 1
-- or null non-cumulative, anything else cumulative).
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins ADD (
  codigo_situacao_pis_cofins NUMBER(3),
  aliq_pis_nao_cumulativo    NUMBER(9,4),
  aliq_pis_cumulativo        NUMBER(9,4),
  aliq_cofins_nao_cumulativo NUMBER(9,4),
  aliq_cofins_cumulativo     NUMBER(9,4)
);
ALTER TABLE korva_fis.empresa ADD incidencia_trib_pis_cofins NUMBER(1);

-- The company's address number, district, phones and web page, as its printed documents show
-- them.
ALTER TABLE korva_fis.empresa ADD (
  numero    VARCHAR2(10),
  bairro    VARCHAR2(60),
  fone      VARCHAR2(20),
  fax       VARCHAR2(20),
  home_page VARCHAR2(100)
);

-- The company's trade name, person type ('J'/'F') and state registration, as the
-- transport-management integration sends the sender.
ALTER TABLE korva_fis.empresa ADD (
  nome_fantasia      VARCHAR2(100),
  tipo_pessoa        VARCHAR2(1),
  inscricao_estadual VARCHAR2(20)
);

-- The classification's own code and its NCM, printed on outbound-invoice forms.
ALTER TABLE korva_fis.classificacao_fiscal ADD (
  codigo_classificacao VARCHAR2(10),
  codigo_ncm           VARCHAR2(10)
);

-- Whether a tax situation is the single-phase (monophasic) taxation of fuels.
ALTER TABLE korva_fis.situacao_tributaria ADD tributacao_monofasica NUMBER(1);

-- The taxable unit of the products of a fiscal classification.
ALTER TABLE korva_fis.classificacao_fiscal ADD unidade_tributavel VARCHAR2(6);

-- Taxes withheld at source and whether they make their own payable (and then whether they still
-- reduce the invoice's payables).
ALTER TABLE korva_fis.tipo_imposto ADD (
  retencao_fonte             NUMBER(1),
  gera_titulo_pagar          NUMBER(1),
  considera_valor_financeiro NUMBER(1)
);

-- Who opened and closed an invoicing day, and when.
ALTER TABLE korva_fis.controle_data_faturamento ADD (
  id_controle_data_faturamento NUMBER(10),
  usuario_abertura             VARCHAR2(30),
  data_abertura                DATE,
  usuario_fechamento           VARCHAR2(30),
  data_fechamento              DATE
);

CREATE SEQUENCE korva_fis.sq_controle_data_faturamento;

-- The company's finance e-mail (printed as the sender of boleto e-mails).
ALTER TABLE korva_fis.empresa ADD email_financeiro VARCHAR2(200);

-- The company's mail settings for the invoicing notices: SMTP host (smtp, also the POP host), POP
-- port (pop3), SMTP port (porta), the sending account and its password, whether the server asks
-- for authentication and whether the connection is secure (1).
ALTER TABLE korva_fis.empresa ADD (
  smtp                          VARCHAR2(100),
  pop3                          NUMBER(5),
  porta                         NUMBER(5),
  mail_faturamento_saida        VARCHAR2(100),
  senha_faturamento             VARCHAR2(100),
  possui_conexao_segura_ssl     NUMBER(1),
  utiliza_autenticacao_servidor NUMBER(1)
);

-- The manual-invoice item's tax codes. IPI situations (codigo_tipo_tributacao 1 charged,
-- tributado_aliquota_zero 1 charged at rate zero, operacao 'S' outbound, 'E' inbound); the PIS and
-- COFINS situations' description.
CREATE TABLE korva_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     VARCHAR2(3) NOT NULL,
  descricao               VARCHAR2(200),
  codigo_tipo_tributacao  NUMBER(3),
  tributado_aliquota_zero NUMBER(1),
  operacao                VARCHAR2(1)
);
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins ADD descricao VARCHAR2(200);
-- The code of the legal framework (enquadramento legal) a note's item of the IPI situation declares
-- in its IPI group ('999': normal taxation, others); a situation without one declares '999'.
ALTER TABLE korva_fis.situacao_tributaria_ipi ADD codigo_enquadramento_ipi VARCHAR2(3);

-- A fiscal classification's IPI situation and rate, and its PIS/COFINS defaults for sales
-- (situation, rates, revenue nature and observation), with a second set for final consumers and
-- natural persons ("fisica").
ALTER TABLE korva_fis.classificacao_fiscal ADD (
  codigo_situacao_ipi              VARCHAR2(3),
  aliquota_ipi                     NUMBER(7,2),
  codigo_situacao_pis_cofins       VARCHAR2(3),
  aliquota_pis                     NUMBER(9,4),
  aliquota_cofins                  NUMBER(9,4),
  id_natureza_receita_pis_cofins   NUMBER(10),
  id_observacao_pis_cofins         NUMBER(10),
  codigo_sit_pis_cofins_fisica     VARCHAR2(3),
  aliquota_pis_fisica              NUMBER(9,4),
  aliquota_cofins_fisica           NUMBER(9,4),
  id_natureza_receita_fisica       NUMBER(10),
  id_observacao_pis_cofins_fisica  NUMBER(10)
);

-- PIS/COFINS variations of a fiscal classification: per customer, and per CFOP for final
-- consumers or natural persons (_pc_fisica) and for the others (_pc).
CREATE TABLE korva_fis.classificacao_fiscal_cliente (
  id_classificacao_fiscal        NUMBER(10) NOT NULL,
  codigo_cliente                 NUMBER(10) NOT NULL,
  codigo_situacao_pis_cofins     VARCHAR2(3),
  aliquota_pis                   NUMBER(9,4),
  aliquota_cofins                NUMBER(9,4),
  id_natureza_receita_pis_cofins NUMBER(10),
  id_observacao_pis_cofins       NUMBER(10)
);
CREATE TABLE korva_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_fiscal        NUMBER(10) NOT NULL,
  codigo_natureza_operacao       NUMBER(6) NOT NULL,
  codigo_situacao_pis_cofins     VARCHAR2(3),
  aliquota_pis                   NUMBER(9,4),
  aliquota_cofins                NUMBER(9,4),
  id_natureza_receita_pis_cofins NUMBER(10),
  id_observacao_pis_cofins       NUMBER(10)
);
CREATE TABLE korva_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal        NUMBER(10) NOT NULL,
  codigo_natureza_operacao       NUMBER(6) NOT NULL,
  codigo_situacao_pis_cofins     VARCHAR2(3),
  aliquota_pis                   NUMBER(9,4),
  aliquota_cofins                NUMBER(9,4),
  id_natureza_receita_pis_cofins NUMBER(10),
  id_observacao_pis_cofins       NUMBER(10)
);

-- The ICMS situations for which a company holds a fiscal benefit (codigo_beneficio).
CREATE TABLE korva_fis.empresa_beneficio_icms (
  codigo_empresa             NUMBER(6) NOT NULL,
  codigo_situacao_tributaria VARCHAR2(3) NOT NULL,
  codigo_beneficio           VARCHAR2(20)
);

-- Fixed assets (an asset with data_baixa was written off), the kinds of write-off
-- (classificacao 'T' a transfer) and the locations of assets, each of a cost object or of none.
CREATE TABLE korva_fis.bem (
  id_bem                  NUMBER(10) NOT NULL,
  codigo_bem              VARCHAR2(20),
  descricao               VARCHAR2(200),
  data_baixa              DATE,
  id_tipo_baixa_bem       NUMBER(10),
  codigo_objeto_custo     NUMBER(10),
  id_local                NUMBER(10),
  CONSTRAINT pk_bem PRIMARY KEY (id_bem)
);
CREATE TABLE korva_fis.tipo_baixa_bem (
  id_tipo_baixa_bem NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  classificacao     VARCHAR2(1),
  CONSTRAINT pk_tipo_baixa_bem PRIMARY KEY (id_tipo_baixa_bem)
);
CREATE TABLE korva_fis.local (
  id_local            NUMBER(10) NOT NULL,
  descricao           VARCHAR2(100),
  codigo_objeto_custo NUMBER(10),
  CONSTRAINT pk_local PRIMARY KEY (id_local)
);

-- The formats of an ICMS substitution retained earlier, as the NF-e lists them.
CREATE TABLE korva_fis.formato_icms_st_retido (
  codigo    NUMBER(2) NOT NULL,
  descricao VARCHAR2(100)
);
CREATE VIEW korva_fis.vw_formato_icms_st_retido AS
  SELECT codigo, descricao FROM korva_fis.formato_icms_st_retido;

-- The tax kinds an outbound note of a company of each country may carry (saida 1).
CREATE TABLE korva_fis.pais_tipo_imposto (
  sequencial_pais     NUMBER(10) NOT NULL,
  codigo_tipo_imposto NUMBER(3) NOT NULL,
  saida               NUMBER(1)
);

-- Container kinds of a note's containers.
CREATE TABLE korva_fis.tipo_container (
  codigo    VARCHAR2(10) NOT NULL,
  descricao VARCHAR2(100)
);
CREATE VIEW korva_fis.v_tipo_container AS
  SELECT codigo, descricao FROM korva_fis.tipo_container;

-- EFD item types (codigo_tipo_item_efd '00' goods for resale … '99' others).
CREATE TABLE korva_fis.tipo_item_efd (
  codigo_tipo_item_efd VARCHAR2(2) NOT NULL,
  descricao            VARCHAR2(60),
  CONSTRAINT pk_tipo_item_efd PRIMARY KEY (codigo_tipo_item_efd)
);

-- CT-e orders: a carrier's (emitente) order of transport documents for a sender, usable while
-- 'P' or 'A' ('F' closed, 'C' cancelled); its balance is the ordered value less what its CT-e
-- used (korva_fis.pkg_cte_pedido.saldo_pedido_cte).
CREATE TABLE korva_fis.cte_pedido (
  id_cte_pedido  NUMBER(10) NOT NULL,
  data_emissao   DATE,
  id_emitente    NUMBER(10),
  id_remetente   NUMBER(10),
  codigo_empresa NUMBER(6),
  situacao       VARCHAR2(1),
  valor_pedido   NUMBER(15,2),
  valor_utilizado NUMBER(15,2),
  CONSTRAINT pk_cte_pedido PRIMARY KEY (id_cte_pedido)
);

-- Toll vouchers bought for a load list's trip (CT-e/MDF-e vale-pedágio group).
CREATE TABLE korva_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio NUMBER(10) NOT NULL,
  sequencial_romaneio      NUMBER(10) NOT NULL,
  fornecedor_cnpj          VARCHAR2(20),
  num_comprovante          VARCHAR2(20),
  responsavel_cnpj         VARCHAR2(20),
  valor                    NUMBER(15,2),
  tipo                     VARCHAR2(2),
  combinacao_veicular      VARCHAR2(2),
  CONSTRAINT pk_romaneio_vale_pedagio PRIMARY KEY (id_romaneio_vale_pedagio)
);
CREATE SEQUENCE korva_fis.sq_romaneio_vale_pedagio START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.tipo_vale_pedagio (
  codigo    VARCHAR2(2) NOT NULL,
  descricao VARCHAR2(100)
);
INSERT INTO korva_fis.tipo_vale_pedagio (codigo, descricao) VALUES ('01', 'TAG');
INSERT INTO korva_fis.tipo_vale_pedagio (codigo, descricao) VALUES ('02', 'Cupom');
INSERT INTO korva_fis.tipo_vale_pedagio (codigo, descricao) VALUES ('03', 'Cartão');
CREATE VIEW korva_fis.v_tipo_vale_pedagio AS SELECT codigo, descricao FROM korva_fis.tipo_vale_pedagio;
CREATE TABLE korva_fis.combinacao_veicular (
  codigo    VARCHAR2(2) NOT NULL,
  descricao VARCHAR2(100)
);
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('2', 'Veículo Comercial 2 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('3', 'Veículo Comercial 3 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('4', 'Veículo Comercial 4 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('5', 'Veículo Comercial 5 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('6', 'Veículo Comercial 6 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('7', 'Veículo Comercial 7 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('8', 'Veículo Comercial 8 eixos');
INSERT INTO korva_fis.combinacao_veicular (codigo, descricao) VALUES ('9', 'Veículo Comercial 9 eixos');
CREATE VIEW korva_fis.v_combinacao_veicular AS SELECT codigo, descricao FROM korva_fis.combinacao_veicular;

-- Freight payments of a load list (MDF-e payment group): the responsible party, cash (0) or
-- term (1), totals, the payment channel (payment institution's CNPJ with a PIX key, or bank and
-- agency), advance and anticipation flags; with their value components and term instalments.
CREATE TABLE korva_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    NUMBER(10) NOT NULL,
  sequencial_romaneio            NUMBER(10) NOT NULL,
  id_responsavel_pagamento       NUMBER(10),
  tipo_pagamento                 NUMBER(1),
  valor_total_frete              NUMBER(15,2),
  cnpj_epef                      VARCHAR2(20),
  codigo_banco                   NUMBER(5),
  agencia                        VARCHAR2(10),
  digito_agencia                 VARCHAR2(2),
  chave_pix                      VARCHAR2(60),
  valor_contrato                 NUMBER(15,2),
  valor_adiantamento             NUMBER(15,2),
  transporte_alto_desempenho     NUMBER(1),
  permite_antecipar_adiantamento NUMBER(1),
  antecipacao_parcela            NUMBER(1),
  CONSTRAINT pk_romaneio_pagamento_frete PRIMARY KEY (id_romaneio_pagamento_frete)
);
CREATE SEQUENCE korva_fis.sq_romaneio_pagamento_frete START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete NUMBER(10) NOT NULL,
  id_romaneio_pagamento_frete  NUMBER(10) NOT NULL,
  tipo_componente              VARCHAR2(2),
  valor_componente             NUMBER(15,2),
  descricao                    VARCHAR2(60),
  CONSTRAINT pk_rom_componentes_pag_frete PRIMARY KEY (id_rom_componentes_pag_frete)
);
CREATE SEQUENCE korva_fis.sq_rom_componentes_pag_frete START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo NUMBER(10) NOT NULL,
  id_romaneio_pagamento_frete NUMBER(10) NOT NULL,
  data_vencimento             DATE,
  valor_parcela               NUMBER(15,2),
  CONSTRAINT pk_romaneio_pagamento_prazo PRIMARY KEY (id_romaneio_pagamento_prazo)
);
CREATE SEQUENCE korva_fis.sq_romaneio_pagamento_prazo START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.tipo_pagamento_frete (
  codigo    NUMBER(1) NOT NULL,
  descricao VARCHAR2(100)
);
INSERT INTO korva_fis.tipo_pagamento_frete (codigo, descricao) VALUES (0, 'Pagamento a Vista');
INSERT INTO korva_fis.tipo_pagamento_frete (codigo, descricao) VALUES (1, 'Pagamento a Prazo');
CREATE VIEW korva_fis.v_tipo_pagamento_frete AS SELECT codigo, descricao FROM korva_fis.tipo_pagamento_frete;
CREATE TABLE korva_fis.tipo_componente_frete (
  codigo    VARCHAR2(2) NOT NULL,
  descricao VARCHAR2(100)
);
INSERT INTO korva_fis.tipo_componente_frete (codigo, descricao) VALUES ('01', 'Vale Pedágio');
INSERT INTO korva_fis.tipo_componente_frete (codigo, descricao) VALUES ('02', 'Impostos, taxas e contribuições');
INSERT INTO korva_fis.tipo_componente_frete (codigo, descricao) VALUES ('03', 'Despesas (bancárias, meios de pagamento, outras)');
INSERT INTO korva_fis.tipo_componente_frete (codigo, descricao) VALUES ('04', 'Frete');
INSERT INTO korva_fis.tipo_componente_frete (codigo, descricao) VALUES ('99', 'Outros');
CREATE VIEW korva_fis.v_tipo_componente_frete AS SELECT codigo, descricao FROM korva_fis.tipo_componente_frete;

-- Index of the cargo manifests by load list.
CREATE INDEX korva_fis.ix_mdfe_romaneio ON korva_fis.mdfe (sequencial_romaneio);

-- PIS/COFINS situations that change the base of a return: a base exception, and whether the
-- ICMS or the poverty fund (FECP) comes off the PIS and the COFINS bases.
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins ADD (
  possui_excecao_base_pis_cofins NUMBER(1),
  deduz_icms_base_pis            NUMBER(1),
  deduz_icms_base_cofins         NUMBER(1),
  deduz_fecp_base_pis            NUMBER(1),
  deduz_fecp_base_cofins         NUMBER(1)
);

-- Revenue natures of PIS/COFINS, by the situation they belong to.
CREATE TABLE korva_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins NUMBER(10) NOT NULL,
  codigo_situacao_pis_cofins     VARCHAR2(3),
  codigo_natureza_receita        VARCHAR2(3),
  descricao                      VARCHAR2(200),
  CONSTRAINT pk_natureza_receita_pis_cofins PRIMARY KEY (id_natureza_receita_pis_cofins)
);

-- The DIEF substitution operations an outbound item may carry (code and description), as the
-- issued-notes item editors offer them.
CREATE TABLE korva_fis.op_st_dief_saida (
  codigo    NUMBER(2) NOT NULL,
  descricao VARCHAR2(200),
  CONSTRAINT pk_op_st_dief_saida PRIMARY KEY (codigo)
);
CREATE VIEW korva_fis.v_op_st_dief_saida AS SELECT codigo, descricao FROM korva_fis.op_st_dief_saida;

-- The establishment goods leave from, as sanitary certificates name it.
ALTER TABLE korva_fis.empresa ADD estabelecimento_origem VARCHAR2(100);

-- A fiscal classification whose DIFAL form of inbound items differs from the supplier's
-- (possui_excecao_regra_difal 1): the form 'U', 'D' or 'N' of its items.
ALTER TABLE korva_fis.classificacao_fiscal ADD (
  possui_excecao_regra_difal NUMBER(1),
  forma_calculo_difal        VARCHAR2(1)
);

-- Document models: whether the model is an electronic document (its access key is required) and
-- the species and series an invoice of the model takes by default (formato_serie: the number
-- format the default series is written with).
ALTER TABLE korva_fis.modelo_documento_efd ADD (
  eletronico     NUMBER(1),
  especie_padrao VARCHAR2(5),
  serie_padrao   VARCHAR2(5),
  formato_serie  VARCHAR2(10)
);

-- Tax assessments of a company's periods (data_fechamento set: closed) and the inbound items they
-- took.
CREATE TABLE korva_fis.apuracao_icms (
  id_apuracao_icms NUMBER(10) NOT NULL,
  codigo_empresa   NUMBER(6),
  data_inicial     DATE,
  data_final       DATE,
  data_fechamento  DATE,
  CONSTRAINT pk_apuracao_icms PRIMARY KEY (id_apuracao_icms)
);
CREATE TABLE korva_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins NUMBER(10) NOT NULL,
  codigo_empresa         NUMBER(6),
  data_inicial           DATE,
  data_final             DATE,
  data_fechamento        DATE,
  CONSTRAINT pk_apuracao_pis_cofins PRIMARY KEY (id_apuracao_pis_cofins)
);
CREATE VIEW korva_fis.v_nota_entrada_icms AS
  SELECT sequencial_item_entrada id_item_nota, sequencial_nota_entrada FROM korva_mat.item_entrada;
CREATE VIEW korva_fis.v_nota_entrada_pis_cofins AS
  SELECT sequencial_item_entrada id_item_nota, sequencial_nota_entrada FROM korva_mat.item_entrada;

-- The tax types for which a company generates payables of withheld taxes.
CREATE TABLE korva_fis.tipo_imposto_titulo (
  codigo_tipo_imposto NUMBER(5) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL
);

-- Accounting histories a cost line may name.
CREATE TABLE korva_fis.historico (
  id_historico     NUMBER(10) NOT NULL,
  codigo_historico NUMBER(10),
  descricao        VARCHAR2(200),
  CONSTRAINT pk_historico PRIMARY KEY (id_historico)
);

-- The PIS/COFINS credit types and credit bases configured for an entry CFOP.
CREATE TABLE korva_fis.tipo_credito_cfop (
  codigo_natureza_operacao NUMBER(6,1) NOT NULL,
  codigo_tipo_credito      NUMBER(5) NOT NULL
);
CREATE TABLE korva_fis.base_credito_cfop (
  codigo_natureza_operacao NUMBER(6,1) NOT NULL,
  codigo_base_credito      NUMBER(5) NOT NULL
);
-- Read by the CFOP for every inbound item written (its lowest credit type and base).
CREATE INDEX korva_fis.ix_tipo_credito_cfop_natureza ON korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito);
CREATE INDEX korva_fis.ix_base_credito_cfop_natureza ON korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito);

-- The bank history a company's receipts are deposited under.
ALTER TABLE korva_fis.empresa ADD codigo_historico_recebimento NUMBER(5);

-- Tax kinds of inbound invoices: usable on entries (entrada 1), reported with a withholding code
-- (incluir_dirf 1), a fixed withholding rate (tipo_aliquota_imp_retencao 'F' with
-- aliquota_fixa_imp_retencao), a base that may exceed the invoice's total
-- (base_calculo_cumulativa other than 0) and the entry categories they serve
-- (permitir_todas_categorias null or 1: every one; 0: those of tipo_imposto_categoria_entrada).
ALTER TABLE korva_fis.tipo_imposto ADD (
  entrada                    NUMBER(1),
  incluir_dirf               NUMBER(1),
  tipo_aliquota_imp_retencao VARCHAR2(1),
  aliquota_fixa_imp_retencao NUMBER(9,4),
  base_calculo_cumulativa    NUMBER(1),
  permitir_todas_categorias  NUMBER(1)
);
CREATE TABLE korva_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          NUMBER(3) NOT NULL,
  sequencial_categoria_entrada NUMBER(10) NOT NULL
);

-- Withholding codes of the income-tax withholding declaration and the codes each tax type allows.
CREATE TABLE korva_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf NUMBER(10) NOT NULL,
  codigo_retencao       NUMBER(10),
  descricao             VARCHAR2(200),
  CONSTRAINT pk_tipo_retencao_irrf PRIMARY KEY (id_tipo_retencao_irrf)
);
CREATE TABLE korva_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   NUMBER(3) NOT NULL,
  id_tipo_retencao_irrf NUMBER(10) NOT NULL
);

-- What the transport-management import registers of a received CT-e.
ALTER TABLE korva_fis.mde_consultaretorno ADD (
  dhemi                      DATE,
  tipo_consulta              VARCHAR2(10),
  serie                      VARCHAR2(10),
  nnf                        VARCHAR2(20),
  situacao_nfe               VARCHAR2(30),
  valor_total                NUMBER(15,2),
  cnpj_emitente              VARCHAR2(20),
  nome_emitente              VARCHAR2(100),
  cienciaoperacao_confirmada VARCHAR2(1),
  xml_download               VARCHAR2(1),
  xml_exportado              VARCHAR2(1),
  chave_importadamanual      VARCHAR2(1),
  webservice_retorno         VARCHAR2(100),
  data_hora_criacao          DATE
);

-- CT-e trips: the transport documents issued for a load list's orders. A trip order
-- (cte_viagem_pedido) is one order of the trip, whose outbound notes the CT-e (situacao D, P, A,
-- G, C) issued for that trip order carries.
CREATE TABLE korva_fis.cte_viagem (
  id_cte_viagem       NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6),
  sequencial_romaneio NUMBER(10),
  id_emitente         NUMBER(10),
  CONSTRAINT pk_cte_viagem PRIMARY KEY (id_cte_viagem)
);
CREATE TABLE korva_fis.cte_viagem_pedido (
  id_cte_viagem_pedido  NUMBER(10) NOT NULL,
  id_cte_viagem         NUMBER(10) NOT NULL,
  sequencial_pedido     NUMBER(10),
  CONSTRAINT pk_cte_viagem_pedido PRIMARY KEY (id_cte_viagem_pedido)
);
-- The emission of a CT-e trip, and the fuel orders of a trip: the supplier that fuels, the order's
-- number, its cancellation and the inbound invoice that charged it.
ALTER TABLE korva_fis.cte_viagem ADD data_emissao DATE;
CREATE TABLE korva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento NUMBER(10) NOT NULL,
  id_cte_viagem               NUMBER(10),
  codigo_ordem_abastecimento  NUMBER(10),
  codigo_fornecedor           NUMBER(10),
  sequencial_nota_entrada     NUMBER(10),
  data_cancelamento           DATE,
  CONSTRAINT pk_cte_viagem_abastecimento PRIMARY KEY (id_cte_viagem_abastecimento)
);
-- The cost object a company's payables are charged to.
ALTER TABLE korva_fis.empresa ADD codigo_objeto_custo NUMBER(10);
CREATE TABLE korva_fis.cte (
  id_cte                        NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6),
  id_cte_viagem                 NUMBER(10),
  id_cte_viagem_pedido          NUMBER(10),
  especie                       VARCHAR2(10),
  serie                         VARCHAR2(10),
  numero_documento              NUMBER(10),
  situacao                      VARCHAR2(1),
  data_emissao                  DATE,
  valor_total_carga             NUMBER(15,2),
  valor_prestacao_servico_total NUMBER(15,2),
  CONSTRAINT pk_cte PRIMARY KEY (id_cte)
);

-- What the e-document manager reads and writes of a CT-e. situacao: D typing, P processing at the
-- document service, A authorised, C cancelled, G denied; fechado 1 once the CT-e is complete and
-- may be sent. especie 'CTe' (electronic) or 'CT' (on paper). forma_emissao 1 Normal, 5 FS-DA,
-- 7 SVC-RS, 8 SVC-SP. tipo_cte 0 normal, 1 complement, 2 annulment, 3 substitute; tipo_servico
-- 0 normal … 4 multimodal; tomador_papel: the party that pays the freight, 0 sender (remetente),
-- 1 dispatcher (expedidor), 2 receiver (recebedor), 3 addressee (destinatario), 4 another taker
-- (tomador). The issuer (the carrier) is kept as registered when the CT-e was made; the other
-- parties are entities. The access key is given by the database as the CT-e enters processing
-- (server/packages/pkg_cte.cpp).
ALTER TABLE korva_fis.cte ADD (
  chave_acesso                  VARCHAR2(44),
  fechado                       NUMBER(1),
  id_categoria_cte              NUMBER(10),
  forma_emissao                 NUMBER(1) DEFAULT 1,
  tipo_servico                  NUMBER(1) DEFAULT 0,
  versao_modal                  VARCHAR2(10),
  cfop                          NUMBER(4),
  natureza_operacao             VARCHAR2(60),
  tomador_papel                 NUMBER(1),
  retira                        NUMBER(1),
  emitente_id_entidade          NUMBER(10),
  emitente_razao_social         VARCHAR2(60),
  emitente_nome_fantasia        VARCHAR2(60),
  emitente_cnpj                 VARCHAR2(14),
  emitente_inscricao_estadual   VARCHAR2(14),
  emitente_logradouro           VARCHAR2(60),
  emitente_numero               VARCHAR2(60),
  emitente_complemento          VARCHAR2(60),
  emitente_bairro               VARCHAR2(60),
  emitente_codigo_municipio     NUMBER(7),
  emitente_cidade               VARCHAR2(60),
  emitente_uf                   VARCHAR2(2),
  emitente_cep                  VARCHAR2(8),
  emitente_fone                 VARCHAR2(14),
  emitente_crt                  NUMBER(1),
  remetente_id_entidade         NUMBER(10),
  remetente_razao_social        VARCHAR2(100),
  expedidor_id_entidade         NUMBER(10),
  expedidor_razao_social        VARCHAR2(100),
  recebedor_id_entidade         NUMBER(10),
  recebedor_razao_social        VARCHAR2(100),
  destinatario_id_entidade      NUMBER(10),
  destinatario_razao_social     VARCHAR2(100),
  tomador_id_entidade           NUMBER(10),
  tomador_razao_social          VARCHAR2(100),
  codigo_municipio_inicio       NUMBER(7),
  municipio_inicio              VARCHAR2(60),
  uf_inicio                     VARCHAR2(2),
  codigo_municipio_fim          NUMBER(7),
  municipio_fim                 VARCHAR2(60),
  uf_fim                        VARCHAR2(2),
  valor_prest_servico_total     NUMBER(15,2),
  valor_prestacao_serv_receber  NUMBER(15,2),
  icms_cst                      VARCHAR2(2),
  icms_base_calculo             NUMBER(15,2),
  icms_aliquota                 NUMBER(7,4),
  icms_aliquota_reducao         NUMBER(7,4),
  icms_valor                    NUMBER(15,2),
  icms_valor_desonerado         NUMBER(15,2),
  icms_codigo_beneficio         VARCHAR2(10),
  icms_st_base_calculo          NUMBER(15,2),
  icms_st_aliquota              NUMBER(7,4),
  icms_st_valor                 NUMBER(15,2),
  icms_base_uf_fim              NUMBER(15,2),
  icms_aliquota_uf_fim          NUMBER(7,4),
  icms_aliquota_interestadual   NUMBER(7,4),
  icms_percentual_partilha      NUMBER(7,4),
  icms_valor_uf_fim             NUMBER(15,2),
  icms_valor_uf_inicio          NUMBER(15,2),
  fcp_aliquota_uf_fim           NUMBER(7,4),
  fcp_valor_uf_fim              NUMBER(15,2),
  informacoes_fisco             VARCHAR2(2000),
  observacoes_gerais            VARCHAR2(2000),
  produto_predominante          VARCHAR2(60),
  numero_fatura                 VARCHAR2(60),
  valor_original_fatura         NUMBER(15,2),
  valor_desconto_fatura         NUMBER(15,2),
  valor_liquido_fatura          NUMBER(15,2),
  chave_cte_substituido         VARCHAR2(44),
  id_cte_substituido            NUMBER(10),
  rntrc                         VARCHAR2(20),
  data_previsao_entrega         DATE,
  lotacao                       NUMBER(1),
  ciot                          VARCHAR2(20),
  sequencial_nota_saida         NUMBER(10),
  cte_importado_terceiro        NUMBER(1),
  contingencia_data             DATE,
  contingencia_justificativa    VARCHAR2(256),
  usuario_transmissao           VARCHAR2(30),
  data_autorizacao              DATE,
  numero_protocolo              VARCHAR2(20),
  arquivo_tx2                   CLOB,
  numero_protocolo_cancelamento VARCHAR2(20),
  justificativa_cancelamento    VARCHAR2(255),
  usuario_cancelamento          VARCHAR2(30),
  data_cancelamento             DATE
);
CREATE INDEX korva_fis.ix_cte_viagem ON korva_fis.cte (id_cte_viagem);
-- The company's own CT-e are numbered once per species ('CTe', 'CT' on paper) and series; the CT-e
-- of other carriers imported into it keep their issuers' numbers.
CREATE UNIQUE INDEX korva_fis.ux_cte_numero
  ON korva_fis.cte (codigo_empresa, COALESCE(especie, ' '), COALESCE(serie, ' '), numero_documento)
  WHERE COALESCE(cte_importado_terceiro, 0) = 0;

-- CT-e categories: documento_manual 1 for a category whose CT-e are printed on the module's own
-- form and never go to the document service; documento_emitido_fora_sistema 1 for CT-e issued by
-- another system (their cancellation is recorded here only).
CREATE TABLE korva_fis.categoria_cte (
  id_categoria_cte               NUMBER(10) NOT NULL,
  descricao                      VARCHAR2(60),
  documento_manual               NUMBER(1),
  documento_emitido_fora_sistema NUMBER(1),
  CONSTRAINT pk_categoria_cte PRIMARY KEY (id_categoria_cte)
);

-- The documents a CT-e carries: NF-e (modelo 55, with its key), paper notes (modelo 1 or 4) and
-- other documents (modelo 0, 10 or 99, with their kind and description).
CREATE TABLE korva_fis.cte_documento (
  id_cte_documento     NUMBER(10) NOT NULL,
  id_cte               NUMBER(10) NOT NULL,
  modelo               NUMBER(2),
  serie                VARCHAR2(3),
  numero               VARCHAR2(20),
  data_emissao         DATE,
  valor_base_icms      NUMBER(15,2),
  valor_icms           NUMBER(15,2),
  valor_base_icms_st   NUMBER(15,2),
  valor_icms_st        NUMBER(15,2),
  valor_produtos       NUMBER(15,2),
  valor_nota           NUMBER(15,2),
  cfop                 NUMBER(4),
  nfe_chave_acesso     VARCHAR2(44),
  pin_suframa          VARCHAR2(9),
  tipo_documento       VARCHAR2(2),
  descricao_outros     VARCHAR2(100),
  data_prevista        DATE,
  emitente_cpf_cnpj    VARCHAR2(14),
  CONSTRAINT pk_cte_documento PRIMARY KEY (id_cte_documento)
);
CREATE INDEX korva_fis.ix_cte_documento_cte ON korva_fis.cte_documento (id_cte);

-- The electronic note an own-note document of a CT-e is (korva_nfe.nota_fiscal), whose key,
-- number and series the document takes once it is authorised.
ALTER TABLE korva_fis.cte_documento ADD id_nota_fiscal NUMBER(10);
-- The road freight bill (korva_pec.frete_ctrc) a CT-e was issued for.
ALTER TABLE korva_fis.cte ADD id_frete_ctrc NUMBER(10);

-- The parts of a CT-e's service value (freight, toll …), each named by a material.
CREATE TABLE korva_fis.cte_servico_componente (
  id_cte_servico_componente NUMBER(10) NOT NULL,
  id_cte                    NUMBER(10) NOT NULL,
  codigo_material           NUMBER(10),
  valor                     NUMBER(15,2),
  CONSTRAINT pk_cte_servico_componente PRIMARY KEY (id_cte_servico_componente)
);

-- Measure kinds of a CT-e's cargo ("PESO BRUTO", "UNIDADE" …) and the cargo quantities by unit
-- code (00 m3, 01 kg, 02 t, 03 unit, 04 litre, 05 MMBTU).
CREATE TABLE korva_fis.cte_tipo_medida (
  codigo    VARCHAR2(2) NOT NULL,
  descricao VARCHAR2(20),
  CONSTRAINT pk_cte_tipo_medida PRIMARY KEY (codigo)
);
CREATE VIEW korva_fis.v_cte_tipo_medida AS SELECT codigo, descricao FROM korva_fis.cte_tipo_medida;
CREATE TABLE korva_fis.cte_carga (
  id_cte_carga   NUMBER(10) NOT NULL,
  id_cte         NUMBER(10) NOT NULL,
  codigo_unidade VARCHAR2(2),
  tipo_medida    VARCHAR2(2),
  descricao      VARCHAR2(20),
  quantidade     NUMBER(15,4),
  CONSTRAINT pk_cte_carga PRIMARY KEY (id_cte_carga)
);

-- Toll vouchers of a CT-e (supplier, purchase number and payer, CNPJs as typed).
CREATE TABLE korva_fis.cte_vale_pedagio (
  id_cte_vale_pedagio NUMBER(10) NOT NULL,
  id_cte              NUMBER(10) NOT NULL,
  cnpj_fornecedor     VARCHAR2(20),
  numero_compra       VARCHAR2(20),
  cnpj_pagador        VARCHAR2(20),
  CONSTRAINT pk_cte_vale_pedagio PRIMARY KEY (id_cte_vale_pedagio)
);

-- The vehicles of a CT-e: the road layout's vehicle group with its owner, and the rolling type
-- (tipo_rodado 00 not applicable (a trailer), 01 truck, 02 toco, 03 tractor unit, 04 van,
-- 05 utility, 06 others).
CREATE TABLE korva_fis.cte_veiculo (
  id_cte_veiculo           NUMBER(10) NOT NULL,
  id_cte                   NUMBER(10) NOT NULL,
  codigo_interno           VARCHAR2(10),
  renavam                  VARCHAR2(11),
  placa                    VARCHAR2(7),
  tara                     NUMBER(6),
  capacidade_kg            VARCHAR2(10),
  capacidade_m3            NUMBER(3),
  tipo_proprietario        VARCHAR2(1),
  tipo_veiculo             VARCHAR2(1),
  tipo_rodado              VARCHAR2(2),
  tipo_carroceria          VARCHAR2(2),
  uf                       VARCHAR2(2),
  proprietario_cpf         VARCHAR2(11),
  proprietario_cnpj        VARCHAR2(14),
  proprietario_rntrc       VARCHAR2(8),
  proprietario_nome        VARCHAR2(60),
  proprietario_ie          VARCHAR2(14),
  proprietario_uf          VARCHAR2(2),
  proprietario_tipo        VARCHAR2(1),
  CONSTRAINT pk_cte_veiculo PRIMARY KEY (id_cte_veiculo)
);

-- The drivers of a CT-e, with what the freight letter prints of them.
CREATE TABLE korva_fis.cte_motorista (
  id_cte_motorista NUMBER(10) NOT NULL,
  id_cte           NUMBER(10) NOT NULL,
  nome             VARCHAR2(60),
  cpf              VARCHAR2(14),
  rg               VARCHAR2(20),
  fone             VARCHAR2(20),
  cidade           VARCHAR2(60),
  uf               VARCHAR2(2),
  cnh              VARCHAR2(20),
  validade_cnh     DATE,
  pis              VARCHAR2(20),
  CONSTRAINT pk_cte_motorista PRIMARY KEY (id_cte_motorista)
);

-- The CT-e a complement CT-e complements (by key) and the value components it adds to each.
CREATE TABLE korva_fis.cte_complemento (
  id_cte_complemento NUMBER(10) NOT NULL,
  id_cte             NUMBER(10) NOT NULL,
  chave_acesso       VARCHAR2(44),
  CONSTRAINT pk_cte_complemento PRIMARY KEY (id_cte_complemento)
);
CREATE TABLE korva_fis.cte_complemento_componente (
  id_cte_complemento_componente NUMBER(10) NOT NULL,
  id_cte_complemento            NUMBER(10) NOT NULL,
  descricao                     VARCHAR2(15),
  valor                         NUMBER(15,2),
  CONSTRAINT pk_cte_complemento_componente PRIMARY KEY (id_cte_complemento_componente)
);

-- Previous transport documents of a CT-e (redispatch): their issuer and keys, linked to the
-- CT-e's trip order or, for a CT-e without trip order, to the CT-e itself.
CREATE TABLE korva_fis.cte_documento_anterior (
  id_cte_documento_anterior NUMBER(10) NOT NULL,
  id_cte                    NUMBER(10),
  id_cte_viagem_pedido      NUMBER(10),
  emitente_cnpj             VARCHAR2(14),
  emitente_ie               VARCHAR2(14),
  emitente_uf               VARCHAR2(2),
  emitente_nome             VARCHAR2(60),
  chave_acesso              VARCHAR2(44),
  CONSTRAINT pk_cte_documento_anterior PRIMARY KEY (id_cte_documento_anterior)
);

-- The receivables a CT-e's freight is charged through.
CREATE TABLE korva_fis.cte_titulo_receber (
  id_cte                    NUMBER(10) NOT NULL,
  sequencial_titulo_receber NUMBER(10) NOT NULL,
  CONSTRAINT pk_cte_titulo_receber PRIMARY KEY (id_cte, sequencial_titulo_receber)
);


-- A trip's issuer, whether it is subcontracted, and a trip order's CT-e. The freight letter of a
-- CT-e paid to a subcontracted carrier, with its values and vehicles (codigo_veiculo …
-- codigo_veiculo4 of korva_fro.equipamento), and each printing of it
-- (korva_fis.cte_carta_frete_emissao). A user with a korva_fis.parametros_usuario_2via row may
-- print a freight letter again as a valid copy.
ALTER TABLE korva_fis.cte_viagem ADD subcontratacao NUMBER(1);
CREATE TABLE korva_fis.cte_carta_frete (
  sequencial_carta_frete     NUMBER(10) NOT NULL,
  id_cte                     NUMBER(10) NOT NULL,
  data_emissao               DATE,
  registro_ciot              VARCHAR2(20),
  subcontratado_id_entidade  NUMBER(10),
  total_subcontratacao       NUMBER(15,2),
  valor_seguro               NUMBER(15,2),
  valor_pedagio              NUMBER(15,2),
  valor_inss                 NUMBER(15,2),
  valor_sistsenat            NUMBER(15,2),
  valor_irrf                 NUMBER(15,2),
  subcontratado_adiantamento NUMBER(15,2),
  outros_descontos           NUMBER(15,2),
  valor_servico              NUMBER(15,2),
  valor_combinado            NUMBER(15,2),
  quantidade_entregue        NUMBER(15,3),
  percentual_tolerancia      NUMBER(7,4),
  tipo_tolerancia            VARCHAR2(20),
  observacoes                VARCHAR2(2000),
  codigo_veiculo             NUMBER(10),
  codigo_veiculo2            NUMBER(10),
  codigo_veiculo3            NUMBER(10),
  codigo_veiculo4            NUMBER(10),
  CONSTRAINT pk_cte_carta_frete PRIMARY KEY (sequencial_carta_frete)
);
-- The value a freight letter pays the subcontracted carrier.
ALTER TABLE korva_fis.cte_carta_frete ADD valor_subcontratacao NUMBER(15,2);
CREATE TABLE korva_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao NUMBER(10) NOT NULL,
  id_cte_carta_frete         NUMBER(10) NOT NULL,
  usuario                    VARCHAR2(30),
  data                       DATE,
  CONSTRAINT pk_cte_carta_frete_emissao PRIMARY KEY (id_cte_carta_frete_emissao)
);
CREATE SEQUENCE korva_fis.sq_cte_carta_frete_emissao START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.parametros_usuario_2via (
  usuario VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_parametros_usuario_2via PRIMARY KEY (usuario)
);
-- A fuelling order of a trip: the quantity in litres, or the whole tank (completar_tanque 1), the
-- fuel, the vehicle and who manages it.
ALTER TABLE korva_fis.cte_viagem_abastecimento ADD (
  quantidade       NUMBER(15,3),
  completar_tanque NUMBER(1),
  combustivel      VARCHAR2(60),
  placa            VARCHAR2(10),
  gestor           VARCHAR2(60)
);

-- Batch numbers of the CT-e sends to the document service.
CREATE SEQUENCE korva_fis.sq_cte_numero_lote START WITH 1 INCREMENT BY 1 NOCACHE;


-- Fixed assets as inbound items create and update them: the company, the item that brought the
-- asset in, its category, brand, model, series, acquisition and depreciation figures, responsible
-- person, location notes and its CIAP credit and PIS/COFINS credits.
ALTER TABLE korva_fis.bem ADD (
  codigo_empresa              NUMBER(6),
  sequencial_item_entrada     NUMBER(10),
  complemento                 VARCHAR2(200),
  id_categoria                NUMBER(10),
  id_marca_bem                NUMBER(10),
  id_modelo_bem               NUMBER(10),
  numero_serie                VARCHAR2(60),
  valor_aquisicao             NUMBER(15,2),
  valor_base_depreciacao      NUMBER(15,2),
  valor_depreciacao_acumulada NUMBER(15,2),
  vida_util                   NUMBER(9,4),
  taxa_depreciacao            NUMBER(9,4),
  responsavel                 VARCHAR2(100),
  observacao_local            VARCHAR2(500),
  valor_base_ciap             NUMBER(15,4),
  credita_pis                 NUMBER(1),
  aliquota_pis                NUMBER(9,4),
  credita_cofins              NUMBER(1),
  aliquota_cofins             NUMBER(9,4),
  numero_parcela_ciap         NUMBER(3),
  valor_original_ciap         NUMBER(15,2)
);

-- Asset categories (whether depreciation is computed, the annual rate and useful life), brands and
-- the models of each brand.
CREATE TABLE korva_fis.categoria (
  id_categoria         NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  calcular_depreciacao NUMBER(1),
  taxa_depreciacao     NUMBER(9,4),
  vida_util            NUMBER(9,4),
  CONSTRAINT pk_categoria PRIMARY KEY (id_categoria)
);
CREATE TABLE korva_fis.marca_bem (
  id_marca_bem     NUMBER(10) NOT NULL,
  codigo_marca_bem NUMBER(10),
  descricao        VARCHAR2(100),
  CONSTRAINT pk_marca_bem PRIMARY KEY (id_marca_bem)
);
CREATE TABLE korva_fis.modelo_bem (
  id_modelo_bem     NUMBER(10) NOT NULL,
  id_marca_bem      NUMBER(10),
  codigo_modelo_bem NUMBER(10),
  descricao         VARCHAR2(100),
  CONSTRAINT pk_modelo_bem PRIMARY KEY (id_modelo_bem)
);

-- PIS/COFINS credit types and credit bases with their descriptions (the CFOPs each is allowed for
-- are in tipo_credito_cfop and base_credito_cfop).
CREATE TABLE korva_fis.tipo_credito_pis_cofins (
  codigo_credito NUMBER(5) NOT NULL,
  descricao      VARCHAR2(200),
  CONSTRAINT pk_tipo_credito_pis_cofins PRIMARY KEY (codigo_credito)
);
CREATE TABLE korva_fis.base_credito_pis_cofins (
  codigo_credito NUMBER(5) NOT NULL,
  descricao      VARCHAR2(200),
  CONSTRAINT pk_base_credito_pis_cofins PRIMARY KEY (codigo_credito)
);

-- PIS/COFINS situations allowed for natural-person suppliers (permite_pessoa_fisica 1) and whose
-- credit lowers the average cost (incide_custo_medio 1).
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins ADD (
  permite_pessoa_fisica NUMBER(1),
  incide_custo_medio    NUMBER(1)
);

-- A CT-e's authorised XML, the XML of its cancellation, and its kind (TIPO_CTE 0 normal, 1
-- complementary, 2 cancellation of values, 3 substitute).
ALTER TABLE korva_fis.cte ADD (
  arquivo_cte      CLOB,
  xml_cancelamento CLOB,
  tipo_cte         NUMBER(1)
);
-- Insurers of the cargo and their endorsement web-service account (UTILIZA_WEB_SERVICE 1); an
-- insurer may ask that failed cancellations be sent again for NUMERO_DIA_ENVIO days
-- (BO_ENVIAR_AVERBACAO_PENDENTE 1).
CREATE TABLE korva_fis.seguradora (
  id_seguradora                NUMBER(10) NOT NULL,
  descricao                    VARCHAR2(100),
  utiliza_web_service          NUMBER(1),
  codigo_atm                   VARCHAR2(20),
  usuario_web_service          VARCHAR2(60),
  senha_web_service            VARCHAR2(60),
  bo_enviar_averbacao_pendente NUMBER(1),
  numero_dia_envio             NUMBER(5),
  CONSTRAINT pk_seguradora PRIMARY KEY (id_seguradora)
);
-- The insurance of a CT-e's cargo (RESPONSAVEL_SEGURO 4: the issuer insures) and its endorsement:
-- SITUACAO_AVERBACAO A endorsed, C cancelled, P pending; the insurer's answers are kept whole.
CREATE TABLE korva_fis.cte_seguro (
  id_cte_seguro            NUMBER(10) NOT NULL,
  id_cte                   NUMBER(10) NOT NULL,
  id_seguradora            NUMBER(10),
  responsavel_seguro       NUMBER(1),
  situacao_averbacao       VARCHAR2(1),
  origem_averbacao         VARCHAR2(1),
  numero_averbacao         VARCHAR2(60),
  xml_retorno_averbacao    CLOB,
  xml_retorno_cancelamento CLOB,
  usuario_averbacao        VARCHAR2(30),
  data_averbacao           DATE,
  usuario_cancelamento     VARCHAR2(30),
  data_cancelamento        DATE,
  CONSTRAINT pk_cte_seguro PRIMARY KEY (id_cte_seguro)
);
CREATE INDEX korva_fis.ix_cte_seguro_cte ON korva_fis.cte_seguro (id_cte);
-- What the CT-e's insurance group names: the insurer's name as printed, the policy and the value
-- of the cargo insured.
ALTER TABLE korva_fis.cte_seguro ADD (
  nome_seguradora VARCHAR2(30),
  numero_apolice  VARCHAR2(20),
  valor_carga     NUMBER(15,2)
);
-- The insurance of a trip order (its endorsement number follows the CT-e's).
CREATE TABLE korva_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro NUMBER(10) NOT NULL,
  id_cte_viagem_pedido        NUMBER(10) NOT NULL,
  id_seguradora               NUMBER(10),
  numero_averbacao            VARCHAR2(60),
  CONSTRAINT pk_cte_viagem_pedido_seguro PRIMARY KEY (id_cte_viagem_pedido_seguro)
);

-- The documents an MDF-e carries (CT-e or NF-e), its insurances and their endorsement numbers.
CREATE TABLE korva_fis.mdfe_documento (
  id_mdfe_documento NUMBER(10) NOT NULL,
  id_mdfe           NUMBER(10) NOT NULL,
  id_cte            NUMBER(10),
  id_nota_fiscal    NUMBER(10),
  CONSTRAINT pk_mdfe_documento PRIMARY KEY (id_mdfe_documento)
);
CREATE TABLE korva_fis.mdfe_seguro (
  id_mdfe_seguro NUMBER(10) NOT NULL,
  id_mdfe        NUMBER(10) NOT NULL,
  id_seguradora  NUMBER(10),
  CONSTRAINT pk_mdfe_seguro PRIMARY KEY (id_mdfe_seguro)
);
CREATE TABLE korva_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao NUMBER(10) NOT NULL,
  id_mdfe_seguro           NUMBER(10) NOT NULL,
  numero_averbacao         VARCHAR2(60),
  CONSTRAINT pk_mdfe_seguro_averbacao PRIMARY KEY (id_mdfe_seguro_averbacao)
);
CREATE SEQUENCE korva_fis.sq_mdfe_seguro_averbacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- The CT-e view the TX2 writer reads: one row per CT-e with the official values of the CT-e
-- layout formatted as the XML carries them (the moments in the issuer's zone with its offset,
-- korva_fis.data_hora_fuso; amounts with a decimal point). id_cte_chave is "CTe" followed by the
-- access key; the numeric code (cct) and the check digit (cdv) come from the key.
CREATE VIEW korva_fis.v_cte AS
SELECT c.id_cte,
       c.codigo_empresa,
       c.situacao,
       c.fechado,
       c.tipo_cte,
       c.tipo_servico,
       c.tomador_papel,
       c.versao_modal,
       c.chave_acesso,
       'CTe' || c.chave_acesso id_cte_chave,
       SUBSTR(c.chave_acesso, 1, 2) cuf,
       SUBSTR(c.chave_acesso, 36, 8) cct,
       c.cfop,
       c.natureza_operacao natop,
       '57' modelo,
       c.serie,
       c.numero_documento nct,
       korva_fis.data_hora_fuso(c.data_emissao, c.emitente_uf) dhemi,
       NVL(c.forma_emissao, 1) tpemis,
       SUBSTR(c.chave_acesso, 44, 1) cdv,
       NVL(c.tipo_cte, 0) tpcte,
       c.chave_cte_substituido,
       c.emitente_codigo_municipio cmunenv,
       c.emitente_cidade xmunenv,
       c.emitente_uf ufenv,
       '01' modal,
       NVL(c.tipo_servico, 0) tpserv,
       c.codigo_municipio_inicio cmunini,
       c.municipio_inicio xmunini,
       c.uf_inicio ufini,
       c.codigo_municipio_fim cmunfim,
       c.municipio_fim xmunfim,
       c.uf_fim uffim,
       NVL(c.retira, 1) retira,
       DECODE(NVL(c.forma_emissao, 1), 1, NULL, korva_fis.data_hora_fuso(c.contingencia_data, c.emitente_uf)) dhcont,
       DECODE(NVL(c.forma_emissao, 1), 1, NULL, c.contingencia_justificativa) xjust,
       c.observacoes_gerais xobs,
       c.emitente_cnpj cnpj_emit,
       c.emitente_inscricao_estadual ie_emit,
       c.emitente_razao_social xnome_emit,
       c.emitente_nome_fantasia xfant_emit,
       c.emitente_logradouro xlgr_emit,
       c.emitente_numero nro_emit,
       c.emitente_complemento xcpl_emit,
       c.emitente_bairro xbairro_emit,
       c.emitente_codigo_municipio cmun_emit,
       c.emitente_cidade xmun_emit,
       c.emitente_cep cep_emit,
       c.emitente_uf uf_emit,
       c.emitente_fone fone_emit,
       NVL(c.emitente_crt, 3) crt_emit,
       DECODE(c.emitente_crt, 1, 1, 0) icms_simples_nacional,
       REPLACE(TO_CHAR(NVL(c.valor_prest_servico_total, 0), 'FM9999999999990D00'), ',', '.') vtprest,
       REPLACE(TO_CHAR(NVL(c.valor_prestacao_serv_receber, NVL(c.valor_prest_servico_total, 0)), 'FM9999999999990D00'),
               ',', '.') vrec,
       c.icms_cst cst,
       REPLACE(TO_CHAR(c.icms_base_calculo, 'FM9999999999990D00'), ',', '.') vbc,
       REPLACE(TO_CHAR(c.icms_aliquota, 'FM990D00'), ',', '.') picms,
       REPLACE(TO_CHAR(c.icms_aliquota_reducao, 'FM990D00'), ',', '.') predbc,
       REPLACE(TO_CHAR(c.icms_valor, 'FM9999999999990D00'), ',', '.') vicms,
       REPLACE(TO_CHAR(c.icms_valor_desonerado, 'FM9999999999990D00'), ',', '.') vicmsdeson,
       c.icms_codigo_beneficio cbenef,
       REPLACE(TO_CHAR(c.icms_st_base_calculo, 'FM9999999999990D00'), ',', '.') vbcstret,
       REPLACE(TO_CHAR(c.icms_st_aliquota, 'FM990D00'), ',', '.') picmsstret,
       REPLACE(TO_CHAR(c.icms_st_valor, 'FM9999999999990D00'), ',', '.') vicmsstret,
       NVL(c.icms_aliquota_uf_fim, 0) aliquota_uf_fim,
       REPLACE(TO_CHAR(c.icms_base_uf_fim, 'FM9999999999990D00'), ',', '.') vbcuffim,
       REPLACE(TO_CHAR(c.icms_aliquota_uf_fim, 'FM990D00'), ',', '.') picmsuffim,
       REPLACE(TO_CHAR(c.icms_aliquota_interestadual, 'FM990D00'), ',', '.') picmsinter,
       REPLACE(TO_CHAR(c.icms_percentual_partilha, 'FM990D00'), ',', '.') picmsinterpart,
       REPLACE(TO_CHAR(c.icms_valor_uf_fim, 'FM9999999999990D00'), ',', '.') vicmsuffim,
       REPLACE(TO_CHAR(c.icms_valor_uf_inicio, 'FM9999999999990D00'), ',', '.') vicmsufini,
       REPLACE(TO_CHAR(c.fcp_aliquota_uf_fim, 'FM990D00'), ',', '.') pfcpuffim,
       REPLACE(TO_CHAR(c.fcp_valor_uf_fim, 'FM9999999999990D00'), ',', '.') vfcpuffim,
       c.informacoes_fisco infadfisco,
       REPLACE(TO_CHAR(c.valor_total_carga, 'FM9999999999990D00'), ',', '.') vcarga,
       c.produto_predominante propred,
       c.numero_fatura nfat,
       REPLACE(TO_CHAR(c.valor_original_fatura, 'FM9999999999990D00'), ',', '.') vorig,
       REPLACE(TO_CHAR(c.valor_desconto_fatura, 'FM9999999999990D00'), ',', '.') vdesc,
       REPLACE(TO_CHAR(c.valor_liquido_fatura, 'FM9999999999990D00'), ',', '.') vliq,
       c.rntrc,
       TO_CHAR(c.data_previsao_entrega, 'YYYY-MM-DD') dprev,
       c.lotacao lota,
       c.ciot
  FROM korva_fis.cte c;

-- CT-e number voidings the document service granted: the issuing carrier's entity, and the
-- company when the company itself is the issuer (an outside carrier's voiding has none).
CREATE TABLE korva_fis.cte_inutilizacao (
  id_cte_inutilizacao NUMBER(10) NOT NULL,
  serie               VARCHAR2(5),
  numero_inicial      NUMBER(10),
  numero_final        NUMBER(10),
  data_criacao        DATE,
  usuario_criacao     VARCHAR2(30),
  motivo              VARCHAR2(255),
  codigo_empresa      NUMBER(6),
  numero_protocolo    VARCHAR2(20),
  id_entidade_emit    NUMBER(10),
  CONSTRAINT pk_cte_inutilizacao PRIMARY KEY (id_cte_inutilizacao)
);
CREATE SEQUENCE korva_fis.sq_cte_inutilizacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- The complementary information printed on a manifest (its remarks).
ALTER TABLE korva_fis.mdfe ADD informacao_complementar VARCHAR2(4000);

-- The company's municipal registration and economic activity (CNAE), and a country's name.
ALTER TABLE korva_fis.empresa ADD (
  inscricao_municipal VARCHAR2(20),
  cnae                VARCHAR2(10)
);
ALTER TABLE korva_fis.pais ADD descricao VARCHAR2(60);

-- The XML of the received documents (MD-e) the company downloaded from the tax authority, by
-- access key, with the name of the archive it came in.
CREATE TABLE korva_fis.mde_xml_exportados (
  chave            VARCHAR2(44) NOT NULL,
  codigo_empresa   NUMBER(6),
  arquivo_zip_nome VARCHAR2(200),
  arquivo_xml      CLOB,
  CONSTRAINT pk_mde_xml_exportados PRIMARY KEY (chave)
);

-- A cargo manifest (MDF-e, model 58, layout 3.00, road modal) as the manager lists, writes, sends
-- and closes it. situacao_mdfe: 'D' typing, 'P' in processing, 'A' authorised, 'E' closed,
-- 'C' cancelled, 'G' denied; situacao_fechamento 'F': the manifest is complete and may be
-- handled in the manager. forma_emissao 1 normal, 2 contingency (with its date and reason).
-- tipo_emitente 1 carrier, 2 own cargo; tipo_transportador 'ETC', 'TAC' or 'CTC'. The issuer,
-- the traction vehicle (1) and the trailers (2 to 4, each with its owner when it is not the
-- issuer's) and the cargo totals are copied into the row as the manifest is built. The key is
-- given as the manifest enters processing (korva_fis.chave_acesso_mdfe).
ALTER TABLE korva_fis.mdfe ADD (
  id_cte_viagem                  NUMBER(10),
  situacao_fechamento            VARCHAR2(1),
  numero_mdfe                    NUMBER(10),
  serie                          NUMBER(3),
  modelo_codigo_documento        VARCHAR2(2),
  forma_emissao                  NUMBER(1),
  data_emissao                   DATE,
  chave_acesso                   VARCHAR2(44),
  contingencia_data              DATE,
  contingencia_justificativa     VARCHAR2(256),
  tipo_emitente                  NUMBER(1),
  tipo_transportador             VARCHAR2(3),
  modalidade_transporte          NUMBER(1),
  processo_emissao               NUMBER(1),
  processo_emissao_versao        VARCHAR2(20),
  uf_carregamento_inicial        VARCHAR2(2),
  uf_descarregamento_final       VARCHAR2(2),
  emitente_id_entidade           NUMBER(10),
  emitente_cnpj                  VARCHAR2(14),
  emitente_inscricao_estadual    VARCHAR2(20),
  emitente_razao_social          VARCHAR2(100),
  emitente_nome_fantasia         VARCHAR2(60),
  emitente_logradouro            VARCHAR2(100),
  emitente_numero                VARCHAR2(20),
  emitente_complemento           VARCHAR2(60),
  emitente_bairro                VARCHAR2(60),
  emitente_municipio_codigo      NUMBER(7),
  emitente_municipio_nome        VARCHAR2(60),
  emitente_cep                   VARCHAR2(10),
  emitente_uf                    VARCHAR2(2),
  emitente_uf_codigo_ibge        NUMBER(2),
  emitente_fone                  VARCHAR2(20),
  emitente_email                 VARCHAR2(200),
  total_quantidade_cte           NUMBER(5),
  total_quantidade_ct            NUMBER(5),
  total_quantidade_nfe           NUMBER(5),
  total_quantidade_nf            NUMBER(5),
  total_valor_mercadoria_transp  NUMBER(15,2),
  total_unidade_medida_carga     VARCHAR2(2),
  total_peso_bruto_carga         NUMBER(15,4),
  informacao_fisco               VARCHAR2(2000),
  tipo_carga                     VARCHAR2(2),
  produto_predominante           VARCHAR2(120),
  cean                           VARCHAR2(14),
  id_classificacao_fiscal        NUMBER(10),
  cep_inicial                    VARCHAR2(10),
  cep_final                      VARCHAR2(10),
  rntrc                          VARCHAR2(20),
  ciot                           VARCHAR2(12),
  veiculo1_codigo                NUMBER(10),
  veiculo1_descricao             VARCHAR2(100),
  veiculo1_placa                 VARCHAR2(10),
  veiculo1_renavam               VARCHAR2(20),
  veiculo1_tara                  NUMBER(10),
  veiculo1_capacidade_kg         NUMBER(10),
  veiculo1_capacidade_m3         NUMBER(10),
  veiculo1_tipo_rodado           VARCHAR2(2),
  veiculo1_tipo_carroceria       VARCHAR2(2),
  veiculo1_uf                    VARCHAR2(2),
  veiculo1_outro_proprietario    NUMBER(1),
  veiculo1_proprietario          VARCHAR2(100),
  veiculo1_proprietario_tipo     VARCHAR2(1),
  veiculo1_proprietario_cpf_cnpj VARCHAR2(14),
  veiculo1_proprietario_rntrc    VARCHAR2(20),
  veiculo1_proprietario_ie       VARCHAR2(20),
  veiculo1_proprietario_uf       VARCHAR2(2),
  veiculo2_codigo                NUMBER(10),
  veiculo2_descricao             VARCHAR2(100),
  veiculo2_placa                 VARCHAR2(10),
  veiculo2_renavam               VARCHAR2(20),
  veiculo2_tara                  NUMBER(10),
  veiculo2_capacidade_kg         NUMBER(10),
  veiculo2_capacidade_m3         NUMBER(10),
  veiculo2_tipo_carroceria       VARCHAR2(2),
  veiculo2_uf                    VARCHAR2(2),
  veiculo2_outro_proprietario    NUMBER(1),
  veiculo2_proprietario          VARCHAR2(100),
  veiculo2_proprietario_tipo     VARCHAR2(1),
  veiculo2_proprietario_cpf_cnpj VARCHAR2(14),
  veiculo2_proprietario_rntrc    VARCHAR2(20),
  veiculo2_proprietario_ie       VARCHAR2(20),
  veiculo2_proprietario_uf       VARCHAR2(2),
  veiculo3_codigo                NUMBER(10),
  veiculo3_descricao             VARCHAR2(100),
  veiculo3_placa                 VARCHAR2(10),
  veiculo3_renavam               VARCHAR2(20),
  veiculo3_tara                  NUMBER(10),
  veiculo3_capacidade_kg         NUMBER(10),
  veiculo3_capacidade_m3         NUMBER(10),
  veiculo3_tipo_carroceria       VARCHAR2(2),
  veiculo3_uf                    VARCHAR2(2),
  veiculo3_outro_proprietario    NUMBER(1),
  veiculo3_proprietario          VARCHAR2(100),
  veiculo3_proprietario_tipo     VARCHAR2(1),
  veiculo3_proprietario_cpf_cnpj VARCHAR2(14),
  veiculo3_proprietario_rntrc    VARCHAR2(20),
  veiculo3_proprietario_ie       VARCHAR2(20),
  veiculo3_proprietario_uf       VARCHAR2(2),
  veiculo4_codigo                NUMBER(10),
  veiculo4_descricao             VARCHAR2(100),
  veiculo4_placa                 VARCHAR2(10),
  veiculo4_renavam               VARCHAR2(20),
  veiculo4_tara                  NUMBER(10),
  veiculo4_capacidade_kg         NUMBER(10),
  veiculo4_capacidade_m3         NUMBER(10),
  veiculo4_tipo_carroceria       VARCHAR2(2),
  veiculo4_uf                    VARCHAR2(2),
  veiculo4_outro_proprietario    NUMBER(1),
  veiculo4_proprietario          VARCHAR2(100),
  veiculo4_proprietario_tipo     VARCHAR2(1),
  veiculo4_proprietario_cpf_cnpj VARCHAR2(14),
  veiculo4_proprietario_rntrc    VARCHAR2(20),
  veiculo4_proprietario_ie       VARCHAR2(20),
  veiculo4_proprietario_uf       VARCHAR2(2),
  usuario_criacao                VARCHAR2(30),
  data_criacao                   DATE,
  usuario_transmissao            VARCHAR2(30),
  data_autorizacao               DATE,
  numero_protocolo               VARCHAR2(20),
  arquivo_tx2                    CLOB,
  arquivo_mdfe                   CLOB,
  numero_protocolo_cancelamento  VARCHAR2(20),
  justificativa_cancelamento     VARCHAR2(255),
  usuario_cancelamento           VARCHAR2(30),
  data_cancelamento              DATE,
  xml_cancelamento               CLOB,
  data_encerramento              DATE,
  numero_protocolo_encerramento  VARCHAR2(20),
  usuario_encerramento           VARCHAR2(30)
);
CREATE INDEX korva_fis.ix_mdfe_viagem ON korva_fis.mdfe (id_cte_viagem);
-- Batch numbers of the MDF-e sends.
CREATE SEQUENCE korva_fis.sq_mdfe_numero_lote START WITH 1 INCREMENT BY 1 NOCACHE;

-- What a manifest carries: tipo_documento 1 CT-e, 2 paper CT, 3 NF-e, 4 paper NF; the linked CT-e
-- or electronic note, else the document's own key, number, series, date, value and recipient; the
-- outbound note it stands for; the city where it is unloaded (korva_fin.cidade).
ALTER TABLE korva_fis.mdfe_documento ADD (
  sequencial_nota_saida        NUMBER(10),
  destinatario_id_entidade     NUMBER(10),
  tipo_documento               NUMBER(1),
  chave_acesso                 VARCHAR2(44),
  numero_documento             NUMBER(10),
  serie                        VARCHAR2(3),
  data_emissao                 DATE,
  valor_total_carga            NUMBER(15,2),
  emitente_cnpj                VARCHAR2(14),
  emitente_pin_suframa         VARCHAR2(9),
  municipio_descarregamento_id NUMBER(10)
);
CREATE SEQUENCE korva_fis.sq_mdfe_documento START WITH 1 INCREMENT BY 1 NOCACHE;

-- The manifest's loading cities, the states its route crosses (in order), its seals, CIOT
-- registrations, drivers, toll vouchers and contracting parties.
CREATE TABLE korva_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento NUMBER(10) NOT NULL,
  id_mdfe                    NUMBER(10) NOT NULL,
  municipio_codigo           NUMBER(7),
  municipio_nome             VARCHAR2(100),
  CONSTRAINT pk_mdfe_local_carregamento PRIMARY KEY (id_mdfe_local_carregamento)
);
CREATE SEQUENCE korva_fis.sq_mdfe_local_carregamento START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso NUMBER(10) NOT NULL,
  id_mdfe             NUMBER(10) NOT NULL,
  uf                  VARCHAR2(2),
  CONSTRAINT pk_mdfe_uf_percurso PRIMARY KEY (id_mdfe_uf_percurso)
);
CREATE TABLE korva_fis.mdfe_lacre (
  id_mdfe_lacre NUMBER(10) NOT NULL,
  id_mdfe       NUMBER(10) NOT NULL,
  lacre         VARCHAR2(60),
  CONSTRAINT pk_mdfe_lacre PRIMARY KEY (id_mdfe_lacre)
);
CREATE SEQUENCE korva_fis.sq_mdfe_lacre START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.mdfe_ciot (
  id_mdfe_ciot          NUMBER(10) NOT NULL,
  id_mdfe               NUMBER(10) NOT NULL,
  registro_ciot         VARCHAR2(12),
  cnpj_responsavel_ciot VARCHAR2(14),
  CONSTRAINT pk_mdfe_ciot PRIMARY KEY (id_mdfe_ciot)
);
CREATE TABLE korva_fis.mdfe_motorista (
  id_mdfe_motorista NUMBER(10) NOT NULL,
  id_mdfe           NUMBER(10) NOT NULL,
  nome              VARCHAR2(60),
  cpf               VARCHAR2(11),
  CONSTRAINT pk_mdfe_motorista PRIMARY KEY (id_mdfe_motorista)
);
CREATE SEQUENCE korva_fis.sq_mdfe_motorista START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio NUMBER(10) NOT NULL,
  id_mdfe              NUMBER(10) NOT NULL,
  cnpj_fornecedor      VARCHAR2(14),
  cnpj_responsavel     VARCHAR2(14),
  numero_comprovante   VARCHAR2(20),
  valor                NUMBER(15,2),
  tipo                 VARCHAR2(2),
  combinacao_veicular  NUMBER(2),
  CONSTRAINT pk_mdfe_vale_pedagio PRIMARY KEY (id_mdfe_vale_pedagio)
);
CREATE TABLE korva_fis.mdfe_contratante (
  id_mdfe_contratante   NUMBER(10) NOT NULL,
  id_mdfe               NUMBER(10) NOT NULL,
  cpf                   VARCHAR2(11),
  cnpj                  VARCHAR2(14),
  nome                  VARCHAR2(60),
  id_estrangeiro        VARCHAR2(20),
  numero_contrato       VARCHAR2(20),
  valor_global_contrato NUMBER(15,2),
  CONSTRAINT pk_mdfe_contratante PRIMARY KEY (id_mdfe_contratante)
);

-- A manifest's insurance: responsavel_seguro as stored (4 and 5 are sent as 1 and 2), the
-- responsible party's CNPJ, the insurer and the policy.
ALTER TABLE korva_fis.mdfe_seguro ADD (
  responsavel_seguro NUMBER(1),
  cnpj_responsavel   VARCHAR2(14),
  nome_seguradora    VARCHAR2(100),
  cnpj_seguradora    VARCHAR2(14),
  numero_apolice     VARCHAR2(20)
);
CREATE SEQUENCE korva_fis.sq_mdfe_seguro START WITH 1 INCREMENT BY 1 NOCACHE;

-- The freight payments of a manifest (tipo_pagamento 0 in cash, 1 in instalments), their value
-- components and their instalments.
CREATE TABLE korva_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete        NUMBER(10) NOT NULL,
  id_mdfe                        NUMBER(10) NOT NULL,
  id_responsavel_pagamento       NUMBER(10),
  valor_contrato                 NUMBER(15,2),
  transporte_alto_desempenho     NUMBER(1),
  tipo_pagamento                 NUMBER(1),
  chave_pix                      VARCHAR2(100),
  codigo_banco                   VARCHAR2(3),
  agencia                        VARCHAR2(10),
  agencia_digito                 VARCHAR2(2),
  cnpj_epef                      VARCHAR2(14),
  valor_adiantamento             NUMBER(15,2),
  permite_antecipar_adiantamento NUMBER(1),
  antecipacao_parcela            NUMBER(1),
  CONSTRAINT pk_mdfe_pagamento_frete PRIMARY KEY (id_mdfe_pagamento_frete)
);
CREATE TABLE korva_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete NUMBER(10) NOT NULL,
  id_mdfe_pagamento_frete       NUMBER(10) NOT NULL,
  tipo_componente               NUMBER(2),
  valor_componente              NUMBER(15,2),
  descricao                     VARCHAR2(100),
  CONSTRAINT pk_mdfe_componentes_pag_frete PRIMARY KEY (id_mdfe_componentes_pag_frete)
);
CREATE TABLE korva_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo NUMBER(10) NOT NULL,
  id_mdfe_pagamento_frete NUMBER(10) NOT NULL,
  data_vencimento         DATE,
  valor_contrato          NUMBER(15,2),
  CONSTRAINT pk_mdfe_pagamento_prazo PRIMARY KEY (id_mdfe_pagamento_prazo)
);

-- The manifests as the manager's writer reads them: the row with the key's check digit, the
-- environment of the company's document-service settings, and the names the invoicing screen's
-- MDF-e list reads (its count of notes, postal codes and the predominant product's NCM).
CREATE VIEW korva_fis.v_mdfe AS
SELECT m.*,
       SUBSTR(m.chave_acesso, 44, 1) chave_acesso_digito,
       NVL((SELECT p.identificacao_ambiente_nfe FROM korva_nfe.parametros p WHERE p.codigo_empresa = m.codigo_empresa),
           2) tipo_ambiente,
       m.total_quantidade_nfe quantidade_nfe,
       m.cep_inicial cep_carregamento,
       m.cep_final cep_descarregamento,
       (SELECT cf.codigo_ncm FROM korva_fis.classificacao_fiscal cf
         WHERE cf.id_classificacao_fiscal = m.id_classificacao_fiscal) ncm_produto_predominante
  FROM korva_fis.mdfe m;
-- Printed note layouts: report templates for pre-printed note forms, each kept under its
-- description (upper case, also the template's name); an order category names the layout its
-- notes print with (korva_ven.categoria_pedido.id_layout_nota_fiscal).
CREATE TABLE korva_fis.layout_nota_fiscal (
  id_layout_nota_fiscal NUMBER(10) NOT NULL,
  descricao             VARCHAR2(40),
  layout                CLOB,
  CONSTRAINT pk_layout_nota_fiscal PRIMARY KEY (id_layout_nota_fiscal)
);
CREATE SEQUENCE korva_fis.sq_layout_nota_fiscal START WITH 1 INCREMENT BY 1 NOCACHE;
-- VAT-withholding receipts (5 % and 10 %) the company gives a supplier for the titles it paid
-- (korva_fis.comprovante_retencao_iva_titulo), and the company's withholding parameters: its
-- registration as withholding agent and the stamp (timbrado) its receipts are printed under.
CREATE TABLE korva_fis.comprovante_retencao_iva (
  id_relacionamento_retencao_iva NUMBER(10) NOT NULL,
  codigo_empresa                 NUMBER(6),
  id_entidade_fornecedor         NUMBER(10),
  numero_comprovante             VARCHAR2(30),
  data_pagamento                 DATE,
  data_criacao                   DATE,
  valor_transacao_5              NUMBER(15,2),
  valor_transacao_10             NUMBER(15,2),
  valor_retencao_5               NUMBER(15,2),
  valor_retencao_10              NUMBER(15,2),
  CONSTRAINT pk_comprovante_retencao_iva PRIMARY KEY (id_relacionamento_retencao_iva)
);
CREATE TABLE korva_fis.comprovante_retencao_iva_titulo (
  id_relacionamento_retencao_iva NUMBER(10) NOT NULL,
  sequencial_titulo_pagar        NUMBER(10) NOT NULL,
  CONSTRAINT pk_comprovante_retencao_iva_tit PRIMARY KEY (id_relacionamento_retencao_iva, sequencial_titulo_pagar)
);
CREATE TABLE korva_fis.parametros_retencao_iva (
  codigo_empresa      NUMBER(6) NOT NULL,
  ruc_agente_retencao VARCHAR2(20),
  numero_timbrado     VARCHAR2(20),
  validade_timbrado   DATE,
  CONSTRAINT pk_parametros_retencao_iva PRIMARY KEY (codigo_empresa)
);
-- The carrier a subcontracted trip (subcontratacao 1) is handed to, an entity of
-- korva_ven.transportadora.
ALTER TABLE korva_fis.cte_viagem ADD subcontratado_id_entidade NUMBER(10);

-- The cargo types of the electronic cargo manifest (MDF-e tpCarga).
CREATE TABLE korva_fis.tipo_carga (
  codigo    VARCHAR2(2) NOT NULL,
  descricao VARCHAR2(100),
  CONSTRAINT pk_tipo_carga PRIMARY KEY (codigo)
);
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('01', 'Granel sólido');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('02', 'Granel líquido');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('03', 'Frigorificada');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('04', 'Conteinerizada');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('05', 'Carga Geral');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('06', 'Neogranel');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('07', 'Perigosa (granel sólido)');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('08', 'Perigosa (granel líquido)');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('09', 'Perigosa (carga frigorificada)');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('10', 'Perigosa (conteinerizada)');
INSERT INTO korva_fis.tipo_carga (codigo, descricao) VALUES ('11', 'Perigosa (carga geral)');
CREATE VIEW korva_fis.v_tipo_carga AS SELECT codigo, descricao FROM korva_fis.tipo_carga;

-- The received-documents list of the inbound-invoice browser: the electronic-document service's
-- handle of a document and the clerk's mark that its XML import is to be ignored.
ALTER TABLE korva_fis.mde_consultaretorno ADD (
  handle             NUMBER(15),
  ignorar_importacao NUMBER(1)
);

-- The XML file of a received document as the consult of received documents downloaded it.
CREATE TABLE korva_fis.mde_xmlnfe (
  id_mde_xmlnfe NUMBER(10) NOT NULL,
  chave         VARCHAR2(44),
  arquivo_xml   CLOB,
  CONSTRAINT pk_mde_xmlnfe PRIMARY KEY (id_mde_xmlnfe)
);
CREATE INDEX korva_fis.ix_mde_xmlnfe_chave ON korva_fis.mde_xmlnfe (chave);

-- The fiscal books' parameters of a company: the base folder the stored XML files of its
-- inbound invoices are exported to.
CREATE TABLE korva_fis.parametro_livros (
  codigo_empresa NUMBER(6) NOT NULL,
  caminho_base   VARCHAR2(255),
  CONSTRAINT pk_parametro_livros PRIMARY KEY (codigo_empresa)
);

-- An accounting account's classification, whether it is active, and the commitment group whose
-- commitments it stands for.
ALTER TABLE korva_fis.conta_contabil ADD (
  classificacao        VARCHAR2(40),
  ativa                NUMBER(1),
  codigo_grupo_empenho NUMBER(10)
);

-- A fiscal classification's presumed PIS/COFINS credit (percent of the observation rate).
ALTER TABLE korva_fis.classificacao_fiscal ADD credito_presumido_pis_cofins NUMBER(9,4);

-- How many of the assets an inbound item brings in go to each cost object.
CREATE TABLE korva_fis.localizacao_bem (
  id_localizacao_bem      NUMBER(10) NOT NULL,
  sequencial_item_entrada NUMBER(10) NOT NULL,
  codigo_objeto_custo     NUMBER(10),
  quantidade              NUMBER(15,4),
  CONSTRAINT pk_localizacao_bem PRIMARY KEY (id_localizacao_bem)
);

-- The keys of an inbound item's asset locations by cost object.
CREATE SEQUENCE korva_fis.sq_localizacao_bem START WITH 1 INCREMENT BY 1 NOCACHE;

-- The expenses of a trip (fuel, tolls, repairs on the road) recorded per supplier, with the
-- vehicle, the account and the cost object they are charged to; id_objeto_custo_item_entrada is
-- the inbound item's distribution line that took the expense (Null while free).
CREATE TABLE korva_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        NUMBER(10) NOT NULL,
  id_cte_viagem                NUMBER(10),
  id_objeto_custo_item_entrada NUMBER(10),
  quantidade                   NUMBER(15,3),
  despesa_valor                NUMBER(15,2),
  id_bem                       NUMBER(10),
  codigo_conta_contabil        NUMBER(10),
  codigo_objeto_custo          NUMBER(10),
  codigo_fornecedor            NUMBER(10),
  CONSTRAINT pk_cte_viagem_despesa PRIMARY KEY (id_cte_viagem_despesa)
);

-- EFD-Reinf processes of a company (1 administrative, 2 judicial) with their suspensions of the
-- tax, the kinds of process and the suspension indicators.
CREATE TABLE korva_fis.reinf_processo (
  id_reinf_processo    NUMBER(10) NOT NULL,
  numero_processo      VARCHAR2(21),
  codigo_tipo_processo NUMBER(1),
  inicio_validade      DATE,
  fim_validade         DATE,
  codigo_empresa       NUMBER(6),
  CONSTRAINT pk_reinf_processo PRIMARY KEY (id_reinf_processo)
);
CREATE TABLE korva_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao NUMBER(10) NOT NULL,
  id_reinf_processo           NUMBER(10) NOT NULL,
  codigo_suspensao            NUMBER(14),
  codigo_indicativo_suspensao VARCHAR2(2),
  data_decisao                DATE,
  CONSTRAINT pk_reinf_processo_suspensao PRIMARY KEY (id_reinf_processo_suspensao)
);
CREATE VIEW korva_fis.v_reinf_tipo_processo AS
  SELECT 1 codigo, 'Administrativo' descricao FROM korva.dual
  UNION ALL SELECT 2, 'Judicial' FROM korva.dual;
CREATE VIEW korva_fis.v_reinf_indicativo_suspensao AS
  SELECT '01' codigo, 'Liminar em Mandado de Segurança' descricao FROM korva.dual
  UNION ALL SELECT '02', 'Depósito Judicial do Montante Integral' FROM korva.dual
  UNION ALL SELECT '03', 'Depósito Administrativo do Montante Integral' FROM korva.dual
  UNION ALL SELECT '04', 'Antecipação de Tutela' FROM korva.dual
  UNION ALL SELECT '05', 'Liminar em Medida Cautelar' FROM korva.dual
  UNION ALL SELECT '08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte' FROM korva.dual
  UNION ALL SELECT '09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF' FROM korva.dual
  UNION ALL SELECT '10', 'Acórdão do TRF Favorável ao Contribuinte' FROM korva.dual
  UNION ALL SELECT '11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte' FROM korva.dual
  UNION ALL SELECT '12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte' FROM korva.dual
  UNION ALL SELECT '13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo' FROM korva.dual
  UNION ALL SELECT '90', 'Decisão Definitiva a favor do contribuinte' FROM korva.dual
  UNION ALL SELECT '92', 'Sem suspensão da exigibilidade' FROM korva.dual;
-- A branch row of an affiliated company (coligada 1) keeps its own registers.
ALTER TABLE korva_fis.filial ADD coligada NUMBER(1);

-- Tax types of the social-security withholding of inbound items (reinf_retencao_previdenciaria 1):
-- the principal rate, the rate of suppliers contributing on gross revenue (CPRB), the additional
-- rates for special retirement after 15, 20 and 25 years, and whether an item may take other rates
-- (permitir_aliquotas_diversas other than 0).
ALTER TABLE korva_fis.tipo_imposto ADD (
  reinf_retencao_previdenciaria NUMBER(1),
  reinf_aliquota_principal      NUMBER(9,4),
  reinf_aliquota_cprb           NUMBER(9,4),
  reinf_aliquota_15_anos        NUMBER(9,4),
  reinf_aliquota_20_anos        NUMBER(9,4),
  reinf_aliquota_25_anos        NUMBER(9,4),
  permitir_aliquotas_diversas   NUMBER(1)
);

-- The EFD-Reinf classification of the services subject to the social-security withholding.
CREATE TABLE korva_fis.reinf_classificacao_servicos (
  codigo    NUMBER(10) NOT NULL,
  descricao VARCHAR2(200),
  CONSTRAINT pk_reinf_classificacao_servicos PRIMARY KEY (codigo)
);
CREATE VIEW korva_fis.v_reinf_classificacao_servicos AS
  SELECT codigo, descricao FROM korva_fis.reinf_classificacao_servicos;
