// The receivables list and its receivable detail played through the shipped libfaturel.so with
// korva-host run: a hand-typed receivable of a company that requires approval is sent for
// approval (its report kept as the approval attachment), refused while it waits, and an approved
// one is returned to edition. A second click saves the pending situation before it is refused, so
// leaving asks nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class TituloReceberRunTest : public testing::Test {
 protected:
  TituloReceberRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) "
             "VALUES (1, 'Korva Demonstração Ltda', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber) "
             "SELECT 1, 'Financeiro', USER, 1 FROM dual",
             "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrig_aprov_receber_manuais) "
             "VALUES (1, 0, 1)",
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
             "VALUES (1, 'DUP', 'DUPLICATA')",
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
             "tipo_empenho_financeiro) VALUES (10, 'VENDAS', 1, 1, 1)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (100, 'Mercado Central')",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_titulo_receber", "form TF_Titulo_Receber_Novo\n" + script);
  }

  // A stored hand-typed miscellaneous receivable of customer 100 in approval situation `situacao`.
  void Titulo(int chave, const std::string& situacao) {
    db_.Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
            "codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, origem, manual, data_emissao, "
            "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, data_criacao, "
            "situacao_aprovacao, usuario_aprovacao, data_aprovacao) VALUES (" +
            std::to_string(chave) + ", 1, 1, 100, 'R-" + std::to_string(chave) +
            "', 1, 10, 'D', 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 250, 1, USER, SYSDATE, '" +
            situacao + "', 'GERENTE', SYSDATE)");
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::HostDatabase db_;
};

TEST_F(TituloReceberRunTest, AManualReceivableIsSentForApprovalWithItsReportAndWaits) {
  Titulo(1, "P");
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "expect DBTextSituacaoAprovacao = Pendente\n"
      "expect B_EnviarAprovacao = Enviar Aprovação\n"
      "click B_EnviarAprovacao\n"
      "message Yes Deseja Enviar para Aprovação o Título à Receber?\n"
      "expect DBTextSituacaoAprovacao = Aguardando Aprovação\n"
      "expect B_EnviarAprovacao = Retornar Edição\n"
      "click B_EnviarAprovacao\n"
      "message OK Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
      "Aprovação para Reabrir e realizar novas alterações!.\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT situacao_aprovacao || '/' || NVL(usuario_aprovacao, '-') s FROM korva_fin.titulo_receber"),
            "S\nN/-\n");
  const std::string anexo =
      Sql("SELECT SUBSTR(nome_relatorio, 1, 4) || '|' || SUBSTR(nome_relatorio, -4) || '|' || "
          "CASE WHEN LENGTH(relatorio_aprovacao) > 500 THEN 'pdf' END a FROM korva_fin.titulo_receber_anexo "
          "WHERE sequencial_titulo_receber = 1");
  EXPECT_EQ(anexo, "A\nTR1_|.PDF|pdf\n");
}

TEST_F(TituloReceberRunTest, AnApprovedReceivableIsReturnedToEdition) {
  Titulo(1, "A");
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "expect B_EnviarAprovacao = Retornar Edição\n"
      "click B_EnviarAprovacao\n"
      "message Yes Título a Receber já Aprovado! Deseja Deseja remover a aprovação?\n"
      "expect DBTextSituacaoAprovacao = Pendente\n"
      "expect B_EnviarAprovacao = Enviar Aprovação\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT situacao_aprovacao || '/' || NVL(usuario_aprovacao, '-') || '/' || "
                "NVL(TO_CHAR(data_aprovacao), '-') s FROM korva_fin.titulo_receber"),
            "S\nP/-/-\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.titulo_receber_anexo"), "N\n0\n");
}

