// Two clerks invoicing at the same moment, each a korva-host run process on the same database
// file. The first clerk is held inside its run's transaction (stopped with the write lock taken,
// its notes half generated) while the second works, so the two always meet.
#include "reliability/clerk_fixture.h"

namespace korva::test {
namespace {

// The package is writing the first clerk's first note.
constexpr const char* kGeracaoDasNotas = "INSERT INTO \"korva_mat.nota_saida\"";

class ConcurrentInvoicingTest : public ClerkFixture {};

TEST_F(ConcurrentInvoicingTest, TwoClerksInvoicingDifferentLoadListsAtOnceBothSucceed) {
  auto primeiro = ClerkStoppedAt(RoteiroFaturamento(1), kGeracaoDasNotas);
  auto segundo = Clerk(RoteiroFaturamento(2));
  // The second clerk has confirmed: its run now needs the lock the first one holds.
  ASSERT_TRUE(segundo->WaitForOutput("Confirma a geração do Faturamento ?")) << segundo->Output();
  primeiro->Continue();
  ExpectFinished(*primeiro);
  ExpectFinished(*segundo);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio IN (1, 2) AND situacao <> 'F'"), 0);
  // Numbers never repeat: notes, electronic notes and receivables.
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT nota_saida) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 5);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT id_nota_fiscal) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 5);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 5);
}

TEST_F(ConcurrentInvoicingTest, TheSameLoadListAtOnceIsInvoicedOnceAndTheSecondClerkIsToldWhy) {
  auto primeiro = ClerkStoppedAt(RoteiroFaturamento(1), kGeracaoDasNotas);
  // The second clerk read the load list as ready before the first committed.
  auto segundo =
      Clerk(RoteiroFaturamento(1, "message-containing OK não tem mais pedidos aprovados a faturar: ele foi faturado ou "
                                  "alterado por outro usuário. Nenhuma nota fiscal foi gerada.\n"));
  ASSERT_TRUE(segundo->WaitForOutput("Confirma a geração do Faturamento ?")) << segundo->Output();
  primeiro->Continue();
  ExpectFinished(*primeiro);
  ExpectFinished(*segundo);

  EXPECT_EQ(primeiro->Output().find("não tem mais pedidos"), std::string::npos);
  EXPECT_EQ(segundo->Output().find("Processamento Concluído!"), std::string::npos) << segundo->Output();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
}

TEST_F(ConcurrentInvoicingTest, ALockHeldPastTheWaitStopsTheSecondClerkWithNothingWritten) {
  auto primeiro = ClerkStoppedAt(RoteiroFaturamento(1), kGeracaoDasNotas);
  {
    auto segundo = Clerk(RoteiroFaturamento(2, "error O banco de dados está em uso por outro usuário; tente novamente.\n"),
                         {"--busy-timeout", "100"});
    ExpectFinished(*segundo);
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 2 AND situacao = 'A'"), 2);

  primeiro->Continue();
  ExpectFinished(*primeiro);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 0);
  // Trying again once the lock is free invoices it (the only load list still ready).
  RunClerk(RoteiroFaturamento(1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 2);
}

}  // namespace
}  // namespace korva::test
