-- The commitment term of the load lists ("Termo Compromisso" on the document manager's load-list
-- page): a plain-text document model of its own folder, which the demo user may print, one term
-- per load list of its parameter (the load-list numbers, one a line, listed in IN-list 4), with
-- the load list's plate, driver and carrier; the demo company's sales parameters choose it.
INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento, descricao)
  VALUES (2, 2, 'TERMOS DE COMPROMISSO');
INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2, 'KORVA');
INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, id_grupo_documento_pasta)
  VALUES (2, 'TERMO DE COMPROMISSO', 'D', 'termo_compromisso.txt',
          'TERMO DE COMPROMISSO' || CHR(10) || CHR(10) ||
          'Romaneio: <<SEQUENCIAL_ROMANEIO>>    Placa: <<PLACA_VEICULO>>' || CHR(10) ||
          'Transportadora: <<TRANSPORTADORA>>' || CHR(10) ||
          'Motorista: <<MOTORISTA>>' || CHR(10) || CHR(10) ||
          'O motorista e a transportadora acima comprometem-se a entregar a carga deste romaneio' || CHR(10) ||
          'com as notas fiscais que a acompanham.' || CHR(10) || CHR(10) ||
          '______________________________' || CHR(10) || 'Assinatura do motorista', 2);
INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql)
  VALUES (2, 2, 'Romaneios',
          'SELECT r.sequencial_romaneio, r.placa_veiculo, f.nome motorista, t.razao_social transportadora ' ||
          'FROM korva_ven.romaneio r, korva_rh.funcionario f, korva_ven.transportadora t ' ||
          'WHERE f.codigo_funcionario(+) = r.codigo_motorista ' ||
          'AND t.sequencial_transportadora(+) = r.sequencial_transportadora ' ||
          'AND r.sequencial_romaneio IN (SELECT TO_NUMBER(caracter) FROM korva.clausula_in WHERE chave = 4) ' ||
          'ORDER BY r.sequencial_romaneio');
INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, label, tipo,
                                              tamanho, ordem)
  VALUES (2, 2, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'LISTA DE VALORES', 80, 4);
UPDATE korva_ven.parametros SET id_documento_termo_compromisso = 2 WHERE codigo_empresa = 1;
