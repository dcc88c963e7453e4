#include "support/printed_forms.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// A printed placement of the dump: `line L col C [fonts] P cpi "text"`, then what was cut of it.
bool ReadPlacement(const std::string& row, PrintedText& text) {
  static const std::regex kPlacement(R"(^line (-?\d+) col (\d+) \[[^\]]*\] ([\d.]+) cpi ")");
  std::smatch match;
  if (!std::regex_search(row, match, kPlacement)) return false;
  text.line = std::stoi(match[1]);
  text.column = std::stoi(match[2]);
  text.cpi = std::stod(match[3]);
  std::string rest = row.substr(static_cast<size_t>(match.length(0)));
  const size_t cut = rest.rfind("\" cut \"");
  text.text = cut != std::string::npos ? rest.substr(0, cut) : rest.substr(0, rest.rfind('"'));
  return true;
}

void ReadDump(const fs::path& path, PrintedForms& forms) {
  static const std::regex kPage(
      R"(^=== page (\d+) of \d+: (\d+) lines x (\d+) columns, .* standard ([\d.]+) cpi ===$)");
  std::istringstream rows(ReadFile(path));
  for (std::string row; std::getline(rows, row);) {
    std::smatch match;
    if (std::regex_match(row, match, kPage)) {
      forms.pages.push_back({path.filename().string(), std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                             std::stod(match[4]), {}});
      continue;
    }
    PrintedText text;
    if (!forms.pages.empty() && ReadPlacement(row, text)) forms.pages.back().texts.push_back(text);
  }
}

struct Ink {
  const PrintedText* text;
  double start, end;
};

}  // namespace

std::string NormalizedValue(const std::string& value) { return UpperCase(RemoveAccents(value)); }

std::string PrintedForms::Normalized() const {
  std::string all;
  for (const PrintedPage& page : pages)
    for (const PrintedText& text : page.texts) all += text.text + "\n";
  for (const std::string& raw : rawFiles) all += Cp1252ToUtf8(raw) + "\n";
  return NormalizedValue(all);
}

PrintedForms ReadPrintedForms(const std::string& folder) {
  PrintedForms forms;
  if (!fs::is_directory(folder)) return forms;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    if (file.extension() == ".txt") ReadDump(file, forms);
    if (file.extension() == ".prn") forms.rawFiles.push_back(ReadFile(file));
  }
  return forms;
}

std::vector<std::string> Overlaps(const PrintedForms& forms) {
  // A character may reach this far into the next text's room: the printer addresses a line in
  // sixtieths of an inch; positions compare to a thousandth of an inch.
  constexpr double kSlack = 1.0 / 60 + 1e-3;
  std::vector<std::string> overlaps;
  for (const PrintedPage& page : forms.pages) {
    std::vector<Ink> inks;
    for (const PrintedText& text : page.texts) {
      const size_t blanks = text.text.find_first_not_of(' ');
      if (blanks == std::string::npos) continue;
      const double at = (text.column - 1) / page.standardCpi;
      inks.push_back({&text, at + static_cast<double>(blanks) / text.cpi,
                      at + static_cast<double>(Characters(text.text).size()) / text.cpi});
    }
    for (size_t i = 0; i < inks.size(); ++i) {
      for (size_t j = i + 1; j < inks.size(); ++j) {
        const Ink& a = inks[i];
        const Ink& b = inks[j];
        if (a.text->line != b.text->line) continue;
        if (a.start < b.end - kSlack && b.start < a.end - kSlack)
          overlaps.push_back(fmt::format("{} page {} line {}: col {} \"{}\" over col {} \"{}\"", page.file, page.number,
                                         a.text->line, a.text->column, a.text->text, b.text->column, b.text->text));
      }
    }
  }
  return overlaps;
}

}  // namespace korva::test
