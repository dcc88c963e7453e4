// Barcodes, spreadsheets and PDF merge.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "platform/print/pdf_merge.h"
#include "platform/print/spreadsheet.h"
#include "platform/print/text_job_pdf.h"
#include "print_test_support.h"
#include "support/file_size_limit.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace korva::print {
namespace {

// 44 digits: Interleaved 2 of 5 encodes digits in pairs, so the count has to be even.
const std::string kBankSlipCode = "00193373700000001000500940144816060680935031";

TEST(BarcodeTest, InterleavedTwoOfFiveOfABankSlipCode) {
  const BarcodeImage image = EncodeBarcode(BarcodeKind::Interleaved2of5, kBankSlipCode);
  // Start (2 bars), 22 digit pairs of 5 bars each, stop (2 bars).
  EXPECT_EQ(image.bars.size(), 2u + 22u * 5u + 2u);
  EXPECT_GT(image.width, 0);

  korva::test::TempDir dir;
  PdfDocument pdf;
  HPDF_Page page = pdf.AddPage(595, 842);
  // libHaru works in points, 72 to the inch, so the millimetres are converted: 103 mm is about 292
  // points and 13 mm about 37. The page of 595 by 842 points is A4.
  DrawBarcode(page, image, 30, 700, 103 * 72 / 25.4, 13 * 72 / 25.4);
  pdf.Check("barcode");
  pdf.SaveToFile(dir.File("boleto.pdf"));
  EXPECT_EQ(PdfPageCount(dir.File("boleto.pdf")), 1);
}

TEST(BarcodeTest, Code128AndQrCode) {
  const BarcodeImage key = EncodeBarcode(BarcodeKind::Code128, "35240112345678000190550010000012341000012345");
  EXPECT_GT(key.bars.size(), 20u);
  const BarcodeImage qr = EncodeBarcode(BarcodeKind::QrCode, "https://exemplo.com.br/nfce?p=ação");
  EXPECT_GT(qr.bars.size(), 50u);
  // A QR code is square, so its two sides must be equal, whatever the length of the text.
  EXPECT_DOUBLE_EQ(qr.width, qr.height);
}

TEST(BarcodeTest, DataTheKindCannotHoldIsRefused) {
  // This kind encodes digits only. The four characters make an even count, so it is the letters
  // that are refused.
  EXPECT_THROW(EncodeBarcode(BarcodeKind::Interleaved2of5, "12AB"), Exception);
}

TEST(SpreadsheetTest, TypedCellsWidthsAndHeaderRow) {
  korva::test::TempDir dir;
  const std::string path = dir.File("titulos.xlsx");
  Spreadsheet sheet(path);
  sheet.AddSheet("Títulos");
  sheet.SetColumnWidth(0, 30);
  sheet.WriteHeaderRow(0, {"Cliente", "Valor", "Vencimento"});
  sheet.WriteText(1, 0, "José da Conceição");
  sheet.WriteNumber(1, 1, 1234.5, "#,##0.00");
  sheet.WriteDate(1, 2, EncodeDate(2024, 3, 15));
  // The workbook has to be closed before it is unpacked: the file is written out by Close(), as
  // the error test below shows.
  sheet.Close();

  const auto xml = korva::test::RunProcess({"/usr/bin/unzip", "-p", path, "xl/worksheets/sheet1.xml"});
  ASSERT_EQ(xml.exitCode, 0) << xml.output;
  EXPECT_NE(xml.output.find("<v>1234.5</v>"), std::string::npos) << xml.output;
  EXPECT_NE(xml.output.find("<v>45366</v>"), std::string::npos) << xml.output;  // 15/03/2024 as a day number
  // The closing quote is left out of the search so that a width stored with decimals, such as
  // 30.7, also matches.
  EXPECT_NE(xml.output.find("width=\"30"), std::string::npos) << xml.output;
  const auto styles = korva::test::RunProcess({"/usr/bin/unzip", "-p", path, "xl/styles.xml"});
  EXPECT_NE(styles.output.find("formatCode=\"dd/mm/yyyy\""), std::string::npos) << styles.output;
  EXPECT_NE(styles.output.find("formatCode=\"#,##0.00\""), std::string::npos) << styles.output;
  // Cell texts are kept in the workbook's shared string table; the sheet itself holds just their
  // indexes, so they are looked for here.
  const auto strings = korva::test::RunProcess({"/usr/bin/unzip", "-p", path, "xl/sharedStrings.xml"});
  EXPECT_NE(strings.output.find("José da Conceição"), std::string::npos);
  EXPECT_NE(strings.output.find("Vencimento"), std::string::npos);
}

// A workbook that cannot be written is told in Portuguese with what to check; the library's own
// words go to the technical log only.
TEST(SpreadsheetTest, UnwritableFileIsAnError) {
  korva::test::TempDir dir;
  const std::string path = dir.File("missing/x.xlsx");
  // Neither the constructor nor WriteText() reports the missing folder: both run outside the try
  // block, and the error is expected from Close().
  Spreadsheet sheet(path);
  sheet.WriteText(0, 0, "x");
  testing::internal::CaptureStderr();
  try {
    sheet.Close();
    ADD_FAILURE() << "written";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "Erro na planilha (gravação de " + path +
                                             "): verifique se a pasta existe, se há espaço em disco e se o arquivo "
                                             "não está aberto em outro programa.");
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("korva [planilha (gravação de "), std::string::npos);
}

