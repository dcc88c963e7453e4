-- Schema KORVA_PEC: cattle purchase.

-- A company's cattle-purchase parameters: informar_guia_recolhimento 1 asks for the ICMS
-- collection guides of the purchase orders.
CREATE TABLE korva_pec.parametro_ordem_compra_gado (
  codigo_empresa             NUMBER(6) NOT NULL,
  informar_guia_recolhimento NUMBER(1),
  CONSTRAINT pk_parametro_ordem_compra_gado PRIMARY KEY (codigo_empresa)
);

-- ICMS collection guides of a purchase order.
CREATE TABLE korva_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado NUMBER(10) NOT NULL,
  numero_guia          VARCHAR2(30)
);

-- Settlements of a purchase order; situacao 'F' closed.
CREATE TABLE korva_pec.acerto (
  sequencial_acerto    NUMBER(10) NOT NULL,
  id_ordem_compra_gado NUMBER(10) NOT NULL,
  situacao             VARCHAR2(1),
  CONSTRAINT pk_acerto PRIMARY KEY (sequencial_acerto)
);

-- The notes of a settlement: its inbound note, the return note and the complementary note.
CREATE TABLE korva_pec.acerto_nota_fiscal (
  sequencial_acerto            NUMBER(10) NOT NULL,
  sequencial_nota_entrada      NUMBER(10),
  sequencial_nota_devolucao    NUMBER(10),
  sequencial_nota_complementar NUMBER(10)
);

-- A settlement's date and the advance paid on it.
ALTER TABLE korva_pec.acerto ADD (
  data_acerto        DATE,
  valor_adiantamento NUMBER(15,2)
);

-- The payables that pay a settlement.
CREATE TABLE korva_pec.acerto_forma_pagamento (
  sequencial_acerto       NUMBER(10) NOT NULL,
  sequencial_titulo_pagar NUMBER(10)
);

-- Slaughter batches and the settlements they belong to.
CREATE TABLE korva_pec.lote_abate (
  id_lote_abate NUMBER(10) NOT NULL,
  data_abate    DATE,
  CONSTRAINT pk_lote_abate PRIMARY KEY (id_lote_abate)
);

CREATE TABLE korva_pec.acerto_lote (
  sequencial_acerto NUMBER(10) NOT NULL,
  id_lote_abate     NUMBER(10) NOT NULL
);

-- Truck weighings: gross, tare and net weight, creation date.
CREATE TABLE korva_pec.pesagem (
  id_pesagem   NUMBER(10) NOT NULL,
  placa        VARCHAR2(8),
  peso_bruto   NUMBER(15,3),
  tara         NUMBER(15,3),
  peso_liquido NUMBER(15,3),
  data_criacao DATE,
  CONSTRAINT pk_pesagem PRIMARY KEY (id_pesagem)
);

-- Rural properties a manual note may name instead of the customer's own address; the producer's
-- state registration (inscricao_produtor) goes on the note.
CREATE TABLE korva_pec.propriedade_rural (
  id_propriedade_rural NUMBER(10) NOT NULL,
  nome                 VARCHAR2(100),
  endereco             VARCHAR2(100),
  numero               VARCHAR2(10),
  cep                  VARCHAR2(10),
  inscricao_produtor   VARCHAR2(20),
  CONSTRAINT pk_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);

-- The entity (producer) a rural property belongs to, and the plate's state and remarks of a
-- weighing.
ALTER TABLE korva_pec.propriedade_rural ADD id_entidade NUMBER(10);
ALTER TABLE korva_pec.pesagem ADD (
  uf_placa   VARCHAR2(2),
  observacao VARCHAR2(400)
);

-- The city of a rural property (korva_fin.cidade), whose state a return note takes first.
ALTER TABLE korva_pec.propriedade_rural ADD id_cidade NUMBER(10);

