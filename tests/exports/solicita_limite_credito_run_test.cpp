// Credit-limit change requests played through the shipped libfaturel.so with korva-host run on
// the demo company: the day's requests are listed, a new one is asked for the person client, the
// approved request opens locked, and the database holds the new pending request as written; a
// day that does not exist is told in Portuguese.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(SolicitaLimiteCreditoRunTest, ARequestIsAskedForAndTheApprovedOneCannotChangeOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_solicita_alteracao_limite_credito",
                    "form TF_Solicita_Alteracao_Limite_Credito\n"
                    "expect gridManutencaoCredito = 2\n"
                    "click B_Novo\n"
                    "form TF_Solicita_Alteracao_Limite_Credito_Detalhe\n"
                    "expect DBT_Origem = Manual\n"
                    "type DBE_Codigo = 13\n"
                    "expect lblCGC ~ CPF\n"
                    "expect DBE_RazaoSocial = Maria da Silva\n"
                    "type DBE_LimiteSolicitado = 5000\n"
                    "type DBM_Motivo = Primeira compra a prazo\n"
                    "click B_Grava\n"
                    "form TF_Solicita_Alteracao_Limite_Credito\n"
                    "expect gridManutencaoCredito = 3\n"
                    "grid gridManutencaoCredito row 2\n"
                    "click B_Altera\n"
                    "form TF_Solicita_Alteracao_Limite_Credito_Detalhe\n"
                    "expect DBE_Codigo = 11\n"
                    "expect DBT_Situacao = Aprovada\n"
                    "expect DBT_Origem = Pedido Desktop\n"
                    "close\n"
                    "form TF_Solicita_Alteracao_Limite_Credito\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT codigo_cliente || '/' || valor_solicitado || '/' || situacao || '/' || origem || '/' || "
                   "usuario r FROM korva_fin.limite_solicitacao WHERE motivo = 'Primeira compra a prazo'"),
            "R\n13/5000/P/MA/KORVA\n");
}

// A period's first day that does not exist, typed on the list: the clerk reads in Portuguese what
// is wrong and how to type it.
TEST(SolicitaLimiteCreditoRunTest, ADayThatDoesNotExistIsToldInPortuguese) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_solicita_alteracao_limite_credito",
                    "form TF_Solicita_Alteracao_Limite_Credito\n"
                    "type edtDataInicial = 31/02/2026\n"
                    "error '31/02/2026' não é uma data válida. Digite o dia, o mês e o ano como DD/MM/AAAA.\n"
                    "type edtDataInicial = 01/02/2026\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("is not a valid"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
