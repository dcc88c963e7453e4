// The stand-ins' folders under the process's file-size limit (ulimit -f): a file a stand-in keeps
// is written whole or not at all and told as a full disk, and a request whose record the stand-in
// could not keep is answered with the service's error, nothing of it kept, while the stand-in
// goes on serving.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "services/boleto/boleto_registration_service.h"
#include "services/common/arquivo_gravado.h"
#include "services/http/loopback_http_server.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

size_t FilesIn(const fs::path& folder) {
  return fs::exists(folder) ? static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())) : 0;
}

TEST(StandInFullDiskTest, AFileKeptPastTheLimitIsToldAsAFullDiskAndLeavesTheOneBefore) {
  test::TempDir pasta;
  const fs::path arquivo = pasta.Path() / "servico.estado";
  GravaInteiro(arquivo, "protocolos=1");
  const test::FileSizeLimit limite(1024);
  testing::internal::CaptureStderr();
  try {
    GravaInteiro(arquivo, std::string(4096, 'x'));
    ADD_FAILURE() << "written";
  } catch (const Exception& erro) {
    EXPECT_EQ(erro.Message(), DiskFullFileMessage(arquivo.string() + ".gravando"));
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(LeArquivo(arquivo), "protocolos=1");
  EXPECT_EQ(FilesIn(pasta.Path()), 1u);
}

TEST(StandInFullDiskTest, ABoletoBatchTheFolderCannotKeepIsRefusedWholeAndTheServiceGoesOn) {
  test::TempDir pasta;
  BoletoRegistrationService servico(0, pasta.Path().string());
  httplib::Client cliente("127.0.0.1", servico.Port());
  const httplib::Headers cabecalhos = {{"cnpj-sh", "11222333000181"},
                                       {"token-sh", "0123456789abcdef0123456789abcdef"},
                                       {"cnpj-cedente", "11222333000181"}};
  const auto boleto = [](const std::string& nossoNumero, size_t mensagem) {
    return Json{{"CedenteContaNumero", "12345"},    {"CedenteContaNumeroDV", "6"},
                {"CedenteConvenioNumero", "2"},     {"CedenteContaCodigoBanco", "237"},
                {"SacadoCPFCNPJ", "77888999000181"}, {"SacadoNome", "Frigo Sul Distribuidora Ltda"},
                {"SacadoEnderecoCidade", "Curitiba"}, {"TituloDataVencimento", "30/01/2027"},
                {"TituloNossoNumero", nossoNumero},  {"TituloNumeroDocumento", "2-1"},
                {"TituloValor", "7.500,00"},         {"TituloMensagem01", std::string(mensagem, 'M')}};
  };
  const std::string lote = Json::array({boleto("101", 10), boleto("102", 300)}).dump();
  {
    // Room for the first boleto's record, not for the second's.
    const test::FileSizeLimit limite(static_cast<rlim_t>(boleto("101", 10).dump(2).size() + 8));
    testing::internal::CaptureStderr();
    const auto recusado = cliente.Post("/api/v1/boletos/lote", cabecalhos, lote, "application/json");
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(recusado);
    EXPECT_EQ(recusado->status, 500);
    const Json corpo = Json::parse(recusado->body);
    EXPECT_EQ(corpo["_status"], "erro");
    EXPECT_NE(corpo["_mensagem"].get<std::string>().find("O serviço não pôde guardar o pedido: O disco está cheio"),
              std::string::npos)
        << recusado->body;
    EXPECT_TRUE(servico.Registrados().empty());
    EXPECT_EQ(FilesIn(pasta.Path()), 0u);
  }
  const auto aceito = cliente.Post("/api/v1/boletos/lote", cabecalhos, lote, "application/json");
  ASSERT_TRUE(aceito);
  EXPECT_EQ(Json::parse(aceito->body)["_dados"]["_sucesso"].size(), 2u) << aceito->body;
  EXPECT_EQ(servico.Registrados().size(), 2u);
}

// A route that fails answers the failure in Portuguese, and the server serves the next request.
TEST(StandInFullDiskTest, ARouteThatFailsAnswersItsFailureAndTheServerGoesOn) {
  LoopbackHttpServer servidor(0);
  servidor.On("POST", "/guarda", [](const RecordedRequest&) -> HttpReply {
    throw Exception(DiskFullFileMessage("/pasta/lote-1.json"));
  });
  servidor.On("GET", "/situacao", [](const RecordedRequest&) { return HttpReply::Text("OK"); });
  httplib::Client cliente("127.0.0.1", servidor.Port());
  const auto falhou = cliente.Post("/guarda", "{}", "application/json");
  ASSERT_TRUE(falhou);
  EXPECT_EQ(falhou->status, 500);
  EXPECT_EQ(falhou->body, "O serviço não pôde atender o pedido: " + DiskFullFileMessage("/pasta/lote-1.json"));
  const auto seguinte = cliente.Get("/situacao");
  ASSERT_TRUE(seguinte);
  EXPECT_EQ(seguinte->body, "OK");
}

}  // namespace
}  // namespace korva::services
