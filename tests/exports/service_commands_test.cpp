// korva-host's commands that serve a stand-in (edoc-service, boleto-service, sat-service and the
// integrations' checkout-service, webhooks-service, multicte-service, mde-service, cep-service,
// monitoramento-service and averbacao-service): each
// serves on the port it names first until it is stopped, and refuses what it cannot serve: a
// port in use, a wrong command line; the document service checks the login it was given. (scripts/demo starts and stops them for real; the demo test
// runs that.)
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"
#include "support/child_process.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

struct Comando {
  const char* nome;
  // What it needs besides the port (a folder under the test's own).
  std::vector<std::string> (*extras)(const test::TempDir& dir);
  std::vector<std::vector<std::string>> erradas;  // command lines refused with its usage
  const char* encerrado;                          // its closing line when stopped at once
};

const Comando kComandos[] = {
    {"edoc-service",
     [](const test::TempDir& dir) { return std::vector<std::string>{"--dir", dir.File("edoc")}; },
     {{"--port", "abc", "--dir", "x"},
      {"--port", "80"},
      {"--dir", "x"},
      {"--port", "70000", "--dir", "x"},
      {"--port", "0", "--dir", "x", "--senha", ""}},
     "edoc-service: encerrado (0 requisição(ões))"},
    {"boleto-service",
     [](const test::TempDir& dir) { return std::vector<std::string>{"--dir", dir.File("boletos")}; },
     {{"--port", "abc"}, {"--dir", "x"}, {"--port", "70000"}, {"--port", "0", "--dir"}, {"--porta", "0"}},
     "boleto-service: encerrado (0 requisição(ões))"},
    {"sat-service", [](const test::TempDir&) { return std::vector<std::string>{}; },
     {{"--port", "abc"},
      {"--port"},
      {},
      {"--port", "70000"},
      {"--port", "0", "--delimitador", ""},
      {"--port", "0", "--dir", "x"}},
     "sat-service: encerrado (0 cupom(ns) emitido(s))"},
};

// The integrations' stand-ins all take the same command line: a port and a folder.
const char* const kIntegracoes[] = {"checkout-service", "webhooks-service",      "multicte-service", "mde-service",
                                    "cep-service",      "monitoramento-service", "averbacao-service"};

std::vector<std::string> Linha(const char* nome, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {test::HostProgram(), nome};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

TEST(ServiceCommands, EachServesUntilStoppedAndRefusesAPortInUseAndAWrongCommandLine) {
  std::vector<Comando> comandos(std::begin(kComandos), std::end(kComandos));
  for (const char* nome : kIntegracoes)
    comandos.push_back({nome, [](const test::TempDir& dir) { return std::vector<std::string>{"--dir", dir.File("dados")}; },
                        {{"--port", "abc", "--dir", "x"}, {"--port", "0"}, {"--dir", "x"}, {"--port", "70000", "--dir", "x"}},
                        nullptr});
  for (const Comando& comando : comandos) {
    SCOPED_TRACE(comando.nome);
    test::TempDir dir;
    std::vector<std::string> livre = {"--port", "0"};
    for (const std::string& extra : comando.extras(dir)) livre.push_back(extra);
    test::ChildProcess servico(Linha(comando.nome, livre));
    ASSERT_TRUE(servico.WaitForOutput(std::string(comando.nome) + ": http://127.0.0.1:")) << servico.Output();
    servico.Terminate();
    EXPECT_EQ(servico.Wait(), 0) << servico.Output();
    const std::string encerrado = comando.encerrado != nullptr
                                      ? std::string(comando.encerrado)
                                      : std::string(comando.nome) + ": encerrado (0 requisição(ões))";
    EXPECT_NE(servico.Output().find(encerrado), std::string::npos) << servico.Output();

    services::LoopbackHttpServer occupied;
    const std::string port = std::to_string(occupied.Port());
    std::vector<std::string> ocupada = {"--port", port};
    for (const std::string& extra : comando.extras(dir)) ocupada.push_back(extra);
    auto inUse = test::RunProcess(Linha(comando.nome, ocupada));
    EXPECT_EQ(inUse.exitCode, 1) << inUse.output;
    EXPECT_NE(inUse.output.find("127.0.0.1:" + port + " (port in use?)"), std::string::npos) << inUse.output;

    for (const std::vector<std::string>& args : comando.erradas) {
      auto run = test::RunProcess(Linha(comando.nome, args));
      EXPECT_EQ(run.exitCode, 2) << run.output;
      EXPECT_NE(run.output.find(std::string("uso: korva-host ") + comando.nome), std::string::npos) << run.output;
    }
  }
}

// The document service served checks every login against one group, user and password: the
// demonstration's when started without any, the ones given otherwise; a login it does not hold is
// refused as the service refuses it.
TEST(ServiceCommands, TheDocumentServiceChecksTheLoginItWasGivenOrTheDemonstrations) {
  const auto status = [](const std::string& saida, const std::string& grupo, const std::string& usuario,
                         const std::string& senha) {
    const size_t porta = saida.find("edoc-service: http://127.0.0.1:");
    httplib::Client cliente("127.0.0.1", std::stoi(saida.substr(porta + 31)));
    auto resposta = cliente.Get("/ManagerAPIWeb/nfe/status",
                                httplib::Headers{{"Cookie", "ManagerAPIWeb=cnpj=11222333000181&grupo=" + grupo +
                                                                "&usuario=" + usuario + "&senha=" + senha + ";"}});
    return resposta ? resposta->body : std::string("sem resposta");
  };
  const std::string recusado = "EXCEPTION|EspdManLoginException|Usuário, senha ou grupo inválidos.";
  test::TempDir dir;
  {
    test::ChildProcess servico({test::HostProgram(), "edoc-service", "--port", "0", "--dir", dir.File("demo")});
    ASSERT_TRUE(servico.WaitForOutput("edoc-service: http://127.0.0.1:")) << servico.Output();
    EXPECT_EQ(status(servico.Output(), "G", "U", "S"), recusado);
    EXPECT_EQ(status(servico.Output(), "KorvaDemo", "demonstracao", "demonstracao").rfind("AMBIENTE=", 0), 0u);
    servico.Terminate();
    EXPECT_EQ(servico.Wait(), 0) << servico.Output();
  }
  test::ChildProcess servico({test::HostProgram(), "edoc-service", "--port", "0", "--dir", dir.File("outro"), "--grupo",
                              "G", "--usuario", "U", "--senha", "S"});
  ASSERT_TRUE(servico.WaitForOutput("edoc-service: http://127.0.0.1:")) << servico.Output();
  EXPECT_EQ(status(servico.Output(), "KorvaDemo", "demonstracao", "demonstracao"), recusado);
  EXPECT_EQ(status(servico.Output(), "G", "U", "S").rfind("AMBIENTE=", 0), 0u);
  servico.Terminate();
  EXPECT_EQ(servico.Wait(), 0) << servico.Output();
}

}  // namespace
}  // namespace korva
