-- Schema KORVA_MAT: materials, stock and inbound notes.

-- Inbound-note categories. atualiza_estoque_entrada 'S'/'N': the entry moves stock;
-- tipo_movimentacao_cancelamento: the stock movement type that reverses the entry (outbound),
-- required when an inbound NF-e of a category that does not move stock is issued.
CREATE TABLE korva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada   NUMBER(10) NOT NULL,
  descricao                      VARCHAR2(60),
  atualiza_estoque_entrada       VARCHAR2(1),
  tipo_movimentacao_cancelamento NUMBER(6),
  CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY (sequencial_categoria_entrada)
);

-- Outbound notes of the sales module: the order they invoice (or the remittance order of a
-- third-party sale), the load list that carries them; korva_nfe.nota_fiscal.sequencial_nota
-- points at them.
CREATE TABLE korva_mat.nota_saida (
  sequencial_nota_saida         NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6) NOT NULL,
  sequencial_pedido             NUMBER(10),
  sq_pedido_remessa_conta_ordem NUMBER(10),
  sequencial_romaneio           NUMBER(10),
  situacao                      VARCHAR2(1),
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida)
);

-- The electronic note (korva_nfe.nota_fiscal) of an outbound note made by the invoicing.
ALTER TABLE korva_mat.nota_saida ADD id_nota_fiscal NUMBER(10);

CREATE SEQUENCE korva_mat.sq_nota_saida START WITH 1 INCREMENT BY 1 NOCACHE;

-- Return notes of outbound notes.
CREATE TABLE korva_mat.nota_devolucao (
  sequencial_nota_devolucao NUMBER(10) NOT NULL,
  sequencial_nota_saida     NUMBER(10) NOT NULL
);

-- Outbound notes as the print layouts read them: the note's own key and number, its origin
-- ('M' a manual note typed on the manual-invoice screen), customer, carrier, category, rural
-- property, dates, totals, transport and observations, and the print state in situacao
-- ('G' generated, 'I' printed, 'C' cancelled, 'R' denied). tipo_frete 'C' is freight paid by the
-- issuer (CIF).
ALTER TABLE korva_mat.nota_saida ADD (
  nota_saida                  NUMBER(10),
  origem                      VARCHAR2(1),
  codigo_cliente              NUMBER(10),
  codigo_fornecedor           NUMBER(10),
  sequencial_transportadora   NUMBER(10),
  sequencial_tipo_cliente     NUMBER(10),
  sequencial_categoria_pedido NUMBER(10),
  id_propriedade_rural        NUMBER(10),
  especie                     VARCHAR2(10),
  serie                       VARCHAR2(5),
  data_saida                  DATE,
  data_emissao                DATE,
  total_produtos              NUMBER(15,2),
  valor_total                 NUMBER(15,2),
  valor_ipi                   NUMBER(15,2),
  desconto                    NUMBER(15,2),
  desconto_valor              NUMBER(15,2),
  frete                       NUMBER(15,2),
  despesas_acessorias         NUMBER(15,2),
  tipo_frete                  VARCHAR2(1),
  placa_veiculo               VARCHAR2(10),
  quantidade_volumes          NUMBER(10),
  especie_volumes             VARCHAR2(30),
  marca                       VARCHAR2(30),
  peso_bruto                  NUMBER(15,3),
  peso_liquido                NUMBER(15,3),
  prorrogacao_vencimento      NUMBER(5),
  sequencial_lancamento       NUMBER(10),
  observacoes                 VARCHAR2(4000),
  observacoes_livros_fiscais  VARCHAR2(4000),
  observacoes_corpo           VARCHAR2(4000),
  observacoes_adicionais      VARCHAR2(4000)
);

-- Items of a manual note, in typing order (sequencial_item_nota_servico). A unit code '0' marks
-- an item without quantity and unit price. ipi and icms are the item's rates.
CREATE TABLE korva_mat.item_nota_servico (
  sequencial_item_nota_servico NUMBER(10) NOT NULL,
  sequencial_nota_saida        NUMBER(10) NOT NULL,
  codigo_produto               NUMBER(10),
  descricao                    VARCHAR2(4000),
  quantidade                   NUMBER(15,3),
  peso                         NUMBER(15,3),
  valor_unitario               NUMBER(15,4),
  valor_total                  NUMBER(15,2),
  inss                         NUMBER(15,2),
  irrf                         NUMBER(15,2),
  ipi                          NUMBER(7,2),
  -- The ICMS rate, or for a fuel taxed once in the chain its ad-rem value per taxable unit.
  icms                         NUMBER(15,4),
  codigo_situacao_tributaria   VARCHAR2(3),
  codigo_unidade_medida        VARCHAR2(6),
  CONSTRAINT pk_item_nota_servico PRIMARY KEY (sequencial_item_nota_servico)
);

-- The last number printed on the paper form, per company. Layouts lock the table in exclusive
-- mode before they read the next number.
CREATE TABLE korva_mat.nota_saida_sequencia (
  codigo_empresa NUMBER(6) NOT NULL,
  sequencia_nota NUMBER(10),
  CONSTRAINT pk_nota_saida_sequencia PRIMARY KEY (codigo_empresa)
);

-- Natures of operation (CFOP) by code; operacao 'S' outbound, 'E' inbound.
CREATE TABLE korva_mat.natureza_operacao (
  codigo_natureza_operacao NUMBER(6,1) NOT NULL,
  nome                     VARCHAR2(100),
  operacao                 VARCHAR2(1),
  CONSTRAINT pk_natureza_operacao PRIMARY KEY (codigo_natureza_operacao)
);

-- Manual outbound invoices (origem 'M'), as the manual-invoice list and header keep them:
-- nota_manual 1 printed by hand; the customer's destination state (uf); the payment condition,
-- collection species and currency index; the fiscal stamp; the complement number; the
-- referenced note (by its electronic note), fiscal coupon (id_cupom, sequencial_pdv and the
-- coupon's number and date) and weighing; the access key of a note transmitted elsewhere; the
-- service activity; the emission purpose ('2' complement, '3' adjustment); the export port; and
-- the cancellation stamp and transfer data the stored row carries along.
ALTER TABLE korva_mat.nota_saida ADD (
  nota_manual                   NUMBER(1),
  aliquota_frete                NUMBER(7,2),
  valor_icms_st                 NUMBER(15,2),
  id_especie_cobranca           NUMBER(10),
  sequencial_condicao_pagamento NUMBER(10),
  selo_fiscal                   VARCHAR2(10),
  uf                            VARCHAR2(2),
  numero_complemento            NUMBER(10),
  codigo_indice                 NUMBER(10),
  uf_placa                      VARCHAR2(2),
  id_nota_fiscal_referencia     NUMBER(10),
  id_cupom                      NUMBER(10),
  sequencial_pdv                NUMBER(10),
  numero_cupom_fiscal           NUMBER(10),
  data_emissao_cupom_fiscal     DATE,
  chave_acesso_nfe              VARCHAR2(44),
  codigo_atividade_servico      VARCHAR2(10),
  id_pesagem                    NUMBER(10),
  finalidade_emissao            VARCHAR2(1),
  sequencial_porto              NUMBER(10),
  sequencial_tipo_transferencia NUMBER(10),
  numero_livros                 NUMBER(10),
  codigo_empresa_origem         NUMBER(6),
  sequencial_display            NUMBER(10),
  data_cancelamento             DATE,
  usuario_cancelamento          VARCHAR2(30)
);

-- Divergences the server validation of a manual invoice found (the note stays open).
CREATE TABLE korva_mat.nota_saida_divergencia (
  sequencial_nota_saida NUMBER(10) NOT NULL,
  descricao             VARCHAR2(4000),
  valor_a               VARCHAR2(100),
  valor_b               VARCHAR2(100)
);

-- Stock transfers carried by an outbound note.
CREATE TABLE korva_mat.transferencia (
  sequencial_transferencia NUMBER(10) NOT NULL,
  sequencial_nota_saida    NUMBER(10),
  CONSTRAINT pk_transferencia PRIMARY KEY (sequencial_transferencia)
);

-- Suppliers: a note to a supplier takes the supplier's state when the supplier has a CNPJ.
CREATE TABLE korva_mat.fornecedor (
  codigo_fornecedor NUMBER(10) NOT NULL,
  razao_social      VARCHAR2(100),
  cgc               VARCHAR2(18),
  uf                VARCHAR2(2),
  CONSTRAINT pk_fornecedor PRIMARY KEY (codigo_fornecedor)
);

-- Service activity codes of service notes.
CREATE TABLE korva_mat.codigo_atividade (
  codigo_atividade VARCHAR2(10) NOT NULL,
  descricao        VARCHAR2(200),
  CONSTRAINT pk_codigo_atividade PRIMARY KEY (codigo_atividade)
);

-- Outbound notes as the issued-notes maintenance corrects them: the observation typed for the
-- fiscal books, the switch that keeps a note out of the integrations, and the fiscal seal's
-- number, check digit and series.
ALTER TABLE korva_mat.nota_saida ADD (
  observacao_manual_livro VARCHAR2(4000),
  bloqueia_integracao     NUMBER(1),
  selo_fiscal_numero      VARCHAR2(20),
  selo_fiscal_digito      VARCHAR2(2),
  selo_fiscal_serie       VARCHAR2(5)
);

-- Changes made to an outbound note after it was issued, one row per changed column, written by
-- the database when a note is corrected; the issued-notes list only reads them.
CREATE TABLE korva_mat.historico_alteracao_nf_saida (
  sequencial_nota_saida NUMBER(10) NOT NULL,
  data                  DATE,
  usuario               VARCHAR2(30),
  nome_tabela           VARCHAR2(60),
  nome_campo            VARCHAR2(4000),
  valor_anterior        VARCHAR2(4000),
  valor_novo            VARCHAR2(4000)
);

-- The supplier a return note goes back to.
ALTER TABLE korva_mat.nota_devolucao ADD codigo_fornecedor NUMBER(10);

-- The inbound note a returned delivery entered with (its date and inbound category) and its
-- item rows.
CREATE TABLE korva_mat.entrada_nota_devolucao (
  sequencial_entrada_devolucao NUMBER(10) NOT NULL,
  sequencial_nota_devolucao    NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  data_entrada                 DATE,
  CONSTRAINT pk_entrada_nota_devolucao PRIMARY KEY (sequencial_entrada_devolucao)
);

CREATE TABLE korva_mat.item_nota_devolucao (
  sequencial_item_devolucao    NUMBER(10) NOT NULL,
  sequencial_entrada_devolucao NUMBER(10) NOT NULL,
  sequencial_produto           NUMBER(10),
  quantidade                   NUMBER(15,3),
  CONSTRAINT pk_item_nota_devolucao PRIMARY KEY (sequencial_item_devolucao)
);

-- Inbound categories that take back returned goods (devolucao 1).
ALTER TABLE korva_mat.categoria_nota_entrada ADD devolucao NUMBER(1);

-- Suppliers as a return note shows them: address, state registration, whether the supplier is
-- in the simplified tax regime (optante_simples 1) and the nature of its establishment.
ALTER TABLE korva_mat.fornecedor ADD (
  endereco                 VARCHAR2(100),
  bairro                   VARCHAR2(60),
  cidade                   VARCHAR2(60),
  cep                      VARCHAR2(10),
  inscricao_estadual       VARCHAR2(20),
  optante_simples          NUMBER(1),
  natureza_estabelecimento VARCHAR2(2)
);

-- States of the federation: name and the region code of the state.
CREATE TABLE korva_mat.estado (
  uf               VARCHAR2(2) NOT NULL,
  descricao        VARCHAR2(60),
  codigo_regiao_uf VARCHAR2(10),
  CONSTRAINT pk_estado PRIMARY KEY (uf)
);

-- Suppliers as the payables read them: trade name, state ('I' inactive), the entity behind the
-- supplier, person type and the bank account that receives its payments.
ALTER TABLE korva_mat.fornecedor ADD (
  nome_fantasia         VARCHAR2(100),
  situacao              VARCHAR2(1),
  id_entidade           NUMBER(10),
  tipo_pessoa           VARCHAR2(1),
  codigo_banco          VARCHAR2(5),
  codigo_agencia        VARCHAR2(10),
  digito_agencia        VARCHAR2(2),
  conta_corrente        VARCHAR2(20),
  digito_conta_corrente VARCHAR2(2)
);

-- The title species that payables of an inbound-note category take, and the company's default.
ALTER TABLE korva_mat.categoria_nota_entrada ADD sequencial_especie_titulo NUMBER(10);

CREATE TABLE korva_mat.parametro_materiais (
  codigo_empresa             NUMBER(6) NOT NULL,
  sequencial_especie_default NUMBER(10),
  CONSTRAINT pk_parametro_materiais PRIMARY KEY (codigo_empresa)
);

-- Inbound-note categories as the supplier XML import reads them: what the category asks for
-- (related documents, returns of storage shipments, box quantities, bulletins, expense
-- contracts, cattle orders), whether it is a complement, service or freight entry, and the
-- document model its notes take when they name none.
ALTER TABLE korva_mat.categoria_nota_entrada ADD (
  relacionar_documentos         NUMBER(1),
  realizar_apontamento_ret_rem  NUMBER(1),
  utiliza_quantidade_caixa      NUMBER(1),
  nota_complemento              NUMBER(1),
  servicos                      NUMBER(1),
  id_modalidade_transporte      NUMBER(10),
  solicitar_boletim_ocorrencia  NUMBER(1),
  contrato_despesa              NUMBER(1),
  exige_ordem_compra_animais    NUMBER(1),
  imprime_nota_devolucao        NUMBER(1),
  frete                         NUMBER(1),
  permitir_transp_interestadual NUMBER(1),
  obter_conta_doc_referenciado  NUMBER(1),
  empenho_frete                 NUMBER(10),
  objeto_custo_frete            NUMBER(10),
  id_modelo_documento_efd       NUMBER(10)
);

-- Materials parameters of a company read by the XML import's save.
ALTER TABLE korva_mat.parametro_materiais ADD (
  codigo_tipo_ligacao NUMBER(5),
  codigo_grupo_tensao NUMBER(5)
);

-- A supplier's head-office CNPJ (the advance titles of one supplier group).
ALTER TABLE korva_mat.fornecedor ADD cgc_matriz VARCHAR2(18);

-- The kind of the supplier's bank account a new electronic payment takes ('2' savings, else
-- current account).
ALTER TABLE korva_mat.fornecedor ADD tipo_conta VARCHAR2(2);

