// The agricultural branch (company 6) of the demo database as shipped, on the invoicing screen of
// the shipped libfaturel.so played with korva-host run (scripts/roteiros/filial_agro.txt): the
// delivery orders of the day's load lists printed, the morning truck's two authorised load lists
// grouped into one, the note still in processing listed from the panel of note states, and a load
// list's cargo manifest issued in the branch's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::Roteiro;

// The text of each page of a PDF (pdftotext ends every page with a form feed).
std::vector<std::string> PdfPages(const std::string& pdf) {
  const test::ProcessResult text = test::RunProcess({"/usr/bin/pdftotext", "-layout", pdf, "-"});
  EXPECT_EQ(text.exitCode, 0) << text.output;
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t end; (end = text.output.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(text.output.substr(start, end - start));
  return pages;
}

class FilialAgroRunTest : public testing::Test {
 protected:
  FilialAgroRunTest() : db_(true) {}

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento", script, {"--empresa", "6"});
  }
  test::HostDatabase db_;
};

TEST_F(FilialAgroRunTest, TheBranchPrintsItsDeliveryOrdersGroupsItsTruckAndListsTheNoteInProcessing) {
  auto run = Run(Roteiro("filial_agro.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);
  // The delivery orders went to a PDF.
  const size_t impresso = run.output.find("printed: ");
  ASSERT_NE(impresso, std::string::npos) << run.output;
  const std::string pdf = run.output.substr(impresso + 9, run.output.find('\n', impresso) - impresso - 9);
  EXPECT_NE(pdf.find("Ordem_de_Entrega"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
  // Each load list on a page of its own: the heading names that load list and its departure, and
  // the receipt declaration with the date in words closes its items.
  const std::vector<std::string> paginas = PdfPages(pdf);
  ASSERT_EQ(paginas.size(), 3u);
  for (size_t i = 0; i < paginas.size(); ++i) {
    const std::string romaneio = std::to_string(60 + i);
    const std::string& pagina = paginas[i];
    const std::string saida = Sql("SELECT TO_CHAR(data_saida, 'DD/MM/YYYY') d FROM korva_ven.romaneio "
                                  "WHERE sequencial_romaneio = " + romaneio).substr(2, 10);
    EXPECT_TRUE(std::regex_search(pagina, std::regex("Nº +" + romaneio + "\\b"))) << romaneio << "\n" << pagina;
    EXPECT_TRUE(std::regex_search(pagina, std::regex("Data +" + saida))) << saida << "\n" << pagina;
    EXPECT_NE(pagina.find("Declaro para os devidos fins"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("Responsável pela Entrega"), std::string::npos) << pagina;
  }

  // Load list 61's order follows 60's own on load list 60, with its note; 62 stays as it was.
  EXPECT_EQ(Sql("SELECT sequencial_pedido, sequencial_romaneio, NVL(sequencial_romaneio_anterior, 0) anterior, ordem_carregamento "
                "FROM korva_ven.pedido WHERE codigo_empresa = 6 ORDER BY 1"),
            "SEQUENCIAL_PEDIDO\tSEQUENCIAL_ROMANEIO\tANTERIOR\tORDEM_CARREGAMENTO\n"
            "6001\t60\t0\t1\n6002\t60\t61\t2\n6003\t62\t0\t1\n");
  EXPECT_EQ(Sql("SELECT sequencial_nota_saida, sequencial_romaneio FROM korva_mat.nota_saida WHERE codigo_empresa = 6 "
                "ORDER BY 1"),
            "SEQUENCIAL_NOTA_SAIDA\tSEQUENCIAL_ROMANEIO\n6001\t60\n6002\t60\n6003\t62\n");
}

TEST_F(FilialAgroRunTest, ALoadListOfAnotherTruckIsNotGrouped) {
  auto run = Run(
      "form TF_Faturamento\n"
      "check cbFaturados on\n"
      "check cbAutorizados on\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "grid cxGrid1DBTableView1 mark 3\n"
      "click b_Agrupar\n"
      "message Yes Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.\n"
      "message OK Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\".\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio_anterior IS NOT NULL"),
            "COUNT(*)\n0\n");
}

// The carrier of the morning truck issues no transport documents of its own: the manifest of load
// list 60 goes out in the branch's name, under the carrier the branch's own fleet is registered as.
TEST_F(FilialAgroRunTest, NotarelListsTheBranchsNotesOfTheDayUnderItsDefaultPeriod) {
  // The period is today to today, as the screen opens; the notes were invoiced today.
  auto run = db_.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                     "form TF_NotasFiscais\n"
                     "check CkbEmEmissao on\n"
                     "check CkbEmitidas on\n"
                     "click B_Localiza\n"
                     "expect DBGrid1 = 3\n"
                     "close\n",
                     {"--empresa", "6"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(FilialAgroRunTest, AnAuthorisedLoadListGetsItsCargoManifestInTheBranchsName) {
  auto run = Run(
      "form TF_Faturamento\n"
      "page pgcPrincipal = MDFe\n"
      "expect grdMDFeDBTableView1 = 2\n"
      "grid grdMDFeDBTableView1 mark 1\n"
      "click btnGerarMDFe\n"
      "message OK Operação concluída.\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT sequencial_romaneio, emitente_razao_social, situacao_mdfe FROM korva_fis.mdfe"),
            "SEQUENCIAL_ROMANEIO\tEMITENTE_RAZAO_SOCIAL\tSITUACAO_MDFE\n60\tKorva Demonstração Ltda - Agro\tD\n");
}

}  // namespace
}  // namespace korva
