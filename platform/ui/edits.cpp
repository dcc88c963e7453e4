#include "platform/ui/edits.h"

#include <cctype>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dispatch.h"

namespace korva {

namespace {

bool IsAsciiDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool IsLetter(const std::string& c) {
  if (c.size() > 1) return true;  // accented letters
  return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

std::vector<std::string> SplitLines(const std::string& text) {
  StringList list;
  list.SetText(text);
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

}  // namespace

// --- TCustomEdit ---------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  Color = clWindow;
}

void TCustomEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (OnChange) OnChange(this);
}

std::string TCustomEdit::Accept(const std::string& typed) const {
  std::string text = typed;
  if (CharCase == ecUpperCase) text = AnsiUpperCase(text);
  if (CharCase == ecLowerCase) text = AnsiLowerCase(text);
  if (MaxLength > 0 && Length(text) > MaxLength) text = Copy(text, 1, MaxLength);
  return text;
}

void TCustomEdit::UserSetText(const std::string& text) {
  if (ReadOnly) throw EScriptError("Cannot type into " + Name() + ": it is read-only");
  Modified = true;
  SetText(Accept(text));
}

bool TCustomEdit::SetTextProperty(std::string_view property, const std::string& text) {
  if (property == "Text") {
    SetText(text);
    return true;
  }
  return TWinControl::SetTextProperty(property, text);
}

std::string TCustomEdit::DisplayText() const {
  std::string text = Text();
  if (PasswordChar != 0) return std::string(static_cast<size_t>(Length(text)), PasswordChar);
  return text;
}

void TCustomEdit::DoKeyPress(char& key) {
  TWinControl::DoKeyPress(key);
  if (key != 0) KeyTyped(key);
}

void TCustomEdit::KeyTyped(char key) {
  if (ReadOnly) return;
  std::string text = Text();
  if (key == '\b') {
    if (text.empty()) return;
    Modified = true;
    SetText(Copy(text, 1, Length(text) - 1));
  } else if (static_cast<unsigned char>(key) >= 32) {
    Modified = true;
    SetText(Accept(text + key));
  }
}

// --- EditMask ------------------------------------------------------------------------------------

EditMask::EditMask(const std::string& mask) {
  // Split off ";save;blank" (a ';' after a backslash belongs to the mask).
  std::vector<std::string> sections(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '\\' && i + 1 < mask.size()) {
      sections.back() += mask.substr(i, 2);
      ++i;
    } else if (mask[i] == ';') {
      sections.emplace_back();
    } else {
      sections.back() += mask[i];
    }
  }
  if (sections.size() >= 2) saveLiterals_ = sections[1] != "0";
  std::vector<std::string> chars = Characters(sections[0]);
  int caseChange = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string& c = chars[i];
    if (c == "\\" && i + 1 < chars.size()) {
      slots_.push_back(Slot{0, chars[++i], 0});
    } else if (c == ">") {
      caseChange = 1;
    } else if (c == "<") {
      if (i + 1 < chars.size() && chars[i + 1] == ">") {
        caseChange = 0;
        ++i;
      } else {
        caseChange = -1;
      }
    } else if (c == "!") {
      // blanks are trimmed on the left instead of the right: no effect on the value kept here
    } else if (c.size() == 1 && std::string("09LlAaCc#").find(c[0]) != std::string::npos) {
      slots_.push_back(Slot{c[0], "", caseChange});
    } else {
      slots_.push_back(Slot{0, c, 0});
    }
  }
}

namespace {

bool SlotAccepts(char kind, const std::string& c) {
  switch (kind) {
    case '0':
    case '9': return IsAsciiDigit(c);
    case '#': return IsAsciiDigit(c) || c == "+" || c == "-";
    case 'L':
    case 'l': return IsLetter(c);
    case 'A':
    case 'a': return IsLetter(c) || IsAsciiDigit(c);
    case 'C':
    case 'c': return true;
    default: return false;
  }
}

bool Required(char kind) { return kind == '0' || kind == 'L' || kind == 'A' || kind == 'C'; }

}  // namespace

