#pragma once
// Text controls: edit, masked edit, currency/numeric edit, date and time edits, memo and the
// rich log. Text() is what the control holds; SetText() is the program writing it (OnChange runs
// when it changes); UserSetText() is the user typing it (refused on a read-only control).
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/string_list.h"
#include "platform/ui/control.h"

namespace korva {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Raised when a masked edit is left holding an incomplete value.
class EDBEditError : public Exception {
 public:
  using Exception::Exception;
};

class TCustomEdit : public TWinControl {
  KORVA_COMPONENT(TCustomEdit, TWinControl)

 public:
  explicit TCustomEdit(TComponent* owner);

  virtual std::string Text() const { return text_; }
  // OnChange runs when the text changes.
  virtual void SetText(const std::string& text);
  void Clear() { SetText(""); }
  void SelectAll() {}
  int MaxLength = 0;  // characters; 0 = no limit
  TEditCharCase CharCase = ecNormal;
  char PasswordChar = 0;
  // The grey text the edit shows while it holds none ("Código"); empty for none.
  std::string TextHint;
  // Set when the user changed the text since the program last set it.
  bool Modified = false;

  void UserSetText(const std::string& text) override;
  bool SetTextProperty(std::string_view property, const std::string& text) override;
  std::string DisplayText() const override;
  // OnKeyPress, then typing: printable characters are appended, backspace removes the last one.
  void DoKeyPress(char& key) override;
  bool ReadOnlyBox() const override { return ReadOnly; }

 protected:
  // What a typed character does once OnKeyPress let it through.
  virtual void KeyTyped(char key);
  // The text as the control would hold it after the user typed `typed` (case, length, mask).
  virtual std::string Accept(const std::string& typed) const;
  std::string text_;
};

class TEdit : public TCustomEdit {
  KORVA_COMPONENT(TEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;
};

// Edit masks as the original writes them: "99/99/0000", "lll 9a99", "00.000.000/0000-00;0;_".
// Sections: mask;save-literals (1 default, 0 keeps only the typed characters);blank character.
// 0 digit, 9 optional digit, L letter, l optional letter, A letter or digit, a optional,
// C any character, c optional, # optional digit or sign, > upper case, < lower case,
// <> no case change, \ next character is literal; anything else is a literal.
class EditMask {
 public:
  EditMask() = default;
  explicit EditMask(const std::string& mask);
  bool Empty() const { return slots_.empty(); }
  bool SaveLiterals() const { return saveLiterals_; }
  // Places the typed characters in the mask's slots (literals typed in place are taken as such).
  std::string Apply(const std::string& typed) const;
  // True when every required slot holds an acceptable character.
  bool Complete(const std::string& text) const;
  // True when no slot holds anything (the text is only literals and blanks).
  bool Blank(const std::string& text) const;

 private:
  struct Slot {
    char kind = 0;  // 0 literal, else the mask character
    std::string literal;
    int caseChange = 0;  // 1 upper, -1 lower
  };
  std::vector<Slot> slots_;
  bool saveLiterals_ = true;
};

class TMaskEdit : public TCustomEdit {
  KORVA_COMPONENT(TMaskEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;
  const std::string& GetEditMask() const { return editMask_; }
  void SetEditMask(const std::string& mask);
  // Leaving a changed, incomplete (but not blank) text raises EDBEditError before OnExit.
  void ValidateEdit() const;
  void DoExit() override;

 protected:
  std::string Accept(const std::string& typed) const override;

 private:
  std::string editMask_;
  EditMask mask_;
};

// Numeric edit: a Value shown with DisplayFormat (",0.00" by default).
class TCurrencyEdit : public TCustomEdit {
  KORVA_COMPONENT(TCurrencyEdit, TCustomEdit)

 public:
  explicit TCurrencyEdit(TComponent* owner);
  std::string DisplayFormat = ",0.00";
  double MinValue = 0, MaxValue = 0;  // both 0: no limits
  double Value() const { return value_; }
  void SetValue(double value);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void UserSetText(const std::string& text) override;