-- Road freight bills (CTRC): company, number, state ('P' pending, 'I' printed, 'C' cancelled)
-- and the outbound note they carry.
CREATE TABLE korva_pec.frete_ctrc (
  id_frete_ctrc         NUMBER(10) NOT NULL,
  codigo_empresa        NUMBER(6),
  numero_ctrc           NUMBER(10),
  situacao              VARCHAR2(1) DEFAULT 'P',
  sequencial_nota_saida NUMBER(10),
  CONSTRAINT pk_frete_ctrc PRIMARY KEY (id_frete_ctrc)
);

-- Cattle items of a return note.
CREATE TABLE korva_pec.item_nota_devolucao (
  id_item_nota_devolucao NUMBER(10) NOT NULL,
  id_nota_devolucao      NUMBER(10) NOT NULL,
  descricao              VARCHAR2(200),
  unidade                VARCHAR2(6),
  quantidade             NUMBER(15,3),
  valor_unitario         NUMBER(15,4),
  valor_total            NUMBER(15,2),
  CONSTRAINT pk_pec_item_nota_devolucao PRIMARY KEY (id_item_nota_devolucao)
);

-- Freight prices per company and destination city, with the freight type each price is for.
CREATE TABLE korva_pec.preco_frete (
  codigo_empresa NUMBER(6) NOT NULL,
  codigo_cidade  NUMBER(10) NOT NULL,
  tipo_frete     NUMBER(1) NOT NULL,
  valor          NUMBER(15,4)
);

-- A weighing's cancellation, category and company; the category says whether its weighings are
-- offered when closing a dispatch (confere_faturamento).
ALTER TABLE korva_pec.pesagem ADD (
  cancelado            NUMBER(1),
  id_categoria_pesagem NUMBER(10),
  codigo_empresa       NUMBER(6)
);

CREATE TABLE korva_pec.categoria_pesagem (
  id_categoria_pesagem NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  confere_faturamento  NUMBER(1),
  CONSTRAINT pk_categoria_pesagem PRIMARY KEY (id_categoria_pesagem)
);

-- A weighing taken in two steps at the loading places: the partial gross weight and the place
-- where it was taken (1 boxes line, 2 hanging carcasses), the final gross weight and its place,
-- and when the gross weight was taken.
ALTER TABLE korva_pec.pesagem ADD (
  data_peso_bruto       DATE,
  local_pesagem_parcial NUMBER(1),
  peso_bruto_parcial    NUMBER(15,3),
  local_pesagem_final   NUMBER(1),
  peso_bruto_final      NUMBER(15,3)
);

-- The issue date of a road freight bill.
ALTER TABLE korva_pec.frete_ctrc ADD data_emissao DATE;

-- The ICMS and IPI situations of a cattle item of a return note.
ALTER TABLE korva_pec.item_nota_devolucao ADD (
  situacao_tributaria_icms VARCHAR2(3),
  situacao_tributaria_ipi  VARCHAR2(3)
);

-- The CNPJ a rural property is registered with, when it has its own.
ALTER TABLE korva_pec.propriedade_rural ADD cnpj_propriedade VARCHAR2(18);
-- The description and district a form prints in place of the customer's address.
ALTER TABLE korva_pec.propriedade_rural ADD (
  descricao VARCHAR2(100),
  bairro    VARCHAR2(60)
);

-- Cattle farmers: their entity and the document they sell with (cpf_cnpj when possui_cnpj is 0,
-- else cnpj).
CREATE TABLE korva_pec.pecuarista (
  id_pecuarista NUMBER(10) NOT NULL,
  id_entidade   NUMBER(10),
  cpf_cnpj      VARCHAR2(18),
  cnpj          VARCHAR2(18),
  possui_cnpj   NUMBER(1),
  CONSTRAINT pk_pecuarista PRIMARY KEY (id_pecuarista)
);

