-- Schema KORVA_VEN: customers, suppliers and sales.

-- Entities (customers, suppliers, carriers); ATIVA 1 active, 0 inactive.
CREATE TABLE korva_ven.entidade (
  id_entidade  NUMBER(10) NOT NULL,
  razao_social VARCHAR2(100),
  ativa        NUMBER(1),
  CONSTRAINT pk_entidade PRIMARY KEY (id_entidade)
);

-- Sales parameters, one row per company. permite_contigencia_FSDA: 1 (or null) lets the
-- e-document manager switch NF-e to FS-DA contingency, any other value forbids it.
CREATE TABLE korva_ven.parametros (
  codigo_empresa           NUMBER(6) NOT NULL,
  permite_contigencia_FSDA NUMBER(1),
  CONSTRAINT pk_parametros_ven PRIMARY KEY (codigo_empresa)
);

-- E-mail addresses of an entity by purpose; tipo_mail 'FA' receives the billing documents
-- (the NF-e XML and DANFE).
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email NUMBER(10) NOT NULL,
  id_entidade       NUMBER(10) NOT NULL,
  tipo_mail         VARCHAR2(2),
  email             VARCHAR2(200),
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email)
);

-- Carriers: each is an entity.
CREATE TABLE korva_ven.transportadora (
  id_transportadora NUMBER(10) NOT NULL,
  id_entidade       NUMBER(10) NOT NULL,
  CONSTRAINT pk_transportadora PRIMARY KEY (id_transportadora)
);

-- Order categories. cnpj_intermediador and identificacao_perfil: the marketplace through which
-- the category's sales are made and the seller's profile there (the NF-e intermediary group).
CREATE TABLE korva_ven.categoria_pedido (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  descricao                   VARCHAR2(60),
  cnpj_intermediador          VARCHAR2(14),
  identificacao_perfil        VARCHAR2(60),
  CONSTRAINT pk_categoria_pedido PRIMARY KEY (sequencial_categoria_pedido)
);

-- The e-document manager's sales parameters: utiliza_nfe 1 when the company issues its notes
-- through the document service; trip monitoring (utiliza_monitoramento_viagem 1 with the
-- integration layout layout_monitoramento_viagem 'R') and the trace integration.
ALTER TABLE korva_ven.parametros ADD (
  utiliza_nfe                  NUMBER(1),
  utiliza_monitoramento_viagem NUMBER(1),
  layout_monitoramento_viagem  VARCHAR2(1),
  integra_safe_trace           NUMBER(1)
);

-- Load lists.
CREATE TABLE korva_ven.romaneio (
  sequencial_romaneio NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL,
  data                DATE,
  CONSTRAINT pk_romaneio PRIMARY KEY (sequencial_romaneio)
);

-- Sales orders, each on a load list; reentrega 1 marks a re-delivery order.
CREATE TABLE korva_ven.pedido (
  sequencial_pedido   NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(6) NOT NULL,
  situacao            VARCHAR2(1),
  sequencial_romaneio NUMBER(10),
  reentrega           NUMBER(1),
  CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido)
);

-- Deliveries of re-delivery orders: the load list that carries the order again and the state
-- of that delivery ('F' finished).
CREATE TABLE korva_ven.controle_pedido_entregas (
  sequencial_pedido             NUMBER(10) NOT NULL,
  sequencial_romaneio_reentrega NUMBER(10),
  situacao                      VARCHAR2(1)
);

-- Load lists as the invoicing screen lists, checks and invoices them. sequencial_romaneio_mestre:
-- the master of a child load list (grouped loads). situacao 'C' cancelled. A load list is closed
-- while numero_lacre is set; usuario/data_liberacao_faturamento stamp its release for invoicing;
-- its freight is closed while data_fechamento_frete is set. codigo_modalidade_frete: the NF-e
-- freight modality (9 no transport). id_pesagem: the truck weighing (korva_pec.pesagem);
-- diferenca_peso and the *_liberacao_peso columns: the recorded weight difference and its
-- release. distribuir 'C': butcher distribution confirmed. horario_saida(_remessa): departure
-- times typed on the load list.
ALTER TABLE korva_ven.romaneio ADD (
  sequencial_romaneio_mestre    NUMBER(10),
  situacao                      VARCHAR2(1),
  data_saida                    DATE,
  transbordo_carga              NUMBER(1),
  possui_romaneio_transbordo    NUMBER(1),
  placa_veiculo                 VARCHAR2(8),
  uf_placa                      VARCHAR2(2),
  numero_lacre                  VARCHAR2(60),
  codigo_veiculo                NUMBER(10),
  codigo_motorista              NUMBER(10),
  sequencial_transportadora     NUMBER(10),
  codigo_modalidade_frete       NUMBER(1),
  frete                         VARCHAR2(1),
  valor_frete                   NUMBER(15,4),
  data_fechamento_frete         DATE,
  usuario_liberacao_faturamento VARCHAR2(30),
  data_liberacao_faturamento    DATE,
  horario_saida                 VARCHAR2(8),
  horario_saida_remessa         VARCHAR2(8),
  exportacao                    NUMBER(1),
  id_pesagem                    NUMBER(10),
  diferenca_peso                NUMBER(15,3),
  usuario_liberacao_peso        VARCHAR2(30),
  data_liberacao_peso           DATE,
  justificativa_liberacao_peso  VARCHAR2(4000),
  quantidade_gancho             NUMBER(10),
  quantidade_pallet             NUMBER(10),
  distribuir                    VARCHAR2(1),
  local_expedicao               VARCHAR2(1),
  observacoes                   VARCHAR2(4000)
);

CREATE SEQUENCE korva_ven.sq_romaneio START WITH 1 INCREMENT BY 1 NOCACHE;

-- The company's invoicing parameters read by the invoicing screen and its run: butcher
-- distribution mode ('A' by count, 'M' by weight), freight closed before invoicing, tolerated
-- weight difference against the scale, scale check switched off, periodic refresh of the load
-- lists, boleto typed line on the DANFE, invoicing-day control, simplified manual shipping,
-- departure time required, transport-management integration and trip monitoring provider.
ALTER TABLE korva_ven.parametros ADD (
  distribuicao_marchant          VARCHAR2(1),
  fechamento_frete_faturamento   NUMBER(1),
  peso_maximo_balancao           NUMBER(15,3),
  peso_minimo_balancao           NUMBER(15,3),
  desabilitar_pesagem_balancao   NUMBER(1),
  pesquisa_automatica_romaneio   NUMBER(1),
  incluir_linha_digitavel_danfe  NUMBER(1),
  ativar_controle_dt_faturamento NUMBER(1),
  expedicao_manual_simplificada  NUMBER(1),
  tipo_nome_cliente              VARCHAR2(1),
  versao_xml_nfe                 VARCHAR2(10),
  hora_saida_faturamento         NUMBER(1),
  ativar_integracao_multi_cte    NUMBER(1),
  layout_integracao              VARCHAR2(1)
);

-- Order categories: gera_doc_sem_validade_fiscal counts notes in 'G' as printed;
-- obriga_conferencia_pesagem requires the truck weighing before invoicing.
ALTER TABLE korva_ven.categoria_pedido ADD (
  gera_doc_sem_validade_fiscal NUMBER(1),
  obriga_conferencia_pesagem   NUMBER(1)
);

-- Orders: category, customer (an entity), sales representative and commission type (a butcher
-- order is sold by its own customer on a commission of composition 'R'), collection species.
-- situacao 'E' pending, 'A' approved, 'F' invoiced, 'C' cancelled.
ALTER TABLE korva_ven.pedido ADD (
  sequencial_categoria_pedido NUMBER(10),
  codigo_cliente              NUMBER(10),
  codigo_representante        NUMBER(10),
  id_tipo_comissao            NUMBER(10),
  id_especie_cobranca         NUMBER(10),
  observacao_nota             VARCHAR2(4000)
);

-- Order items; quantidade_faturar > 0 marks an item still to be invoiced.
CREATE TABLE korva_ven.item_pedido (
  sequencial_item_pedido NUMBER(10) NOT NULL,
  sequencial_pedido      NUMBER(10) NOT NULL,
  sequencial_produto     NUMBER(10),
  quantidade             NUMBER(15,3),
  quantidade_faturar     NUMBER(15,3),
  CONSTRAINT pk_item_pedido PRIMARY KEY (sequencial_item_pedido)
);

-- Sales representatives (each an entity) and commission types.
CREATE TABLE korva_ven.representante (
  codigo_representante NUMBER(10) NOT NULL,
  id_entidade          NUMBER(10),
  CONSTRAINT pk_representante PRIMARY KEY (codigo_representante)
);

CREATE TABLE korva_ven.tipo_comissao (
  id_tipo_comissao NUMBER(10) NOT NULL,
  composicao       VARCHAR2(1),
  CONSTRAINT pk_tipo_comissao PRIMARY KEY (id_tipo_comissao)
);

-- Butcher distribution of an order and its items.
CREATE TABLE korva_ven.distribuicao_marchant (
  id_distribuicao_marchant NUMBER(10) NOT NULL,
  sequencial_pedido        NUMBER(10) NOT NULL,
  CONSTRAINT pk_distribuicao_marchant PRIMARY KEY (id_distribuicao_marchant)
);

CREATE TABLE korva_ven.distribuicao_marchant_item (
  id_distribuicao_marchant NUMBER(10) NOT NULL,
  sequencial_produto       NUMBER(10),
  quantidade               NUMBER(15,3)
);

-- Carriers: whether the carrier's cargo manifests are generated with the invoicing.
ALTER TABLE korva_ven.transportadora ADD gera_mdfe_automatico NUMBER(1);

-- Order categories that ask for the customers' SEFAZ situation before invoicing (the check, or
-- a simple-remittance note generated with the invoice).
ALTER TABLE korva_ven.categoria_pedido ADD (
  consulta_sit_cliente_sefaz NUMBER(1),
  gerar_nota_remessa         NUMBER(1)
);

-- Containers of export orders; faturamento_antecipado 1: the container's load list is invoiced
-- in advance against an earlier note.
CREATE TABLE korva_ven.container (
  id_container           NUMBER(10) NOT NULL,
  sequencial_pedido      NUMBER(10),
  faturamento_antecipado NUMBER(1),
  CONSTRAINT pk_container PRIMARY KEY (id_container)
);

-- Shipping: an item or order shipped (expedido 1) and the item's shipped gross weight; the
-- company's average hook and pallet weights added to a load list's shipped weight.
ALTER TABLE korva_ven.item_pedido ADD (
  expedido              NUMBER(1),
  quantidade_peso_bruto NUMBER(15,3)
);

ALTER TABLE korva_ven.pedido ADD expedido NUMBER(1);

ALTER TABLE korva_ven.parametros ADD (
  peso_medio_gancho NUMBER(15,3),
  peso_medio_pallet NUMBER(15,3)
);

-- Entities as the print layouts read them: code, name, address, document (cpf_cnpj, with or
-- without punctuation), state registration (rg_inscricao) and state; uf 'EX' marks a foreign
-- entity.
ALTER TABLE korva_ven.entidade ADD (
  codigo_entidade NUMBER(10),
  nome            VARCHAR2(100),
  endereco        VARCHAR2(100),
  numero          VARCHAR2(10),
  bairro          VARCHAR2(60),
  cidade          VARCHAR2(60),
  cep             VARCHAR2(10),
  uf              VARCHAR2(2),
  fone            VARCHAR2(20),
  cpf_cnpj        VARCHAR2(18),
  rg_inscricao    VARCHAR2(20)
);

-- Carriers as the notes name them (sequencial_transportadora) with what the forms print.
ALTER TABLE korva_ven.transportadora ADD (
  sequencial_transportadora NUMBER(10),
  razao_social              VARCHAR2(100),
  endereco                  VARCHAR2(100),
  numero                    VARCHAR2(10),
  bairro                    VARCHAR2(60),
  cidade                    VARCHAR2(60),
  cep                       VARCHAR2(10),
  uf                        VARCHAR2(2),
  cgc                       VARCHAR2(18),
  inscricao_estadual        VARCHAR2(20),
  telefone                  VARCHAR2(20),
  fax                       VARCHAR2(20)
);

-- Products sold (their stock material in codigo_material), and the export quantities of an
-- order's products, which must match the weight invoiced of the items shipped without barcode
-- reader (item_pedido.modo_embarque 'B').
CREATE TABLE korva_ven.produto (
  sequencial_produto NUMBER(10) NOT NULL,
  codigo_produto     VARCHAR2(20),
  descricao          VARCHAR2(100),
  codigo_material    NUMBER(10),
  CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto)
);

-- Order print: whether an order was printed, the company's order print model ('B': the model
-- with taxes and weights) and the product's IPI rate.
ALTER TABLE korva_ven.pedido ADD impresso NUMBER(1);
ALTER TABLE korva_ven.parametros ADD modelo_impressao_pedido VARCHAR2(1);
ALTER TABLE korva_ven.produto ADD aliquota_ipi NUMBER(7,2);

CREATE TABLE korva_ven.item_pedido_exportacao (
  sequencial_pedido  NUMBER(10) NOT NULL,
  sequencial_produto NUMBER(10) NOT NULL,
  quantidade         NUMBER(15,3)
);

ALTER TABLE korva_ven.item_pedido ADD (
  modo_embarque   VARCHAR2(1),
  quantidade_peso NUMBER(15,3)
);

-- Order categories as manual invoices use them: the operation, whether the category's notes
-- complement another note or are rural-producer NF-e, the fiscal-book document model, and
-- whether its electronic notes are transmitted outside the system (1).
ALTER TABLE korva_ven.categoria_pedido ADD (
  operacao                     VARCHAR2(1),
  nota_complemento             NUMBER(1),
  nfe_produtor_rural           NUMBER(1),
  id_modelo_documento_efd      NUMBER(10),
  nfe_transmitida_fora_sistema NUMBER(1)
);

-- Orders' number and emission date as a note shows them.
ALTER TABLE korva_ven.pedido ADD (
  numero_pedido NUMBER(10),
  data_emissao  DATE
);

-- The company's NF-e environment (1 production, 2 homologation).
ALTER TABLE korva_ven.parametros ADD identificacao_ambiente_nfe NUMBER(1);

-- Payment conditions (their code as typed and their description).
CREATE TABLE korva_ven.condicao_pagamento (
  sequencial_condicao_pagamento NUMBER(10) NOT NULL,
  codigo_condicao_pagamento     VARCHAR2(10),
  descricao                     VARCHAR2(100),
  CONSTRAINT pk_condicao_pagamento PRIMARY KEY (sequencial_condicao_pagamento)
);

-- Export ports.
CREATE TABLE korva_ven.porto (
  sequencial_porto NUMBER(10) NOT NULL,
  descricao        VARCHAR2(100),
  CONSTRAINT pk_porto PRIMARY KEY (sequencial_porto)
);

-- Rural properties by their description, as the sales notes name them.
CREATE VIEW korva_ven.v_propriedade_rural AS
  SELECT id_propriedade_rural, nome descricao FROM korva_pec.propriedade_rural;

-- Order categories whose returns reverse the indirect debit (1).
ALTER TABLE korva_ven.categoria_pedido ADD gera_estorno_deb_ind_devolucao NUMBER(1);

-- The company's parameters of the invoiced-notes screen and its prints: who issues the NF-e
-- (tipo_emissor 1 the system's own issuer), the paper-form switches (freight, type and IPI on
-- the note, freight discount per item), fiscal seals, the base percentage, the notes' series,
-- the freight CFOPs within and outside the state, the freight supplier, the lock of invoicing
-- when note and receivables differ, and the company's default carrier.
ALTER TABLE korva_ven.parametros ADD (
  tipo_emissor                NUMBER(1),
  imprime_frete_nota          NUMBER(1),
  utiliza_selo_fiscal         NUMBER(1),
  percentual_base             NUMBER(7,2),
  serie                       VARCHAR2(5),
  imprime_tipo_nota           NUMBER(1),
  imprime_ipi_nota            NUMBER(1),
  desconto_frete_item         NUMBER(1),
  cfop_frete_de               NUMBER(6,1),
  cfop_frete_fe               NUMBER(6,1),
  fornecedor_frete            NUMBER(10),
  travar_fat_valor_divergente NUMBER(1),
  sequencial_transportadora   NUMBER(10)
);

-- Order categories: the series and species of the notes they issue.
ALTER TABLE korva_ven.categoria_pedido ADD (
  serie   VARCHAR2(5),
  especie VARCHAR2(10)
);

-- Orders: the market ('I' internal when null, 'E' external).
ALTER TABLE korva_ven.pedido ADD tipo_mercado VARCHAR2(1);

-- Representatives: their commission type (3 a butcher).
ALTER TABLE korva_ven.representante ADD tipo_comissao NUMBER(3);

-- Items of outbound notes (the product, its order item, quantity and weight).
CREATE TABLE korva_ven.item_saida_produto (
  id_item_saida_produto  NUMBER(10) NOT NULL,
  sequencial_nota_saida  NUMBER(10) NOT NULL,
  sequencial_produto     NUMBER(10),
  sequencial_item_pedido NUMBER(10),
  quantidade             NUMBER(15,3),
  peso                   NUMBER(15,3),
  CONSTRAINT pk_item_saida_produto PRIMARY KEY (id_item_saida_produto)
);

-- Weighing lots of order items; distribuido 1 once the lot went to an outbound item
-- (id_item_saida_produto) by the butcher distribution.
CREATE TABLE korva_ven.item_pedido_lote (
  id_item_pedido_lote    NUMBER(10) NOT NULL,
  sequencial_item_pedido NUMBER(10),
  peso                   NUMBER(15,3),
  distribuido            NUMBER(1),
  id_item_saida_produto  NUMBER(10),
  CONSTRAINT pk_item_pedido_lote PRIMARY KEY (id_item_pedido_lote)
);

-- What a load list carries, per outbound note of its orders.
CREATE TABLE korva_ven.item_romaneio (
  sequencial_romaneio   NUMBER(10) NOT NULL,
  sequencial_pedido     NUMBER(10),
  sequencial_nota_saida NUMBER(10)
);

-- Export invoices (numero_invoice) with their sales-order number, and the invoice a container
-- travels under.
CREATE TABLE korva_ven.invoice (
  id_invoice         NUMBER(10) NOT NULL,
  numero_invoice     VARCHAR2(30),
  numero_ordem_venda NUMBER(10),
  CONSTRAINT pk_invoice PRIMARY KEY (id_invoice)
);

ALTER TABLE korva_ven.container ADD id_invoice NUMBER(10);
-- The sales order an export invoice belongs to.
ALTER TABLE korva_ven.invoice ADD id_ordem_venda NUMBER(10);

-- Entities in the simplified tax regime (simples_nacional 1).
ALTER TABLE korva_ven.entidade ADD simples_nacional NUMBER(1);

-- A carrier's freight-payable rule: parcels as shares of the freight due some days after the
-- document's emission; criterio_aprovacao_parcelas 'S' approves the first parcel at once and
-- lets the last take the rounding remainder, 'T' (or null) rounds every parcel on its own.
ALTER TABLE korva_ven.transportadora ADD (
  id_transp_parametros_regras NUMBER(10),
  criterio_aprovacao_parcelas VARCHAR2(1)
);

CREATE TABLE korva_ven.transp_parametros_regras (
  id_transp_parametros_regras NUMBER(10) NOT NULL,
  descricao                   VARCHAR2(60),
  CONSTRAINT pk_transp_parametros_regras PRIMARY KEY (id_transp_parametros_regras)
);

CREATE TABLE korva_ven.transp_parametros_parcelas (
  id_transp_parametros_regras NUMBER(10) NOT NULL,
  numero                      NUMBER(3) NOT NULL,
  percentual                  NUMBER(7,4),
  dias_vencimento             NUMBER(5)
);

-- Entities as the inbound invoices read them: the entity type ('F' natural person, 'J' company,
-- 'E' foreign).
ALTER TABLE korva_ven.entidade ADD tipo_entidade VARCHAR2(1);

-- The company's inbound flow ('EN': goods are received physically before the invoice).
ALTER TABLE korva_ven.parametros ADD fluxo_entrada VARCHAR2(2);

-- Customer returns and the inbound invoice each entered through.
CREATE TABLE korva_ven.devolucao_cliente (
  id_devolucao_cliente    NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10),
  CONSTRAINT pk_devolucao_cliente PRIMARY KEY (id_devolucao_cliente)
);

-- A return's print state ('I' printed, 'C' cancelled, anything else not yet printed), the kind
-- of its note and the number its return invoice was printed under.
ALTER TABLE korva_ven.devolucao_cliente ADD (
  situacao            VARCHAR2(1),
  tipo_nota           VARCHAR2(1),
  numero_nota_entrada NUMBER(10)
);

-- A product's packaging, as the return invoices list it.
ALTER TABLE korva_ven.produto ADD embalagem VARCHAR2(20);

-- The billing description of an order item, printed by some return invoices in place of the
-- product's where it is given.
ALTER TABLE korva_ven.item_pedido ADD descricao_faturamento VARCHAR2(120);

-- Return bulletins of orders: operacao 'I' whole, 'P' partial; situacao 'I' invoiced.
CREATE TABLE korva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev NUMBER(10) NOT NULL,
  sequencial_pedido         NUMBER(10),
  operacao                  VARCHAR2(1),
  situacao                  VARCHAR2(1),
  CONSTRAINT pk_boletim_ocorrencia_dev PRIMARY KEY (id_boletim_ocorrencia_dev)
);

