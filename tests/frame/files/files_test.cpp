#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/files/folders.h"
#include "frame/files/grid_export.h"
#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "platform/print/pdf_document.h"
#include "platform/print/pdf_merge.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "support/process.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

TEST(FoldersTest, SeparatorsAndSpecialFolders) {
  EXPECT_EQ(PastaTemporaria().back(), '/');
  EXPECT_TRUE(fs::is_directory(PastaTemporaria()));
  EXPECT_NE(PastaSistema().back(), '/');
  EXPECT_EQ(PastaEspecial(CSIDL_SYSTEM), PastaSistema());
  EXPECT_EQ(PastaEspecial(0x7FFF), "");

  const char* saved = std::getenv("KORVA_COMMON_APPDATA");
  const std::string previous = saved != nullptr ? saved : "";
  setenv("KORVA_COMMON_APPDATA", "/srv/korva/comum/", 1);
  EXPECT_EQ(PastaDadosComuns(), "/srv/korva/comum");
  if (saved != nullptr)
    setenv("KORVA_COMMON_APPDATA", previous.c_str(), 1);
  else
    unsetenv("KORVA_COMMON_APPDATA");
}

TEST(ShellFilesTest, OpenAndPrintOnlyExistingFiles) {
  test::TempDir dir;
  const std::string file = dir.File("nota.pdf");
  std::ofstream(file) << "%PDF-1.4";
  os::ScopedShellRecorder shell;
  EXPECT_TRUE(AbreArquivo(file));
  EXPECT_TRUE(ImprimeArquivo(file));
  EXPECT_FALSE(AbreArquivo(dir.File("falta.pdf")));
  EXPECT_FALSE(ImprimeArquivo(dir.File("falta.pdf")));
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  EXPECT_EQ(shell.Calls()[1].verb, "print");
  EXPECT_EQ(shell.Calls()[1].path, file);
}

void WritePdf(const std::string& path, int pages) {
  print::PdfDocument pdf;
  for (int i = 0; i < pages; ++i) pdf.AddPage(595, 842);
  pdf.SaveToFile(path);
}

TEST(PdfFilesTest, MergesInListOrderIntoTheTemporaryFolder) {
  test::TempDir dir;
  WritePdf(dir.File("a.pdf"), 2);
  WritePdf(dir.File("b.pdf"), 1);
  StringList lista;
  lista.Add(dir.File("a.pdf"));
  lista.Add(dir.File("b.pdf"));
  const std::string saida = JuntaPDFs(lista, "juntos-teste.pdf");
  EXPECT_EQ(saida, PastaTemporaria() + "juntos-teste.pdf");
  EXPECT_EQ(print::PdfPageCount(saida), 3);
  fs::remove(saida);

  StringList uma;
  uma.Add(dir.File("b.pdf"));
  const std::string sozinha = JuntaPDFs(uma, "uma-teste.pdf");
  EXPECT_EQ(print::PdfPageCount(sozinha), 1);
  fs::remove(sozinha);

  lista.Add(dir.File("falta.pdf"));
  EXPECT_THROW(JuntaPDFs(lista, "erro-teste.pdf"), Exception);
  EXPECT_THROW(JuntaPDFs(uma, "../fora.pdf"), Exception);
}

TEST(PdfFilesTest, LibraryThatLoads) {
  EXPECT_TRUE(DLLCarregavel("libc.so.6"));
  EXPECT_FALSE(DLLCarregavel("PDFSplitMerge.DLL"));
}

// A form with a grid view over a date, a number and a text.
class GridExportTest : public testing::Test {
 protected:
  GridExportTest() {
    table_.AddField("EMISSAO", data::ftDate);
    table_.AddField("VALOR", data::ftFloat);
    table_.AddField("CLIENTE", data::ftString, 40);
    table_.CreateDataSet();
    table_.AppendRecord({Variant::FromDate(EncodeDate(2026, 3, 10)), 1234.5, "Ana"});
    table_.AppendRecord({Variant::Null(), 7.0, "Bia"});
    source_.SetDataSet(&table_);
    form_ = CreateForm<TForm>();
    view_ = form_->Add<TGridView>("View");
    view_->SetDataSource(&source_);
    for (const char* field : {"EMISSAO", "VALOR", "CLIENTE"}) {
      TGridColumn* column = form_->Add<TGridColumn>(std::string("Col") + field, view_);
      column->FieldName = field;
      column->Caption = field;
    }
    view_->Columns(1)->Properties.DisplayFormat = ",0.00";
  }

  std::string Sheet(const std::string& path) {
    return test::RunProcess({"/usr/bin/unzip", "-p", path, "xl/worksheets/sheet1.xml"}).output;
  }

  data::MemoryDataSet table_;
  data::DataSource source_;
  Owned<TForm> form_;
  TGridView* view_;
  test::TempDir dir_;
  test::TestDriver driver_;
};

TEST_F(GridExportTest, WritesTypedCells) {
  const std::string path = dir_.File("grid.XLSX");
  driver_.ExpectSaveFile(path);
  driver_.ExpectMessage("Exportação do grid concluída.", mrOk);
  ExportaGridExcel(view_);
  const std::string sheet = Sheet(path);
  // 10/03/2026 is day 46091; the date cell carries a date style, the number its value.
  EXPECT_NE(sheet.find("<c r=\"A2\" s="), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<v>46091</v>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<v>1234.5</v>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"C3\" t=\"s\">"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("r=\"A3\""), std::string::npos) << "a null date writes no cell";
}

TEST_F(GridExportTest, LegacyExtensionAndLowerCaseAreAccepted) {
  for (const char* name : {"grid.xlsx", "grid.xls"}) {
    SCOPED_TRACE(name);
    const std::string path = dir_.File(name);
    driver_.ExpectSaveFile(path);
    driver_.ExpectMessage("Exportação do grid concluída.", mrOk);
    ExportaGridExcel(view_);
    EXPECT_NE(Sheet(path).find("<v>1234.5</v>"), std::string::npos);
  }
}

TEST_F(GridExportTest, OtherExtensionRaisesAndWritesNothing) {
  const std::string path = dir_.File("grid.csv");
  driver_.ExpectSaveFile(path);
  EXPECT_THROW(
      {
        try {
          ExportaGridExcel(view_);
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Extensão de arquivo não suportada!");
          throw;
        }
      },
      Exception);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(GridExportTest, ExistingFileIsReplacedOnlyWhenConfirmed) {
  const std::string path = dir_.File("grid.xlsx");
  std::ofstream(path) << "antigo";
  driver_.ExpectSaveFile(path);
  driver_.ExpectMessage("Arquivo já existe. Deseja substituí-lo?", mrNo);
  ExportaGridExcel(view_);
  EXPECT_EQ(fs::file_size(path), 6u);

  driver_.ExpectSaveFile(path);
  driver_.ExpectMessage("Arquivo já existe. Deseja substituí-lo?", mrYes);
  driver_.ExpectMessage("Exportação do grid concluída.", mrOk);
  ExportaGridExcel(view_);
  EXPECT_NE(Sheet(path).find("<v>7</v>"), std::string::npos);

  driver_.ExpectFileDialog(FileDialogKind::Save, {});
  EXPECT_EQ(EscolheArquivoExcel(), "");
}

}  // namespace
}  // namespace korva
