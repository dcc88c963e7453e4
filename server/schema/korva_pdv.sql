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
-- A point of sale: its emission type and contingency, how its coupons are printed (FORMA_IMPRESSAO
-- "E" the document service prints on NFCE_IMPRESSORA, "P" a print-manager program prints, "L"
-- the PDF is printed locally) and the address of its SAT device's service.
CREATE TABLE korva_pdv.pdv (
  sequencial_pdv            NUMBER(10) NOT NULL,
  codigo_empresa            NUMBER(6),
  descricao                 VARCHAR2(60),
  ativo                     NUMBER(1) DEFAULT 1,
  modo_integracao           VARCHAR2(10) DEFAULT 'ONLINE',
  tipo_emissao              VARCHAR2(2),
  contingencia_data         DATE,
  contingencia_motivo       VARCHAR2(256),
  contingencia_forma        VARCHAR2(20),
  tipo_emissao_contingencia NUMBER(2),
  nfce_impressora           VARCHAR2(100),
  forma_impressao           VARCHAR2(1),
  serie_nota                VARCHAR2(3),
  sat_serie                 VARCHAR2(10),
  sat_porta                 VARCHAR2(10),
  sat_ip                    VARCHAR2(60),
  sat_versao                VARCHAR2(10),
  sat_sign_ac               VARCHAR2(400),
  CONSTRAINT pk_pdv PRIMARY KEY (sequencial_pdv)
);
CREATE TABLE korva_pdv.parametro_empresa (
  codigo_empresa          NUMBER(6) NOT NULL,
  sat_id_modelo_documento NUMBER(10),
  CONSTRAINT pk_parametro_empresa PRIMARY KEY (codigo_empresa)
);
-- A coupon of a point of sale: issued as NFC-e (model 65), as NF-e from the coupon (TIPO_NOTA
-- 'NFE') or as CF-e through a SAT device. SITUACAO D in typing, P in processing, A authorised,
-- G denied, C cancelled, B not transmitted (annulled before it reached the service), I annulled.
-- The point of sale numbers it and gives it its access key (CHAVE_ACESSO, with the numeric code
-- SENHA_CHAVE_ACESSO); LOG_OPERACAO_VENDA keeps the tape of its operations, LOG_OPERACAO_ENVIO
-- the last line of a send without tape.
CREATE TABLE korva_pdv.cupom (
  id_cupom                      NUMBER(10) NOT NULL,
  sequencial_pdv                NUMBER(10),
  codigo_empresa                NUMBER(6),
  especie                       VARCHAR2(5),
  numero_documento              NUMBER(10),
  numero_cupom                  NUMBER(10),
  serie_nfe                     VARCHAR2(10),
  serie                         VARCHAR2(3),
  data_emissao                  DATE,
  valor_liquido                 NUMBER(15,2),
  situacao                      VARCHAR2(20),
  modelo_documento              VARCHAR2(2),
  id_modelo_documento_efd       NUMBER(10),
  tipo_nota                     VARCHAR2(4) DEFAULT 'NFCE',
  sequencial_categoria_pedido   NUMBER(10),
  id_cliente                    NUMBER(10),
  id_propriedade_rural          NUMBER(10),
  cpf                           VARCHAR2(14),
  inscricao_estadual            VARCHAR2(20),
  email                         VARCHAR2(200),
  observacoes                   VARCHAR2(2000),
  valor_troco                   NUMBER(15,2) DEFAULT 0,
  desc_meio_pagamento_sefaz     VARCHAR2(60),
  chave_acesso                  VARCHAR2(44),
  senha_chave_acesso            NUMBER(8),
  tipo_emissao_nfce             NUMBER(2) DEFAULT 1,
  id_transmitido                NUMBER(10),
  numero_protocolo              VARCHAR2(20),
  data_autorizacao              DATE,
  txt2                          CLOB,
  xml_sefaz                     CLOB,
  retorno_sefaz                 CLOB,
  log_operacao_venda            CLOB,
  log_operacao_envio            VARCHAR2(4000),
  cancelamento_data             DATE,
  cancelamento_motivo           VARCHAR2(256),
  cancelamento_user             VARCHAR2(30),
  cancelamento_protocolo        VARCHAR2(20),
  situacao_ws_offline           VARCHAR2(1),
  resolver_contingencia_offline NUMBER(1) DEFAULT 0,
  situacao_cupom_ignorado       VARCHAR2(1) DEFAULT 'S',
  criacao_user                  VARCHAR2(30),
  criacao_data                  DATE,
  CONSTRAINT pk_cupom PRIMARY KEY (id_cupom)
);

