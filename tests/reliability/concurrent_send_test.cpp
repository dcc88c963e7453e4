// Two clerks pressing "Envia" on the same invoiced load list, each a korva-host run process on the
// same database file, with the document service's stand-in on the loopback. The second clerk is
// held just before its batch is numbered, its selection read while the notes were still in
// typing, while the first sends them: the notes leave once, in one batch.
#include "reliability/clerk_fixture.h"
#include "support/fakes/document_service_fake.h"

namespace korva::test {
namespace {

constexpr const char* kAutorizadas = "expect RichProgresso ~ Autorizado o uso da NF-e\n";
// The batch number is drawn just before the notes enter processing, in the send's first write
// transaction.
constexpr const char* kNumeroDoLote = "BEGIN IMMEDIATE";

class ConcurrentSendTest : public ClerkFixture {
 protected:
  ConcurrentSendTest() {
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
    RunClerk(RoteiroFaturamento(1));
    // The clerks' preferences of the manager are kept, so that opening it writes nothing.
    RunClerk(RoteiroGerenciador("btnAtualizaStatus"));
  }

  DocumentServiceFake service_;
};

TEST_F(ConcurrentSendTest, TheSameNotesSentByTwoClerksAtOnceLeaveOnceAndTheLaterClerkIsTold) {
  auto segundo = ClerkStoppedAt(RoteiroGerenciador("btnEnvia",
                                                   "message-containing OK já foi(ram) enviada(s) por outro usuário e "
                                                   "não está(ão) mais em Digitação.\n"),
                                kNumeroDoLote);
  RunClerk(RoteiroGerenciador("btnEnvia", kAutorizadas));
  const int avisos = Count("SELECT COUNT(*) FROM korva.notificacao");
  const std::string protocolos =
      Scalar("SELECT LISTAGG(numero_protocolo, ',') WITHIN GROUP (ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
             "WHERE codigo_empresa = 1")
          .AsString();
  segundo->Continue();
  ExpectFinished(*segundo);

  EXPECT_EQ(service_.Lotes().size(), 1u);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = 'A'"), 3);
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_protocolo, ',') WITHIN GROUP (ORDER BY id_nota_fiscal) "
                   "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1")
                .AsString(),
            protocolos);
  // The boleto and shipping-file e-mails of the authorised notes are queued once.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.notificacao"), avisos);
  EXPECT_EQ(segundo->Output().find("Autorizado o uso"), std::string::npos) << segundo->Output();
}

}  // namespace
}  // namespace korva::test
