#pragma once
// Helpers of the print tests: golden files, PDF text through pdftotext, small files.
#include <string>

namespace korva::print::test {

// Compares `actual` with tests/platform/print/golden/<name>. With KORVA_UPDATE_GOLDEN=1 in the
// environment the golden file is (re)written instead and the comparison passes.
void ExpectMatchesGolden(const std::string& name, const std::string& actual);

// The text pdftotext finds in a PDF file (layout mode); fails the test when it cannot run.
std::string PdfText(const std::string& path);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace korva::print::test
