#include "support/rendered_text_overlaps.h"

#include <fmt/format.h>

#include "platform/print/text_measure.h"

namespace korva::test {
namespace {

// Where a text's ink lies across the page, in millimetres.
struct Ink {
  const print::PageItem* item;
  double left, right;
};

Ink InkOf(print::TextMeasure& measure, const print::PageItem& item) {
  const double width = measure.WidthMm(item.font, item.text);
  switch (item.alignment) {
    case print::Alignment::Right: return {&item, item.x + item.width - width, item.x + item.width};
    case print::Alignment::Center: return {&item, item.x + (item.width - width) / 2, item.x + (item.width + width) / 2};
    case print::Alignment::Left: break;
  }
  return {&item, item.x, item.x + width};
}

bool SameLine(const print::PageItem& a, const print::PageItem& b) { return a.y < b.y + b.height && b.y < a.y + a.height; }

}  // namespace

std::vector<std::string> RenderedTextOverlaps(const print::RenderedReport& rendered, const TextLimits& limits) {
  // Positions are compared to a tenth of a millimetre, below what a printer shows.
  constexpr double kSlack = 0.1;
  print::TextMeasure measure;
  const double rightEdge =
      limits.rightEdgeMm > 0 ? limits.rightEdgeMm : rendered.page.PageWidthMm() - rendered.page.marginRightMm;
  const double gap = limits.minimumGapMm;
  std::vector<std::string> overlaps;
  for (size_t number = 0; number < rendered.pages.size(); ++number) {
    std::vector<Ink> inks;
    for (const print::PageItem& item : rendered.pages[number].items)
      if (item.kind == print::PageItemKind::Text && !item.text.empty()) inks.push_back(InkOf(measure, item));
    for (size_t i = 0; i < inks.size(); ++i) {
      if (inks[i].right > rightEdge + kSlack)
        overlaps.push_back(fmt::format("page {}: \"{}\" past the right margin", number + 1, inks[i].item->text));
      for (size_t j = i + 1; j < inks.size(); ++j) {
        if (!SameLine(*inks[i].item, *inks[j].item)) continue;
        const bool over = inks[i].left < inks[j].right - kSlack && inks[j].left < inks[i].right - kSlack;
        const bool against = gap > 0 && inks[i].left < inks[j].right + gap - kSlack &&
                             inks[j].left < inks[i].right + gap - kSlack;
        if (over || against)
          overlaps.push_back(fmt::format("page {}: \"{}\" {} \"{}\"", number + 1, inks[i].item->text,
                                         over ? "over" : "against", inks[j].item->text));
      }
    }
  }
  return overlaps;
}

}  // namespace korva::test