-- Inbound invoices. situacao, first letter: A open, C cancelled, R denied, D divergences,
-- V warnings, O awaiting analysis, L analysed, F closed.
CREATE TABLE korva_mat.nota_entrada (
  sequencial_nota_entrada      NUMBER(10) NOT NULL,
  codigo_empresa               NUMBER(6) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  codigo_fornecedor            NUMBER(10),
  codigo_cliente               NUMBER(10),
  nota_entrada                 NUMBER(10),
  serie                        VARCHAR2(3),
  especie                      VARCHAR2(5),
  data_emissao                 DATE,
  data_entrada                 DATE,
  valor_total                  NUMBER(15,2),
  chave_acesso_nfe             VARCHAR2(44),
  situacao                     VARCHAR2(1),
  id_modelo_documento_efd      NUMBER(10),
  CONSTRAINT pk_nota_entrada PRIMARY KEY (sequencial_nota_entrada)
);

-- The accounting posting of an inbound invoice.
ALTER TABLE korva_mat.nota_entrada ADD sequencial_lancamento NUMBER(10);

-- The nature of operation that reverses a nature (a sale's return), as the return invoices print it.
ALTER TABLE korva_mat.natureza_operacao ADD codigo_natureza_reversa NUMBER(6,1);

-- What inbound invoices paid of a payable (due-date rows of the invoice).
CREATE TABLE korva_mat.vencimentos_nota (
  sequencial_nota_entrada NUMBER(10),
  sequencial_titulo_pagar NUMBER(10),
  valor_pago              NUMBER(15,2)
);

-- ---------------------------------------------------------------------------------------------
-- Inbound invoices (notas de entrada) and what their browser and detail read.

-- Inbound invoices as their browser and detail keep them. situacao: 'A' open, 'D' with
-- divergences, 'V' with warnings only, 'O' sent to analysis (the previous letter kept in
-- situacao_anterior), 'L' analysed, 'F' closed, 'C' cancelled, 'R' denied; a set
-- data_baixa_divergencia counts as closed. origem: 'M' typed,
-- 'D' an own-issued return, 'R' and 'A' written by the imports. The party is the supplier, or
-- the customer (codigo_cliente) for return categories. importada 1: written from an XML whose
-- access key was validated.
ALTER TABLE korva_mat.nota_entrada ADD (
  despesas_acessorias          NUMBER(15,2),
  descontos                    NUMBER(15,2),
  total_produtos               NUMBER(15,2),
  senha                        NUMBER(10),
  nota_saida                   NUMBER(10),
  origem                       VARCHAR2(1),
  conferida                    VARCHAR2(1),
  valor_ipi                    NUMBER(15,2),
  observacoes                  VARCHAR2(4000),
  frete                        NUMBER(15,2),
  situacao_anterior            VARCHAR2(1),
  codigo_objeto_custo          NUMBER(10),
  codigo_empenho               NUMBER(10),
  documento                    NUMBER(10),
  substituicao_icms            NUMBER(15,2),
  valor_servico                NUMBER(15,2),
  numero_complemento           NUMBER(10),
  codigo_indice                NUMBER(10),
  id_propriedade_rural         NUMBER(10),
  uf_destino                   VARCHAR2(2),
  nota_complemento             NUMBER(10),
  serie_complemento            VARCHAR2(5),
  codigo_funcionario           NUMBER(10),
  id_nota_fiscal               NUMBER(10),
  id_boletim_ocorrencia_dev    NUMBER(10),
  sequencial_transportadora    NUMBER(10),
  placa_veiculo                VARCHAR2(10),
  uf_placa                     VARCHAR2(2),
  tipo_frete                   VARCHAR2(1),
  id_recepcao_produto          NUMBER(10),
  id_modalidade_transporte     NUMBER(10),
  id_conta_corrente_agente     NUMBER(10),
  peso_bruto                   NUMBER(15,3),
  peso_liquido                 NUMBER(15,3),
  id_ordem_compra_animal       NUMBER(10),
  valor_imposto_importacao     NUMBER(15,2),
  especie_volumes              VARCHAR2(30),
  quantidade_volumes           NUMBER(10),
  id_controle_timbrado         NUMBER(10),
  forma_pagamento              VARCHAR2(10),
  importada                    NUMBER(1),
  tipo_documentos_relacionados VARCHAR2(2),
  rateio_manual                NUMBER(1),
  id_contrato                  NUMBER(10),
  sequencial_titulo_pagar      NUMBER(10),
  vencimento_parcela           DATE,
  codigo_tipo_ligacao          NUMBER(10),
  codigo_grupo_tensao          NUMBER(10),
  id_conta_corrente_entidade   NUMBER(10),
  voucher                      NUMBER(10),
  voucher_utilizado            NUMBER(1),
  origem_frete                 NUMBER(10),
  destino_frete                NUMBER(10),
  regra_financeira_devolucao   VARCHAR2(1),
  sequencial_carta_frete       NUMBER(10),
  usuario_baixa_divergencia    VARCHAR2(30),
  data_baixa_divergencia       DATE,
  justificativa_baixa_divergen VARCHAR2(4000),
  importacao_quorivel_api      NUMBER(10)
);

CREATE SEQUENCE korva_mat.sq_nota_entrada START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_mat.sq_senha_nota START WITH 1 INCREMENT BY 1 NOCACHE;
-- The number of an inbound note the company issues itself (origem 'D', a customer return it
-- numbers; 'F', an entry it issues) is the company's own fiscal number: given once per company,
-- species and series (a note without species or series is of one of its own), whichever path
-- writes it.
CREATE UNIQUE INDEX korva_mat.ux_nota_entrada_numero_proprio
  ON korva_mat.nota_entrada (codigo_empresa, COALESCE(especie, ' '), COALESCE(serie, ' '), nota_entrada)
  WHERE origem IN ('D', 'F');
-- One electronic document is one inbound invoice of the company: an access key is booked once per
-- company, whichever path writes it (a typed key, an import from a file or from the received
-- documents, two clerks at once).
CREATE UNIQUE INDEX korva_mat.ux_nota_entrada_chave
  ON korva_mat.nota_entrada (codigo_empresa, chave_acesso_nfe)
  WHERE chave_acesso_nfe IS NOT NULL;

-- Inbound categories as the inbound invoices read them: the fiscal, payables, purchase-order and
-- document switches of an invoice of the category (1 on), its default document model, whether it
-- is active and whether only the users listed in categoria_entrada_usuario may use it
-- (utiliza_permissao_usuario 1).
ALTER TABLE korva_mat.categoria_nota_entrada ADD (
  ativa                          NUMBER(1),
  utiliza_permissao_usuario      NUMBER(1),
  obrigatorio_titulo_pagar       NUMBER(1),
  obrigatorio_ordem_compra       NUMBER(1),
  eh_frete                       NUMBER(1),
  registro_88_grf                NUMBER(1),
  credito_ciap                   NUMBER(1),
  credito_icms_ativo_permanente  NUMBER(1),
  livro_fiscal                   NUMBER(1),
  conta_debito                   NUMBER(1),
  contabilizar                   NUMBER(1),
  importacao                     NUMBER(1),
  nfe_estorno                    NUMBER(1),
  exige_os_mnt_aplicacao_direta  NUMBER(1),
  exige_ordem_abastecimento      NUMBER(1),
  valida_comissao                NUMBER(1),
  valida_comissao_compra         NUMBER(1),
  valida_fechamento_frete_compra NUMBER(1),
  efd_registroc100               NUMBER(1),
  permitir_digitacao_manual      NUMBER(1)
);

-- The database users allowed to use a category that asks for permission.
CREATE TABLE korva_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada NUMBER(10) NOT NULL,
  usuario                      VARCHAR2(30) NOT NULL
);

-- Suppliers as the inbound invoices read them: how the ICMS rate difference is computed ('U' single base, 'D' double) and the court order that takes ICMS out
-- of the PIS base.
ALTER TABLE korva_mat.fornecedor ADD (
  forma_calculo_difal           VARCHAR2(1),
  liminar_excluir_icms_base_pis NUMBER(1)
);

-- Inbound-invoice settings of a company: the number mask (companies abroad), whether an invoice
-- may take several purchase orders and whether divergences go to the purchasing console.
CREATE TABLE korva_mat.nota_entrada_parametros (
  codigo_empresa               NUMBER(6) NOT NULL,
  mascara_numero_documento     VARCHAR2(30),
  permite_varias_ordens_compra NUMBER(1),
  utiliza_console_divergencia  NUMBER(1),
  CONSTRAINT pk_nota_entrada_parametros PRIMARY KEY (codigo_empresa)
);

-- Stock transfers that entered through an inbound invoice.
CREATE TABLE korva_mat.entrada_transferencia (
  sequencial_transferencia NUMBER(10),
  sequencial_nota_entrada  NUMBER(10) NOT NULL
);

-- Transport modalities (utiliza_placa 1: the invoice names the vehicle plate).
CREATE TABLE korva_mat.modalidade_transporte (
  id_modalidade_transporte     NUMBER(10) NOT NULL,
  codigo_modalidade_transporte NUMBER(10),
  descricao                    VARCHAR2(100),
  utiliza_placa                NUMBER(1),
  CONSTRAINT pk_modalidade_transporte PRIMARY KEY (id_modalidade_transporte)
);

-- Items of an inbound invoice.
CREATE TABLE korva_mat.item_entrada (
  sequencial_item_entrada  NUMBER(10) NOT NULL,
  sequencial_nota_entrada  NUMBER(10) NOT NULL,
  codigo_material          NUMBER(10),
  codigo_almoxarifado      NUMBER(10),
  codigo_natureza_operacao NUMBER(6,1),
  quantidade               NUMBER(15,4),
  valor_unitario           NUMBER(15,6),
  valor_total              NUMBER(15,2),
  valor_desconto_item      NUMBER(15,2),
  CONSTRAINT pk_item_entrada PRIMARY KEY (sequencial_item_entrada)
);

-- Tax lines of an inbound invoice: tax type (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 11 ISS, others),
-- taxation type (1 taxed, 2 exempt, 3 others, 4 difference, 5 tax substitution) and origem 'A'
-- generated from the items or 'M' added by hand (the default: a line written without origin, as
-- the other taxes and withholdings are, is not taken for a generated one and survives the
-- regeneration of the generated lines).
CREATE TABLE korva_mat.tributacao_entrada (
  sequencial_tributacao_entrada NUMBER(10) NOT NULL,
  sequencial_nota_entrada       NUMBER(10) NOT NULL,
  codigo_natureza_operacao      NUMBER(6,1),
  codigo_tipo_imposto           NUMBER(3),
  codigo_tipo_tributacao        NUMBER(3),
  base_calculo                  NUMBER(15,2),
  aliquota                      NUMBER(9,4),
  imposto_creditado             NUMBER(15,2),
  origem                        VARCHAR2(1) DEFAULT 'M',
  CONSTRAINT pk_tributacao_entrada PRIMARY KEY (sequencial_tributacao_entrada)
);

CREATE SEQUENCE korva_mat.sq_tributacao_entrada START WITH 1 INCREMENT BY 1 NOCACHE;

-- Tax lines with the names of their tax and taxation types.
CREATE VIEW korva_mat.v_tributacao_entrada AS
  SELECT t.*, i.descricao nome_imposto,
         DECODE(t.codigo_tipo_tributacao, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',
                5, 'Substituição Tributária') descricao_tributacao
    FROM korva_mat.tributacao_entrada t, korva_fis.tipo_imposto i
   WHERE i.codigo_tipo_imposto (+) = t.codigo_tipo_imposto;

-- Purchase orders delivered by an inbound invoice.
CREATE TABLE korva_mat.ordem_compra_entregue (
  sequencial_ordem_compra_entregue NUMBER(10) NOT NULL,
  sequencial_nota_entrada          NUMBER(10) NOT NULL,
  sequencial_ordem_compra          NUMBER(10),
  data_emissao                     DATE,
  condicao_pagamento               VARCHAR2(100),
  valor                            NUMBER(15,2),
  CONSTRAINT pk_ordem_compra_entregue PRIMARY KEY (sequencial_ordem_compra_entregue)
);

CREATE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT * FROM korva_mat.ordem_compra_entregue;

-- Animal purchase orders of an inbound invoice.
CREATE TABLE korva_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ord_comp_gado NUMBER(10) NOT NULL,
  sequencial_nota_entrada       NUMBER(10) NOT NULL,
  id_ordem_compra_gado          NUMBER(10),
  id_propriedade_rural          NUMBER(10),
  CONSTRAINT pk_nota_entrada_ordem_gado PRIMARY KEY (id_nota_entrada_ord_comp_gado)
);

-- Invoices whose freight a freight invoice (sequencial_nota_frete) carries.
CREATE TABLE korva_mat.frete_nota_entrada (
  sequencial_nota_frete   NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL,
  valor_frete             NUMBER(15,2)
);
-- The key of a freight link, from its own sequence.
ALTER TABLE korva_mat.frete_nota_entrada ADD sequencial_frete_nota_entrada NUMBER(10);
CREATE SEQUENCE korva_mat.sq_frete_nota_entrada START WITH 1 INCREMENT BY 1 NOCACHE;

-- Export invoices linked to an inbound invoice.
CREATE TABLE korva_mat.nota_entrada_invoice (
  id_nota_entrada_invoice NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL,
  id_invoice              NUMBER(10),
  valor                   NUMBER(15,2),
  CONSTRAINT pk_nota_entrada_invoice PRIMARY KEY (id_nota_entrada_invoice)
);
CREATE SEQUENCE korva_mat.sq_nota_entrada_invoice START WITH 1 INCREMENT BY 1 NOCACHE;

-- Attachments of an inbound invoice (tipo 'N' added on the invoice itself).
CREATE TABLE korva_mat.nota_entrada_anexos (
  id_nota_entrada_anexo   NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10),
  sequencial_titulo_pagar NUMBER(10),
  tipo                    VARCHAR2(1),
  descricao               VARCHAR2(250),
  nome_arquivo            VARCHAR2(255),
  arquivo                 BLOB,
  CONSTRAINT pk_nota_entrada_anexos PRIMARY KEY (id_nota_entrada_anexo)
);
CREATE SEQUENCE korva_mat.sq_nota_entrada_anexos START WITH 1 INCREMENT BY 1 NOCACHE;