std::string EditMask::Apply(const std::string& typed) const {
  std::vector<std::string> in = Characters(typed);
  auto cased = [](const std::string& c, int caseChange) {
    return caseChange > 0 ? AnsiUpperCase(c) : caseChange < 0 ? AnsiLowerCase(c) : c;
  };
  std::string out;
  // Already in the mask's shape (literals in place): kept as typed.
  bool shaped = saveLiterals_ && in.size() == slots_.size();
  for (size_t i = 0; shaped && i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (slot.kind == 0 ? in[i] != slot.literal : !(in[i] == " " || SlotAccepts(slot.kind, in[i]))) shaped = false;
  }
  if (shaped) {
    for (size_t i = 0; i < slots_.size(); ++i) out += slots_[i].kind == 0 ? in[i] : cased(in[i], slots_[i].caseChange);
    return out;
  }
  size_t next = 0;
  for (const Slot& slot : slots_) {
    if (slot.kind == 0) {
      if (next < in.size() && in[next] == slot.literal) ++next;
      if (saveLiterals_) out += slot.literal;
      continue;
    }
    while (next < in.size() && !SlotAccepts(slot.kind, in[next])) ++next;
    if (next < in.size()) {
      out += cased(in[next++], slot.caseChange);
    } else {
      out += " ";
    }
  }
  return saveLiterals_ ? out : TrimRight(out);
}

namespace {

// True when `accepts` holds for every data slot of a mask and the character the text has in it
// (a blank past the end of the text). Literals take a place only when the mask saves them.
template <typename Slots, typename Accepts>
bool EveryDataSlot(const Slots& slots, bool saveLiterals, const std::string& text, Accepts accepts) {
  std::vector<std::string> in = Characters(text);
  size_t position = 0;
  for (const auto& slot : slots) {
    if (slot.kind == 0) {
      if (saveLiterals) ++position;
      continue;
    }
    std::string c = position < in.size() ? in[position] : " ";
    ++position;
    if (!accepts(slot.kind, c)) return false;
  }
  return true;
}

}  // namespace

bool EditMask::Complete(const std::string& text) const {
  return EveryDataSlot(slots_, saveLiterals_, text, [](char kind, const std::string& c) {
    return c == " " ? !Required(kind) : SlotAccepts(kind, c);
  });
}

bool EditMask::Blank(const std::string& text) const {
  return EveryDataSlot(slots_, saveLiterals_, text, [](char, const std::string& c) { return c == " "; });
}

// --- TMaskEdit -----------------------------------------------------------------------------------

void TMaskEdit::SetEditMask(const std::string& mask) {
  editMask_ = mask;
  mask_ = EditMask(mask);
}

std::string TMaskEdit::Accept(const std::string& typed) const {
  std::string text = TCustomEdit::Accept(typed);
  return mask_.Empty() ? text : mask_.Apply(text);
}

void TMaskEdit::ValidateEdit() const {
  if (mask_.Empty() || !Modified) return;
  if (!mask_.Blank(text_) && !mask_.Complete(text_)) {
    throw EDBEditError("Valor incompleto para este campo. Complete-o ou apague o que foi digitado para sair dele.");
  }
}

void TMaskEdit::DoExit() {
  ValidateEdit();
  TCustomEdit::DoExit();
}

// --- TCurrencyEdit -------------------------------------------------------------------------------

TCurrencyEdit::TCurrencyEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCurrencyEdit::SetValue(double value) {
  if (MinValue != 0 || MaxValue != 0) {
    if (value < MinValue) value = MinValue;
    if (value > MaxValue) value = MaxValue;
  }
  if (value == value_) return;
  value_ = value;
  if (OnChange) OnChange(this);
}

std::string TCurrencyEdit::Text() const { return FormatFloat(DisplayFormat, value_); }

void TCurrencyEdit::SetText(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) {
    SetValue(0);
    return;
  }
  // "1.234,56" (thousands and decimal comma) or "1.5" (a point typed as the decimal separator).
  t = t.find(',') != std::string::npos ? ReplaceStr(t, ".", "") : ReplaceStr(t, ".", ",");
  SetValue(StrToFloat(t));
}

