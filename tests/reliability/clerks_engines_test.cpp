// Several clerks invoicing and pressing "Envia" at once, each a korva-host run process, on the
// demo database of either engine: a load list is invoiced once and its notes leave once, the
// other clerks are told why, nobody is told the database is busy, and no note is left in
// processing.
#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "reliability/clerks_engines.h"
#include "services/safetrace/safetrace_service.h"
#include "support/fakes/document_service_fake.h"

namespace korva::test {
namespace {

// The package is writing the first clerk's first note (SQLite); its last write, the load list's
// departure (PostgreSQL).
constexpr const char* kGeracaoDasNotas = "INSERT INTO \"korva_mat.nota_saida\"";
constexpr const char* kRomaneio1 = "SELECT 1 FROM korva_ven.romaneio WHERE \"SEQUENCIAL_ROMANEIO\" = 1 FOR UPDATE";
// The first note enters processing (SQLite); the notes' rows (PostgreSQL).
constexpr const char* kNumeracao = "SET \"SITUACAO\" = 'P'";
constexpr const char* kNotasEmpresa1 = "SELECT 1 FROM korva_nfe.nota_fiscal WHERE \"CODIGO_EMPRESA\" = 1 FOR UPDATE";
// A clerk of the manager has read its notes in typing and begins the transaction that draws its
// batch number, the send's first write.
constexpr const char* kNumeroDoLote = "BEGIN IMMEDIATE";
constexpr const char* kAutorizadas = "expect RichProgresso ~ Autorizado o uso da NF-e\n";
constexpr const char* kOcupado = "em uso por outro usuário";

constexpr int kClerks = 4;

class ClerksAtOnceTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
  }
  // The invoiced load lists' notes in the manager's hands: the clerks' preferences of the manager
  // are kept (as a clerk who used it before has them), so that opening it writes nothing.
  void FaturaEAbreOGerenciador(int romaneios) {
    for (int i = 0; i < romaneios; ++i) RunClerk(RoteiroFaturamento(1));
    RunClerk(RoteiroGerenciador("btnAtualizaStatus"));
  }
  int Notas(const std::string& situacao) {
    return Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND situacao = '" + situacao + "'");
  }
  static void EsperaTerminados(std::vector<std::unique_ptr<ChildProcess>>& clerks) {
    for (auto& clerk : clerks) {
      ExpectFinished(*clerk);
      EXPECT_EQ(clerk->Output().find(kOcupado), std::string::npos) << clerk->Output();
    }
  }

  DocumentServiceFake service_;
};

using SendsAtOnceTest = ClerksAtOnceTest;

class ServerLostSendTest : public ClerksAtOnceTest {
 protected:
  void SetUp() override {
    ClerksAtOnceTest::SetUp();
    if (IsSkipped()) return;
    FaturaEAbreOGerenciador(1);
    banco_ = PostgresSession(database_).Value("SELECT current_database()");
    administrador_.emplace(*PostgresServer());
  }
  // The server ends the database's sessions and takes no new ones.
  void Derruba() {
    administrador_->Execute("ALTER DATABASE " + banco_ + " ALLOW_CONNECTIONS false");
    administrador_->Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + banco_ + "'");
  }
  void Reabre() { administrador_->Execute("ALTER DATABASE " + banco_ + " ALLOW_CONNECTIONS true"); }
  // The clerk sends the first load list's notes and loses the server: it is told which notes
  // stayed in processing (on its progress log too when `noProgresso`), and each screen then tells
  // what it could not do as it closes.
  std::unique_ptr<ChildProcess> ClerkQuePerdeOServidor(bool noProgresso) {
    const std::string aviso = kAvisoProcessamento;
    return Clerk(std::string(kEnviaOPrimeiroRomaneio) +
                 "message OK " + aviso + "\n"
                 "expect RichProgresso ~ Não foi possível conectar ao banco de dados\n" +
                     (noProgresso ? "expect RichProgresso ~ " + aviso + "\n" : std::string()) +
                     "close\n"
                     "message-containing OK Não foi possível gravar a preferência de impressão.\n"
                     "error Não foi possível conectar ao banco de dados\n"
                     "form TF_Faturamento\n"
                     "close\n",
                 Espera());
  }

  // The clerk opens the first invoiced load list's notes in the manager and sends them.
  static constexpr const char* kEnviaOPrimeiroRomaneio =
      "form TF_Faturamento\n"
      "check cbAptosFaturar on\n"
      "check cbFaturados on\n"
      "click B_Localiza\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_eDoc\n"
      "form TF_eDoc\n"
      "click btnEnvia\n";
  static constexpr const char* kAvisoProcessamento =
      "As NF-e 1, 2, 3 ficaram em Processamento: utilize o botão Resolve para concluí-las.";

  std::string banco_;
  std::optional<PostgresSession> administrador_;
};