-- Financial distribution lines of an inbound invoice (origem 'A' generated).
CREATE TABLE korva_mat.nota_entrada_custo (
  id_nota_entrada_custo   NUMBER(10) NOT NULL,
  sequencial_nota_entrada NUMBER(10) NOT NULL,
  codigo_empenho          NUMBER(10),
  codigo_objeto_custo     NUMBER(10),
  valor                   NUMBER(15,2),
  origem                  VARCHAR2(1),
  CONSTRAINT pk_nota_entrada_custo PRIMARY KEY (id_nota_entrada_custo)
);

-- Equipment history of an inbound invoice.
CREATE TABLE korva_mat.historico_nota_equipamento (
  id_historico_nota_equipamento NUMBER(10) NOT NULL,
  sequencial_nota_entrada       NUMBER(10) NOT NULL,
  id_bem                        NUMBER(10),
  observacao                    VARCHAR2(4000),
  CONSTRAINT pk_historico_nota_equipamento PRIMARY KEY (id_historico_nota_equipamento)
);

-- Documents related to an inbound invoice; tipo 'E' inbound invoice, 'S' outbound note,
-- 'R' producer note with its cattle reception, 'P' producer note typed by hand, 'C' CT-e,
-- 'I' named in an imported XML and not found.
CREATE TABLE korva_mat.nota_entrada_documentos (
  id_nota_entrada_documento NUMBER(10) NOT NULL,
  sequencial_nota_entrada   NUMBER(10) NOT NULL,
  tipo                      VARCHAR2(1),
  sequencial_documento      NUMBER(10),
  numero_documento          NUMBER(10),
  serie_documento           VARCHAR2(5),
  chave_acesso              VARCHAR2(44),
  valor_rateio              NUMBER(15,2),
  CONSTRAINT pk_nota_entrada_documentos PRIMARY KEY (id_nota_entrada_documento)
);
-- What the detail's related-documents tab writes besides the related keys: the load list of a
-- related outbound note, the cattle reception of a producer note, a CT-e, and a producer note
-- typed by hand (np_ columns, kept only on rows of type 'P').
ALTER TABLE korva_mat.nota_entrada_documentos ADD (
  sequencial_romaneio            NUMBER(10),
  id_recebimento_gado            NUMBER(10),
  id_cte                         NUMBER(10),
  np_modelo_documento_fiscal     NUMBER(3),
  np_especie                     VARCHAR2(10),
  np_chave_acesso                VARCHAR2(44),
  np_numero_nota_fiscal_produtor VARCHAR2(9),
  np_serie                       VARCHAR2(5),
  np_id_propriedade_rural        NUMBER(10),
  np_id_entidade                 NUMBER(10),
  np_data_emissao                DATE
);

-- Manual-invoice lines: their discount (a value, or a percentage of the line), ISS rate, IPI
-- value when no IPI rate applies, and ICMS substitution.
ALTER TABLE korva_mat.item_nota_servico ADD (
  desconto_valor      NUMBER(15,2),
  desconto_percentual NUMBER(7,2),
  iss                 NUMBER(7,2),
  ipi_valor           NUMBER(15,2),
  valor_icms_st       NUMBER(15,2)
);

-- Discounts of an outbound note as a whole.
CREATE TABLE korva_mat.nota_saida_desconto (
  sequencial_nota_saida NUMBER(10) NOT NULL,
  valor                 NUMBER(15,2)
);

CREATE SEQUENCE korva_mat.sq_item_entrada START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_mat.sq_nota_entrada_custo START WITH 1 INCREMENT BY 1 NOCACHE;

-- Number voiding of NF-e series; a row naming an order (sequencial_pedido) holds a number
-- reserved for that order's future note.
CREATE TABLE korva_mat.inutilizacao_nfe (
  id_inutilizacao_nfe NUMBER(10) NOT NULL,
  serie               VARCHAR2(5),
  numero_inicial      NUMBER(10),
  numero_final        NUMBER(10),
  motivo              VARCHAR2(255),
  usuario_criacao     VARCHAR2(30),
  data_criacao        DATE,
  codigo_empresa      NUMBER(6),
  sequencial_pedido   NUMBER(10),
  CONSTRAINT pk_inutilizacao_nfe PRIMARY KEY (id_inutilizacao_nfe)
);

CREATE SEQUENCE korva_mat.sq_inutilizacao_nfe START WITH 1 INCREMENT BY 1 NOCACHE;

-- Stock locations; a third party's stock ("Estoque de Terceiro") names the entity whose goods
-- it holds (id_entidade_relacionada, an entity code), which the view lists.
CREATE TABLE korva_mat.almoxarifado (
  id_almoxarifado         NUMBER(10) NOT NULL,
  descricao               VARCHAR2(60),
  tipo                    VARCHAR2(30),
  id_entidade_relacionada NUMBER(10),
  CONSTRAINT pk_almoxarifado PRIMARY KEY (id_almoxarifado)
);

CREATE VIEW korva_mat.v_almoxarifado AS
  SELECT id_almoxarifado, descricao, tipo, id_entidade_relacionada
    FROM korva_mat.almoxarifado
   WHERE tipo = 'Estoque de Terceiro';

-- The note detail keys and types each discount of an outbound note.
ALTER TABLE korva_mat.nota_saida_desconto ADD (
  id_nota_saida_desconto NUMBER(10),
  tipo                   VARCHAR2(2),
  percentual             NUMBER(7,2)
);

-- The NF-e text files generated for outbound notes.
CREATE TABLE korva_mat.arquivo_texto_nfe (
  id_arquivo_texto_nfe  NUMBER(10) NOT NULL,
  sequencial_nota_saida NUMBER(10) NOT NULL,
  CONSTRAINT pk_arquivo_texto_nfe PRIMARY KEY (id_arquivo_texto_nfe)
);

-- Documents an outbound note refers to: an NF-e row, or a third party's access key alone.
CREATE TABLE korva_mat.nota_saida_documentos (
  id_nota_saida_documentos    NUMBER(10) NOT NULL,
  sequencial_nota_saida       NUMBER(10) NOT NULL,
  id_nota_fiscal_referenciada NUMBER(10),
  chave_acesso                VARCHAR2(44),
  CONSTRAINT pk_nota_saida_documentos PRIMARY KEY (id_nota_saida_documentos)
);

-- Return items as the note detail reads them.
CREATE VIEW korva_mat.v_item_nota_devolucao AS
  SELECT it.sequencial_item_devolucao id_item_nota_devolucao, en.sequencial_nota_devolucao id_nota_devolucao,
         it.sequencial_produto, it.quantidade
    FROM korva_mat.item_nota_devolucao it, korva_mat.entrada_nota_devolucao en
   WHERE en.sequencial_entrada_devolucao = it.sequencial_entrada_devolucao;

-- Manual-invoice items: kind ('P' product, 'S' service), product or service material, stock
-- location, the item's share of the note's accessory expenses, the operation (CFOP) and the
-- tax figures the item form derives: ICMS, substitution (also retained earlier), IPI, PIS and
-- COFINS with their manually released bases (0/1), ISS, IVA, interstate difference, relief and
-- presumed credit, monophasic fuel ICMS (motredadrem 9: no reason) and the fixed-asset data.
ALTER TABLE korva_mat.item_nota_servico ADD (
  tipo                          VARCHAR2(1),
  sequencial_produto            NUMBER(10),
  codigo_material               NUMBER(10),
  codigo_ncm                    VARCHAR2(10),
  codigo_almoxarifado           NUMBER(10),
  codigo_produto_anp            VARCHAR2(20),
  descricao_produto_anp         VARCHAR2(100),
  percentual_indice_mistura     NUMBER,
  numero_drawnback              VARCHAR2(20),
  valor_unitario_pauta          NUMBER,
  despesas_acessorias           NUMBER,
  codigo_natureza_operacao      NUMBER(6,1),
  uf_consumo                    VARCHAR2(2),
  reducao_base_icms             NUMBER,
  modalidade_icms               NUMBER(1),
  base_calculo_icms             NUMBER,
  aliquota_icms_nfe             NUMBER,
  valor_icms_nfe                NUMBER,
  icms_diferido                 NUMBER,
  base_icms_manual              NUMBER(1),
  modalidade_icms_st            NUMBER(1),
  aliquota_icms_st              NUMBER,
  reducao_base_icms_st          NUMBER,
  base_calculo_icms_st          NUMBER,
  base_icms_st_manual           NUMBER(1),
  operacao_st_dief              VARCHAR2(10),
  formato_icms_st_retido        NUMBER(10),
  base_calculo_icms_st_retido   NUMBER,
  aliquota_icms_st_retido       NUMBER,
  aliquota_red_icms_st_retido   NUMBER,
  valor_icms_st_retido          NUMBER,
  situacao_tributaria_ipi       VARCHAR2(3),
  base_calculo_ipi              NUMBER,
  aliquota_ipi_nfe              NUMBER,
  valor_ipi_nfe                 NUMBER,
  situacao_tributaria_pis       VARCHAR2(2),
  situacao_tributaria_cofins    VARCHAR2(2),
  aliquota_percentual_pis       NUMBER,
  aliquota_percentual_cofins    NUMBER,
  base_calculo_pis              NUMBER,
  base_calculo_cofins           NUMBER,
  valor_pis_nfe                 NUMBER,
  valor_cofins_nfe              NUMBER,
  base_pis_manual               NUMBER(1),
  base_cofins_manual            NUMBER(1),
  id_natureza_receita_pis_cofins NUMBER(10),
  id_observacao_pis_cofins      NUMBER(10),
  base_calculo_iss              NUMBER,
  valor_iss                     NUMBER,
  iva_inciso                    VARCHAR2(10),
  base_calculo_icms_uf_destino  NUMBER,
  aliq_icms_interna_uf_destino  NUMBER,
  aliq_int_reducao_dest_difal   NUMBER,
  aliquota_icms_inter           NUMBER,
  percentual_icms_inter_part    NUMBER,
  percentual_combate_pobreza    NUMBER,
  valor_combate_pobreza         NUMBER,
  valor_icms_inter_uf_destino   NUMBER,
  valor_icms_inter_uf_rem       NUMBER,
  forma_calculo_difal           VARCHAR2(1),
  aliquota_desoneracao          NUMBER,
  valor_desoneracao             NUMBER,
  motivo_desoneracao_icms       NUMBER(2),
  cod_ajuste_icms_desonerado    VARCHAR2(10),
  possui_resolucao_icms_sefaz   NUMBER(1),
  aliquota_credito_presumido    NUMBER,
  aliquota_credito_presumido_mt NUMBER,
  base_credito_presumido        NUMBER,
  valor_credito_presumido       NUMBER,
  cod_ajuste_credito_presumido  VARCHAR2(10),
  id_historico_cred_presumido   NUMBER(10),
  cod_ajuste_presumido_apuracao VARCHAR2(10),
  aliquota_retencao             NUMBER,
  valor_retencao                NUMBER,
  qbcmonoreten                  NUMBER,
  adremicmsreten                NUMBER,
  vicmsmonoreten                NUMBER,
  qbcmonoret                    NUMBER,
  adremicmsret                  NUMBER,
  vicmsmonoret                  NUMBER,
  vicmsmonoop                   NUMBER,
  vicmsmonodif                  NUMBER,
  motredadrem                   NUMBER(2),
  percentual_destino            NUMBER,
  id_bem                        NUMBER(10),
  id_tipo_baixa_bem             NUMBER(10),
  observacao_baixa_bem          VARCHAR2(4000),
  codigo_objeto_custo_bem       NUMBER(10),
  id_local_bem                  NUMBER(10),
  responsavel_bem               NUMBER(10),
  observacao_local_bem          VARCHAR2(4000)
);

-- Manual invoices: nota_pdv is not 0 when the note stems from a point-of-sale coupon.
ALTER TABLE korva_mat.nota_saida ADD nota_pdv NUMBER(10);

-- The cattle species of a manual item that sells cattle.
ALTER TABLE korva_mat.item_nota_servico ADD id_especie_gado NUMBER(10);

-- Own materials (products and services, tipo_material 'S' for services).
CREATE TABLE korva_mat.material (
  codigo_material         NUMBER(10) NOT NULL,
  nome                    VARCHAR2(120),
  codigo_unidade_medida   VARCHAR2(6),
  id_classificacao_fiscal NUMBER(10),
  codigo_almoxarifado     NUMBER(10),
  tipo_material           VARCHAR2(1),
  CONSTRAINT pk_material PRIMARY KEY (codigo_material)
);

-- Keys of the containers of manual invoices and of manual-invoice lines.
CREATE SEQUENCE korva_mat.sq_nota_saida_ordem_servico START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_mat.sq_item_nota_servico START WITH 1000 INCREMENT BY 1 NOCACHE;

-- A manual-invoice line's share of the note's freight and of its header discounts, as the
-- server spreads them.
ALTER TABLE korva_mat.item_nota_servico ADD (
  valor_frete   NUMBER(15,2),
  desconto_nota NUMBER(15,2)
);

-- Fuel CFOPs (cfop_combustivel 1) and the ANP product of a fuel material.
ALTER TABLE korva_mat.natureza_operacao ADD cfop_combustivel NUMBER(1);
ALTER TABLE korva_mat.material ADD (
  codigo_produto_anp    VARCHAR2(20),
  descricao_produto_anp VARCHAR2(200)
);

