// The banks master played through the shipped libfaturel.so with korva-host run on the demo
// company: a new bank with its defaults, payment file settings, cheque positions and statement
// history map; then its financial product, two barcode types (one default) with their field
// layouts, one copied to another bank; and the database holds each row as written. The payment
// modality form's "Cadastrar Bancos" button opens the same master.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(BancoRunTest, ABankIsRegisteredWithItsPagesAndABarcodeTypeCopiedOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_banco",
      "form TF_Banco\n"
      "expect DBGrid1 = 6\n"
      "click B_Novo\n"
      "form TF_Banco_Detalhe\n"
      "expect cbLeiaute = CNAB 240\n"
      "expect DBEditNumeroInicial = 1\n"
      "type DBEdit1 = 341\n"
      "type DBEdit2 = Itaú Unibanco\n"
      "type DBEditISPB = 6070a18\n"
      "expect DBEditISPB = 607018\n"
      "page PageControl1 = Cheque\n"
      "click B_ChequeAno\n"
      "form TF_Detalhe_Banco_Cheque_Ano\n"
      "type DBEditLinha = 5\n"
      "select cbQuantidadeCasas = 2 - AA\n"
      "click B_Sair\n"
      "form TF_Banco_Detalhe\n"
      "click B_ChequeVencimento\n"
      "form TF_Detalhe_Banco_Cheque_Vencimento\n"
      "expect DBEditDescricao ~ BOM PARA\n"
      "click B_Sair\n"
      "form TF_Banco_Detalhe\n"
      "page PageControl1 = Extrato Bancário\n"
      "click B_AdicionaExtrato\n"
      "form TF_Banco_Detalhe_Extrato_Bancario\n"
      "expect DBCheckBoxAtualiza = on\n"
      "type DBEditCredito = 2\n"
      "message OK Histórico Bancário não é do tipo 'Crédito'.\n"
      "type DBEditCredito = 1\n"
      "type DBEditDebito = 2\n"
      "click B_Grava\n"
      "message OK Campo descrição precisa ser preenchido.\n"
      "type DBEditDescricao = dep dinheiro\n"
      "click B_Grava\n"
      "form TF_Banco_Detalhe\n"
      "expect DBGridExtrato = 1\n"
      "page PageControl1 = Produtos Financeiros\n"
      "click B_AdicionaProduto\n"
      "form TF_PesquisaGlobal5\n"
      "close\n"
      "form TF_Banco_Detalhe\n"
      "click B_Grava\n"
      "form TF_Banco\n"
      "expect DBGrid1 = 7\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT nome || '/' || codigo_ispb || '/' || numero_inicial_remessa_pagfor || '/' || leiaute_pagfor "
                   "|| '/' || ano_quantidade_casas || '/' || linha_ano || '/[' || descricao_vencimento || ']/' || "
                   "NVL(TO_CHAR(linha_vencimento), '-') || '/' || linha_valor || '/' || banco_correspondente r "
                   "FROM korva_fin.banco WHERE codigo_banco = 341"),
            "R\nItaú Unibanco/607018/1/CNAB 240/2/5/[BOM PARA ]/-/0/0\n");
  EXPECT_EQ(db.Sql("SELECT codigo_banco || '/' || historico_correspondente || '/' || codigo_historico_bancario || '/' || "
                   "codigo_historico_bancario_deb || '/' || atualiza_extrato || forma_busca_hist_bancario r "
                   "FROM korva_fin.historico_conciliacao_extrato"),
            "R\n341/DEP DINHEIRO/1/2/10\n");

  run = db.Run(test::FaturelLibrary(), "ex_banco",
      "form TF_Banco\n"
      "grid DBGrid1 row 5\n"
      "click B_Altera\n"
      "form TF_Banco_Detalhe\n"
      "expect DBEdit1 = 341\n"
      "page PageControl1 = Produtos Financeiros\n"
      "click B_AdicionaProduto\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = COBRANÇA\n"
      "click B_Localiza\n"
      "form TF_Banco_Detalhe\n"
      "expect DBGridProdutos = 1\n"
      "page PageControl1 = Tipos de Códigos de Barra\n"
      "click B_AdicionaTipo\n"
      "form TF_TipoCodBar\n"
      "type DBEditDescricao = BOLETO DE COBRANÇA\n"
      "check DBCheckBoxPadrao on\n"
      "click B_Adiciona\n"
      "form TF_Config_Boleto\n"
      "expect DBEditOrdem = 1\n"
      "type DBEditCampo = CAMPO_QUE_NAO_HA\n"
      "message OK Nome de Campo Inválido!\n"
      "type DBEditCampo = codigo_banco_modalidade\n"
      "expect DBEditDescricao = CODIGO_BANCO_MODALIDADE\n"
      "type DBEditPosicao = 1\n"
      "type DBEditTamanho = 3\n"
      "click B_Novo\n"
      "form TF_Config_Boleto\n"
      "expect DBEditOrdem = 2\n"
      "type DBEditCampo = ID_TIPO_CODBAR\n"
      "select rgTipo = Linha Digitável\n"
      "expect DBEditOrdem = 1\n"
      "type DBEditPosicao = 4\n"
      "type DBEditTamanho = 1\n"
      "click B_Grava\n"
      "form TF_TipoCodBar\n"
      "expect cxGridConfigBoleto ~ CODIGO_BANCO_MODALIDADE\n"
      "click B_Grava\n"
      "form TF_Banco_Detalhe\n"
      "expect DBGridTipoCodBar = 1\n"
      "click B_AdicionaTipo\n"
      "form TF_TipoCodBar\n"
      "type DBEditDescricao = CONCESSIONÁRIAS\n"
      "check DBCheckBoxPadrao on\n"
      "click B_Grava\n"
      "message OK Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.\n"
      "check DBCheckBoxPadrao off\n"
      "click B_Grava\n"
      "form TF_Banco_Detalhe\n"
      "expect DBGridTipoCodBar = 2\n"
      "grid DBGridTipoCodBar row 2\n"
      "click B_CopiaTipo\n"
      "form TF_Copia_Config_Boleto\n"
      "expect L_BancoOrigem = 341 - Itaú Unibanco\n"
      "expect L_TipoCodBarOrigem = 2 - BOLETO DE COBRANÇA\n"
      "type edtBanco = 999\n"
      "click B_OK\n"
      "message-containing OK Banco Destino informado (999) não encontrado !\n"
      "type edtBanco = 1\n"
      "expect L_BancoDestino = Banco do Brasil\n"
      "click B_OK\n"
      "form TF_Banco_Detalhe\n"
      "grid DBGridTipoCodBar row 1\n"
      "click B_ExcluiTipo\n"
      "message-containing No Deseja excluir eles para poder continuar?\n"
      "click B_Grava\n"
      "form TF_Banco\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT codigo_banco || '/' || id_produto_financeiro r FROM korva_fin.banco_produto_financeiro"),
            "R\n341/1\n");
  EXPECT_EQ(db.Sql("SELECT codigo_banco || '/' || descricao || '/' || NVL(TO_CHAR(codigo_barra_padrao), '-') r "
                   "FROM korva_fin.tipo_codbar WHERE id_tipo_codbar > 1 ORDER BY id_tipo_codbar"),
            "R\n341/BOLETO DE COBRANÇA/1\n341/CONCESSIONÁRIAS/0\n1/BOLETO DE COBRANÇA/-\n");
  // The copy's fields belong to the new type and the destination bank, with new keys.
  EXPECT_EQ(db.Sql("SELECT c.id_tipo_codbar || '/' || NVL(TO_CHAR(c.codigo_banco), '-') || '/' || c.tipo || '/' || "
                   "c.ordem || '/' || c.nome_campo || '/' || c.posicao || '/' || c.tamanho r "
                   "FROM korva_fin.config_boleto c WHERE c.sequencial_config_boleto > 14 ORDER BY c.sequencial_config_boleto"),
            "R\n2/-/0/1/CODIGO_BANCO_MODALIDADE/1/3\n2/-/1/1/ID_TIPO_CODBAR/4/1\n"
            "4/1/0/1/CODIGO_BANCO_MODALIDADE/1/3\n4/1/1/1/ID_TIPO_CODBAR/4/1\n");
}