TEST_P(ClerksAtOnceTest, TheSameLoadListIsInvoicedOnceAndTheOtherClerksAreTold) {
  Retido primeiro = ClerkRetido(RoteiroFaturamento(1), kGeracaoDasNotas, kRomaneio1);
  std::vector<std::string> roteiros(kClerks - 1,
                                    RoteiroFaturamento(1, "message-containing OK não tem mais pedidos aprovados a "
                                                          "faturar: ele foi faturado ou alterado por outro usuário. "
                                                          "Nenhuma nota fiscal foi gerada.\n"));
  auto outros = OutrosClerks(roteiros, "BEGIN IMMEDIATE", primeiro);
  primeiro.Solta();
  ExpectFinished(*primeiro.clerk);
  EsperaTerminados(outros);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao <> 'F'"), 0);
  EXPECT_EQ(Deadlocks(), 0);
}

TEST_P(SendsAtOnceTest, TheSameNotesSentAtOnceLeaveOnceAndTheOtherClerksAreTold) {
  services::SafeTraceService rastreabilidade;
  Execute("UPDATE korva_ven.parametros SET url_safe_trace = '" + rastreabilidade.EnvioUrl() +
          "' WHERE codigo_empresa = 1");
  FaturaEAbreOGerenciador(1);
  Retido primeiro = ClerkRetido(RoteiroGerenciador("btnEnvia", kAutorizadas), kNumeracao, kNotasEmpresa1);
  std::vector<std::string> roteiros(kClerks - 1, RoteiroGerenciador("btnEnvia",
                                                                    "message-containing OK já foi(ram) enviada(s) por "
                                                                    "outro usuário e não está(ão) mais em Digitação.\n"));
  auto outros = OutrosClerks(roteiros, kNumeroDoLote, primeiro);
  primeiro.Solta();
  ExpectFinished(*primeiro.clerk);
  EsperaTerminados(outros);

  EXPECT_EQ(service_.Lotes().size(), 1u);
  EXPECT_EQ(Notas("A"), 3);
  EXPECT_EQ(Notas("P"), 0);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
  // What follows the send (Frigo Sul's shipping-layout file by e-mail, its order's traceability
  // record) is queued and sent once, by the clerk who sent.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.notificacao"), 1);
  EXPECT_EQ(rastreabilidade.Recebidos().size(), 1u);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.safetrace WHERE situacao = 'E'"), 1);
  EXPECT_EQ(Deadlocks(), 0);
}

TEST_P(SendsAtOnceTest, DifferentLoadListsSentAtOnceAreAllAuthorised) {
  // Four load lists of one order or two: the demo's two, and two more made of their last orders.
  for (int romaneio : {3, 4})
    Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa, "
            "numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete) VALUES (" +
            std::to_string(romaneio) + ", 1, TRUNC(SYSDATE) + 0.4 + " + std::to_string(romaneio) +
            " / 100, 'A', 'ABC1D23', 'SP', '00012" + std::to_string(romaneio) + "', 1, 0, 'E')");
  Execute("UPDATE korva_ven.pedido SET sequencial_romaneio = 3 WHERE sequencial_pedido = "
          "(SELECT MAX(sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = 1)");
  Execute("UPDATE korva_ven.pedido SET sequencial_romaneio = 4 WHERE sequencial_pedido = "
          "(SELECT MAX(sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = 2)");
  FaturaEAbreOGerenciador(kClerks);
  ASSERT_EQ(Notas("D"), 5);

  Retido primeiro = ClerkRetido(RoteiroGerenciadorDoRomaneio(1, "btnEnvia", kAutorizadas), kNumeracao, kNotasEmpresa1);
  std::vector<std::string> roteiros;
  for (int romaneio = 2; romaneio <= kClerks; ++romaneio)
    roteiros.push_back(RoteiroGerenciadorDoRomaneio(romaneio, "btnEnvia", kAutorizadas));
  auto outros = OutrosClerks(roteiros, kNumeroDoLote, primeiro);
  primeiro.Solta();
  ExpectFinished(*primeiro.clerk);
  EsperaTerminados(outros);

  EXPECT_EQ(service_.Lotes().size(), static_cast<size_t>(kClerks));
  EXPECT_EQ(Notas("A"), 5);
  EXPECT_EQ(Notas("P"), 0);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 5);
  EXPECT_EQ(Deadlocks(), 0);
}

