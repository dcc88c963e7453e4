#include "reliability/clerk_fixture.h"

#include <fstream>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/test_paths.h"

namespace korva::test {

ClerkFixture::ClerkFixture() : database_(dir_.File("korva.db")) {
  CreateSchemaDatabase(database_, true);
  // The demo's load lists are of today, whatever the hour the test runs at.
  Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
}

std::string ClerkFixture::RoteiroFaturamento(int linha, const std::string& fim) {
  return "form TF_Faturamento\n"
         "check cbAptosFaturar on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark " +
         std::to_string(linha) +
         "\n"
         "click b_faturar\n"
         "message Yes Confirma a geração do Faturamento ?\n" +
         fim + "close\n";
}

std::string ClerkFixture::RoteiroGerenciador(const std::string& botao, const std::string& depois) {
  return RoteiroGerenciadorNaLinha("1", botao, depois);
}

std::string ClerkFixture::RoteiroGerenciadorDoRomaneio(int romaneio, const std::string& botao, const std::string& depois) {
  return RoteiroGerenciadorNaLinha("where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = " + std::to_string(romaneio), botao,
                                   depois);
}

std::string ClerkFixture::RoteiroGerenciadorNaLinha(const std::string& linha, const std::string& botao,
                                                    const std::string& depois) {
  return "form TF_Faturamento\n"
         "check cbAptosFaturar on\n"
         "check cbFaturados on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark " +
         linha +
         "\n"
         "click b_eDoc\n"
         "form TF_eDoc\n"
         "click " +
         botao + "\n" + depois +
         "close\n"
         "form TF_Faturamento\n"
         "close\n";
}

std::unique_ptr<ChildProcess> ClerkFixture::Clerk(const std::string& roteiro, const std::vector<std::string>& extra,
                                                  const std::vector<std::string>& launcher) {
  const int numero = ++scripts_;
  const std::string caminho = dir_.File("roteiro-" + std::to_string(numero) + ".txt");
  std::ofstream(caminho) << roteiro;
  std::vector<std::string> argv = launcher;
  for (const std::string& arg : {HostProgram(), std::string("run"), database_,
                                 biblioteca_.empty() ? FaturelLibrary() : biblioteca_, tela_,
                                 std::string("--modal"), std::string("--script"), caminho, std::string("--out"),
                                 dir_.File("saida-" + std::to_string(numero))})
    argv.push_back(arg);
  argv.insert(argv.end(), opcoes_.begin(), opcoes_.end());
  argv.insert(argv.end(), extra.begin(), extra.end());
  return std::make_unique<ChildProcess>(argv);
}

std::unique_ptr<ChildProcess> ClerkFixture::ClerkStoppedAt(const std::string& roteiro, const std::string& sql,
                                                           int ocorrencia) {
  auto clerk = Clerk(roteiro, {"--stop-at-sql", sql, "--stop-at-count", std::to_string(ocorrencia)});
  EXPECT_TRUE(clerk->WaitStopped()) << "never reached: " << sql << "\n" << clerk->Output();
  return clerk;
}

void ClerkFixture::RunClerk(const std::string& roteiro) {
  auto clerk = Clerk(roteiro);
  ExpectFinished(*clerk);
}

void ClerkFixture::ExpectFinished(ChildProcess& clerk) {
  EXPECT_EQ(clerk.Wait(), 0) << clerk.Output();
  EXPECT_NE(clerk.Output().find("roteiro concluído"), std::string::npos) << clerk.Output();
}

Variant ClerkFixture::Scalar(const std::string& sql) {
  auto connection = server::OpenDatabase(database_);
  auto statement = connection->Prepare(sql);
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

void ClerkFixture::Execute(const std::string& sql) { server::OpenDatabase(database_)->Execute(sql); }

}  // namespace korva::test