-- Producer notes (nota fiscal de produtor) received with cattle or typed in the livestock module.
CREATE TABLE korva_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor     NUMBER(10) NOT NULL,
  numero_nota_fiscal_produtor NUMBER(10),
  serie                       VARCHAR2(5),
  especie                     VARCHAR2(5),
  data_emissao                DATE,
  valor_total                 NUMBER(15,2),
  chave_acesso                VARCHAR2(44),
  CONSTRAINT pk_nota_fiscal_produtor PRIMARY KEY (id_nota_fiscal_produtor)
);
-- The producer (entity) of a producer note and the cattle purchase order it belongs to.
ALTER TABLE korva_pec.nota_fiscal_produtor ADD (
  id_entidade          NUMBER(10),
  id_ordem_compra_gado NUMBER(10)
);

-- Slaughter destinations (markets) an order item of a bone-in carcass is sold for.
CREATE TABLE korva_pec.destino_abate (
  id_destino_abate NUMBER(10) NOT NULL,
  descricao        VARCHAR2(100),
  sigla            VARCHAR2(10),
  ativo            NUMBER(1),
  CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);

-- Deboning weighings of a production order.
CREATE TABLE korva_pec.pesagem_desossa (
  id_pesagem_desossa NUMBER(10) NOT NULL,
  id_ordem_producao  NUMBER(10),
  peso               NUMBER(15,3),
  CONSTRAINT pk_pesagem_desossa PRIMARY KEY (id_pesagem_desossa)
);

-- Cattle purchase orders: the farmer, the rural property the cattle come from, the emission and
-- the order's value.
CREATE TABLE korva_pec.ordem_compra_gado (
  id_ordem_compra_gado NUMBER(10) NOT NULL,
  id_pecuarista        NUMBER(10),
  id_propriedade_rural NUMBER(10),
  data_emissao         DATE,
  valor_total          NUMBER(15,2),
  CONSTRAINT pk_ordem_compra_gado PRIMARY KEY (id_ordem_compra_gado)
);

-- The items of a cattle-purchase settlement's inbound note: its species lines (by head of
-- cattle) and its description lines, each rebuilt into the electronic note by its own routine.
CREATE TABLE korva_pec.item_especie_nota (
  id_item_especie_nota    NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL,
  CONSTRAINT pk_item_especie_nota PRIMARY KEY (id_item_especie_nota)
);

CREATE TABLE korva_pec.item_descricao_nota (
  id_item_descricao_nota  NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL,
  CONSTRAINT pk_item_descricao_nota PRIMARY KEY (id_item_descricao_nota)
);

-- When the truck's tare was weighed.
ALTER TABLE korva_pec.pesagem ADD data_tara DATE;