-- Freight documents (CT-e) the transport-management integration recorded for a load.
CREATE TABLE korva_ven.item_multicte (
  id_item_multicte    NUMBER(10) NOT NULL,
  sequencial_romaneio NUMBER(10),
  cte_chave_acesso    VARCHAR2(44),
  cte_numero          NUMBER(10),
  CONSTRAINT pk_item_multicte PRIMARY KEY (id_item_multicte)
);

-- Inbound-invoice parameters of a company: the series and species of raw-material entries, of
-- outbound returns and of the rural producer's NF-e (entry and exit), whether the company numbers
-- its own invoices, whether commercial-agreement discounts become payable discounts, and the
-- weight loss tolerated on receipt.
ALTER TABLE korva_ven.parametros ADD (
  serie_materia_prima            VARCHAR2(5),
  especie_materia_prima          VARCHAR2(10),
  controla_numeracao_nota        NUMBER(1),
  serie_devolucao_saida          VARCHAR2(5),
  especie_devolucao_saida        VARCHAR2(10),
  gera_desc_tit_acordo_comercial NUMBER(1),
  serie_nfe_produtor_entrada     VARCHAR2(5),
  especie_nfe_produtor_entrada   VARCHAR2(10),
  serie_nfe_produtor_saida       VARCHAR2(5),
  especie_nfe_produtor_saida     VARCHAR2(10),
  limite_quebra_peso             NUMBER(15,3)
);

-- What a manual invoice reads of its category (the sub-operation, 'EXP' an export; whether its
-- receivables are required, 2 not allowed; an ICMS transfer note) and of the company's
-- parameters (the species of its notes and the series and species of the rural producer's
-- outbound NF-e).
ALTER TABLE korva_ven.categoria_pedido ADD (
  sub_operacao               VARCHAR2(3),
  obrigatorio_titulo_receber NUMBER(1),
  nota_transferencia_icms    NUMBER(1)
);

ALTER TABLE korva_ven.parametros ADD (
  especie                        VARCHAR2(10),
  serie_nfe_sai_produtor_rural   VARCHAR2(5),
  especie_nfe_sai_produtor_rural VARCHAR2(10)
);

-- ---------------------------------------------------------------------------------------------
-- Sales orders as the order list and the order detail keep them.

-- The order header: price table and payment condition (keys derived from the number and code
-- typed), header discounts in percent, the customer's own order number, who typed it and how it
-- came in (forma_pedido), market ('I' internal), place in its load list, sales region, delivery,
-- freight ('C'/'F' by the NF-e freight modality, its value and whether it is charged to the
-- customer), delivery place, commercial section, platform order, sales team, SEFAZ states of the
-- customer and of the remittance customer ('N' consult failed, 'H' enabled, 'B' not enabled,
-- 'F' enabled by the user), export port, remittance customer, origin ('R' re-invoicing),
-- commercial-agreement discount, reserved note number and series, return note, planned quantity
-- of a mix order, closing (fechado 1), store-network distribution, and the columns the closing,
-- the card payment and the cancellation maintain.
ALTER TABLE korva_ven.pedido ADD (
  sequencial_tabela_preco        NUMBER(10),
  sequencial_condicao_pagamento  NUMBER(10),
  data_chegada                   DATE,
  desconto_promocional           NUMBER(15,6),
  desconto_concedido             NUMBER(15,6),
  desconto_duplicata             NUMBER(15,6),
  desconto_especial              NUMBER(15,6),
  pedido_cliente                 VARCHAR2(30),
  usuario_digitacao              VARCHAR2(30),
  forma_pedido                   VARCHAR2(1),
  mercado                        VARCHAR2(1),
  ordem_carregamento             NUMBER(5),
  sequencial_regiao_venda        NUMBER(10),
  data_cancelamento              DATE,
  data_entrega                   DATE,
  tipo_frete                     VARCHAR2(1),
  sequencial_local_entrega       NUMBER(10),
  id_secao_comercial             NUMBER(10),
  pedido_plataforma              NUMBER(1),
  id_equipe_venda                NUMBER(10),
  valor_frete                    NUMBER(15,2),
  situacao_sintegra              VARCHAR2(1),
  sequencial_porto               NUMBER(10),
  codigo_cliente_remessa         NUMBER(10),
  origem                         VARCHAR2(1),
  condicao_desconto_valor        NUMBER(15,4),
  condicao_desconto_acrescer     NUMBER(15,4),
  data_embarque                  DATE,
  numero_reservado_nota          NUMBER(10),
  nota_devolucao                 NUMBER(10),
  obs_cont                       VARCHAR2(4000),
  serie_reservado_nota           VARCHAR2(5),
  quantidade_prevista            NUMBER(15,3),
  fechado                        NUMBER(1),
  distribuicao_rede              NUMBER(1),
  codigo_modalidade_frete        NUMBER(1),
  cobrar_frete_venda             NUMBER(1),
  situacao_sefaz_remessa         VARCHAR2(1),
  comissao                       NUMBER(7,4),
  sequencial_cota                NUMBER(10),
  sequencial_redespacho          NUMBER(10),
  preferencia_faturamento        NUMBER(3),
  codigo_natureza_operacao       NUMBER(6,1),
  codigo_natureza_remessa        NUMBER(6,1),
  sequencial_setor_venda         NUMBER(10),
  data_criacao                   DATE,
  revalidar_pedido               NUMBER(1),
  sequencial_pedido_origem       NUMBER(10),
  cartao_situacao                VARCHAR2(1),
  sequencial_motivo_cancelamento NUMBER(10)
);

-- The order's remarks (edited apart from the header; observacao_nota is above).
ALTER TABLE korva_ven.pedido ADD (
  observacao              VARCHAR2(4000),
  observacao_corpo_nota   VARCHAR2(4000),
  observacao_certificado  VARCHAR2(4000),
  observacao_frete        VARCHAR2(4000),
  observacao_pedido       VARCHAR2(4000),
  observacao_nota_remessa VARCHAR2(4000)
);

CREATE SEQUENCE korva_ven.sq_pedido START WITH 1 INCREMENT BY 1 NOCACHE;

-- The load list an order was on before its load list was grouped into another.
ALTER TABLE korva_ven.pedido ADD sequencial_romaneio_anterior NUMBER(10);

-- Items as the order's value reads them: unit price and quantity shipped.
ALTER TABLE korva_ven.item_pedido ADD (
  valor_unitario      NUMBER(15,4),
  quantidade_expedido NUMBER(15,3)
);

-- Products: tipo_unidade 'U' sold by the unit (else by weight), the units of measure and of
-- weight, net and average stock weight of a unit, and the product's ICMS group.
ALTER TABLE korva_ven.produto ADD (
  tipo_unidade          VARCHAR2(1),
  codigo_unidade_medida VARCHAR2(6),
  codigo_unidade_peso   VARCHAR2(6),
  peso_liquido          NUMBER(15,3),
  peso_medio_estoque    NUMBER(15,3),
  id_grupo_icms         NUMBER(10)
);

-- ICMS groups of products, and the categories and destinations (region codes of the states,
-- korva_mat.estado.codigo_regiao_uf) each group is configured for.
CREATE TABLE korva_ven.grupo_icms (
  id_grupo_icms     NUMBER(10) NOT NULL,
  codigo_grupo_icms VARCHAR2(10),
  descricao         VARCHAR2(60),
  CONSTRAINT pk_grupo_icms PRIMARY KEY (id_grupo_icms)
);

CREATE TABLE korva_ven.item_grupo_icms (
  id_grupo_icms               NUMBER(10) NOT NULL,
  destino                     VARCHAR2(10),
  sequencial_categoria_pedido NUMBER(10)
);

-- Order categories: active (0 deactivated), categories that return goods processed for their
-- owner, whether the category is limited to the companies listed for it (permissao_empresa 1),
-- whether its entries generate a consistency check, and whether it blocks orders over the
-- customer's credit limit.
ALTER TABLE korva_ven.categoria_pedido ADD (
  ativa                     NUMBER(1),
  retorno_benef_terceiro    NUMBER(1),
  permissao_empresa         NUMBER(1),
  gera_consistencia_entrada NUMBER(1),
  bloqueio_por_limite       NUMBER(1)
);

-- The agents, customers and companies an order category may be used by.
CREATE TABLE korva_ven.categoria_pedido_representante (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  codigo_representante        NUMBER(10) NOT NULL
);

CREATE TABLE korva_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  codigo_cliente              NUMBER(10) NOT NULL
);

CREATE TABLE korva_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido NUMBER(10) NOT NULL,
  codigo_empresa              NUMBER(6) NOT NULL
);

-- Sales teams (code as typed), the users who type orders for each (visualiza_pedido_equipe 1:
-- the user sees the team's orders, not only his own) and the agents who are members.
CREATE TABLE korva_ven.equipe_venda (
  id_equipe_venda     NUMBER(10) NOT NULL,
  codigo_equipe_venda VARCHAR2(10),
  descricao           VARCHAR2(60),
  CONSTRAINT pk_equipe_venda PRIMARY KEY (id_equipe_venda)
);

CREATE TABLE korva_ven.equipe_venda_usuario (
  id_equipe_venda         NUMBER(10) NOT NULL,
  username                VARCHAR2(30) NOT NULL,
  visualiza_pedido_equipe NUMBER(1)
);

CREATE TABLE korva_ven.equipe_venda_membro (
  id_equipe_venda      NUMBER(10) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL
);

-- Price tables: the number users type (numero_tabela, unique per company when the tables are
-- decentralised), the price type ('CA' prices per payment condition of the table, 'CO' per
-- condition of each item, 'UN' one price for every condition), the negotiated-quantity settings
-- of mix tables; their state history (situacao 'B' blocked) and the agents and customers each
-- table is linked to; the conditions of a 'CA' table and the item prices.
CREATE TABLE korva_ven.tabela_preco (
  sequencial_tabela_preco  NUMBER(10) NOT NULL,
  numero_tabela            VARCHAR2(10),
  codigo_empresa           NUMBER(6),
  descricao                VARCHAR2(60),
  tipo_preco               VARCHAR2(2),
  variacao_unidade_vendida NUMBER(1),
  tipo_qtde_negociada      VARCHAR2(1),
  CONSTRAINT pk_tabela_preco PRIMARY KEY (sequencial_tabela_preco)
);

CREATE TABLE korva_ven.ocorrencia_tabela_preco (
  sequencial_tabela_preco NUMBER(10) NOT NULL,
  data                    DATE,
  situacao                VARCHAR2(1)
);

CREATE TABLE korva_ven.tabela_preco_representante (
  sequencial_tabela_preco NUMBER(10) NOT NULL,
  codigo_representante    NUMBER(10) NOT NULL
);

CREATE TABLE korva_ven.tabela_preco_condicao (
  sequencial_tabela_preco       NUMBER(10) NOT NULL,
  sequencial_condicao_pagamento NUMBER(10) NOT NULL
);

CREATE TABLE korva_ven.item_preco (
  sequencial_tabela_preco       NUMBER(10) NOT NULL,
  sequencial_produto            NUMBER(10),
  sequencial_condicao_pagamento NUMBER(10),
  preco                         NUMBER(15,4)
);

-- Instalments of a payment condition (days after emission).
CREATE TABLE korva_ven.parcela_condicao (
  sequencial_condicao_pagamento NUMBER(10) NOT NULL,
  numero                        NUMBER(3),
  dias                          NUMBER(5)
);

-- Commercial sections a customer buys under.
CREATE TABLE korva_ven.secao_comercial_cliente (
  id_secao_comercial NUMBER(10) NOT NULL,
  codigo_cliente     NUMBER(10) NOT NULL
);

-- The company's order parameters read by the order list: loading order, credit limit over the
-- replication, SEFAZ consults, freight on orders, the delivery limit in days (calendar 'C' or
-- business 'U'), decentralised price tables, how orders are organised (filtro_digitacao_pedido
-- 'R' by region, 'E' by sales team), load-list freight check, commission per item, automatic
-- cuts, data-export layout, pending-order and future-delivery warnings, automatic cancellation,
-- where the collection species is looked for, the default species, items below the table,
-- remark switches, reserved stock, where an order category must be linked
-- (filtro_categoria_pedido 0 agent, 1 customer, 2 and 3 either) and the order key sequence.
ALTER TABLE korva_ven.parametros ADD (
  utiliza_ordem_carregamento    NUMBER(1),
  utiliza_limite_credito_rpl    NUMBER(1),
  consulta_sintegra             NUMBER(1),
  consulta_sintegra_marchant    NUMBER(1),
  utiliza_frete_pedido          NUMBER(1),
  dias_maximo_entrega           NUMBER(5),
  tabela_preco_descentralizada  NUMBER(1),
  filtro_digitacao_pedido       VARCHAR2(1),
  validar_tipo_frete_romaneio   NUMBER(1),
  altera_comissao_item_pedido   NUMBER(1),
  corte_automatico_pedido       NUMBER(1),
  layout_exportacao_dados       NUMBER(3),
  emitir_alerta_pedido_pendente NUMBER(1),
  emitir_alert_pedido_dt_futura NUMBER(1),
  cancelar_aut_pedidos          NUMBER(1),
  busca_especie_cobranca_venda  NUMBER(1),
  id_especie_cobranca_padrao    NUMBER(10),
  item_pedido_abaixo_tabela     NUMBER(1),
  tipo_dias_maximo_entrega      VARCHAR2(1),
  ped_exibir_obs_corpo          NUMBER(1),
  utiliza_estoque_reservado     NUMBER(1),
  ped_exibir_obs_faturamento    NUMBER(1),
  filtro_categoria_pedido       NUMBER(1),
  sq_pedido                     VARCHAR2(60)
);

-- Items of an invoiced note as the note detail shows and corrects them: the unit value, its
-- discount percentage, the stored item total, the nature of operation, the ICMS situation, NCM
-- and the ICMS and IPI of the item.
ALTER TABLE korva_ven.item_saida_produto ADD (
  valor_unitario            NUMBER(15,4),
  tipo_unidade              VARCHAR2(1),
  desconto                  NUMBER(7,2),
  total_item                NUMBER(15,2),
  codigo_natureza_operacao  NUMBER(6,1),
  codigo_situacao_tributaria VARCHAR2(3),
  ncm                       VARCHAR2(10),
  aliquota_icms             NUMBER(7,2),
  valor_icms                NUMBER(15,2),
  aliquota_ipi              NUMBER(7,2),
  valor_ipi                 NUMBER(15,2)
);

-- The lots an invoiced item was weighed in.
CREATE TABLE korva_ven.item_saida_produto_lote (
  id_item_saida_produto_lote NUMBER(10) NOT NULL,
  id_item_saida_produto      NUMBER(10) NOT NULL,
  peso                       NUMBER(15,3),
  CONSTRAINT pk_item_saida_produto_lote PRIMARY KEY (id_item_saida_produto_lote)
);

-- The description a product is invoiced under, when it differs from its own.
ALTER TABLE korva_ven.produto ADD descricao_faturamento VARCHAR2(120);

-- Kinds of entity relationship (codigo 5 and 9 mark rural producers) and the relationships of
-- clients.
CREATE TABLE korva_ven.tipo_entidade (
  id_tipo_entidade NUMBER(10) NOT NULL,
  codigo           NUMBER(5),
  descricao        VARCHAR2(60),
  CONSTRAINT pk_tipo_entidade PRIMARY KEY (id_tipo_entidade)
);
CREATE TABLE korva_ven.relacionamento_entidade (
  id_relacionamento_entidade NUMBER(10) NOT NULL,
  id_tipo_entidade           NUMBER(10) NOT NULL,
  codigo_cliente             NUMBER(10),
  CONSTRAINT pk_relacionamento_entidade PRIMARY KEY (id_relacionamento_entidade)
);

-- Order categories of manual invoices: a series of their own (utiliza_serie_especifica 1 with
-- serie_especifica and especie_especifica), whether manual invoices may use them
-- (permite_nota_avulsa 1), whether the note refers to a fiscal coupon or to other electronic
-- documents, and whether it carries third parties' service orders and containers.
ALTER TABLE korva_ven.categoria_pedido ADD (
  utiliza_serie_especifica  NUMBER(1),
  serie_especifica          VARCHAR2(3),
  especie_especifica        VARCHAR2(5),
  permite_nota_avulsa       NUMBER(1),
  cupom_fiscal_referenciado NUMBER(1),
  informar_ref_nfe          NUMBER(1),
  informar_os_terceiro      NUMBER(1)
);

-- Species and series of the company's electronic service notes, and whether the manual invoice
-- shows its order (1 shows, 0 hides).
ALTER TABLE korva_ven.parametros ADD (
  especie_nfse               VARCHAR2(5),
  serie_nfse                 VARCHAR2(3),
  exibir_pedido_nota_avulsa  NUMBER(1)
);

-- The entity a relationship belongs to (rural producers are entities related with type 5 or 9).
ALTER TABLE korva_ven.relacionamento_entidade ADD id_entidade NUMBER(10);

-- Entities as the search dialogs list them: every entity with its name and CNPJ or CPF.
CREATE VIEW korva_ven.v_entidade AS
  SELECT id_entidade, razao_social nome, ativa, cpf_cnpj FROM korva_ven.entidade;

-- Rural properties with their producer's entity, state registration and address, as the manual
-- invoice's search lists them.
CREATE OR REPLACE VIEW korva_ven.v_propriedade_rural AS
  SELECT id_propriedade_rural, nome descricao, nome, inscricao_produtor inscricao,
         endereco || ' ' || numero endereco, id_entidade
    FROM korva_pec.propriedade_rural;

-- Order categories of manual invoices: electronic service notes, items entered by their total
-- value (the unit price follows), fixed-asset movement and its operation ('B' write-off,
-- 'T' transfer, other: location).
ALTER TABLE korva_ven.categoria_pedido ADD (
  nota_servico_eletronica       NUMBER(1),
  lancar_item_valor_total       NUMBER(1),
  controle_patrimonial          NUMBER(1),
  operacao_controle_patrimonial VARCHAR2(1)
);

-- When the order's outbound note was printed on the paper form.
ALTER TABLE korva_ven.pedido ADD data_impressao_nota DATE;

-- The customers' current-account movements of outbound notes, by the document (note number)
-- they carry.
CREATE TABLE korva_ven.conta_corrente_entidade (
  id_conta_corrente_entidade NUMBER(10) NOT NULL,
  sequencial_nota_saida      NUMBER(10),
  documento                  VARCHAR2(30),
  valor                      NUMBER(15,2),
  CONSTRAINT pk_ven_conta_corrente_entidade PRIMARY KEY (id_conta_corrente_entidade)
);

-- The number of units in a product's box (1 or none: sold by the unit as the material).
ALTER TABLE korva_ven.produto ADD quantidade_caixa NUMBER(10);

-- Transport-management integration: the operation types a load can be sent with (the code the
-- service knows each by), the delivery sectors with their distance, and what a load list
-- carries for the service (transport type 'PR' own, operation type, odometer, delivery sector).
CREATE TABLE korva_ven.tipo_operacao_transp (
  id_tipo_operacao_transp    NUMBER(10) NOT NULL,
  descricao                  VARCHAR2(100),
  codigo_integracao_multicte VARCHAR2(50),
  CONSTRAINT pk_tipo_operacao_transp PRIMARY KEY (id_tipo_operacao_transp)
);

CREATE TABLE korva_ven.setor_entrega (
  sequencial_setor_entrega NUMBER(10) NOT NULL,
  descricao                VARCHAR2(100),
  distancia_km             NUMBER(15,3),
  CONSTRAINT pk_setor_entrega PRIMARY KEY (sequencial_setor_entrega)
);

ALTER TABLE korva_ven.romaneio ADD (
  tipo_transporte          VARCHAR2(2),
  id_tipo_operacao_transp  NUMBER(10),
  km_inicial               NUMBER(15,3),
  km_final                 NUMBER(15,3),
  sequencial_setor_entrega NUMBER(10)
);

-- Registrations of a load list at the transport-management service; a cancelled one stays as
-- history.
CREATE TABLE korva_ven.romaneio_multicte (
  id_romaneio_multicte         NUMBER(10) NOT NULL,
  sequencial_romaneio          NUMBER(10),
  protocolo_integracao         NUMBER(10),
  situacao_carga_multicte      VARCHAR2(50),
  mdfe_numero                  NUMBER(10),
  mdfe_serie                   NUMBER(5),
  mdfe_chave_acesso            VARCHAR2(44),
  mdfe_data_emissao            DATE,
  mdfe_situacao                VARCHAR2(1),
  mdfe_pdf                     BLOB,
  data_cancelamento            DATE,
  motivo_cancelamento          VARCHAR2(255),
  motivo_rejeicao_cancelamento VARCHAR2(500),
  situacao_cancelamento        VARCHAR2(1),
  usuario_cancelamento         VARCHAR2(30),
  CONSTRAINT pk_romaneio_multicte PRIMARY KEY (id_romaneio_multicte)
);

CREATE SEQUENCE korva_ven.sq_romaneio_multicte START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_ven.sq_item_multicte START WITH 1 INCREMENT BY 1 NOCACHE;

-- One order of a registered load list: its protocols, the NF-e hand-over and its CT-e.
ALTER TABLE korva_ven.item_multicte ADD (
  sequencial_pedido          NUMBER(10),
  integrado                  NUMBER(1),
  protocolo_integracao       NUMBER(10),
  protocolo_integracao_carga NUMBER(10),
  token_nf                   VARCHAR2(100),
  cte_serie                  NUMBER(5),
  cte_data_emissao           DATE,
  cte_situacao               VARCHAR2(1),
  cte_xml                    CLOB,
  cte_pdf                    BLOB,
  cte_log_erros              CLOB,
  cte_finalizado             NUMBER(1)
);

-- The company's branch code at the transport-management service and the API row it is reached by.
ALTER TABLE korva_ven.parametros ADD (
  codigo_filial_integ_multi_cte NUMBER(10),
  id_integracao_api_multi_cte   NUMBER(10)
);

-- Order entry: the segmented stock quota switch and the credit-analysis control (a user may ask
-- for a credit analysis when his permission row for the company has solicitar_credito 1).
ALTER TABLE korva_ven.parametros ADD (
  cota_estoque_segmentar        VARCHAR2(1),
  ativar_controle_anali_credito NUMBER(1)
);

CREATE TABLE korva_ven.permissao_analise_credito (
  codigo_empresa    NUMBER(6) NOT NULL,
  usuario           VARCHAR2(30) NOT NULL,
  solicitar_credito NUMBER(1)
);

-- Products: comestivel 1 for an edible product (its transit guides and certificates print on
-- the edible forms).
ALTER TABLE korva_ven.produto ADD comestivel NUMBER(1);

-- An entity's trade name.
ALTER TABLE korva_ven.entidade ADD fantasia VARCHAR2(100);

-- Entities as the order and receivable searches list them, with their code, trade name and
-- document besides their name.
CREATE OR REPLACE VIEW korva_ven.v_entidade AS
  SELECT id_entidade, razao_social nome, ativa, codigo_entidade, fantasia, cpf_cnpj FROM korva_ven.entidade;

-- The trailer plates of a load list.
ALTER TABLE korva_ven.romaneio ADD (
  placa_reboque1 VARCHAR2(10),
  placa_reboque2 VARCHAR2(10)
);

-- How a company imports the CT-e of its loads: entry category, complement category, ledger
-- account and cost object.
ALTER TABLE korva_ven.parametros ADD (
  multicte_categoria      NUMBER(10),
  multicte_comp_categoria NUMBER(10),
  multicte_conta_contabil NUMBER(10),
  multicte_objeto_custo   NUMBER(10)
);

-- A carrier's national road-carrier registration and whether its freight payment is released.
ALTER TABLE korva_ven.transportadora ADD (
  rntrc               VARCHAR2(20),
  liberacao_pagamento NUMBER(1)
);

-- How a product is kept (its description reads "RESFRIADO", "CONGELADO", ...).
CREATE TABLE korva_ven.tipo_conservacao (
  id_tipo_conservacao NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_tipo_conservacao PRIMARY KEY (id_tipo_conservacao)
);

ALTER TABLE korva_ven.produto ADD id_tipo_conservacao NUMBER(10);

-- The order's card payment link at the checkout API and the checkout order number of its paid
-- link; data_alteracao stamps the last change of the card state.
ALTER TABLE korva_ven.pedido ADD (
  id_link           VARCHAR2(100),
  url_link          VARCHAR2(500),
  order_number_link VARCHAR2(100),
  data_alteracao    DATE
);

-- One row per recorded event of an order's card transaction (operacao A pre-authorisation,
-- C cancellation, P pre-authorisation check, F invoicing check, V capture; status 1 to 8).
CREATE TABLE korva_ven.historico_transacao_cartao (
  id_historico_transacao_cartao NUMBER(10) NOT NULL,
  sequencial_pedido             NUMBER(10),
  operacao                      VARCHAR2(1),
  data                          DATE,
  data_evento                   DATE,
  vigencia_autorizacao          DATE,
  valor                         NUMBER(15,2),
  status                        NUMBER(2),
  bandeira                      VARCHAR2(50),
  codigo_autorizacao            VARCHAR2(50),
  link_preautorizacao           VARCHAR2(500),
  motivo                        VARCHAR2(20),
  CONSTRAINT pk_historico_transacao_cartao PRIMARY KEY (id_historico_transacao_cartao)
);