// The server goes away while the send's batch is on its way (the clerk's session is ended and the
// database takes no new ones): the clerk is still shown which notes are in processing and that
// "Resolve" settles them, and nothing that follows a send is queued.
TEST_P(ServerLostSendTest, ASendWhoseConnectionDiedStillTellsItsNotesAreInProcessing) {
  service_.PerderProximosLotes(1, [&] {
    try {
      Derruba();
    } catch (const std::exception& erro) {
      ADD_FAILURE() << erro.what();
    }
  });
  // The server stays away until the clerk has closed its screens, each telling what it could not
  // do.
  auto clerk = ClerkQuePerdeOServidor(true);
  ExpectFinished(*clerk);
  Reabre();
  EXPECT_EQ(Notas("P"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.notificacao"), 0);
}

// The server goes away once the batch has reached the service, as the send records the service's
// answers: the clerk still reads which notes are in processing and that "Resolve" settles them.
TEST_P(ServerLostSendTest, ASendWhoseConnectionDiedAsItsAnswersWereRecordedStillTellsItsNotesAreInProcessing) {
  service_.SetAtraso(std::chrono::milliseconds(1500));
  auto clerk = ClerkQuePerdeOServidor(false);
  for (int i = 0; i < 6000 && service_.Lotes().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(service_.Lotes().size(), 1u) << clerk->Output();
  Derruba();
  ExpectFinished(*clerk);
  Reabre();
  EXPECT_EQ(Notas("P"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.notificacao"), 0);
}

// The server cancels the statement that records a note's authorisation (a cancel request, as its
// statement time-out cancels one) while another session holds the notes' rows: the clerk reads on
// the progress what failed in Portuguese (never the server's words nor the statement) and which
// notes stayed in processing.
TEST_P(ServerLostSendTest, AStatementTheServerCancelsDuringTheSendIsToldInPortugueseWithTheNotesInProcessing) {
  service_.SetAtraso(std::chrono::milliseconds(1500));
  auto clerk = Clerk(std::string(kEnviaOPrimeiroRomaneio) +
                     "expect RichProgresso ~ Problemas ao setar a NFe para Autorizada\n"
                     "expect RichProgresso ~ A operação foi cancelada pelo servidor do banco de dados ou excedeu o "
                     "tempo\n"
                     "expect RichProgresso ~ " + kAvisoProcessamento + "\n"
                     "close\n"
                     "form TF_Faturamento\n"
                     "close\n",
                     Espera());
  for (int i = 0; i < 6000 && service_.Lotes().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(service_.Lotes().size(), 1u) << clerk->Output();
  // The notes' rows held while the service's answer is on its way; the clerk's recording of the
  // first answer waits for them, and the server cancels it.
  PostgresSession guarda(database_);
  guarda.Execute("BEGIN");
  guarda.Execute(kNotasEmpresa1);
  ASSERT_TRUE(guarda.WaitForLockWaiters(1)) << clerk->Output();
  administrador_->Execute("SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE datname = '" + banco_ +
                          "' AND wait_event_type = 'Lock'");
  ExpectFinished(*clerk);
  guarda.Execute("ROLLBACK");
  // The server's words and the statement went to the technical log ("korva [PostgreSQL]: …"),
  // nowhere the clerk reads.
  std::istringstream linhas(clerk->Output());
  bool noLogTecnico = false;
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha.rfind("korva [", 0) == 0) {
      noLogTecnico = noLogTecnico || linha.find("canceling statement") != std::string::npos;
      continue;
    }
    EXPECT_EQ(linha.find("canceling statement"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("korva_nfe.nota_fiscal"), std::string::npos) << linha;
  }
  EXPECT_TRUE(noLogTecnico) << clerk->Output();
  EXPECT_EQ(Notas("P"), 3);
}

INSTANTIATE_TEST_SUITE_P(Motores, ClerksAtOnceTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, SendsAtOnceTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ServerLostSendTest, testing::Values(Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