-- Cities of the point-of-sale schema, with the IBGE code the fiscal documents carry.
CREATE TABLE korva_pdv.cidade (
  codigo_cidade NUMBER(10) NOT NULL,
  nome          VARCHAR2(60),
  uf            VARCHAR2(2),
  codigo_ibge   VARCHAR2(7),
  CONSTRAINT pk_cidade_pdv PRIMARY KEY (codigo_cidade)
);

-- The companies that run points of sale, as their coupons name the issuer. REGIME_TRIBUTARIO is
-- the tax regime code (1 Simples Nacional).
CREATE TABLE korva_pdv.empresa (
  codigo_empresa     NUMBER(6) NOT NULL,
  razao_social       VARCHAR2(100),
  nome_fantasia      VARCHAR2(60),
  cgc                VARCHAR2(20),
  inscricao_estadual VARCHAR2(20),
  endereco           VARCHAR2(100),
  numero             VARCHAR2(10),
  bairro             VARCHAR2(60),
  cep                VARCHAR2(9),
  codigo_cidade      NUMBER(10),
  telefone           VARCHAR2(20),
  regime_tributario  NUMBER(1),
  CONSTRAINT pk_empresa_pdv PRIMARY KEY (codigo_empresa)
);

-- The point-of-sale settings of a company: its document service (address, login, delimiter,
-- contingency reasons separated by ";"), the NFC-e and NF-e layout versions, the environment
-- (IDENTIFICACAO_AMBIENTE_NFCE 1 production, 2 homologation), the technical responsible and the
-- SAT devices' answer delimiter and software house.
CREATE TABLE korva_pdv.parametros (
  codigo_empresa              NUMBER(6) NOT NULL,
  edoc_usuario                VARCHAR2(60),
  edoc_host                   VARCHAR2(100),
  edoc_porta                  VARCHAR2(10),
  edoc_grupo                  VARCHAR2(60),
  edoc_senha                  VARCHAR2(100),
  edoc_serie_scan             VARCHAR2(3),
  edoc_motivos_contingencia   VARCHAR2(2000),
  edoc_delimitador            VARCHAR2(5),
  versao_xml_nfce             VARCHAR2(5),
  versao_xml                  VARCHAR2(5),
  impressoras_edoc            VARCHAR2(2000),
  identificacao_ambiente_nfce NUMBER(1) DEFAULT 2,
  cnpj_resp_tecnico           VARCHAR2(14),
  nome_resp_tecnico           VARCHAR2(60),
  email_resp_tecnico          VARCHAR2(100),
  fone_resp_tecnico           VARCHAR2(14),
  sat_delimitador             VARCHAR2(5),
  cnpj_software_house         VARCHAR2(14),
  CONSTRAINT pk_parametros_pdv PRIMARY KEY (codigo_empresa)
);

-- Sales parameters of a company's points of sale: the series of the NF-e issued from coupons.
CREATE TABLE korva_pdv.parametros_venda (
  codigo_empresa NUMBER(6) NOT NULL,
  serie          VARCHAR2(3),
  CONSTRAINT pk_parametros_venda_pdv PRIMARY KEY (codigo_empresa)
);

-- Document models of the point of sale ("65" NFC-e, "59" CF-e-SAT, "55" NF-e).
CREATE TABLE korva_pdv.modelo_documento_efd (
  id_modelo_documento_efd NUMBER(10) NOT NULL,
  codigo                  VARCHAR2(2),
  descricao               VARCHAR2(60),
  CONSTRAINT pk_modelo_documento_efd_pdv PRIMARY KEY (id_modelo_documento_efd)
);

-- Order categories of the point of sale, with the marketplace intermediary of their sales.
CREATE TABLE korva_pdv.categoria_pedido (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  descricao                   VARCHAR2(60),
  utiliza_intermediador       NUMBER(1),
  cnpj_intermediador          VARCHAR2(14),
  identificacao_perfil        VARCHAR2(60),
  CONSTRAINT pk_categoria_pedido_pdv PRIMARY KEY (sequencial_categoria_pedido)
);

