#include "platform/ui/qt/conversions.h"

#include <QKeyEvent>

namespace korva::qt {

QString WithoutAccelerator(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      plain += caption[i];
    } else if (caption[i] != '&') {
      plain += caption[i];
    }
  }
  return plain;
}

bool IsSystemColor(TColor color) { return (static_cast<uint32_t>(color) & 0x80000000u) != 0; }

QColor ToQColor(TColor color, const QPalette& palette) {
  if (color == clNone || color == clDefault) return QColor();
  if (IsSystemColor(color)) {
    switch (color) {
      case clWindow: return palette.color(QPalette::Base);
      case clWindowText:
      case clBtnText:
      case clMenuText:
      case clCaptionText: return palette.color(QPalette::WindowText);
      case clHighlight: return palette.color(QPalette::Highlight);
      case clHighlightText: return palette.color(QPalette::HighlightedText);
      case clGrayText:
      case clInactiveCaptionText: return palette.color(QPalette::Disabled, QPalette::WindowText);
      case clInfoBk: return palette.color(QPalette::ToolTipBase);
      case clInfoText: return palette.color(QPalette::ToolTipText);
      case clBtnShadow:
      case cl3DDkShadow: return palette.color(QPalette::Dark);
      case clBtnHighlight:
      case cl3DLight: return palette.color(QPalette::Light);
      case clActiveCaption: return palette.color(QPalette::Highlight);
      default: return palette.color(QPalette::Window);
    }
  }
  const auto value = static_cast<uint32_t>(color);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
  QFont qfont;
  qfont.setPointSize(std::max(7, font.Size + 1));
  qfont.setBold(font.Style.Contains(fsBold));
  qfont.setItalic(font.Style.Contains(fsItalic));
  qfont.setUnderline(font.Style.Contains(fsUnderline));
  qfont.setStrikeOut(font.Style.Contains(fsStrikeOut));
  return qfont;
}

Word VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Word>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // The punctuation keys of the original's keyboard codes.
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    default: return 0;
  }
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  return shift;
}

char CharacterOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return '\x1b';
    case Qt::Key_Backspace: return '\b';
    default: break;
  }
  const QString text = event.text();
  if (text.size() != 1) return 0;
  const char16_t c = text[0].unicode();
  if (c < 32 || c == 127 || (c > 127 && c < 0xA0) || c > 0xFF) return 0;
  return static_cast<char>(c);
}

}  // namespace korva::qt