-- ---------------------------------------------------------------------------------------------
-- Road freight bills (CTRC) as the freight-bill screens keep them: series and dates, state
-- (situacao 'P' pending, 'I' printed, 'C' cancelled; liberado 1 released for the electronic
-- issue, situacao_cte 'D' typed or released, 'A' authorised), kind of bill, of service (0 normal,
-- 1 subcontracted), of freight price (1 meat, 2 meal, 3 tallow), who pays (0 sender, 1
-- recipient, 3 others), outward 'I' or return 'V' trip; the sender, recipient and consignee
-- (korva_ven.entidade) or their rural properties, the addresses the bill states, pickup and
-- delivery towns, CFOP, ICMS situation and base reduction, cargo nature and goods (unidade_medida
-- 0 M3, 1 KG, 2 TON, 3 UNIDADE, 4 LITROS), the carried note, the vehicle, driver, carrier and
-- carrier trip, the freight price and composition with its ICMS, insurance (responsavel_seguro 0
-- sender ... 5 service taker), and what printing or releasing the bill generated (titles and
-- inbound note).
ALTER TABLE korva_pec.frete_ctrc ADD (
  serie                          VARCHAR2(5),
  data_retorno                   DATE,
  data_previsao_entrega          DATE,
  liberado                       NUMBER(1),
  situacao_cte                   VARCHAR2(1),
  tipo_conhecimento              VARCHAR2(1),
  tipo_servico                   NUMBER(1),
  tipo_frete                     VARCHAR2(1),
  tipo_preco                     NUMBER(1),
  quempaga                       NUMBER(1),
  tipo_viagem                    VARCHAR2(1),
  id_entidade_remetente          NUMBER(10),
  id_entidade_destinatario       NUMBER(10),
  id_entidade_consignatario      NUMBER(10),
  propriedade_rural_remetente    NUMBER(1),
  propriedade_rural_destinatario NUMBER(1),
  id_propriedade_remetente       NUMBER(10),
  id_propriedade_destinatario    NUMBER(10),
  endereco_destinatario          VARCHAR2(100),
  cidade_destinatario            VARCHAR2(60),
  uf_destinatario                VARCHAR2(2),
  endereco_consignatario         VARCHAR2(100),
  cidade_consignatario           VARCHAR2(60),
  uf_consignatario               VARCHAR2(2),
  id_cidade_coleta               NUMBER(10),
  id_cidade_entrega              NUMBER(10),
  codigo_natureza_operacao       NUMBER(7,1),
  situacao_tributacao_icms       NUMBER(5),
  aliquota_reducao               NUMBER(7,4),
  id_natureza_carga              NUMBER(10),
  qtde_volumes                   NUMBER(10),
  especie                        VARCHAR2(30),
  unidade_medida                 NUMBER(1),
  peso_fatura                    NUMBER(15,3),
  m3_litros                      NUMBER(15,3),
  total_fatura                   NUMBER(15,2),
  nota_saida_transportada        NUMBER(10),
  serie_nf_transportada          VARCHAR2(5),
  emissao_nf_transportada        DATE,
  total_nf_transportada          NUMBER(15,2),
  modelo_nf_transportada         VARCHAR2(2),
  nota_propria                   NUMBER(1),
  codigo_veiculo                 NUMBER(10),
  marca_veiculo                  VARCHAR2(15),
  placa                          VARCHAR2(8),
  placa_carreta                  VARCHAR2(8),
  uf_placa                       VARCHAR2(2),
  id_cidade_placa                NUMBER(10),
  codigo_motorista               NUMBER(10),
  transportadora                 NUMBER(10),
  id_viagem_transportadora       NUMBER(10),
  id_preco_frete                 NUMBER(10),
  peso_frete                     NUMBER(15,3),
  valor_subtotal                 NUMBER(15,2),
  valor_sec_cat                  NUMBER(15,2),
  valor_despesas                 NUMBER(15,2),
  valor_pedagio                  NUMBER(15,2),
  valor_outros                   NUMBER(15,2),
  base_calculo                   NUMBER(15,2),
  aliquota                       NUMBER(7,2),
  valor_icms                     NUMBER(15,4),
  valor_total                    NUMBER(15,2),
  codigo_frete                   NUMBER(10),
  empresa_origem_frete           NUMBER(6),
  numero_rntrc                   VARCHAR2(20),
  seguradora                     VARCHAR2(60),
  numero_apolice                 VARCHAR2(30),
  averbacao                      VARCHAR2(30),
  responsavel_seguro             NUMBER(1),
  observacao                     VARCHAR2(400),
  alterado                       NUMBER(1),
  usuario_alteracao              VARCHAR2(30),
  usuario_cancelamento           VARCHAR2(30),
  data_cancelamento              DATE,
  data_inclusao                  DATE DEFAULT SYSDATE,
  usuario_inclusao               VARCHAR2(30) DEFAULT USER,
  sequencial_nota_entrada        NUMBER(10),
  sequencial_nota_saida_frete    NUMBER(10),
  sequencial_titulo_pagar        NUMBER(10),
  sequencial_titulo_receber      NUMBER(10)
);
CREATE SEQUENCE korva_pec.sq_frete_ctrc START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_pec.ix_frete_ctrc_nota_saida ON korva_pec.frete_ctrc (sequencial_nota_saida);
-- A bill's number is given once per company and series (a bill without series is of a series of
-- its own), whichever path writes it: the editor's save or the database's freight generation.
CREATE UNIQUE INDEX korva_pec.ux_frete_ctrc_numero ON korva_pec.frete_ctrc (codigo_empresa, COALESCE(serie, ' '), numero_ctrc);