-- The buyers of coupons (TIPO_CLIENTE 'F' person, 'J' company, 'E' foreigner; CONTRIBUINTE 1
-- when an ICMS contributor) and the rural properties a coupon may be issued to.
CREATE TABLE korva_pdv.cliente (
  id_cliente         NUMBER(10) NOT NULL,
  razao_social       VARCHAR2(100),
  cpf_cnpj           VARCHAR2(14),
  tipo_cliente       VARCHAR2(1),
  contribuinte       NUMBER(1) DEFAULT 0,
  inscricao_estadual VARCHAR2(20),
  suframa            VARCHAR2(20),
  endereco           VARCHAR2(100),
  numero             VARCHAR2(10),
  bairro             VARCHAR2(60),
  cep                VARCHAR2(9),
  codigo_cidade      NUMBER(10),
  telefone           VARCHAR2(20),
  CONSTRAINT pk_cliente_pdv PRIMARY KEY (id_cliente)
);
CREATE TABLE korva_pdv.propriedade_rural (
  id_propriedade_rural NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  cnpj                 VARCHAR2(20),
  inscricao_estadual   VARCHAR2(20),
  endereco             VARCHAR2(100),
  numero               VARCHAR2(10),
  bairro               VARCHAR2(60),
  cep                  VARCHAR2(9),
  codigo_cidade        NUMBER(10),
  telefone             VARCHAR2(20),
  CONSTRAINT pk_propriedade_rural_pdv PRIMARY KEY (id_propriedade_rural)
);

-- Products sold at the points of sale with their fiscal classification, and the operation
-- natures of their items.
CREATE TABLE korva_pdv.classificacao_fiscal (
  id_classificacao_fiscal NUMBER(10) NOT NULL,
  codigo_ncm              VARCHAR2(12),
  codigo_cest             VARCHAR2(10),
  CONSTRAINT pk_classificacao_fiscal_pdv PRIMARY KEY (id_classificacao_fiscal)
);
CREATE TABLE korva_pdv.produto (
  codigo_produto          NUMBER(10) NOT NULL,
  descricao               VARCHAR2(120),
  codigo_unidade_medida   VARCHAR2(6),
  id_classificacao_fiscal NUMBER(10),
  CONSTRAINT pk_produto_pdv PRIMARY KEY (codigo_produto)
);
CREATE TABLE korva_pdv.natureza_operacao (
  codigo_natureza_operacao NUMBER(6) NOT NULL,
  descricao                VARCHAR2(100),
  CONSTRAINT pk_natureza_operacao_pdv PRIMARY KEY (codigo_natureza_operacao)
);

-- The items of a coupon with their taxes (ICMS CST of three digits: origin-free situation or the
-- Simples Nacional CSOSN), the discounts and surcharges of the item and its share of the sale's.
CREATE TABLE korva_pdv.cupom_item (
  id_cupom_item               NUMBER(10) NOT NULL,
  id_cupom                    NUMBER(10) NOT NULL,
  sequencial_ins              NUMBER(6),
  codigo_produto              NUMBER(10),
  codigo_barra                VARCHAR2(14),
  codigo_natureza_operacao    NUMBER(6),
  quantidade                  NUMBER(15,4),
  valor_unitario              NUMBER(15,4),
  valor_bruto                 NUMBER(15,2),
  valor_desconto              NUMBER(15,2) DEFAULT 0,
  valor_desconto_venda        NUMBER(15,2) DEFAULT 0,
  valor_acrescimo             NUMBER(15,2) DEFAULT 0,
  valor_acrescimo_venda       NUMBER(15,2) DEFAULT 0,
  origem                      NUMBER(1) DEFAULT 0,
  icms_cst                    VARCHAR2(3),
  icms_modalidade             VARCHAR2(2),
  icms_base                   NUMBER(15,2) DEFAULT 0,
  icms_aliquota               NUMBER(7,2) DEFAULT 0,
  icms_valor                  NUMBER(15,2) DEFAULT 0,
  icms_reducao_base           NUMBER(7,2) DEFAULT 0,
  icms_st_base                NUMBER(15,2) DEFAULT 0,
  icms_st_valor               NUMBER(15,2) DEFAULT 0,
  icms_st_margem              NUMBER(7,2) DEFAULT 0,
  valor_desoneracao_beneficio NUMBER(15,2) DEFAULT 0,
  codigo_beneficio_icms       VARCHAR2(10),
  ipi_cst                     VARCHAR2(2),
  ipi_base                    NUMBER(15,2) DEFAULT 0,
  ipi_aliquota                NUMBER(7,2) DEFAULT 0,
  ipi_valor                   NUMBER(15,2) DEFAULT 0,
  pis_cst                     VARCHAR2(2),
  pis_base                    NUMBER(15,2) DEFAULT 0,
  pis_aliquota                NUMBER(7,4) DEFAULT 0,
  pis_valor                   NUMBER(15,2) DEFAULT 0,
  cofins_cst                  VARCHAR2(2),
  cofins_base                 NUMBER(15,2) DEFAULT 0,
  cofins_aliquota             NUMBER(7,4) DEFAULT 0,
  cofins_valor                NUMBER(15,2) DEFAULT 0,
  valor_aproximado_tributos   NUMBER(15,2) DEFAULT 0,
  valor_total_tributos        NUMBER(15,2) DEFAULT 0,
  CONSTRAINT pk_cupom_item PRIMARY KEY (id_cupom_item)
);

