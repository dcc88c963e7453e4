-- Demo rows of the CT-e the company issues as the carrier of its own goods: its entity as the
-- issuer, the CT-e category, layout 4.00 (the one the authority takes), and the trip of the first
-- load list, whose order of Frigo Sul (Curitiba/PR) travels under a closed CT-e in typing (from
-- Birigui/SP, paid by the sender, with its value component, cargo, the truck and its driver,
-- insured by the company as its issuer). Once the load list is invoiced and its NF-e authorised,
-- the manager's "Viagem" page sends, prints and cancels that CT-e, and each send and cancellation
-- is endorsed with the insurer through its endorsement web service (korva-host averbacao-service,
-- the demonstration's account).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, fone, cpf_cnpj, rg_inscricao)
  VALUES (901, 901, 'Korva Demonstração Ltda', 'Korva Demonstração Ltda', 'Korva', 1, 'Rua das Indústrias', '1000',
          'Distrito Industrial', 'Birigui', '16200000', 'SP', '1836420000', '11222333000181', '214000000119');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
  VALUES (korva_ven.sq_entidade_email.NEXTVAL, 901, 'FA', 'expedicao@korva.example');

UPDATE korva_nfe.parametros SET versao_cte_modal = '4.00' WHERE codigo_empresa = 1;

INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
  VALUES (101, 'FRETE PRÓPRIO', 0, 0);
INSERT INTO korva_fis.cte_tipo_medida (codigo, descricao) VALUES ('01', 'PESO BRUTO');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (901, 'FRETE PESO', 'UN');
INSERT INTO korva_fis.seguradora (id_seguradora, descricao, utiliza_web_service, codigo_atm, usuario_web_service,
                                  senha_web_service)
  VALUES (101, 'Seguradora Estrada S/A', 1, 'KORVA0001', 'korva-averbacao', 'senha-da-demonstracao');

INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio, id_emitente, data_emissao)
  VALUES (101, 1, 1, 901, TRUNC(SYSDATE));
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido)
  SELECT 101, 101, p.sequencial_pedido FROM korva_ven.pedido p WHERE p.numero_pedido = 1002;

INSERT INTO korva_fis.cte (id_cte, codigo_empresa, id_cte_viagem, id_cte_viagem_pedido, especie, serie, numero_documento,
                           situacao, fechado, forma_emissao, tipo_cte, tipo_servico, id_categoria_cte, cfop,
                           natureza_operacao, tomador_papel, retira, data_emissao, emitente_id_entidade,
                           emitente_razao_social, emitente_nome_fantasia, emitente_cnpj, emitente_inscricao_estadual,
                           emitente_logradouro, emitente_numero, emitente_bairro, emitente_codigo_municipio,
                           emitente_cidade, emitente_uf, emitente_cep, emitente_fone, emitente_crt,
                           remetente_id_entidade, remetente_razao_social, destinatario_id_entidade,
                           destinatario_razao_social, codigo_municipio_inicio, municipio_inicio, uf_inicio,
                           codigo_municipio_fim, municipio_fim, uf_fim, valor_prest_servico_total,
                           valor_prestacao_serv_receber, valor_total_carga, icms_cst, icms_base_calculo,
                           icms_aliquota, icms_valor, produto_predominante, observacoes_gerais, rntrc, lotacao)
  VALUES (101, 1, 101, 101, 'CTe', '1', 1, 'D', 1, 1, 0, 0, 101, 6353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 0, 1,
          TRUNC(SYSDATE) + 7 / 24, 901, 'Korva Demonstração Ltda', 'Korva', '11222333000181', '214000000119',
          'Rua das Indústrias', '1000', 'Distrito Industrial', 3506508, 'Birigui', 'SP', '16200000', '1836420000', 3,
          901, 'Korva Demonstração Ltda', 12, 'Frigo Sul Distribuidora Ltda', 3506508, 'Birigui', 'SP', 4106902,
          'Curitiba', 'PR', 850, 850, 13500, '00', 850, 12, 102, 'CARNE BOVINA RESFRIADA', 'Entrega na doca 2',
          '12345678', 1);
