#pragma once
// Long texts of the outbound-invoice forms: word-wrapped to the width of their box, cut into the
// layout's fixed pieces, or printed one line a text line.
#include <string>
#include <vector>

namespace korva::print {
class TRDprint;
}

namespace korva::layouts {

// One piece of ImprimeTextoEmPartes: `length` characters of the joined text from `start` (1-based),
// printed at `column`.
struct TextPiece {
  int start;
  int length;
  int column;
};

// ImprimeTextoEmPartes: the text's lines joined into one (JuntaLinhas), then each piece printed
// at `line` and its column, one line down after each; a piece that comes out empty prints
// nothing and keeps the line. Text beyond the last piece is not printed.
void ImprimeTextoEmPartes(print::TRDprint& printer, const std::string& text, int& line,
                          const std::vector<TextPiece>& pieces);

// ImprimeTextoEmLinhas: accents removed and line feeds dropped; every segment ending in a
// carriage return prints at `line` and `column` and moves one line down; the rest after the last
// carriage return (the whole text when there is none) prints on the current line, which stays.
void ImprimeTextoEmLinhas(print::TRDprint& printer, const std::string& text, int& line, int column);

// QuebraTextoEmLinhas: the text's lines joined into one (JuntaLinhas), then wrapped at `width`:
// a line breaks after the last blank or tab that keeps it within the width, a word longer than
// the width stays whole on a line of its own, and a passage between single or double quotes is
// never broken.
std::vector<std::string> QuebraTextoEmLinhas(const std::string& text, int width);

}  // namespace korva::layouts