-- Payment forms of the points of sale with their SEFAZ code ("01" cash, "03" credit card, "04"
-- debit card, "05" store credit, "99" others), the card operators of the card terminal, and the
-- receipts of a coupon (ORIGEM 'T' from the card terminal, 'M' or null typed), each card receipt
-- with its terminal operations (TIPO 'CRT' sale, 'CNC' cancellation).
CREATE TABLE korva_pdv.forma_pagamento (
  id_forma_pagamento        NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(60),
  codigo_forma_pgto_sefaz   VARCHAR2(2),
  desc_meio_pagamento_sefaz VARCHAR2(60),
  ativo                     NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_forma_pagamento_pdv PRIMARY KEY (id_forma_pagamento)
);
CREATE TABLE korva_pdv.operadora_cartao (
  id_operadora_cartao NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  rede                VARCHAR2(30),
  cnpj                VARCHAR2(14),
  CONSTRAINT pk_operadora_cartao_pdv PRIMARY KEY (id_operadora_cartao)
);
CREATE TABLE korva_pdv.cupom_recebimento (
  id_cupom_recebimento  NUMBER(10) NOT NULL,
  id_cupom              NUMBER(10) NOT NULL,
  id_forma_pagamento    NUMBER(10),
  origem                VARCHAR2(1),
  valor                 NUMBER(15,2),
  protocolo_autorizacao VARCHAR2(40),
  id_operadora_cartao   NUMBER(10),
  nome_administradora   VARCHAR2(60),
  rede                  VARCHAR2(30),
  recebimento_enviado   NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_cupom_recebimento PRIMARY KEY (id_cupom_recebimento)
);
CREATE TABLE korva_pdv.tef_operacao (
  id_tef_operacao      NUMBER(10) NOT NULL,
  id_cupom_recebimento NUMBER(10) NOT NULL,
  tipo                 VARCHAR2(3),
  CONSTRAINT pk_tef_operacao PRIMARY KEY (id_tef_operacao)
);

-- Cash closings of the points of sale: a coupon created before one can no longer be cancelled.
CREATE TABLE korva_pdv.fechamento (
  id_fechamento   NUMBER(10) NOT NULL,
  sequencial_pdv  NUMBER(10),
  data_fechamento DATE,
  CONSTRAINT pk_fechamento_pdv PRIMARY KEY (id_fechamento)
);

-- Every change of the emission type of the points of sale of a company, per point of sale.
CREATE TABLE korva_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao NUMBER(10) NOT NULL,
  sequencial_pdv          NUMBER(10),
  data                    DATE,
  motivo                  VARCHAR2(256),
  tipo_emissao            VARCHAR2(2),
  usuario                 VARCHAR2(30),
  id_usuario              NUMBER(10),
  contingencia_forma      VARCHAR2(20),
  CONSTRAINT pk_pdv_log_tipo_emissao PRIMARY KEY (id_pdv_log_tipo_emissao)
);

-- Batch numbers of the NFC-e and of the NF-e issued from coupons, and the keys of the emission-
-- type log (the last two are read through functions of their names, server/packages/korva_pdv.cpp).
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfce START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfe START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_pdv.sq_pdv_log_tipo_emissao START WITH 1 INCREMENT BY 1 NOCACHE;
