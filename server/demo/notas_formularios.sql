-- The forms branch (company 10, line of business 'IND') and its boleto branch (company 11, a
-- slaughterhouse, 'FRIG'), every schema's rows in one place: they print their notes on paper, on
-- their customers' pre-printed forms, and their duplicatas and boletos on the pre-printed forms of
-- the banks that collect them (korva-host run … --empresa 10 or 11). This morning the invoicing
-- package, as the invoicing run does, invoiced the forms branch's load list 95 (Transportes
-- Rápidos, truck ABC1D23, seal 000950) into note 9501, Mercado Bom Preço's picanha and alcatra
-- weighed in five boxes, collected in its portfolio (a duplicata). The boleto branch's load lists
-- 90 to 94, marked for distribution, are sealed and ready to invoice, one approved order each whose
-- collection species is a boleto of its own bank: Bradesco (90), Banco do Brasil (91), Real (92),
-- Credinosp (93) or Sicoob (94), each bank printing on its own form. The clerk invoices one, and
-- the distribution the run then offers leads to its invoiced notes and their "Boleto" (the
-- dialog prints on the form of the last listed note's bank). Their orders, items and boxes take
-- high fixed keys (the boleto branch's orders 9503 to 9507); what the morning's invoicing writes
-- takes its keys from 9501 on. Both branches print on paper forms, so a note takes its NF-e's
-- number as the invoicing writes it, and its receivable is numbered after it: the forms branch's
-- note 9501 is number 1 (the next of its forms) with receivable 1-1. Run after every branch's file
-- and before the sequences are set past the demo's keys (its name sorts between them).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, tipo_pessoa, cgc,
                               inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, sequencial_pais,
                               codigo_indice)
  SELECT 10, 'Korva Demonstração Ltda - Formulários', 'Korva Formulários', 'IND', 'J', '11222333001072',
         '214000000776', 'Rua das Indústrias', '2000', 'Distrito Industrial', 'Birigui', 'SP', '16200000',
         '1836420010', 1, 1 FROM dual
  UNION ALL
  SELECT 11, 'Korva Demonstração Ltda - Boletos', 'Korva Boletos', 'FRIG', 'J', '11222333001153', '214000000880',
         'Rua das Indústrias', '2100', 'Distrito Industrial', 'Birigui', 'SP', '16200000', '1836420011', 1, 1
    FROM dual;
INSERT INTO korva.empresas_permitidas (codigo_empresa) SELECT 10 FROM dual UNION ALL SELECT 11 FROM dual;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_FSDA, distribuicao_marchant,
                                  fechamento_frete_faturamento, desabilitar_pesagem_balancao, pesquisa_automatica_romaneio,
                                  incluir_linha_digitavel_danfe, ativar_controle_dt_faturamento,
                                  expedicao_manual_simplificada, hora_saida_faturamento, ativar_integracao_multi_cte,
                                  utiliza_monitoramento_viagem, serie, especie, tipo_emissor, tipo_nome_cliente,
                                  percentual_base)
  SELECT c, 0, 0, DECODE(c, 10, 'M', 'N'), 0, 1, 0, 0, 0, 0, 0, 0, 0, '1', 'NF', 1, 'R', 0
    FROM (SELECT 10 c FROM dual UNION ALL SELECT 11 FROM dual);
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, imprime_boleto_laser)
  SELECT c, 0, 0 FROM (SELECT 10 c FROM dual UNION ALL SELECT 11 FROM dual);
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
  SELECT c, 0 FROM (SELECT 10 c FROM dual UNION ALL SELECT 11 FROM dual);
