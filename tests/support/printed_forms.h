#pragma once
// What korva-host run printed into its output folder, read back: the text-page jobs from the
// character-grid dumps it writes beside their PDFs (each page's standard pitch and each printed
// text with its place and pitch), and the raw data a layout sent to a printer port.
#include <string>
#include <vector>

namespace korva::test {

struct PrintedText {
  int line = 0;
  int column = 0;
  double cpi = 10;
  std::string text;  // what prints of it
};

struct PrintedPage {
  std::string file;     // the dump it was read from
  int number = 0;       // 1-based within its job
  int lines = 0;        // the page's size as its job set it
  int columns = 0;
  double standardCpi = 10;
  std::vector<PrintedText> texts;  // the printed ones, dropped texts left out
};

struct PrintedForms {
  std::vector<PrintedPage> pages;
  std::vector<std::string> rawFiles;  // the contents of each PORT.prn, in the file's code page

  // Everything printed, texts and raw files, as one text with accents removed and in capitals,
  // so that a value from the database is found whatever case and accents a form prints it in.
  std::string Normalized() const;
};

PrintedForms ReadPrintedForms(const std::string& folder);

// `value` with accents removed and in capitals, as Normalized() compares.
std::string NormalizedValue(const std::string& value);

// Each pair of texts of a line whose printed characters lie over one another (positions in
// inches, each text at its own pitch, its leading blanks leaving no mark), as "file page N line L:
// col A "…" over col B "…"".
std::vector<std::string> Overlaps(const PrintedForms& forms);

}  // namespace korva::test
