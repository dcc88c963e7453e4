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

-- Entry lots of the goods, by the order-item lot they went to and the S.I.F. of the plant that
-- made them; tipo_documento ('G' transit guide, 'C' certificate) and numero_documento name the
-- document that covered them.
CREATE TABLE korva_pcp.lote_entrada (
  id_lote_entrada     NUMBER(10) NOT NULL,
  id_item_pedido_lote NUMBER(10),
  codigo_sif          VARCHAR2(20),
  tipo_documento      VARCHAR2(1),
  numero_documento    NUMBER(10),
  CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada)
);

-- Stock-transfer orders and the sales order each one generated (transf_sequencial_pedido).
CREATE TABLE korva_pcp.ordem_transferencia (
  id_ordem_transferencia   NUMBER(10) NOT NULL,
  transf_sequencial_pedido NUMBER(10),
  CONSTRAINT pk_ordem_transferencia PRIMARY KEY (id_ordem_transferencia)
);

-- The load list a slaughter transfer order closed automatically.
ALTER TABLE korva_pcp.ordem_transferencia ADD transf_romaneio NUMBER(10);

-- Stock inventories: the warehouse counted, situacao 2 finished, the stock base date and the end
-- of counting; the products counted; whether the company dates inventories by the base date.
CREATE TABLE korva_pcp.inventario (
  id_inventario       NUMBER(10) NOT NULL,
  codigo_almoxarifado NUMBER(10),
  situacao            NUMBER(2),
  data_base_estoque   DATE,
  data_fim_contagem   DATE,
  CONSTRAINT pk_inventario PRIMARY KEY (id_inventario)
);
CREATE TABLE korva_pcp.inventario_produto (
  id_inventario      NUMBER(10) NOT NULL,
  sequencial_produto NUMBER(10) NOT NULL
);
CREATE TABLE korva_pcp.parametros (
  codigo_empresa                NUMBER(6) NOT NULL,
  utiliza_data_base_inventario  NUMBER(1),
  CONSTRAINT pk_pcp_parametros PRIMARY KEY (codigo_empresa)
);

-- The peripherals of a workstation (estacao, its name in upper case) of a company: the reader of
-- cheques and barcodes, its kind (tipo_leitor 'S' serial, 'L' keyboard) and its serial settings.
CREATE TABLE korva_pcp.parametro_balanca (
  codigo_empresa        NUMBER(6) NOT NULL,
  estacao               VARCHAR2(60) NOT NULL,
  tipo_leitor           VARCHAR2(1),
  porta_leitor          VARCHAR2(60),
  bits_segundos_leitor  NUMBER(6),
  bits_dados_leitor     NUMBER(1),
  bits_parada_leitor    NUMBER(3,1),
  paridade_leitor       VARCHAR2(10),
  controle_fluxo_leitor VARCHAR2(10)
);

-- The boxes (production lots) and pallets of the cold store: a box's number, product, pallet,
-- address, quantity, dates and shipped/cancelled flags; a pallet's address and situation ('C' in
-- the cold store, 'I' in stock).
ALTER TABLE korva_pcp.lote_entrada ADD (
  numero_caixa             VARCHAR2(20),
  sequencial_produto       NUMBER(10),
  id_pallet                NUMBER(10),
  id_endereco_almoxarifado NUMBER(10),
  quantidade               NUMBER(15,3),
  data_impressa            DATE,
  data_etiqueta            DATE,
  data_producao            DATE,
  data_validade            DATE,
  expedido                 NUMBER(1),
  cancelado                NUMBER(1)
);
CREATE TABLE korva_pcp.pallet (
  id_pallet                NUMBER(10) NOT NULL,
  id_endereco_almoxarifado NUMBER(10),
  situacao                 VARCHAR2(1),
  CONSTRAINT pk_pallet PRIMARY KEY (id_pallet)
);

-- Production planning tables (operacao 'C': a reclassification table), the products they plan
-- and their production orders; the lots a production order made, with their weight and
-- warehouse.
CREATE TABLE korva_pcp.tabela_pcp (
  id_tabela_pcp  NUMBER(10) NOT NULL,
  codigo_empresa NUMBER(6),
  operacao       VARCHAR2(1),
  data_criacao   DATE,
  CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp)
);
CREATE TABLE korva_pcp.item_tabela_pcp (
  id_item_tabela_pcp NUMBER(10) NOT NULL,
  id_tabela_pcp      NUMBER(10),
  sequencial_produto NUMBER(10),
  CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp)
);
CREATE TABLE korva_pcp.ordem_producao (
  id_ordem_producao  NUMBER(10) NOT NULL,
  id_tabela_pcp      NUMBER(10),
  sequencial_produto NUMBER(10),
  CONSTRAINT pk_ordem_producao PRIMARY KEY (id_ordem_producao)
);
ALTER TABLE korva_pcp.lote_entrada ADD (
  id_ordem_producao   NUMBER(10),
  peso                NUMBER(15,3),
  codigo_almoxarifado NUMBER(10)
);

-- The whole tare of an entry lot (packaging included), which the freight of a load list's orders
-- adds to the lot's weight when it is set.
ALTER TABLE korva_pcp.lote_entrada ADD tara_total NUMBER(15,3);

-- The S.I.F. of a production-table item, which the boxes of its entry lots carry.
ALTER TABLE korva_pcp.item_tabela_pcp ADD sif VARCHAR2(20);
ALTER TABLE korva_pcp.lote_entrada ADD id_item_tabela_pcp NUMBER(10);

-- Traceability of boned meat: a lot's slaughter date and the reception item it came in with;
-- a production batch's family (the cut, named on the traceability record); a production
-- order's slaughter date and S.I.F.; the quartering of a lot into the sides of a slaughtered
-- animal.
ALTER TABLE korva_pcp.lote_entrada ADD (
  data_abate               DATE,
  id_item_recepcao_produto NUMBER(10)
);
CREATE TABLE korva_pcp.familia (
  id_familia NUMBER(10) NOT NULL,
  descricao  VARCHAR2(100),
  CONSTRAINT pk_familia PRIMARY KEY (id_familia)
);
ALTER TABLE korva_pcp.tabela_pcp ADD id_familia NUMBER(10);
ALTER TABLE korva_pcp.ordem_producao ADD (
  data_abate DATE,
  sif        VARCHAR2(20)
);
CREATE TABLE korva_pcp.quarteio (
  id_quarteio       NUMBER(10) NOT NULL,
  id_lote_entrada   NUMBER(10),
  id_registro_abate NUMBER(10),
  banda             NUMBER(1),
  CONSTRAINT pk_quarteio PRIMARY KEY (id_quarteio)
);
