-- Demo rows of the fiscal schema: the demo company (industry in Birigui/SP, normal tax regime),
-- Brazil, the NF-e model and the NCM of the demo products.
INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais, descricao) VALUES (1, 55, 'BRASIL');

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (1, 'Korva Demonstração Ltda', 'Korva', 'IND', 'J', '11222333000181', '214000000119',
          'Rua das Indústrias', '1000', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420000', 1);

-- The group's office in Araçatuba (company 3), which the demo user may not work for (it is not
-- among korva.empresas_permitidas): the screens refuse it or leave it out of their lists.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (3, 'Korva Participações Ltda', 'Korva Participações', 'SERV', 'J', '11222333000262', '177000006220',
          'Avenida dos Bandeirantes', '500', 'Centro', 'Araçatuba', 'SP', '16010000', '1836230000', 1);

-- The tax kinds: the note taxes (ICMS, IPI, PIS, COFINS, ICMS-ST, ISS) of outbound and inbound
-- notes, and the federal taxes an inbound service invoice withholds at source (IRRF, INSS, CSLL),
-- all of Brazil's notes.
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, retencao_fonte, gera_titulo_pagar,
                                    considera_valor_financeiro, base_calculo_cumulativa, permitir_todas_categorias)
SELECT t.codigo, t.descricao, t.saida, 1, t.retencao, 0, t.retencao, 0, 1
  FROM (SELECT 1 codigo, 'ICMS' descricao, 1 saida, 0 retencao FROM DUAL
        UNION ALL SELECT 2, 'IPI', 1, 0 FROM DUAL
        UNION ALL SELECT 3, 'PIS', 1, 0 FROM DUAL
        UNION ALL SELECT 4, 'COFINS', 1, 0 FROM DUAL
        UNION ALL SELECT 8, 'ICMS SUBSTITUIÇÃO TRIBUTÁRIA', 1, 0 FROM DUAL
        UNION ALL SELECT 11, 'ISS', 1, 0 FROM DUAL
        UNION ALL SELECT 12, 'IRRF', 0, 1 FROM DUAL
        UNION ALL SELECT 13, 'INSS', 0, 1 FROM DUAL
        UNION ALL SELECT 14, 'CSLL', 0, 1 FROM DUAL) t;
INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida)
  SELECT 1, codigo_tipo_imposto, saida FROM korva_fis.tipo_imposto;

INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, especie_padrao,
                                            serie_padrao, valida_cfop)
  VALUES (1, '55', 'Nota Fiscal Eletrônica', 1, 'NFe', '1', 1);
-- The paper note (model 01) some small suppliers still issue.
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, especie_padrao,
                                            serie_padrao, valida_cfop)
  VALUES (2, '01', 'Nota Fiscal', 0, 'NF', '1', 1);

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

-- The company's currency (the real), its sales e-mail and its tax situations: ICMS (taxed,
-- reduced, exempt, not taxed, deferred, charged before, other), IPI (outbound not taxed 53,
-- inbound 03 and 49) and PIS/COFINS (outbound 01 taxed and 06 zero-rated, inbound 50 with
-- credit and 70 without).
UPDATE korva_fis.empresa SET codigo_indice = 1, email_financeiro = 'financeiro@korvademo.com.br',
                             mail_faturamento_saida = 'faturamento@korvademo.com.br', incide_ipi = 0
 WHERE codigo_empresa = 1;
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('020', 'COM REDUÇÃO DE BASE DE CÁLCULO', 1);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('040', 'ISENTA', 2);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('041', 'NÃO TRIBUTADA', 2);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento) VALUES ('051', 'DIFERIMENTO', 3, 1);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('060', 'ICMS COBRADO ANTERIORMENTE POR ST', 3);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('090', 'OUTRAS', 3);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES ('53', 'SAÍDA NÃO TRIBUTADA', 2, 'S');
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES ('03', 'ENTRADA NÃO TRIBUTADA', 2, 'E');
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES ('49', 'OUTRAS ENTRADAS', 3, 'E');
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES ('003', 'ENTRADA DO EXTERIOR', 2, 'E');
-- Meat is outside the IPI's taxed goods: every situation declares the legal framework of
-- "others".
UPDATE korva_fis.situacao_tributaria_ipi SET codigo_enquadramento_ipi = '999';
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('01', 'S', 1, 'OPERAÇÃO TRIBUTÁVEL', 1, 0);
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('06', 'S', 6, 'OPERAÇÃO TRIBUTÁVEL A ALÍQUOTA ZERO', 2, 1);
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('50', 'E', 50, 'OPERAÇÃO COM DIREITO A CRÉDITO', 1, 0);
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('70', 'E', 70, 'OPERAÇÃO DE AQUISIÇÃO SEM DIREITO A CRÉDITO', 2, 0);

