/*
 * Turns the control model's colours, keys, shortcuts, font styles and modal results into text, and
 * reads colours and shortcuts back. Two tables drive both directions, so one row serves writing
 * and reading alike; names are looked up by a plain scan, and what has no row falls to the
 * computed forms. Reading raises EConvertError for text it cannot place. Writing does not fail
 * that way: an unnamed colour becomes hex, an unnamed modal result its number, and a shortcut
 * whose key has no name an empty string.
 */
#include "platform/ui/types.h"

#include <cstdio>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

// A named colour needs a row here to be written or read by name; without one it is written as hex
// and its name is refused.
const std::pair<TColor, const char*> kColorNames[] = {
    {clBlack, "clBlack"},       {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},       {clOlive, "clOlive"},
    {clNavy, "clNavy"},         {clPurple, "clPurple"},
    {clTeal, "clTeal"},         {clGray, "clGray"},
    {clSilver, "clSilver"},     {clRed, "clRed"},
    {clLime, "clLime"},         {clYellow, "clYellow"},
    {clBlue, "clBlue"},         {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},         {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},       {clMedGray, "clMedGray"},
    {clNone, "clNone"},         {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},         {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},   {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},   {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
};

const std::pair<Word, const char*> kKeyNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"},     {VK_ESCAPE, "Esc"},  {VK_RETURN, "Enter"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},  {VK_END, "End"},
    {VK_HOME, "Home"}, {VK_LEFT, "Left"},   {VK_UP, "Up"},       {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"}, {VK_INSERT, "Ins"},  {VK_DELETE, "Del"},
};

// An empty result means the key has no name, which ShortCutToText relies on.
std::string KeyName(Word key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return name;
  }
  // The function-key codes are consecutive, so the offset gives the number: 0x72 - 0x70 + 1 is 3,
  // "F3".
  if (key >= VK_F1 && key <= VK_F12) {
    std::string name = "F";
    name += std::to_string(key - VK_F1 + 1);
    return name;
  }
  // For digits and capital letters the key code is the character itself.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  return "";
}

// Returns false for an unknown name and then leaves `key` untouched.
bool KeyFromName(const std::string& name, Word& key) {
  for (const auto& [code, text] : kKeyNames) {
    if (SameText(name, text)) {
      key = code;
      return true;
    }
  }
  // A second spelling for reading only; KeyName writes this key as "Enter".
  if (SameText(name, "Return")) {
    key = VK_RETURN;
    return true;
  }
  if (name.size() == 1) {
    char c = name[0];
    // Key codes match the capital letters, so "s" must be raised to "S" (0x53) first.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      key = static_cast<Word>(c);
      return true;
    }
  }
  // A lone "F" has already been taken as the letter above. "F10" gives 0x70 + 10 - 1 = 0x79, while
  // "F0" and "F13" are refused.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') && IsDigits(name.substr(1))) {
    int n = std::stoi(name.substr(1));
    if (n >= 1 && n <= 12) {
      key = static_cast<Word>(VK_F1 + n - 1);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ColorToString(TColor color) {
  for (const auto& [value, name] : kColorNames) {
    if (value == color) return name;
  }
  // A dollar sign, eight digits and the terminator take 10 of the 16 bytes; 6956042 becomes
  // "$006A240A".
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(color));
  return buffer;
}

TColor StringToColor(const std::string& text) {
  for (const auto& [value, name] : kColorNames) {
    if (SameText(text, name)) return value;
  }
  std::string t = Trim(text);
  // std::stoll reports text without digits, or a number too large for it, by exceptions derived
  // from std::logic_error. They are swallowed so that callers see the one EConvertError below,
  // with the text as given.
  try {
    size_t used = 0;
    // Wider than TColor because system colours exceed a signed 32-bit number: "$80000005" is read
    // as 2147483653, and the cast turns it back into clWindow.
    long long value = 0;
    if (!t.empty() && t[0] == '$') {
      value = std::stoll(t.substr(1), &used, 16);
      // `used` counts from after the dollar sign, so the sign is added before the comparison with
      // the whole length.
      ++used;
    } else {
      value = std::stoll(t, &used, 10);
    }
    // Trailing characters are refused: "12x" uses 2 of 3 characters and falls through to the
    // error.
    if (used == t.size()) return static_cast<TColor>(value);
  } catch (const std::logic_error&) {
  }
  throw EConvertError("'" + text + "' is not a valid color value");
}

// The words come in a fixed order, whatever order the set was built in.
std::string FontStyleText(const TFontStyles& style) {
  std::string out;
  auto add = [&out](const char* word) {
    if (!out.empty()) out += ' ';
    out += word;
  };
  if (style.Contains(fsBold)) add("bold");
  if (style.Contains(fsItalic)) add("italic");
  if (style.Contains(fsUnderline)) add("underline");
  if (style.Contains(fsStrikeOut)) add("strikeout");
  return out;
}

// The mask keeps the key clear of the modifier bits: Ctrl with "S" gives 0x4000 | 0x53 = 0x4053.
// Mouse-button and double-click flags in `shift` are ignored.
TShortCut ShortCut(Word key, TShiftState shift) {
  TShortCut result = key & 0xFF;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

TShortCut TextToShortCut(const std::string& text) {
  TShortCut modifiers = 0;
  std::string rest = Trim(text);
  // Strips one modifier per pass, so they may come in any order, and a repeated one sets the same
  // bit again.
  for (;;) {
    if (StartsText("Shift+", rest)) {
      modifiers |= scShift;
      rest = rest.substr(6);
    } else if (StartsText("Ctrl+", rest)) {
      modifiers |= scCtrl;
      rest = rest.substr(5);
    } else if (StartsText("Alt+", rest)) {
      modifiers |= scAlt;
      rest = rest.substr(4);
    } else {
      break;
    }
  }
  // What is left must be exactly one key name; "Ctrl+" alone leaves nothing and raises.
  // "Alt+Enter" gives 0x8000 | 0x0D = 0x800D.
  Word key = 0;
  if (!KeyFromName(rest, key)) throw EConvertError("'" + text + "' is not a valid shortcut");
  return static_cast<TShortCut>(modifiers | key);
}

// Modifiers are written in the order Shift, Ctrl, Alt, so "Ctrl+Shift+S" comes back as
// "Shift+Ctrl+S".
std::string ShortCutToText(TShortCut shortCut) {
  if (shortCut == scNone) return "";
  std::string name = KeyName(shortCut & 0xFF);
  if (name.empty()) return "";
  std::string prefix;
  if (shortCut & scShift) prefix += "Shift+";
  if (shortCut & scCtrl) prefix += "Ctrl+";
  if (shortCut & scAlt) prefix += "Alt+";
  return prefix + name;
}

std::string ModalResultName(TModalResult result) {
  switch (result) {
    case mrNone: return "None";
    case mrOk: return "OK";
    case mrCancel: return "Cancel";
    case mrAbort: return "Abort";
    case mrRetry: return "Retry";
    case mrIgnore: return "Ignore";
    case mrYes: return "Yes";
    case mrNo: return "No";
    case mrAll: return "All";
    case mrNoToAll: return "NoToAll";
    case mrYesToAll: return "YesToAll";
    // Results without a case keep their number, so mrClose gives "11".
    default: return std::to_string(result);
  }
}

}  // namespace korva