-- The notes a freight bill carries: own outbound notes (nota_fiscal_propria 1) or notes of
-- another issuer, all of one model ('55' NF-e, '1A' model 1A), with their values and the access
-- key of another issuer's NF-e.
CREATE TABLE korva_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       NUMBER(10) NOT NULL,
  id_frete_ctrc            NUMBER(10) NOT NULL,
  sequencial_nota_saida    NUMBER(10),
  nota_fiscal_propria      NUMBER(1),
  modelo_nf                VARCHAR2(2),
  serie                    VARCHAR2(5),
  numero_documento         NUMBER(10),
  data_emissao             DATE,
  codigo_natureza_operacao NUMBER(7,1),
  base_calculo_icms        NUMBER(15,2),
  valor_icms               NUMBER(15,2),
  base_calculo_icms_st     NUMBER(15,2),
  valor_icms_st            NUMBER(15,2),
  valor_produtos           NUMBER(15,2),
  valor_total_nf           NUMBER(15,2),
  chave_acesso_nfe         VARCHAR2(44),
  CONSTRAINT pk_frete_ctrc_nota PRIMARY KEY (id_frete_ctrc_nota)
);
CREATE SEQUENCE korva_pec.sq_frete_ctrc_nota START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_pec.ix_frete_ctrc_nota_frete ON korva_pec.frete_ctrc_nota (id_frete_ctrc);

-- Natures of the carried cargo (situacao 'I' inactive): whether the freight gives rise to a
-- payable or an inbound note (inclui_titulo_pagar 1) and the accounts and cost objects it fixes
-- for the freight's titles.
CREATE TABLE korva_pec.natureza_carga (
  id_natureza_carga      NUMBER(10) NOT NULL,
  descricao              VARCHAR2(100),
  situacao               VARCHAR2(1),
  inclui_titulo_pagar    NUMBER(1),
  codigo_empenho_pagar   NUMBER(10),
  codigo_empenho_receber NUMBER(10),
  objeto_custo_pagar     NUMBER(10),
  objeto_custo_receber   NUMBER(10),
  CONSTRAINT pk_natureza_carga PRIMARY KEY (id_natureza_carga)
);

-- A freight price by its own key: the value per tonne, the toll and the description of the
-- destination it is for.
ALTER TABLE korva_pec.preco_frete ADD (
  id_preco_frete     NUMBER(10),
  valor_frete        NUMBER(15,2),
  valor_pedagio      NUMBER(15,2),
  complemento_cidade VARCHAR2(100)
);

-- Cargo manifests: the notes carried under one freight bill (situacao 'G' generated, 'I'
-- printed, 'C' cancelled; one numbering for every company), and their items with each note's value.
CREATE TABLE korva_pec.manifesto_carga (
  id_manifesto_carga   NUMBER(10) NOT NULL,
  numero_manifesto     NUMBER(10),
  data_emissao         DATE,
  situacao             VARCHAR2(1),
  usuario_emissao      VARCHAR2(30),
  usuario_cancelamento VARCHAR2(30),
  data_cancelamento    DATE,
  motivo_cancelamento  VARCHAR2(200),
  usuario_reemissao    VARCHAR2(30),
  observacao           VARCHAR2(400),
  id_frete_ctrc        NUMBER(10),
  codigo_empresa       NUMBER(6),
  CONSTRAINT pk_manifesto_carga PRIMARY KEY (id_manifesto_carga)
);
CREATE SEQUENCE korva_pec.sq_manifesto_carga START WITH 1 INCREMENT BY 1 NOCACHE;
-- A cargo manifest's number is given once.
CREATE UNIQUE INDEX korva_pec.ux_manifesto_carga_numero ON korva_pec.manifesto_carga (numero_manifesto);

