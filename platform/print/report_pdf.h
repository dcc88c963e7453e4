#pragma once
// The PDF of a laid-out band report, through libharu: texts in the standard fonts (Windows-1252,
// so Portuguese letters print), lines, shapes, JPEG/PNG images and barcodes.
#include <string>

#include "platform/print/report_page.h"

namespace korva::print {

std::string ReportToPdf(const RenderedReport& rendered);
void SaveReportPdf(const RenderedReport& rendered, const std::string& path);

}  // namespace korva::print