-- Mappings the XML import learns: a supplier's product code to an own material, and per entry
-- category the supplier's CFOP and tax situations to own ones, plus the own product and taxes of
-- a CT-e's freight line.
CREATE TABLE korva_mat.material_fornecedor (
  sequencial_material_fornecedor NUMBER(10) NOT NULL,
  codigo_fornecedor              NUMBER(10),
  codigo_material_fornecedor     VARCHAR2(60),
  codigo_material                NUMBER(10),
  descricao                      VARCHAR2(120),
  codigo_unidade_medida          VARCHAR2(6),
  CONSTRAINT pk_material_fornecedor PRIMARY KEY (sequencial_material_fornecedor)
);
CREATE SEQUENCE korva_mat.sq_material_fornecedor START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   NUMBER(10) NOT NULL,
  sequencial_categoria_entrada  NUMBER(10),
  codigo_natureza_operacao_de   VARCHAR2(10),
  codigo_natureza_operacao_para NUMBER(6,1),
  CONSTRAINT pk_depara_natureza_operacao PRIMARY KEY (id_depara_natureza_operacao)
);
CREATE SEQUENCE korva_mat.sq_depara_natureza_operacao START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.depara_situacao_tributaria (
  id_depara_st                 NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  codigo_st_de                 VARCHAR2(4),
  codigo_st_para               VARCHAR2(4),
  CONSTRAINT pk_depara_situacao_tributaria PRIMARY KEY (id_depara_st)
);
CREATE SEQUENCE korva_mat.sq_depara_situacao_tributaria START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  codigo_situacao_ipi_de       VARCHAR2(3),
  codigo_situacao_ipi_para     VARCHAR2(3),
  CONSTRAINT pk_depara_st_ipi PRIMARY KEY (id_depara_st_ipi)
);
CREATE SEQUENCE korva_mat.sq_depara_st_ipi START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  codigo_st_pis_cofins_de      VARCHAR2(3),
  codigo_st_pis_cofins_para    NUMBER(3),
  CONSTRAINT pk_depara_st_pis_cofins PRIMARY KEY (id_depara_st_pis_cofins)
);
CREATE SEQUENCE korva_mat.sq_depara_st_pis_cofins START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  NUMBER(10) NOT NULL,
  sequencial_categoria_entrada NUMBER(10),
  material_descricao_de        VARCHAR2(120),
  codigo_material              NUMBER(10),
  unidade_medida               VARCHAR2(6),
  cst_icms                     VARCHAR2(4),
  aliquota_icms                NUMBER(9,4),
  cst_ipi                      VARCHAR2(3),
  aliquota_ipi                 NUMBER(9,4),
  cst_pis_cofins               VARCHAR2(3),
  aliquota_pis                 NUMBER(9,4),
  aliquota_cofins              NUMBER(9,4),
  CONSTRAINT pk_parametro_import_xml_cte PRIMARY KEY (id_parametro_import_xml_cte)
);
CREATE SEQUENCE korva_mat.sq_parametro_import_xml_cte START WITH 1 INCREMENT BY 1 NOCACHE;

-- The tax situations of an inbound item (ICMS, IPI as three characters, one PIS/COFINS code).
ALTER TABLE korva_mat.item_entrada ADD (
  situacao_tributaria_icms NUMBER(5),
  situacao_tributaria_ipi  VARCHAR2(3),
  situacao_tributaria_pis  VARCHAR2(2)
);

-- Outside APIs the system integrates with: name, base address and access token.
CREATE TABLE korva_mat.integracao_api (
  id_integracao_api NUMBER(10) NOT NULL,
  nome              VARCHAR2(100),
  url               VARCHAR2(500),
  token             VARCHAR2(500),
  CONSTRAINT pk_integracao_api PRIMARY KEY (id_integracao_api)
);

-- Header columns of an inbound invoice written by the XML import: the zeroed tax summary, who
-- wrote it, the fiscal-book date, the issuer's state, flags of the header and the supplier's XML
-- text (kept only when short).
ALTER TABLE korva_mat.nota_entrada ADD (
  base_icms                     NUMBER(15,2),
  aliquota_icms                 NUMBER(9,4),
  valor_icms                    NUMBER(15,2),
  isentos_icms                  NUMBER(15,2),
  outras_icms                   NUMBER(15,2),
  base_ipi                      NUMBER(15,2),
  aliquota_ipi                  NUMBER(9,4),
  isentos_ipi                   NUMBER(15,2),
  outras_ipi                    NUMBER(15,2),
  valor_transferido             NUMBER(15,2),
  usuario                       VARCHAR2(30),
  data_livro                    DATE,
  uf                            VARCHAR2(2),
  complemento                   NUMBER(1),
  impressao_base_icms           NUMBER(1),
  necessita_ajuste_manual       NUMBER(1),
  acerto_pessoa_juridica        NUMBER(1),
  sequencial_condicao_pagamento NUMBER(10),
  arquivo_xml                   CLOB
);

-- States of the company where a category lets a CT-e keep any entry CFOP direction.
CREATE TABLE korva_mat.categoria_excecao_uf_cfop (
  sequencial_categoria_entrada NUMBER(10) NOT NULL,
  uf                           VARCHAR2(2) NOT NULL
);

-- Material groups, and a material's group and unit weights as the transport-management
-- integration sends an invoice's items.
CREATE TABLE korva_mat.grupo (
  codigo_grupo NUMBER(10) NOT NULL,
  nome         VARCHAR2(100),
  CONSTRAINT pk_mat_grupo PRIMARY KEY (codigo_grupo)
);

ALTER TABLE korva_mat.material ADD (
  codigo_grupo NUMBER(10),
  peso_liquido NUMBER(15,3),
  peso_bruto   NUMBER(15,3)
);

-- Outside-API registry: credentials (or client id and secret) and the validity of the bearer
-- token; one row per named resource of an API (stored_procedure holds its service path); and
-- one log row per logged call.
ALTER TABLE korva_mat.integracao_api ADD (
  usuario        VARCHAR2(200),
  senha          VARCHAR2(200),
  validade_token DATE,
  dominio        VARCHAR2(100)
);

CREATE TABLE korva_mat.integracao_recurso (
  id_integracao_recurso NUMBER(10) NOT NULL,
  id_integracao_api     NUMBER(10),
  nome_recurso          VARCHAR2(100),
  stored_procedure      VARCHAR2(500),
  frequencia            NUMBER(10),
  id_job                NUMBER(10),
  resolve_automatico    NUMBER(1),
  ponteiro_integracao   VARCHAR2(30),
  ultima_mensagem       VARCHAR2(100),
  CONSTRAINT pk_integracao_recurso PRIMARY KEY (id_integracao_recurso)
);

CREATE TABLE korva_mat.integracao_log (
  id_integracao_log     NUMBER(10) NOT NULL,
  id_integracao_recurso NUMBER(10),
  timestamp_log         DATE,
  identificador         VARCHAR2(200),
  chave                 VARCHAR2(200),
  situacao              VARCHAR2(100),
  campo1                VARCHAR2(200),
  json_envio            CLOB,
  json_retorno          CLOB,
  mensagem_retorno      CLOB,
  resolve_integracao    NUMBER(1),
  id_resolve_integracao NUMBER(10),
  data_criacao_log      DATE,
  CONSTRAINT pk_integracao_log PRIMARY KEY (id_integracao_log)
);

CREATE SEQUENCE korva_mat.sq_integracao_log START WITH 1 INCREMENT BY 1 NOCACHE;

-- What an inbound item is priced at on the supplier's invoice (unit price, goods value, item
-- discount rate), whether its ICMS/IPI/PIS/COFINS are credited, its ICMS and COFINS situations,
-- and its ST, freight and import-tax values that the invoice header sums.
ALTER TABLE korva_mat.item_entrada ADD (
  valor_unitario_item         NUMBER(15,7),
  valor_mercadoria            NUMBER(15,2),
  percentual_desconto_item    NUMBER(9,4),
  credita_icms                NUMBER(1),
  credita_ipi                 NUMBER(1),
  credita_pis                 NUMBER(1),
  credita_cofins              NUMBER(1),
  codigo_situacao_tributaria  NUMBER(5),
  situacao_tributaria_cofins  VARCHAR2(2),
  valor_icms_st               NUMBER(15,2),
  valor_frete                 NUMBER(15,2),
  valor_imposto_importacao    NUMBER(15,2)
);

-- Credits an entry category gives its items by default.
ALTER TABLE korva_mat.categoria_nota_entrada ADD (
  credita_icms NUMBER(1),
  credita_ipi  NUMBER(1)
);

-- Country of the invoice's party (55 domestic); decides the domestic fiscal defaults of its items.
ALTER TABLE korva_mat.nota_entrada ADD codigo_pais NUMBER(5);

-- Batches with expiry of the inbound items, and whether their labels were printed.
CREATE TABLE korva_mat.lote_validade (
  id_lote_validade         NUMBER(10) NOT NULL,
  sequencial_item_entrada  NUMBER(10),
  etiqueta_impressa        NUMBER(1),
  CONSTRAINT pk_lote_validade PRIMARY KEY (id_lote_validade)
);

-- Stock adjustments made at the physical reception of an inbound invoice's material.
CREATE TABLE korva_mat.conta_corrente_estoque_ajuste (
  id_ajuste               NUMBER(10) NOT NULL,
  codigo_material         NUMBER(10),
  sequencial_nota_entrada NUMBER(10),
  CONSTRAINT pk_conta_corrente_estoque_ajuste PRIMARY KEY (id_ajuste)
);

-- Blocks and releases of a material over time: the latest entry decides (tipo 'B' blocked).
CREATE TABLE korva_mat.historico_bloqueio_material (
  codigo_material NUMBER(10) NOT NULL,
  data            DATE,
  tipo            VARCHAR2(1)
);

-- The nature's type (as the item screens filter it) and the DIEF tax-substitution operation of
-- the nature, with and without tax.
ALTER TABLE korva_mat.natureza_operacao ADD (
  tipo_natureza        VARCHAR2(2),
  operacao_st_dief     VARCHAR2(10),
  operacao_st_dief_sem VARCHAR2(10)
);

-- An inbound item's share of the note's discount and of its accessory expenses.
ALTER TABLE korva_mat.item_entrada ADD (
  desconto_nota       NUMBER(15,2),
  despesas_acessorias NUMBER(15,2)
);

-- The order an outbound note issued in advance was tied to when its load list was invoiced.
ALTER TABLE korva_mat.nota_saida ADD sequencial_pedido_faturado NUMBER(10);

-- Units of measure.
CREATE TABLE korva_mat.unidade_medida (
  codigo_unidade_medida VARCHAR2(6) NOT NULL,
  descricao             VARCHAR2(60),
  CONSTRAINT pk_unidade_medida PRIMARY KEY (codigo_unidade_medida)
);

-- Stock locations by code with their name and company (none: any company), and the materials
-- each holds (ativo '1' an active stock row). The view lists every location; a third party's
-- stock is the one that names its entity.
ALTER TABLE korva_mat.almoxarifado ADD (
  codigo_almoxarifado NUMBER(10),
  nome                VARCHAR2(60),
  codigo_empresa      NUMBER(6)
);
CREATE OR REPLACE VIEW korva_mat.v_almoxarifado AS
  SELECT id_almoxarifado, codigo_almoxarifado, nome, descricao, tipo, codigo_empresa, id_entidade_relacionada
    FROM korva_mat.almoxarifado;
CREATE TABLE korva_mat.estoque (
  codigo_almoxarifado NUMBER(10) NOT NULL,
  codigo_material     NUMBER(10) NOT NULL,
  ativo               VARCHAR2(1)
);

-- The CFOPs of remittances for lot formation (export through a trading company).
ALTER TABLE korva_mat.natureza_operacao ADD remessa_formacao_lote NUMBER(1);
-- The IPI situation an entry nature proposes by default for the items booked under it.
ALTER TABLE korva_mat.natureza_operacao ADD cst_padrao_ipi VARCHAR2(3);

-- The fixed assets a manual-invoice item moves, one row per asset.
CREATE TABLE korva_mat.item_nota_servico_bem (
  id_item_nota_servico_bem     NUMBER(10) NOT NULL,
  sequencial_item_nota_servico NUMBER(10) NOT NULL,
  id_bem                       NUMBER(10) NOT NULL,
  CONSTRAINT pk_item_nota_servico_bem PRIMARY KEY (id_item_nota_servico_bem)
);
CREATE SEQUENCE korva_mat.sq_item_nota_servico_bem START WITH 1 INCREMENT BY 1 NOCACHE;

-- The export references of a manual-invoice item: an inbound note of goods bought for export or
-- an outbound remittance note for lot formation, with the export registration (R.E.) number and
-- the quantity exported.
CREATE TABLE korva_mat.item_nota_exportacao (
  id_item_nota_exportacao      NUMBER(10) NOT NULL,
  sequencial_item_nota_servico NUMBER(10) NOT NULL,
  codigo_material              NUMBER(10),
  quantidade_exportada         NUMBER(15,3),
  numero_re                    VARCHAR2(30),
  sequencial_nota_entrada      NUMBER(10),
  sequencial_nota_saida        NUMBER(10),
  CONSTRAINT pk_item_nota_exportacao PRIMARY KEY (id_item_nota_exportacao)
);
CREATE SEQUENCE korva_mat.sq_item_nota_exportacao START WITH 1 INCREMENT BY 1 NOCACHE;

-- The containers of a manual invoice.
CREATE TABLE korva_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico NUMBER(10) NOT NULL,
  sequencial_nota_saida       NUMBER(10) NOT NULL,
  numero_os                   VARCHAR2(30),
  numero_container            VARCHAR2(30),
  tipo_container              VARCHAR2(10),
  CONSTRAINT pk_nota_saida_ordem_servico PRIMARY KEY (id_nota_saida_ordem_servico)
);

CREATE SEQUENCE korva_mat.sq_nota_saida_documento START WITH 1 INCREMENT BY 1 NOCACHE;

-- The point of sale an outbound note was issued at (besides the PDV of a coupon).
ALTER TABLE korva_mat.nota_saida ADD sequencial_ponto_venda NUMBER(10);

-- The ICMS-ST withheld earlier on an inbound item (value and base), which covers the same
-- quantity sold later.
ALTER TABLE korva_mat.item_entrada ADD (
  valor_icms_st_retido        NUMBER(15,2),
  base_calculo_icms_st_retido NUMBER(15,2)
);
-- The keys of an outbound note's discounts.
CREATE SEQUENCE korva_mat.sq_nota_saida_desconto START WITH 1 INCREMENT BY 1 NOCACHE;

