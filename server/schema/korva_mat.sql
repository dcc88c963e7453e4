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
  icms                         NUMBER(7,2),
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