-- The boleto branch collects each boleto on the account of the bank whose form prints it, one
-- collection species each (the invoicing gives a receivable its species' account and that
-- account's bank): Bradesco on the company's collection account (species 2), Banco do Brasil,
-- Real, Credinosp and Sicoob on collection accounts of their own, each numbering its boletos from
-- the range the bank assigned (the pre-printed forms need no approval of the boleto printing).
INSERT INTO korva_fin.conta_corrente_especie (id_especie_cobranca, codigo_empresa, sequencial_conta_corrente)
  VALUES (2, 11, 10);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  SELECT 91, 356, '0751', '2', 'Birigui' FROM dual UNION ALL SELECT 92, 89, '0042', '7', 'Birigui' FROM dual;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito_conta, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca, ativa,
                                      numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem,
                                      quantidade_resta_msg)
  SELECT c, DECODE(c, 91, 6, 92, 91, 93, 92, 8), TO_CHAR(c * 1000 + 11), TO_CHAR(c - 90),
         DECODE(c, 91, 'Cobrança Banco do Brasil', 92, 'Cobrança Real', 93, 'Cobrança Credinosp', 'Cobrança Sicoob'),
         11, TO_CHAR(7654320 + c - 90), TO_CHAR(c - 90), 'N', 'S', 0, 1, 99999, 1, 100
    FROM (SELECT 91 c FROM dual UNION ALL SELECT 92 FROM dual UNION ALL SELECT 93 FROM dual UNION ALL SELECT 94 FROM dual);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira, sequencial_especie_titulo,
                                        codigo_empenho, codigo_banco, codigo_forma_pgto_sefaz)
  SELECT c, 'CO', DECODE(c, 91, 'Boleto Banco do Brasil', 92, 'Boleto Real', 93, 'Boleto Credinosp', 'Boleto Sicoob (formulário)'),
         '09', 1, 3101, DECODE(c, 91, 1, 92, 356, 93, 89, 756), '15'
    FROM (SELECT 91 c FROM dual UNION ALL SELECT 92 FROM dual UNION ALL SELECT 93 FROM dual UNION ALL SELECT 94 FROM dual);
INSERT INTO korva_fin.conta_corrente_especie (id_especie_cobranca, codigo_empresa, sequencial_conta_corrente)
  SELECT c, 11, c FROM (SELECT 91 c FROM dual UNION ALL SELECT 92 FROM dual UNION ALL SELECT 93 FROM dual
                        UNION ALL SELECT 94 FROM dual);
INSERT INTO korva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo)
  SELECT e.id_especie_cobranca, r.codigo_representante, 0 FROM korva_fin.especie_cobranca e, korva_fin.representante r
   WHERE e.id_especie_cobranca BETWEEN 91 AND 94;

-- The banks that print boletos on their own pre-printed forms: each names its form's layout.
UPDATE korva_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_bradesco' WHERE codigo_banco = 237;
UPDATE korva_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_banco_do_brasil'
 WHERE codigo_banco = 1;
UPDATE korva_fin.banco SET procedure_imprime_boleto = 'ex_impressao_boleto_Lumarte' WHERE codigo_banco = 756;
INSERT INTO korva_fin.banco (codigo_banco, nome, nome_banco, procedure_imprime_boleto)
  VALUES (356, 'Banco Real', 'Banco Real', 'ex_imprime_boletos_nota_saida_real');
INSERT INTO korva_fin.banco (codigo_banco, nome, nome_banco, procedure_imprime_boleto)
  VALUES (89, 'Credinosp', 'Credinosp', 'ex_imprime_boletos_nota_saida_credinosp');