-- Meat leaves not taxed for IPI and zero-rated for PIS and COFINS.
UPDATE korva_fis.classificacao_fiscal SET codigo_situacao_ipi = '53', aliquota_ipi = 0, codigo_situacao_pis_cofins = '06',
                                          aliquota_pis = 0, aliquota_cofins = 0;

-- The PIS/COFINS credit bases and kinds of the purchases, and which of them each entry CFOP takes.
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'AQUISIÇÃO DE BENS PARA REVENDA');
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO');
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (13, 'OUTRAS OPERAÇÕES COM DIREITO A CRÉDITO');
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'ALÍQUOTA BÁSICA');
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
  SELECT codigo_natureza_operacao, DECODE(tipo_natureza, 'CO', 2, 13) FROM korva_mat.natureza_operacao WHERE operacao = 'E';
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
  SELECT codigo_natureza_operacao, 1 FROM korva_mat.natureza_operacao WHERE operacao = 'E';

-- The shipping branch: the company's second establishment, which records its orders' shipping by
-- hand and builds its load lists on the invoicing screen (korva-host run … --empresa 5).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais)
  VALUES (5, 'Korva Demonstração Ltda - Expedição', 'Korva Expedição', 'IND', 'J', '11222333000262', '214000000223',
          'Rua das Indústrias', '1200', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420001', 1);

-- A printed note layout for the pre-printed continuous form of 18 × 18 cm, a template in the report
-- designer's text notation on the data sets the document manager prints notes with: the issuer,
-- the note's number and date in a framed region, the recipient and the carrier, a line per item
-- with its quantity and values, the items counted and summed, the note's total and remarks, and
-- the page's number in the footer. No order category prints with it: a company that prints its
-- notes on paper (korva_ven.parametros.utiliza_nfe 0) names it in its category
-- (korva_ven.categoria_pedido.id_layout_nota_fiscal).
INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
  VALUES (korva_fis.sq_layout_nota_fiscal.NEXTVAL, 'FORMULARIO CONTINUO 18X18',
'object ppReport1: TppReport
  DataPipeline = RBpp_ItemNota
  PrinterSetup.DocumentName = ''Nota Fiscal''
  PrinterSetup.PaperName = ''Custom''
  PrinterSetup.mmMarginBottom = 5000
  PrinterSetup.mmMarginLeft = 5000
  PrinterSetup.mmMarginRight = 5000
  PrinterSetup.mmMarginTop = 5000
  PrinterSetup.mmPaperHeight = 180000
  PrinterSetup.mmPaperWidth = 180000
  Template.DatabaseSettings.DataPipeline = pp_Reports
  Template.DatabaseSettings.Name = ''FORMULARIO CONTINUO 18X18''
  Template.DatabaseSettings.NameField = ''DESCRICAO''
  Template.DatabaseSettings.TemplateField = ''LAYOUT''
  Template.Format = ftASCII
  Units = utMMThousandths
  DeviceType = ''Printer''
  Version = ''7.02''
  mmColumnWidth = 0
  DataPipelineName = ''RBpp_ItemNota''
  object ppTitleBand1: TppTitleBand
    mmBottomOffset = 0
    mmHeight = 46000
    mmPrintPosition = 0
    object lblEmitente: TppDBText
      UserName = ''lblEmitente''
      DataField = ''EMIT_RAZAO_SOCIAL''
      DataPipeline = RBpp_NotaFiscal
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlack
      Font.Name = ''Arial''
      Font.Size = 11
      Font.Style = [fsBold]
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 5000
      mmLeft = 0
      mmTop = 0
      mmWidth = 110000
      BandType = 1
    end
    object lblCnpjEmitente: TppLabel
      UserName = ''lblCnpjEmitente''
      Caption = ''CNPJ:''
      Font.Name = ''Arial''
      Font.Size = 8
      mmHeight = 3500
      mmLeft = 0
      mmTop = 5500
      mmWidth = 10000
      BandType = 1
    end
    object dbCnpjEmitente: TppDBText
      UserName = ''dbCnpjEmitente''
      DataField = ''EMIT_CNPJ_CPF''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 10000
      mmTop = 5500
      mmWidth = 40000
      BandType = 1
    end
    object regNota: TppRegion
      UserName = ''regNota''
      Caption = ''regNota''
      Pen.Width = 1
      mmHeight = 14000
      mmLeft = 120000
      mmTop = 0
      mmWidth = 50000
      BandType = 1
      mmBottomOffset = 0
      mmOverFlowOffset = 0
      mmStopPosition = 0
      object lblNota: TppLabel
        UserName = ''lblNota''
        Caption = ''NOTA FISCAL N''#186
        Font.Name = ''Arial''
        Font.Size = 9
        Font.Style = [fsBold]
        TextAlignment = taCentered
        AutoSize = False
        mmHeight = 4000
        mmLeft = 121000
        mmTop = 1000
        mmWidth = 48000
        BandType = 1
      end
      object dbNumero: TppDBText
        UserName = ''dbNumero''
        DataField = ''NUMERO_DOCUMENTO''
        DataPipeline = RBpp_NotaFiscal
        DisplayFormat = ''000000''
        Font.Name = ''Arial''
        Font.Size = 12
        Font.Style = [fsBold]
        TextAlignment = taCentered
        DataPipelineName = ''RBpp_NotaFiscal''
        mmHeight = 5000
        mmLeft = 121000
        mmTop = 5000
        mmWidth = 48000
        BandType = 1
      end
      object dbEmissao: TppDBText
        UserName = ''dbEmissao''
        DataField = ''DATA_EMISSAO''
        DataPipeline = RBpp_NotaFiscal
        DisplayFormat = ''dd/mm/yyyy''
        Font.Name = ''Arial''
        Font.Size = 8
        TextAlignment = taCentered
        DataPipelineName = ''RBpp_NotaFiscal''
        mmHeight = 3500
        mmLeft = 121000
        mmTop = 10000
        mmWidth = 48000
        BandType = 1
      end
    end
    object lblNatureza: TppLabel
      UserName = ''lblNatureza''
      Caption = ''Natureza da opera''#231#227''o:''
      Font.Name = ''Arial''
      Font.Size = 8
      mmHeight = 3500
      mmLeft = 0
      mmTop = 16000
      mmWidth = 30000
      BandType = 1
    end
    object dbNatureza: TppDBText
      UserName = ''dbNatureza''
      DataField = ''NATUREZA_OPERACAO''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 30000
      mmTop = 16000
      mmWidth = 90000
      BandType = 1
    end
    object lnDestinatario: TppLine
      UserName = ''lnDestinatario''
      Weight = 0.750000000000000000
      mmHeight = 1000
      mmLeft = 0
      mmTop = 20500
      mmWidth = 170000
      BandType = 1
    end
    object lblDestinatario: TppLabel
      UserName = ''lblDestinatario''
      Caption = ''Destinat''#225''rio:''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      mmHeight = 3500
      mmLeft = 0
      mmTop = 22000
      mmWidth = 20000
      BandType = 1
    end
    object dbDestinatario: TppDBText
      UserName = ''dbDestinatario''
      DataField = ''DEST_RAZAO_SOCIAL''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 20000
      mmTop = 22000
      mmWidth = 100000
      BandType = 1
    end
    object dbCnpjDestinatario: TppDBText
      UserName = ''dbCnpjDestinatario''
      DataField = ''DEST_CNPJ_CPF''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 125000
      mmTop = 22000
      mmWidth = 45000
      BandType = 1
    end
    object dbEndereco: TppDBText
      UserName = ''dbEndereco''
      DataField = ''DEST_LOGRADOURO''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 20000
      mmTop = 26000
      mmWidth = 90000
      BandType = 1
    end
    object dbMunicipio: TppDBText
      UserName = ''dbMunicipio''
      DataField = ''DEST_MUNICIPIO''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 115000
      mmTop = 26000
      mmWidth = 45000
      BandType = 1
    end
    object dbUF: TppDBText
      UserName = ''dbUF''
      DataField = ''DEST_UF''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 160000
      mmTop = 26000
      mmWidth = 10000
      BandType = 1
    end
    object lblTransportador: TppLabel
      UserName = ''lblTransportador''
      Caption = ''Transportador:''
      Font.Name = ''Arial''
      Font.Size = 8
      mmHeight = 3500
      mmLeft = 0
      mmTop = 30500
      mmWidth = 20000
      BandType = 1
    end
    object dbTransportador: TppDBText
      UserName = ''dbTransportador''
      DataField = ''TRANSP_RAZAO_SOCIAL''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 20000
      mmTop = 30500
      mmWidth = 100000
      BandType = 1
    end
    object dbPlaca: TppDBText
      UserName = ''dbPlaca''
      DataField = ''PLACA_VEICULO''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 3500
      mmLeft = 140000
      mmTop = 30500
      mmWidth = 30000
      BandType = 1
    end
    object shpItens: TppShape
      UserName = ''shpItens''
      Brush.Color = clSilver
      Pen.Style = psClear
      mmHeight = 5000
      mmLeft = 0
      mmTop = 38000
      mmWidth = 170000
      BandType = 1
    end
    object lblCodigo: TppLabel
      UserName = ''lblCodigo''
      Caption = ''C''#243''digo''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      mmHeight = 3500
      mmLeft = 1000
      mmTop = 39000
      mmWidth = 15000
      BandType = 1
    end
    object lblDescricao: TppLabel
      UserName = ''lblDescricao''
      Caption = ''Descri''#231#227''o''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      mmHeight = 3500
      mmLeft = 20000
      mmTop = 39000
      mmWidth = 60000
      BandType = 1
    end
    object lblQuantidade: TppLabel
      UserName = ''lblQuantidade''
      AutoSize = False
      Caption = ''Quantidade''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      TextAlignment = taRightJustified
      mmHeight = 3500
      mmLeft = 90000
      mmTop = 39000
      mmWidth = 25000
      BandType = 1
    end
    object lblUnitario: TppLabel
      UserName = ''lblUnitario''
      AutoSize = False
      Caption = ''Valor unit.''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      TextAlignment = taRightJustified
      mmHeight = 3500
      mmLeft = 118000
      mmTop = 39000
      mmWidth = 24000
      BandType = 1
    end
    object lblTotal: TppLabel
      UserName = ''lblTotal''
      AutoSize = False
      Caption = ''Valor total''
      Font.Name = ''Arial''
      Font.Size = 8
      Font.Style = [fsBold]
      TextAlignment = taRightJustified
      mmHeight = 3500
      mmLeft = 145000
      mmTop = 39000
      mmWidth = 24000
      BandType = 1
    end
  end
  object ppDetailBand1: TppDetailBand
    mmBottomOffset = 0
    mmHeight = 4500
    mmPrintPosition = 0
    object dbCodigo: TppDBText
      UserName = ''dbCodigo''
      DataField = ''CODIGO_PRODUTO''
      DataPipeline = RBpp_ItemNota
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 1000
      mmTop = 500
      mmWidth = 17000
      BandType = 4
    end
    object dbDescricao: TppDBText
      UserName = ''dbDescricao''
      DataField = ''DESCRICAO''
      DataPipeline = RBpp_ItemNota
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 20000
      mmTop = 500
      mmWidth = 68000
      BandType = 4
    end
    object dbQuantidade: TppDBText
      UserName = ''dbQuantidade''
      DataField = ''QUANTIDADE''
      DataPipeline = RBpp_ItemNota
      DisplayFormat = ''#,##0.000''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 90000
      mmTop = 500
      mmWidth = 25000
      BandType = 4
    end
    object dbUnitario: TppDBText
      UserName = ''dbUnitario''
      DataField = ''VALOR_UNITARIO''
      DataPipeline = RBpp_ItemNota
      DisplayFormat = ''#,##0.00''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 118000
      mmTop = 500
      mmWidth = 24000
      BandType = 4
    end
    object dbValorItem: TppDBText
      UserName = ''dbValorItem''
      DataField = ''VALOR_TOTAL''
      DataPipeline = RBpp_ItemNota
      DisplayFormat = ''#,##0.00''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 145000
      mmTop = 500
      mmWidth = 24000
      BandType = 4
    end
  end
  object ppSummaryBand1: TppSummaryBand
    mmBottomOffset = 0
    mmHeight = 26000
    mmPrintPosition = 0
    object lnTotais: TppLine
      UserName = ''lnTotais''
      Weight = 0.750000000000000000
      mmHeight = 1000
      mmLeft = 0
      mmTop = 1000
      mmWidth = 170000
      BandType = 7
    end
    object lblItens: TppLabel
      UserName = ''lblItens''
      Caption = ''Itens:''
      Font.Name = ''Arial''
      Font.Size = 8
      mmHeight = 3500
      mmLeft = 1000
      mmTop = 2500
      mmWidth = 10000
      BandType = 7
    end
    object calcItens: TppDBCalc
      UserName = ''calcItens''
      DataField = ''NUMERO_ITEM''
      DataPipeline = RBpp_ItemNota
      DBCalcType = dcCount
      Font.Name = ''Arial''
      Font.Size = 8
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 12000
      mmTop = 2500
      mmWidth = 10000
      BandType = 7
    end
    object lblProdutos: TppLabel
      UserName = ''lblProdutos''
      AutoSize = False
      Caption = ''Total dos produtos:''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      mmHeight = 3500
      mmLeft = 100000
      mmTop = 2500
      mmWidth = 42000
      BandType = 7
    end
    object calcProdutos: TppDBCalc
      UserName = ''calcProdutos''
      DataField = ''VALOR_TOTAL''
      DataPipeline = RBpp_ItemNota
      DisplayFormat = ''#,##0.00''
      Font.Name = ''Arial''
      Font.Size = 8
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_ItemNota''
      mmHeight = 3500
      mmLeft = 145000
      mmTop = 2500
      mmWidth = 24000
      BandType = 7
    end
    object lblValorNota: TppLabel
      UserName = ''lblValorNota''
      AutoSize = False
      Caption = ''Valor total da nota:''
      Font.Name = ''Arial''
      Font.Size = 9
      Font.Style = [fsBold]
      TextAlignment = taRightJustified
      mmHeight = 4000
      mmLeft = 100000
      mmTop = 7000
      mmWidth = 42000
      BandType = 7
    end
    object dbValorNota: TppDBText
      UserName = ''dbValorNota''
      DataField = ''VALOR_TOTAL''
      DataPipeline = RBpp_NotaFiscal
      DisplayFormat = ''#,##0.00''
      Font.Name = ''Arial''
      Font.Size = 9
      Font.Style = [fsBold]
      TextAlignment = taRightJustified
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 4000
      mmLeft = 145000
      mmTop = 7000
      mmWidth = 24000
      BandType = 7
    end
    object mmObservacoes: TppDBMemo
      UserName = ''mmObservacoes''
      DataField = ''INFORMACOES_COMPLEMENTARES''
      DataPipeline = RBpp_NotaFiscal
      Font.Name = ''Arial''
      Font.Size = 7
      Stretch = True
      DataPipelineName = ''RBpp_NotaFiscal''
      mmHeight = 8000
      mmLeft = 1000
      mmTop = 13000
      mmWidth = 168000
      BandType = 7
    end
  end
  object ppFooterBand1: TppFooterBand
    mmBottomOffset = 0
    mmHeight = 5000
    mmPrintPosition = 0
    object svPagina: TppSystemVariable
      UserName = ''svPagina''
      VarType = vtPageSetDesc
      Font.Name = ''Arial''
      Font.Size = 7
      TextAlignment = taRightJustified
      AutoSize = False
      mmHeight = 3000
      mmLeft = 130000
      mmTop = 1000
      mmWidth = 40000
      BandType = 8
    end
  end
  object ppParameterList1: TppParameterList
  end
end');

-- The head office's received documents as the consult of received documents left them today:
-- an authorised NF-e of the meat supplier with its XML downloaded, awaiting the manifest, and an
-- authorised NF-e of the packaging supplier whose XML is not downloaded yet. Both are issued today
-- (at midnight when the demo is made before their hour: never after now, as a manifest of them is
-- refused before their issue), so their keys (state, year and month, CNPJ, model, series, number, form, code and check digit)
-- are built from today's date.
INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta,
                                           serie, nnf, dhemi, valor_total, cnpj_emitente, nome_emitente,
                                           cienciaoperacao_confirmada, xml_download, ignorar_importacao,
                                           data_hora_criacao)
  VALUES (1, 1, korva_nfe.monta_chave_acesso('MS', TRUNC(SYSDATE), '66777888000181', '55', 1, 4321, 1, 4321),
          'AUTORIZADA', 'NFE', '1', '4321',
          CASE WHEN SYSDATE < TRUNC(SYSDATE) + 0.375 THEN TRUNC(SYSDATE) ELSE TRUNC(SYSDATE) + 0.375 END, 4800,
          '66777888000181',
          'Frigorífico Boi Gordo Ltda', 'N', 'S', 0, SYSDATE);
INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
  SELECT 1, r.chave,
         '<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe' || r.chave || '" versao="4.00"><ide><cUF>50</cUF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie><nNF>4321</nNF><tpNF>1</tpNF></ide><emit><CNPJ>66777888000181</CNPJ><xNome>Frigorífico Boi Gordo Ltda</xNome><enderEmit><UF>MS</UF></enderEmit></emit><dest><CNPJ>11222333000181</CNPJ><xNome>Korva Demonstração Ltda</xNome></dest><det nItem="1"><prod><cProd>CX-01</cProd><xProd>Carne bovina resfriada</xProd><CFOP>6101</CFOP><uCom>KG</uCom><qCom>1200.0000</qCom><vUnCom>4.0000</vUnCom><vProd>4800.00</vProd></prod></det><total><ICMSTot><vProd>4800.00</vProd><vNF>4800.00</vNF></ICMSTot></total></infNFe></NFe></nfeProc>'
    FROM korva_fis.mde_consultaretorno r WHERE r.id_mdeconsultaretorno = 1;
INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta,
                                           serie, nnf, dhemi, valor_total, cnpj_emitente, nome_emitente,
                                           cienciaoperacao_confirmada, xml_download, ignorar_importacao,
                                           data_hora_criacao)
  VALUES (2, 1, korva_nfe.monta_chave_acesso('SP', TRUNC(SYSDATE), '88999000000198', '55', 1, 777, 1, 777),
          'AUTORIZADA', 'NFE', '1', '777',
          CASE WHEN SYSDATE < TRUNC(SYSDATE) + 0.5 THEN TRUNC(SYSDATE) ELSE TRUNC(SYSDATE) + 0.5 END, 950, '88999000000198', 'Embalagens Noroeste Ltda', 'N',
          'N', 0, SYSDATE);

-- The asset categories of the plant's fixed assets: machines depreciate 10 % a year.
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util)
  VALUES (1, 'MÁQUINAS E EQUIPAMENTOS', 1, 10, 10);