INSERT INTO korva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
  VALUES (101, 101, 901, 850);
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
  VALUES (101, 101, '01', '01', 210);
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, nome_seguradora,
                                  numero_apolice, valor_carga)
  VALUES (101, 101, 101, 4, 'Seguradora Estrada S/A', 'AP-0001', 13500);
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, renavam, tara, capacidade_kg, tipo_proprietario,
                                   tipo_veiculo, tipo_rodado, tipo_carroceria)
  VALUES (101, 101, 'ABC1D23', 'SP', '00123456789', 9000, '27000', 'P', '0', '03', '02');
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf, rg, fone, cidade, uf, cnh)
  VALUES (101, 101, 'José Motorista', '12345678909', '123456789', '18999990000', 'Birigui', 'SP', '01234567890');

-- The companion documents of that CT-e ("Documentos" on the "Viagem" page): the declaration of
-- cargo its payer (the sender, the company's own entity) asks for, a plain-text document model of
-- the transport documents' folder, which the demo user may print, filled with the CT-e of
-- IN-list 17; and the trip's fuelling order at a filling station on the road.
INSERT INTO korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento, descricao)
  VALUES (1, 1, 'DOCUMENTOS DE TRANSPORTE');
INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, 'KORVA');
INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, id_grupo_documento_pasta)
  VALUES (1, 'DECLARAÇÃO DE CARGA', 'D', 'declaracao_carga.txt',
          'DECLARAÇÃO DE CARGA' || CHR(10) || CHR(10) ||
          'Declaramos que a carga do CT-e <<NUMERO>> série <<SERIE>>, de <<ORIGEM>> a <<DESTINO>>, é de' || CHR(10) ||
          '<<PRODUTO>> no valor de R$ <<VALOR_CARGA>>, transportada por <<TRANSPORTADOR>>.' || CHR(10) || CHR(10) ||
          '<<REMETENTE>>', 1);
INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql)
  VALUES (1, 1, 'CTe',
          'SELECT c.numero_documento numero, c.serie, c.municipio_inicio || ''/'' || c.uf_inicio origem, ' ||
          'c.municipio_fim || ''/'' || c.uf_fim destino, c.produto_predominante produto, ' ||
          'TO_CHAR(c.valor_total_carga, ''FM999G999G990D00'') valor_carga, c.emitente_razao_social transportador, ' ||
          'c.remetente_razao_social remetente FROM korva_fis.cte c ' ||
          'WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 17)');
INSERT INTO korva_ven.documentos_transportadora (id_documentos_transportadora, codigo_empresa, id_entidade,
                                                 id_modelo_documento)
  VALUES (1, 1, 901, 1);

