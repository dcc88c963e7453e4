-- Schema KORVA_ACAD: academic enrolments (payables of origin C name one in DOCUMENTO).

CREATE TABLE korva_acad.curso (
  id_curso       NUMBER(10) NOT NULL,
  codigo_empresa NUMBER(6),
  descricao      VARCHAR2(100),
  CONSTRAINT pk_curso PRIMARY KEY (id_curso)
);

CREATE TABLE korva_acad.serie (
  id_serie  NUMBER(10) NOT NULL,
  id_curso  NUMBER(10),
  descricao VARCHAR2(100),
  CONSTRAINT pk_serie PRIMARY KEY (id_serie)
);

-- Enrolments: the series enrolled in and the contracting person (id_contratante).
CREATE TABLE korva_acad.matricula (
  id_matricula   NUMBER(10) NOT NULL,
  id_serie       NUMBER(10),
  id_contratante NUMBER(10),
  CONSTRAINT pk_matricula PRIMARY KEY (id_matricula)
);

-- The people of the academic module and the year, student and situation of an enrolment.
CREATE TABLE korva_acad.pessoa (
  id_pessoa NUMBER(10) NOT NULL,
  nome      VARCHAR2(100),
  CONSTRAINT pk_pessoa PRIMARY KEY (id_pessoa)
);
ALTER TABLE korva_acad.matricula ADD (
  ano                   NUMBER(4),
  id_pessoa_matriculada NUMBER(10),
  situacao              VARCHAR2(20)
);