TEST_F(TituloReceberRunTest, TheConversionTabShowsWhereAReceivableCameFrom) {
  Titulo(1, "A");
  Titulo(2, "A");
  for (const char* sql : {
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'CONVERSAO', 'V', 1)",
           "INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
           "VALUES (1, TRUNC(SYSDATE), 100)",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_origem) VALUES (1, 1, 1)",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_destino) VALUES (2, 1, 2)",
           "UPDATE korva_fin.titulo_receber SET data_baixa = TRUNC(SYSDATE), codigo_tipo_baixa = 2 "
           "WHERE sequencial_titulo_receber = 1",
       })
    Sql(sql);
  // The converted receivable is settled: the list of open receivables shows only the new one.
  auto run = Run(
      "expect view_TituloReceber = 1\n"
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Conversão\n"
      "expect DBGridOrigem = 1\n"
      "expect DBGridDestino = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TituloReceberRunTest, TheListedReceivablesAreExportedToACsvFile) {
  Titulo(1, "P");
  test::TempDir pasta;
  const std::string nome = pasta.File("titulos");
  auto run = Run(
      "click B_Exportar\n"
      "save " + nome + "\n"
      "message OK Arquivo gerado !\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream arquivo(nome + ".csv", std::ios::binary);
  ASSERT_TRUE(arquivo.good());
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  EXPECT_NE(conteudo.str().find("\r\n1,1,DUP,R-1,Mercado Central,100,10,"), std::string::npos) << conteudo.str();
  EXPECT_NE(conteudo.str().find(",250.00,0.00,,, \r\n"), std::string::npos) << conteudo.str();
}

TEST_F(TituloReceberRunTest, AnInstructionIsGivenAndTakenBackAndAForeignCommentIsKept) {
  Titulo(1, "A");
  for (const char* sql : {
           "UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = 1",
           "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, tipo_complemento, "
           "possui_complemento, visivel_titulo_receber, atualiza_titulo) VALUES (5, 'PROTESTAR', 'C', 1, 1, 1)",
           "INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) SELECT 5, USER FROM dual",
           "INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
           "VALUES (1, 1, 0)",
           "INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
           "data_ocorrencia, comentario, usuario) VALUES (1, 1, SYSDATE, 'Cliente promete pagar', 'OUTRO')",
       })
    Sql(sql);
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Instruções\n"
      "expect DBGridInstrucao = 0\n"
      "click B_AdicionaInstrucao\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Instrucao\n"
      "type DBEdit1 = 5\n"
      "type DBEdit2 = 10 DIAS\n"
      "expect DBText3 = PROTESTAR\n"
      "click B_Grava\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "expect DBGridInstrucao = 1\n"
      "page PageControl1 = Comentários\n"
      "expect DBGridComentario = 1\n"
      "click B_ExcluiComentario\n"
      "message OK Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" "
      "nos Parâmetros de Vendas!\n"
      "page PageControl1 = Instruções\n"
      "click B_ExcluiInstrucao\n"
      "message Yes Deseja excluir registro?\n"
      "expect DBGridInstrucao = 0\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.instrucao_titulo"), "N\n0\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.comentario_titulo_receber"), "N\n1\n");
}

TEST_F(TituloReceberRunTest, BatchInconsistenciesAreShownACommentIsTypedAndTheListIsPrinted) {
  Titulo(1, "A");
  Sql("INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, "
      "mensagem) VALUES (1, 1, 'CEP do sacado inválido')");
  auto run = Run(
      "grid view_TituloReceber button 1 colGerado\n"
      "form TF_Titulo_Receber_Inconsistencias\n"
      "expect cxGridInconsistenciasDBBandedTableView1 = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Comentários\n"
      "expect DBGridComentario = 0\n"
      "click B_AdicionaComentario\n"
      "form TF_Acompanhamento_Titulo_Receber\n"
      "type DBRichEditComentario = Cliente promete pagar\n"
      "check CheckBoxProximo on\n"
      "type DBDateEditProximo = 31/12/2030\n"
      "click B_Grava\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "expect DBGridComentario = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "click B_Print\n"
      "form TF_Preview\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT comentario || '|' || TO_CHAR(data_prox_ocorrencia, 'DD/MM/YYYY') || '|' || "
                "CASE WHEN usuario = USER THEN 'autor' END c FROM korva_fin.comentario_titulo_receber"),
            "C\nCliente promete pagar|31/12/2030|autor\n");
}

