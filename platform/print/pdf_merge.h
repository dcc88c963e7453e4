#pragma once
// PDF merge through qpdf: the pages of several PDF files, in the order given, in one file.
#include <string>
#include <vector>

namespace korva::print {

// Raises Exception naming the file that cannot be read, or the output that cannot be written, and
// saying what to do; qpdf's own words go to the technical log.
void MergePdfFiles(const std::vector<std::string>& inputs, const std::string& output);
// Number of pages of a PDF file.
int PdfPageCount(const std::string& path);

}  // namespace korva::print
