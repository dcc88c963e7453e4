-- Demo rows of the electronic-document schema: the company's document-service settings, pointing
-- at the stand-in korva-host edoc-service serves on this machine (scripts/demo writes the port it
-- listens on; these credentials are the demo's own), homologation environment, NF-e layout 4.00.
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, impressoras_edoc, qtd_dias_notificacao,
                                  identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
                                  imprime_documento_pdf, nfe_tarja_cancelada)
  VALUES (1, 'demonstracao', '127.0.0.1', 18450, 'KorvaDemo', 'demonstracao', '|', 'Padrão;Expedição', 50, 2, 0, 0, 1, 1);

INSERT INTO korva_nfe.parametros_emissao (codigo_empresa, versao_xml) VALUES (1, '4.00');

-- The head office's login at the document service's store of received documents (the same
-- service stand-in), through which it manifests the documents addressed to it.
UPDATE korva_nfe.parametros
   SET xml_usuario = 'demonstracao', xml_host = '127.0.0.1', xml_porta = '18450', xml_grupo = 'KorvaDemo',
       xml_senha = 'demonstracao'
 WHERE codigo_empresa = 1;
