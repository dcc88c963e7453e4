/*
 * Exports one small data set and one small report through TF_Print_Form5 and checks the files
 * produced as well as the dialogs on the way. The expected messages are scripted on the driver
 * before each call, since they open while the export runs. Spreadsheets are unpacked and searched
 * as XML, and a recorder stands in for the shell, so no viewer starts. The last test goes through
 * the export dialog, which passes its choices on to the same exports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frame/print_forms/print_form5.h"
#include "frame/print_forms/relatorio_exportar.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "support/process.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSucesso = "Relatório exportado com sucesso";
constexpr const char* kSobrescrever = "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
constexpr const char* kVisualizar = "Exportação concluída! \r\nDeseja visualizar a planilha?";

// An xlsx file is a zip archive; the -p option sends one member to standard output, so nothing is
// unpacked to disk.
std::string Unzip(const std::string& path, const std::string& member) {
  return test::RunProcess({"/usr/bin/unzip", "-p", path, member}).output;
}

// A shell whose "open" finds no program.
class ShellSemPrograma : public os::ShellService {
 public:
  void Open(const std::string&) override { throw Exception("xdg-open não encontrado"); }
  void Print(const std::string&, const std::string&, const std::string&) override {}
};

// The five fields become columns A to E in this order. Row 1 holds the headings, so the two
// records are in rows 2 and 3: B3 is the missing date and E3 the 4.
class ExportsTest : public testing::Test {
 protected:
  ExportsTest() {
    tabela_.AddField("CODIGO", data::ftString, 10);
    tabela_.AddField("EMISSAO", data::ftDateTime);
    tabela_.AddField("VALOR", data::ftCurrency);
    tabela_.AddField("PESO", data::ftFloat);
    tabela_.AddField("ITENS", data::ftInteger);
    tabela_.CreateDataSet();
    // Only this field has a label of its own, which must appear as the column heading.
    tabela_.FieldByName("VALOR").SetDisplayLabel("Valor Total");
    tabela_.AppendRecord({Variant("007"), Variant::FromDate(46091), Variant::FromCurrency(1234.5), Variant(2.25),
                          Variant(3)});
    tabela_.AppendRecord({Variant("ABC"), Variant::Null(), Variant::FromCurrency(10), Variant::Null(), Variant(4)});
    relatorio_.TitleBand.Height = 6;
    relatorio_.TitleBand.AddLabel("lbl", "Relatório exportado", 0, 0, 80, 5);
    form_ = CreateForm<TF_Print_Form5>();
  }

  data::MemoryDataSet tabela_;
  print::Report relatorio_;
  test::TempDir dir_;
  test::TestDriver driver_;
  test::ExceptionRecorder exceptions_;
  os::ScopedShellRecorder shell_;
  Owned<TF_Print_Form5> form_;
};

// Here the type of the field decides the kind of cell, unlike the export by text further down.
TEST_F(ExportsTest, TypedSpreadsheetWritesDatesAsDatesAndFixedPointAmountsAsText) {
  const std::string path = dir_.File("planilha");  // no extension is added
  driver_.ExpectMessage(kVisualizar, mrYes);
  form_->exportar_excel2(tabela_, path);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_NE(Unzip(path, "xl/workbook.xml").find("name=\"Relatório\""), std::string::npos);
  const std::string sheet = Unzip(path, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<c r=\"B2\" s="), std::string::npos) << sheet;  // a date cell
  EXPECT_NE(sheet.find("<v>46091</v>"), std::string::npos) << sheet;
  // The type "s" means that the cell holds only an index into the shared strings, so the text
  // itself, 1234,5 with a decimal comma, is looked for in that member.
  EXPECT_NE(sheet.find("<c r=\"C2\" t=\"s\">"), std::string::npos) << sheet;  // the amount as text
  EXPECT_NE(sheet.find("<c r=\"D2\"><v>2.25</v>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"E3\"><v>4</v>"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("r=\"B3\""), std::string::npos) << "a null leaves the cell empty";
  const std::string textos = Unzip(path, "xl/sharedStrings.xml");
  EXPECT_NE(textos.find("Valor Total"), std::string::npos);
  EXPECT_NE(textos.find("<t>1234,5</t>"), std::string::npos) << textos;
  // The answer yes leads to exactly one shell call, with the path as given.
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(shell_.Calls()[0].verb, "open");
  EXPECT_EQ(shell_.Calls()[0].path, path);
}

TEST_F(ExportsTest, TypedSpreadsheetFailuresAreReportedToTheUser) {
  driver_.ExpectMessage("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.",
                        mrOk);
  // The folder does not exist, so writing fails; the question about viewing is not asked.
  form_->exportar_excel2(tabela_, dir_.File("nao") + "/existe/planilha.xlsx");

  // Replaces the recorder with a shell that fails, and keeps the old one to be put back below.
  auto previous = os::SetShell(std::make_shared<ShellSemPrograma>());
  driver_.ExpectMessage(kVisualizar, mrYes);
  driver_.ExpectMessageContaining("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.", mrOk);
  form_->exportar_excel2(tabela_, dir_.File("p.xlsx"));
  os::SetShell(previous);
  // Both failures end in a message box; none gets out as an exception.
  EXPECT_TRUE(exceptions_.messages.empty());
}

TEST_F(ExportsTest, SpreadsheetByTextReadsNumbersAndDatesFromTheText) {
  const std::string path = dir_.File("texto.xlsx");
  // Six bytes of old content: the size shows whether the answer no left the file alone.
  std::ofstream(path) << "antigo";
  driver_.ExpectMessage(kSobrescrever, mrNo);
  form_->exportar_excel(tabela_, path, 2);
  EXPECT_EQ(fs::file_size(path), 6u);

  driver_.ExpectMessage(kSobrescrever, mrYes);
  driver_.ExpectMessage(kSucesso, mrOk);
  // The last argument limits the number of columns: 2 writes A and B, while the 0 used further
  // down writes all five.
  form_->exportar_excel(tabela_, path, 2);
  const std::string sheet = Unzip(path, "xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<c r=\"A2\"><v>7</v>"), std::string::npos) << sheet;  // "007" reads as a number
  EXPECT_NE(sheet.find("<c r=\"B2\" s="), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"A3\" t=\"s\">"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("r=\"C2\""), std::string::npos) << "only the first two columns";
  // The cursor must be back to normal once the export is over.
  EXPECT_EQ(form_->Cursor, crDefault);

  driver_.ExpectMessage(kSucesso, mrOk);
  form_->exportar_excel(tabela_, dir_.File("todas.xlsx"), 0);
  EXPECT_NE(Unzip(dir_.File("todas.xlsx"), "xl/worksheets/sheet1.xml").find("r=\"E3\""), std::string::npos);
}

TEST_F(ExportsTest, PdfExportAsksBeforeReplacingAFile) {
  const std::string path = dir_.File("rel.pdf");
  driver_.ExpectMessage(kSucesso, mrOk);
  form_->exportar_pdf(relatorio_, path);
  std::ifstream pdf(path);
  std::string cabecalho(4, '\0');
  pdf.read(cabecalho.data(), 4);
  EXPECT_EQ(cabecalho, "%PDF");

  // Puts known content over the PDF, so a refused replacement can be told by its six bytes.
  std::ofstream(path) << "antigo";
  driver_.ExpectMessage(kSobrescrever, mrNo);
  form_->exportar_pdf(relatorio_, path);  // no success message either
  EXPECT_EQ(fs::file_size(path), 6u);
}

TEST_F(ExportsTest, TheExportDialogWritesTheChosenFormat) {
  const std::string base = dir_.File("rel");
  // The script follows the clicks below: saving without a path, the save dialog, the success of
  // the PDF, then the question of the Excel export.
  driver_.ExpectMessage("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", mrOk);
  driver_.ExpectSaveFile(base);
  driver_.ExpectMessage(kSucesso, mrOk);
  driver_.ExpectMessage(kVisualizar, mrNo);
  driver_.OnShowModal<TF_RelatorioExportar>([this, &base](TF_RelatorioExportar& f) {
    // The global pointers are set while the dialog runs and are null again once exportar_relatorio
    // returns.
    EXPECT_EQ(F_RelatorioExportar, &f);
    ASSERT_NE(F_Print_Form5, nullptr);
    EXPECT_EQ(f.Q_Registro, &tabela_);
    EXPECT_EQ(f.NumeroTotalColunas, 3);
    EXPECT_EQ(f.cxComboFormaExportar->Text(), "Excel");
    EXPECT_EQ(f.B_Localiza->Caption, "&Salvar");
    EXPECT_FALSE(f.b_imprime->Visible);
    f.B_Localiza->Click();
    // After the complaint the focus moves to the path field.
    EXPECT_EQ(f.ActiveControl(), f.caminho);
    f.b_arquivo->Click();
    EXPECT_EQ(f.caminho->Text(), base + ".xlsx");  // the save dialog adds its extension
    // Overwrites the path from the save dialog with one lacking an extension, to show that PDF
    // appends its own and Excel does not.
    f.TypeText(f.caminho, base);
    f.cxComboFormaExportar->SelectText("PDF");
    f.B_Localiza->Click();  // base + ".pdf"
    f.cxComboFormaExportar->SelectText("Excel");
    f.B_Localiza->Click();  // base exactly as typed
    // Exporting does not close the dialog, so several formats can be written in a row until B_Sair
    // is clicked.
    EXPECT_TRUE(f.Visible);
    f.B_Sair->Click();
  });
  form_->exportar_relatorio(tabela_, relatorio_, 3);
  EXPECT_TRUE(fs::exists(base + ".pdf"));
  EXPECT_TRUE(fs::exists(base));
  EXPECT_EQ(F_RelatorioExportar, nullptr);
  EXPECT_EQ(F_Print_Form5, nullptr);
}

}  // namespace
}  // namespace korva
