#pragma once
// Showing and printing finished documents: a preview writes the PDF to the user's temporary
// folder and opens it through the shell service; printing writes it there too and hands it to
// the shell service's print verb, on the current printer (printers.h) unless another is named,
// with the paper form the current printer's settings select.
#include <string>
#include <string_view>

#include "platform/print/band_report.h"

namespace korva::print {

// Returns the path of the PDF written.
std::string PreviewPdf(std::string_view pdf, const std::string& name);
std::string PrintPdf(std::string_view pdf, const std::string& name, const std::string& printer = "");

// Lays the report out, writes its PDF and shows it / prints it on `printer` (empty: default).
std::string PreviewReport(Report& report);
std::string PrintReport(Report& report, const std::string& printer = "");

}  // namespace korva::print