void TCurrencyEdit::UserSetText(const std::string& text) {
  if (ReadOnly) throw EScriptError("Cannot type into " + Name() + ": it is read-only");
  try {
    SetText(text);
  } catch (const EConvertError&) {
    throw EScriptError("Cannot type '" + text + "' into " + Name() + ": it takes numbers only");
  }
  Modified = true;
}

// --- TDateEdit / TTimeEdit -----------------------------------------------------------------------

TDateTime TDateEdit::Date() const {
  std::string t = Trim(ReplaceStr(text_, "/", ""));
  if (t.empty()) return 0;
  return StrToDateDef(Trim(text_), 0);
}

void TDateEdit::SetDate(TDateTime date) { SetText(date == 0 ? "" : DateToStr(date)); }

void TDateEdit::DoExit() {
  std::string t = Trim(text_);
  if (!Trim(ReplaceStr(t, "/", "")).empty()) {
    TDateTime ignored;
    if (!TryStrToDate(t, ignored))
      throw EConvertError("'" + t + "' não é uma data válida. Digite o dia, o mês e o ano como DD/MM/AAAA.");
  }
  TCustomEdit::DoExit();
}

namespace {

// The edit's time format as a clerk reads it: "hh:nn" as "HH:MM".
std::string FormatoDigitado(const std::string& formato) {
  std::string texto;
  for (size_t i = 0; i < formato.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(formato[i])));
    texto += c == 'n' ? 'M' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return texto;
}

}  // namespace

TDateTime TTimeEdit::Time() const {
  std::string t = Trim(text_);
  if (Trim(ReplaceStr(t, ":", "")).empty()) return 0;
  return StrToTime(t);
}

void TTimeEdit::SetTime(TDateTime time) { SetText(FormatDateTime(Format, time)); }

void TTimeEdit::DoExit() {
  std::string t = Trim(text_);
  if (!Trim(ReplaceStr(t, ":", "")).empty()) {
    try {
      StrToTime(t);
    } catch (const EConvertError&) {
      throw EConvertError("'" + t + "' não é uma hora válida. Digite a hora como " + FormatoDigitado(Format) + ".");
    }
  }
  TCustomEdit::DoExit();
}

// --- memo ----------------------------------------------------------------------------------------

std::vector<std::string> WrapParagraph(const std::string& paragraph, int width) {
  std::vector<std::string> chars = Characters(paragraph);
  if (width <= 0 || static_cast<int>(chars.size()) <= width) return {paragraph};
  std::vector<std::string> lines;
  size_t start = 0;
  size_t w = static_cast<size_t>(width);
  auto join = [&chars](size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) s += chars[i];
    return s;
  };
  while (chars.size() - start > w) {
    size_t breakAt = std::string::npos;
    for (size_t i = start + w; i > start; --i) {
      if (chars[i] == " ") {
        breakAt = i;
        break;
      }
    }
    if (breakAt == std::string::npos) {
      lines.push_back(join(start, start + w));
      start += w;
    } else {
      lines.push_back(join(start, breakAt));
      start = breakAt + 1;
    }
  }
  lines.push_back(join(start, chars.size()));
  return lines;
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) {}

std::string TCustomMemo::Text() const {
  std::string out;
  for (const std::string& p : paragraphs_) out += p + "\r\n";
  return out;
}

void TCustomMemo::SetText(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  if (lines == paragraphs_) return;
  ClearParagraphs();
  for (size_t i = 0; i < lines.size(); ++i) InsertParagraph(i, lines[i]);
  Changed();
}

void TCustomMemo::Changed() {
  if (OnChange) OnChange(this);
}

bool TCustomMemo::WantsKey(Word key) const { return (key == VK_RETURN && WantReturns) || (key == VK_TAB && WantTabs); }

void TCustomMemo::KeyTyped(char key) {
  if (ReadOnly) return;
  if (key == '\r') {
    if (!WantReturns) return;
    Modified = true;
    InsertParagraph(paragraphs_.size(), "");
    Changed();
    return;
  }
  if (paragraphs_.empty()) InsertParagraph(0, "");
  std::string& last = paragraphs_.back();
  if (key == '\b') {
    if (last.empty()) {
      if (paragraphs_.size() > 1) DeleteParagraph(paragraphs_.size() - 1);
    } else {
      last = Copy(last, 1, Length(last) - 1);
    }
  } else if (static_cast<unsigned char>(key) >= 32) {
    last += key;
  } else {
    return;
  }
  Modified = true;
  Changed();
}

