#include "reliability/clerks_engines.h"

#include "server/database_setup.h"

namespace korva::test {

void ClerksEnginesTest::SetUp() {
  if (!Postgres()) return;
  if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  server_.emplace(/*withDialect=*/false);
  server::CreateDatabase(server_->Address(), true);
  database_ = server_->Address();
  // The demo's load lists are of today, whatever the hour the test runs at.
  Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
}

void ClerksEnginesTest::Retido::Solta() {
  if (guarda)
    guarda->Execute("ROLLBACK");
  else
    clerk->Continue();
}

ClerksEnginesTest::Retido ClerksEnginesTest::ClerkRetido(const std::string& roteiro, const std::string& parada,
                                                         const std::string& bloqueio) {
  Retido retido;
  if (!Postgres()) {
    retido.clerk = ClerkStoppedAt(roteiro, parada);
    return retido;
  }
  retido.guarda = std::make_unique<PostgresSession>(database_);
  retido.guarda->Execute("BEGIN");
  retido.guarda->Execute(bloqueio);
  retido.clerk = Clerk(roteiro, Espera());
  EXPECT_TRUE(retido.guarda->WaitForLockWaiters(1)) << "never held\n" << retido.clerk->Output();
  return retido;
}

std::vector<std::unique_ptr<ChildProcess>> ClerksEnginesTest::OutrosClerks(const std::vector<std::string>& roteiros,
                                                                          const std::string& parada, Retido& retido) {
  if (!Postgres()) {
    auto clerks = ClerksParados(roteiros, parada);
    for (auto& clerk : clerks) clerk->Continue();
    return clerks;
  }
  std::vector<std::unique_ptr<ChildProcess>> clerks;
  for (const std::string& roteiro : roteiros) clerks.push_back(Clerk(roteiro, Espera()));
  EXPECT_TRUE(retido.guarda->WaitForLockWaiters(static_cast<int>(clerks.size()) + 1)) << "the clerks never met";
  return clerks;
}

std::vector<std::unique_ptr<ChildProcess>> ClerksEnginesTest::ClerksParados(const std::vector<std::string>& roteiros,
                                                                           const std::string& parada) {
  std::vector<std::unique_ptr<ChildProcess>> clerks;
  std::vector<std::string> opcoes = Espera();
  opcoes.insert(opcoes.end(), {"--stop-at-sql", parada});
  for (const std::string& roteiro : roteiros) clerks.push_back(Clerk(roteiro, opcoes));
  for (auto& clerk : clerks)
    EXPECT_TRUE(clerk->WaitStopped()) << "never reached: " << parada << "\n" << clerk->Output();
  return clerks;
}

int ClerksEnginesTest::Deadlocks() {
  if (!Postgres()) return 0;
  PostgresSession sessao(database_);
  return std::stoi(sessao.Value("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"));
}

}  // namespace korva::test