CREATE SEQUENCE korva_ven.sq_historico_transacao_cartao START WITH 1 INCREMENT BY 1 NOCACHE;

-- Load-list assembly: who assembles the list (usuario_visto), whether it was sent to expedition
-- (expedido 1; 0 while it is being assembled, which a new load list is), its sales region and
-- cost object; who let an order into a load list and when; the company's default freight
-- modality; the cost object of an order category.
ALTER TABLE korva_ven.romaneio ADD (
  usuario_visto           VARCHAR2(30),
  expedido                NUMBER(1) DEFAULT 0,
  sequencial_regiao_venda NUMBER(10),
  codigo_objeto_custo     NUMBER(10)
);

ALTER TABLE korva_ven.pedido ADD (
  usuario_inclusao_romaneio VARCHAR2(30),
  data_inclusao_romaneio    DATE
);

ALTER TABLE korva_ven.parametros ADD frete_padrao NUMBER(1);

ALTER TABLE korva_ven.categoria_pedido ADD codigo_objeto_custo NUMBER(10);

-- The fiscal classification of a product.
ALTER TABLE korva_ven.produto ADD id_classificacao_fiscal NUMBER(10);

-- An order's state at the route planner: situacao_integracao 'P' pending (also when null),
-- 'E' sent, 'R' routed.
CREATE TABLE korva_ven.pedido_integracao (
  sequencial_pedido   NUMBER(10) NOT NULL,
  situacao_integracao VARCHAR2(1)
);

-- Meanings of the checkout API's response codes, shown beside an order's card-transaction events.
CREATE TABLE korva_ven.motivo_autorizacao_pagamento (
  codigo_resposta VARCHAR2(20) NOT NULL,
  significado     VARCHAR2(4000),
  CONSTRAINT pk_motivo_autorizacao_pagamento PRIMARY KEY (codigo_resposta)
);

-- Product lines released to an agent (desconto <> 0: the agent may give a discount on the line),
-- the product's line and default shipping mode ('L' reader, 'B' manual), the item's unit type
-- ('U' unit, 'P' weight; stored as 'UN'/'KG'), and who may change an item's shipping mode where
-- the company locks it (bloqueia_forma_expedicao 1).
CREATE TABLE korva_ven.linha_representante (
  sequencial_linha     NUMBER(10) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL,
  desconto             NUMBER(1)
);

ALTER TABLE korva_ven.produto ADD (
  sequencial_linha       NUMBER(10),
  forma_expedicao_padrao VARCHAR2(1)
);

ALTER TABLE korva_ven.item_pedido ADD (
  tipo_unidade_medida VARCHAR2(2),
  desconto            NUMBER(7,4)
);

ALTER TABLE korva_ven.parametros ADD bloqueia_forma_expedicao NUMBER(1);
ALTER TABLE korva_ven.pedido ADD bloqueia_forma_expedicao NUMBER(1);

CREATE TABLE korva_ven.usuario_forma_expedicao (
  codigo_empresa NUMBER(6) NOT NULL,
  usuario        VARCHAR2(30) NOT NULL
);

-- The product's ICMS group and its fiscal classification as printed, and the tax observation an
-- ICMS group row prints on the notes whose items carry its tax situation.
ALTER TABLE korva_ven.produto ADD (
  sequencial_grupo_icms NUMBER(10),
  classificacao_fiscal  VARCHAR2(20)
);
ALTER TABLE korva_ven.item_grupo_icms ADD (
  codigo_situacao_tributaria VARCHAR2(3),
  observacao                 VARCHAR2(4000)
);

-- 1: one weighing may be tied to several load lists.
ALTER TABLE korva_ven.parametros ADD permite_pesagem_mult_romaneio NUMBER(1);

-- Order items as the order detail writes them: the item's own price table, the FIFO campaign,
-- the table and minimum prices and negotiated minimum weight fixed when the item was priced, the
-- quantity in the product's own unit, and the customer's own item and product references.
ALTER TABLE korva_ven.item_pedido ADD (
  sequencial_tabela_preco    NUMBER(10),
  id_campanha_fifo           NUMBER(10),
  valor_unitario_tabela      NUMBER(15,4),
  valor_unitario_minimo      NUMBER(15,4),
  peso_minimo_negociado      NUMBER(15,3),
  quantidade_auxiliar        NUMBER(15,3),
  codigo_item_pedido_cliente VARCHAR2(30),
  codigo_produto_cliente     VARCHAR2(60)
);
CREATE SEQUENCE korva_ven.sq_item_pedido START WITH 1 INCREMENT BY 1 NOCACHE;

-- Keys of new e-mail addresses of entities.
CREATE SEQUENCE korva_ven.sq_entidade_email START WITH 1 INCREMENT BY 1 NOCACHE;

-- Boleto parameters of a company: the smallest boleto, the additional fee and whether the
-- collection-instruction rebate is printed on the boleto (desconto_abatimento_boleto 1).
ALTER TABLE korva_ven.parametros ADD (
  valor_minimo_boleto        NUMBER(15,2),
  taxa_adicional             NUMBER(15,2),
  desconto_abatimento_boleto NUMBER(1)
);

-- Product lines and their shipping place (local_embarque 1 boxes, 2 hanging carcasses).
CREATE TABLE korva_ven.linha (
  sequencial_linha NUMBER(10) NOT NULL,
  descricao        VARCHAR2(60),
  local_embarque   NUMBER(1),
  CONSTRAINT pk_linha PRIMARY KEY (sequencial_linha)
);

-- What the manual-invoice item takes from a product: its nature ('S' a service), whether it
-- carries IPI, and the fuel data of single-phase taxation (mixture index, ANP product code).
ALTER TABLE korva_ven.produto ADD (
  natureza           VARCHAR2(1),
  tributa_ipi        NUMBER(1),
  indice_mistura     NUMBER(9,4),
  codigo_produto_anp VARCHAR2(20)
);

-- Export sales: whether a category sells goods bought for export (indirect export) and goods
-- remitted for lot formation; export-order items name the inbound note they export from.
ALTER TABLE korva_ven.categoria_pedido ADD (
  venda_exportacao_indireta NUMBER(1),
  venda_exportacao_lote     NUMBER(1)
);
ALTER TABLE korva_ven.item_pedido_exportacao ADD sequencial_nota_entrada NUMBER(10);

-- The rules of an ICMS group line (one per group, destination region, category and CST): the
-- situation, rate and reduction with their variants for final consumers and Simples Nacional
-- customers (used for the latter when possui_excec_simples_nacional is 1), deferral variants,
-- whether IPI joins the ICMS base, the interstate-difference rates and how the difference is
-- computed for a final consumer that is a contributor (forma_difal_consumidor_final 'U' single
-- base, 'D' double base, 'N' none), the poverty fund ('G' the line's own rate, else the rate per
-- state of korva_ven.aliquota_fundo_pobreza), substitution rates, the ad-rem rates of
-- single-phase fuel taxation, the rules that take ICMS and the poverty fund off the PIS and
-- COFINS bases, and the line's CFOP.
ALTER TABLE korva_ven.item_grupo_icms ADD (
  sequencial_item_grupo_icms      NUMBER(10),
  aliquota                        NUMBER(9,4),
  reducao                         NUMBER(9,4),
  cst_consumidor_final            VARCHAR2(3),
  aliquota_consumidor_final       NUMBER(9,4),
  reducao_consumidor_final        NUMBER(9,4),
  possui_excec_simples_nacional   NUMBER(1),
  cst_simples_nacional            VARCHAR2(3),
  aliquota_simples_nacional       NUMBER(9,4),
  reducao_simples_nacional        NUMBER(9,4),
  icms_diferido                   NUMBER(9,4),
  icms_diferido_simples_nacional  NUMBER(9,4),
  icms_diferido_consumidor_final  NUMBER(9,4),
  agregar_ipi_icms                NUMBER(1),
  iva_inciso                      VARCHAR2(20),
  aliquota_interna_dest_difal     NUMBER(9,4),
  aliq_int_reducao_dest_difal     NUMBER(9,4),
  forma_difal_consumidor_final    VARCHAR2(1),
  tipo_fundo_pobreza_difal        VARCHAR2(1),
  aliquota_fundo_pobreza_difal    NUMBER(9,4),
  reducao_substituicao            NUMBER(9,4),
  icms_interno                    NUMBER(9,4),
  adremicmsreten                  NUMBER(15,4),
  adremicmsret                    NUMBER(15,4),
  motredadrem                     NUMBER(2),
  aliquota_destino                NUMBER(9,4),
  possui_excecao_base_pis_cofins  NUMBER(1),
  deduz_icms_base_pis             NUMBER(1),
  deduz_icms_base_cofins          NUMBER(1),
  deduz_fecp_base_pis             NUMBER(1),
  deduz_fecp_base_cofins          NUMBER(1),
  codigo_natureza_operacao        NUMBER(6)
);

-- Fiscal benefits of an ICMS group line: 'CP' presumed credit of a company (rate, cost rate,
-- retention and whether it makes a payable, the state, the adjustment codes, history and
-- observation of the tax books) and 'ID' ICMS relief (relief rate, resolution-33 flag, benefit
-- rate and reduction, adjustment code).
CREATE TABLE korva_ven.grupo_icms_beneficio_fiscal (
  sequencial_item_grupo_icms  NUMBER(10) NOT NULL,
  beneficio_fiscal            VARCHAR2(2) NOT NULL,
  codigo_empresa              NUMBER(6),
  uf                          VARCHAR2(2),
  aliquota_desoneracao        NUMBER(9,4),
  possui_resolucao_sefaz_33   NUMBER(1),
  aliquota_beneficio_fiscal   NUMBER(9,4),
  reducao_beneficio_fiscal    NUMBER(9,4),
  aliquota_credito_presumido  NUMBER(9,4),
  aliquota_custo_icms         NUMBER(9,4),
  aliquota_retencao           NUMBER(9,4),
  gerar_titulo_pagar_retencao NUMBER(1),
  codigo_ajuste               VARCHAR2(20),
  codigo_ajuste_apuracao      VARCHAR2(20),
  id_historico_icms           NUMBER(10),
  observacao                  VARCHAR2(400)
);

-- The poverty-fund rate of a destination state for a fiscal classification.
CREATE TABLE korva_ven.aliquota_fundo_pobreza (
  uf                       VARCHAR2(2) NOT NULL,
  id_classificacao_fiscal  NUMBER(10) NOT NULL,
  percentual_fundo_pobreza NUMBER(9,4)
);

-- The fuel origin of products: tributacao_monofasica 1 for a fuel taxed once in the chain, by
-- kind of origin ('P' product).
CREATE TABLE korva_ven.produto_origem_combustivel (
  sequencial_produto    NUMBER(10) NOT NULL,
  tipo                  VARCHAR2(1) NOT NULL,
  tributacao_monofasica NUMBER(1)
);

-- Whether an ICMS group item of destination-state region (destino) and tax situation '060' calls
-- for the ICMS-ST withheld earlier to be computed on the outbound note (1).
ALTER TABLE korva_ven.item_grupo_icms ADD calcula_icmsst_retido_ant NUMBER(1);

-- Customers' invoicing files: the export routine (comando, an export name of the library) that
-- writes an order's file, and the files of invoiced orders waiting to be sent (situacao_envio 0).
CREATE TABLE korva_ven.arquivo_faturamento (
  id_arquivo_faturamento NUMBER(10) NOT NULL,
  descricao              VARCHAR2(60),
  comando                VARCHAR2(100),
  CONSTRAINT pk_arquivo_faturamento PRIMARY KEY (id_arquivo_faturamento)
);

CREATE TABLE korva_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento NUMBER(10) NOT NULL,
  sequencial_pedido            NUMBER(10),
  nome_arquivo                 VARCHAR2(200),
  situacao_envio               NUMBER(1),
  CONSTRAINT pk_envio_arquivo_faturamento PRIMARY KEY (id_envio_arquivo_faturamento)
);

-- Product current accounts: stock of a product held for a customer, drawn on by the items of
-- orders (item_pedido.seq_conta_corrente_entrada); each names its product, material, EFD item
-- type and entry lot.
CREATE TABLE korva_ven.conta_corrente_produto (
  seq_conta_corrente   NUMBER(10) NOT NULL,
  sequencial_produto   NUMBER(10),
  codigo_material      NUMBER(10),
  codigo_tipo_item_efd VARCHAR2(2),
  id_lote_entrada      NUMBER(10),
  CONSTRAINT pk_conta_corrente_produto PRIMARY KEY (seq_conta_corrente)
);

ALTER TABLE korva_ven.item_pedido ADD seq_conta_corrente_entrada NUMBER(10);

-- Butcher distribution: the end customer of a head, its payment condition and collection kind;
-- each item's key, unit price and weight.
ALTER TABLE korva_ven.distribuicao_marchant ADD (
  codigo_cliente                NUMBER(10),
  sequencial_condicao_pagamento NUMBER(10),
  id_especie_cobranca           NUMBER(10)
);

ALTER TABLE korva_ven.distribuicao_marchant_item ADD (
  id_distribuicao_marchant_item NUMBER(10),
  valor_unitario                NUMBER(15,4),
  peso_marchant                 NUMBER(15,3)
);

CREATE SEQUENCE korva_ven.sq_distribuicao_marchant START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_ven.sq_distribuicao_marchant_item START WITH 1 INCREMENT BY 1 NOCACHE;

-- Load-list freight and closing, as the load-list detail form edits them: the freight rate typed
-- or copied from the carrier's table (valor_frete_tabela), the carrier's extra charges, the
-- justification of values changed by hand, the freight closing stamp (data/usuario_fechamento_
-- frete), the delivery sector, the seal's time and the other transport columns the form saves,
-- the CT-e order, the route drawn by the route planner (polyline_roteirizador) and the storage
-- warehouse with its return note.
ALTER TABLE korva_ven.romaneio ADD (
  valor_frete_tabela            NUMBER(15,4),
  valor_descarga                NUMBER(15,2),
  valor_pedagio                 NUMBER(15,2),
  valor_seguro                  NUMBER(15,2),
  despesa_adicional_frete       NUMBER(15,2),
  justificativa_alteracao_frete VARCHAR2(4000),
  pagar_entrega                 NUMBER(1),
  pagar_descarga                NUMBER(1),
  usuario_fechamento_frete      VARCHAR2(30),
  id_setor_entrega              NUMBER(10),
  horario_lacre                 VARCHAR2(8),
  numero_certificado            VARCHAR2(60),
  quantidade_gancheira          NUMBER(10),
  codigo_entregador             NUMBER(10),
  codigo_entregador2            NUMBER(10),
  numero_container              VARCHAR2(30),
  numero_lacre_agencia          VARCHAR2(60),
  placa_carreta                 VARCHAR2(8),
  placa_carreta2                VARCHAR2(8),
  carregamento                  VARCHAR2(60),
  id_cte_pedido                 NUMBER(10),
  selo_fiscal_numero            VARCHAR2(20),
  selo_fiscal_digito            VARCHAR2(2),
  selo_fiscal_serie             VARCHAR2(5),
  sequencial_nota_entrada       NUMBER(10),
  lacre_navio                   VARCHAR2(60),
  lacre_inspecao                VARCHAR2(60),
  sq_produto_predominante       NUMBER(10),
  tipo_carga                    VARCHAR2(2),
  cep_inicial                   VARCHAR2(9),
  cep_final                     VARCHAR2(9),
  polyline_roteirizador         VARCHAR2(4000),
  id_armazem_exportacao         NUMBER(10)
);

-- The delivery sector as the load-list forms address it: its key and the code the user types.
ALTER TABLE korva_ven.setor_entrega ADD (
  id_setor_entrega     NUMBER(10),
  codigo_setor_entrega VARCHAR2(20)
);

-- An order's freight: what the carrier is paid (valor_frete_pagar), whether the order takes part
-- in the apportionment (rateio_frete, null read as 1), its additional expenses, the ICMS retained
-- on interstate freight (base, rate, value, CFOP, service value), the day it was invoiced and
-- where it was shipped from ('A' a storage warehouse).
ALTER TABLE korva_ven.pedido ADD (
  valor_frete_pagar            NUMBER(15,2),
  rateio_frete                 NUMBER(1),
  despesa_adicional            NUMBER(15,2),
  frete_valor_servico_retencao NUMBER(15,2),
  frete_base_icms_retencao     NUMBER(15,4),
  frete_aliquota_icms_retencao NUMBER(7,2),
  frete_valor_icms_retencao    NUMBER(15,2),
  frete_cfop_retencao          NUMBER(6),
  data_faturamento             DATE,
  local_expedicao              VARCHAR2(1)
);

-- Items shipped without reader: missing (cancelado 1, labelled 'CANCELADO'), the label, the
-- ordered quantity before the shipping changed it, and the product lot of export customers.
ALTER TABLE korva_ven.item_pedido ADD (
  cancelado           NUMBER(1),
  rotulo              VARCHAR2(60),
  quantidade_original NUMBER(15,3),
  numero_lote_produto VARCHAR2(30)
);

