// A PostgreSQL address the server cannot serve as it is written: a user the server does not know
// is told as a refused login (the server answers, it is up), a port that is no number as the
// address's fault; neither as a server that is down. The clerk reads korva-host's Portuguese line;
// libpq's own words go to the technical log.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/child_process.h"
#include "support/postgres_database.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

std::string Saida(const std::string& endereco) {
  ChildProcess host({HostProgram(), "sql", endereco, "SELECT 1 FROM DUAL"});
  EXPECT_NE(host.Wait(std::chrono::seconds(60)), 0);
  return host.Output();
}

TEST(PostgresConnectRefusalTest, APortThatIsNoNumberIsToldAsTheAddressesFault) {
  for (const char* porta : {"abc", "99999"}) {
    SCOPED_TRACE(porta);
    const std::string endereco = std::string("postgresql://korva@127.0.0.1:") + porta + "/korva";
    EXPECT_NE(Saida(endereco).find("Não foi possível conectar ao banco de dados em " + endereco +
                                   ": a porta do endereço não é um número de porta (de 1 a 65535). Corrija a porta "
                                   "na configuração da conexão."),
              std::string::npos);
  }
}

TEST(PostgresConnectRefusalTest, AUserTheServerDoesNotKnowIsToldAsARefusedLogin) {
  const std::optional<std::string> servidor = PostgresServer();
  if (!servidor) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  // The server's own address with a user it does not have.
  const size_t esquema = servidor->find("://") + 3;
  const size_t arroba = servidor->find('@', esquema);
  const std::string endereco = servidor->substr(0, esquema) + "ninguem_da_korva" +
                               (arroba == std::string::npos ? "@" + servidor->substr(esquema) : servidor->substr(arroba));
  const std::string saida = Saida(endereco);
  EXPECT_NE(saida.find("Não foi possível conectar ao banco de dados em " + endereco +
                       ": o servidor recusou o usuário ou a senha. Verifique-os na configuração da conexão."),
            std::string::npos)
      << saida;
}

}  // namespace
}  // namespace korva::test
