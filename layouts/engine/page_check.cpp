#include "layouts/engine/page_check.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

void VerificaPagina::operator()() {
  const bool blockFull = itemLines >= rule_.capacity - reserve && noteLines > rule_.capacity;
  const bool servicesFull = rule_.serviceLastLine != 0 && serviceLine > rule_.serviceLastLine;
  if (blockFull || servicesFull) {
    carry = true;
    if (rule_.lineBeforeCarryOut) ++line;
    PrintText(printer_, line, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", carried), kStandard);
    if (pagesRemaining != 0) {
      leavePage_();
      printer_.Novapagina();
      if (rule_.serviceRestartLine != 0) serviceLine = rule_.serviceRestartLine;
      head_();
      line = rule_.restartLine;
      --pagesRemaining;
      itemLines = 0;
    }
  }
  if (carry && carried > 0) {
    PrintText(printer_, line, rule_.carryInColumn, rule_.carryInText + FormatFloat("###,###,##0.00", carried),
              kStandard);
    reserve = 1;
    carry = false;
    ++line;
    if (rule_.serviceLastLine != 0) ++serviceLine;
  }
}

void VerificaPagina::ItemDescription(const std::string& description, int column, int length, int maxPieces) {
  const std::string text = JuntaLinhas(RetiraAcentos(description));
  PrintText(printer_, line, column, Copy(text, 1, length), kStandard);
  for (int piece = 1; piece < maxPieces && piece * length < Length(text); ++piece) {
    ++line;
    ++itemLines;
    ++noteLines;
    (*this)();
    PrintText(printer_, line, column, Copy(text, piece * length + 1, length), kStandard);
  }
}

void VerificaPagina::ItemObservation(const std::string& text, int column, FontSet font) {
  ++line;
  if (text.empty()) return;
  ++itemLines;
  (*this)();
  PrintText(printer_, line, column, Copy(text, 1, 55), font);
  ++line;
  if (Length(text) <= 55) return;
  ++itemLines;
  (*this)();
  PrintText(printer_, line, column, Copy(text, 56, 100), font);
  ++line;
}

}  // namespace korva::layouts