-- What an item's gross weight is made of when it was not weighed: the individual packaging
-- (weight x quantity), the packaging's own weight and the production tare; 'CCO' products
-- (bone-in carcasses) are weighed as they are. inf_peso_bruto_fecha_romaneio 1: the gross
-- weight is typed at the load list's closing.
ALTER TABLE korva_ven.produto ADD (
  tipo_classificacao            VARCHAR2(3),
  embalagem_individual          NUMBER(15,4),
  quantidade_embalagem          NUMBER(15,3),
  sequencial_embalagem          NUMBER(10),
  tara_producao                 NUMBER(15,4),
  inf_peso_bruto_fecha_romaneio NUMBER(1)
);
CREATE TABLE korva_ven.embalagem (
  sequencial_embalagem NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  peso                 NUMBER(15,4),
  CONSTRAINT pk_embalagem PRIMARY KEY (sequencial_embalagem)
);

-- The company's freight switches: automatic freight from the carrier's price table (1) or typed
-- rate apportioned by the server (0); ICMS retention on interstate freight with its default rate
-- and CFOP; the shipped quantity checked against the net weight at the closing; the weighing
-- required at shipping.
ALTER TABLE korva_ven.parametros ADD (
  calcula_frete_automatico     NUMBER(1),
  retencao_icms_frete          NUMBER(1),
  retencao_icms_frete_aliquota NUMBER(7,2),
  retencao_icms_frete_cfop     NUMBER(6),
  consiste_exped_peso_liquido  NUMBER(1),
  solicita_placa_expedicao     NUMBER(1)
);

-- The freight value agreed per container of an export order.
ALTER TABLE korva_ven.container ADD valor_frete NUMBER(15,4);

-- The carrier's CT-e generation (1: the load list needs a CT-e order) and cargo-manifest switch.
ALTER TABLE korva_ven.transportadora ADD (
  gerar_conhecimento_transporte NUMBER(1),
  mdfe_gerar                    NUMBER(1)
);

-- The carrier's freight settings per company: its calculation (direct and transshipment), which
-- charges apply and which the user may change, their values, discharge per tonne, delivery fee
-- per 1000 after a number of deliveries, and whether the vehicle's capacity is ignored for the
-- discharge.
CREATE TABLE korva_ven.transportadora_frete_venda (
  codigo_empresa              NUMBER(6) NOT NULL,
  sequencial_transportadora   NUMBER(10) NOT NULL,
  id_calculo_frete            NUMBER(10),
  id_calculo_transbordo       NUMBER(10),
  utiliza_despesas_pedagio    NUMBER(1),
  utiliza_despesas_seguro     NUMBER(1),
  utiliza_despesas_descarga   NUMBER(1),
  utiliza_despesas_adicionais NUMBER(1),
  permite_alterar_pedagio     NUMBER(1),
  permite_alterar_seguro      NUMBER(1),
  permite_alterar_descarga    NUMBER(1),
  permite_alterar_desp_adicio NUMBER(1),
  valor_pedagio               NUMBER(15,2),
  valor_seguro                NUMBER(15,2),
  valor_despesas_adicionais   NUMBER(15,2),
  valor_descarga_tonelada     NUMBER(15,2),
  valor_entrega               NUMBER(15,2),
  quantidade_entrega          NUMBER(6),
  desconsiderar_capacidade    NUMBER(1),
  CONSTRAINT pk_transportadora_frete_venda PRIMARY KEY (codigo_empresa, sequencial_transportadora)
);

-- Freight calculations (price tables) and their items per delivery sector (a null sector serves
-- every sector): the kind of value ('F' closed value, 'P' per kg, 'C' combined, 'K' kilogram
-- bands, 'M' kilometre bands, 'FB' bands with bonus), the value per fleet type, and the kilometre
-- and kilogram bands.
CREATE TABLE korva_ven.calculo_frete (
  id_calculo_frete NUMBER(10) NOT NULL,
  descricao        VARCHAR2(100),
  CONSTRAINT pk_calculo_frete PRIMARY KEY (id_calculo_frete)
);
CREATE TABLE korva_ven.preco_frete_destino_item (
  id_preco_frete_destino_item NUMBER(10) NOT NULL,
  id_calculo_frete            NUMBER(10) NOT NULL,
  id_setor_entrega            NUMBER(10),
  tipo_valor                  VARCHAR2(2),
  CONSTRAINT pk_preco_frete_destino_item PRIMARY KEY (id_preco_frete_destino_item)
);
CREATE TABLE korva_ven.preco_frete_destino_frota (
  id_preco_frete_destino_item NUMBER(10) NOT NULL,
  codigo_tipo                 NUMBER(10) NOT NULL,
  valor                       NUMBER(15,4)
);
CREATE TABLE korva_ven.preco_frete_faixa_km (
  id_preco_frete_destino_item NUMBER(10) NOT NULL,
  codigo_tipo                 NUMBER(10) NOT NULL,
  faixa_km_inicial            NUMBER(15,3),
  faixa_km_final              NUMBER(15,3),
  valor                       NUMBER(15,4),
  fator                       NUMBER(15,4),
  tipo                        VARCHAR2(1),
  valor_bonus_km              NUMBER(15,4),
  valor_bonus_km_peso         NUMBER(15,4),
  peso_maximo                 NUMBER(15,3)
);
CREATE TABLE korva_ven.preco_frete_faixa_kg (
  id_preco_frete_destino_item NUMBER(10) NOT NULL,
  faixa_kg_inicial            NUMBER(15,3),
  faixa_kg_final              NUMBER(15,3),
  valor                       NUMBER(15,4)
);

-- Storage warehouses of export load lists, each run by an entity (its administrator).
CREATE TABLE korva_ven.armazem_exportacao (
  id_armazem_exportacao NUMBER(10) NOT NULL,
  nome                  VARCHAR2(100),
  id_entidade           NUMBER(10),
  CONSTRAINT pk_armazem_exportacao PRIMARY KEY (id_armazem_exportacao)
);

-- The import layout (korva_ven.layout_imp_registro.id_layout_imp) of the physical-receipt return
-- file the warehouse sends back for the load lists it ships.
ALTER TABLE korva_ven.armazem_exportacao ADD id_layout_integracao_ret_fat NUMBER(10);

-- Import layouts of fixed-width text files: a layout's records and each record's fields, a field
-- being the text of a line at its 1-based start and length.
CREATE TABLE korva_ven.layout_imp_registro (
  id_layout_imp_registro NUMBER(10) NOT NULL,
  id_layout_imp          NUMBER(10) NOT NULL,
  descricao              VARCHAR2(100),
  CONSTRAINT pk_layout_imp_registro PRIMARY KEY (id_layout_imp_registro)
);
CREATE TABLE korva_ven.layout_imp_campo (
  id_layout_imp_campo    NUMBER(10) NOT NULL,
  id_layout_imp_registro NUMBER(10) NOT NULL,
  nome                   VARCHAR2(60),
  posicao_inicial        NUMBER(6),
  tamanho                NUMBER(6),
  CONSTRAINT pk_layout_imp_campo PRIMARY KEY (id_layout_imp_campo)
);

-- The lines of the storage return file being imported, as the client parsed them; private to
-- the session (the check of line 1 clears them).
CREATE GLOBAL TEMPORARY TABLE korva_ven.temp_remessa_armazenagem (
  codigo_produto    VARCHAR2(20),
  quantidade        NUMBER(15,3),
  unidade           VARCHAR2(10),
  peso              NUMBER(15,3),
  codigo_barras     VARCHAR2(60),
  carga             VARCHAR2(30),
  sequencial_pedido VARCHAR2(20),
  linha_entrega     VARCHAR2(30)
) ON COMMIT PRESERVE ROWS;

-- The boxes a storage return file's import wrote carry its load list, so that undoing the import
-- removes them alone.
ALTER TABLE korva_ven.item_pedido_lote ADD sequencial_romaneio_remessa NUMBER(10);
CREATE SEQUENCE korva_ven.sq_romaneio_divergencia START WITH 1 INCREMENT BY 1 NOCACHE;

-- The share of the customer's credit limit an order category tolerates above it.
ALTER TABLE korva_ven.categoria_pedido ADD tolerancia NUMBER(7,2);

-- The SEFAZ situation of an order's customer as the invoicing and the shipping checks found it
-- ('H' enabled, 'B' blocked, 'N' not verified).
ALTER TABLE korva_ven.pedido ADD (
  situacao_sefaz_faturamento VARCHAR2(1),
  situacao_sefaz_expedicao   VARCHAR2(1)
);

-- Products made of other products (a composite's children and how many of each go into one), the
-- product's gross weight and whether its load list weighs it by its children
-- (romaneio_composicao 1).
CREATE TABLE korva_ven.composicao (
  sequencial_produto       NUMBER(10) NOT NULL,
  sequencial_produto_filho NUMBER(10) NOT NULL,
  quantidade               NUMBER(15,3)
);

ALTER TABLE korva_ven.produto ADD (
  peso_bruto          NUMBER(15,3),
  romaneio_composicao NUMBER(1)
);

-- The crop an order item is sold for (agronomic prescriptions), how a product's quantity is
-- converted by its box quantity ('E' divided, otherwise multiplied), and whether a cancelled
-- order's note is to be generated again for printing.
ALTER TABLE korva_ven.item_pedido ADD id_cultura NUMBER(10);
ALTER TABLE korva_ven.produto ADD metodo_conversao_unidade VARCHAR2(1);
ALTER TABLE korva_ven.pedido ADD reimprimir_nota NUMBER(1);

-- The currency index of a price table (1 the national currency).
ALTER TABLE korva_ven.tabela_preco ADD codigo_indice NUMBER(10);

-- What the invoiced-notes editors and the print layouts read of outbound notes: the item's own
-- unit and measure kind ('U' unit, 'P' weight), tariff price, ICMS reduction and stock account;
-- a weighing lot's lot, box and production date; a product's export description,
-- packing weight, volume species and brand, remark and the PIS/COFINS and
-- ICMS retention settings of its unit product; an order lot's packing weight; the delivery places
-- of orders with the company's remark for them; the category's due mode ('A' on presentation),
-- SUFRAMA validation and fixed freight; the ICMS group's tax-substitution settings.
ALTER TABLE korva_ven.item_saida_produto ADD (
  tipo_unidade_medida       VARCHAR2(1),
  valor_unitario_pauta      NUMBER(15,4),
  aliquota_reducao          NUMBER(9,4),
  sequencial_conta_corrente NUMBER(10),
  codigo_unidade_medida     VARCHAR2(6)
);
ALTER TABLE korva_ven.item_saida_produto_lote ADD (
  id_lote       NUMBER(10),
  numero_caixa  NUMBER(10),
  data_producao DATE
);
ALTER TABLE korva_ven.produto ADD (
  descricao_exportacao    VARCHAR2(120),
  peso_embalagem          NUMBER(15,3),
  especie_volume          VARCHAR2(30),
  marca                   VARCHAR2(30),
  observacao              VARCHAR2(4000),
  substituicao_pis_cofins NUMBER(1),
  substituicao_retencao   NUMBER(1),
  valor_unitario_retencao NUMBER(15,4),
  aliquota_retencao       NUMBER(9,4)
);
ALTER TABLE korva_ven.item_pedido_lote ADD peso_embalagem NUMBER(15,3);
CREATE TABLE korva_ven.local_entrega (
  sequencial_local_entrega NUMBER(10) NOT NULL,
  nome                     VARCHAR2(100),
  endereco                 VARCHAR2(100),
  numero                   VARCHAR2(10),
  bairro                   VARCHAR2(60),
  cidade                   VARCHAR2(60),
  cep                      VARCHAR2(10),
  uf                       VARCHAR2(2),
  CONSTRAINT pk_local_entrega PRIMARY KEY (sequencial_local_entrega)
);
ALTER TABLE korva_ven.parametros ADD observacao_local_entrega VARCHAR2(200);
ALTER TABLE korva_ven.categoria_pedido ADD (
  vencimento_nota  VARCHAR2(1),
  valida_suframa   NUMBER(1),
  frete_valor_fixo NUMBER(1)
);
ALTER TABLE korva_ven.item_grupo_icms ADD (
  substituicao_tributaria    NUMBER(1),
  margem_lucro               NUMBER(9,4),
  anulacao_proporcional      NUMBER(9,4),
  regime_ricms_decreto_49113 NUMBER(1)
);
CREATE SEQUENCE korva_ven.sq_item_saida_produto START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_ven.ix_item_saida_produto_nota ON korva_ven.item_saida_produto (sequencial_nota_saida);
CREATE SEQUENCE korva_ven.sq_item_saida_produto_lote START WITH 1 INCREMENT BY 1 NOCACHE;
-- The freight type a product travels under (the freight-price kinds of korva_pec.preco_frete).
ALTER TABLE korva_ven.produto ADD tipo_frete NUMBER(1);

-- Indexes of the load lists' ways through their orders, items and deliveries.
CREATE INDEX korva_ven.ix_item_pedido_pedido ON korva_ven.item_pedido (sequencial_pedido);
CREATE INDEX korva_ven.ix_pedido_romaneio ON korva_ven.pedido (sequencial_romaneio);
-- A company's orders by the day they were typed and the day they were invoiced (the order list's
-- period).
CREATE INDEX korva_ven.ix_pedido_emissao ON korva_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX korva_ven.ix_pedido_faturamento ON korva_ven.pedido (codigo_empresa, data_faturamento);
CREATE INDEX korva_ven.ix_container_pedido ON korva_ven.container (sequencial_pedido);
CREATE INDEX korva_ven.ix_romaneio_data ON korva_ven.romaneio (data);
-- Few load lists are grouped under a master or weighed: these two hold only those (partial
-- indexes), so that the engine takes them for what they find.
CREATE INDEX korva_ven.ix_romaneio_mestre ON korva_ven.romaneio (sequencial_romaneio_mestre)
  WHERE sequencial_romaneio_mestre IS NOT NULL;
CREATE INDEX korva_ven.ix_romaneio_pesagem ON korva_ven.romaneio (id_pesagem) WHERE id_pesagem IS NOT NULL;
CREATE INDEX korva_ven.ix_controle_entregas_pedido ON korva_ven.controle_pedido_entregas (sequencial_pedido);
CREATE INDEX korva_ven.ix_item_multicte_romaneio ON korva_ven.item_multicte (sequencial_romaneio);
CREATE INDEX korva_ven.ix_distribuicao_marchant_pedido ON korva_ven.distribuicao_marchant (sequencial_pedido);
CREATE INDEX korva_ven.ix_item_pedido_exportacao_ped ON korva_ven.item_pedido_exportacao (sequencial_pedido);

-- The tax data of an invoiced item as the issued-notes maintenance corrects it: the ICMS
-- situation (also kept in situacao_tributaria_icms), base, rates, reduction, deferral and
-- relief; ICMS-ST with credit and retained earlier without credit; the DIEF operation;
-- monophasic fuel ICMS (motredadrem 9: no reason); IPI, PIS and COFINS with the revenue nature;
-- the interstate difference (DIFAL).
ALTER TABLE korva_ven.item_saida_produto ADD (
  situacao_tributaria_icms       VARCHAR2(3),
  modalidade_icms                NUMBER(1),
  base_calculo_icms              NUMBER(15,2),
  aliquota_icms_nfe              NUMBER(9,4),
  valor_icms_nfe                 NUMBER(15,2),
  icms_diferido                  NUMBER(7,2),
  agregar_ipi_icms               NUMBER(1),
  valor_frete                    NUMBER(15,2),
  aliquota_desoneracao           NUMBER(9,4),
  valor_desoneracao_icms         NUMBER(15,2),
  motivo_desoneracao_icms        NUMBER(2),
  cod_ajuste_icms_desonerado     VARCHAR2(10),
  possui_resolucao_icms_sefaz    NUMBER(1),
  modalidade_icms_st             NUMBER(1),
  base_calculo_icms_st           NUMBER(15,2),
  aliquota_icms_st               NUMBER(9,4),
  aliquota_reducao_icms_st       NUMBER(9,4),
  valor_icms_st                  NUMBER(15,2),
  anulacao_proporcional          NUMBER(9,4),
  formato_icms_st_retido         NUMBER(2),
  base_calculo_icms_st_retido    NUMBER(15,2),
  aliquota_icms_st_retido        NUMBER(9,4),
  aliquota_red_icms_st_retido    NUMBER(9,4),
  valor_icms_st_retido           NUMBER(15,2),
  operacao_st_dief               NUMBER(2),
  qbcmonoreten                   NUMBER(15,4),
  adremicmsreten                 NUMBER(15,4),
  vicmsmonoreten                 NUMBER(15,2),
  qbcmonoret                     NUMBER(15,4),
  adremicmsret                   NUMBER(15,4),
  vicmsmonoret                   NUMBER(15,2),
  vicmsmonoop                    NUMBER(15,2),
  vicmsmonodif                   NUMBER(15,2),
  motredadrem                    NUMBER(1),
  percentual_indice_mistura      NUMBER(9,4),
  percentual_destino             NUMBER(9,4),
  situacao_tributaria_ipi        VARCHAR2(3),
  base_calculo_ipi               NUMBER(15,2),
  aliquota_ipi_nfe               NUMBER(9,4),
  valor_ipi_nfe                  NUMBER(15,2),
  situacao_tributaria_pis        VARCHAR2(3),
  situacao_tributaria_cofins     VARCHAR2(3),
  base_calculo_pis               NUMBER(15,2),
  aliquota_percentual_pis        NUMBER(9,4),
  valor_pis_nfe                  NUMBER(15,2),
  base_calculo_cofins            NUMBER(15,2),
  aliquota_percentual_cofins     NUMBER(9,4),
  valor_cofins_nfe               NUMBER(15,2),
  id_natureza_receita_pis_cofins NUMBER(10),
  base_calculo_icms_uf_destino   NUMBER(15,2),
  aliq_icms_interna_uf_destino   NUMBER(9,4),
  aliq_int_reducao_dest_difal    NUMBER(9,4),
  aliquota_icms_inter            NUMBER(9,4),
  percentual_icms_inter_part     NUMBER(9,4),
  percentual_combate_pobreza     NUMBER(9,4),
  valor_icms_inter_uf_destino    NUMBER(15,2),
  valor_icms_inter_uf_rem        NUMBER(15,2),
  valor_combate_pobreza          NUMBER(15,2),
  forma_calculo_difal            VARCHAR2(1)
);

-- Substitutes of a product: a product whose lots can stand in for it at the hand-built notes.
CREATE TABLE korva_ven.grupo_produto (
  sequencial_produto   NUMBER(10) NOT NULL,
  produto_substituido  NUMBER(10) NOT NULL
);

-- The orders as the hand-built notes list them.
CREATE VIEW korva_ven.v_pedido AS SELECT * FROM korva_ven.pedido;

-- Print defaults of sanitary certificates and transit guides (series, degrees, copies), whether
-- the S.I.F. number is typed on them and whether they print the issuing company's data; the
-- description a product takes on certificates.
ALTER TABLE korva_ven.parametros ADD (
  serie_certificado         VARCHAR2(5),
  graus_certificado         NUMBER(5,1),
  vias_certificado          NUMBER(2),
  informar_numero_sif       NUMBER(1),
  imprime_dados_certificado NUMBER(1)
);
ALTER TABLE korva_ven.produto ADD descricao_certificado VARCHAR2(120);
-- Whether the freight is summed into the note's total: a company that prints its data on
-- certificates and sums no freight closes the Ravolto and Lumarte guides with the block without
-- freight.
ALTER TABLE korva_ven.parametros ADD soma_frete_nota NUMBER(1);

-- The S.I.F. number a product's transit-guide rows carry (the Brivanti guide's report).
ALTER TABLE korva_ven.produto ADD sif VARCHAR2(20);

-- The composition lines a product prints as on a transit guide: each its own description, a
-- factor of the quantity and a percentage of the weight (each ignored when 0).
CREATE TABLE korva_ven.composicao_certificado (
  id_composicao_certificado NUMBER(10) NOT NULL,
  sequencial_produto        NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(120),
  quantidade                NUMBER(15,3),
  percentual                NUMBER(7,3),
  CONSTRAINT pk_composicao_certificado PRIMARY KEY (id_composicao_certificado)
);

-- The replicated credit position of a customer, one row per refresh
-- (korva_ven.atualiza_hist_credito_cliente writes it; the order detail reads the latest).
CREATE TABLE korva_ven.historico_limite_credito_rpl (
  id_historico_limite_credito    NUMBER(10) NOT NULL,
  codigo_cliente                 NUMBER(10) NOT NULL,
  data_atualizacao               DATE,
  valor_credito_total            NUMBER(15,2),
  valor_debito_financeiro        NUMBER(15,2),
  valor_debito_pedidos_pendentes NUMBER(15,2),
  valor_debito_total             NUMBER(15,2),
  valor_disponivel               NUMBER(15,2),
  CONSTRAINT pk_historico_limite_credito_rpl PRIMARY KEY (id_historico_limite_credito)
);
CREATE SEQUENCE korva_ven.sq_historico_limite_credito START WITH 1 INCREMENT BY 1 NOCACHE;

-- What an order category asks of the order detail: invoicing products missing from a return
-- (a return note is required), a reserved note number, an auxiliary stock quantity, the
-- commercial stock quota and approval.
ALTER TABLE korva_ven.categoria_pedido ADD (
  faturamento_produto_falta      NUMBER(1),
  utiliza_numeracao_nf_reservada NUMBER(1),
  informar_qtde_aux_mov_estoque  NUMBER(1),
  utiliza_cota_estoque           NUMBER(1),
  necessita_aprovacao            NUMBER(1)
);
ALTER TABLE korva_ven.porto ADD uf VARCHAR2(2);
-- The client's available credit when the item was last checked.
ALTER TABLE korva_ven.item_pedido ADD limite_credito_cliente NUMBER(15,2);

