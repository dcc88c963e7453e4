#include "platform/print/text_job.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace korva::print {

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
  return Pitch{};
}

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
  if (fonts.Has(Fonte::expandido)) pitch.expanded = true;
  return pitch;
}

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

std::vector<VisibleRun> VisibleRuns(const TextPage& page) {
  const std::vector<const Placement*> printed = page.Printed();
  // The owner of each cell of a line is the last placement written over it.
  std::map<int, std::vector<int>> owners;
  std::vector<std::vector<std::string>> characters;
  characters.reserve(printed.size());
  for (size_t index = 0; index < printed.size(); ++index) {
    const Placement* p = printed[index];
    characters.push_back(Characters(p->text));
    std::vector<int>& row = owners[p->line];
    const size_t end = static_cast<size_t>(p->column - 1) + characters.back().size();
    if (row.size() < end) row.resize(end, -1);
    for (size_t i = 0; i < characters.back().size(); ++i) row[p->column - 1 + i] = static_cast<int>(index);
  }
  std::vector<VisibleRun> runs;
  for (size_t index = 0; index < printed.size(); ++index) {
    const Placement* p = printed[index];
    const std::vector<int>& row = owners[p->line];
    std::optional<VisibleRun> run;
    for (size_t i = 0; i < characters[index].size(); ++i) {
      if (row[p->column - 1 + i] == static_cast<int>(index)) {
        if (!run) run = VisibleRun{p, i, ""};
        run->text += characters[index][i];
      } else if (run) {
        runs.push_back(std::move(*run));
        run.reset();
      }
    }
    if (run) runs.push_back(std::move(*run));
  }
  return runs;
}

namespace {

std::string CpiText(const Pitch& pitch) { return fmt::format("{:.4g} cpi", pitch.Cpi()); }

std::string DumpPage(const TextJob& job, const TextPage& page, int number) {
  std::string out = fmt::format("=== page {} of {}: {} lines x {} columns, {} lpi, standard {} ===\n", number,
                                job.pages.size(), page.lines, page.columns, static_cast<int>(page.linesPerInch),
                                CpiText(job.StandardPitch()));
  int lineCount = page.lines;
  for (const Placement* p : page.Printed()) lineCount = std::max(lineCount, p->line);
  std::vector<std::vector<std::string>> grid(lineCount + 1);
  for (const Placement* p : page.Printed()) {
    auto& row = grid[p->line];
    const std::vector<std::string> chars = Characters(p->text);
    const size_t end = static_cast<size_t>(p->column - 1) + chars.size();
    if (row.size() < end) row.resize(end, " ");
    for (size_t i = 0; i < chars.size(); ++i) row[p->column - 1 + i] = chars[i];
  }
  for (int line = 1; line <= lineCount; ++line) {
    std::string text;
    for (const std::string& ch : grid[line]) text += ch;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += fmt::format("{:3}|{}\n", line, text);
  }
  out += "--- placements ---\n";
  for (const Placement& p : page.placements) {
    out += fmt::format("{}line {} col {} [{}] {} \"{}\"", p.dropped ? "DROPPED " : "", p.line, p.column,
                       p.fonts.Describe(), CpiText(p.pitch), p.text);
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