CREATE TABLE korva_pec.item_manifesto_carga (
  id_item_manifesto_carga NUMBER(10) NOT NULL,
  sequencial_nota_saida   NUMBER(10),
  valor_nota              NUMBER(15,2),
  id_manifesto_carga      NUMBER(10) NOT NULL,
  CONSTRAINT pk_item_manifesto_carga PRIMARY KEY (id_item_manifesto_carga)
);
CREATE SEQUENCE korva_pec.sq_item_manifesto_carga START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_pec.ix_item_manifesto_carga ON korva_pec.item_manifesto_carga (id_manifesto_carga);

-- Traceability of slaughtered cattle: each animal's slaughter record (its lot, sequence, sex,
-- teeth, carcass quality, the slaughtering company and the purchase order it was bought by), its
-- hot carcass weighing per side and the carcass qualities; the farm's CNPJ, NIRF and CAR; the cattle receptions of a purchase order with the
-- producer's invoice, their transit permits (GTA) and the species received.
CREATE TABLE korva_pec.qualidade_carcaca (
  id_qualidade_carcaca NUMBER(10) NOT NULL,
  descricao            VARCHAR2(60),
  CONSTRAINT pk_qualidade_carcaca PRIMARY KEY (id_qualidade_carcaca)
);
CREATE TABLE korva_pec.registro_abate (
  id_registro_abate    NUMBER(10) NOT NULL,
  id_lote_abate        NUMBER(10),
  sequencia_abate      NUMBER(10),
  sexo                 VARCHAR2(1),
  qtde_dentes          NUMBER(2),
  id_qualidade_carcaca NUMBER(10),
  codigo_empresa       NUMBER(6),
  id_ordem_compra_gado NUMBER(10),
  CONSTRAINT pk_registro_abate PRIMARY KEY (id_registro_abate)
);
CREATE TABLE korva_pec.carcaca_pesagem (
  id_registro_abate NUMBER(10) NOT NULL,
  peso1             NUMBER(15,3),
  peso2             NUMBER(15,3)
);
ALTER TABLE korva_pec.propriedade_rural ADD (
  cnpj       VARCHAR2(18),
  nirf       VARCHAR2(20),
  numero_car VARCHAR2(60)
);
ALTER TABLE korva_pec.pesagem_desossa ADD (
  id_lote_entrada   NUMBER(10),
  id_registro_abate NUMBER(10),
  data_pesagem      DATE
);
CREATE TABLE korva_pec.recebimento_gado (
  id_recebimento_gado     NUMBER(10) NOT NULL,
  id_ordem_compra_gado    NUMBER(10),
  id_nota_fiscal_produtor NUMBER(10),
  CONSTRAINT pk_recebimento_gado PRIMARY KEY (id_recebimento_gado)
);
-- The freight a cattle reception paid, and its emission.
ALTER TABLE korva_pec.recebimento_gado ADD (
  valor_frete  NUMBER(15,2),
  data_emissao DATE
);
CREATE TABLE korva_pec.gta (
  id_gta              NUMBER(10) NOT NULL,
  id_recebimento_gado NUMBER(10),
  numero_gta          VARCHAR2(20),
  CONSTRAINT pk_gta PRIMARY KEY (id_gta)
);
CREATE TABLE korva_pec.grupo_especie (
  id_grupo_especie NUMBER(10) NOT NULL,
  descricao        VARCHAR2(60),
  CONSTRAINT pk_grupo_especie PRIMARY KEY (id_grupo_especie)
);
CREATE TABLE korva_pec.especie_gado (
  id_especie_gado  NUMBER(10) NOT NULL,
  id_grupo_especie NUMBER(10),
  CONSTRAINT pk_especie_gado PRIMARY KEY (id_especie_gado)
);
CREATE TABLE korva_pec.item_recebimento_gado (
  id_item_recebimento_gado NUMBER(10) NOT NULL,
  id_recebimento_gado      NUMBER(10),
  id_especie_gado          NUMBER(10),
  CONSTRAINT pk_item_recebimento_gado PRIMARY KEY (id_item_recebimento_gado)
);