 private:
  double value_ = 0;
};

// Date edit: text "dd/mm/yyyy"; Date() is 0 when empty. Leaving it with text that is not a
// date raises EConvertError.
class TDateEdit : public TCustomEdit {
  KORVA_COMPONENT(TDateEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;
  TDateTime Date() const;
  void SetDate(TDateTime date);
  void DoExit() override;
};

// Time edit: text in Format ("hh:nn" by default).
class TTimeEdit : public TCustomEdit {
  KORVA_COMPONENT(TTimeEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;
  std::string Format = "hh:nn";
  TDateTime Time() const;
  void SetTime(TDateTime time);
  void DoExit() override;
};

class TCustomMemo;

// A memo's lines as the user sees them: with WordWrap on, each paragraph is cut at the control's
// WrapWidth (in characters) at the last blank that fits, or hard when a word is longer.
class TMemoLines {
 public:
  explicit TMemoLines(TCustomMemo& memo) : memo_(memo) {}
  int Count() const;
  std::string operator[](int index) const;
  std::string Strings(int index) const { return (*this)[index]; }
  // Adds a paragraph.
  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Clear();
  // Every line followed by CR LF.
  std::string Text() const;
  void SetText(const std::string& text);
  void Assign(const StringList& lines);
  // The visual lines.
  std::vector<std::string> ToVector() const;

 private:
  TCustomMemo& memo_;
};

// Which scroll bars a memo shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
  KORVA_COMPONENT(TCustomMemo, TCustomEdit)

 public:
  explicit TCustomMemo(TComponent* owner);
  bool WordWrap = true;
  TScrollStyle ScrollBars = ssNone;
  int WrapWidth = 0;  // characters per visual line; 0 = do not wrap
  bool WantReturns = true;
  bool WantTabs = false;
  TAlignment Alignment = taLeftJustify;
  TMemoLines Lines{*this};

  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool WantsKey(Word key) const override;
  void RenderDetails(std::vector<std::string>& lines, const std::string& indent) const override;
  std::string DisplayText() const override { return ""; }

  // The paragraphs as stored (no wrapping).
  const std::vector<std::string>& Paragraphs() const { return paragraphs_; }

 protected:
  friend class TMemoLines;
  // Enter adds a line break.
  void KeyTyped(char key) override;
  std::vector<std::string> VisualLines() const;
  // Every change of the paragraphs goes through these (the rich log keeps attributes in step).
  virtual void InsertParagraph(size_t index, const std::string& text);
  virtual void DeleteParagraph(size_t index);
  virtual void ClearParagraphs();
  void Changed();
  std::vector<std::string> paragraphs_;
};

class TMemo : public TCustomMemo {
  KORVA_COMPONENT(TMemo, TCustomMemo)

 public:
  using TCustomMemo::TCustomMemo;
};

struct TTextAttributes {
  TColor Color = clWindowText;
  TFontStyles Style;
};

// The rich log: each paragraph keeps the colour and style that SelAttributes had when it was
// added (Lines.Add after setting SelAttributes.Color, as the screens write it).
class TRichEdit : public TCustomMemo {
  KORVA_COMPONENT(TRichEdit, TCustomMemo)

 public:
  using TCustomMemo::TCustomMemo;
  TTextAttributes SelAttributes;
  bool PlainText = false;
  // The attributes of paragraph `index`.
  const TTextAttributes& ParagraphAttributes(int index) const;
  void AddLine(const std::string& text, TColor color, TFontStyles style = {});
  void RenderDetails(std::vector<std::string>& lines, const std::string& indent) const override;

 protected:
  void InsertParagraph(size_t index, const std::string& text) override;
  void DeleteParagraph(size_t index) override;
  void ClearParagraphs() override;

 private:
  std::vector<TTextAttributes> attributes_;
};

// Word wrap of one paragraph at `width` characters, as the memo shows it.
std::vector<std::string> WrapParagraph(const std::string& paragraph, int width);

}  // namespace korva
