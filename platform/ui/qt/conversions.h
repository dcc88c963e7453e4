#pragma once
// What the model's value types become on Qt: texts, colours, fonts, keys and modifiers.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "platform/ui/types.h"

class QKeyEvent;

namespace korva::qt {

inline QString ToQ(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string FromQ(const QString& text) { return text.toStdString(); }

// A caption without its accelerator marks ("F&echamento" reads "Fechamento"; "&&" is "&").
QString WithoutAccelerator(const QString& caption);

// A plain colour (0x00BBGGRR); system colours come from the palette.
QColor ToQColor(TColor color, const QPalette& palette);
bool IsSystemColor(TColor color);

// The house font for a model font: the desktop's sans-serif face at the model's size plus one
// point (the original's 8-point "MS Sans Serif" reads as a 9-point face here), with its styles.
QFont ToQFont(const TFont& font);

// The key and modifiers of a Qt key event as the model counts them (VK_ codes); 0 for a key the
// model has no code for (most punctuation: its character is what it gives).
Word VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);
// The character the key types, as the model's key-press handlers take it: printable ASCII and
// the Latin-1 letters and signs ("ç" as the byte 0xE7), Enter '\r', Esc '\x1b', Backspace '\b';
// 0 for none, for a character beyond Latin-1 (the widget types it as it is) and with Ctrl or Alt
// held.
char CharacterOf(const QKeyEvent& event);

}  // namespace korva::qt
