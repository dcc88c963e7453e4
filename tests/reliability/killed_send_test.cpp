// The send of an invoiced load list's notes to the document service (the loopback stand-in) when
// the clerk's korva-host run is killed at each step of it, and when its batch is lost on the way.
// Before the numbering is committed nothing of it is left; after it the notes are in processing
// and "Resolve" settles them: back to typing when the service never received them (they are then
// sent again with the same numbers), authorised when it did.
#include <condition_variable>
#include <mutex>

#include "reliability/clerk_fixture.h"
#include "support/fakes/document_service_fake.h"

namespace korva::test {
namespace {

constexpr const char* kAutorizadas = "expect RichProgresso ~ Autorizado o uso da NF-e\n";

class KilledSendTest : public ClerkFixture {
 protected:
  KilledSendTest() {
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
    RunClerk(RoteiroFaturamento(1));
  }

  int Notas(const std::string& situacao) {
    return Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = '" + situacao + "'");
  }
  int Numeradas() { return Count("SELECT COUNT(numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"); }
  std::string Numeros() {
    return Scalar("SELECT LISTAGG(numero_documento, ',') WITHIN GROUP (ORDER BY id_nota_fiscal) "
                  "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1")
        .AsString();
  }
  void Envia() { RunClerk(RoteiroGerenciador("btnEnvia", kAutorizadas)); }
  void Resolve(const std::string& depois = "") { RunClerk(RoteiroGerenciador("btnResolve", depois)); }

  void EsperaTodasAutorizadas() {
    EXPECT_EQ(Notas("A"), 3);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(numero_protocolo) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
  }

  DocumentServiceFake service_;
};

TEST_F(KilledSendTest, KilledWhileNumberingLeavesTheWholeSelectionInTyping) {
  // After the first note entered processing, and just before the numbering's commit.
  for (const auto& [sql, ocorrencia] : std::vector<std::pair<std::string, int>>{
           {"SET \"SITUACAO\" = 'P'", 2}, {"COMMIT", 1}}) {
    auto clerk = ClerkStoppedAt(RoteiroGerenciador("btnEnvia"), sql, ocorrencia);
    clerk->Kill();
    EXPECT_EQ(Notas("D"), 3) << sql;
    EXPECT_EQ(Numeradas(), 0) << sql;
  }
  EXPECT_TRUE(service_.Lotes().empty());
  Envia();
  EsperaTodasAutorizadas();
}

TEST_F(KilledSendTest, KilledWhileItsBatchIsOnTheWayTheNotesAreResolvedBackToTypingAndSentAgain) {
  std::mutex mutex;
  std::condition_variable mudou;
  bool emVoo = false, liberado = false;
  // The batch never reaches the service; the clerk waits for its answer until it is killed.
  service_.PerderProximosLotes(1, [&] {
    std::unique_lock lock(mutex);
    emVoo = true;
    mudou.notify_all();
    mudou.wait(lock, [&] { return liberado; });
  });
  auto clerk = Clerk(RoteiroGerenciador("btnEnvia"));
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(mudou.wait_for(lock, std::chrono::seconds(60), [&] { return emVoo; })) << clerk->Output();
  }
  clerk->Kill();
  {
    std::lock_guard lock(mutex);
    liberado = true;
  }
  mudou.notify_all();

  EXPECT_EQ(Notas("P"), 3);
  const std::string numeros = Numeros();
  Resolve("expect RichProgresso ~ não foi recebida pelo Manager e-Doc: voltou para Digitação\n");
  EXPECT_EQ(Notas("D"), 3);
  Envia();
  EsperaTodasAutorizadas();
  EXPECT_EQ(Numeros(), numeros);
}

TEST_F(KilledSendTest, KilledBeforeTheAnswersAreAppliedTheNotesAreResolvedAsAuthorised) {
  auto clerk = ClerkStoppedAt(RoteiroGerenciador("btnEnvia"), "SET \"SITUACAO\" = 'A'");
  clerk->Kill();
  EXPECT_EQ(Notas("P"), 3);
  ASSERT_EQ(service_.Lotes().size(), 1u);
  Resolve(kAutorizadas);
  EsperaTodasAutorizadas();
  EXPECT_EQ(service_.Lotes().size(), 1u);
}

TEST_F(KilledSendTest, KilledBetweenAnAuthorisationAndItsXmlTheNoteStaysInProcessingAndIsResolvedWithIt) {
  auto clerk = ClerkStoppedAt(RoteiroGerenciador("btnEnvia"), "SET \"ARQUIVO_NFE\"");
  clerk->Kill();
  // Never authorised without its XML: the first note's authorisation went with the kill.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = 'A' "
                  "AND arquivo_nfe IS NULL"),
            0);
  EXPECT_EQ(Notas("P"), 3);
  Resolve(kAutorizadas);
  EsperaTodasAutorizadas();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND arquivo_nfe LIKE '%<nfeProc%'"),
            3);
}

TEST_F(KilledSendTest, ALostBatchIsReportedWithTheNotesInProcessingAndResolved) {
  service_.PerderProximosLotes(1);
  RunClerk(RoteiroGerenciador("btnEnvia",
                              "expect RichProgresso ~ HTTP 502\n"
                              "expect RichProgresso ~ ficaram em Processamento: utilize o botão Resolve para "
                              "concluí-las.\n"));
  EXPECT_EQ(Notas("P"), 3);
  // Nothing follows a send that sent nothing: no shipping-layout file or carrier notice is queued.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.notificacao"), 0);
  Resolve();
  EXPECT_EQ(Notas("D"), 3);
  Envia();
  EsperaTodasAutorizadas();
}

}  // namespace
}  // namespace korva::test
