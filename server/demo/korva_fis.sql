-- Demo rows of the fiscal schema: the demo company (industry in Birigui/SP, normal tax regime),
-- Brazil, the NF-e model and the NCM of the demo products.
INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058);

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (1, 'Korva Demonstração Ltda', 'Korva', 'IND', 'J', '11222333000181', '214000000111',
          'Rua das Indústrias', '1000', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420000', 1);

INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
  VALUES (1, '55', 'Nota Fiscal Eletrônica');

INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo, codigo_classificacao, codigo_ncm,
                                            unidade_tributavel)
  VALUES (1, '0201', '02013000', '02013000', 'KG');
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo, codigo_classificacao, codigo_ncm,
                                            unidade_tributavel)
  VALUES (2, '0206', '02062990', '02062990', 'KG');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (1, 'Contratação do Frete por conta do Destinatário (FOB)');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (2, 'Contratação do Frete por conta de Terceiros');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (3, 'Transporte Próprio por conta do Remetente');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (4, 'Transporte Próprio por conta do Destinatário');
INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao)
  VALUES (9, 'Sem Ocorrência de Transporte');
