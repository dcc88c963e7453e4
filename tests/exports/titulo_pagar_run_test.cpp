// The payables list and its payable editor played through the shipped libfaturel.so with
// korva-host run: a new payable is typed (company, species, number, supplier, dates, value, fine)
// and saved; a payable of a closed inbound invoice opens locked; the editor's searches, cost
// lines and instalments work from the screen; the pages behind a payable (its invoices, an
// advance's compensation, cancelled settlements) show what the database holds.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class TituloPagarRunTest : public testing::Test {
 protected:
  TituloPagarRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) "
             "VALUES (1, 'Korva Demonstração Ltda', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar, "
             "permite_excluir_distrib_fin) SELECT 1, 'Financeiro', USER, 1, 1 FROM dual",
             "INSERT INTO korva_fin.parametros (codigo_empresa, id_parametro) VALUES (1, 1)",
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
             "VALUES (3, 'DUP', 'DUPLICATA')",
             "INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) SELECT 3, USER FROM dual",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (600, 'ALFA LTDA', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade, cgc) "
             "VALUES (10, 'ALFA LTDA', 'A', 600, '11.222.333/0001-81')",
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'DESPESAS', 'D')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
             "tipo_empenho_financeiro) VALUES (300, 'MATERIAL DE ESCRITÓRIO', 1, 1, 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7, 'ADMINISTRAÇÃO', 1)",
             "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES (7, 1)",
             "INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (300, 1, 7)",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_titulo_pagar", "form TF_Titulo_Pagar\n" + script);
  }

  // A stored payable of supplier 10, due in 20 days.
  void Titulo(int chave, const std::string& extra) {
    db_.Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
            "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
            "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao, "
            "valor_carteira) VALUES (" +
            std::to_string(chave) +
            ", 1, 1, 10, 'NF-" + std::to_string(chave) +
            "', 3, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)");
    if (!extra.empty())
      db_.Sql("UPDATE korva_fin.titulo_pagar SET " + extra + " WHERE sequencial_titulo_pagar = " + std::to_string(chave));
  }

  test::HostDatabase db_;
};

TEST_F(TituloPagarRunTest, ANewPayableIsTypedAndSaved) {
  auto run = Run(
      "click B_Novo\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "type DBEdit20 = 1\n"
      "type DBEdit13 = 1\n"
      "type DBEdit15 = DUP\n"
      "type DBEdit1 = NF$100\n"
      "type DBEdit2 = 10\n"
      "type DBDateEdit2 = 10/01/2030\n"
      "type DBDateEdit3 = 10/01/2030\n"
      "type DBEdit4 = 1\n"
      "expect DBText_Indice = REAL\n"
      "type DBEdit7 = 1000,00\n"
      "type dbMultaPerc = 2\n"
      "type DBEdit16 = 0\n"
      "expect DBText_Fornecedor = ALFA LTDA\n"
      "expect DBText_Especie = DUPLICATA\n"
      "expect DBEdit8 ~ 20\n"
      "click B_Grava\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Titulo_Pagar_Detalhe \"Título Pagar Detalhe\""), std::string::npos)
      << run.output;
  const std::string titulo = db_.Sql(
      "SELECT numero_titulo, codigo_fornecedor, valor, multa, codigo_empresa, TO_CHAR(data_vencimento, 'DD/MM/YYYY') "
      "FROM korva_fin.titulo_pagar");
  EXPECT_NE(titulo.find("NF.100\t10\t1000\t20\t1\t10/01/2030"), std::string::npos) << titulo;
}

// The host works in company 1: a new payable starts in it, with its local company and its index.
TEST_F(TituloPagarRunTest, ANewPayableStartsInTheHostsCompanyWithItsIndex) {
  auto run = Run(
      "click B_Novo\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "expect DBEdit20 = 1\n"
      "expect DBEdit13 = 1\n"
      "expect DBText_Indice = REAL\n"
      "type DBEdit1 = NF$200\n"
      "type DBEdit2 = 10\n"
      "type DBDateEdit2 = 10/01/2030\n"
      "type DBDateEdit3 = 10/01/2030\n"
      "type DBEdit7 = 300,00\n"
      "click B_Grava\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string titulo = db_.Sql(
      "SELECT numero_titulo, codigo_empresa, codigo_empresa_local, codigo_indice, sequencial_especie_titulo "
      "FROM korva_fin.titulo_pagar");
  EXPECT_NE(titulo.find("NF.200\t1\t1\t1\t3"), std::string::npos) << titulo;
}

