-- The returns branch (company 9) issues the NF-e of its own inbound notes through the company's
-- document-service account: customer returns in its series 2 and purchases from rural producers in
-- series 920, the first of the rural producers' series (its outbound notes keep series 1). Two
-- closed inbound notes of today wait for their NF-e on the inbound-invoice screen, each printed
-- there ("&Imprime") and sent from its "e&Doc":
-- - 9211, number 1 of series 2: Mercado Bom Preço's return of 4 kg of the picanha of the branch's
--   note 1 (order 9101, its authorised NF-e related to the return), CFOP 1201, ICMS 18 %, recorded
--   as the customer's return 9211 of that note, whose returned item its NF-e carries (origin 'DS');
-- - 9212, number 1 of series 920: 450 kg of live cattle bought from José Pecuarista, a rural producer
--   who issues no note of his own, CFOP 1101, ICMS deferred.
UPDATE korva_ven.parametros
   SET serie_devolucao_saida = '2', especie_devolucao_saida = 'NFE', serie_nfe_produtor_entrada = '920',
       especie_nfe_produtor_entrada = 'NFE', imprime_danfe_conferencia = 1
 WHERE codigo_empresa = 9;
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, impressoras_edoc, qtd_dias_notificacao,
                                  identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
                                  imprime_documento_pdf, nfe_tarja_cancelada)
  SELECT 9, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador, impressoras_edoc,
         qtd_dias_notificacao, identificacao_ambiente_nfe, envia_hash_resp_tecnico, ativa_controle_epec,
         imprime_documento_pdf, nfe_tarja_cancelada
    FROM korva_nfe.parametros WHERE codigo_empresa = 1;
INSERT INTO korva_nfe.parametros_emissao (codigo_empresa, versao_xml) VALUES (9, '4.00');

-- The categories of the notes the branch issues itself (an NF-e, model 55).
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal,
                                              solicitar_boletim_ocorrencia, imprime_nota_devolucao, nfe_produtor_rural)
  VALUES (31, 'DEVOLUÇÃO DE CLIENTES - NF-E PRÓPRIA', 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, atualiza_estoque_entrada,
                                              devolucao, sequencial_especie_titulo, id_modelo_documento_efd,
                                              utiliza_permissao_usuario, obrigatorio_titulo_pagar, permitir_digitacao_manual,
                                              credita_icms, credita_ipi, estoque, importacao, servicos, frete, livro_fiscal,
                                              solicitar_boletim_ocorrencia, imprime_nota_devolucao, nfe_produtor_rural)
  VALUES (32, 'COMPRA DE PRODUTOR RURAL - NF-E PRÓPRIA', 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1);

-- The rural producer and what he sells: live cattle by weight. He is registered at the state as a
-- rural producer (São Paulo's producer registration, "P" and twelve digits), so the note names him
-- as an ICMS taxpayer with that registration.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, tipo_entidade)
  VALUES (912, 912, 'José Pecuarista', 'José Pecuarista', 'Fazenda Boa Vista', 1, 'Estrada Municipal BGI 040', 'SN',
          'Zona Rural', 'Birigui', '16200000', 'SP', '18997005501', '12345678909', 'F');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, endereco, bairro,
                                  cidade, cep, uf, id_entidade, situacao, inscricao_estadual)
  VALUES (912, 'José Pecuarista', 'Fazenda Boa Vista', '12345678909', 'F', 'Estrada Municipal BGI 040', 'Zona Rural',
          'Birigui', '16200000', 'SP', 912, 'A', 'P-03500124.4/001');
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo, codigo_classificacao, codigo_ncm,
                                            unidade_tributavel)
  VALUES (9301, '0102', '01022990', '01022990', 'KG');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, peso_liquido,
                                peso_bruto)
  VALUES (9301, 'BOVINO VIVO PARA ABATE', 'KG', 9301, 1, 1);

-- The return of Mercado Bom Preço, closed, numbered by the branch.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada,
                                    codigo_cliente, nota_entrada, serie, especie, situacao, data_emissao, data_entrada,
                                    total_produtos, valor_total, descontos, frete, despesas_acessorias, tipo_frete,
                                    sequencial_transportadora, peso_bruto, peso_liquido, especie_volumes,
                                    quantidade_volumes, observacoes, origem, id_modelo_documento_efd, codigo_indice)
  VALUES (9211, 9, 31, 11, 1, '2', 'NFE', 'F', TRUNC(SYSDATE), TRUNC(SYSDATE), 279.6, 279.6, 0, 0, 0, 'C', 1, 4.2, 4,
          'CAIXAS', 1, 'DEVOLUCAO DE PRODUTO FORA DA TEMPERATURA', 'D', 1, 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_natureza_operacao, quantidade, valor_unitario, valor_total,
                                    unidade_entrada, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe,
                                    valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,
                                    situacao_tributaria_cofins)
  VALUES (9211, 9211, 101, 1, 1201, 4, 69.9, 279.6, 'KG', '000', 279.6, 18, 50.33, '03', '06', '06');
INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
                                          codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao,
                                          base_calculo, aliquota, imposto_creditado, origem)
  VALUES (9211, 9211, 1201, 1, 1, 279.6, 18, 50.33, 'A');