-- Indexes of the outbound notes by order and load list, and of their returns.
CREATE INDEX korva_mat.ix_nota_saida_pedido ON korva_mat.nota_saida (sequencial_pedido);
CREATE INDEX korva_mat.ix_nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);
CREATE INDEX korva_mat.ix_nota_devolucao_nota ON korva_mat.nota_devolucao (sequencial_nota_saida);
CREATE INDEX korva_mat.ix_arquivo_texto_nfe_nota ON korva_mat.arquivo_texto_nfe (sequencial_nota_saida);
-- The outbound notes of an electronic note (the note's issue writes on them), and a company's
-- notes by emission day (the issued-notes screen's period).
CREATE INDEX korva_mat.ix_nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);
CREATE INDEX korva_mat.ix_nota_saida_emissao ON korva_mat.nota_saida (codigo_empresa, data_emissao);
-- The remittance order of a third-party sale is set on few notes: the index holds only those, so
-- that the engine takes it for what it finds (as Oracle's index of a nullable column holds).
CREATE INDEX korva_mat.ix_nota_saida_pedido_remessa ON korva_mat.nota_saida (sq_pedido_remessa_conta_ordem)
  WHERE sq_pedido_remessa_conta_ordem IS NOT NULL;

-- The inbound note a return's entry gives back, and the items of a return as the issued-notes
-- maintenance corrects them: the returned material, storeroom, typed unit and quantity, value,
-- the return's CFOP and NCM, the returned inbound item, and the return's tax data (ICMS with the
-- ICMS shown on the returned NF-e and the undue-debit reversal flag, ICMS-ST, DIEF, IPI, PIS and
-- COFINS, and the interstate difference under DIFAL_ names).
ALTER TABLE korva_mat.entrada_nota_devolucao ADD sequencial_nota_entrada NUMBER(10);
ALTER TABLE korva_mat.item_nota_devolucao ADD (
  sequencial_item_entrada        NUMBER(10),
  codigo_material                NUMBER(10),
  codigo_almoxarifado            NUMBER(10),
  codigo_unidade_digitada        VARCHAR2(6),
  quantidade_digitada            NUMBER(15,3),
  valor_unitario                 NUMBER(15,4),
  valor_mercadoria               NUMBER(15,2),
  codigo_natureza_operacao       NUMBER(6,1),
  ncm                            VARCHAR2(10),
  situacao_tributaria_icms       VARCHAR2(3),
  situacao_tributaria_ipi        VARCHAR2(3),
  modalidade_icms                NUMBER(1),
  base_calculo_icms              NUMBER(15,2),
  aliquota_icms_nfe              NUMBER(9,4),
  reducao_base_icms              NUMBER(9,4),
  valor_icms_nfe                 NUMBER(15,2),
  icms_diferido                  NUMBER(7,2),
  valor_icms_destacado_nfe       NUMBER(15,2),
  gera_estorno_debito_indevido   NUMBER(1),
  despesas_acessorias            NUMBER(15,2),
  valor_frete                    NUMBER(15,2),
  destaca_ipi_base_calculo_icms  NUMBER(1),
  modalidade_icms_st             NUMBER(1),
  base_calculo_icms_st           NUMBER(15,2),
  aliquota_icms_st               NUMBER(9,4),
  valor_icms_st                  NUMBER(15,2),
  operacao_st_dief               NUMBER(2),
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
  difal_base_icms_destino        NUMBER(15,2),
  difal_aliquota_icms_destino    NUMBER(9,4),
  difal_percentual_partilha      NUMBER(9,4),
  difal_valor_icms_inicio        NUMBER(15,2),
  difal_valor_icms_destino       NUMBER(15,2),
  difal_percentual_pobreza       NUMBER(9,4),
  difal_valor_combate_pobreza    NUMBER(15,2),
  difal_aliquota_reducao_destino NUMBER(9,4),
  difal_aliquota_interestadual   NUMBER(9,4),
  forma_calculo_difal            VARCHAR2(1)
);

-- Return items as the note detail reads them: the item's own columns, its return and issued
-- note, and what the returned inbound note and item say (number, CFOP, ICMS and PIS/COFINS
-- situations). VALOR_TOTAL is quantity times unit value to the cent; NCM_ITEM is the item's own.
CREATE OR REPLACE VIEW korva_mat.v_item_nota_devolucao AS
  SELECT it.sequencial_item_devolucao id_item_nota_devolucao, en.sequencial_nota_devolucao id_nota_devolucao,
         nd.sequencial_nota_saida, it.sequencial_produto, it.quantidade,
         it.codigo_material, it.codigo_almoxarifado, it.codigo_unidade_digitada, it.quantidade_digitada,
         it.valor_unitario, ROUND(NVL(it.quantidade, 0) * NVL(it.valor_unitario, 0), 2) valor_total,
         it.valor_mercadoria, ne.nota_entrada, it.ncm ncm_item,
         it.codigo_natureza_operacao codigo_natureza_devolucao,
         ie.codigo_natureza_operacao, ie.codigo_situacao_tributaria,
         ie.situacao_tributaria_pis st_nota_entrada_pis_cofins,
         it.situacao_tributaria_icms, it.situacao_tributaria_ipi, it.modalidade_icms, it.base_calculo_icms,
         it.aliquota_icms_nfe, it.reducao_base_icms, it.valor_icms_nfe, it.icms_diferido,
         it.valor_icms_destacado_nfe, it.gera_estorno_debito_indevido, it.despesas_acessorias, it.valor_frete,
         it.destaca_ipi_base_calculo_icms, it.modalidade_icms_st, it.base_calculo_icms_st, it.aliquota_icms_st,
         it.valor_icms_st, it.operacao_st_dief, it.base_calculo_ipi, it.aliquota_ipi_nfe, it.valor_ipi_nfe,
         it.situacao_tributaria_pis, it.situacao_tributaria_cofins, it.base_calculo_pis,
         it.aliquota_percentual_pis, it.valor_pis_nfe, it.base_calculo_cofins, it.aliquota_percentual_cofins,
         it.valor_cofins_nfe, it.difal_base_icms_destino, it.difal_aliquota_icms_destino,
         it.difal_percentual_partilha, it.difal_valor_icms_inicio, it.difal_valor_icms_destino,
         it.difal_percentual_pobreza, it.difal_valor_combate_pobreza, it.difal_aliquota_reducao_destino,
         it.difal_aliquota_interestadual, it.forma_calculo_difal
    FROM korva_mat.item_nota_devolucao it, korva_mat.entrada_nota_devolucao en, korva_mat.nota_devolucao nd,
         korva_mat.nota_entrada ne, korva_mat.item_entrada ie
   WHERE en.sequencial_entrada_devolucao = it.sequencial_entrada_devolucao
     AND nd.sequencial_nota_devolucao = en.sequencial_nota_devolucao
     AND ne.sequencial_nota_entrada(+) = en.sequencial_nota_entrada
     AND ie.sequencial_item_entrada(+) = it.sequencial_item_entrada;

-- The tax authority's code of a state (42 for SC) and its time zone offset ("-03:00"), sent
-- with the events of the state's electronic notes.
ALTER TABLE korva_mat.estado ADD (
  codigo_orgao_sefaz NUMBER(2),
  fuso_horario       VARCHAR2(6)
);

-- Units a material may be invoiced in besides its own.
CREATE TABLE korva_mat.conversao_unidade (
  codigo_material          NUMBER(10) NOT NULL,
  unidade_medida_conversao VARCHAR2(6) NOT NULL,
  fator                    NUMBER(15,6)
);

-- Inbound categories as the inbound-invoice header checks and the category exit read them:
-- rural-producer NF-e, physical reception (asked number, conference, material reception),
-- purchase orders issued after the invoice refused, ICMS transfer, stock, PIS/COFINS bookkeeping,
-- equipment history, export invoices, the CAT 108/2013 import rule and auxiliary stock quantity.
ALTER TABLE korva_mat.categoria_nota_entrada ADD (
  nfe_produtor_rural            NUMBER(1),
  solicita_numero_recepcao      NUMBER(1),
  validar_emissao_ordem_compra  NUMBER(1),
  possui_recepcao_fisica        NUMBER(1),
  possui_recepcao_material      NUMBER(1),
  nota_transferencia_icms       NUMBER(1),
  estoque                       NUMBER(1),
  incluir_esc_pis_cofins        NUMBER(1),
  informar_equipamento_item     NUMBER(1),
  utiliza_invoice               NUMBER(1),
  portaria_cat108_2013          NUMBER(1),
  informar_qtde_aux_mov_estoque NUMBER(1)
);

-- The company's chart of inbound-invoice divergences: forma_baixar_divergencia 0 settles warnings
-- with a justification, any other value through the approval workflow.
ALTER TABLE korva_mat.nota_entrada_parametros ADD forma_baixar_divergencia NUMBER(1);

-- permite_baixar_divergencia_ne 1: settling divergences asks a second login of a user listed in
-- parametro_materiais_usuario_cp.
ALTER TABLE korva_mat.parametro_materiais ADD permite_baixar_divergencia_ne NUMBER(1);

CREATE TABLE korva_mat.parametro_materiais_usuario_cp (
  codigo_empresa NUMBER(6) NOT NULL,
  usuario        VARCHAR2(30) NOT NULL
);

-- Divergences of an inbound invoice written by the server validation: tipo 'O' obligatory, 'A'
-- warning; situacao 'P' pending, 'R' resolved (others from the purchasing console);
-- tipo_divergencia 'RF' physical reception; the two values compared.
CREATE TABLE korva_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia NUMBER(10) NOT NULL,
  sequencial_nota_entrada     NUMBER(10) NOT NULL,
  tipo                        VARCHAR2(1),
  situacao                    VARCHAR2(1),
  tipo_divergencia            VARCHAR2(5),
  descricao                   VARCHAR2(4000),
  valor_a                     VARCHAR2(100),
  valor_b                     VARCHAR2(100),
  CONSTRAINT pk_nota_entrada_divergencia PRIMARY KEY (id_nota_entrada_divergencia)
);
CREATE SEQUENCE korva_mat.sq_nota_entrada_divergencia START WITH 1 INCREMENT BY 1 NOCACHE;

-- Divergences the purchasing console took for analysis.
CREATE TABLE korva_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item  NUMBER(10) NOT NULL,
  id_nota_entrada_divergencia NUMBER(10),
  CONSTRAINT pk_nota_entrada_ocorr_item PRIMARY KEY (id_nota_entrada_ocorr_item)
);

-- Requests to approve the warnings of an inbound invoice: situacao 'P' pending when requested,
-- 'V' signed off, 'A' approved, 'R' rejected by the approvers.
CREATE TABLE korva_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow NUMBER(10) NOT NULL,
  sequencial_nota_entrada      NUMBER(10),
  data                         DATE,
  usuario                      VARCHAR2(30),
  situacao                     VARCHAR2(1),
  justificativa                VARCHAR2(4000),
  CONSTRAINT pk_aprovacao_diverg_workflow PRIMARY KEY (id_aprovacao_diverg_workflow)
);
CREATE SEQUENCE korva_mat.sq_aprovacao_diverg_workflow START WITH 1 INCREMENT BY 1 NOCACHE;

-- When an inbound invoice was created.
ALTER TABLE korva_mat.nota_entrada ADD data_criacao DATE;

-- Items of an inbound invoice that enter as composite products (the entry material split into the
-- stock of another).
CREATE TABLE korva_mat.item_entrada_composto (
  id_item_entrada_composto NUMBER(10) NOT NULL,
  sequencial_item_entrada  NUMBER(10),
  sequencial_nota_entrada  NUMBER(10),
  codigo_material          NUMBER(10),
  CONSTRAINT pk_item_entrada_composto PRIMARY KEY (id_item_entrada_composto)
);

-- Categories whose inbound items are split over cost objects (objeto_custo_item_nota_entrada 1),
-- items that go straight to consumption (aplicacao_direta 1), the boxes and unit of an item, and
-- the cost-object split lines of an invoice's items by material and warehouse.
ALTER TABLE korva_mat.categoria_nota_entrada ADD objeto_custo_item_nota_entrada NUMBER(1);
ALTER TABLE korva_mat.item_entrada ADD (
  aplicacao_direta      NUMBER(1),
  quantidade_caixa      NUMBER(15,3),
  codigo_unidade_medida VARCHAR2(6)
);
CREATE TABLE korva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada NUMBER(10) NOT NULL,
  sequencial_nota_entrada      NUMBER(10),
  codigo_material              NUMBER(10),
  codigo_almoxarifado          NUMBER(10),
  codigo_objeto_custo          NUMBER(10),
  valor                        NUMBER(15,2),
  CONSTRAINT pk_objeto_custo_item_entrada PRIMARY KEY (id_objeto_custo_item_entrada)
);

-- The purchasing console's occurrences: divergences of an inbound invoice it took (an occurrence
-- item per divergence), the occurrence kind and how the occurrence stands ('P' pending, 'A'
-- awaiting approval, 'R' resolved); an item's own situation ('P', 'N' awaiting approval, 'A'
-- approved, 'R' rejected) and the kind of comparison ('NO' invoice x order, 'NF' invoice x physical).
CREATE TABLE korva_mat.ocorrencias_compras (
  id_ocorrencias_compras   NUMBER(10) NOT NULL,
  descricao                VARCHAR2(100),
  necessita_justificativa  NUMBER(1),
  necessita_aprovacao      NUMBER(1),
  operacao                 VARCHAR2(1),
  CONSTRAINT pk_ocorrencias_compras PRIMARY KEY (id_ocorrencias_compras)
);
CREATE TABLE korva_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia NUMBER(10) NOT NULL,
  situacao                   VARCHAR2(1),
  CONSTRAINT pk_nota_entrada_ocorrencia PRIMARY KEY (id_nota_entrada_ocorrencia)
);
ALTER TABLE korva_mat.nota_entrada_ocorr_item ADD (
  id_nota_entrada_ocorrencia NUMBER(10),
  id_ocorrencias_compras     NUMBER(10),
  situacao                   VARCHAR2(1),
  tipo_divergencia           VARCHAR2(2)
);

-- consulta_chave_acesso_sefaz above 0: the access key of a new NF-e typed into an inbound invoice
-- is checked against the received documents of SEFAZ.
ALTER TABLE korva_mat.nota_entrada_parametros ADD consulta_chave_acesso_sefaz NUMBER(1);

