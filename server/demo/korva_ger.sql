-- Demo rows of the management schema: the company's commitments (empenhos), one group of
-- revenues and one of expenses, each commitment active and financial; the cost objects the demo
-- user works with, and which of them each expense commitment takes in the company.
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS OPERACIONAIS', 'R');
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (2, 'DESPESAS OPERACIONAIS', 'D');

-- 3101 is the commitment of the invoiced and manual notes' receivables (the lowest revenue code).
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
  VALUES (3101, 'VENDA DE PRODUTOS', 1, 1, 1);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
  VALUES (3102, 'OUTRAS RECEITAS', 1, 1, 1);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
  VALUES (4101, 'COMPRA DE MATÉRIA-PRIMA', 2, 1, 1);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
  VALUES (4102, 'EMBALAGENS E MATERIAIS', 2, 1, 1);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
  VALUES (4103, 'FRETES E CARRETOS', 2, 1, 1);

INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1, 'INDÚSTRIA', 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (2, 'ADMINISTRAÇÃO', 1);
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES (1, 1);
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES (2, 1);
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (4101, 1, 1);
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (4102, 1, 1);
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (4103, 1, 2);