-- The note it returns: the branch's note 1 to the customer.
INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documento, sequencial_nota_entrada, tipo,
                                               numero_documento, serie_documento, chave_acesso, nota_saida_relacionada)
  SELECT 9211, 9211, 'S', 1, '1', chave_acesso, 9101 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9101;
-- The customer's return it enters: the picanha of note 1 that came back, by its weight, recorded on
-- the return's row for note 1 with the inbound note it came in on. The return was entered on the
-- inbound-invoice screen, not by an invoice of the returns' own (the return names none), so that
-- screen lists, prints and sends it.
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota,
                                         observacao)
  VALUES (9211, NULL, NULL, 'E', 'PRODUTO RECEBIDO FORA DA TEMPERATURA');
INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_entrada,
                                              sequencial_nota_saida)
  VALUES (9211, 9211, 9211, 9101);
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
                                              sequencial_produto, quantidade, valor_unitario, peso,
                                              codigo_almoxarifado, codigo_unidade_medida)
  VALUES (9211, 9211, 9211, 1, 1, 69.9, 4.0, 1, 'KG');

-- The purchase from José Pecuarista, closed, numbered by the branch.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada,
                                    codigo_fornecedor, nota_entrada, serie, especie, situacao, data_emissao, data_entrada,
                                    total_produtos, valor_total, descontos, frete, despesas_acessorias, tipo_frete,
                                    peso_bruto, peso_liquido, observacoes, origem, id_modelo_documento_efd,
                                    codigo_indice)
  VALUES (9212, 9, 32, 912, 1, '920', 'NFE', 'F', TRUNC(SYSDATE), TRUNC(SYSDATE), 4500, 4500, 0, 0, 0, 'F', 450, 450,
          'GADO DA FAZENDA BOA VISTA - ICMS DIFERIDO', 'D', 1, 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_natureza_operacao, quantidade, valor_unitario, valor_total,
                                    unidade_entrada, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe,
                                    valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,
                                    situacao_tributaria_cofins)
  VALUES (9212, 9212, 9301, 1, 1101, 450, 10, 4500, 'KG', '051', 0, 0, 0, '03', '06', '06');
INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
                                          codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao,
                                          base_calculo, aliquota, imposto_creditado, origem)
  VALUES (9212, 9212, 1101, 1, 3, 0, 0, 0, 'A');

-- José Pecuarista's animal goes back to him: the branch bought it on its cattle-purchase order
-- 9212, whose settlement (closed) holds the purchase 9212 and its return note, an outbound note the
-- branch issues in its series 1 (numbered when it is sent) giving back the 450 kg of inbound note
-- 9212, CFOP 5201, ICMS deferred. Its NF-e waits in typing, written by the database as the
-- return was issued; it names the purchase's key once the purchase is authorised, so the document
-- manager sends the purchase first. The issued-notes screen lists the return ("Devolução").
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
  VALUES (5201, 'DEVOLUCAO DE COMPRA PARA INDUSTRIALIZACAO', 'S', 'DE');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_pecuarista, data_emissao, valor_total)
  VALUES (9212, 912, TRUNC(SYSDATE), 4500);
INSERT INTO korva_pec.acerto (sequencial_acerto, id_ordem_compra_gado, situacao, data_acerto)
  VALUES (9212, 9212, 'F', TRUNC(SYSDATE));
INSERT INTO korva_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada, sequencial_nota_devolucao)
  VALUES (9212, 9212, 9213);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, situacao,
                                   forma_emissao, emitente, data_criacao, usuario_criacao)
  VALUES (9213, 9, 9213, 'DE', 1, 'D', 1, 0, SYSDATE, USER);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_fornecedor, situacao, origem, especie,
                                  serie, data_saida, data_emissao, total_produtos, valor_total, desconto, frete,
                                  despesas_acessorias, tipo_frete, peso_bruto, peso_liquido, observacoes, codigo_indice,
                                  uf, id_nota_fiscal)
  VALUES (9213, 9, 912, 'G', 'D', 'NFe', '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 4500, 4500, 0, 0, 0, 'F', 450, 450,
          'DEVOLUCAO DO ANIMAL DA NOTA DE ENTRADA 1 SERIE 920 - ICMS DIFERIDO', 1, 'SP', 9213);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor)
  VALUES (9213, 9213, 912);
INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, sequencial_nota_devolucao,
                                              sequencial_categoria_entrada, data_entrada, sequencial_nota_entrada)
  VALUES (9213, 9213, 32, TRUNC(SYSDATE), 9212);
INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_devolucao, sequencial_entrada_devolucao, quantidade,
                                           sequencial_item_entrada, codigo_material, codigo_almoxarifado,
                                           codigo_unidade_digitada, quantidade_digitada, valor_unitario,
                                           valor_mercadoria, codigo_natureza_operacao, ncm, situacao_tributaria_icms,
                                           situacao_tributaria_ipi, base_calculo_icms, aliquota_icms_nfe,
                                           valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)
  VALUES (9213, 9213, 450, 9212, 9301, 1, 'KG', 450, 10, 4500, 5201, '01022990', '051', '53', 0, 0, 0, '06', '06');
BEGIN
  korva_nfe.pkg_nota_fiscal.gerar_nfe(9213, 'DE', 0);
END;
/
