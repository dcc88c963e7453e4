// A receivable typed by hand on the receivables screen of the demo database, by a clerk who sees
// only the receivables he created: the database keeps it as his, and, since the demo company
// approves no typed receivable, approved; so it stays on his list and, opened again later, its
// title fields stay as saved and, once its boleto is issued, its due date is moved by a collection
// instruction, which the database applies to it.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(TituloReceberDigitadoRunTest, StaysOnItsCreatorsListAndItsDueDateIsExtendedLater) {
  test::HostDatabase db(true);
  db.Sql("UPDATE korva_rh.funcionario SET visualizar_titulo_receber = 0 WHERE username = USER");
  auto run = db.Run(test::FaturelLibrary(), "ex_titulo_receber",
                    "form TF_Titulo_Receber_Novo\n"
                    "click B_Novo\n"
                    "form TF_Titulo_Receber_Novo_Detalhe\n"
                    "type DBEditCliente = 13\n"
                    "type DBEditEmpenho = 3102\n"
                    "type DBEditEspecie = DUP\n"
                    "type DBEditNumero = 900-1\n"
                    "type DBEditValor = 250\n"
                    "type DBEditVencimentoOriginal = 01/03/2027\n"
                    "click B_Grava\n"
                    "form TF_Titulo_Receber_Novo\n"
                    // Beside the one the demo's invoicing wrote this morning.
                    "expect view_TituloReceber = 2\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT usuario_criacao, situacao_aprovacao, TRUNC(data_criacao) - TRUNC(SYSDATE) dias "
                   "FROM korva_fin.titulo_receber WHERE numero_titulo = '900-1'"),
            "USUARIO_CRIACAO\tSITUACAO_APROVACAO\tDIAS\nKORVA\t\t0\n");

  // Its boleto was issued meanwhile (its bank number given): a due date is extended only on a
  // title with a boleto.
  db.Sql("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '5000' WHERE numero_titulo = '900-1'");
  run = db.Run(test::FaturelLibrary(), "ex_titulo_receber",
               "form TF_Titulo_Receber_Novo\n"
               "click B_Pesquisa\n"
               "expect view_TituloReceber = 2\n"
               "grid view_TituloReceber row where colNumero = 900-1\n"
               "click B_Altera\n"
               "form TF_Titulo_Receber_Novo_Detalhe\n"
               "expect DBTextSituacaoAprovacao = Aprovado\n" +
               test::ProrrogaVencimento("15/03/2027") +
               "expect DBGridInstrucao = 1\n"
               "expect DBEditVencimento = 15/03/2027\n"
               "click B_Sair\n"
               "form TF_Titulo_Receber_Novo\n"
               "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT TO_CHAR(data_vencimento, 'DD/MM/YYYY') v, TO_CHAR(data_vencimento_original, 'DD/MM/YYYY') o "
                   "FROM korva_fin.titulo_receber WHERE numero_titulo = '900-1'"),
            "V\tO\n15/03/2027\t01/03/2027\n");
}

}  // namespace
}  // namespace korva