-- The load lists of the morning and their orders, the carrier's on each order as on the load list;
-- the boleto branch's are marked for distribution and sealed, ready to invoice.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                codigo_modalidade_frete, frete, observacoes, distribuir)
  SELECT r, DECODE(r, 95, 10, 11), TRUNC(SYSDATE) + 6 / 24, 'A', 'ABC1D23', 'SP', '000' || r || '0', 1, 61, 41, 0, 'E',
         'Entrega pela manhã', DECODE(r, 95, NULL, 'C')
    FROM (SELECT 95 r FROM dual UNION ALL SELECT 90 FROM dual UNION ALL SELECT 91 FROM dual
          UNION ALL SELECT 92 FROM dual UNION ALL SELECT 93 FROM dual UNION ALL SELECT 94 FROM dual);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, sequencial_romaneio,
                              reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca,
                              data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              codigo_natureza_operacao, expedido, codigo_modalidade_frete, ordem_carregamento,
                              codigo_representante, sequencial_regiao_venda, sequencial_transportadora)
  SELECT DECODE(n, 1, 9501, 9501 + n), DECODE(n, 1, 10, 11), DECODE(n, 1, 9501, 9501 + n), 'A', DECODE(n, 1, 95, 88 + n), 0, 1, c, e, TRUNC(SYSDATE), 1, 1,
         DECODE(c, 12, 6101, 5101), 1, 0, n, 3, 3, 1
    FROM (SELECT 1 n, 11 c, 1 e FROM dual UNION ALL SELECT 2, 13, 2 FROM dual UNION ALL SELECT 3, 13, 91 FROM dual
          UNION ALL SELECT 4, 11, 92 FROM dual UNION ALL SELECT 5, 13, 93 FROM dual UNION ALL SELECT 6, 11, 94 FROM dual);
-- Mercado Bom Preço's picanha (30 kg) and alcatra (20 kg); the boleto orders one product each.
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario,
                                   valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque,
                                   tipo_unidade_medida)
  SELECT i, p, s, q, q, q, q, v, v, 1, 1, 'L', 'KG'
    FROM (SELECT 95011 i, 9501 p, 1 s, 30.0 q, 69.9 v FROM dual
          UNION ALL SELECT 95012, 9501, 2, 20.0, 42.5 FROM dual
          UNION ALL SELECT 95021, 9503, 2, 40.0, 42.5 FROM dual
          UNION ALL SELECT 95031, 9504, 1, 2.5, 69.9 FROM dual
          UNION ALL SELECT 95041, 9505, 3, 50.0, 18.75 FROM dual
          UNION ALL SELECT 95051, 9506, 1, 12.0, 69.9 FROM dual
          UNION ALL SELECT 95061, 9507, 2, 16.0, 42.5 FROM dual);
-- The boxes the expedition weighed for Mercado Bom Preço's items: three of picanha, two of alcatra.
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        quantidade, peso, peso_embalagem, data_producao, distribuido)
  SELECT b, i, s, TO_CHAR(b), 1, w, 0.2, TRUNC(SYSDATE) - 2, 0
    FROM (SELECT 950111 b, 95011 i, 1 s, 10.0 w FROM dual UNION ALL SELECT 950112, 95011, 1, 9.5 FROM dual
          UNION ALL SELECT 950113, 95011, 1, 10.5 FROM dual UNION ALL SELECT 950121, 95012, 2, 10.0 FROM dual
          UNION ALL SELECT 950122, 95012, 2, 10.0 FROM dual);

-- The invoicing of the morning, numbering what it writes from 9501 (the sequences are set past the
-- demo's keys afterwards).
DROP SEQUENCE korva_mat.sq_nota_saida;
CREATE SEQUENCE korva_mat.sq_nota_saida START WITH 9501 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_nfe.sq_nota_fiscal;
CREATE SEQUENCE korva_nfe.sq_nota_fiscal START WITH 9501 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_ven.sq_item_saida_produto;
CREATE SEQUENCE korva_ven.sq_item_saida_produto START WITH 95011 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_fin.sq_titulo_receber;
CREATE SEQUENCE korva_fin.sq_titulo_receber START WITH 9501 INCREMENT BY 1 NOCACHE;
BEGIN
  korva_ven.pkg_nota_saida.faturamento(95);
END;
/
-- The weighing of Mercado Bom Preço's items: the boxes of each item, as the items' lots.
INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso,
                                               numero_caixa, data_producao)
  SELECT korva_ven.sq_item_saida_produto_lote.NEXTVAL, i.id_item_saida_produto, l.id_item_pedido_lote, l.peso,
         TO_NUMBER(l.numero_caixa), l.data_producao
    FROM korva_ven.item_pedido_lote l, korva_ven.item_saida_produto i, korva_mat.nota_saida n
   WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND n.sequencial_nota_saida = i.sequencial_nota_saida
     AND n.codigo_empresa = 10;

