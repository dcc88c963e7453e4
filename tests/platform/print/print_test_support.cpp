/*
 * Gives the print tests their file reading and writing, golden comparison and PDF text extraction.
 * ExpectMatchesGolden() is built on ReadFile() and WriteFile(), while PdfText() and PdfWords() run
 * pdftotext and read its output. FindWord() then picks a word from the list PdfWords() returns, so
 * that a test can check its position.
 */
#include "print_test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/test_paths.h"

namespace korva::print::test {

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened gives an empty string, which ExpectMatchesGolden() relies on to
  // notice a missing golden file.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
  const std::string path = korva::test::SourceDir() + "/tests/platform/print/golden/" + name;
  const char* update = std::getenv("KORVA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    WriteFile(path, actual);
    return;
  }
  const std::string expected = ReadFile(path);
  // An empty golden file counts as missing. The ASSERT leaves this helper only; the calling test
  // goes on.
  ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
  EXPECT_EQ(expected, actual) << "differs from " << path;
}

std::string PdfText(const std::string& path) {
  const auto result = korva::test::RunProcess({"/usr/bin/pdftotext", "-layout", path, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return result.output;
}

std::vector<PdfWord> PdfWords(const std::string& path) {
  const auto result = korva::test::RunProcess({"/usr/bin/pdftotext", "-bbox", path, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // pdftotext gives boxes in points, 72 to the inch: 595 points become about 209.9 mm.
  constexpr double kMmPerPt = 25.4 / 72.0;
  std::vector<PdfWord> words;
  int page = 0;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    // The page tag comes before its words, so the count is already 1 when the first word is read.
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (!std::regex_search(line, m, word)) continue;
    std::string text = m[5];
    for (const auto& [entity, character] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                            {"&apos;", "'"}})
      for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), character);
    words.push_back({page, text, std::stod(m[1]) * kMmPerPt, std::stod(m[2]) * kMmPerPt, std::stod(m[3]) * kMmPerPt,
                     std::stod(m[4]) * kMmPerPt});
  }
  return words;
}

PdfWord FindWord(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return w;
  // Page 0 also marks a word that was not found, since real pages start at 1.
  return {};
}

}  // namespace korva::print::test
