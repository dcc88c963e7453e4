#pragma once
// Placements: a value printed at a line and column of a pre-printed form, in the page's standard
// font or in a font set of the print component. A layout's blocks are tables of placements; the
// engines print them with the note (and item) being printed.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/dataset.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

using print::Fonte;
using print::FontSet;

// The page's standard font: the text goes through Imp; any other set through ImpF.
inline const FontSet kStandard{};

// The note number as the form prints it.
struct PrintedNumber {
  std::string text;
  FontSet font;
};

// What a note's placements are read from: the note row, the item row being printed (item
// columns only) and the note's number in its printed form.
struct NoteContext {
  const data::DataSet& note;
  const data::DataSet* item = nullptr;
  PrintedNumber number;
};

// What a placement prints and how the text is shaped: a column of the row (through a number
// mask, or as the field's text), a fixed text, the note number, or a value a layout computes;
// then cut to a length, then right-aligned to a width (never cut by that).
class Value {
 public:
  using Compute = std::string (*)(const NoteContext& context);

  static Value Field(std::string fieldName);
  static Value Text(std::string text);
  static Value NoteNumber();
  static Value Derived(Compute compute);

  // A FormatFloat mask; a Null column prints as 0 through it.
  Value Mask(std::string mask) const;
  // The first `length` characters.
  Value Cut(int length) const;
  // Blanks in front up to `width` (PreencheEsquerda); a longer text stays whole.
  Value Width(int width) const;
  // Nothing is printed while the column is Null.
  Value WhenNotNull() const;
  // Nothing is printed while the column is 0 (or Null).
  Value WhenNotZero() const;
  // Accents removed (RetiraAcentos), after the cut.
  Value WithoutAccents() const;

  // The text for the row, nullopt when nothing is printed.
  std::optional<std::string> Render(const NoteContext& context, const data::DataSet& row) const;
  bool IsNoteNumber() const { return kind_ == Kind::NoteNumber; }

 private:
  enum class Kind { Field, Text, NoteNumber, Derived };
  Value(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  Kind kind_;
  std::string name_;  // the column, or the fixed text
  Compute compute_ = nullptr;
  std::string mask_;
  int cut_ = 0;
  int width_ = 0;
  bool whenNotNull_ = false;
  bool whenNotZero_ = false;
  bool withoutAccents_ = false;
};

struct Placement {
  int line;
  int column;
  FontSet font;  // ignored for the note number, which prints in its own font
  Value value;
};

// A placement on the current line (item rows).
struct LineColumn {
  int column;
  FontSet font;
  Value value;
};

// A run of asterisks that voids an empty box of a page that continues on the next form.
struct Fill {
  int line;
  int column;
  int count;
};

// Asterisk runs given row by row: the line, then pairs of column and run length.
std::vector<Fill> FillRows(std::initializer_list<std::initializer_list<int>> rows);

// Blanks in front of the text up to the width; a text as long or longer comes back unchanged.
std::string PreencheEsquerda(const std::string& text, int width);

// Places a text in the standard font (Imp) or a font set (ImpF).
void PrintText(print::TRDprint& printer, int line, int column, const std::string& text, FontSet font);

// Prints placements with values read from `row` (the note for head and foot blocks).
void PrintPlacements(print::TRDprint& printer, const std::vector<Placement>& placements, const NoteContext& context,
                     const data::DataSet& row);
// Prints line columns on `line` with values read from `row`.
void PrintLine(print::TRDprint& printer, int line, const std::vector<LineColumn>& columns, const NoteContext& context,
               const data::DataSet& row);
void PrintFill(print::TRDprint& printer, const std::vector<Fill>& fill);

}  // namespace korva::layouts
