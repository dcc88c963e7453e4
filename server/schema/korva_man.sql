-- Industrial maintenance: the plant's objects (each an asset) and their service orders, open while
-- data_encerramento is empty.
CREATE TABLE korva_man.objeto_industria (
  sequencial_objeto_industria NUMBER(10) NOT NULL,
  id_bem                      NUMBER(10),
  descricao                   VARCHAR2(200),
  CONSTRAINT pk_objeto_industria PRIMARY KEY (sequencial_objeto_industria)
);
CREATE TABLE korva_man.ordem_servico (
  sequencial_ordem_servico    NUMBER(10) NOT NULL,
  sequencial_objeto_industria NUMBER(10),
  descricao                   VARCHAR2(255),
  data_abertura               DATE,
  data_encerramento           DATE,
  CONSTRAINT pk_man_ordem_servico PRIMARY KEY (sequencial_ordem_servico)
);