-- Discount conditions: the discounts imposed on an order and their maxima by company, agent,
-- client, collection species and payment condition (a null key matches any value).
CREATE TABLE korva_ven.condicao_desconto (
  id_condicao_desconto          NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6),
  codigo_representante          NUMBER(10),
  codigo_cliente                NUMBER(10),
  id_especie_cobranca           NUMBER(10),
  sequencial_condicao_pagamento NUMBER(10),
  desconto_promocional          NUMBER(7,4),
  desconto_promocional_ate      NUMBER(7,4),
  desconto_especial             NUMBER(7,4),
  desconto_especial_ate         NUMBER(7,4),
  desconto_financeiro           NUMBER(7,4),
  desconto_financeiro_ate       NUMBER(7,4),
  CONSTRAINT pk_condicao_desconto PRIMARY KEY (id_condicao_desconto)
);
-- The Suframa discount of an ICMS group rule.
ALTER TABLE korva_ven.item_grupo_icms ADD desconto_suframa NUMBER(7,4);
-- The price table a client's commercial section buys on, and the sections themselves.
ALTER TABLE korva_ven.secao_comercial_cliente ADD sequencial_tabela_preco NUMBER(10);
CREATE TABLE korva_ven.secao_comercial (
  id_secao_comercial NUMBER(10) NOT NULL,
  descricao          VARCHAR2(60),
  CONSTRAINT pk_secao_comercial PRIMARY KEY (id_secao_comercial)
);
-- The category an agent's or a client's orders take by default ("DEFAULT" 1), and the company's
-- principal categories (categoria_default 1).
ALTER TABLE korva_ven.categoria_pedido_representante ADD "DEFAULT" NUMBER(1);
ALTER TABLE korva_ven.categoria_pedido_cliente ADD "DEFAULT" NUMBER(1);
ALTER TABLE korva_ven.categoria_pedido ADD categoria_default NUMBER(1);
-- A cancelled price table (cancelado 1) is offered no more.
ALTER TABLE korva_ven.tabela_preco ADD cancelado NUMBER(1);

-- Re-invoicing bulletins of orders: an order re-invoiced for an occurrence bulletin
-- (id_boletim_ocorrencia_dev other than 0) cannot be cancelled from the order list.
CREATE TABLE korva_ven.boletim_pedido_refaturado (
  id_boletim_ocorrencia_dev NUMBER(10),
  sequencial_pedido         NUMBER(10) NOT NULL
);

-- Route-planner returns: the line of an order in a route planner's return.
CREATE TABLE korva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador        NUMBER(10) NOT NULL,
  id_retorno_roteirizador_pedido NUMBER(10) NOT NULL,
  sequencial_pedido              NUMBER(10) NOT NULL,
  codigo_empresa                 NUMBER(6) NOT NULL
);

-- Who created, last changed and cancelled an order; the contract an order was created from (such an order
-- is not opened for change from the order list).
ALTER TABLE korva_ven.pedido ADD (
  usuario_criacao   VARCHAR2(30),
  usuario_alteracao    VARCHAR2(30),
  usuario_cancelamento VARCHAR2(30),
  id_contrato          NUMBER(10)
);

-- The quantity cut from an order item (stock shortfall).
ALTER TABLE korva_ven.item_pedido ADD quantidade_corte NUMBER(15,3);

-- Orders of earlier days: days after which an open order is cancelled automatically, per company
-- and per agent (an agent's exception wins).
ALTER TABLE korva_ven.parametros ADD dias_cancelamento_pedido NUMBER(5);

CREATE TABLE korva_ven.parametros_excecao_agente_can (
  codigo_empresa       NUMBER(6) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL,
  dias_cancelamento    NUMBER(5)
);

-- Order-number control: one row written when an order gets its key (controla_numeracao_pedido 1).
CREATE TABLE korva_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   NUMBER(10) NOT NULL,
  sequencial_pedido      NUMBER(10) NOT NULL,
  codigo_empresa         NUMBER(6),
  data_ult_alteracao     DATE,
  status_pedido          NUMBER(1),
  usuario_ult_alt_pedido VARCHAR2(30),
  status_faturamento     NUMBER(1),
  data_pedido            DATE,
  CONSTRAINT pk_ocorrencia_pedido PRIMARY KEY (id_ocorrencia_pedido)
);
CREATE SEQUENCE korva_ven.sq_ocorrencia_pedido START WITH 1 INCREMENT BY 1 NOCACHE;

-- Commercial agreements on the discount conditions: the commercial section they hold for (null
-- any), the instruction discounts, the raised values, and incluir_rede 1 extending a head
-- office's agreement to its network.
ALTER TABLE korva_ven.condicao_desconto ADD (
  id_secao_comercial            NUMBER(10),
  desconto_financeiro_acrescido NUMBER(9,4),
  desconto_instrucao            NUMBER(9,4),
  desconto_instrucao_acrescido  NUMBER(9,4),
  incluir_rede                  NUMBER(1)
);

-- valida_cliente_dev_romaneio 1: an order of a customer with overdue receivables or returned
-- cheques joins a load list only after a supervisor allows it.
ALTER TABLE korva_ven.parametros ADD valida_cliente_dev_romaneio NUMBER(1);

-- Store-network distribution of an order: one row per order item; slot n holds a store of the
-- network (codigo_cliente_n, the same store on every item row of the order) and the quantity of
-- the item that goes to it (quantidade_n).
CREATE TABLE korva_ven.pedido_distribuicao_rede (
  id_pedido_distribuicao_rede NUMBER(10) NOT NULL,
  sequencial_item_pedido      NUMBER(10) NOT NULL,
  codigo_cliente_1            NUMBER(10),
  codigo_cliente_2            NUMBER(10),
  codigo_cliente_3            NUMBER(10),
  codigo_cliente_4            NUMBER(10),
  codigo_cliente_5            NUMBER(10),
  codigo_cliente_6            NUMBER(10),
  codigo_cliente_7            NUMBER(10),
  codigo_cliente_8            NUMBER(10),
  codigo_cliente_9            NUMBER(10),
  codigo_cliente_10           NUMBER(10),
  codigo_cliente_11           NUMBER(10),
  codigo_cliente_12           NUMBER(10),
  codigo_cliente_13           NUMBER(10),
  codigo_cliente_14           NUMBER(10),
  codigo_cliente_15           NUMBER(10),
  codigo_cliente_16           NUMBER(10),
  codigo_cliente_17           NUMBER(10),
  codigo_cliente_18           NUMBER(10),
  codigo_cliente_19           NUMBER(10),
  codigo_cliente_20           NUMBER(10),
  codigo_cliente_21           NUMBER(10),
  codigo_cliente_22           NUMBER(10),
  codigo_cliente_23           NUMBER(10),
  codigo_cliente_24           NUMBER(10),
  codigo_cliente_25           NUMBER(10),
  codigo_cliente_26           NUMBER(10),
  codigo_cliente_27           NUMBER(10),
  codigo_cliente_28           NUMBER(10),
  codigo_cliente_29           NUMBER(10),
  codigo_cliente_30           NUMBER(10),
  codigo_cliente_31           NUMBER(10),
  codigo_cliente_32           NUMBER(10),
  codigo_cliente_33           NUMBER(10),
  codigo_cliente_34           NUMBER(10),
  codigo_cliente_35           NUMBER(10),
  codigo_cliente_36           NUMBER(10),
  codigo_cliente_37           NUMBER(10),
  codigo_cliente_38           NUMBER(10),
  codigo_cliente_39           NUMBER(10),
  codigo_cliente_40           NUMBER(10),
  codigo_cliente_41           NUMBER(10),
  codigo_cliente_42           NUMBER(10),
  codigo_cliente_43           NUMBER(10),
  codigo_cliente_44           NUMBER(10),
  codigo_cliente_45           NUMBER(10),
  codigo_cliente_46           NUMBER(10),
  codigo_cliente_47           NUMBER(10),
  codigo_cliente_48           NUMBER(10),
  codigo_cliente_49           NUMBER(10),
  codigo_cliente_50           NUMBER(10),
  quantidade_1                NUMBER(15,3),
  quantidade_2                NUMBER(15,3),
  quantidade_3                NUMBER(15,3),
  quantidade_4                NUMBER(15,3),
  quantidade_5                NUMBER(15,3),
  quantidade_6                NUMBER(15,3),
  quantidade_7                NUMBER(15,3),
  quantidade_8                NUMBER(15,3),
  quantidade_9                NUMBER(15,3),
  quantidade_10               NUMBER(15,3),
  quantidade_11               NUMBER(15,3),
  quantidade_12               NUMBER(15,3),
  quantidade_13               NUMBER(15,3),
  quantidade_14               NUMBER(15,3),
  quantidade_15               NUMBER(15,3),
  quantidade_16               NUMBER(15,3),
  quantidade_17               NUMBER(15,3),
  quantidade_18               NUMBER(15,3),
  quantidade_19               NUMBER(15,3),
  quantidade_20               NUMBER(15,3),
  quantidade_21               NUMBER(15,3),
  quantidade_22               NUMBER(15,3),
  quantidade_23               NUMBER(15,3),
  quantidade_24               NUMBER(15,3),
  quantidade_25               NUMBER(15,3),
  quantidade_26               NUMBER(15,3),
  quantidade_27               NUMBER(15,3),
  quantidade_28               NUMBER(15,3),
  quantidade_29               NUMBER(15,3),
  quantidade_30               NUMBER(15,3),
  quantidade_31               NUMBER(15,3),
  quantidade_32               NUMBER(15,3),
  quantidade_33               NUMBER(15,3),
  quantidade_34               NUMBER(15,3),
  quantidade_35               NUMBER(15,3),
  quantidade_36               NUMBER(15,3),
  quantidade_37               NUMBER(15,3),
  quantidade_38               NUMBER(15,3),
  quantidade_39               NUMBER(15,3),
  quantidade_40               NUMBER(15,3),
  quantidade_41               NUMBER(15,3),
  quantidade_42               NUMBER(15,3),
  quantidade_43               NUMBER(15,3),
  quantidade_44               NUMBER(15,3),
  quantidade_45               NUMBER(15,3),
  quantidade_46               NUMBER(15,3),
  quantidade_47               NUMBER(15,3),
  quantidade_48               NUMBER(15,3),
  quantidade_49               NUMBER(15,3),
  quantidade_50               NUMBER(15,3),
  CONSTRAINT pk_pedido_distribuicao_rede PRIMARY KEY (id_pedido_distribuicao_rede)
);

CREATE SEQUENCE korva_ven.sq_pedido_distribuicao_rede START WITH 1 INCREMENT BY 1 NOCACHE;

-- pendente_refaturamento 1: the bulletin's re-invoicing order was closed and waits to be invoiced.
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD pendente_refaturamento NUMBER(1);

-- Order grouping of the sales platform: a grouping (with the order it produced,
-- distribuicao_pedido.sequencial_pedido) and the platform orders grouped into it.
CREATE TABLE korva_ven.distribuicao_pedido (
  id_distribuicao_pedido NUMBER(10) NOT NULL,
  sequencial_pedido      NUMBER(10),
  CONSTRAINT pk_distribuicao_pedido PRIMARY KEY (id_distribuicao_pedido)
);

CREATE TABLE korva_ven.item_distribuicao_pedido (
  id_distribuicao_pedido NUMBER(10) NOT NULL,
  sequencial_pedido      NUMBER(10)
);

-- Re-delivery of an order: the occurrence bulletin (operacao 'R') that sent the order out again
-- with its reason, observation, user and date, and the delivery that carries it.
CREATE TABLE korva_ven.motivo_ocorrencia (
  codigo_motivo_ocorrencia NUMBER(10) NOT NULL,
  descricao                VARCHAR2(100),
  CONSTRAINT pk_motivo_ocorrencia PRIMARY KEY (codigo_motivo_ocorrencia)
);
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD (
  codigo_motivo_ocorrencia NUMBER(10),
  observacao               VARCHAR2(4000),
  usuario                  VARCHAR2(30),
  data_criacao             DATE
);
ALTER TABLE korva_ven.controle_pedido_entregas ADD (
  id_boletim_ocorrencia_dev NUMBER(10),
  usuario                   VARCHAR2(30),
  data                      DATE
);

-- Order items: the remaining stored columns of an item (cost, commission, billing criterion,
-- sales order and slaughter destination, observation, drawback, stock average weight).
ALTER TABLE korva_ven.item_pedido ADD (
  preco_custo                    NUMBER(15,4),
  comissao                       NUMBER(7,4),
  permite_carregar_producao_dia  NUMBER(1),
  peso_bruto                     NUMBER(15,3),
  acrescimo_financeiro           NUMBER(15,4),
  peso_minimo_expedicao          NUMBER(15,3),
  sequencial_produto_faturamento NUMBER(10),
  unidade_medida_faturamento     VARCHAR2(6),
  quantidade_faturamento         NUMBER(15,3),
  valor_unitario_faturamento     NUMBER(15,4),
  desativar_contrato             NUMBER(1),
  id_ordem_venda                 NUMBER(10),
  id_destino_abate               NUMBER(10),
  observacao                     VARCHAR2(4000),
  peso_medio_estoque             NUMBER(15,3),
  numero_drawnback               VARCHAR2(30),
  data_validade                  DATE,
  trava_qtde_item_refaturado     NUMBER(1)
);

-- Price-table prices beyond the table price: the minimum and maximum a seller may use, a
-- promotional price with its validity, the minimum negotiated weight and the factor that turns
-- an item's quantity into the quantity of a negotiated mix. A derived table names its base table.
ALTER TABLE korva_ven.item_preco ADD (
  preco_minimo          NUMBER(15,4),
  preco_maximo          NUMBER(15,4),
  preco_promocao        NUMBER(15,4),
  data_inicio_promocao  DATE,
  data_final_promocao   DATE,
  peso_minimo_negociado NUMBER(15,3),
  fator_quantidade      NUMBER(15,4)
);
ALTER TABLE korva_ven.tabela_preco ADD sequencial_tabela_base NUMBER(10);

-- Price releases: one customer may buy one product at the released price under a price table
-- and payment condition (null: any) from data_vencimento to data_vencimento_final (null: that
-- day only).
CREATE TABLE korva_ven.liberacao_preco (
  id_liberacao_preco            NUMBER(10) NOT NULL,
  codigo_cliente                NUMBER(10),
  codigo_empresa                NUMBER(6),
  codigo_representante          NUMBER(10),
  sequencial_tabela_preco       NUMBER(10),
  sequencial_condicao_pagamento NUMBER(10),
  sequencial_produto            NUMBER(10),
  preco_anterior                NUMBER(15,4),
  preco_liberado                NUMBER(15,4),
  data_vencimento               DATE,
  data_vencimento_final         DATE,
  comissao                      NUMBER(7,4),
  altera_comissao               NUMBER(1),
  preco_custo_anterior          NUMBER(15,4),
  preco_custo_liberado          NUMBER(15,4),
  altera_preco_custo            NUMBER(1),
  venda_liberada                NUMBER(1),
  liberado_preco_fora_alcada    NUMBER(1),
  peso_minimo_liberacao         NUMBER(15,3),
  rede                          NUMBER(1),
  sequencial_item_pedido        NUMBER(10),
  CONSTRAINT pk_liberacao_preco PRIMARY KEY (id_liberacao_preco)
);
CREATE SEQUENCE korva_ven.sq_liberacao_preco START WITH 1 INCREMENT BY 1 NOCACHE;

-- Commercial agreements on prices: the price a customer pays for a product over a period
-- (data_final null: open-ended).
CREATE TABLE korva_ven.acordo_preco_cliente (
  codigo_cliente     NUMBER(10) NOT NULL,
  sequencial_produto NUMBER(10) NOT NULL,
  preco              NUMBER(15,4),
  data_inicial       DATE,
  data_final         DATE
);

-- FIFO campaigns: a company's campaign over a validity, the products it holds with their
-- minimum price, and the agents and price tables it is offered to.
CREATE TABLE korva_ven.campanha_fifo (
  id_campanha_fifo      NUMBER(10) NOT NULL,
  codigo_empresa        NUMBER(6),
  id_faixa_fifo         NUMBER(10),
  descricao             VARCHAR2(100),
  data_vigencia_inicial DATE,
  data_vigencia_final   DATE,
  CONSTRAINT pk_campanha_fifo PRIMARY KEY (id_campanha_fifo)
);
CREATE TABLE korva_ven.campanha_fifo_item (
  id_campanha_fifo   NUMBER(10) NOT NULL,
  sequencial_produto NUMBER(10) NOT NULL,
  preco_minimo       NUMBER(15,4)
);
CREATE TABLE korva_ven.campanha_fifo_representante (
  id_campanha_fifo     NUMBER(10) NOT NULL,
  codigo_representante NUMBER(10) NOT NULL
);
CREATE TABLE korva_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        NUMBER(10) NOT NULL,
  sequencial_tabela_preco NUMBER(10) NOT NULL
);


-- The indirect-export rows of an order item.
ALTER TABLE korva_ven.item_pedido_exportacao ADD sequencial_item_pedido NUMBER(10);

-- The shipping criteria of an order item (FIFO/FEFO): production ('P') or validity ('V') date
-- ranges, or a lot ('L'), and the quantity shipped under each; automatic rows come from the FIFO
-- campaigns.
CREATE TABLE korva_ven.criterio_expedicao (
  id_criterio_expedicao  NUMBER(10) NOT NULL,
  sequencial_item_pedido NUMBER(10) NOT NULL,
  data_inicial           DATE,
  data_final             DATE,
  quantidade             NUMBER(15,3),
  usuario_criacao        VARCHAR2(30),
  automatico             NUMBER(1),
  numero_lote            VARCHAR2(30),
  criterio               VARCHAR2(1),
  CONSTRAINT pk_criterio_expedicao PRIMARY KEY (id_criterio_expedicao)
);
CREATE INDEX korva_ven.ix_criterio_expedicao_item ON korva_ven.criterio_expedicao (sequencial_item_pedido);
CREATE SEQUENCE korva_ven.sq_criterio_expedicao START WITH 1 INCREMENT BY 1 NOCACHE;

-- The inbound notes an indirect-export order item exports from: its own key, the material, the
-- quantity exported and the export registration (R.E.).
ALTER TABLE korva_ven.item_pedido_exportacao ADD (
  id_item_pedido_exportacao NUMBER(10),
  codigo_material           NUMBER(10),
  quantidade_exportada      NUMBER(15,3),
  numero_re                 VARCHAR2(30)
);
CREATE SEQUENCE korva_ven.sq_item_pedido_exportacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- An export order item's link to the NF-e lot note it draws from: the outbound note of the
-- lot-forming remittance (korva_mat.nota_saida); such links take their keys from
-- sq_item_pedido_expedir.
ALTER TABLE korva_ven.item_pedido_exportacao ADD sequencial_nota_saida NUMBER(10);
CREATE SEQUENCE korva_ven.sq_item_pedido_expedir START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_ven.ix_item_pedido_exportacao_nota ON korva_ven.item_pedido_exportacao (sequencial_nota_saida);
-- The export links of an order item (each invoiced item's note asks for its own).
CREATE INDEX korva_ven.ix_item_pedido_exportacao_item ON korva_ven.item_pedido_exportacao (sequencial_item_pedido);

-- The unit price of an order item in the company's foreign currency.
ALTER TABLE korva_ven.item_pedido ADD valor_unitario_us NUMBER(15,4);

-- Physical receptions of goods at the gate: the invoice they received (number, series, sender's
-- entity) of a company, tipo 'N' a reception of an invoice, the reception date, and when and by
-- whom its process was finished (the invoice's close).
CREATE TABLE korva_ven.recepcao_produto (
  id_recepcao_produto  NUMBER(10) NOT NULL,
  codigo_empresa       NUMBER(6),
  numero_nota_entrada  NUMBER(10),
  serie                VARCHAR2(5),
  id_entidade          NUMBER(10),
  tipo                 VARCHAR2(1),
  data_recepcao        DATE,
  data_fim_processo    DATE,
  usuario_fim_processo VARCHAR2(30),
  CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto)
);

-- Return bulletins as the inbound invoice that takes the goods back reads them: the invoice, the
-- reason of the return and whether the return went through a physical reception.
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD (
  sequencial_nota_entrada       NUMBER(10),
  codigo_motivo_devolucao_venda NUMBER(10),
  gera_recepcao_fisica          NUMBER(1)
);

-- Reasons of sales returns; quebra_peso 1: the return is a weight loss.
CREATE TABLE korva_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda NUMBER(10) NOT NULL,
  descricao                     VARCHAR2(100),
  quebra_peso                   NUMBER(1),
  CONSTRAINT pk_motivo_devolucao_venda PRIMARY KEY (codigo_motivo_devolucao_venda)
);

-- Batches of returned goods of a bulletin; the end of their process is stamped when the return's
-- inbound invoice is closed.
CREATE TABLE korva_ven.lote_devolucao (
  id_lote_devolucao         NUMBER(10) NOT NULL,
  id_boletim_ocorrencia_dev NUMBER(10),
  data_fim_processo         DATE,
  usuario_fim_processo      VARCHAR2(30),
  CONSTRAINT pk_lote_devolucao PRIMARY KEY (id_lote_devolucao)
);

-- The load list a physical reception came with.
ALTER TABLE korva_ven.recepcao_produto ADD numero_romaneio NUMBER(10);

