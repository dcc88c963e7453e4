-- Demo rows of the staff schema: the demo user (the database login korva-host hands over, KORVA)
-- with the rights a clerk of a small company holds on every screen: orders (see all regions and
-- users' orders, change, change approved or shipped ones, cancel, reopen, freight, commissions
-- without lowering them, release prices, generate load lists), invoiced notes (change, values),
-- receivables and payables (see, change a stored receivable's title fields, cancel a
-- settlement, delete instructions, distributions), load lists and shipping, CT-e.
INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, id_entidade)
  VALUES (1, 1, 'Usuário de demonstração', 'KORVA', 40);
UPDATE korva_rh.funcionario
   SET cte_permitir_faturar = 1, visualizar_titulo_pagar = 1, visualizar_titulo_receber = 1,
       alterar_nota_saida = 1, alterar_valor_nota = 1,
       visualizar_pedidos = 1, visualiza_pedidos_usuario = 0, alterar_pedidos = 1, altera_pedido_aprovado = 1,
       visualizar_regioes = 1, permite_reabrir_pedido = 1, cancelar_pedido = 1, visualiza_frete_pedido = 1,
       permite_liberar_preco_venda = 1, permite_gerar_rom_tela_pedido = 1, permite_visualizar_comissao = 1,
       modo_alteracao_comissao = 0, permite_desativar_validacao = 0, visualiza_criterio_expedicao = 1,
       permite_alterar_rom_integrado = 0, libera_carregamento_divergente = 0, libera_pedido_sem_sintegra = 0,
       permite_fechamento_frete_venda = 1, permite_cliente_dev_romaneio = 1, encerrar_item_expedicao = 1,
       liberar_expedicao = 1,
       cancelar_liquidacao = 1, alterar_titulo = '1', permite_excluir_instrucoes = 1,
       permite_excluir_distrib_fin = 1, alterar_distribuicao = 1
 WHERE id_funcionario = 1;

-- The shipping branch's driver and deliverer (their entities are
-- in the sales schema's demo rows), who are no users of the system.
INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES (41, 41, 'João Pereira', 41);
INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES (42, 42, 'Carlos Souza', 42);
-- The carrier's driver of the day's load lists (no user either).
INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES (44, 44, 'Antônio Ribeiro', 44);

-- The demo user types the hook and pallet quantities of a load list on its detail form.
UPDATE korva_rh.funcionario SET permite_inf_qtde_ganchos_roman = 1, permite_inf_qtde_pallet_roman = 1
 WHERE id_funcionario = 1;

-- The demo user removes occurrences of payables.
UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE id_funcionario = 1;
