-- Demo rows of the module frame: the configuration (audit log off: only 0 turns it on; the
-- invoicing run goes straight to the notes, 'P' would send it through the order list; the
-- layouts the company's notes and duplicatas print with) and the companies the user may work for.
INSERT INTO korva.config_korva (ativa_log_auditoria, codigo_pais_empresa, forma_faturamento, imprime_nota_saida,
                                imprime_duplicata)
  VALUES (1, 1058, 'N', 'ex_impressao_nota_saida_Calvoro', 'ex_impressao_duplicata_Brivanti');

INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1);

-- The national currency is the real (korva_fin.indice 1), the dollar the first foreign one.
UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2;

-- PIS and COFINS of a manual invoice's items follow their fiscal classification (METODO_B).
UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_B';

-- The sanitary certificate and the transit guide the manager's "Certificados" prints for a
-- manual invoice, on the company's Calvoro forms.
UPDATE korva.config_korva SET imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_Calvoro',
                              imprime_guia_transito = 'ex_impressao_guia_transito_Calvoro';

-- The shipping branch (company 5), which ships by hand on the invoicing screen.
INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (5);

-- The notice of the shipping file (process 7) a customer receives for each note invoiced to it.
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
  VALUES (7, 'Arquivo da Expedição', 'expedicao@korvacarnes.com.br');
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
  VALUES (70, 7, 'Expedição do pedido <NUMERO_PEDIDO>', 'Segue em anexo o arquivo da expedição da nota fiscal.');

-- The order list offers "&Gerar Romaneio": the day's closed orders go to a load list there.
UPDATE korva.config_korva SET gerar_romaneio_pedido = 1;