-- The goods-return notes an invoice payment of a payable was set against.
CREATE TABLE korva_mat.nota_devolucao_abatimento (
  id_pagamento_fatura       NUMBER(10) NOT NULL,
  sequencial_nota_devolucao NUMBER(10) NOT NULL
);
-- What the supplier XML import writes on an inbound item: quantities in the document's and the
-- stock unit, units, direct application, the returned shipment note, the tax rates, bases,
-- values and credits of ICMS, ICMS-ST, IPI, PIS and COFINS, the released flags, the credit type
-- and base of the CFOP, the entry-tax rules applied and the retained ICMS-ST treatment.
ALTER TABLE korva_mat.item_entrada ADD (
  quantidade_conversao          NUMBER(15,4),
  quantidade_und                NUMBER(15,4),
  percentual_desconto           NUMBER(9,4),
  percentual_acrescimo          NUMBER(9,4),
  valor_desconto                NUMBER(15,2),
  valor_acrescimo               NUMBER(15,2),
  acrescimo_nota                NUMBER(15,2),
  unidade_entrada               VARCHAR2(6),
  sequencial_nota_saida         NUMBER(10),
  icms                          NUMBER(9,4),
  aliquota_icms_nfe             NUMBER(9,4),
  valor_icms_nfe                NUMBER(15,2),
  base_calculo_icms             NUMBER(15,2),
  reducao_icms                  NUMBER(9,4),
  aliquota_reducao_icms_st      NUMBER(9,4),
  base_calculo_icms_st          NUMBER(15,2),
  aliquota_icms_st              NUMBER(9,4),
  credita_icms_st               NUMBER(1),
  ipi                           NUMBER(9,4),
  valor_ipi                     NUMBER(15,2),
  aliquota_ipi_nfe              NUMBER(9,4),
  base_calculo_ipi              NUMBER(15,2),
  valor_ipi_nfe                 NUMBER,
  aliquota_pis                  NUMBER(9,4),
  aliquota_percentual_pis       NUMBER(9,4),
  aliquota_cofins               NUMBER(9,4),
  aliquota_percentual_cofins    NUMBER(9,4),
  valor_pis_nfe                 NUMBER,
  valor_cofins_nfe              NUMBER,
  base_calculo_pis              NUMBER(15,2),
  base_calculo_cofins           NUMBER(15,2),
  codigo_tipo_credito           NUMBER(5),
  codigo_base_credito           NUMBER(5),
  destaca_ipi_base_calculo_icms NUMBER(1),
  credito_presumido_pis_cofins  NUMBER(15,2),
  base_calculo_iss              NUMBER(15,2),
  aliquota_iss                  NUMBER(9,4),
  valor_iss                     NUMBER(15,2),
  tributacao_alterada_manual    NUMBER(1),
  numero_parcela_ciap_bem       NUMBER(5),
  valor_original_ciap_bem       NUMBER(15,2),
  despesas_aduaneiras           NUMBER(15,2),
  base_calculo_importacao       NUMBER(15,2),
  iof                           NUMBER(15,2),
  liberado_valor_icms_nfe       NUMBER(1),
  liberado_valor_ipi_nfe        NUMBER(1),
  liberado_valor_pis_nfe        NUMBER(1),
  liberado_valor_cofins_nfe     NUMBER(1),
  liberado_valor_iss            NUMBER(1),
  id_parametro_imp_ent_icms     NUMBER(10),
  id_parametro_imp_ent_ipi      NUMBER(10),
  id_parametro_imp_ent_piscofins NUMBER(10),
  aliquota_icms_st_retido       NUMBER(9,4),
  aliquota_red_icms_st_retido   NUMBER(9,4),
  formato_icms_st_retido        NUMBER(1)
);

-- The factor from a unit a supplier sells a material in to the material's stock unit, as the
-- supplier XML import reads and keeps it.
ALTER TABLE korva_mat.conversao_unidade ADD fator_conversao NUMBER(15,6);
-- Whether the conversion is the material's default purchase unit (the XML import learns
-- conversions that are not).
ALTER TABLE korva_mat.conversao_unidade ADD unidade_default NUMBER(1);

-- Whether the material's IPI goes into its ICMS base on entry, whether it goes straight to
-- consumption (aplicacao_direta) and its situation ('D' available; a material without one counts
-- as available); the materials with their main unit as the view gives them.
ALTER TABLE korva_mat.material ADD (
  destaca_ipi_base_calculo_icms NUMBER(1),
  aplicacao_direta              NUMBER(1),
  situacao                      VARCHAR2(1)
);
CREATE VIEW korva_mat.v_material AS
  SELECT m.codigo_material, m.nome, m.codigo_unidade_medida, m.codigo_unidade_medida unidade_medida_principal,
         m.id_classificacao_fiscal, m.codigo_almoxarifado, m.tipo_material, m.codigo_grupo,
         NVL(m.aplicacao_direta, 0) aplicacao_direta, NVL(m.situacao, 'D') situacao,
         m.destaca_ipi_base_calculo_icms, m.utiliza_lote_validade
    FROM korva_mat.material m;
CREATE VIEW korva_mat.v_conversao_unidade AS
  SELECT * FROM korva_mat.conversao_unidade;

-- The commitment (codigo_empenho) a share of an inbound invoice's cost distribution goes to.
ALTER TABLE korva_mat.objeto_custo_item_entrada ADD codigo_empenho NUMBER(10);
CREATE SEQUENCE korva_mat.sq_objeto_custo_item_entrada START WITH 1 INCREMENT BY 1 NOCACHE;

-- Related documents as the supplier XML import records them: the related inbound invoice or
-- outbound note, the producer note, the document's model ('NFE', 'NF', 'NFP'), series and
-- emission date as the document gave them.
ALTER TABLE korva_mat.nota_entrada_documentos ADD (
  nota_entrada_relacionada NUMBER(10),
  nota_saida_relacionada   NUMBER(10),
  id_nota_fiscal_produtor  NUMBER(10),
  modelo                   VARCHAR2(5),
  serie                    VARCHAR2(5),
  data_emissao             VARCHAR2(20)
);
CREATE SEQUENCE korva_mat.sq_nota_entrada_documentos START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE korva_mat.sq_nota_entrada_ord_comp_gado START WITH 1 INCREMENT BY 1 NOCACHE;

-- Pieces typed on a return note's item.
ALTER TABLE korva_mat.item_nota_devolucao ADD quantidade_caixa_digitada NUMBER(15,3);

-- Stock adjustments at the physical reception: entry ('E', taken off the received stock) or
-- outbound ('S', added to it), the adjusted inbound item and product, pieces and weight.
ALTER TABLE korva_mat.conta_corrente_estoque_ajuste ADD (
  operacao                VARCHAR2(1),
  sequencial_item_entrada NUMBER(10),
  sequencial_produto      NUMBER(10),
  quantidade              NUMBER(15,4),
  peso                    NUMBER(15,4)
);

-- Weight difference, in per cent of the invoiced weight, a physical reception of the material may
-- show without divergence.
ALTER TABLE korva_mat.material ADD tolerancia_recepcao NUMBER(7,2);

-- The keys the import reads a document's items by, one lookup per item: a supplier's product
-- code, the code a material has at a supplier, a material's unit conversion and stock, an
-- invoice's items.
CREATE INDEX korva_mat.ix_material_fornecedor_codigo ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);
CREATE INDEX korva_mat.ix_material_fornecedor_material ON korva_mat.material_fornecedor (codigo_material, codigo_fornecedor);
CREATE INDEX korva_mat.ix_conversao_unidade_material ON korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao);
CREATE INDEX korva_mat.ix_estoque_material ON korva_mat.estoque (codigo_material, codigo_almoxarifado);
CREATE INDEX korva_mat.ix_item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada);
-- A stock location by its code (each mapped line looks its warehouse up by code and company;
-- without the key SQLite builds a throw-away index of the locations at every lookup) and a
-- supplier by its CNPJ (each line's learned product is found through the issuer's CNPJ).
CREATE INDEX korva_mat.ix_almoxarifado_codigo ON korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa);
CREATE INDEX korva_mat.ix_fornecedor_cgc ON korva_mat.fornecedor (cgc);

-- The freight type ('C', 'F' or the NF-e freight modality) an entry category fixes on its
-- transport documents.
ALTER TABLE korva_mat.categoria_nota_entrada ADD tipo_frete VARCHAR2(2);

-- The stock balance of a material in a warehouse, in boxes and in weight (read by the stand-in
-- of korva_mat.pkg_saldo_estoque).
ALTER TABLE korva_mat.estoque ADD (
  quantidade NUMBER(15,3),
  peso       NUMBER(15,3)
);

-- Cold-store chambers (nao_disponivel_venda 1: not for sale) and the addresses of a warehouse,
-- each in a chamber.
CREATE TABLE korva_mat.camara (
  codigo_camara        NUMBER(10) NOT NULL,
  descricao            VARCHAR2(60),
  nao_disponivel_venda NUMBER(1),
  CONSTRAINT pk_camara PRIMARY KEY (codigo_camara)
);
CREATE TABLE korva_mat.endereco_almoxarifado (
  id_endereco_almoxarifado NUMBER(10) NOT NULL,
  descricao                VARCHAR2(60),
  codigo_camara            NUMBER(10),
  id_almoxarifado          NUMBER(10),
  CONSTRAINT pk_endereco_almoxarifado PRIMARY KEY (id_endereco_almoxarifado)
);

-- Tax lines of inbound invoices: the observation of the line, the ICMS base reduction, the tax
-- computed, the line the base came from and the corresponding ICMS rate.
ALTER TABLE korva_mat.tributacao_entrada ADD (
  observacoes           VARCHAR2(500),
  reducao_base_icms     NUMBER(9,4),
  imposto_calculado     NUMBER(15,2),
  id_tributacao_base    NUMBER(10),
  aliquota_icms_corresp NUMBER(9,4)
);
CREATE OR REPLACE VIEW korva_mat.v_tributacao_entrada AS
  SELECT t.*, i.descricao nome_imposto,
         DECODE(t.codigo_tipo_tributacao, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',
                5, 'Substituição Tributária') descricao_tributacao
    FROM korva_mat.tributacao_entrada t, korva_fis.tipo_imposto i
   WHERE i.codigo_tipo_imposto (+) = t.codigo_tipo_imposto;

-- Default observations of manual tax lines of inbound invoices, by CFOP
-- (sequencial_natureza_operacao), tax type and taxation type; a row without company applies to
-- every company.
CREATE TABLE korva_mat.observacao_imposto (
  id_observacao_imposto        NUMBER(10) NOT NULL,
  sequencial_natureza_operacao NUMBER(6,1),
  codigo_tipo_imposto          NUMBER(3),
  codigo_tipo_tributacao       NUMBER(3),
  codigo_empresa               NUMBER(6),
  observacao                   VARCHAR2(500),
  CONSTRAINT pk_observacao_imposto PRIMARY KEY (id_observacao_imposto)
);

