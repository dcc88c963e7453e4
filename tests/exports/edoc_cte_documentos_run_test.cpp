// The companion documents of the demo's trip CT-e played through the shipped libfaturel.so with
// korva-host run: once the load list is invoiced and its NF-e and CT-e authorised, "Documentos" on
// the manager's "Viagem" page offers the subcontracting contract (a report model), the payer's
// declaration of cargo and the trip's fuelling sheet; the contract is shown in the preview window,
// the declaration merged by LibreOffice with the CT-e's data and shown, the sheet previewed, then
// all printed: the declaration on the machine's print queue (a CUPS queue of the test's own), the
// contract and the sheet as korva-host keeps prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/edoc/document_service.h"
#include "support/cups_queue.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(EdocCTeDocumentosRunTest, TheContractTheDeclarationAndTheFuellingSheetOfTheDemoTripArePreviewedAndPrinted) {
  services::DocumentService servico;
  test::CupsQueue fila;
  test::HostDatabase db(true);
  db.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico.Port()) +
         " WHERE codigo_empresa = 1");
  db.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  const std::string documentos =
      "click btnDocumentos\n"
      "form TF_eDocImpressaoDocumentos\n"
      "expect chkDeclaracao = on\n"
      "expect chkAbastecimento = on\n"
      "expect chkContrato = on\n"
      "expect chkCartaFrete = off\n";
  auto run = db.Run(test::FaturelLibrary(), "executa_faturamento",
                    "modal TF_Preview OK\n" + test::EnviaCTeDaViagemDoPrimeiroRomaneio() +
                        documentos +
                        "click B_Visualiza\n"
                        "message OK Processo Concluído!\n"
                        "close\n"
                        "form TF_eDoc\n" +
                        documentos +
                        "click B_Imprime\n"
                        "message OK Processo Concluído!\n"
                        "close\n"
                        "form TF_eDoc\n"
                        "close\n"
                        "form TF_Faturamento\n"
                        "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The declaration shown as a document of its own and then printed, each time with the CT-e's
  // data; the fuelling sheet previewed and then printed.
  const std::string saida = std::filesystem::path(db.Path()).parent_path() / "saida";
  std::vector<std::string> abertos, impressos;
  for (const auto& arquivo : std::filesystem::directory_iterator(saida)) {
    const std::string nome = arquivo.path().filename().string();
    if (nome.starts_with("declaracao_carga")) abertos.push_back(arquivo.path().string());
  }
  EXPECT_NE(run.output.find("opened: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("printed"), std::string::npos) << run.output;
  ASSERT_FALSE(abertos.empty()) << run.output;
  bool comDados = false;
  for (const std::string& arquivo : abertos) {
    const std::string texto = test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo, "-"}).output;
    comDados = comDados || (texto.find("CT-e 1 série 1, de Birigui/SP a Curitiba/PR") != std::string::npos &&
                            texto.find("CARNE BOVINA RESFRIADA no valor de R$ 13.500,00") != std::string::npos);
  }
  EXPECT_TRUE(comDados) << run.output;
  EXPECT_NE(run.output.find("printed on Fila: declaracao_carga.txt-"), std::string::npos) << run.output;
  const auto trabalhos = fila.Jobs();
  ASSERT_EQ(trabalhos.size(), 1u) << run.output;
  const std::string impresso = test::RunProcess({"/usr/bin/pdftotext", "-layout", trabalhos[0].document, "-"}).output;
  EXPECT_NE(impresso.find("CT-e 1 série 1, de Birigui/SP a Curitiba/PR"), std::string::npos) << impresso;

  // The contract, printed from its template with the CT-e and the subcontracted carrier.
  std::string contrato;
  for (const auto& arquivo : std::filesystem::directory_iterator(saida))
    if (arquivo.path().filename().string().starts_with("CONTRATO"))
      contrato = test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo.path().string(), "-"}).output;
  for (const char* trecho : {"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE", "Referente ao CT-e 1", "série 1",
                             "Korva Demonstração Ltda", "Transportes Rápidos Ltda", "Birigui/SP", "Curitiba/PR",
                             "R$ 13.500,00", "Cláusula 2."})
    EXPECT_NE(contrato.find(trecho), std::string::npos) << trecho << "\n" << contrato << run.output;
}

}  // namespace
}  // namespace korva