// Writes <name>.pdf with one line of text per page, such as "danfe folha 2", so that a merged file
// tells which document and page each part came from. Returns the path, ready to be given to
// MergePdfFiles().
std::string PdfOfPages(const korva::test::TempDir& dir, const std::string& name, int pages) {
  TextJob job;
  for (int i = 1; i <= pages; ++i) {
    TextPage page;
    Placement placement;
    placement.line = 1;
    placement.column = 1;
    placement.text = name + " folha " + std::to_string(i);
    page.placements.push_back(placement);
    job.pages.push_back(page);
  }
  const std::string path = dir.File(name + ".pdf");
  SaveTextJobPdf(job, path);
  return path;
}

TEST(PdfMergeTest, MergedFileHoldsEveryPageInOrder) {
  korva::test::TempDir dir;
  const std::vector<std::string> inputs = {PdfOfPages(dir, "boleto", 1), PdfOfPages(dir, "danfe", 2),
                                           PdfOfPages(dir, "recibo", 3)};
  MergePdfFiles(inputs, dir.File("junto.pdf"));
  EXPECT_EQ(PdfPageCount(dir.File("junto.pdf")), 6);
  // qpdf's own command counts the pages as well, so the result does not rest on PdfPageCount()
  // alone.
  const auto npages = korva::test::RunProcess({"/usr/bin/qpdf", "--show-npages", dir.File("junto.pdf")});
  EXPECT_EQ(npages.output, "6\n");
  const std::string text = test::PdfText(dir.File("junto.pdf"));
  const size_t boleto = text.find("boleto folha 1"), danfe = text.find("danfe folha 2"), recibo = text.find("recibo folha 3");
  // Only the last position needs this check: npos is the largest size_t, so a missing "boleto" or
  // "danfe" already fails one of the comparisons below, while a missing "recibo" would pass them.
  ASSERT_NE(recibo, std::string::npos) << text;
  EXPECT_LT(boleto, danfe);
  EXPECT_LT(danfe, recibo);
}

// A file that cannot be read, or an output that cannot be written, is told in Portuguese with
// what to do; qpdf's own words go to the technical log only.
TEST(PdfMergeTest, UnreadableInputOrUnwritableOutputIsToldInPortuguese) {
  korva::test::TempDir dir;
  test::WriteFile(dir.File("falso.pdf"), "não é um PDF");
  const std::string pagina = PdfOfPages(dir, "a", 1);
  const struct {
    std::vector<std::string> entradas;
    std::string saida, mensagem;
    const char* registro;  // where the technical log names what failed
  } casos[] = {
      {{pagina, dir.File("falso.pdf")}, dir.File("out.pdf"),
       "Não foi possível ler o PDF " + dir.File("falso.pdf") +
           ": o arquivo não existe, não é um PDF ou está danificado. Gere o documento novamente.",
       "korva [qpdf]: "},
      {{pagina}, dir.File("sem-pasta/out.pdf"),
       "Não foi possível gravar o PDF " + dir.File("sem-pasta/out.pdf") +
           ": verifique se a pasta existe, se há espaço em disco e se o arquivo não está aberto em outro programa.",
       "korva [gravação de "},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    testing::internal::CaptureStderr();
    try {
      MergePdfFiles(caso.entradas, caso.saida);
      ADD_FAILURE() << "merged";
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), caso.mensagem);
    }
    // This also ends the capture. GoogleTest allows one capture of stderr at a time, so it must
    // happen in each round before the next one starts.
    const std::string registro = testing::internal::GetCapturedStderr();
    EXPECT_NE(registro.find(caso.registro), std::string::npos) << registro;
  }
  // An empty list is refused too, rather than giving a PDF with no pages.
  EXPECT_THROW(MergePdfFiles({}, dir.File("out.pdf")), Exception);
}

// A merged PDF past the process's file-size limit is told as the full disk it amounts to, and
// nothing of it is left for a reader to take for the whole document.
TEST(PdfMergeTest, AMergePastTheFileSizeLimitIsToldAsAFullDiskAndLeavesNothing) {
  korva::test::TempDir dir;
  const std::vector<std::string> inputs = {PdfOfPages(dir, "boleto", 3), PdfOfPages(dir, "danfe", 3)};
  const std::string junto = dir.File("junto.pdf");
  // The limit starts after the inputs are written, so it is the merged file that runs into it.
  const korva::test::FileSizeLimit limite(2048);
  testing::internal::CaptureStderr();
  try {
    MergePdfFiles(inputs, junto);
    ADD_FAILURE() << "merged";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), DiskFullFileMessage(junto));
  }
  // Called to end the capture; the logged text is not compared here.
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(junto));
}

}  // namespace
}  // namespace korva::print