-- A material's family, and the accounts of a company's material family and group: the stock
-- account (korva_fis.conta_contabil) a freight document's cost takes when it follows the
-- invoice it refers to.
ALTER TABLE korva_mat.material ADD codigo_familia NUMBER(10);
-- Material families (a material's codigo_familia; its group is a group of the family).
CREATE TABLE korva_mat.familia (
  codigo_familia NUMBER(10) NOT NULL,
  nome           VARCHAR2(100),
  CONSTRAINT pk_mat_familia PRIMARY KEY (codigo_familia)
);
CREATE TABLE korva_mat.grupo_conta_contabil (
  codigo_empresa NUMBER(6) NOT NULL,
  codigo_familia NUMBER(10) NOT NULL,
  codigo_grupo   NUMBER(10) NOT NULL,
  conta_estoque  NUMBER(10)
);

-- Payables of inbound invoices per company: complemento_titulo 1 numbers a payable generated from
-- an invoice with its position after the invoice's number; gerar_titulo_pagar_difal 1 generates
-- the DIFAL payables (they go with the invoice's last item).
ALTER TABLE korva_mat.parametro_materiais ADD (
  complemento_titulo       NUMBER(1),
  gerar_titulo_pagar_difal NUMBER(1)
);

-- The interstate rate difference of a DIFAL tax line of an inbound invoice.
ALTER TABLE korva_mat.tributacao_entrada ADD diferencial_aliquota NUMBER(9,4);

-- The commitment a supplier's payables go to.
ALTER TABLE korva_mat.fornecedor ADD codigo_empenho NUMBER(10);

-- Purchase orders delivered by an inbound invoice, by the order's year and number as typed.
ALTER TABLE korva_mat.ordem_compra_entregue ADD (
  ano_ordem_compra    NUMBER(4),
  numero_ordem_compra NUMBER(10),
  numero_ordem        VARCHAR2(20),
  codigo_empenho      NUMBER(10),
  prazo_pagamento     VARCHAR2(100)
);
CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT * FROM korva_mat.ordem_compra_entregue;

-- Purchase orders: the supplier, the purchase process they came from and their emission.
CREATE TABLE korva_mat.ordem_compra (
  ano_ordem_compra       NUMBER(4) NOT NULL,
  numero_ordem_compra    NUMBER(10) NOT NULL,
  numero_ordem           VARCHAR2(20),
  codigo_empresa         NUMBER(6),
  codigo_fornecedor      NUMBER(10),
  ano_processo_compra    NUMBER(4),
  numero_processo_compra NUMBER(10),
  data_emissao           DATE,
  valor_total            NUMBER(15,2),
  codigo_indice          NUMBER(10),
  codigo_empenho         NUMBER(10),
  CONSTRAINT pk_ordem_compra PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);

-- Payment forms of purchases (dias: days after the emission) and the payment schedule of a
-- supplier's purchase process.
CREATE TABLE korva_mat.forma_pagamento (
  codigo_forma_pagamento NUMBER(10) NOT NULL,
  descricao              VARCHAR2(60),
  dias                   NUMBER(5),
  CONSTRAINT pk_forma_pagamento PRIMARY KEY (codigo_forma_pagamento)
);
CREATE TABLE korva_mat.pagamento_compra (
  codigo_fornecedor      NUMBER(10),
  ano_processo_compra    NUMBER(4),
  numero_processo_compra NUMBER(10),
  codigo_forma_pagamento NUMBER(10),
  data_vencimento        DATE
);

-- Other taxes and withholdings of inbound invoices: whether the tax is shown on the invoice
-- (destacado 0 for a tax withheld at source), the withholding code chosen and whether the user
-- released the value for typing (liberado_imposto_creditado 1).
ALTER TABLE korva_mat.tributacao_entrada ADD (
  destacado                  NUMBER(1),
  id_tipo_retencao_irrf      NUMBER(10),
  liberado_imposto_creditado NUMBER(1)
);
CREATE OR REPLACE VIEW korva_mat.v_tributacao_entrada AS
  SELECT t.*, i.descricao nome_imposto,
         DECODE(t.codigo_tipo_tributacao, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',
                5, 'Substituição Tributária') descricao_tributacao
    FROM korva_mat.tributacao_entrada t, korva_fis.tipo_imposto i
   WHERE i.codigo_tipo_imposto (+) = t.codigo_tipo_imposto;

-- Items of purchase orders: material, quantities bought and received, unit value, freight,
-- taxes, discount, addition and total.
CREATE TABLE korva_mat.item_compra (
  id_item_compra        NUMBER(10) NOT NULL,
  ano_ordem_compra      NUMBER(4),
  numero_ordem_compra   NUMBER(10),
  codigo_material       NUMBER(10),
  quantidade            NUMBER(15,4),
  quantidade_recebida   NUMBER(15,4),
  codigo_unidade_medida VARCHAR2(6),
  valor_unitario        NUMBER(15,4),
  frete                 NUMBER(15,2),
  valor_icms_st         NUMBER(15,2),
  valor_ipi             NUMBER(15,2),
  desconto_valor        NUMBER(15,2),
  acrescimo_valor       NUMBER(15,2),
  valor_total           NUMBER(15,2),
  aprovado              NUMBER(1),
  CONSTRAINT pk_item_compra PRIMARY KEY (id_item_compra)
);

-- The EFD item type of a material (korva_fis.tipo_item_efd).
ALTER TABLE korva_mat.material ADD codigo_tipo_item_efd VARCHAR2(2);

-- Whether a purchase order is a direct order, and the application of an order item ('A' direct
-- application, 'E' stock), read when an import maps its items to the orders.
ALTER TABLE korva_mat.ordem_compra ADD direta NUMBER(1);
-- The freight of a purchase order, which the invoices relating its delivery invoices show.
ALTER TABLE korva_mat.ordem_compra ADD frete NUMBER(15,2);
ALTER TABLE korva_mat.item_compra ADD tipo_aplicacao VARCHAR2(1);

-- What an inbound invoice takes from the purchase orders it delivers: the order's id on the
-- outside procurement platform, its discounts, IPI and additions (copied into the invoice's
-- header), and whether the company passes the orders' discount on to the invoice.
ALTER TABLE korva_mat.ordem_compra ADD (
  id_integracao    VARCHAR2(40),
  valor_descontos  NUMBER(15,2),
  ipi              NUMBER(15,2),
  valor_acrescimos NUMBER(15,2)
);
ALTER TABLE korva_mat.parametro_materiais ADD considera_desc_oc_ne NUMBER(1);
CREATE SEQUENCE korva_mat.sq_ordem_compra_entregue START WITH 1 INCREMENT BY 1 NOCACHE;
-- The delivered orders of an invoice with the order's value, currency, supplier, emission and
-- purchase process.
CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_ordem_compra_entregue, e.sequencial_nota_entrada, e.sequencial_ordem_compra,
         e.ano_ordem_compra, e.numero_ordem_compra, e.numero_ordem, e.codigo_empenho, e.condicao_pagamento,
         e.valor, o.valor_total, o.codigo_indice, o.codigo_fornecedor, o.data_emissao,
         o.ano_processo_compra, o.numero_processo_compra
    FROM korva_mat.ordem_compra_entregue e, korva_mat.ordem_compra o
   WHERE o.ano_ordem_compra (+) = e.ano_ordem_compra
     AND o.numero_ordem_compra (+) = e.numero_ordem_compra;

-- Purchase requisitions: the purchase process and order item they led to, their kind (2 = for
-- direct application) and the stock location they ask for.
CREATE TABLE korva_mat.solicitacao_compra (
  id_solicitacao_compra  NUMBER(10) NOT NULL,
  id_item_compra         NUMBER(10),
  ano_processo_compra    NUMBER(4),
  numero_processo_compra NUMBER(10),
  codigo_material        NUMBER(10),
  tipo                   NUMBER(2),
  codigo_almoxarifado    NUMBER(10),
  CONSTRAINT pk_solicitacao_compra PRIMARY KEY (id_solicitacao_compra)
);

-- The ICMS on the note's freight that the carrier collects (printed on the forms that name it).
ALTER TABLE korva_mat.nota_saida ADD valor_icms_frete NUMBER(15,2);

-- The accounts a directly applied material of a group may be charged to: the group's own
-- commitment, or those listed for its family and group, or (permite_todas_contas_consumo 1)
-- every consumption commitment.
ALTER TABLE korva_mat.grupo ADD (
  codigo_familia               NUMBER(10),
  codigo_empenho               NUMBER(10),
  permite_todas_contas_consumo NUMBER(1)
);
CREATE TABLE korva_mat.grupo_objeto_empenho (
  codigo_familia NUMBER(10) NOT NULL,
  codigo_grupo   NUMBER(10) NOT NULL,
  codigo_empenho NUMBER(10) NOT NULL
);

-- The maintenance service-order quantity a cost-split line of an inbound item carries.
ALTER TABLE korva_mat.objeto_custo_item_entrada ADD quantidade_os_manutencao NUMBER(15,4);

-- An inbound item's deferred ICMS percentage and the state where its import was cleared.
ALTER TABLE korva_mat.item_entrada ADD (
  icms_diferido   NUMBER(7,2),
  uf_desembaraco  VARCHAR2(2)
);

-- Purchase orders as an inbound import offers them: the expected delivery, whether the order was
-- sent to the supplier (enviada 1), closed by hand (data_baixa) and approved (aprovado 'S').
ALTER TABLE korva_mat.ordem_compra ADD (
  previsao_entrega DATE,
  enviada          NUMBER(1),
  data_baixa       DATE,
  aprovado         VARCHAR2(1)
);

-- The account and cost object a purchase requisition charges.
ALTER TABLE korva_mat.solicitacao_compra ADD (
  codigo_empenho      NUMBER(10),
  codigo_objeto_custo NUMBER(10)
);

-- The cost split of a direct order's item over accounts and cost objects.
CREATE TABLE korva_mat.item_compra_custo (
  id_item_compra_custo NUMBER(10) NOT NULL,
  id_item_compra       NUMBER(10) NOT NULL,
  codigo_empenho       NUMBER(10),
  codigo_objeto_custo  NUMBER(10),
  valor                NUMBER(15,2),
  CONSTRAINT pk_item_compra_custo PRIMARY KEY (id_item_compra_custo)
);

-- Quotations of a purchase process, the suppliers quoted with the payment condition each offered.
CREATE TABLE korva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra NUMBER(10) NOT NULL,
  descricao                    VARCHAR2(100),
  CONSTRAINT pk_condicao_pagamento_compra PRIMARY KEY (id_condicao_pagamento_compra)
);
CREATE TABLE korva_mat.cotacao_compra (
  id_cotacao_compra      NUMBER(10) NOT NULL,
  ano_processo_compra    NUMBER(4),
  numero_processo_compra NUMBER(10),
  CONSTRAINT pk_cotacao_compra PRIMARY KEY (id_cotacao_compra)
);
CREATE TABLE korva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor NUMBER(10) NOT NULL,
  id_cotacao_compra            NUMBER(10) NOT NULL,
  codigo_fornecedor            NUMBER(10),
  id_condicao_pagamento_compra NUMBER(10),
  CONSTRAINT pk_cotacao_compra_fornecedor PRIMARY KEY (id_cotacao_compra_fornecedor)
);

-- The rate difference (DIFAL) of an inbound item and what its average unit cost reads: the origin
-- and internal rates, the difference, its form of calculation, base (typed when released) and
-- value, whether the DIFAL adds to the cost, and whether the item's taxes ignore the discount.
ALTER TABLE korva_mat.item_entrada ADD (
  diferencial_aliquota         NUMBER(9,4),
  aliquota_estado_origem       NUMBER(9,4),
  aliquota_icms_interno        NUMBER(9,4),
  forma_calculo_difal          VARCHAR2(1),
  base_diferencial_aliquota    NUMBER(15,2),
  libera_base_dif_aliquota     NUMBER(1),
  valor_diferencial_aliquota   NUMBER(15,2),
  credita_diferencial_aliquota NUMBER(1),
  nao_considera_desconto       NUMBER(1)
);

-- What an inbound item keeps for the checks before it is posted: the supplier's ICMS figures printed
-- in the books' observation, the fixed assets it brings in (initial code, description, category,
-- brand, model, depreciation, cost object, location, aggregate) and their CIAP credit, the import
-- declaration with its clearance and intermediary, the DIEF substitution operation, the ICMS
-- stated on the supplier's note and the poverty-fund share that PIS/COFINS bases may deduct.
ALTER TABLE korva_mat.item_entrada ADD (
  imprime_obs_livros             NUMBER(1),
  imprime_obs_cst_icms_nota      VARCHAR2(3),
  imprime_obs_aliquota_icms      NUMBER(9,4),
  imprime_obs_aliquota_reducao   NUMBER(9,4),
  imprime_obs_base_calculo_icms  NUMBER(15,2),
  imprime_obs_valor_icms         NUMBER(15,2),
  gerar_ciap_bem                 NUMBER(1),
  valor_base_ciap_bem            NUMBER(15,4),
  id_bem                         NUMBER(10),
  codigo_bem_inicial             NUMBER(20),
  descricao_bem                  VARCHAR2(200),
  complemento_bem                VARCHAR2(200),
  id_categoria_bem               NUMBER(10),
  calcular_depreciacao           NUMBER(1),
  id_marca_bem                   NUMBER(10),
  id_modelo_bem                  NUMBER(10),
  numero_serie_bem               VARCHAR2(60),
  valor_base_depreciacao_bem     NUMBER(15,2),
  vida_util_bem                  NUMBER(9,4),
  taxa_depreciacao_bem           NUMBER(9,4),
  valor_depreciacao_acumulada    NUMBER(15,2),
  codigo_objeto_custo_bem        NUMBER(10),
  id_local_bem                   NUMBER(10),
  responsavel_bem                VARCHAR2(100),
  observacao_local_bem           VARCHAR2(500),
  id_agregado                    NUMBER(10),
  tipo_di                        NUMBER(1),
  numero_di                      VARCHAR2(20),
  numero_acdraw                  VARCHAR2(20),
  data_registro_di               DATE,
  id_entidade_exportador         NUMBER(10),
  local_desembaraco              VARCHAR2(100),
  data_desembaraco               DATE,
  import_tipo_intermediador      NUMBER(1),
  import_id_entidade_inter       NUMBER(10),
  tpvia_transporte_intermediario NUMBER(2),
  import_valor_adicional_renov   NUMBER(15,2),
  operacao_st_dief               NUMBER(2),
  valor_icms_destacado_nfe       NUMBER(15,2),
  difal_valor_combate_pobreza    NUMBER(15,2),
  aliquota_desoneracao           NUMBER(9,4),
  valor_desoneracao              NUMBER(15,2),
  possui_excecao_base_pis_cofins NUMBER(1),
  deduz_icms_base_pis            NUMBER(1),
  deduz_icms_base_cofins         NUMBER(1),
  deduz_fecp_base_pis            NUMBER(1),
  deduz_fecp_base_cofins         NUMBER(1)
);

-- Materials controlled by batch and validity ('S').
ALTER TABLE korva_mat.material ADD utiliza_lote_validade VARCHAR2(1);

-- A batch's product and quantity (in the product's unit).
ALTER TABLE korva_mat.lote_validade ADD (
  sequencial_produto NUMBER(10),
  quantidade         NUMBER(15,4)
);

-- The CIAP credit parcels of an inbound item's asset: number, year, month and value.
CREATE TABLE korva_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap NUMBER(10) NOT NULL,
  sequencial_item_entrada  NUMBER(10) NOT NULL,
  numero_parcela           NUMBER(3),
  valor                    NUMBER(15,4),
  CONSTRAINT pk_item_entrada_bem_ciap PRIMARY KEY (id_item_entrada_bem_ciap)
);
CREATE INDEX korva_mat.ix_item_entrada_bem_ciap_item ON korva_mat.item_entrada_bem_ciap (sequencial_item_entrada);

-- Entry categories with asset control (controle_patrimonial 1) and its operation ('A' acquisition,
-- 'T' transfer, 'R' return from repair), a special ICMS regime and ST reimbursement; invoices that
-- carry a CIAP credit (credito_ciap other than 0).
ALTER TABLE korva_mat.categoria_nota_entrada ADD (
  controle_patrimonial          NUMBER(1),
  operacao_controle_patrimonial VARCHAR2(1),
  possui_regime_especial        NUMBER(1),
  ressarcimento_st              NUMBER(1)
);
ALTER TABLE korva_mat.nota_entrada ADD credito_ciap NUMBER(1);

-- Set (1) once the server has received the invoice's items into the delivered order.
ALTER TABLE korva_mat.ordem_compra_entregue ADD recebimento_atualizado NUMBER(1);

-- Batches an inbound item receives by transfer: product and quantity.
CREATE TABLE korva_mat.lote_validade_transferencia (
  sequencial_lote_validade_transf NUMBER(10) NOT NULL,
  sequencial_item_entrada         NUMBER(10),
  sequencial_produto              NUMBER(10),
  quantidade                      NUMBER(15,4),
  CONSTRAINT pk_lote_validade_transferencia PRIMARY KEY (sequencial_lote_validade_transf)
);

-- The product code a material is known by in imported documents, offered beside the material in
-- the XML import's material search.
ALTER TABLE korva_mat.material ADD codigo_produto_importacao VARCHAR2(60);

-- The tax authority's divergences found in the NF-e XML received for the companies (one row per
-- divergence of a document and import day) and the descriptions of their return codes.
CREATE TABLE korva_mat.divergencias_sefaz (
  codigo_retorno_sefaz NUMBER(5) NOT NULL,
  descricao_sefaz      VARCHAR2(400),
  CONSTRAINT pk_divergencias_sefaz PRIMARY KEY (codigo_retorno_sefaz)
);
CREATE TABLE korva_mat.divergencia_xml (
  data_importacao      DATE,
  usuario_importacao   VARCHAR2(30),
  chave_nfe            VARCHAR2(44),
  codigo_empresa       NUMBER(6),
  codigo_retorno_sefaz NUMBER(5)
);

-- The units of the fixed assets an inbound item brings in: one row per asset, with its series and
-- plate (registration) numbers.
CREATE TABLE korva_mat.item_entrada_bem (
  id_item_entrada_bem     NUMBER(10) NOT NULL,
  sequencial_item_entrada NUMBER(10),
  id_bem                  NUMBER(10),
  numero_serie            VARCHAR2(60),
  numero_placa_registro   VARCHAR2(30),
  CONSTRAINT pk_item_entrada_bem PRIMARY KEY (id_item_entrada_bem)
);

-- A voiding as the document service granted it: its protocol and whether the range is of inbound
-- (0) or outbound (1) notes.
ALTER TABLE korva_mat.inutilizacao_nfe ADD (
  numero_protocolo   VARCHAR2(20),
  indicador_operacao NUMBER(1)
);