TEST(BancoRunTest, ThePaymentModalitysCadastrarBancosButtonOpensTheBanks) {
  test::HostDatabase db(true);
  db.Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
         "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
         "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao, "
         "valor_carteira) VALUES (900, 1, 1, 61, 'NF-900', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, "
         "TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)");
  auto run = db.Run(test::FaturelLibrary(), "ex_titulo_pagar",
                    "form TF_Titulo_Pagar\n"
                    "grid DBGrid1 row 1\n"
                    "click B_Altera\n"
                    "form TF_Titulo_Pagar_Detalhe\n"
                    "page PageControl1 = Modalidade Pagamento\n"
                    "click b_AdicionaModalidade\n"
                    "form TF_Titulo_Pagar_Detalhe_Modalidade\n"
                    "click SpeedButton7\n"
                    "form TF_Banco\n"
                    "expect DBGrid1 = 6\n"
                    "grid DBGrid1 row 1\n"
                    "click B_Altera\n"
                    "form TF_Banco_Detalhe\n"
                    "expect DBEdit2 = Banco do Brasil\n"
                    "page PageControl1 = Tipos de Códigos de Barra\n"
                    "expect DBGridTipoCodBar = 1\n"
                    "type DBEdit3 = www.bb.com.br\n"
                    "click B_Grava\n"
                    "form TF_Banco\n"
                    "close\n"
                    "form TF_Titulo_Pagar_Detalhe_Modalidade\n"
                    "type DBEdit2 = 1\n"
                    "expect DBText2 = Banco do Brasil\n"
                    "click B_Sair\n"
                    "message No Dados alterados. Deseja gravar o registro?\n"
                    "form TF_Titulo_Pagar_Detalhe\n"
                    "click B_Sair\n"
                    "form TF_Titulo_Pagar\n"
                    "click B_Sair\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The bank's other settings, which the master reads and writes back, stay as they were.
  EXPECT_EQ(db.Sql("SELECT home_page || '/' || remessa_pagamento_eletronico || '/' || leiaute_pagfor r "
                   "FROM korva_fin.banco WHERE codigo_banco = 1"),
            "R\nwww.bb.com.br/PAGFOR/CNAB 240\n");
}

}  // namespace
}  // namespace korva
