/*
 * Builds band reports over in-memory data sets, renders them with RenderReport() and checks the
 * text and position of the items on each page. Positions are in millimetres from the page's
 * top-left corner, so expected page breaks are worked out from band heights and margins. Several
 * tests carry on to the PDF or to the recorded shell calls, to show that what was laid out reaches
 * the output. The listing test starts from grid columns and lets BuildListing() make the report
 * that is rendered.
 */
#include <gtest/gtest.h>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "platform/print/document_delivery.h"
#include "platform/print/listing.h"
#include "platform/print/pdf_merge.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/print/text_measure.h"
#include "print_test_support.h"
#include "sample_images.h"
#include "support/temp_dir.h"

namespace korva::print {
namespace {

// It must be long enough to wrap in a memo 80 mm wide at font size 8: the page-break test needs at
// least two memo lines on the first row.
const std::string kLongObservation =
    "Mercadoria entregue na portaria com conferência do volume e assinatura do recebedor, conforme o combinado.";

// Sixty titles: CODIGO 1…60, NOME "Ação n", VALOR n × 10.5, UF "PR" for 1…30 and "SC" after,
// OBS a long text on the first row only.
void FillTitles(data::MemoryDataSet& titles) {
  titles.AddField("CODIGO", data::ftInteger);
  titles.AddField("NOME", data::ftString, 60);
  titles.AddField("VALOR", data::ftFloat);
  titles.AddField("UF", data::ftString, 2);
  titles.AddField("OBS", data::ftString, 400);
  titles.CreateDataSet();
  for (int i = 1; i <= 60; ++i) {
    // OBS is null from row 2 on, so only the first detail band grows and the other rows keep their
    // 8 mm.
    titles.AppendRecord({i, "Ação " + std::to_string(i), i * 10.5, i <= 30 ? "PR" : "SC",
                         i == 1 ? Variant(kLongObservation) : Variant::Null()});
  }
}

// A4 portrait, margins 10 mm: header 14, title 20 (first page), column header 6, detail 8 (the
// memo grows it), footer 8: the body ends at 297 - 10 - 8 = 279 mm.
void BuildTitlesReport(Report& report, data::DataSet& titles) {
  report.DocumentName = "Títulos";
  // The report holds a pointer, not a copy: the data set has to outlive each rendering.
  report.DataSet = &titles;
  report.HeaderBand.Height = 14;
  // The numbers are left, top, width and height in millimetres, measured inside the band.
  // AddLabel() returns the new element, which is why its font can be set in the same statement.
  report.HeaderBand.AddLabel("lblEmpresa", "Relatório de Títulos — Conceição & Cia", 0, 2, 150, 6).Font.bold = true;
  report.TitleBand.Height = 20;
  report.TitleBand.AddLabel("lblTitulo", "Títulos em aberto", 0, 5, 190, 8);
  report.ColumnHeaderBand.Height = 6;
  report.ColumnHeaderBand.AddLabel("lblCodigo", "Código", 0, 0, 20, 5);
  report.ColumnHeaderBand.AddLabel("lblNome", "Nome", 25, 0, 80, 5);
  ReportBand& detail = report.DetailBand;
  detail.Height = 8;
  detail.AddField("fldCodigo", "CODIGO", 0, 0, 20, 4);
  detail.AddField("fldNome", "NOME", 25, 0, 80, 4);
  ReportElement& value = detail.AddField("fldValor", "VALOR", 110, 0, 30, 4);
  value.DisplayFormat = "###,###,##0.00";
  value.Alignment = Alignment::Right;
  // The memo starts 4 mm down, just under the one-line fields, and its own 4 mm fill the band's 8
  // mm. More lines than that push the band's end down.
  ReportElement& memo = detail.AddMemo("memObs", 25, 4, 80, 4);
  memo.FieldName = "OBS";
  memo.Font.size = 8;
  report.FooterBand.Height = 8;
  report.FooterBand.AddSystemVariable("varPagina", SystemVariableKind::PageNumber, 160, 2, 30, 5).Caption = "Pag.: ";
  report.SummaryBand.Height = 10;
  report.SummaryBand.AddLabel("lblFim", "Fim do relatório", 0, 2, 60, 5);
}

std::vector<std::string> CodesOn(const ReportPage& page) {
  std::vector<std::string> codes;
  // One fldCodigo is printed per detail row, so the size of this list is the number of rows on the
  // page and its ends are the first and last records.
  for (const PageItem* item : page.ItemsOf("fldCodigo")) codes.push_back(item->text);
  return codes;
}

TEST(BandReportTest, SixtyRowsBreakPagesRepeatTheHeaderNumberPagesAndGrowTheMemo) {
  data::MemoryDataSet titles;
  FillTitles(titles);
  Report report;
  BuildTitlesReport(report, titles);
  const RenderedReport rendered = RenderReport(report);
  ASSERT_EQ(rendered.pages.size(), 3u) << DumpRenderedReport(rendered);

  // Page 1: header, title and column header end at 50 mm; row 1 grows to 4 mm + its memo lines;
  // rows of 8 mm follow while they end above 279 mm. Page 2 (no title) starts rows at 30 mm: 31.
  const auto memoLines = rendered.pages[0].ItemsOf("memObs");
  ASSERT_GE(memoLines.size(), 2u);
  // The line height is measured from the font actually used, so the expected break follows the
  // font's metrics instead of a fixed number.
  const double lineHeight = TextMeasure::LineHeightMm(memoLines[0]->font);
  const double firstRowEnd = 50 + 4 + static_cast<double>(memoLines.size()) * lineHeight;
  // The cast drops the part of a row that doesn't fit. If row 1 ended at 61 mm, (279 - 61) / 8 =
  // 27.25 would give 27 more rows, 28 in all; page 2 would take 31 and page 3 the last one.
  const size_t firstPageRows = 1 + static_cast<size_t>((279 - firstRowEnd) / 8);
  const std::vector<std::string> first = CodesOn(rendered.pages[0]), second = CodesOn(rendered.pages[1]),
                                 third = CodesOn(rendered.pages[2]);
  ASSERT_EQ(first.size(), firstPageRows);
  EXPECT_EQ(first.front(), "1");
  // Page 2 has 10 mm of margin, 14 of header and 6 of column header, so rows start at 30 mm and
  // (279 - 30) / 8 = 31.1 leaves room for 31.
  ASSERT_EQ(second.size(), 31u);
  EXPECT_EQ(second.front(), std::to_string(firstPageRows + 1));
  EXPECT_EQ(third.size(), 60 - firstPageRows - 31);
  EXPECT_EQ(third.back(), "60");

  for (const ReportPage& page : rendered.pages) ASSERT_NE(page.FindText("Relatório de Títulos — Conceição & Cia"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("Títulos em aberto"), nullptr);
  EXPECT_EQ(rendered.pages[1].FindText("Títulos em aberto"), nullptr);
  const PageItem* pageNumber = rendered.pages[1].FindText("Pag.: 2");
  ASSERT_NE(pageNumber, nullptr);
  // The footer band sits at the end of the body, at 279 mm, whatever the rows above it fill; the 2
  // mm are the element's own offset in the band.
  EXPECT_NEAR(pageNumber->y, 279 + 2, 1e-6);
  EXPECT_NE(rendered.pages[2].FindText("Fim do relatório"), nullptr);
  EXPECT_EQ(rendered.pages[1].FindText("Fim do relatório"), nullptr);

  const auto rows = rendered.pages[0].ItemsOf("fldCodigo");
  EXPECT_NEAR(rows[0]->y, 50, 1e-6);
  // Each wrapped memo line is an item of its own, and the second row must start exactly where the
  // last of them ends. Row 3 then follows at the plain 8 mm.
  EXPECT_NEAR(rows[1]->y, memoLines.back()->y + memoLines.back()->height, 1e-6);
  EXPECT_NEAR(rows[2]->y - rows[1]->y, 8, 1e-6);
  EXPECT_EQ(rendered.pages[0].ItemsOf("fldValor")[1]->text, "21,00");

  korva::test::TempDir dir;
  SaveReportPdf(rendered, dir.File("titulos.pdf"));
  EXPECT_EQ(PdfPageCount(dir.File("titulos.pdf")), 3);
  const std::string text = test::PdfText(dir.File("titulos.pdf"));
  // The PDF is read back as text to show that accents, the dash and the ampersand survive the
  // fonts. "630,00" is the value of row 60: 60 × 10.5.
  for (const char* expected : {"Relatório de Títulos — Conceição & Cia", "Ação 60", "Pag.: 2", "conferência", "630,00"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  }
}

TEST(BandReportTest, GroupsPrintHeadersAndFootersAroundTheirRecords) {
  data::MemoryDataSet titles;
  FillTitles(titles);
  Report report;
  report.DataSet = &titles;
  report.DetailBand.Height = 4;
  report.DetailBand.AddField("fldCodigo", "CODIGO", 0, 0, 20, 4);
  ReportGroup& group = report.AddGroup("UF");
  // NewPage alone causes the second page: 60 rows of 4 mm plus two headers and two footers of 6 mm
  // take 264 mm, which would fit in one body of 277 mm.
  group.NewPage = true;
  group.Header.Height = 6;
  group.Header.AddField("fldUfCabecalho", "UF", 0, 0, 20, 5);
  group.Footer.Height = 6;
  // The footer reads the group's last record.
  group.Footer.AddField("fldUltimo", "CODIGO", 0, 0, 20, 5);
  int footers = 0;
  group.Footer.BeforePrint = [&](ReportBand&) { ++footers; };
  // The cursor is put in the middle on purpose: rendering has to start from the first record all
  // the same and come back to record 10 afterwards.
  titles.SetRecNo(10);
  const RenderedReport rendered = RenderReport(report);
  ASSERT_EQ(rendered.pages.size(), 2u) << DumpRenderedReport(rendered);
  EXPECT_EQ(footers, 2);
  EXPECT_EQ(rendered.pages[0].Texts().front(), "PR");
  EXPECT_EQ(rendered.pages[0].Texts().back(), "30");
  EXPECT_EQ(rendered.pages[1].Texts().front(), "SC");
  EXPECT_EQ(rendered.pages[1].Texts().back(), "60");
  EXPECT_EQ(titles.RecNo(), 10) << "the data set goes back to the record it stood on";
}

TEST(BandReportTest, BeforePrintEventsChangeAndHideElements) {
  data::MemoryDataSet titles;
  FillTitles(titles);
  Report report;
  report.DataSet = &titles;
  report.DetailBand.Height = 4;
  ReportElement& code = report.DetailBand.AddField("fldCodigo", "CODIGO", 0, 0, 20, 4);
  ReportElement& note = report.DetailBand.AddLabel("lblNota", "", 30, 0, 40, 4);
  // The handlers run for each record with the data set standing on it, so they can read its
  // fields. They assign the property both ways, true and false, so that what row 2 hides row 3
  // shows again.
  report.DetailBand.BeforePrint = [&](ReportBand& band) { band.Visible = titles.FieldByName("CODIGO").AsInteger() <= 3; };
  note.BeforePrint = [&](ReportElement& element) {
    element.Caption = titles.FieldByName("VALOR").AsFloat() > 20 ? "alto" : "baixo";
  };
  code.BeforePrint = [&](ReportElement& element) { element.Visible = titles.FieldByName("CODIGO").AsInteger() != 2; };
  const RenderedReport rendered = RenderReport(report);
  ASSERT_EQ(rendered.pages.size(), 1u);
  // Rows 1 to 3 have VALOR 10.5, 21 and 31.5, giving "baixo", "alto", "alto". Row 2 loses its code
  // but keeps its note, and from row 4 on the whole band is hidden.
  EXPECT_EQ(rendered.pages[0].Texts(), (std::vector<std::string>{"1", "baixo", "alto", "3", "alto"}));
}

TEST(BandReportTest, SubReportRowsFlowInsideTheMasterBand) {
  data::MemoryDataSet master, items;
  master.AddField("NOTA", data::ftInteger);
  master.CreateDataSet();
  master.AppendRecord({100});
  items.AddField("ITEM", data::ftString, 20);
  items.CreateDataSet();
  // At 5 mm each the 80 items need 400 mm, more than one body holds, so the sub-report has to
  // break in the middle of a single master record.
  for (int i = 1; i <= 80; ++i) items.AppendRecord({"item " + std::to_string(i)});

  Report report;
  report.DataSet = &master;
  report.DetailBand.Height = 10;
  report.DetailBand.AddField("fldNota", "NOTA", 0, 0, 30, 5);
  // The child report is placed 10 mm in and 6 mm down in the master band, with a width of 100 mm.
  // It has its own data set and bands.
  ReportElement& sub = report.DetailBand.AddSubReport("subItens", 10, 6, 100);
  sub.Child->DataSet = &items;
  sub.Child->DetailBand.Height = 5;
  sub.Child->DetailBand.AddField("fldItem", "ITEM", 0, 0, 50, 5);
  sub.Child->SummaryBand.Height = 5;
  sub.Child->SummaryBand.AddLabel("lblFimItens", "fim dos itens", 0, 0, 50, 5);
  report.SummaryBand.Height = 5;
  report.SummaryBand.AddLabel("lblFim", "fim", 0, 0, 50, 5);

  const RenderedReport rendered = RenderReport(report);
  // 277 mm of body: the first page holds the master row and the items from 16 mm on.
  ASSERT_EQ(rendered.pages.size(), 2u) << DumpRenderedReport(rendered);
  const auto firstItems = rendered.pages[0].ItemsOf("fldItem");
  ASSERT_FALSE(firstItems.empty());
  EXPECT_NEAR(firstItems[0]->y, 10 + 6, 1e-6);
  EXPECT_NEAR(firstItems[0]->x, 10 + 10, 1e-6);
  // The sum shows that no item is lost or printed twice at the page break.
  EXPECT_EQ(firstItems.size() + rendered.pages[1].ItemsOf("fldItem").size(), 80u);
  const std::vector<std::string> last = rendered.pages[1].Texts();
  ASSERT_GE(last.size(), 2u);
  // The child's summary closes the sub-report before the master goes on to its own summary, so
  // their order on the last page is fixed.
  EXPECT_EQ(last[last.size() - 2], "fim dos itens");
  EXPECT_EQ(last.back(), "fim");
}

TEST(BandReportTest, PageCountDatesLinesShapesImagesAndBarcodesReachThePdf) {
  // A fixed clock makes the printed date and time predictable.
  SetClock(EncodeDateTime(2024, 5, 20, 14, 30, 0));
  korva::test::TempDir dir;
  test::WriteFile(dir.File("logo.png"), test::SamplePng());
  Report report;
  report.HeaderBand.Height = 40;
  report.HeaderBand.AddImage("imgLogo", 0, 0, 30, 15).ImageFile = dir.File("logo.png");
  // The bytes are kept in a named string because begin() and end() must belong to the same object;
  // two calls of SampleJpeg() would give iterators into two different strings.
  const std::string jpeg = test::SampleJpeg();
  report.HeaderBand.AddImage("imgFoto", 40, 0, 30, 15).ImageData = Bytes(jpeg.begin(), jpeg.end());
  report.HeaderBand.AddSystemVariable("varData", SystemVariableKind::Date, 100, 0, 40, 5);
  report.HeaderBand.AddSystemVariable("varHora", SystemVariableKind::Time, 100, 5, 40, 5).DisplayFormat = "hh:nn";
  report.HeaderBand.AddSystemVariable("varPaginas", SystemVariableKind::PageNofM, 140, 0, 50, 5);
  report.HeaderBand.AddLine("linTopo", 0, 20, 190, 0);
  report.HeaderBand.AddShape("shpQuadro", 0, 22, 50, 10).Filled = true;
  report.HeaderBand.AddBarcode("bcBoleto", BarcodeKind::Interleaved2of5, 60, 22, 103, 13).Caption =
      "00193373700000001000500940144816060680935031";
  report.DetailBand.Height = 300;  // taller than a page: placed anyway, then a second page
  report.SummaryBand.Height = 5;
  report.SummaryBand.AddLabel("lblFim", "fim", 0, 0, 50, 5);
  const RenderedReport rendered = RenderReport(report);
  // The real clock comes back before the first ASSERT: a failing ASSERT leaves the test at once
  // and would otherwise leave the fixed time to the tests after it.
  SetClock(std::nullopt);
  ASSERT_EQ(rendered.pages.size(), 2u);
  EXPECT_NE(rendered.pages[0].FindText("20/05/2024"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("14:30"), nullptr);
  EXPECT_NE(rendered.pages[1].FindText("Página 2 de 2"), nullptr);
  ASSERT_EQ(rendered.pages[0].ItemsOf("bcBoleto").size(), 1u);
  // The 44 digits make 22 pairs of 5 bars, plus 2 bars to start and 2 to stop: 114. The second
  // digit of a pair lies in the spaces, which are not counted as bars.
  EXPECT_EQ(rendered.pages[0].ItemsOf("bcBoleto")[0]->barcode->bars.size(), 114u);

  const std::string pdf = ReportToPdf(rendered);
  size_t images = 0;
  // The header prints both pictures on both pages, four drawings in all, yet the PDF should hold
  // just two image objects.
  for (size_t at = pdf.find("/Subtype /Image"); at != std::string::npos; at = pdf.find("/Subtype /Image", at + 1)) ++images;
  EXPECT_EQ(images, 2u) << "each image stored once for both pages";
  test::WriteFile(dir.File("r.pdf"), pdf);
  EXPECT_NE(test::PdfText(dir.File("r.pdf")).find("Página 1 de 2"), std::string::npos);
}

TEST(BandReportTest, MissingImageFileIsAnError) {
  Report report;
  report.DetailBand.Height = 20;
  report.DetailBand.AddImage("imgLogo", 0, 0, 30, 15).ImageFile = "/nonexistent/logo.png";
  // Setting the file name does not fail; the file is looked for when the report is rendered.
  EXPECT_THROW(RenderReport(report), Exception);
}

TEST(BandReportTest, PreviewAndPrintGoThroughTheShell) {
  // The recorder has to exist before the calls below, so that they are noted for the checks.
  os::ScopedShellRecorder shell;
  Report report;
  report.DocumentName = "Conferência/../nota";
  report.DetailBand.Height = 10;
  report.DetailBand.AddLabel("lbl", "Conferência", 0, 0, 50, 5);
  const std::string shown = PreviewReport(report);
  const std::string printed = PrintReport(report, "laser");
  const auto calls = shell.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, "open");
  EXPECT_EQ(calls[0].path, shown);
  EXPECT_EQ(calls[1].verb, "print");
  EXPECT_EQ(calls[1].printer, "laser");
  // The document name contains "/../", and none of it may end up as a parent folder in the path
  // handed to the shell.
  EXPECT_EQ(shown.find(".."), std::string::npos);
  EXPECT_NE(test::PdfText(printed).find("Conferência"), std::string::npos);
}

TEST(ListingTest, ColumnsFromTheGridTurnToLandscapeWhenTooWide) {
  data::MemoryDataSet titles;
  FillTitles(titles);
  // The widths are grid pixels and add up to 410, which still fits an upright page.
  const std::vector<ListingColumn> narrow = {{"Código", "CODIGO", 60, Alignment::Right, ""},
                                             {"Nome", "NOME", 250, Alignment::Left, ""},
                                             {"Valor", "VALOR", 100, Alignment::Right, ",0.00"}};
  auto portrait = BuildListing("Títulos", narrow, titles);
  EXPECT_EQ(portrait->Page.orientation, Orientation::Portrait);
  const RenderedReport rendered = RenderReport(*portrait);
  EXPECT_NE(rendered.pages[0].FindText("Títulos"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("Código"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("Ação 1"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("10,50"), nullptr) << DumpRenderedReport(rendered);
  EXPECT_NE(rendered.pages.back().FindText("Página " + std::to_string(rendered.pages.size()) + " de " +
                                           std::to_string(rendered.pages.size())),
            nullptr);

  std::vector<ListingColumn> wide = narrow;
  // The total is now 60 + 800 + 100 = 960 pixels, enough to turn the page.
  wide[1].widthPixels = 800;
  EXPECT_EQ(BuildListing("Títulos", wide, titles)->Page.orientation, Orientation::Landscape);
  // At 3160 pixels even landscape is too narrow, so the columns must be scaled down: the last one
  // has to end within 297 - 10 = 287 mm, the right margin.
  wide[1].widthPixels = 3000;
  auto squeezed = BuildListing("Títulos", wide, titles);
  const RenderedReport fitted = RenderReport(*squeezed);
  const PageItem* lastHeader = fitted.pages[0].FindText("Valor");
  ASSERT_NE(lastHeader, nullptr);
  EXPECT_LE(lastHeader->x + lastHeader->width, 297 - 10 + 1e-6);
}

}  // namespace
}  // namespace korva::print
