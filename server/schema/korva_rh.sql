-- Schema KORVA_RH: employees and their rights.

-- Employees with their database login; cte_permitir_faturar 0 forbids issuing a CT-e.
CREATE TABLE korva_rh.funcionario (
  id_funcionario       NUMBER(10) NOT NULL,
  nome                 VARCHAR2(100),
  username             VARCHAR2(30),
  cte_permitir_faturar NUMBER(1),
  CONSTRAINT pk_funcionario PRIMARY KEY (id_funcionario)
);

-- visualizar_titulo_pagar 0 (or null): the employee sees only the payables he created.
ALTER TABLE korva_rh.funcionario ADD visualizar_titulo_pagar NUMBER(1);

-- Employees' rights on invoiced notes: cancelar_pedido 1 may cancel printed notes,
-- alterar_nota_saida 1 may add, change and delete invoiced notes.
ALTER TABLE korva_rh.funcionario ADD (
  cancelar_pedido    NUMBER(1),
  alterar_nota_saida NUMBER(1)
);

-- visualizar_titulo_receber 0 (or null): the employee sees only the receivables he created.
ALTER TABLE korva_rh.funcionario ADD visualizar_titulo_receber NUMBER(1);

-- The employee's code as documents name it (an inbound invoice's requester).
ALTER TABLE korva_rh.funcionario ADD codigo_funcionario NUMBER(10);

-- Supervisor rights read after a supervisor logs in at a clerk's workstation (1 = allowed):
-- registering a customer's return on a load list, closing an item of a shipment, releasing a
-- shipment.
ALTER TABLE korva_rh.funcionario ADD (
  permite_cliente_dev_romaneio NUMBER(1),
  encerrar_item_expedicao      NUMBER(1),
  liberar_expedicao            NUMBER(1)
);

-- Employees' rights on sales orders (1 = allowed, unless said): see every order
-- (visualizar_pedidos; 0 only the regions of korva_fin.regiao_usuario), only his own orders
-- (visualiza_pedidos_usuario 1), change shipped orders, change approved orders, see every
-- region (visualizar_regioes), reopen a closed order.
ALTER TABLE korva_rh.funcionario ADD (
  visualizar_pedidos        NUMBER(1),
  visualiza_pedidos_usuario NUMBER(1),
  alterar_pedidos           NUMBER(1),
  altera_pedido_aprovado    NUMBER(1),
  visualizar_regioes        NUMBER(1),
  permite_reabrir_pedido    NUMBER(1)
);

-- alterar_valor_nota 1 may change the total and the products total of an issued note.
ALTER TABLE korva_rh.funcionario ADD alterar_valor_nota NUMBER(1);

-- The entity (name, CPF) of an employee, read for a load's driver.
ALTER TABLE korva_rh.funcionario ADD id_entidade NUMBER(10);

-- visualiza_frete_pedido 1: the employee sees and types the freight of an order.
ALTER TABLE korva_rh.funcionario ADD visualiza_frete_pedido NUMBER(1);

-- permite_liberar_preco_venda 1: the employee may release sale prices outside his band.
ALTER TABLE korva_rh.funcionario ADD permite_liberar_preco_venda NUMBER(1);

-- permite_alterar_rom_integrado 1: the employee may change the load of a load list that a route
-- planner already took.
ALTER TABLE korva_rh.funcionario ADD permite_alterar_rom_integrado NUMBER(1);

-- How the employee receives produced documents (modo_emissao_documento_edoc 'V': viewed
-- instead of printed).
ALTER TABLE korva_rh.funcionario ADD modo_emissao_documento_edoc VARCHAR2(1);

-- Who may release a load list whose truck weighing diverges from the load, and who may let
-- through orders whose customers could not be checked at SEFAZ; an employee's superiors
-- (codigo_funcionario is the superior of codigo_subordinado).
ALTER TABLE korva_rh.funcionario ADD (
  libera_carregamento_divergente NUMBER(1),
  libera_pedido_sem_sintegra     NUMBER(1)
);

CREATE TABLE korva_rh.funcionario_subordinado (
  codigo_funcionario NUMBER(10) NOT NULL,
  codigo_subordinado NUMBER(10) NOT NULL
);

-- 1: the employee may calculate, close and reopen a load list's freight and confirm changed
-- freight values.
ALTER TABLE korva_rh.funcionario ADD permite_fechamento_frete_venda NUMBER(1);

-- The user may cancel settled receipts of receivables (1).
ALTER TABLE korva_rh.funcionario ADD cancelar_liquidacao NUMBER(1);

-- permite_gerar_rom_tela_pedido 1: the employee may build load lists from the order list.
ALTER TABLE korva_rh.funcionario ADD permite_gerar_rom_tela_pedido NUMBER(1);

-- Rights on the cost distribution of payables: permite_excluir_distrib_fin not 0 may add, change
-- and delete cost lines; alterar_distribuicao not 0 may do it on a vistado or approved payable.
ALTER TABLE korva_rh.funcionario ADD (
  permite_excluir_distrib_fin NUMBER(1),
  alterar_distribuicao        NUMBER(1)
);

-- The order item form per user: sees and may change commissions (modo_alteracao_comissao 0 may
-- not lower, 1 may not raise the product's default), may switch the sales-order validation off,
-- sees the shipping-criteria tab.
ALTER TABLE korva_rh.funcionario ADD (
  permite_visualizar_comissao  NUMBER(1),
  modo_alteracao_comissao      NUMBER(1),
  permite_desativar_validacao  NUMBER(1),
  visualiza_criterio_expedicao NUMBER(1)
);

-- The Trafegus code of a driver or delivery assistant, as the provider returned it.
ALTER TABLE korva_rh.funcionario ADD id_motorista_trafegus VARCHAR2(50);

-- The right to delete collection instructions of receivables (0 or no row: refused).
ALTER TABLE korva_rh.funcionario ADD permite_excluir_instrucoes NUMBER(1);

-- alterar_titulo '1': the employee may change the title fields of a stored receivable whose
-- origin is neither invoicing, monthly fee nor forecast.
ALTER TABLE korva_rh.funcionario ADD alterar_titulo VARCHAR2(1);

-- The employee may type a load list's hook and pallet quantities on its detail form.
ALTER TABLE korva_rh.funcionario ADD (
  permite_inf_qtde_ganchos_roman NUMBER(1),
  permite_inf_qtde_pallet_roman  NUMBER(1)
);

-- A driver's licence number (the freight bills list it with the driver).
ALTER TABLE korva_rh.funcionario ADD cnh VARCHAR2(20);

-- permite_prec_fora_fx_liberacao non-zero: the employee may release prices outside his release
-- bands (the release is then marked as released outside his authority).
ALTER TABLE korva_rh.funcionario ADD permite_prec_fora_fx_liberacao NUMBER(1);

-- The INSS (GPS) payment codes a tribute row names.
CREATE TABLE korva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss NUMBER(10) NOT NULL,
  codigo                      NUMBER(10),
  descricao                   VARCHAR2(1000),
  CONSTRAINT pk_parametro_pagamento_inss PRIMARY KEY (id_parametro_pagamento_inss)
);

-- Employees who may remove occurrences of payables (1).
ALTER TABLE korva_rh.funcionario ADD permite_excluir_ocorrencia NUMBER(1);
