/*
 * Works out in inches where each placed text starts and how much of it prints, then lists the
 * outcome for dumps and notes. FitOnPaper and SeparateFields only mark or cut placements and leave
 * them in the page's list, so Printed, Dropped, OffPaperNotes and the dump read the same flags
 * afterwards. SeparateFields ignores texts already dropped, so the off-paper ones have to be
 * marked before it runs; otherwise a text past the edge could cut one that prints.
 */
#include "platform/print/text_job.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace korva::print {

// Names come out in the table's order, not by bit value: bits 65 (1 + 64) give "negrito+comp17".
// Bits the table does not name add nothing, so a set holding only such bits also reads "padrao".
std::string FontSet::Describe() const {
  static const std::pair<Fonte, const char*> kNames[] = {
      {Fonte::negrito, "negrito"}, {Fonte::italico, "italico"}, {Fonte::sublinhado, "sublinhado"},
      {Fonte::expandido, "expandido"}, {Fonte::normal, "normal"}, {Fonte::comp12, "comp12"},
      {Fonte::comp15, "comp15"}, {Fonte::comp17, "comp17"}, {Fonte::comp20, "comp20"}};
  std::string out;
  for (const auto& [member, name] : kNames) {
    if (!Has(member)) continue;
    if (!out.empty()) out += "+";
    out += name;
  }
  return out.empty() ? "padrao" : out;
}

// Condensing applies to the two wider bases only; Micron15 ignores the flag. Halving comes last,
// so condensed pica expanded is 120 / 7 / 2 = 8.57 cpi.
double Pitch::Cpi() const {
  double cpi = 10;
  switch (base) {
    case Pica10: cpi = condensed ? 120.0 / 7.0 : 10; break;
    case Elite12: cpi = condensed ? 20 : 12; break;
    case Micron15: cpi = 15; break;
  }
  return expanded ? cpi / 2 : cpi;
}

Pitch PitchOf(FonteTamanho size) {
  switch (size) {
    case FonteTamanho::S05cpp: return Pitch{Pitch::Pica10, false, true};
    case FonteTamanho::S10cpp: return Pitch{Pitch::Pica10, false, false};
    case FonteTamanho::S12cpp: return Pitch{Pitch::Elite12, false, false};
    case FonteTamanho::S15cpp: return Pitch{Pitch::Micron15, false, false};
    case FonteTamanho::S17cpp: return Pitch{Pitch::Pica10, true, false};
    case FonteTamanho::S20cpp: return Pitch{Pitch::Elite12, true, false};
  }
  // Reached only by a value outside the enum; the default Pitch is plain pica, 10 cpi.
  return Pitch{};
}

// The order of the tests is the precedence: `normal` comes after the compressed members, so
// comp17+normal stays at 17.14 cpi.
Pitch PitchOf(FontSet fonts, FonteTamanho standard) {
  Pitch pitch;
  if (fonts.Has(Fonte::comp20)) {
    pitch = Pitch{Pitch::Elite12, true, false};
  } else if (fonts.Has(Fonte::comp17)) {
    pitch = Pitch{Pitch::Pica10, true, false};
  } else if (fonts.Has(Fonte::comp15)) {
    pitch = Pitch{Pitch::Micron15, false, false};
  } else if (fonts.Has(Fonte::comp12)) {
    pitch = Pitch{Pitch::Elite12, false, false};
  } else if (fonts.Has(Fonte::normal)) {
    pitch = Pitch{Pitch::Pica10, false, false};
  } else {
    pitch = PitchOf(standard);
  }
  // The flag is set, never toggled: a standard size of S05cpp is expanded already, so adding
  // `expandido` to it still gives 5 cpi, not 2.5.
  if (fonts.Has(Fonte::expandido)) pitch.expanded = true;
  return pitch;
}

// The pointers lead into `placements` and last only until that vector grows or is replaced.
std::vector<const Placement*> TextPage::Printed() const {
  std::vector<const Placement*> out;
  for (const Placement& p : placements) {
    if (!p.dropped) out.push_back(&p);
  }
  return out;
}