-- The trip is subcontracted to Transportes Rápidos, a carrier that is none of the group's
-- companies: its CT-e is accompanied by the service contract the sales parameters name, a report
-- model (TIPO R) of the same folder, a template in the report designer's text notation filled by
-- its one query with the CT-e and the subcontracted carrier. The query reads the CT-e of its one
-- parameter, typed on the document-model form, or, left blank (as the CT-e documents leave every
-- parameter), the CT-e of IN-list 17.
UPDATE korva_fis.cte_viagem SET subcontratacao = 1, subcontratado_id_entidade = 21 WHERE id_cte_viagem = 101;
INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, id_grupo_documento_pasta)
  VALUES (3, 'CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 'R', 'contrato_transporte', 'object ppReport1: TppReport
  DataPipeline = RBpp_Contrato
  PrinterSetup.DocumentName = ''Contrato''
  PrinterSetup.PaperName = ''A4''
  PrinterSetup.mmMarginBottom = 20000
  PrinterSetup.mmMarginLeft = 20000
  PrinterSetup.mmMarginRight = 20000
  PrinterSetup.mmMarginTop = 20000
  PrinterSetup.mmPaperHeight = 297000
  PrinterSetup.mmPaperWidth = 210000
  Template.DatabaseSettings.DataPipeline = pp_Reports
  Template.DatabaseSettings.NameField = ''DESCRICAO''
  Template.DatabaseSettings.TemplateField = ''MODELO''
  Template.Format = ftASCII
  Units = utMMThousandths
  Version = ''7.02''
  DataPipelineName = ''Contrato''
  object ppDetailBand1: TppDetailBand
    mmBottomOffset = 0
    mmHeight = 150000
    mmPrintPosition = 0
    object lblTitulo: TppLabel
      UserName = ''lblTitulo''
      AutoSize = False
      Caption = ''CONTRATO DE PRESTA''#199#195''O DE SERVI''#199''O DE TRANSPORTE''
      Font.Name = ''Arial''
      Font.Size = 13
      Font.Style = [fsBold]
      TextAlignment = taCentered
      mmHeight = 6000
      mmLeft = 0
      mmTop = 0
      mmWidth = 170000
      BandType = 4
    end
    object lblCTe: TppLabel
      UserName = ''lblCTe''
      Caption = ''Referente ao CT-e''
      Font.Name = ''Arial''
      Font.Size = 10
      mmHeight = 4500
      mmLeft = 0
      mmTop = 9000
      mmWidth = 30000
      BandType = 4
    end
    object dbNumero: TppDBText
      UserName = ''dbNumero''
      DataField = ''NUMERO''
      DataPipeline = RBpp_Contrato
      Font.Name = ''Arial''
      Font.Size = 10
      Font.Style = [fsBold]
      DataPipelineName = ''Contrato''
      mmHeight = 4500
      mmLeft = 32000
      mmTop = 9000
      mmWidth = 20000
      BandType = 4
    end
    object lblSerie: TppLabel
      UserName = ''lblSerie''
      Caption = ''s''#233''rie''
      Font.Name = ''Arial''
      Font.Size = 10
      mmHeight = 4500
      mmLeft = 54000
      mmTop = 9000
      mmWidth = 10000
      BandType = 4
    end
    object dbSerie: TppDBText
      UserName = ''dbSerie''
      DataField = ''SERIE''
      DataPipeline = RBpp_Contrato
      Font.Name = ''Arial''
      Font.Size = 10
      Font.Style = [fsBold]
      DataPipelineName = ''Contrato''
      mmHeight = 4500
      mmLeft = 65000
      mmTop = 9000
      mmWidth = 10000
      BandType = 4
    end
    object regPartes: TppRegion
      UserName = ''regPartes''
      Caption = ''regPartes''
      mmHeight = 26000
      mmLeft = 0
      mmTop = 16000
      mmWidth = 170000
      BandType = 4
      object lblContratante: TppLabel
        UserName = ''lblContratante''
        Caption = ''CONTRATANTE:''
        Font.Name = ''Arial''
        Font.Size = 9
        Font.Style = [fsBold]
        mmHeight = 4000
        mmLeft = 2000
        mmTop = 18000
        mmWidth = 30000
        BandType = 4
      end
      object dbContratante: TppDBText
        UserName = ''dbContratante''
        DataField = ''CONTRATANTE''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 34000
        mmTop = 18000
        mmWidth = 90000
        BandType = 4
      end
      object dbCnpjContratante: TppDBText
        UserName = ''dbCnpjContratante''
        DataField = ''CNPJ_CONTRATANTE''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        TextAlignment = taRightJustified
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 126000
        mmTop = 18000
        mmWidth = 42000
        BandType = 4
      end
      object lblContratado: TppLabel
        UserName = ''lblContratado''
        Caption = ''CONTRATADO:''
        Font.Name = ''Arial''
        Font.Size = 9
        Font.Style = [fsBold]
        mmHeight = 4000
        mmLeft = 2000
        mmTop = 24000
        mmWidth = 30000
        BandType = 4
      end
      object dbContratado: TppDBText
        UserName = ''dbContratado''
        DataField = ''CONTRATADO''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 34000
        mmTop = 24000
        mmWidth = 90000
        BandType = 4
      end
      object dbCnpjContratado: TppDBText
        UserName = ''dbCnpjContratado''
        DataField = ''CNPJ_CONTRATADO''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        TextAlignment = taRightJustified
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 126000
        mmTop = 24000
        mmWidth = 42000
        BandType = 4
      end
      object lblPercurso: TppLabel
        UserName = ''lblPercurso''
        Caption = ''PERCURSO:''
        Font.Name = ''Arial''
        Font.Size = 9
        Font.Style = [fsBold]
        mmHeight = 4000
        mmLeft = 2000
        mmTop = 30000
        mmWidth = 30000
        BandType = 4
      end
      object dbOrigem: TppDBText
        UserName = ''dbOrigem''
        DataField = ''ORIGEM''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 34000
        mmTop = 30000
        mmWidth = 50000
        BandType = 4
      end
      object dbDestino: TppDBText
        UserName = ''dbDestino''
        DataField = ''DESTINO''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 90000
        mmTop = 30000
        mmWidth = 50000
        BandType = 4
      end
      object lblCarga: TppLabel
        UserName = ''lblCarga''
        Caption = ''CARGA:''
        Font.Name = ''Arial''
        Font.Size = 9
        Font.Style = [fsBold]
        mmHeight = 4000
        mmLeft = 2000
        mmTop = 36000
        mmWidth = 30000
        BandType = 4
      end
      object dbProduto: TppDBText
        UserName = ''dbProduto''
        DataField = ''PRODUTO''
        DataPipeline = RBpp_Contrato
        Font.Name = ''Arial''
        Font.Size = 9
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 34000
        mmTop = 36000
        mmWidth = 90000
        BandType = 4
      end
      object dbValorCarga: TppDBText
        UserName = ''dbValorCarga''
        DataField = ''VALOR_CARGA''
        DataPipeline = RBpp_Contrato
        DisplayFormat = ''R$ #,##0.00''
        Font.Name = ''Arial''
        Font.Size = 9
        TextAlignment = taRightJustified
        DataPipelineName = ''Contrato''
        mmHeight = 4000
        mmLeft = 126000
        mmTop = 36000
        mmWidth = 42000
        BandType = 4
      end
    end
    object mmClausulas: TppMemo
      UserName = ''mmClausulas''
      Font.Name = ''Arial''
      Font.Size = 9
      Lines.Strings = (
        ''Cl''#225''usula 1. O CONTRATADO transportar''#225'' a carga acima, do munic''#237''pio de origem ao de '' +
          ''destino, nas condi''#231#245''es do conhecimento de transporte que acompanha este contrato.''
        ''Cl''#225''usula 2. O CONTRATADO responde pela carga desde o seu recebimento at''#233'' a entrega '' +
          ''ao destinat''#225''rio, e a entrega mediante o canhoto assinado.''
        ''Cl''#225''usula 3. O frete ajustado ser''#225'' pago pelo CONTRATANTE ap''#243''s a comprova''#231#227''o da entrega.'')
      Stretch = True
      mmHeight = 20000
      mmLeft = 0
      mmTop = 46000
      mmWidth = 170000
      BandType = 4
    end
    object svData: TppSystemVariable
      UserName = ''svData''
      VarType = vtDate
      DisplayFormat = ''dd/mm/yyyy''
      Font.Name = ''Arial''
      Font.Size = 9
      TextAlignment = taRightJustified
      AutoSize = False
      mmHeight = 4000
      mmLeft = 120000
      mmTop = 100000
      mmWidth = 50000
      BandType = 4
    end
    object lnContratante: TppLine
      UserName = ''lnContratante''
      Weight = 0.750000000000000000
      mmHeight = 1000
      mmLeft = 0
      mmTop = 125000
      mmWidth = 75000
      BandType = 4
    end
    object lnContratado: TppLine
      UserName = ''lnContratado''
      Weight = 0.750000000000000000
      mmHeight = 1000
      mmLeft = 95000
      mmTop = 125000
      mmWidth = 75000
      BandType = 4
    end
    object lblAssinaContratante: TppLabel
      UserName = ''lblAssinaContratante''
      AutoSize = False
      Caption = ''Contratante''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taCentered
      mmHeight = 4000
      mmLeft = 0
      mmTop = 127000
      mmWidth = 75000
      BandType = 4
    end
    object lblAssinaContratado: TppLabel
      UserName = ''lblAssinaContratado''
      AutoSize = False
      Caption = ''Contratado''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taCentered
      mmHeight = 4000
      mmLeft = 95000
      mmTop = 127000
      mmWidth = 75000
      BandType = 4
    end
  end
  object ppParameterList1: TppParameterList
  end
end', 1);
INSERT INTO korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql)
  VALUES (3, 3, 'Contrato',
          'SELECT c.numero_documento numero, c.serie, c.emitente_razao_social contratante, ' ||
          'c.emitente_cnpj cnpj_contratante, s.razao_social contratado, s.cpf_cnpj cnpj_contratado, ' ||
          'c.municipio_inicio || ''/'' || c.uf_inicio origem, c.municipio_fim || ''/'' || c.uf_fim destino, ' ||
          'c.produto_predominante produto, c.valor_total_carga valor_carga ' ||
          'FROM korva_fis.cte c, korva_fis.cte_viagem v, korva_ven.entidade s ' ||
          'WHERE v.id_cte_viagem(+) = c.id_cte_viagem AND s.id_entidade(+) = v.subcontratado_id_entidade ' ||
          'AND (c.id_cte = :ID_CTE OR (NVL(:ID_CTE, 0) = 0 ' ||
          'AND c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 17)))');
INSERT INTO korva.modelo_documento_parametro (id_modelo_documento_parametro, id_modelo_documento, nome, label, tipo,
                                              tamanho, ordem)
  VALUES (3, 3, 'ID_CTE', 'CT-e', 'Numérico', 80, 1);
UPDATE korva_ven.parametros SET id_modelo_documento_contrato = 3 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, nome, fantasia, ativa, endereco, numero,
                                bairro, cidade, cep, uf, cpf_cnpj)
  VALUES (902, 902, 'Auto Posto Rodovia Ltda', 'Auto Posto Rodovia Ltda', 'Posto Rodovia', 1, 'Rodovia SP 300', 'km 520',
          'Zona Rural', 'Birigui', '16200000', 'SP', '33444555000181');
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem_abastecimento,
                                                codigo_fornecedor, quantidade, completar_tanque, combustivel, placa,
                                                gestor)
  VALUES (101, 101, 1, 902, 300, 0, 'ÓLEO DIESEL S10', 'ABC1D23', 'Expedição');

