/*
 * Lays out long texts for printed forms in three ways that do not call one another.
 * QuebraTextoEmLinhas fills each line with as many of the units from Units as fit and returns the
 * lines; the two printing functions send text straight to the printer and move the caller's line.
 */
#include "layouts/outbound_invoice/text_lines.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "platform/base/text.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {
namespace {

// The text as units that are never broken: words, and quoted passages with what touches them.
// Each unit keeps the blank (or tab) that followed it as its separator.
struct Unit {
  std::string text;
  std::string separator;
};

// A quote opens anywhere, even inside a word, and only the same character closes it, so an
// apostrophe without a partner makes the rest of the text one unit.
std::vector<Unit> Units(const std::string& text) {
  std::vector<Unit> units;
  Unit current;
  char quote = 0;
  for (char ch : text) {
    if (quote != 0) {
      current.text += ch;
      if (ch == quote) quote = 0;
    } else if (ch == ' ' || ch == '\t') {
      if (current.text.empty() && !units.empty()) {
        units.back().separator += ch;
      } else {
        // A leading blank makes an empty unit; QuebraTextoEmLinhas drops its separator, so leading
        // blanks vanish.
        current.separator = std::string(1, ch);
        units.push_back(current);
        current = Unit{};
      }
    } else {
      if (ch == '\'' || ch == '"') quote = ch;
      current.text += ch;
    }
  }
  if (!current.text.empty()) units.push_back(current);
  return units;
}

}  // namespace

std::vector<std::string> QuebraTextoEmLinhas(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::string pending;  // the separators after the line's last unit
  for (const Unit& unit : Units(JuntaLinhas(text))) {
    // With width 10, "abcd efghi" fits as 4 + 1 + 5; a following "jk" would need 13 and opens a
    // new line.
    if (!line.empty() && Length(line) + Length(pending) + Length(unit.text) > width) {
      lines.push_back(line);
      line.clear();
      pending.clear();
    }
    line += (line.empty() ? std::string() : pending) + unit.text;
    pending = unit.separator;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void ImprimeTextoEmPartes(print::TRDprint& printer, const std::string& text, int& line,
                          const std::vector<TextPiece>& pieces) {
  const std::string joined = JuntaLinhas(text);
  for (const TextPiece& piece : pieces) {
    const std::string part = Copy(joined, piece.start, piece.length);
    if (part.empty()) continue;
    printer.Imp(line, piece.column, part);
    ++line;
  }
}

void ImprimeTextoEmLinhas(print::TRDprint& printer, const std::string& text, int& line, int column) {
  std::string rest = RetiraAcentos(text);
  std::erase(rest, '\n');
  for (size_t cr = rest.find('\r'); cr != std::string::npos; cr = rest.find('\r')) {
    printer.Imp(line, column, rest.substr(0, cr));
    ++line;
    rest.erase(0, cr + 1);
  }
  printer.Imp(line, column, rest);
}

}  // namespace korva::layouts