-- Products as the weight of an inbound invoice reads them: whether the shipped quantity is counted
-- in units (apuracao_quantidade_expedida 1) and the weight of the collective package.
ALTER TABLE korva_ven.produto ADD (
  apuracao_quantidade_expedida NUMBER(1),
  embalagem_coletiva           NUMBER(15,4)
);

-- Materials weighed and counted by a physical reception (the reception side of the comparison of
-- an inbound invoice with what was received).
CREATE TABLE korva_ven.item_recepcao_material (
  id_item_recepcao_material NUMBER(10) NOT NULL,
  id_recepcao_produto       NUMBER(10) NOT NULL,
  codigo_material           NUMBER(10),
  peso                      NUMBER(15,4),
  quantidade                NUMBER(15,4),
  CONSTRAINT pk_item_recepcao_material PRIMARY KEY (id_item_recepcao_material)
);

-- Price-table types: permitir_alterar_preco 1 lets the seller change the price the table offers.
CREATE TABLE korva_ven.tipo_tabela (
  id_tipo_tabela         NUMBER(10) NOT NULL,
  descricao              VARCHAR2(60),
  permitir_alterar_preco NUMBER(1),
  CONSTRAINT pk_tipo_tabela PRIMARY KEY (id_tipo_tabela)
);
ALTER TABLE korva_ven.tabela_preco ADD id_tipo_tabela NUMBER(10);
-- Whether the inbound invoice a return bulletin was entered by stands for the bulletin's return
-- note (nota_entrada 1).
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD nota_entrada NUMBER(1);

-- Trip advances: a supplier advance paid for a sales trip.
CREATE TABLE korva_ven.adiantamento_viagem (
  id_adiantamento_viagem     NUMBER(10) NOT NULL,
  id_adiantamento_fornecedor NUMBER(10),
  CONSTRAINT pk_adiantamento_viagem PRIMARY KEY (id_adiantamento_viagem)
);

-- Products a physical reception counted and weighed; sequencial_produto_origem is the product the
-- counted one came from when the reception broke a composite product down.
CREATE TABLE korva_ven.item_recepcao_produto (
  id_item_recepcao_produto  NUMBER(10) NOT NULL,
  id_recepcao_produto       NUMBER(10) NOT NULL,
  sequencial_produto        NUMBER(10),
  sequencial_produto_origem NUMBER(10),
  peso                      NUMBER(15,4),
  quantidade                NUMBER(15,4),
  CONSTRAINT pk_item_recepcao_produto PRIMARY KEY (id_item_recepcao_produto)
);

-- Return bulletins: whether the returned goods are re-invoiced (refaturamento 1) and whether they
-- went through a physical reception (recepcao_fisica 1); the bulletin's returned products and the
-- return batches that weighed and counted them.
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD (
  refaturamento   NUMBER(1),
  recepcao_fisica NUMBER(1)
);
CREATE TABLE korva_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item NUMBER(10) NOT NULL,
  id_boletim_ocorrencia_dev      NUMBER(10) NOT NULL,
  sequencial_produto             NUMBER(10),
  CONSTRAINT pk_boletim_ocorrencia_dev_item PRIMARY KEY (id_boletim_ocorrencia_dev_item)
);
CREATE TABLE korva_ven.item_lote_devolucao (
  id_item_lote_devolucao         NUMBER(10) NOT NULL,
  id_boletim_ocorrencia_dev_item NUMBER(10) NOT NULL,
  sequencial_produto             NUMBER(10),
  peso                           NUMBER(15,4),
  quantidade                     NUMBER(15,4),
  CONSTRAINT pk_item_lote_devolucao PRIMARY KEY (id_item_lote_devolucao)
);

-- The vehicle a carrier usually sends, written on the documents that name the carrier.
ALTER TABLE korva_ven.transportadora ADD (
  placa_veiculo VARCHAR2(10),
  uf_placa      VARCHAR2(2)
);

-- The order item form: a product's day-production loading default; the company's
-- billing-criterion tab (habilita_criterio_faturamento 1) and default warehouse (a
-- codigo_almoxarifado); an agent's commission per product line (read by the stand-in of
-- korva_ven.pkg_pedido.comissao); sales orders (ordens de venda) and the products they hold.
ALTER TABLE korva_ven.produto ADD permite_carregar_producao_dia NUMBER(1);
ALTER TABLE korva_ven.parametros ADD (
  habilita_criterio_faturamento NUMBER(1),
  almoxarifado_padrao           NUMBER(10)
);
ALTER TABLE korva_ven.linha_representante ADD comissao NUMBER(7,4);
CREATE TABLE korva_ven.ordem_venda (
  id_ordem_venda NUMBER(10) NOT NULL,
  descricao      VARCHAR2(100),
  CONSTRAINT pk_ordem_venda PRIMARY KEY (id_ordem_venda)
);
-- The company of a sales order.
ALTER TABLE korva_ven.ordem_venda ADD codigo_empresa NUMBER(6);
CREATE TABLE korva_ven.ordem_venda_item (
  id_ordem_venda     NUMBER(10) NOT NULL,
  sequencial_produto NUMBER(10) NOT NULL
);
-- Sales quotas of a product for a company, in a period, optionally per sales region, sector and
-- FIFO campaign (read by the stand-in of korva_ven.pkg_disponibilidade_produto).
CREATE TABLE korva_ven.cota_produto (
  codigo_empresa          NUMBER(6) NOT NULL,
  sequencial_produto      NUMBER(10) NOT NULL,
  sequencial_regiao_venda NUMBER(10),
  sequencial_setor_venda  NUMBER(10),
  id_campanha_fifo        NUMBER(10),
  data_inicial            DATE NOT NULL,
  data_final              DATE NOT NULL,
  quantidade              NUMBER(15,3)
);

-- Stock reservations of order items: whole pallets (with the quantity taken of each) and single
-- boxes (production lots); open separation occurrences of a pallet; a product's incubation time
-- in hours before its boxes may be sold, how it moves ('L' by the lot's quantity, else one per
-- box) and whether it is a principal product; the company's separation chamber.
CREATE TABLE korva_ven.item_reserva_pallet (
  id_item_reserva_pallet    NUMBER(10) NOT NULL,
  sequencial_item_pedido    NUMBER(10) NOT NULL,
  id_pallet                 NUMBER(10) NOT NULL,
  data_reserva              DATE,
  usuario_reserva           VARCHAR2(30),
  quantidade_reservada      NUMBER(15,3),
  id_lote_separacao_leitura NUMBER(10),
  data_cancelamento         DATE,
  usuario_cancelamento      VARCHAR2(30),
  CONSTRAINT pk_item_reserva_pallet PRIMARY KEY (id_item_reserva_pallet)
);
CREATE SEQUENCE korva_ven.sq_item_reserva_pallet START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.item_reserva_caixa (
  id_item_reserva_caixa     NUMBER(10) NOT NULL,
  sequencial_item_pedido    NUMBER(10) NOT NULL,
  id_lote_entrada           NUMBER(10) NOT NULL,
  data_reserva              DATE,
  usuario_reserva           VARCHAR2(30),
  id_lote_separacao_leitura NUMBER(10),
  data_cancelamento         DATE,
  usuario_cancelamento      VARCHAR2(30),
  CONSTRAINT pk_item_reserva_caixa PRIMARY KEY (id_item_reserva_caixa)
);
CREATE SEQUENCE korva_ven.sq_item_reserva_caixa START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia NUMBER(10) NOT NULL,
  id_pallet                    NUMBER(10),
  data_estorno                 DATE,
  CONSTRAINT pk_lote_separacao_ocorrencia PRIMARY KEY (id_lote_separacao_ocorrencia)
);
ALTER TABLE korva_ven.produto ADD (
  tempo_incubacao    NUMBER(5),
  forma_movimentacao VARCHAR2(1),
  principal          NUMBER(1)
);
ALTER TABLE korva_ven.parametros ADD id_camara_separacao NUMBER(10);
-- Returns of orders and the re-invoicing order each return produced.
CREATE TABLE korva_ven.devolucao_pedido (
  id_devolucao_pedido     NUMBER(10) NOT NULL,
  sequencial_pedido       NUMBER(10),
  sequencial_nota_saida   NUMBER(10),
  codigo_motivo_devolucao NUMBER(10),
  tipo_devolucao          VARCHAR2(1),
  CONSTRAINT pk_devolucao_pedido PRIMARY KEY (id_devolucao_pedido)
);
CREATE SEQUENCE korva_ven.sq_devolucao_pedido_refaturado START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado NUMBER(10) NOT NULL,
  id_devolucao_pedido            NUMBER(10) NOT NULL,
  sequencial_pedido              NUMBER(10) NOT NULL,
  CONSTRAINT pk_devolucao_pedido_refaturado PRIMARY KEY (id_devolucao_pedido_refaturado)
);

-- The surcharge of the card pre-authorisation taken from the species when a payment link is created.
ALTER TABLE korva_ven.pedido ADD perc_pre_autorizacao NUMBER(7,4);

-- Reasons an order is cancelled (reason 1 is the system's own, never offered to the user).
CREATE TABLE korva_ven.motivo_cancelamento (
  sequencial_motivo NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  CONSTRAINT pk_motivo_cancelamento PRIMARY KEY (sequencial_motivo)
);

-- The order a moved order came from (its key in the company it was moved from).
ALTER TABLE korva_ven.pedido ADD sequencial_pedido_origem_mov NUMBER(10);

-- Sales availability of a day: the products allocated for sale, shared by sales region and by
-- sales team, with what was reallocated and sold.
CREATE TABLE korva_ven.disponibilidade_venda (
  id_disponibilidade_venda NUMBER(10) NOT NULL,
  codigo_empresa           NUMBER(3),
  data                     DATE,
  CONSTRAINT pk_disponibilidade_venda PRIMARY KEY (id_disponibilidade_venda)
);

CREATE TABLE korva_ven.disponibilidade_produto (
  id_disponibilidade_produto NUMBER(10) NOT NULL,
  id_disponibilidade_venda   NUMBER(10),
  sequencial_produto         NUMBER(10),
  CONSTRAINT pk_disponibilidade_produto PRIMARY KEY (id_disponibilidade_produto)
);

CREATE TABLE korva_ven.disponibilidade_regiao (
  id_disponibilidade_regiao  NUMBER(10) NOT NULL,
  id_disponibilidade_produto NUMBER(10),
  sequencial_regiao_venda    NUMBER(10),
  quantidade_inicial         NUMBER(15,3),
  quantidade_realocada       NUMBER(15,3),
  vendido                    NUMBER(15,3),
  CONSTRAINT pk_disponibilidade_regiao PRIMARY KEY (id_disponibilidade_regiao)
);

CREATE TABLE korva_ven.disponibilidade_equipe_venda (
  id_disponibilidade_equipe_venda NUMBER(10) NOT NULL,
  id_disponibilidade_produto      NUMBER(10),
  id_equipe_venda                 NUMBER(10),
  quantidade_inicial              NUMBER(15,3),
  quantidade_realocada            NUMBER(15,3),
  vendido                         NUMBER(15,3),
  CONSTRAINT pk_disponibilidade_equipe_venda PRIMARY KEY (id_disponibilidade_equipe_venda)
);

-- Stock reclassification: the product and warehouse of an order item's lot, and the warehouse a
-- reception item was received into.
ALTER TABLE korva_ven.item_pedido_lote ADD (
  sequencial_produto  NUMBER(10),
  codigo_almoxarifado NUMBER(10)
);
ALTER TABLE korva_ven.item_recepcao_produto ADD codigo_almoxarifado NUMBER(10);

-- Stock movements of the product current accounts: the document (a production planning table)
-- that made them, their movement type (classified 'R' for a reclassification), operation ('S'
-- out), quantity and weight, and the deboning weighing behind them; the warehouse of a
-- composition.
CREATE TABLE korva_ven.tipo_movimento_produto (
  id_tipo_movimento NUMBER(10) NOT NULL,
  descricao         VARCHAR2(60),
  classificacao     VARCHAR2(1),
  CONSTRAINT pk_tipo_movimento_produto PRIMARY KEY (id_tipo_movimento)
);
ALTER TABLE korva_ven.conta_corrente_produto ADD (
  documento          NUMBER(10),
  id_tipo_movimento  NUMBER(10),
  operacao           VARCHAR2(1),
  quantidade         NUMBER(15,3),
  quantidade_peso    NUMBER(15,3),
  id_pesagem_desossa NUMBER(10)
);
ALTER TABLE korva_ven.composicao ADD codigo_almoxarifado NUMBER(10);

-- The contractual discount agreed on an order item.
ALTER TABLE korva_ven.item_pedido ADD (
  desconto_contratual NUMBER(7,2)
);

-- Trip monitoring: the company's provider APIs in the outside-API registry (Pathfind, Trafegus,
-- Ravex), the Trafegus risk plan and the company's Ravex unit and shipper ids.
ALTER TABLE korva_ven.parametros ADD (
  id_api_carga_pathfind NUMBER(10),
  id_api_carga_trafegus NUMBER(10),
  codigo_pgr_padrao     NUMBER(10),
  id_api_ravex          NUMBER(10),
  id_empresa_ravex      VARCHAR2(50),
  id_embarcador_ravex   VARCHAR2(50)
);

-- A load's trip at the monitoring provider: its stage (Pathfind/Trafegus digits 0 to 3, route
-- monitoring letters), the Trafegus trip code, the Ravex trip id, and for a load created from a
-- Ravex route the route id and the route-return row it came from.
ALTER TABLE korva_ven.romaneio ADD (
  status_monitoramento    VARCHAR2(1),
  id_viagem_trafegus      VARCHAR2(50),
  id_viagem_monitoramento VARCHAR2(50),
  id_integracao_ravex     VARCHAR2(50),
  id_retorno_roteirizador NUMBER(10)
);

-- An order's place in the monitoring provider: its Pathfind route and POI, its Ravex delivery id
-- and its Ravex order id; an order item's Ravex id.
ALTER TABLE korva_ven.pedido ADD (
  rota_monitoramento_id    NUMBER(15),
  rota_monitoramento_poi   VARCHAR2(50),
  id_entrega_monitoramento VARCHAR2(50),
  id_integracao_ravex      VARCHAR2(50)
);
ALTER TABLE korva_ven.item_pedido ADD id_integracao_ravex VARCHAR2(50);
ALTER TABLE korva_ven.produto ADD id_integracao_ravex VARCHAR2(50);

-- Routes fetched from the routing provider: one return row per route, the orders of each route,
-- and the inconsistencies found (a plate without a vehicle).
CREATE TABLE korva_ven.retorno_roteirizador (
  id_retorno_roteirizador NUMBER(10) NOT NULL,
  codigo_empresa          NUMBER(6),
  data_importacao         DATE,
  nome_arquivo            VARCHAR2(200),
  situacao                VARCHAR2(1),
  CONSTRAINT pk_retorno_roteirizador PRIMARY KEY (id_retorno_roteirizador)
);
ALTER TABLE korva_ven.retorno_roteirizador_pedido ADD (
  placa              VARCHAR2(10),
  ordem_carregamento NUMBER(5)
);
CREATE TABLE korva_ven.retorno_roteirizador_inconsis (
  id_inconsistencia         NUMBER(10) NOT NULL,
  sequencial_romaneio       NUMBER(10),
  descricao_inconsistencia  VARCHAR2(200),
  codigo_empresa            NUMBER(6),
  data_importacao           DATE,
  sequencial_pedido         NUMBER(10),
  placa                     VARCHAR2(10),
  CONSTRAINT pk_retorno_roteirizador_incon PRIMARY KEY (id_inconsistencia)
);
CREATE SEQUENCE korva_ven.sq_retorno_roteirizador START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_ven.sq_retorno_roteirizador_pedido START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_ven.sq_retorno_roteirizador_incon START WITH 1 INCREMENT BY 1 NOCACHE;

-- The order's total value as the order screen keeps it.
ALTER TABLE korva_ven.pedido ADD valor NUMBER(15,2);

-- A product's unit as the state agricultural agency writes it and its list sale price, read
-- with the order items that the trip-monitoring provider receives.
ALTER TABLE korva_ven.produto ADD (
  unidade_medida_indea VARCHAR2(6),
  preco_venda          NUMBER(15,4)
);

-- An order registered at the routing provider through its API: the row's own key, the order's
-- situation and the file (or "API") it came through.
ALTER TABLE korva_ven.pedido_integracao ADD (
  id_pedido_integracao NUMBER(10),
  situacao_pedido      VARCHAR2(1),
  nome_arquivo         VARCHAR2(200)
);
CREATE SEQUENCE korva_ven.sq_pedido_integracao START WITH 1 INCREMENT BY 1 NOCACHE;

-- Load columns a load created from a Ravex route carries: released, voucher and surplus amounts,
-- the expedition and print flags, and whether it goes without delivery report or cheque.
ALTER TABLE korva_ven.romaneio ADD (
  liberado             NUMBER(1),
  vale                 NUMBER(15,2),
  sobra                NUMBER(15,2),
  em_expedicao         NUMBER(1),
  impresso_faturamento NUMBER(1),
  impresso_estoque     NUMBER(1),
  nao_possui_bo        NUMBER(1),
  nao_possui_cheque    NUMBER(1),
  expedicao_palm       NUMBER(1)
);

-- Invoicing types (3 goods, 4 services, 5 the other notes) and the printer port their forms go to.
CREATE TABLE korva_ven.tipo_faturamento (
  id_tipo_faturamento NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  porta_impressora    VARCHAR2(100),
  CONSTRAINT pk_tipo_faturamento PRIMARY KEY (id_tipo_faturamento)
);

-- Export notes: the exchange rate a container of the order travels under, the currency index a
-- sales order is priced in, and the contract an order sells under (korva_pcp.NUMERO_CONTRATO).
ALTER TABLE korva_ven.container ADD valor_cotacao NUMBER(15,6);
ALTER TABLE korva_ven.ordem_venda ADD codigo_indice NUMBER(10);
ALTER TABLE korva_ven.pedido ADD numero_contrato VARCHAR2(30);

-- The price-release log of order items (liberacao 1: the item's price was released), whether a
-- product weighs its standard weight (no weight band on the order lists), and the stock location
-- of a composition (the company whose stock breaks the product down).
CREATE TABLE korva_ven.item_pedido_log (
  id_item_pedido_log     NUMBER(10) NOT NULL,
  sequencial_item_pedido NUMBER(10),
  liberacao              NUMBER(1),
  usuario                VARCHAR2(30),
  data                   DATE,
  CONSTRAINT pk_item_pedido_log PRIMARY KEY (id_item_pedido_log)
);
-- The order lists read each listed item's log and each product's compositions: by key, not by
-- reading the whole log (which grows with every item a plant releases) once an item.
CREATE INDEX korva_ven.ix_item_pedido_log_item ON korva_ven.item_pedido_log (sequencial_item_pedido);
CREATE INDEX korva_ven.ix_composicao_produto ON korva_ven.composicao (sequencial_produto);
ALTER TABLE korva_ven.produto ADD permite_peso_padrao NUMBER(1);
ALTER TABLE korva_ven.composicao ADD sequencial_local_estoque NUMBER(10);
CREATE TABLE korva_ven.local_estoque (
  sequencial_local_estoque NUMBER(10) NOT NULL,
  codigo_empresa           NUMBER(6),
  descricao                VARCHAR2(60),
  CONSTRAINT pk_local_estoque PRIMARY KEY (sequencial_local_estoque)
);

-- The kind of a load-list row ('GE' goods, 'EX' export) and the carrier an order names, as the
-- forms that select notes through their load list read them.
ALTER TABLE korva_ven.item_romaneio ADD tipo_item VARCHAR2(2);
ALTER TABLE korva_ven.pedido ADD sequencial_transportadora NUMBER(10);

-- The driver's name typed on the load list, and the product-account movement an order item's
-- lot booked (its document is the note number once the note is printed).
ALTER TABLE korva_ven.romaneio ADD nome_motorista VARCHAR2(100);
ALTER TABLE korva_ven.item_pedido_lote ADD sequencial_conta_corrente NUMBER(10);

-- Order categories whose freight is billed on the note (categoria_serosa 1); the sales parameters
-- that show the ICMS on the note (destaca_icms 1) and take the freight into the ICMS base
-- (calcula_icms_sobre_frete 1).
ALTER TABLE korva_ven.categoria_pedido ADD categoria_serosa NUMBER(1);
ALTER TABLE korva_ven.parametros ADD (
  destaca_icms             NUMBER(1),
  calcula_icms_sobre_frete NUMBER(1)
);

-- Who may delete collection comments of receivables: their author (bo_permite_usuario_excluir 1)
-- and, for any comment, the company's collection users (bo_permite_outros_excluir 1).
ALTER TABLE korva_ven.parametros ADD (
  bo_permite_usuario_excluir NUMBER(1),
  bo_permite_outros_excluir  NUMBER(1)
);

CREATE TABLE korva_ven.parametros_usuario_cobranca (
  codigo_empresa NUMBER(6) NOT NULL,
  usuario        VARCHAR2(30) NOT NULL
);

-- Return bulletins: their date, the company and the customer returning the goods.
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD (
  data           DATE,
  codigo_empresa NUMBER(6),
  codigo_cliente NUMBER(10)
);

-- Order categories that ship goods to storage (remessa_armazenagem 1), whose return an inbound
-- invoice points its items to.
ALTER TABLE korva_ven.categoria_pedido ADD remessa_armazenagem NUMBER(1);

-- The collection instruction that withdraws a receivable from the bank (named when a substitute
-- or complementary boleto is refused).
ALTER TABLE korva_ven.parametros ADD codigo_instrucao_cancelamento NUMBER(10);

-- The return motive of each product of a return bulletin (its weight-loss flag decides how an
-- inbound item of the bulletin counts boxes).
ALTER TABLE korva_ven.boletim_ocorrencia_dev_item ADD codigo_motivo_devolucao_venda NUMBER(5);

-- Complementary CT-e documents of the transport-management integration, with the error text of
-- their import.
CREATE TABLE korva_ven.multicte_complementar (
  id_multicte_complementar NUMBER(10) NOT NULL,
  protocolo_integracao     NUMBER(10),
  cte_chave_acesso         VARCHAR2(44),
  cte_finalizado           NUMBER(1),
  cte_log_erros            CLOB,
  CONSTRAINT pk_multicte_complementar PRIMARY KEY (id_multicte_complementar)
);

-- Physical receptions as a note's cancellation reads them: the kind of reception ('N' a normal
-- one), when it was closed and the outbound note whose goods came back.
ALTER TABLE korva_ven.recepcao_produto ADD (
  tipo_recepcao         VARCHAR2(1),
  data_encerramento     DATE,
  sequencial_nota_saida NUMBER(10)
);