-- The CT-e the company issued two days ago as the carrier of its own purchase: it fetched the meat
-- packer's goods in Campo Grande/MS (the packer the sender, the company the receiver and payer),
-- authorised. The inbound invoice of that purchase relates it ("Documentos Relacionados").
INSERT INTO korva_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, forma_emissao,
                           tipo_cte, tipo_servico, id_categoria_cte, cfop, natureza_operacao, tomador_papel, retira,
                           data_emissao, emitente_id_entidade, emitente_razao_social, emitente_nome_fantasia,
                           emitente_cnpj, emitente_inscricao_estadual, emitente_logradouro, emitente_numero,
                           emitente_bairro, emitente_codigo_municipio, emitente_cidade, emitente_uf, emitente_cep,
                           emitente_fone, emitente_crt, remetente_id_entidade, remetente_razao_social,
                           destinatario_id_entidade, destinatario_razao_social, tomador_id_entidade,
                           codigo_municipio_inicio, municipio_inicio, uf_inicio, codigo_municipio_fim, municipio_fim,
                           uf_fim, valor_prest_servico_total, valor_prestacao_serv_receber, valor_total_carga, icms_cst,
                           icms_base_calculo, icms_aliquota, icms_valor, produto_predominante, rntrc, lotacao,
                           chave_acesso, numero_protocolo, data_autorizacao)
  VALUES (90, 1, 'CTe', '1', 2, 'A', 1, 1, 0, 0, 101, 6353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 3, 1,
          TRUNC(SYSDATE) - 2 + 9 / 24, 901, 'Korva Demonstração Ltda', 'Korva', '11222333000181', '214000000119',
          'Rua das Indústrias', '1000', 'Distrito Industrial', 3506508, 'Birigui', 'SP', '16200000', '1836420000', 3,
          61, 'Frigorífico Boi Gordo Ltda', 901, 'Korva Demonstração Ltda', 901, 5002704, 'Campo Grande', 'MS', 3506508,
          'Birigui', 'SP', 600, 600, 4800, '00', 600, 12, 72, 'CARNE BOVINA RESFRIADA', '12345678', 1,
          korva_nfe.monta_chave_acesso('SP', TRUNC(SYSDATE) - 2, '11222333000181', '57', 1, 2, 1, 2), '135000000000090',
          TRUNC(SYSDATE) - 2 + 10 / 24);
-- Its freight of 600,00 for the 1 500 kg of the packer's NF-e 7795 it carried (R$ 4.800,00, the
-- purchase's note), and its XML as the service authorised it (korva-host init).
INSERT INTO korva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
  VALUES (90, 90, 901, 600);
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
  VALUES (90, 90, '01', '01', 1500);
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, data_emissao, valor_base_icms,
                                     valor_icms, valor_base_icms_st, valor_icms_st, valor_produtos, valor_nota, cfop,
                                     nfe_chave_acesso, emitente_cpf_cnpj)
  VALUES (90, 90, 55, '1', '7795', TRUNC(SYSDATE) - 2, 4800, 576, 0, 0, 4800, 4800, 6101,
          korva_nfe.monta_chave_acesso('MS', TRUNC(SYSDATE) - 2, '66777888000181', '55', 1, 7795, 1, 7795),
          '66777888000181');
