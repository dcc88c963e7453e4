#include "platform/print/listing.h"

#include <algorithm>
#include <numeric>

namespace korva::print {
namespace {

constexpr double kMmPerPixel = 25.4 / 96.0;
constexpr double kRowHeightMm = 4.5;
constexpr double kGapMm = 1.0;  // between neighbouring columns

}  // namespace

std::unique_ptr<Report> BuildListing(const std::string& title, const std::vector<ListingColumn>& columns,
                                     data::DataSet& rows) {
  auto report = std::make_unique<Report>();
  report->DocumentName = title;
  report->DataSet = &rows;
  PageSetup& page = report->Page;

  std::vector<double> widths;
  for (const ListingColumn& column : columns) widths.push_back(column.widthPixels * kMmPerPixel);
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total > page.PrintableWidthMm()) page.orientation = Orientation::Landscape;
  if (total > page.PrintableWidthMm()) {
    const double scale = page.PrintableWidthMm() / total;
    for (double& width : widths) width *= scale;
  }
  const double pageWidth = page.PrintableWidthMm();

  ReportFont titleFont{"Arial", 12, true, false};
  ReportFont headFont{"Arial", 8, true, false};
  ReportFont rowFont{"Arial", 8, false, false};

  ReportBand& header = report->HeaderBand;
  header.Height = 10;
  ReportElement& caption = header.AddLabel("lblTitulo", title, 0, 0, pageWidth, 6);
  caption.Font = titleFont;
  caption.Alignment = Alignment::Center;
  ReportElement& date = header.AddSystemVariable("varData", SystemVariableKind::DateTime, pageWidth - 50, 6, 50, 4);
  date.Font = rowFont;
  date.Alignment = Alignment::Right;
  date.DisplayFormat = "dd/mm/yyyy hh:nn";

  ReportBand& head = report->ColumnHeaderBand;
  head.Height = kRowHeightMm + 1;
  ReportBand& detail = report->DetailBand;
  detail.Height = kRowHeightMm;
  double x = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const ListingColumn& column = columns[i];
    const double width = std::max(widths[i] - kGapMm, 1.0);
    ReportElement& label = head.AddLabel("lblColuna" + std::to_string(i + 1), column.caption, x, 0, width, kRowHeightMm);
    label.Font = headFont;
    label.Alignment = column.alignment;
    ReportElement& field = detail.AddField("fldColuna" + std::to_string(i + 1), column.fieldName, x, 0.5, width, kRowHeightMm - 0.5);
    field.Font = rowFont;
    field.Alignment = column.alignment;
    field.DisplayFormat = column.displayFormat;
    x += widths[i];
  }
  head.AddLine("linCabecalho", 0, kRowHeightMm + 0.5, pageWidth, 0);

  ReportBand& footer = report->FooterBand;
  footer.Height = 6;
  footer.AddLine("linRodape", 0, 0.5, pageWidth, 0);
  ReportElement& pages = footer.AddSystemVariable("varPagina", SystemVariableKind::PageNofM, pageWidth - 40, 1.5, 40, 4);
  pages.Font = rowFont;
  pages.Alignment = Alignment::Right;
  return report;
}

}  // namespace korva::print