-- Cancellation of notes shipped with label readers: whether "Desistência da Venda" demands a
-- closed physical reception (exige_recepcao_cancelamento 1) and whether receptions are made
-- automatically (realiza_recepcao_auto 1).
ALTER TABLE korva_ven.parametros ADD (
  exige_recepcao_cancelamento NUMBER(1),
  realiza_recepcao_auto       NUMBER(1)
);

-- The retained ICMS-ST control: per outbound note, inbound note and material, the units of the
-- inbound item an outbound note used and the units still available.
CREATE TABLE korva_ven.controle_icmsst_retido (
  id_controle_icmsst_retido NUMBER(10) NOT NULL,
  sequencial_nota_saida     NUMBER(10),
  sequencial_nota_entrada   NUMBER(10),
  codigo_material           NUMBER(10),
  unidades_utilizadas       NUMBER(15,4),
  unidades_disponiveis      NUMBER(15,4),
  CONSTRAINT pk_controle_icmsst_retido PRIMARY KEY (id_controle_icmsst_retido)
);

-- The auto-text of the e-mail that carries a note's shipping-layout file to the customer.
ALTER TABLE korva_ven.parametros ADD id_auto_texto_exped_fat_email NUMBER(10);

-- The NF-e run that follows note printing: the folder that receives the import text, the address
-- of the emitter's web application, whether the conference report is previewed, the process
-- version and DANFE format written in the text, the weight decimals, and which values (freight,
-- outbound and inbound weights, the ICMS of the freight) the text carries.
ALTER TABLE korva_ven.parametros ADD (
  pasta_destino_nfe           VARCHAR2(250),
  ip_nfe                      VARCHAR2(100),
  porta_nfe                   NUMBER(6),
  imprime_danfe_conferencia   NUMBER(1),
  versao_processo_emissao_nfe VARCHAR2(20),
  formato_impressao_danfe     NUMBER(1),
  casa_decimal_peso_nfe       NUMBER(1),
  exibe_valor_frete_nfe       NUMBER(1),
  exibe_peso_nfe_saida        NUMBER(1),
  exibe_peso_nfe_entrada      NUMBER(1),
  imprime_icms_frete_nota     NUMBER(1)
);
-- The kind of a payment condition as the NF-e names it (0 at sight, 1 in instalments, 2 others).
ALTER TABLE korva_ven.condicao_pagamento ADD tipo_condicao NUMBER(1);
-- The country of a partner (korva_fis.pais).
ALTER TABLE korva_ven.entidade ADD sequencial_pais NUMBER(10);
-- Sales to public bodies, whose NF-e states the ICMS discounted, and categories whose ICMS is
-- computed on the freight.
ALTER TABLE korva_ven.categoria_pedido ADD (
  venda_orgao_publico      NUMBER(1),
  calcula_icms_sobre_frete NUMBER(1)
);
-- Issuers whose NF-e says whose production the goods are: the issuer's CNPJ (digits) and the
-- producer's name (the company's own name when empty).
CREATE TABLE korva_ven.produtor_nfe (
  cnpj          VARCHAR2(14) NOT NULL,
  nome_produtor VARCHAR2(100),
  CONSTRAINT pk_produtor_nfe PRIMARY KEY (cnpj)
);

-- Cuts of an order item: what was rescued of the cut (in the item's unit), when, by whom and why
-- it was cut, and its discard for good.
ALTER TABLE korva_ven.item_pedido ADD (
  quantidade_resgatada NUMBER(15,3),
  data_corte           DATE,
  usuario_corte        VARCHAR2(30),
  justificativa_corte  VARCHAR2(100),
  data_descarte        DATE,
  usuario_descarte     VARCHAR2(30)
);

-- Re-invoicing of occurrence bulletins: each link of a bulletin, its re-invoice load list and a
-- re-invoice order (boletim_pedido_refaturado); the kind of re-invoicing a bulletin asks for; what
-- a returned item of the bulletin brought back (quantity, weight, unit price and total, unit),
-- from which order item, and the client it is re-invoiced to; and whether the company traces
-- re-invoiced goods through shipping again (rastreabilidade_refaturamento 1).
ALTER TABLE korva_ven.boletim_pedido_refaturado ADD (
  id_boletim_pedido_refaturado NUMBER(10),
  sequencial_romaneio          NUMBER(10)
);
CREATE SEQUENCE korva_ven.sq_boletim_pedido_refaturado START WITH 1 INCREMENT BY 1 NOCACHE;
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD tipo_refaturamento VARCHAR2(1);
ALTER TABLE korva_ven.boletim_ocorrencia_dev_item ADD (
  quantidade                    NUMBER(15,3),
  peso                          NUMBER(15,3),
  valor_unitario                NUMBER(15,4),
  valor_total                   NUMBER(15,2),
  codigo_unidade_medida         VARCHAR2(6),
  sequencial_item_pedido        NUMBER(10),
  cliente_destino_refaturamento NUMBER(10)
);
ALTER TABLE korva_ven.parametros ADD rastreabilidade_refaturamento NUMBER(1);

-- Simplified manual shipping: utiliza_ordem_entrega 1 inverts a released load list's loading order
-- for delivery (the last loaded is delivered first).
ALTER TABLE korva_ven.parametros ADD utiliza_ordem_entrega NUMBER(1);

-- The standard crew of a vehicle (korva_fro.equipamento): its driver and first deliverer, codes of
-- korva_rh.funcionario (deliverer 0: the driver travels alone).
CREATE TABLE korva_ven.parametro_equipamento (
  codigo_equipamento NUMBER(10) NOT NULL,
  codigo_motorista   NUMBER(10),
  codigo_entregador  NUMBER(10),
  CONSTRAINT pk_parametro_equipamento PRIMARY KEY (codigo_equipamento)
);

-- The freight letter of the company's default carrier (sequencial_transportadora) prints without
-- the issuer's header when retirar_cabecalho_carta_frete is 1; imprime_recibo_pgto_entrega 1
-- prints the payment receipt with a note's delivery receipt.
ALTER TABLE korva_ven.parametros ADD (
  retirar_cabecalho_carta_frete NUMBER(1),
  imprime_recibo_pgto_entrega   NUMBER(1)
);
-- The inbound notes of a customer return and its returned items.
CREATE TABLE korva_ven.devolucao_cliente_nota (
  id_devolucao_cliente    NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL
);

CREATE TABLE korva_ven.devolucao_cliente_item (
  id_devolucao_cliente_item NUMBER(10) NOT NULL,
  id_devolucao_cliente      NUMBER(10) NOT NULL,
  CONSTRAINT pk_devolucao_cliente_item PRIMARY KEY (id_devolucao_cliente_item)
);

-- The outbound notes a customer return refers to (one row each, with its own key), and what was
-- returned of each note: the product, quantity, unit value, weight and the stock accounts.
ALTER TABLE korva_ven.devolucao_cliente_nota ADD (
  id_devolucao_cliente_nota NUMBER(10),
  sequencial_nota_saida     NUMBER(10)
);

ALTER TABLE korva_ven.devolucao_cliente_item ADD (
  id_devolucao_cliente_nota      NUMBER(10),
  sequencial_produto             NUMBER(10),
  quantidade                     NUMBER(15,3),
  valor_unitario                 NUMBER(15,4),
  peso                           NUMBER(15,3),
  codigo_almoxarifado            NUMBER(6),
  sequencial_conta_corrente      NUMBER(10),
  sequencial_conta_corrente_canc NUMBER(10)
);

-- A return's own observation, the unit its items were returned in, and the lots of a returned
-- item: each lot row names the stock movement (korva_ven.conta_corrente_produto) that took the
-- lot back in, which the return invoice's number is stamped on as its document.
ALTER TABLE korva_ven.devolucao_cliente ADD observacao VARCHAR2(4000);
ALTER TABLE korva_ven.devolucao_cliente_item ADD codigo_unidade_medida VARCHAR2(6);
CREATE TABLE korva_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote NUMBER(10) NOT NULL,
  id_devolucao_cliente_item      NUMBER(10) NOT NULL,
  numero_lote                    VARCHAR2(30),
  quantidade                     NUMBER(15,3),
  sequencial_conta_corrente      NUMBER(10),
  CONSTRAINT pk_devolucao_cliente_item_lote PRIMARY KEY (id_devolucao_cliente_item_lote)
);

-- Layouts of the shipping and receiving files customers ask for (formato: T text with ",", P
-- text with ";", F fixed columns, J JSON, E CSV, I text with "|"), their ordered columns (each a
-- field of the shipping data with its mask), the fields a layout may use (the view's CAMPO is the
-- column of the shipping data, DESCRICAO the name the file's column takes) and the shipping data
-- of a note: one row per outbound item of the note.
CREATE TABLE korva_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  expedicao                 NUMBER(1),
  recepcao                  NUMBER(1),
  formato                   VARCHAR2(1),
  ativo                     NUMBER(1),
  uso_interno               NUMBER(1),
  CONSTRAINT pk_layout_arquivo_exp_rec PRIMARY KEY (id_layout_arquivo_exp_rec)
);

CREATE TABLE korva_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  NUMBER(10) NOT NULL,
  id_layout_arquivo_exp_rec NUMBER(10) NOT NULL,
  campo                     VARCHAR2(60),
  formato                   VARCHAR2(100),
  ordem                     NUMBER(5),
  CONSTRAINT pk_layout_exp_rec_campos PRIMARY KEY (id_layout_exp_rec_campos)
);

CREATE VIEW korva_ven.v_exp_expedicao_campos_disp AS
SELECT 'NUMERO_NOTA' campo, 'Número da Nota' descricao, '000000000' formato_padrao, 1 permite_edicao FROM korva.dual
UNION ALL SELECT 'SERIE', 'Série', '000', 1 FROM korva.dual
UNION ALL SELECT 'CHAVE_ACESSO', 'Chave de Acesso', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 1 FROM korva.dual
UNION ALL SELECT 'DATA_EMISSAO', 'Data Emissão', 'dd/mm/yyyy', 1 FROM korva.dual
UNION ALL SELECT 'DATA_SAIDA', 'Data Saída', 'dd/mm/yyyy', 1 FROM korva.dual
UNION ALL SELECT 'HORA_SAIDA', 'Hora Saída', 'HH24:MI', 1 FROM korva.dual
UNION ALL SELECT 'CNPJ_EMITENTE', 'CNPJ Emitente', '99999999999999', 1 FROM korva.dual
UNION ALL SELECT 'CNPJ_DESTINATARIO', 'CNPJ Destinatário', '99999999999999', 1 FROM korva.dual
UNION ALL SELECT 'RAZAO_SOCIAL_DESTINATARIO', 'Razão Social Destinatário', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 1 FROM korva.dual
UNION ALL SELECT 'NUMERO_PEDIDO', 'Número do Pedido', '0000000000', 1 FROM korva.dual
UNION ALL SELECT 'CODIGO_PRODUTO', 'Código do Produto', 'XXXXXXXXXXXXXXXXXXXX', 1 FROM korva.dual
UNION ALL SELECT 'DESCRICAO_PRODUTO', 'Descrição do Produto', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 1 FROM korva.dual
UNION ALL SELECT 'QUANTIDADE', 'Quantidade', '000000000,000', 1 FROM korva.dual
UNION ALL SELECT 'PESO_LIQUIDO', 'Peso Líquido', '000000000,000', 1 FROM korva.dual
UNION ALL SELECT 'VALOR_UNITARIO', 'Valor Unitário', '000000000,0000', 1 FROM korva.dual
UNION ALL SELECT 'VALOR_TOTAL_ITEM', 'Valor Total do Item', '000000000,00', 1 FROM korva.dual
UNION ALL SELECT 'VALOR_TOTAL_NOTA', 'Valor Total da Nota', '000000000,00', 1 FROM korva.dual
UNION ALL SELECT 'TEXTO_FIXO', 'Texto Fixo', ' ', 1 FROM korva.dual
UNION ALL SELECT 'TEXTO_FIXO_2', 'Texto Fixo 2', ' ', 1 FROM korva.dual
UNION ALL SELECT 'ZEROS', 'Zeros', '000000', 1 FROM korva.dual;

CREATE VIEW korva_ven.v_dados_layout_arquivo_exp_rec AS
SELECT n.id_nota_fiscal,
       n.numero_documento numero_nota,
       n.serie,
       n.chave_acesso,
       n.data_emissao,
       n.data_saida_entrada data_saida,
       n.data_saida_entrada hora_saida,
       n.emit_cnpj_cpf cnpj_emitente,
       n.dest_cnpj_cpf cnpj_destinatario,
       n.dest_razao_social razao_social_destinatario,
       p.numero_pedido,
       pr.codigo_produto,
       pr.descricao descricao_produto,
       i.quantidade,
       i.peso peso_liquido,
       i.valor_unitario,
       i.total_item valor_total_item,
       n.valor_total valor_total_nota,
       CAST(NULL AS VARCHAR2(1)) texto_fixo,
       CAST(NULL AS VARCHAR2(1)) texto_fixo_2,
       CAST(NULL AS VARCHAR2(1)) zeros
  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_ven.pedido p, korva_ven.item_saida_produto i,
       korva_ven.produto pr
 WHERE ns.id_nota_fiscal = n.id_nota_fiscal
   AND p.sequencial_pedido (+) = ns.sequencial_pedido
   AND i.sequencial_nota_saida = ns.sequencial_nota_saida
   AND pr.sequencial_produto (+) = i.sequencial_produto;

-- Supplier Pay: the supplier's transaction of an order bought on its pre-authorised credit.
ALTER TABLE korva_ven.pedido ADD supplier_codigo_transacao VARCHAR2(60);

-- The carriers' notice of their load lists' notes (enviar_email_transportadora 1, with the
-- e-mail template id_auto_texto of korva.auto_texto) and the carriers whose trips are followed by
-- the route-monitoring service (utiliza_sistema_monitoramento 1).
ALTER TABLE korva_ven.transportadora ADD (
  id_auto_texto                 NUMBER(10),
  enviar_email_transportadora   NUMBER(1),
  utiliza_sistema_monitoramento NUMBER(1)
);

-- The trip id the route-monitoring service gave a load list's trip when it was sent.
ALTER TABLE korva_ven.romaneio ADD protocolo_envio_moni NUMBER(10);

-- The document model of the load lists' commitment term (korva.modelo_documento), printed from the
-- document manager's load-list page.
ALTER TABLE korva_ven.parametros ADD id_documento_termo_compromisso NUMBER(10);

-- An entity's main e-mail address as its register shows it.
ALTER TABLE korva_ven.entidade ADD e_mail VARCHAR2(200);

-- The printed note layout an order category's notes print with (korva_fis.layout_nota_fiscal).
ALTER TABLE korva_ven.categoria_pedido ADD id_layout_nota_fiscal NUMBER(10);
-- The companion documents of a company's CT-e: the document model of the subcontracting
-- contract, and the declaration models each freight payer (an entity) asks for.
ALTER TABLE korva_ven.parametros ADD id_modelo_documento_contrato NUMBER(10);
CREATE TABLE korva_ven.documentos_transportadora (
  id_documentos_transportadora NUMBER(10) NOT NULL,
  codigo_empresa               NUMBER(6),
  id_entidade                  NUMBER(10),
  id_modelo_documento          NUMBER(10),
  CONSTRAINT pk_documentos_transportadora PRIMARY KEY (id_documentos_transportadora)
);

-- The load-list detail form: importa_pesos_pedido 1 takes the ordered quantities over as the
-- shipped weights of the items without reader when the form opens; utiliza_controle_csn 1 keeps
-- the load list's sanitary certificates (korva_ven.romaneio_certificado); inf_numero_lote_produto
-- 1 shows the items' product lot number; tipo_carga (a code of korva_fis.v_tipo_carga),
-- seq_produto_predominante (a korva_ven.produto key) and preencher_cep_automaticamente 1 are the
-- defaults of the load list's cargo-manifest data.
ALTER TABLE korva_ven.parametros ADD (
  importa_pesos_pedido          NUMBER(1),
  utiliza_controle_csn          NUMBER(1),
  inf_numero_lote_produto       NUMBER(1),
  tipo_carga                    VARCHAR2(2),
  seq_produto_predominante      NUMBER(10),
  preencher_cep_automaticamente NUMBER(1)
);

-- Export parameters of a company: the input masks of sanitary certificates and container numbers.
CREATE TABLE korva_ven.parametro_exportacao (
  codigo_empresa                NUMBER(6) NOT NULL,
  mascara_certificado_sanitario VARCHAR2(30),
  mascara_numero_container      VARCHAR2(30),
  CONSTRAINT pk_parametro_exportacao PRIMARY KEY (codigo_empresa)
);

-- The storage warehouse's return file imported into a load list (null: none imported).
ALTER TABLE korva_ven.romaneio ADD arquivo_importado BLOB;

-- Sanitary certificate numbers (CSN) of a load list, one row each.
CREATE TABLE korva_ven.romaneio_certificado (
  id_romaneio_certificado        NUMBER(10) NOT NULL,
  sequencial_romaneio            NUMBER(10) NOT NULL,
  certificado_sanitario_nacional VARCHAR2(30),
  CONSTRAINT pk_romaneio_certificado PRIMARY KEY (id_romaneio_certificado)
);
CREATE SEQUENCE korva_ven.sq_romaneio_certificado START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_ven.ix_romaneio_certificado ON korva_ven.romaneio_certificado (sequencial_romaneio);

-- What the server found while checking a storage return file against a load list; tipo 'O'
-- marks a mandatory inconsistency, which stops the import.
CREATE TABLE korva_ven.romaneio_divergencia (
  id_romaneio_divergencia NUMBER(10) NOT NULL,
  sequencial_romaneio     NUMBER(10) NOT NULL,
  tipo                    VARCHAR2(1),
  descricao               VARCHAR2(400),
  CONSTRAINT pk_romaneio_divergencia PRIMARY KEY (id_romaneio_divergencia)
);

-- The number of an order's container.
ALTER TABLE korva_ven.container ADD numero_container VARCHAR2(30);

-- The boxes of an order item read from a scale's weight file: the box's lot bar code, number,
-- production time, units and when it was recorded.
ALTER TABLE korva_ven.item_pedido_lote ADD (
  id_lote            VARCHAR2(60),
  numero_caixa       VARCHAR2(30),
  data_producao      DATE,
  quantidade         NUMBER(15,3),
  data_movimentacao  DATE
);
CREATE SEQUENCE korva_ven.sq_item_pedido_lote START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_ven.ix_item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);

-- The EAN codes of a product by company: natureza 'P' the product's own, 'M' its material's;
-- padrao is the code's length (8, 12, 13, 14) or 'UI' for an internal code.
CREATE TABLE korva_ven.produto_ean (
  sequencial_produto NUMBER(10) NOT NULL,
  codigo_empresa     NUMBER(6),
  natureza           VARCHAR2(1),
  padrao             VARCHAR2(2),
  codigo_ean         VARCHAR2(20)
);

-- The load list an order was invoiced ahead on (advance invoicing), when it was.
ALTER TABLE korva_ven.pedido ADD sequencial_romaneio_antecipado NUMBER(10);

-- ---------------------------------------------------------------------------------------------
-- Road freight bills (CTRC) of a company's sales parameters: the standard observation, the
-- supplier of the freight titles, whether the service taker pays the ICMS, the species and
-- series of the freight notes, the bills' numbering (controla_ctrc_empresa 1 per company), the
-- electronic issue (utiliza_cte 1, identificacao_ambiente_cte 1 production, 2 homologation,
-- serie_cte), receivables of freight for third parties, the order category of freight outputs,
-- and the freight titles' defaults (cost object and collection kind of the receivable, its
-- account within the state 'DE' and outside, the payable's account).
ALTER TABLE korva_ven.parametros ADD (
  observacao_ctrc              VARCHAR2(200),
  fornecedor_titulo_frete      NUMBER(10),
  icms_pago_tomador            NUMBER(1),
  especie_nota_frete           VARCHAR2(5),
  serie_nota_frete             VARCHAR2(5),
  controla_ctrc_empresa        NUMBER(1),
  utiliza_cte                  NUMBER(1),
  identificacao_ambiente_cte   NUMBER(1),
  serie_cte                    VARCHAR2(5),
  gerar_receber_frete_terceiro NUMBER(1),
  categoria_frete_saida        NUMBER(10),
  objeto_custo_receber_frete   NUMBER(10),
  especie_cobranca_frete       NUMBER(10),
  empenho_receber_de_frete     NUMBER(10),
  empenho_receber_fe_frete     NUMBER(10),
  empenho_frete                NUMBER(10)
);

