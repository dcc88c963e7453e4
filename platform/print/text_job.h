#pragma once
// The page model of a text-page job (pre-printed continuous forms): pages of lines × columns
// holding the texts placed on them, each with its font set, in the order they were placed.
// The printer bytes, the preview PDF and the test dumps are all made from this model.
#include <initializer_list>
#include <string>
#include <vector>

namespace korva::print {

// Members of the font set of ImpF; the values are the set values the layouts know.
enum class Fonte : unsigned {
  negrito = 1,
  italico = 2,
  sublinhado = 4,
  expandido = 8,
  normal = 16,
  comp12 = 32,
  comp17 = 64,
  comp20 = 128,
  comp15 = 256,
};

class FontSet {
 public:
  FontSet() = default;
  FontSet(Fonte member) : bits_(static_cast<unsigned>(member)) {}
  FontSet(std::initializer_list<Fonte> members) {
    for (Fonte f : members) bits_ |= static_cast<unsigned>(f);
  }
  static FontSet FromBits(unsigned bits) {
    FontSet set;
    set.bits_ = bits;
    return set;
  }
  bool Has(Fonte member) const { return (bits_ & static_cast<unsigned>(member)) != 0; }
  bool Empty() const { return bits_ == 0; }
  unsigned Bits() const { return bits_; }
  bool operator==(const FontSet&) const = default;
  // "comp17+negrito"; "padrao" for the empty set (the job's standard font).
  std::string Describe() const;

 private:
  unsigned bits_ = 0;
};

// Standard character size of a job (characters per inch).
enum class FonteTamanho { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
// Lines per inch.
enum class TamanhoLPP { Seis = 6, Oito = 8 };

// A printer pitch: a base width, optionally condensed (SI) and/or expanded (double width).
struct Pitch {
  enum Base { Pica10, Elite12, Micron15 };
  Base base = Pica10;
  bool condensed = false;
  bool expanded = false;
  // Characters per inch: 10, 12, 15; condensed 17.14 (pica) or 20 (elite); halved when expanded.
  double Cpi() const;
  bool operator==(const Pitch&) const = default;
};

Pitch PitchOf(FonteTamanho size);
// The pitch a text is printed at. The narrowest compressed member wins (comp20, comp17, comp15,
// comp12); `normal` is pica (10 cpi) whatever the job's standard size; a set with neither uses
// the job's standard pitch. `expandido` doubles the width of that pitch (normal+expandido is
// 5 cpi, comp17+expandido 8.57 cpi).
Pitch PitchOf(FontSet fonts, FonteTamanho standard);

// One text as the layout placed it. Line and column count from 1; the column is on the job's
// standard-pitch grid and the characters advance at the text's own pitch.
struct Placement {
  int line = 0;
  int column = 0;
  std::string text;  // UTF-8, no line breaks: what prints of the placed text
  FontSet fonts;     // empty for Imp (the standard font)
  Pitch pitch;
  bool dropped = false;  // nothing of it prints: kept here, never printed
  std::string droppedReason;
  // The end of the placed text that does not print because the next text on its line starts to
  // print there, and that text's column.
  std::string cut;
  std::string cutReason;
  // It was dropped because it lies off the paper: past its edge, or at a line or column the
  // component does not address.
  bool offPaper = false;
};

struct TextPage {
  int lines = 66;
  int columns = 80;
  // The width of the paper: the page's column count in columns of the printer's pica (10 per
  // inch), the measure of a continuous form's width; the standard font only sets the grid that
  // positions are counted on.
  double paperInches = 8;
  TamanhoLPP linesPerInch = TamanhoLPP::Seis;
  std::vector<Placement> placements;

  std::vector<const Placement*> Printed() const;
  std::vector<const Placement*> Dropped() const;
};

// The paper a component's column count stands for, in inches.
double PaperInches(int columns);

struct TextJob {
  FonteTamanho standardSize = FonteTamanho::S10cpp;
  std::vector<TextPage> pages;

  Pitch StandardPitch() const { return PitchOf(standardSize); }
  // The horizontal position (inches from the left edge) of a grid column.
  double ColumnInches(int column) const { return (column - 1) / StandardPitch().Cpi(); }
};

// Sets `placement` on the paper: a text that starts past the paper's edge (`paperInches` wide) is
// dropped. One that starts on the paper prints whole, as far as the printer carries it.
void FitOnPaper(const TextJob& job, double paperInches, Placement& placement);

// No text of a page prints over another: on each line, a text is cut where the next text to its
// right starts to print (its first character that is not a blank: a right-aligned value's blanks
// leave no mark); positions and widths are in inches, each text at its own pitch. Of two texts
// that start to print at the same place the later one prints, the earlier is dropped. Texts that
// print nothing (dropped, empty or blank) take no room.
void SeparateFields(const TextJob& job, TextPage& page);

// The texts of a job that did not print because they lay off the paper, one line each ("page 1,
// line 17, column 200: \"...\" dropped (reason)").
std::vector<std::string> OffPaperNotes(const TextJob& job);

// A character-grid dump of a job for golden files: per page the grid of its lines (each printed
// text written from its column, one character per cell, a later character over an earlier one
// unless it is a blank), then the list of placements in order with their font sets, what was cut
// of them and the dropped ones marked.
std::string DumpTextJob(const TextJob& job);

}  // namespace korva::print