std::vector<std::string> TCustomMemo::VisualLines() const {
  if (!WordWrap || WrapWidth <= 0) return paragraphs_;
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs_) {
    auto wrapped = WrapParagraph(p, WrapWidth);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
  }
  return lines;
}

void TCustomMemo::InsertParagraph(size_t index, const std::string& text) {
  if (index > paragraphs_.size()) index = paragraphs_.size();
  paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(index), text);
}

void TCustomMemo::DeleteParagraph(size_t index) {
  if (index < paragraphs_.size()) paragraphs_.erase(paragraphs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TCustomMemo::ClearParagraphs() { paragraphs_.clear(); }

void TCustomMemo::RenderDetails(std::vector<std::string>& lines, const std::string& indent) const {
  for (const std::string& line : VisualLines()) lines.push_back(indent + "| " + line);
}

int TMemoLines::Count() const { return static_cast<int>(memo_.VisualLines().size()); }

std::string TMemoLines::operator[](int index) const {
  auto lines = memo_.VisualLines();
  if (index < 0 || static_cast<size_t>(index) >= lines.size()) {
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return lines[static_cast<size_t>(index)];
}

int TMemoLines::Add(const std::string& line) {
  memo_.InsertParagraph(memo_.paragraphs_.size(), line);
  memo_.Changed();
  return Count() - 1;
}

void TMemoLines::Insert(int index, const std::string& line) {
  memo_.InsertParagraph(static_cast<size_t>(index < 0 ? 0 : index), line);
  memo_.Changed();
}

void TMemoLines::Delete(int index) {
  if (index < 0 || static_cast<size_t>(index) >= memo_.paragraphs_.size()) {
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  memo_.DeleteParagraph(static_cast<size_t>(index));
  memo_.Changed();
}

void TMemoLines::Clear() {
  if (memo_.paragraphs_.empty()) return;
  memo_.ClearParagraphs();
  memo_.Changed();
}

std::string TMemoLines::Text() const { return memo_.Text(); }
void TMemoLines::SetText(const std::string& text) { memo_.SetText(text); }

void TMemoLines::Assign(const StringList& lines) { memo_.SetText(lines.Text()); }

std::vector<std::string> TMemoLines::ToVector() const { return memo_.VisualLines(); }

// --- TRichEdit -----------------------------------------------------------------------------------

const TTextAttributes& TRichEdit::ParagraphAttributes(int index) const {
  return attributes_.at(static_cast<size_t>(index));
}

void TRichEdit::AddLine(const std::string& text, TColor color, TFontStyles style) {
  TTextAttributes saved = SelAttributes;
  SelAttributes = TTextAttributes{color, style};
  Lines.Add(text);
  SelAttributes = saved;
}

void TRichEdit::InsertParagraph(size_t index, const std::string& text) {
  if (index > attributes_.size()) index = attributes_.size();
  TCustomMemo::InsertParagraph(index, text);
  attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(index), SelAttributes);
}

void TRichEdit::DeleteParagraph(size_t index) {
  TCustomMemo::DeleteParagraph(index);
  if (index < attributes_.size()) attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TRichEdit::ClearParagraphs() {
  TCustomMemo::ClearParagraphs();
  attributes_.clear();
}

void TRichEdit::RenderDetails(std::vector<std::string>& lines, const std::string& indent) const {
  for (size_t i = 0; i < paragraphs_.size(); ++i) {
    std::string line = indent + "| " + paragraphs_[i];
    const TTextAttributes& a = attributes_[i];
    std::string style = FontStyleText(a.Style);
    if (a.Color != clWindowText || !style.empty()) {
      line += "  {" + ColorToString(a.Color) + (style.empty() ? "" : " " + style) + "}";
    }
    lines.push_back(line);
  }
}

}  // namespace korva
