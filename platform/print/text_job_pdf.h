#pragma once
// The preview of a text-page job: a PDF in a monospaced font, one PDF page per form page, each
// text at its line and grid column and at its own pitch (the glyphs are scaled horizontally to
// the pitch and vertically to the line spacing).
#include <string>

#include "platform/print/text_job.h"

namespace korva::print {

std::string TextJobToPdf(const TextJob& job);
void SaveTextJobPdf(const TextJob& job, const std::string& path);

}  // namespace korva::print
