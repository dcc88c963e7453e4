#include "platform/print/document_delivery.h"

#include <cctype>

#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/print/printers.h"
#include "platform/print/raw_printer.h"
#include "platform/print/report_pdf.h"

namespace korva::print {
namespace {

// A temporary file named after the document; the name comes from data, so only letters,
// digits, '-' and '_' are kept.
std::string WriteTempPdf(std::string_view pdf, const std::string& name) {
  std::string prefix;
  for (char c : name) prefix += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
  if (prefix.empty()) prefix = "documento";
  const std::string path = os::UniqueTempFileName(prefix + "-", ".pdf");
  WriteRawFile(path, pdf);
  return path;
}

}  // namespace

std::string PreviewPdf(std::string_view pdf, const std::string& name) {
  const std::string path = WriteTempPdf(pdf, name);
  os::Shell().Open(path);
  return path;
}

std::string PrintPdf(std::string_view pdf, const std::string& name, const std::string& printer) {
  const std::string path = WriteTempPdf(pdf, name);
  // A job for the current printer takes the paper form its settings select.
  PrinterList& printers = Printer();
  const std::string current = printers.CurrentPrinterName();
  const std::string target = printer.empty() ? current : printer;
  std::string media;
  if (!target.empty() && SameText(target, current))
    if (std::optional<PaperForm> form = printers.CurrentForm()) media = MediaName(*form);
  os::Shell().Print(path, target, media);
  return path;
}

std::string PreviewReport(Report& report) {
  return PreviewPdf(ReportToPdf(RenderReport(report)), report.DocumentName);
}

std::string PrintReport(Report& report, const std::string& printer) {
  return PrintPdf(ReportToPdf(RenderReport(report)), report.DocumentName, printer);
}

}  // namespace korva::print