TEST_F(TituloReceberRunTest, TheSettlementHistoryAndBorderoShowHowAReceivableWasPaid) {
  Titulo(1, "A");
  // A part received (the database adds the receipt to the received amount); the rest awaits approval.
  for (const char* sql : {
           "INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, valor_bruto, valor_liquido, data) "
           "VALUES (1, 150, 150, TRUNC(SYSDATE))",
           "INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, "
           "valor_bruto, valor_liquido, data) VALUES (1, 1, 'P', 100, 100, TRUNC(SYSDATE))",
           "INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES ('109', 'DESCONTADA')",
           "INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_carteira, codigo_banco, valor_liquido) "
           "VALUES (8, '109', 341, 240)",
           "UPDATE korva_fin.titulo_receber SET sequencial_bordero = 8",
       })
    Sql(sql);
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Negociação\n"
      "expect DBTextCarteira = 109 DESCONTADA\n"
      "expect DBTextValorLiquido = 240,00\n"
      "page PageControl1 = Histórico Recebimento\n"
      "expect DBGridBaixa = 2\n"
      "page PageControl1 = Hist. Cancelamento Baixa\n"
      "expect DBGridHistCancelamentoBaixa = 0\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TituloReceberRunTest, ANewReceivableIsSavedAndSplitIntoInstalments) {
  // The server numbers instalments from the configuration row.
  Sql("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)");
  auto run = Run(
      "click B_Novo\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "type DBEditCliente = 100\n"
      "type DBEditEmpenho = 10\n"
      "type DBEditEspecie = DUP\n"
      "type DBEditNumero = 500-1\n"
      "type DBEditValor = 120\n"
      "type DBEditVencimentoOriginal = 01/03/2027\n"
      "click B_GerarParcelas\n"
      "form TF_GerarParcelasContasReceber\n"
      "expect Label7 = 120,00\n"
      "expect Edit2 = 30\n"
      "type Edit1 = 2\n"
      "click B_OK\n"
      "message Yes Confirma a criação das parcelas?\n"
      "message OK Parcelas geradas com sucesso !\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Titulo_Receber_Novo\n"
      "expect view_TituloReceber = 3\n"
      "expect CB_Abertos = on\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT numero_titulo || ' ' || TO_CHAR(data_vencimento, 'DD/MM/YYYY') || ' ' || valor t "
                "FROM korva_fin.titulo_receber ORDER BY sequencial_titulo_receber"),
            "T\n500-1 01/03/2027 120\n500-2 31/03/2027 120\n500-3 30/04/2027 120\n");
}

TEST_F(TituloReceberRunTest, TheBoletoTabOffersANewBoletoAndTheBoletoFormAsksForItsJustification) {
  Titulo(1, "A");
  Sql("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'COBRANCA', 'CO')");
  Sql("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 1, sequencial_conta_corrente = 40");
  // The account's boletos of the species are approved: the boleto form opens.
  Sql("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (40, '4321')");
  Sql("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (40, 1)");
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Boleto\n"
      "expect DBGridBoleto = 0\n"
      "click btnVisualizaBoleto\n"
      "message No ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?\n"
      "click btnVisualizaBoleto\n"
      "message Yes ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
      "click B_Imprime\n"
      "message OK ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.\n"
      "type mmJustificativa = Segunda via pedida\n"
      "click B_Imprime\n"
      "message OK O título referente a nota  não esta relacionado a nenhum banco!\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "expect DBGridBoleto = 0\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TituloReceberRunTest, TheBatchKeepsWhyEachReceivableGetsNoBoleto) {
  Titulo(1, "A");
  Titulo(2, "A");
  for (const char* sql : {
           "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'COBRANCA', 'CO')",
           "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 1",
           "UPDATE korva_fin.titulo_receber SET data_baixa = TRUNC(SYSDATE) WHERE sequencial_titulo_receber = 2",
           "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
           "data_criacao) VALUES (1, 2, SYSDATE)",
       })
    Sql(sql);
  auto run = Run(
      "check CB_Liquidados on\n"
      "click B_Pesquisa\n"
      "expect view_TituloReceber = 2\n"
      "grid view_TituloReceber mark 1\n"
      "grid view_TituloReceber mark 2\n"
      "click B_Boleto\n"
      "message Yes Confirma a geração dos boletos dos Títulos selecionados?\n"
      "message OK 2 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão "
      "da coluna \"Gerado\" da lista.\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT sequencial_titulo_receber || ' ' || mensagem m FROM korva_fin.titulo_receb_inconsistencia "
                "ORDER BY 1"),
            "M\n1 Não foi informado a Conta Corrente no Título a Receber!\n"
            "2 Não é permitido gerar boleto de títulos liquidados!\n");
}

TEST_F(TituloReceberRunTest, TheBatchAsksTheBoletoFormForTheFirstStoredBoletoAndOpensTheNext) {
  Titulo(1, "A");
  Titulo(2, "A");
  for (const char* sql : {
           "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'COBRANCA', 'CO')",
           "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 1",
           "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
           "nome_arquivo, boleto_impresso, data_criacao) VALUES (1, 1, 'boleto-1.pdf', '%PDF-1.4', SYSDATE)",
           "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
           "nome_arquivo, boleto_impresso, data_criacao) VALUES (2, 2, 'boleto-2.pdf', '%PDF-1.4', SYSDATE)",
       })
    Sql(sql);
  auto run = Run(
      "grid view_TituloReceber mark 1\n"
      "grid view_TituloReceber mark 2\n"
      "click B_Boleto\n"
      "message Yes Confirma a geração dos boletos dos Títulos selecionados?\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
      "click B_Visualiza\n"
      "message OK O título referente a nota  não esta relacionado a nenhum banco!\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The first boleto went through the form (refused by boleto generation); the second was opened.
  EXPECT_NE(run.output.find("boleto-2.pdf"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("boleto-1.pdf"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
