#pragma once
// Helpers of the print tests: golden files, PDF text through pdftotext, small files.
#include <string>
#include <vector>

namespace korva::print::test {

// A word pdftotext -bbox finds on a page, with its box in millimetres from the page's top-left
// corner.
struct PdfWord {
  int page = 0;  // 1-based
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Compares `actual` with tests/platform/print/golden/<name>. With KORVA_UPDATE_GOLDEN=1 in the
// environment the golden file is (re)written instead and the comparison passes.
void ExpectMatchesGolden(const std::string& name, const std::string& actual);

// The text pdftotext finds in a PDF file (layout mode); fails the test when it cannot run.
std::string PdfText(const std::string& path);
std::vector<PdfWord> PdfWords(const std::string& path);
// The first word of that text; a word with an empty text when there is none.
PdfWord FindWord(const std::vector<PdfWord>& words, const std::string& text);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace korva::print::test