TEST_F(TituloPagarRunTest, ASaveWithoutNumberIsRefusedAndNothingIsWritten) {
  auto run = Run(
      "click B_Novo\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "type DBEdit20 = 1\n"
      "type DBEdit2 = 10\n"
      "type DBEdit7 = 10,00\n"
      "click B_Grava\n"
      "message OK Numero do Titulo Precisa Ser Preenchido !\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(db_.Sql("SELECT COUNT(*) FROM korva_fin.titulo_pagar").find("\n0"), std::string::npos);
}

TEST_F(TituloPagarRunTest, APayableOfAClosedInboundInvoiceOpensLocked) {
  Titulo(1, "sequencial_tributacao_entrada = 55");
  auto run = Run(
      "expect DBGrid1 = 1\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "type DBEdit7 = 999,00\n");
  // The value cannot be typed: the script stops there.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("DBEdit7"), std::string::npos) << run.output;
  EXPECT_NE(db_.Sql("SELECT valor FROM korva_fin.titulo_pagar").find("500"), std::string::npos);
}

TEST_F(TituloPagarRunTest, ACostLineIsAddedToAStoredPayable) {
  Titulo(1, "");
  auto run = Run(
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "page PageControl1 = Distribuição Financeira\n"
      "click b_adiciona\n"
      "form TF_Titulo_Pagar_Detalhe_Custo\n"
      "expect DBEdit1 ~ 500\n"
      "type DBEdit3 = 300\n"
      "type DBEdit2 = 7\n"
      "expect DBText_Empenho = (300) MATERIAL DE ESCRITÓRIO\n"
      "click B_Grava\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "expect DBGrid2 = 1\n"
      "click B_Grava\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string linhas =
      db_.Sql("SELECT codigo_empenho, codigo_objeto_custo, valor FROM korva_fin.custo_titulo_pagar");
  EXPECT_NE(linhas.find("300\t7\t500"), std::string::npos) << linhas;
}

TEST_F(TituloPagarRunTest, InstalmentsRepeatANewPayableEveryThirtyDays) {
  auto run = Run(
      "click B_Novo\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "type DBEdit20 = 1\n"
      "type DBEdit13 = 1\n"
      "type DBEdit15 = DUP\n"
      "type DBEdit1 = 77-1\n"
      "type DBEdit2 = 10\n"
      "type DBDateEdit2 = 10/01/2030\n"
      "type DBDateEdit3 = 10/01/2030\n"
      "type DBEdit4 = 1\n"
      "type DBEdit7 = 300,00\n"
      "click b_parcela\n"
      "form TF_GerarParcelasContasPagar\n"
      "type Edit1 = 2\n"
      "click B_OK\n"
      "message Yes Confirma a criação das parcelas?\n"
      "message OK Parcelas geradas com sucesso !\n"
      "click B_Sair\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "click B_Sair\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string parcelas = db_.Sql(
      "SELECT numero_titulo, valor, TO_CHAR(data_vencimento, 'DD/MM/YYYY') FROM korva_fin.titulo_pagar "
      "WHERE numero_titulo LIKE '77-%' ORDER BY numero_titulo");
  EXPECT_NE(parcelas.find("77-1\t300\t10/01/2030\n77-2\t300\t09/02/2030\n77-3\t300\t11/03/2030"), std::string::npos)
      << parcelas;
}

TEST_F(TituloPagarRunTest, ThePagesBehindAPayableShowItsInvoicesAndCancelledSettlements) {
  Titulo(1, "origem = 'M'");
  for (const char* sql : {
           "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
           "VALUES (41, 1, 4101, 800)",
           "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
           "VALUES (42, 1, 4201, 900)",
           "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
           "VALUES (41, 1, 300)",
           "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
           "VALUES (42, 1, 200)",
           "INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
           "data, valor, usuario, data_criacao) VALUES (1, 'P', 1, TRUNC(SYSDATE) - 2, 500, 'ANA', TRUNC(SYSDATE) - 1)",
       })
    db_.Sql(sql);
  auto run = Run(
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "page PageControl1 = Nota Entrada\n"
      "expect DBGrid_NotaEntrada = 2\n"
      "click b_Vencimentos\n"
      "form TF_Titulo_Pagar_Vencimentos_Notas_Entrada\n"
      "expect DBGrid1 = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "click b_AnexosNota\n"
      "message OK ATENÇÃO! A Nota Fiscal selecionada não possue anexos.\n"
      "page PageControl1 = Hist. Cancelamento Baixa\n"
      "expect DBGrid_HistoricoCancelamento = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

// An advance of 500 with its cost line: 300 of it set against an invoice's due date and 150 used to
// pay payable 2 leave 50.
TEST_F(TituloPagarRunTest, AnAdvanceShowsItsCompensation) {
  Titulo(1, "origem = 'A'");
  Titulo(2, "data_baixa = TRUNC(SYSDATE)");
  for (const char* sql : {
           "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
           "codigo_objeto_custo, valor) VALUES (1, 1, 300, 7, 500)",
           "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
           "VALUES (41, 1, 4101, 800)",
           "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
           "VALUES (41, 1, 300)",
           "INSERT INTO korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, sequencial_titulo_pagar, "
           "sequencial_titulo_adiant, codigo_fornecedor, valor_pago) VALUES (1, 2, 1, 10, 150)",
       })
    db_.Sql(sql);
  auto run = Run(
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "page PageControl1 = Compensação\n"
      "expect Label_ValorTitulo = Valor Título: 500,00\n"
      "expect Label_Compensado = Compensado: 450,00\n"
      "expect Label_Saldo = Saldo: 50\n"
      "expect DBGrid_TipoBaixa = 1\n"
      "expect DBGrid_NotaEntrada = 1\n"
      "click B_Sair\n"
      "form TF_Titulo_Pagar\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace korva
