// The printer list and its spooler: the system's print queues read from CUPS, the current
// printer and its settings, paper forms a program defines, and the paper a job is printed on.
#include "platform/print/printers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/os/shell.h"
#include "platform/print/document_delivery.h"
#include "support/temp_dir.h"

namespace korva::print {
namespace {

// Installs a spooler for one test and restores the system's afterwards.
class ScopedSpooler {
 public:
  explicit ScopedSpooler(std::shared_ptr<Spooler> spooler) { SetSpooler(std::move(spooler)); }
  ~ScopedSpooler() { SetSpooler(nullptr); }
};

// PATH pointing at `folder` only, for one test.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", folder.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(Printers, TheSystemSpoolerListsTheQueuesCupsKnowsWithItsDefaultCurrent) {
  test::TempDir pasta;
  const std::string lpstat = pasta.File("lpstat");
  std::ofstream(lpstat) << "#!/bin/sh\n"
                           "case \"$1\" in\n"
                           "  -e) printf 'Laser\\nMatricial\\n' ;;\n"
                           "  -d) echo 'system default destination: Matricial' ;;\n"
                           "esac\n";
  chmod(lpstat.c_str(), 0755);
  {
    ScopedPath path(pasta.Path().string());
    ScopedSpooler sistema(nullptr);
    EXPECT_EQ(Printer().Printers(), (std::vector<std::string>{"Laser", "Matricial"}));
    EXPECT_EQ(Printer().PrinterIndex(), 1);
    EXPECT_EQ(Printer().CurrentPrinterName(), "Matricial");
    EXPECT_FALSE(Printer().CurrentForm().has_value());  // the printer's own paper
  }
  {
    // Without CUPS the machine has no printers.
    ScopedPath path(pasta.File("vazia"));
    ScopedSpooler sistema(nullptr);
    EXPECT_TRUE(Printer().Printers().empty());
    EXPECT_EQ(Printer().PrinterIndex(), -1);
    EXPECT_EQ(Printer().CurrentPrinterName(), "");
  }
}

TEST(Printers, AFormIsDefinedOnceByNameWithASizeThatFitsAndCanBeDeletedAgain) {
  auto spooler = std::make_shared<MemorySpooler>();
  spooler->AddPrinter("Matricial");
  std::unique_ptr<PrinterConnection> impressora = spooler->Open("Matricial", PrinterAccess::Use);
  ASSERT_NE(impressora, nullptr);
  const size_t proprios = impressora->Forms().size();
  EXPECT_EQ(proprios, StandardForms().size());

  impressora->AddForm({"Custom", 180000, 180000, 0, 0, 180000, 180000, true});
  ASSERT_EQ(impressora->Forms().size(), proprios + 1);
  EXPECT_EQ(impressora->Forms().back().Name, "Custom");
  const struct {
    PaperForm form;
    const char* erro;
  } recusados[] = {
      {{"custom", 100000, 100000, 0, 0, 100000, 100000, true}, kTextoArquivoExiste},
      {{"Zero", 0, 180000, 0, 0, 0, 180000, true}, kTextoTamanhoFormularioInvalido},
      {{" ", 10000, 10000, 0, 0, 10000, 10000, true}, kTextoFormularioInvalido},
      {{"Fora", 10000, 10000, 0, 0, 20000, 10000, true}, kTextoParametroIncorreto},
  };
  for (const auto& caso : recusados) {
    try {
      impressora->AddForm(caso.form);
      ADD_FAILURE() << caso.form.Name;
    } catch (const ESpoolerError& erro) {
      EXPECT_STREQ(erro.what(), caso.erro) << caso.form.Name;
    }
  }
  // The printer's own forms stay; a user form goes.
  EXPECT_FALSE(impressora->DeleteForm("A4"));
  EXPECT_TRUE(impressora->DeleteForm("CUSTOM"));
  EXPECT_FALSE(impressora->DeleteForm("Custom"));
  EXPECT_EQ(impressora->Forms().size(), proprios);
  EXPECT_EQ(spooler->Open("Outra", PrinterAccess::Use), nullptr);
}

TEST(Printers, AJobForTheCurrentPrinterIsPrintedOnThePaperItsSettingsSelect) {
  auto spooler = std::make_shared<MemorySpooler>();
  spooler->AddPrinter("Laser");
  spooler->AddPrinter("Matricial");
  spooler->SetDefaultPrinter("Matricial");
  spooler->Open("Matricial", PrinterAccess::Use)->AddForm({"Custom", 180000, 180000, 0, 0, 180000, 180000, true});
  ScopedSpooler instalado(spooler);
  os::ScopedShellRecorder shell;

  PrintPdf("%PDF-1.4", "nota");  // the printer's own paper
  std::string device, driver, port;
  std::shared_ptr<DeviceMode> modo;
  Printer().GetPrinter(device, driver, port, modo);
  ASSERT_NE(modo, nullptr);
  EXPECT_EQ(device, "Matricial");
  // Chosen by name, the form goes with the next jobs of that printer, not with another's.
  modo->Fields |= kDmFormName;
  modo->FormName = "custom";
  PrintPdf("%PDF-1.4", "nota");
  PrintPdf("%PDF-1.4", "nota", "Laser");
  // Chosen by number among the printer's forms: the fifth is A4.
  modo->Fields = kDmPaperSize;
  modo->PaperSize = 5;
  PrintPdf("%PDF-1.4", "nota");
  // Another printer made current takes its own settings.
  Printer().SetPrinterIndex(0);
  PrintPdf("%PDF-1.4", "nota");

  const auto chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 5u);
  const std::pair<std::string, std::string> esperado[] = {
      {"Matricial", ""}, {"Matricial", "Custom.180x180mm"}, {"Laser", ""}, {"Matricial", "A4"}, {"Laser", ""}};
  for (size_t i = 0; i < chamadas.size(); ++i) {
    EXPECT_EQ(chamadas[i].printer, esperado[i].first) << i;
    EXPECT_EQ(chamadas[i].media, esperado[i].second) << i;
  }
  EXPECT_EQ(MediaName({"Carta", 215900, 279400, 0, 0, 215900, 279400, true}), "Custom.215.9x279.4mm");
}

TEST(Printers, TheSystemShellAsksThePrintQueueForThePaper) {
  test::TempDir pasta;
  const std::string lp = pasta.File("lp");
  std::ofstream(lp) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << pasta.File("lp.log")
                    << "'\n";
  chmod(lp.c_str(), 0755);
  ScopedPath path(pasta.Path().string());
  os::SystemShell shell;
  shell.Print("/tmp/nota.pdf", "Matricial", "Custom.180x180mm");
  std::ifstream log(pasta.File("lp.log"));
  const std::string argumentos{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  EXPECT_EQ(argumentos, "-d\nMatricial\n-o\nmedia=Custom.180x180mm\n--\n/tmp/nota.pdf\n");
}

}  // namespace
}  // namespace korva::print