std::vector<const Placement*> TextPage::Dropped() const {
  std::vector<const Placement*> out;
  for (const Placement& p : placements) {
    if (p.dropped) out.push_back(&p);
  }
  return out;
}

double PaperInches(int columns) { return columns / PitchOf(FonteTamanho::S10cpp).Cpi(); }

namespace {

// Positions compare to a thousandth of an inch, well below a printer's dot.
constexpr double kInchTolerance = 1e-3;
// A character may reach this far into the room of the next text: the printer addresses the line
// in sixtieths of an inch, and the right side of a character's cell is blank.
constexpr double kCellSlack = 1.0 / 60;

// How many characters at `pitch` fit in `inches`.
size_t CharactersIn(double inches, const Pitch& pitch) {
  // The slack also absorbs rounding just below a whole number. At 17.14 cpi, 0.4 in holds 6.86
  // characters, 7.14 with the slack, so 7 are kept. The test for zero or less keeps a negative
  // width from being cast to an unsigned count.
  return inches <= 0 ? 0 : static_cast<size_t>((inches + kCellSlack) * pitch.Cpi());
}

bool PrintsSomething(const Placement& placement) {
  return !placement.dropped && placement.text.find_first_not_of(' ') != std::string::npos;
}

// Keeps the first `count` characters of the placement's text; the rest is cut for `reason`.
void CutAfter(Placement& placement, size_t count, const std::string& reason) {
  const std::vector<std::string> characters = Characters(placement.text);
  // A text that fits is left untouched, so an empty `cut` means that nothing was cut.
  if (count >= characters.size()) return;
  std::string kept, cut;
  for (size_t i = 0; i < characters.size(); ++i) (i < count ? kept : cut) += characters[i];
  placement.text = std::move(kept);
  placement.cut = std::move(cut);
  placement.cutReason = reason;
}

}  // namespace

void FitOnPaper(const TextJob& job, double paperInches, Placement& placement) {
  // Only the start is tested, and the tolerance leans towards dropping. On 8 in paper at 10 cpi,
  // column 80 starts at 7.9 in and stays; column 81 starts at 8.0 in and is dropped, even if
  // rounding puts it a hair lower.
  if (job.ColumnInches(placement.column) + kInchTolerance < paperInches) return;
  placement.dropped = true;
  placement.offPaper = true;
  placement.droppedReason = fmt::format("column {} past the paper's edge at {:.4g} in", placement.column, paperInches);
}

void SeparateFields(const TextJob& job, TextPage& page) {
  // Where each text's ink starts: its column, past its leading blanks (a right-aligned value's
  // blanks print nothing, so another text may run over them).
  const auto inkStart = [&job](const Placement& p) {
    // Always finds a character, since only texts that pass PrintsSomething are measured.
    const size_t blanks = p.text.find_first_not_of(' ');
    return job.ColumnInches(p.column) + static_cast<double>(blanks) / p.pitch.Cpi();
  };
  // Indexes are gathered in placement order, so within a line a higher position means a text
  // placed later.
  std::map<int, std::vector<size_t>> lines;
  for (size_t i = 0; i < page.placements.size(); ++i)
    if (PrintsSomething(page.placements[i])) lines[page.placements[i].line].push_back(i);
  for (auto& [line, indexes] : lines) {
    // All starts are taken before anything is cut or dropped, so the result does not depend on the
    // order in which the texts are handled. A text dropped in this loop keeps its entry, which
    // does no harm: the later text covering it starts within the tolerance of the same place.
    std::vector<double> inks;
    for (const size_t index : indexes) inks.push_back(inkStart(page.placements[index]));
    for (size_t i = 0; i < indexes.size(); ++i) {
      Placement& placement = page.placements[indexes[i]];
      std::optional<size_t> next;
      bool covered = false;
      for (size_t j = 0; j < indexes.size(); ++j) {
        if (j == i) continue;
        if (std::abs(inks[j] - inks[i]) <= kInchTolerance) {
          // Only a later text covers this one; of three at the same place, the last survives.
          covered = covered || j > i;
        } else if (inks[j] > inks[i] && (!next || inks[j] < inks[*next])) {
          next = j;
        }
      }
      if (covered) {
        placement.dropped = true;
        placement.droppedReason = "a later text at the same place prints over it";
      } else if (next) {
        // Room is counted from the column, not from the ink, because leading blanks are part of
        // the text being counted. At 10 cpi, "ABCDEFGH" at column 1 meets "  12" at column 5,
        // whose ink starts at 0.6 in: 6 characters stay and "GH" is cut.
        CutAfter(placement, CharactersIn(inks[*next] - job.ColumnInches(placement.column), placement.pitch),
                 fmt::format("the text at column {} prints there", page.placements[indexes[*next]].column));
      }
    }
  }
}

