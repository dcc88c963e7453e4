-- Schema KORVA_RH: employees and their rights.

-- Employees with their database login; cte_permitir_faturar 0 forbids issuing a CT-e.
CREATE TABLE korva_rh.funcionario (
  id_funcionario       NUMBER(10) NOT NULL,
  nome                 VARCHAR2(100),
  username             VARCHAR2(30),
  cte_permitir_faturar NUMBER(1),
  CONSTRAINT pk_funcionario PRIMARY KEY (id_funcionario)
);
