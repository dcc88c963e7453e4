#include "platform/print/escp.h"

#include <algorithm>
#include <cmath>

namespace korva::print {
namespace {

constexpr char ESC = 0x1B;

// The printer's current character style; only changes are sent.
class StyleState {
 public:
  void Apply(std::string& out, const Placement& p) {
    const Pitch& pitch = p.pitch;
    if (pitch.base != base_) {
      out += ESC;
      out += pitch.base == Pitch::Pica10 ? 'P' : pitch.base == Pitch::Elite12 ? 'M' : 'g';
      base_ = pitch.base;
    }
    Switch(out, condensed_, pitch.condensed, "\x0F", "\x12");
    Switch(out, expanded_, pitch.expanded, "\x1BW\x01", "\x1BW\x00");
    Switch(out, bold_, p.fonts.Has(Fonte::negrito), "\x1B" "E", "\x1B" "F");
    Switch(out, italic_, p.fonts.Has(Fonte::italico), "\x1B" "4", "\x1B" "5");
    Switch(out, underline_, p.fonts.Has(Fonte::sublinhado), "\x1B-\x01", "\x1B-\x00");
  }

 private:
  template <size_t N, size_t M>
  static void Switch(std::string& out, bool& current, bool wanted, const char (&on)[N], const char (&off)[M]) {
    if (current == wanted) return;
    // The literals may hold NUL bytes: append by length, not up to the first NUL.
    if (wanted) {
      out.append(on, N - 1);
    } else {
      out.append(off, M - 1);
    }
    current = wanted;
  }
  Pitch::Base base_ = Pitch::Pica10;
  bool condensed_ = false, expanded_ = false, bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace

std::string EncodeEscP(const TextJob& job, Acentuacao codePage) {
  std::string out;
  out += ESC;
  out += '@';
  StyleState style;
  int spacing = 0, formLength = 0;
  for (const TextPage& page : job.pages) {
    const int lpi = static_cast<int>(page.linesPerInch);
    if (lpi != spacing || page.lines != formLength) {
      out += ESC;
      out += lpi == 8 ? '0' : '2';
      out += ESC;
      out += 'C';
      out += static_cast<char>(std::clamp(page.lines, 1, 127));
      spacing = lpi;
      formLength = page.lines;
    }
    std::vector<const Placement*> printed = page.Printed();
    std::stable_sort(printed.begin(), printed.end(),
                     [](const Placement* a, const Placement* b) { return a->line < b->line; });
    int line = 1;
    for (const Placement* p : printed) {
      for (; line < p->line; ++line) out += "\r\n";
      style.Apply(out, *p);
      const int position = static_cast<int>(std::lround(job.ColumnInches(p->column) * 60));
      out += ESC;
      out += '$';
      out += static_cast<char>(position % 256);
      out += static_cast<char>(position / 256);
      out += ToPrinterCodePage(p->text, codePage);
    }
    out += "\r\f";
  }
  out += ESC;
  out += '@';
  return out;
}

}  // namespace korva::print