-- The inbound note's additional remarks printed on its NF-e (the electronic-document manager
-- edits them).
ALTER TABLE korva_mat.nota_entrada ADD observacoes_adicionais VARCHAR2(4000);

-- The NF-e import text of each note ("NOTA FISCAL|1|" and the note's records), made by the NF-e
-- run for an outbound or an inbound note, with when and by whom.
ALTER TABLE korva_mat.arquivo_texto_nfe ADD (
  nfe             CLOB,
  data_criacao    DATE,
  usuario_criacao VARCHAR2(30)
);
CREATE SEQUENCE korva_mat.sq_arquivo_texto_nfe START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE korva_mat.arquivo_texto_nfe_entrada (
  id_arquivo_texto_nfe_entrada NUMBER(10) NOT NULL,
  sequencial_nota_entrada      NUMBER(10) NOT NULL,
  nfe                          CLOB,
  data_criacao                 DATE,
  usuario_criacao              VARCHAR2(30),
  CONSTRAINT pk_arquivo_texto_nfe_entrada PRIMARY KEY (id_arquivo_texto_nfe_entrada)
);
CREATE SEQUENCE korva_mat.sq_arquivo_texto_nfe_entrada START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_mat.ix_arquivo_texto_nfe_entrada ON korva_mat.arquivo_texto_nfe_entrada (sequencial_nota_entrada);
ALTER TABLE korva_mat.item_entrada ADD detalhes VARCHAR2(500);

-- The returned stubs of outbound notes (the delivery-receipt stub list) and the slaughter
-- traceability of a note's meat (species, slaughter sequence and date, heads, product, weight
-- and unit value), printed with the note's delivery receipt.
CREATE TABLE korva_mat.nota_saida_canhoto (
  sequencial_nota_saida NUMBER(10) NOT NULL,
  data_retorno          DATE,
  usuario_retorno       VARCHAR2(30),
  CONSTRAINT pk_nota_saida_canhoto PRIMARY KEY (sequencial_nota_saida)
);
CREATE TABLE korva_mat.nota_saida_rastreabilidade (
  id_nota_saida_rastreabilidade NUMBER(10) NOT NULL,
  sequencial_nota_saida         NUMBER(10) NOT NULL,
  especie                       VARCHAR2(30),
  sequencia_abate               NUMBER(10),
  data_abate                    DATE,
  quantidade                    NUMBER(10),
  produto                       VARCHAR2(100),
  peso                          NUMBER(15,3),
  valor_unitario                NUMBER(15,4),
  CONSTRAINT pk_nota_saida_rastreabilidade PRIMARY KEY (id_nota_saida_rastreabilidade)
);

-- The CSLL rate withheld on a service line (a percentage of its total, as INSS and IRRF).
ALTER TABLE korva_mat.item_nota_servico ADD csll NUMBER(7,2);

-- A material's bar code and its standard ('UI' an internal code).
ALTER TABLE korva_mat.material ADD (
  codigo_barra        VARCHAR2(20),
  padrao_codigo_barra VARCHAR2(2)
);

-- EAN ranges homologated for the company's products: the GS1 contract (company prefix) and the
-- first and last product numbers of the range; padrao is the full code's length.
CREATE TABLE korva_mat.ean_homologado (
  id_ean_homologado      NUMBER(10) NOT NULL,
  contrato               VARCHAR2(12),
  faixa_produto_inicial  NUMBER(10),
  faixa_produto_final    NUMBER(10),
  padrao                 NUMBER(2),
  CONSTRAINT pk_ean_homologado PRIMARY KEY (id_ean_homologado)
);

-- The supplier's account as the payment modalities read and write it back, and its PIX key.
ALTER TABLE korva_mat.fornecedor ADD (
  conta_corrente_fornecedor VARCHAR2(20),
  tipo_chave                VARCHAR2(2),
  chave_pix                 VARCHAR2(100)
);

-- A supplier's blocking: 'B' while it is blocked for purchases and payments (what
-- korva_mat.situacao_fornecedor answers), null otherwise.
ALTER TABLE korva_mat.fornecedor ADD situacao_bloqueio VARCHAR2(1);

-- The supplier's address number and phone, as the payment receipts print them.
ALTER TABLE korva_mat.fornecedor ADD (
  numero VARCHAR2(10),
  fone   VARCHAR2(20)
);

-- The supplier's country (korva_fis.pais), which gives the vehicle-plate mask of its invoices.
ALTER TABLE korva_mat.fornecedor ADD sequencial_pais NUMBER(10);

-- The notes on the assets that received an inbound invoice's purchases (at most 512 characters)
-- and the asset an item's cost line went to.
ALTER TABLE korva_mat.historico_nota_equipamento ADD observacoes VARCHAR2(512);
CREATE SEQUENCE korva_mat.sq_historico_nota_equipamento START WITH 1 INCREMENT BY 1 NOCACHE;
ALTER TABLE korva_mat.objeto_custo_item_entrada ADD id_bem NUMBER(10);

-- The accounting account of a financial distribution line of an inbound invoice, and the stock
-- expense account of a material group per company.
ALTER TABLE korva_mat.nota_entrada_custo ADD codigo_conta_contabil NUMBER(10);
ALTER TABLE korva_mat.grupo_conta_contabil ADD conta_despesa_estoque NUMBER(10);

-- Whether an inbound item's ICMS relief value was typed (released) instead of computed.
ALTER TABLE korva_mat.item_entrada ADD libera_valor_desoneracao NUMBER(1);

-- Whether a company ticks an inbound item's "DIF (+)" cost box by itself when the item carries a
-- rate difference; the rate of an observation of a tax for a CFOP (the PIS/COFINS credit rate).
ALTER TABLE korva_mat.parametro_materiais ADD marcar_auto_nota_entrada_difal NUMBER(1);
ALTER TABLE korva_mat.observacao_imposto ADD aliquota NUMBER(9,4);

-- The additions of an inbound item's import declaration (number, manufacturer, discount).
CREATE TABLE korva_mat.item_entrada_adicao (
  id_item_entrada_adicao  NUMBER(10) NOT NULL,
  sequencial_item_entrada NUMBER(10) NOT NULL,
  numero_adicao           VARCHAR2(3),
  codigo_fabricante       NUMBER(10),
  desconto                NUMBER(15,2),
  CONSTRAINT pk_item_entrada_adicao PRIMARY KEY (id_item_entrada_adicao)
);
CREATE SEQUENCE korva_mat.sq_item_entrada_adicao START WITH 1 INCREMENT BY 1 NOCACHE;

-- The batches of an inbound item: validity, the factory's batch number, the certificate and two
-- reference values (purity and germination of seeds), and the purchase or customer-return item a
-- batch came from; a transferred batch names the batch it moves.
ALTER TABLE korva_mat.lote_validade ADD (
  data_validade             DATE,
  numero_lote_fabrica       VARCHAR2(30),
  documento                 VARCHAR2(60),
  referencia                VARCHAR2(30),
  referencia2               VARCHAR2(30),
  id_item_compra            NUMBER(10),
  id_devolucao_cliente_item NUMBER(10)
);
ALTER TABLE korva_mat.lote_validade_transferencia ADD id_lote_validade NUMBER(10);
CREATE SEQUENCE korva_mat.sq_lote_validade START WITH 1 INCREMENT BY 1 NOCACHE;

-- The ICMS relief of an inbound item: its NF-e reason, the ledger's adjustment code and whether
-- the benefit rests on a state resolution; the NCM reduced to its digits; the IVA "Inciso" and
-- "Casilla" of a company abroad.
ALTER TABLE korva_mat.item_entrada ADD (
  motivo_desoneracao_icms     NUMBER(2),
  cod_ajuste_icms_desonerado  VARCHAR2(10),
  possui_resolucao_icms_sefaz NUMBER(1),
  ncm                         VARCHAR2(10),
  iva_inciso                  VARCHAR2(10),
  iva_caixa                   VARCHAR2(10)
);

-- A material's IVA parameters (companies abroad): CFOP, "Rubro", "Inciso", "Casilla" and rate.
ALTER TABLE korva_mat.material ADD (
  iva_codigo_cfop NUMBER(5),
  iva_rubro       VARCHAR2(3),
  iva_inciso      VARCHAR2(10),
  iva_caixa       VARCHAR2(10),
  iva_aliquota    NUMBER(7,4)
);

-- A company's automatic discount on the cost of inbound items, and its rate.
ALTER TABLE korva_mat.parametro_materiais ADD (
  desconto_automatico_custo NUMBER(1),
  percentual_desconto_custo NUMBER(7,4)
);

-- The ledger's (EFD) adjustment codes per state and entry category; finalidade 'ID' is the code
-- of relieved ICMS.
CREATE TABLE korva_mat.categoria_ajustes_efd (
  uf                           VARCHAR2(2),
  finalidade                   VARCHAR2(2),
  sequencial_categoria_entrada NUMBER(10),
  codigo_ajuste                VARCHAR2(10),
  id_historico_icms            NUMBER(10)
);

-- The size grid of a purchase item and the one an inbound item copies from it.
CREATE TABLE korva_mat.item_compra_grade (
  id_item_compra_grade NUMBER(10) NOT NULL,
  id_item_compra       NUMBER(10),
  t1 NUMBER(15,4), t2 NUMBER(15,4), t3 NUMBER(15,4), t4 NUMBER(15,4), t5 NUMBER(15,4),
  t6 NUMBER(15,4), t7 NUMBER(15,4), t8 NUMBER(15,4), t9 NUMBER(15,4), t10 NUMBER(15,4),
  destino              VARCHAR2(60),
  tipo                 VARCHAR2(10),
  CONSTRAINT pk_item_compra_grade PRIMARY KEY (id_item_compra_grade)
);
CREATE TABLE korva_mat.item_entrada_grade (
  id_item_entrada_grade   NUMBER(10) NOT NULL,
  sequencial_item_entrada NUMBER(10),
  t1 NUMBER(15,4), t2 NUMBER(15,4), t3 NUMBER(15,4), t4 NUMBER(15,4), t5 NUMBER(15,4),
  t6 NUMBER(15,4), t7 NUMBER(15,4), t8 NUMBER(15,4), t9 NUMBER(15,4), t10 NUMBER(15,4),
  destino                 VARCHAR2(60),
  tipo                    VARCHAR2(10),
  CONSTRAINT pk_item_entrada_grade PRIMARY KEY (id_item_entrada_grade)
);
CREATE SEQUENCE korva_mat.sq_item_entrada_grade START WITH 1 INCREMENT BY 1 NOCACHE;

-- The fuel quantity of a distribution line taken from a trip expense.
ALTER TABLE korva_mat.objeto_custo_item_entrada ADD quantidade_combustivel NUMBER(15,3);

-- An inbound item's social-security withholding (the EFD-Reinf retention the buyer keeps from the
-- provider): whether it has one, its tax and service types, the principal retention's base, rate,
-- value (typed when released) and subcontracted part, and the additional retention for special
-- retirement after 15, 20 and 25 years with its own released value. The totals are not stored.
ALTER TABLE korva_mat.item_entrada ADD (
  prev_possui_contribuicao    NUMBER(1),
  codigo_tipo_imposto         NUMBER(3),
  codigo_tipo_servico         NUMBER(10),
  prev_base_calculo           NUMBER(15,2),
  prev_aliquota               NUMBER(9,4),
  prev_retencao_principal     NUMBER(15,2),
  libera_retencao_principal   NUMBER(1),
  prev_retencao_subcontratado NUMBER(15,2),
  prev_base_15_anos           NUMBER(15,2),
  prev_base_20_anos           NUMBER(15,2),
  prev_base_25_anos           NUMBER(15,2),
  prev_aliquota_15_anos       NUMBER(9,4),
  prev_aliquota_20_anos       NUMBER(9,4),
  prev_aliquota_25_anos       NUMBER(9,4),
  prev_retencao_adicional     NUMBER(15,2),
  libera_retencao_adicional   NUMBER(1)
);

-- The processes by which part of an inbound item's social-security withholding was not retained:
-- kind 'P' principal, 'A' additional, the process suspension and the value not retained.
CREATE TABLE korva_mat.item_entrada_processo (
  id_item_entrada_processo    NUMBER(10) NOT NULL,
  sequencial_item_entrada     NUMBER(10) NOT NULL,
  tipo                        VARCHAR2(1),
  id_reinf_processo_suspensao NUMBER(10),
  valor                       NUMBER(15,2),
  CONSTRAINT pk_item_entrada_processo PRIMARY KEY (id_item_entrada_processo)
);
CREATE SEQUENCE korva_mat.sq_item_entrada_processo START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX korva_mat.ix_item_entrada_processo_item ON korva_mat.item_entrada_processo (sequencial_item_entrada);

-- How an inbound item's interstate ICMS difference splits between the state where the operation
-- begins and the destination state, and the destination state's poverty-fund share.
ALTER TABLE korva_mat.item_entrada ADD (
  difal_base_icms_destino        NUMBER(15,2),
  difal_aliquota_icms_destino    NUMBER(9,4),
  difal_percentual_partilha      NUMBER(9,4),
  difal_aliquota_reducao_destino NUMBER(9,4),
  difal_aliquota_interestadual   NUMBER(9,4),
  difal_valor_icms_inicio        NUMBER(15,2),
  difal_valor_icms_destino       NUMBER(15,2),
  difal_percentual_pobreza       NUMBER(9,4)
);

-- Suppliers that contribute to social security on their gross revenue (1): their withholding
-- takes the tax type's CPRB rate.
ALTER TABLE korva_mat.fornecedor ADD previdencia_sobre_receita_bru NUMBER(1);

-- What a line of an inbound item's financial distribution carries besides its destination and
-- fuel quantity: the vehicle's odometer, and the industrial-maintenance or fleet service order the
-- purchase serves.
ALTER TABLE korva_mat.objeto_custo_item_entrada ADD (
  km_atual                     NUMBER(15),
  num_os_manutencao_industrial NUMBER(10),
  num_os_frotas                NUMBER(10)
);
-- The kind of service order an entry category demands on its direct-application items ('M'
-- industrial maintenance, 'F' fleet), and the industrial service order a purchase request names.
ALTER TABLE korva_mat.categoria_nota_entrada ADD tipo_os_aplicacao_direta VARCHAR2(1);
ALTER TABLE korva_mat.solicitacao_compra ADD sequencial_ordem_servico NUMBER(10);
