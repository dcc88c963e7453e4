// The document manager opened on the demo's invoiced load list while the electronic-document
// service is down, played through the shipped libfaturel.so with korva-host run: the clerk is
// told the service does not answer (the failure panel in place of the progress), and is not sent to
// the certificate, which the service could not be asked about.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(GerenciadorServicoParadoRunTest, TheServiceDownIsToldFirstAndNotTheCertificate) {
  test::HostDatabase db(true);
  services::DocumentService documentos;
  db.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(documentos.Port()));
  documentos.Stop();
  const auto run = db.Run(test::FaturelLibrary(), "executa_faturamento",
                          test::FaturaPrimeiroRomaneioNoGerenciador() +
                              "expect MemoMensagemFalhaComunicacao ~ Atenção! Falha de comunicação com o Manager eDoc! "
                              "Verifique se ele está ativo.\n"
                              "close\n"
                              "form TF_Faturamento\n"
                              "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("certificado digital"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