-- Carriers whose bills may carry the subcontracted-transport remark; the vehicle make of a load
-- list; the order categories whose freight outputs go into register 70 of the Sintegra file.
ALTER TABLE korva_ven.transportadora ADD aceita_obs_subcontrato NUMBER(1);
ALTER TABLE korva_ven.romaneio ADD marca_veiculo VARCHAR2(30);
ALTER TABLE korva_ven.categoria_pedido ADD registro_70 NUMBER(1);

-- The CFOP of a freight bill by the states of its sender and recipient.
CREATE TABLE korva_ven.natureza_operacao_frete (
  uf_remetente             VARCHAR2(2) NOT NULL,
  uf_destinatario          VARCHAR2(2) NOT NULL,
  codigo_natureza_operacao NUMBER(7,1)
);

-- Carriers' trips: company, day, vehicle plate and driver (korva_rh.funcionario), and when the
-- trip's freight was closed.
CREATE TABLE korva_ven.viagem_transportadora (
  id_viagem_transportadora  NUMBER(10) NOT NULL,
  codigo_empresa            NUMBER(6),
  sequencial_transportadora NUMBER(10),
  data                      DATE,
  placa_veiculo             VARCHAR2(8),
  codigo_motorista          NUMBER(10),
  data_fechamento_frete     DATE,
  CONSTRAINT pk_viagem_transportadora PRIMARY KEY (id_viagem_transportadora)
);

-- The entity setups of the database users: the entity types (korva_ven.tipo_entidade) a user's
-- entity searches list.
CREATE TABLE korva_ven.setup_entidade (
  id_setup_entidade NUMBER(10) NOT NULL,
  username          VARCHAR2(30),
  CONSTRAINT pk_setup_entidade PRIMARY KEY (id_setup_entidade)
);
CREATE TABLE korva_ven.item_setup_entidade (
  id_setup_entidade NUMBER(10) NOT NULL,
  id_tipo_entidade  NUMBER(10) NOT NULL
);

-- Release bands of price releases: the reductions a user may release, in percent of the table
-- price or, for TIPO_FAIXA 'V', in currency; both limits inclusive.
CREATE TABLE korva_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco NUMBER(10) NOT NULL,
  percentual_minimo        NUMBER(15,4),
  percentual_maximo        NUMBER(15,4),
  tipo_faixa               VARCHAR2(1),
  CONSTRAINT pk_faixa_liberacao_preco PRIMARY KEY (id_faixa_liberacao_preco)
);
CREATE TABLE korva_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco NUMBER(10) NOT NULL,
  usuario                  VARCHAR2(30) NOT NULL
);
-- The releasing user of a price release.
ALTER TABLE korva_ven.liberacao_preco ADD usuario VARCHAR2(30);
-- The default products the price-release sheet always offers, and whether a company lets the
-- sheet release a minimum quantity per product (liberar_preco_acordo_qtde_neg 1).
CREATE TABLE korva_ven.liberacao_preco_produto (
  id_liberacao_preco_produto NUMBER(10) NOT NULL,
  sequencial_produto         NUMBER(10) NOT NULL,
  CONSTRAINT pk_liberacao_preco_produto PRIMARY KEY (id_liberacao_preco_produto)
);
CREATE SEQUENCE korva_ven.sq_liberacao_preco_produto START WITH 1 INCREMENT BY 1 NOCACHE;
ALTER TABLE korva_ven.parametros ADD liberar_preco_acordo_qtde_neg NUMBER(1);
-- The surcharge and discount limit of a payment condition on a table (percent, rounded to
-- precisao decimals).
ALTER TABLE korva_ven.tabela_preco_condicao ADD (
  acrescimo       NUMBER(7,4),
  precisao        NUMBER(2),
  limite_desconto NUMBER(7,4)
);
-- The item price's cost, discount and the quantity bands of tables whose price varies with the
-- units sold (faixaN the upper limit of band N, vlr_desconto_faixaN the amount added to the
-- price in it), and whether the product's sale is allowed under the table.
ALTER TABLE korva_ven.item_preco ADD (
  preco_custo          NUMBER(15,4),
  permite_desconto     NUMBER(1),
  desconto             NUMBER(7,4),
  faixa1 NUMBER(15,3), faixa2 NUMBER(15,3), faixa3 NUMBER(15,3),
  faixa4 NUMBER(15,3), faixa5 NUMBER(15,3), faixa6 NUMBER(15,3),
  desconto_faixa  NUMBER(7,4), desconto_faixa2 NUMBER(7,4), desconto_faixa3 NUMBER(7,4),
  desconto_faixa4 NUMBER(7,4), desconto_faixa5 NUMBER(7,4), desconto_faixa6 NUMBER(7,4),
  vlr_desconto_faixa  NUMBER(15,4), vlr_desconto_faixa2 NUMBER(15,4), vlr_desconto_faixa3 NUMBER(15,4),
  vlr_desconto_faixa4 NUMBER(15,4), vlr_desconto_faixa5 NUMBER(15,4), vlr_desconto_faixa6 NUMBER(15,4),
  venda_liberada       NUMBER(1)
);
-- One row per table and product with the prices and quantity bands a price release starts from.
CREATE VIEW korva_ven.v_tabela_preco_variacao AS
SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, ip.preco, ip.preco_custo, ip.permite_desconto,
       ip.desconto, ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.faixa6,
       ip.desconto_faixa, ip.desconto_faixa2, ip.desconto_faixa3, ip.desconto_faixa4, ip.desconto_faixa5,
       ip.desconto_faixa6, ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2, ip.vlr_desconto_faixa3,
       ip.vlr_desconto_faixa4, ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6, ip.venda_liberada,
       tp.variacao_unidade_vendida
  FROM korva_ven.item_preco ip, korva_ven.tabela_preco tp
 WHERE tp.sequencial_tabela_preco = ip.sequencial_tabela_preco;

-- Expedited boxes moved between orders: one record per box and pair of orders, so that a move
-- back between the same orders erases it instead of adding another.
CREATE TABLE korva_ven.controle_etiqueta (
  id_controle_etiqueta      NUMBER(10) NOT NULL,
  numero_caixa              VARCHAR2(20),
  sequencial_pedido_origem  NUMBER(10),
  sequencial_pedido_destino NUMBER(10),
  data_transferencia        DATE,
  usuario_transferencia     VARCHAR2(30),
  CONSTRAINT pk_controle_etiqueta PRIMARY KEY (id_controle_etiqueta)
);
CREATE SEQUENCE korva_ven.sq_controle_etiqueta START WITH 1 INCREMENT BY 1 NOCACHE;

-- What a box carries from one database to the other when it moves between orders: its lot of
-- validity and shelf, when it came back, the reception and current account that took it,
-- whether it is released (liberado 1) and who created it.
ALTER TABLE korva_ven.item_pedido_lote ADD (
  id_lote_validade         NUMBER(10),
  id_item_prateleira       NUMBER(10),
  data_devolucao           DATE,
  id_item_recepcao_produto NUMBER(10),
  conta_corrente_cancelada NUMBER(10),
  liberado                 NUMBER(1),
  usuario_criacao          VARCHAR2(30)
);

-- The reception-consistency records of an order's boxes (orders of categories that check what
-- the customer receives, categoria_pedido.gera_consistencia_entrada 1).
CREATE TABLE korva_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao NUMBER(10) NOT NULL,
  numero_caixa                  VARCHAR2(20),
  sequencial_pedido             NUMBER(10),
  id_item_pedido_lote           NUMBER(10),
  CONSTRAINT pk_consistencia_item_recepcao PRIMARY KEY (id_consistencia_item_recepcao)
);

-- The register of return reasons: what a reason does to stock, titles, quotas and commissions,
-- whether it must be confirmed at the physical reception, the sector the occurrence is charged to
-- and whether it is still offered (ativo 1).
ALTER TABLE korva_ven.motivo_devolucao_venda ADD (
  gera_entrada_estoque          NUMBER(1),
  efetua_abatimento_titulo      NUMBER(1),
  codigo_baixa_devolucao        NUMBER(10),
  deduzir_cota_venda            NUMBER(1),
  gera_debito_comissao_agente   NUMBER(1),
  instrucao_cobranca_com_envio  NUMBER(10),
  instrucao_cobranca_sem_envio  NUMBER(10),
  confirmar_motivo              NUMBER(1),
  id_setor_ocorrencia_devolucao NUMBER(10),
  ativo                         NUMBER(1)
);
CREATE SEQUENCE korva_ven.sq_motivo_devolucao_venda START WITH 1 INCREMENT BY 1 NOCACHE;

-- Sectors a return occurrence is charged to.
CREATE TABLE korva_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao NUMBER(10) NOT NULL,
  descricao                     VARCHAR2(100),
  CONSTRAINT pk_setor_ocorrencia_devolucao PRIMARY KEY (id_setor_ocorrencia_devolucao)
);

-- When a load list's folder was closed (its receivables' remittance can follow).
ALTER TABLE korva_ven.romaneio ADD data_baixa DATE;

-- Goods returns. The goods-return screen's open return: its kind (0 "Devolução" to 8 "Devolução
-- com Abatimento Outra Venda"), extent (0 partial, 1 integral), weight loss, the returned order
-- and invoice, whether the order is part of an order distribution, the client (and the supplier
-- code under which the client is paid, with the value of a refund), the returned load's carrier,
-- plate and seal; the wizard writes back the return it created and whether it concluded.
CREATE TABLE korva_ven.devolucao_aberta (
  id_devolucao_aberta       NUMBER(10) NOT NULL,
  codigo_empresa            NUMBER(5),
  tipo_devolucao            NUMBER(1),
  extensao                  NUMBER(1),
  quebra_peso               NUMBER(1),
  sequencial_pedido         NUMBER(10),
  sequencial_nota_saida     NUMBER(10),
  distribuicao              NUMBER(1),
  codigo_cliente            NUMBER(10),
  codigo_fornecedor         NUMBER(10),
  valor_devolucao           NUMBER(15,2),
  sequencial_transportadora NUMBER(10),
  placa_veiculo             VARCHAR2(10),
  numero_lacre              VARCHAR2(30),
  id_devolucao_pedido       NUMBER(10),
  concluida                 NUMBER(1),
  executando                NUMBER(1),
  CONSTRAINT pk_devolucao_aberta PRIMARY KEY (id_devolucao_aberta)
);
-- The returned products of an open return, with the values the collection instructions propose.
CREATE TABLE korva_ven.temp_item_pedido (
  id_temp_item_pedido        NUMBER(10) NOT NULL,
  id_devolucao_aberta        NUMBER(10) NOT NULL,
  sequencial_produto         NUMBER(10),
  quantidade                 NUMBER(15,3),
  quantidade_caixas          NUMBER(15,3),
  tipo_unidade_medida        VARCHAR2(2),
  valor_unitario             NUMBER(15,4),
  valor_unitario_tabela      NUMBER(15,4),
  unidade_medida_faturamento VARCHAR2(6),
  quantidade_faturamento     NUMBER(15,3),
  valor_unitario_faturamento NUMBER(15,4),
  desconto                   NUMBER(15,2),
  valor_total                NUMBER(15,2),
  valor_desconto             NUMBER(15,2),
  valor_desconto_2           NUMBER(15,2),
  valor_icms_st              NUMBER(15,2),
  valor_sobrepreco           NUMBER(15,2),
  CONSTRAINT pk_temp_item_pedido PRIMARY KEY (id_temp_item_pedido)
);
-- The return record: when, by whom, the abatement order of kind 8; its returned products, the
-- instructions, payables and re-invoicing orders tied to it.
CREATE SEQUENCE korva_ven.sq_devolucao_pedido START WITH 1 INCREMENT BY 1 NOCACHE;
ALTER TABLE korva_ven.devolucao_pedido ADD (
  sequencial_pedido_abatimento NUMBER(10),
  data_devolucao               DATE,
  usuario                      VARCHAR2(30)
);
CREATE SEQUENCE korva_ven.sq_devolucao_pedido_item START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_pedido_item (
  id_devolucao_pedido_item     NUMBER(10) NOT NULL,
  id_devolucao_pedido          NUMBER(10) NOT NULL,
  sequencial_pedido            NUMBER(10),
  sequencial_produto           NUMBER(10),
  codigo_motivo_devolucao      NUMBER(10),
  tipo_devolucao               VARCHAR2(1),
  desconto                     NUMBER(15,2),
  quantidade_devolvida         NUMBER(15,3),
  sequencial_pedido_abatimento NUMBER(10),
  CONSTRAINT pk_devolucao_pedido_item PRIMARY KEY (id_devolucao_pedido_item)
);
ALTER TABLE korva_ven.item_pedido ADD (
  quantidade_devolvida NUMBER(15,3),
  desconto_devolucao   NUMBER(15,2)
);
-- The collection instructions tied to a goods return's record.
CREATE SEQUENCE korva_ven.sq_devolucao_pedido_instrucao START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido_instrucao NUMBER(10) NOT NULL,
  id_devolucao_pedido           NUMBER(10) NOT NULL,
  sequencial_instrucao_receber  NUMBER(10) NOT NULL,
  CONSTRAINT pk_devolucao_pedido_instrucao PRIMARY KEY (id_devolucao_pedido_instrucao)
);
CREATE SEQUENCE korva_ven.sq_devolucao_pedido_pagar START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar NUMBER(10) NOT NULL,
  id_devolucao_pedido       NUMBER(10) NOT NULL,
  sequencial_titulo_pagar   NUMBER(10) NOT NULL,
  CONSTRAINT pk_devolucao_pedido_pagar PRIMARY KEY (id_devolucao_pedido_pagar)
);
-- The goods-return wizard working on an open return: one row per open return while a wizard has
-- it (its run, who, since when), so that no two wizards work one return and a wizard that was
-- killed is found at the next opening.
CREATE SEQUENCE korva_ven.sq_devolucao_aberta_execucao START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_aberta_execucao (
  id_devolucao_aberta NUMBER(10) NOT NULL,
  id_execucao         NUMBER(10) NOT NULL,
  usuario             VARCHAR2(30),
  data_inicio         DATE,
  CONSTRAINT pk_devolucao_aberta_execucao PRIMARY KEY (id_devolucao_aberta)
);
-- What a wizard's run wrote for its open return and has not concluded yet, in the order written:
-- the kind of piece (the return record, an instruction, a write-off, a payable, a receivable, the
-- re-invoicing order and its load list, a moved box), its key, what the undo needs (dados) and
-- the state the run left it in (estado), which another clerk's change alters. A concluded run
-- deletes its rows; a cancelled one undoes the pieces, last first, then deletes them.
CREATE SEQUENCE korva_ven.sq_devolucao_aberta_peca START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.devolucao_aberta_peca (
  id_devolucao_aberta_peca NUMBER(10) NOT NULL,
  id_devolucao_aberta      NUMBER(10) NOT NULL,
  id_execucao              NUMBER(10) NOT NULL,
  tipo                     VARCHAR2(20) NOT NULL,
  chave                    NUMBER(15) NOT NULL,
  dados                    VARCHAR2(4000),
  estado                   VARCHAR2(4000),
  data_gravacao            DATE,
  CONSTRAINT pk_devolucao_aberta_peca PRIMARY KEY (id_devolucao_aberta_peca)
);
CREATE UNIQUE INDEX korva_ven.uk_devolucao_aberta_peca ON korva_ven.devolucao_aberta_peca (id_devolucao_aberta, tipo, chave);
-- How much of an order was invoiced and received, in percent.
ALTER TABLE korva_ven.pedido ADD (
  percentual_faturamento NUMBER(7,2),
  percentual_recebimento NUMBER(7,2)
);

-- A purchase commission ("CG") or purchase freight ("FG") closing of an entity: its species, the
-- payable generated for it, its creation, the calculation that closed it, and its origin ('E'
-- typed closed).
ALTER TABLE korva_ven.conta_corrente_entidade ADD (
  id_entidade                    NUMBER(10),
  tipo                           VARCHAR2(2),
  sequencial_especie_comissao    NUMBER(10),
  sequencial_titulo_pagar        NUMBER(10),
  data_criacao                   DATE,
  id_historico_comissao_entidade NUMBER(10),
  origem                         VARCHAR2(1)
);

-- The complementary CT-e of a Multi CT-e load as the integration fetched it.
ALTER TABLE korva_ven.multicte_complementar ADD (
  cte_numero       NUMBER(10),
  cte_serie        NUMBER(5),
  cte_data_emissao DATE,
  cte_situacao     VARCHAR2(1),
  cte_xml          CLOB
);

-- Route monitoring over SOAP (layout_integracao 'R'): the service's address, login and password,
-- the reason code a cancellation sends, and the trip's kind and temperature range.
ALTER TABLE korva_ven.parametros ADD (
  web_service_url     VARCHAR2(500),
  web_service_usuario VARCHAR2(100),
  web_service_senha   VARCHAR2(100),
  codigo_cancelamento VARCHAR2(20),
  tipo_monitoramento  VARCHAR2(20),
  temperatura_minima  NUMBER(5),
  temperatura_maxima  NUMBER(5)
);

-- A load list's route-monitoring trip: the last request and answer as SOAP envelopes, who sent
-- the accepted trip and when, and who cancelled it and when.
ALTER TABLE korva_ven.romaneio ADD (
  xml_envio_monitoramento     CLOB,
  xml_retorno_monitoramento   CLOB,
  data_envio_monitoramento    DATE,
  usuario_envio_monitoramento VARCHAR2(30),
  data_cancelamento_moni      DATE,
  usuario_cancelamento_moni   VARCHAR2(30)
);

-- The meat-traceability export: the company's service address, login and password, the
-- recipient of failure notices and their standard text; the remittance stored per load list and
-- per order ('E' sent, 'P' pending after a failure).
ALTER TABLE korva_ven.parametros ADD (
  url_safe_trace          VARCHAR2(500),
  usuario_safe_trace      VARCHAR2(100),
  senha_safe_trace        VARCHAR2(100),
  destinatario_safe_trace VARCHAR2(200),
  id_auto_texto_safe_trace NUMBER(10)
);
CREATE TABLE korva_ven.safetrace (
  id_safetrace        NUMBER(10) NOT NULL,
  sequencial_romaneio NUMBER(10),
  xml_remessa         CLOB,
  data_geracao        DATE,
  usuario_geracao     VARCHAR2(30),
  situacao            VARCHAR2(1),
  enviado_manual      NUMBER(1),
  data_envio          DATE,
  usuario_envio       VARCHAR2(30),
  CONSTRAINT pk_safetrace PRIMARY KEY (id_safetrace)
);
CREATE SEQUENCE korva_ven.sq_safetrace START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_ven.safetrace_pedido (
  id_safetrace_pedido NUMBER(10) NOT NULL,
  sequencial_pedido   NUMBER(10),
  xml_remessa         CLOB,
  data_geracao        DATE,
  usuario_geracao     VARCHAR2(30),
  situacao            VARCHAR2(1),
  enviado_manual      NUMBER(1),
  CONSTRAINT pk_safetrace_pedido PRIMARY KEY (id_safetrace_pedido)
);
CREATE SEQUENCE korva_ven.sq_safetrace_pedido START WITH 1 INCREMENT BY 1 NOCACHE;
-- A product's bar code (the traceability record's product code when it has no EAN-13).
ALTER TABLE korva_ven.produto ADD codigo_barras VARCHAR2(60);
-- The slaughter date and S.I.F. of a received product item, and the company that sent it.
ALTER TABLE korva_ven.item_recepcao_produto ADD (
  data_abate DATE,
  sif        VARCHAR2(20)
);
ALTER TABLE korva_ven.consistencia_item_recepcao ADD (
  codigo_empresa_origem    NUMBER(6),
  id_item_recepcao_produto NUMBER(10)
);

-- The products an order ships in containers (an export's products).
CREATE TABLE korva_ven.container_produto (
  id_container_produto NUMBER(10) NOT NULL,
  sequencial_pedido    NUMBER(10),
  sequencial_produto   NUMBER(10),
  CONSTRAINT pk_container_produto PRIMARY KEY (id_container_produto)
);

-- How a return bulletin returns goods: options 'C' and 'N' return one outbound note of their own
-- (sequencial_nota_saida) instead of the notes of the bulletin's order.
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD (
  opcao_devolucao       VARCHAR2(1),
  sequencial_nota_saida NUMBER(10)
);

-- The product rows typed on the free-standing certificate form, one per product; private to the
-- session that types and prints them.
CREATE GLOBAL TEMPORARY TABLE korva_ven.temp_certificado_avulsa (
  sequencial_produto NUMBER(10) NOT NULL,
  peso               NUMBER(15,3),
  volume             NUMBER(15,3),
  natureza           VARCHAR2(30),
  CONSTRAINT pk_temp_certificado_avulsa PRIMARY KEY (sequencial_produto)
) ON COMMIT PRESERVE ROWS;