std::vector<std::string> OffPaperNotes(const TextJob& job) {
  std::vector<std::string> notes;
  for (size_t number = 0; number < job.pages.size(); ++number) {
    for (const Placement& p : job.pages[number].placements) {
      // Texts dropped because another prints over them are left out here; they show up only in the
      // dump.
      if (!p.offPaper) continue;
      const std::string where = fmt::format("page {}, line {}, column {}: ", number + 1, p.line, p.column);
      notes.push_back(where + fmt::format("\"{}\" dropped ({})", p.text, p.droppedReason));
    }
  }
  return notes;
}

namespace {

std::string CpiText(const Pitch& pitch) { return fmt::format("{:.4g} cpi", pitch.Cpi()); }

std::string DumpPage(const TextJob& job, const TextPage& page, int number) {
  std::string out = fmt::format("=== page {} of {}: {} lines x {} columns, {} lpi, standard {} ===\n", number,
                                job.pages.size(), page.lines, page.columns, static_cast<int>(page.linesPerInch),
                                CpiText(job.StandardPitch()));
  // A text printed below the page's last line extends the grid instead of falling outside it.
  int lineCount = page.lines;
  for (const Placement* p : page.Printed()) lineCount = std::max(lineCount, p->line);
  // Row 0 stays unused so that lines index directly; a printed text needs a line and a column of
  // at least 1.
  std::vector<std::vector<std::string>> grid(lineCount + 1);
  for (const Placement* p : page.Printed()) {
    auto& row = grid[p->line];
    const std::vector<std::string> chars = Characters(p->text);
    const size_t end = static_cast<size_t>(p->column - 1) + chars.size();
    if (row.size() < end) row.resize(end);
    for (size_t i = 0; i < chars.size(); ++i) {
      std::string& cell = row[p->column - 1 + i];
      // A blank fills an untouched cell but erases nothing. Cells ignore pitch: 17 characters of
      // comp17 take 17 cells here but about one inch, ten pica columns, on paper, so texts that
      // are apart on paper can overlap in the grid.
      if (chars[i] != " " || cell.empty()) cell = chars[i];
    }
  }
  for (int line = 1; line <= lineCount; ++line) {
    std::string text;
    for (const std::string& ch : grid[line]) text += ch.empty() ? " " : ch;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += fmt::format("{:3}|{}\n", line, text);
  }
  out += "--- placements ---\n";
  for (const Placement& p : page.placements) {
    out += fmt::format("{}line {} col {} [{}] {} \"{}\"", p.dropped ? "DROPPED " : "", p.line, p.column,
                       p.fonts.Describe(), CpiText(p.pitch), p.text);
    if (!p.cut.empty()) out += fmt::format(" cut \"{}\" ({})", p.cut, p.cutReason);
    if (p.dropped) out += " (" + p.droppedReason + ")";
    out += "\n";
  }
  return out;
}

}  // namespace

std::string DumpTextJob(const TextJob& job) {
  std::string out;
  for (size_t i = 0; i < job.pages.size(); ++i) out += DumpPage(job, job.pages[i], static_cast<int>(i + 1));
  return out;
}

}  // namespace korva::print
