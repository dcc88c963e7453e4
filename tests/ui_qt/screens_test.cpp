// The main screens of both libraries on the demo company, drawn on the desktop while a script
// plays them: each window opens, every control shown lies inside its parent, no two shown
// siblings overlap, every text shown is the model's, and the window fits the 1280 × 800 desktop.
// Each window's screenshot is left in BUILD/ui-screens/CASE/ for a person to look at.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop_fixture.h"
#include "support/screen_record_file.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

struct ScreenCase {
  const char* name;
  const char* library;
  const char* entry;
  const char* script;  // tests/ui_qt/roteiros/
  std::vector<std::string> arguments;
  std::vector<std::string> forms;  // the windows to look at
  bool invoiceFirst = false;       // the day's first load list invoiced and sent first
  // Windows that hold more than the desktop shows at once: their content scrolls.
  std::vector<std::string> scrolling = {};
  // Controls that stand on one row, left to right, each right after the one before (nothing
  // hidden between them leaves a hole): a caption and what it names.
  std::vector<std::vector<std::string>> rows = {};
  // Controls and the text each shows.
  std::vector<std::pair<std::string, std::string>> texts = {};
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

const std::vector<ScreenCase>& Cases() {
  static const std::vector<ScreenCase> cases = {
      {"faturamento", "faturel", "executa_faturamento", "faturamento.txt", {"--modal"}, {"TF_Faturamento", "TF_eDoc"}, false,
       {},
       {{"LblOperacoes", "btnEnvia", "btnResolve", "btnCancela"},
        {"LblDanfeDacte", "btnImprime", "btnPreview"},
        {"LblExtras", "btnReenvia", "btnExporta", "btnInutiliza", "btnDocumentos", "btnComprovante",
         "btnTermoCompromisso"}}},
      {"detalhe_romaneio", "faturel", "executa_faturamento", "detalhe_romaneio.txt", {"--modal", "--empresa", "5"},
       {"TF_Faturamento_Detalhe_Romaneio"}, false, {"TF_Faturamento_Detalhe_Romaneio"}},
      {"nota_avulsa", "faturel", "ex_nota_avulsa", "nota_avulsa.txt", {"--modal"},
       {"TF_Nota_Avulsa", "TF_Nota_Avulsa_Detalhe", "TF_Nota_Avulsa_Detalhe_Item"}},
      {"notas_fiscais", "notarel", "Ex_F_NotasFiscais", "notas_fiscais.txt", {"--modal"},
       {"TF_NotasFiscais", "TF_NotasFiscaisDetalhe"}, true},
      // The list's glyph buttons under the grid say what they do; the footer's count is whole.
      {"pedidos", "faturel", "ex_digitacao_pedido", "pedidos.txt", {"--modal"}, {"TF_DigitacaoPedido", "TF_DigitacaoPedidoDetalhe"},
       false, {"TF_DigitacaoPedidoDetalhe"}, {},
       {{"b_SelecionarTodos", "Selecionar Todos"}, {"btnExportaExcel", "Exportar para Excel"}, {"b_Retrair", "Retrair Ítens"}}},
      {"titulos_receber", "faturel", "ex_titulo_receber", "titulos_receber.txt", {"--modal"}, {"TF_Titulo_Receber_Novo"}},
      {"recebimento", "faturel", "ex_recebimento_titulo", "recebimento.txt", {"--modal"}, {"TF_Recebimento_Titulo"}},
      {"titulos_pagar", "faturel", "ex_titulo_pagar", "titulos_pagar.txt", {"--modal"}, {"TF_Titulo_Pagar"}},
      {"nota_entrada", "faturel", "ex_nota_entrada", "nota_entrada.txt", {"--modal"},
       {"TF_Nota_Entrada_Novo", "TF_Nota_Entrada_Detalhe_Novo"}, false, {"TF_Nota_Entrada_Detalhe_Novo"}},
      {"importacao_xml", "faturel", "ex_importacao_xml_entrada", "importacao_xml.txt", {},
       {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"}},
  };
  return cases;
}

class ScreensTest : public DesktopTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreensTest, OpensReadableWithTheModelsTexts) {
  const ScreenCase& screen = GetParam();
  const std::string roteiros = SourceDir() + "/tests/ui_qt/roteiros/";
  // The files a script opens are looked for in the folder it runs from.
  fs::copy_file(SourceDir() + "/scripts/roteiros/jornada4/50261266777888000181550010000045211452145213-nfe.xml",
                dir_.File("50261266777888000181550010000045211452145213-nfe.xml"));
  const std::string folder = ScreensFolder(screen.name);
  if (screen.invoiceFirst || std::string(screen.name) == "faturamento") StartDocumentService();
  if (screen.invoiceFirst) {
    std::vector<std::string> arguments{"--modal", "--script", roteiros + "faturamento.txt"};
    const ProcessResult invoiced = RunProcess(ShowCommand("faturel", "executa_faturamento", folder, arguments), "", dir_.Path().string());
    ASSERT_EQ(invoiced.exitCode, 0) << invoiced.output;
  }
  std::vector<std::string> arguments = screen.arguments;
  arguments.insert(arguments.end(), {"--script", roteiros + screen.script});
  const ProcessResult run = RunProcess(ShowCommand(screen.library, screen.entry, folder, arguments), "", dir_.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& form : screen.forms) {
    SCOPED_TRACE(form);
    const auto record = ReadScreenRecord(folder, form);
    ASSERT_TRUE(record.has_value()) << "no screen record of " << form << "\n" << run.output;
    EXPECT_FALSE(record->controls.empty());
    EXPECT_TRUE(fs::exists(folder + "/" + form + ".png"));
    const bool scrolls = std::find(screen.scrolling.begin(), screen.scrolling.end(), form) != screen.scrolling.end();
    for (const std::string& fault : ReadabilityFaults(*record, scrolls)) ADD_FAILURE() << form << ": " << fault;
    for (const auto& [name, text] : screen.texts) {
      const RecordedControl* control = record->Find(name);
      if (control == nullptr) continue;  // another window's
      EXPECT_EQ(control->shown, text) << name;
    }
    for (const auto& row : screen.rows)
      for (const std::string& fault : RowFaults(*record, row)) ADD_FAILURE() << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(MainScreens, ScreensTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva::test
