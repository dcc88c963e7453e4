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
  sequencial_nota               NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(6) NOT NULL,
  sequencial_pedido             NUMBER(10),
  sq_pedido_remessa_conta_ordem NUMBER(10),
  sequencial_romaneio           NUMBER(10),
  situacao                      VARCHAR2(1),
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota)
);
