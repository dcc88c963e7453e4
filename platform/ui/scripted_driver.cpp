#include "platform/ui/scripted_driver.h"

#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/edits.h"
#include "platform/ui/text_render.h"

namespace korva {

namespace {

std::string NormalizeBreaks(const std::string& text) { return ReplaceStr(ReplaceStr(text, "\r\n", "\n"), "\r", "\n"); }

const char* FileKindName(FileDialogKind kind) {
  switch (kind) {
    case FileDialogKind::Open: return "open file";
    case FileDialogKind::Save: return "save file";
    case FileDialogKind::Folder: return "folder";
  }
  return "file";
}

TModalResult AnswerNamed(const std::string& name, int line) {
  const TModalResult answers[] = {mrOk, mrCancel, mrYes, mrNo, mrAbort, mrRetry, mrIgnore};
  for (TModalResult answer : answers) {
    if (SameText(name, ModalResultName(answer))) return answer;
  }
  throw EScriptError("Script line " + std::to_string(line) + ": unknown answer \"" + name + "\"");
}

// The first word of `text` and the rest after one blank.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  auto blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), Trim(text.substr(blank + 1))};
}

std::string FrontFormText() {
  TForm* front = TForm::FrontForm();
  return front == nullptr ? "(no form on screen)\n" : RenderForm(*front);
}

std::string FormTitle(const TForm& form) { return form.ClassName() + " \"" + form.Caption + "\""; }

// "name = value" (or "name ~ value"): the two sides, or nullopt when the separator is missing.
std::optional<std::pair<std::string, std::string>> SplitAt(const std::string& text, const std::string& separator) {
  auto at = text.find(separator);
  if (at == std::string::npos) return std::nullopt;
  return std::make_pair(Trim(text.substr(0, at)), text.substr(at + separator.size()));
}

// A value as a script writes it: "\t" stands for a tab, "\n" for a line break and "\\" for a
// backslash, so that a value may carry what a line of text cannot (an item ending in a tab, a
// memo's lines).
std::string ScriptValue(const std::string& text) {
  std::string value;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 't' || next == 'n' || next == '\\') {
        value += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
        ++i;
        continue;
      }
    }
    value += text[i];
  }
  return value;
}

// A positive whole number, or 0.
int RowNumber(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(text);
}

// Reads one form step of a text script; nullopt when the line is none.
std::optional<FormStep> ReadFormStep(const std::string& command, const std::string& rest) {
  using A = FormStep::Action;
  FormStep step;
  auto named = [&](A action) -> std::optional<FormStep> {
    if (rest.empty() || rest.find(' ') != std::string::npos) return std::nullopt;
    step.action = action;
    step.name = rest;
    return step;
  };
  auto valued = [&](A action, const std::string& separator) -> std::optional<FormStep> {
    auto sides = SplitAt(rest, separator);
    if (!sides || sides->first.empty() || sides->first.find(' ') != std::string::npos) return std::nullopt;
    step.action = action;
    step.name = sides->first;
    step.value = ScriptValue(sides->second);
    return step;
  };
  if (command == "form") return named(A::Form);
  if (command == "click") return named(A::Click);
  if (command == "timer") return named(A::Timer);
  if (command == "shot") return named(A::Shot);
  if (command == "type") return valued(A::Type, " = ");
  if (command == "select") return valued(A::Select, " = ");
  if (command == "page") return valued(A::Page, " = ");
  if (command == "expect") {
    if (auto exact = valued(A::Expect, " = ")) return exact;
    return valued(A::ExpectContains, " ~ ");
  }
  if (command == "close") {
    if (!rest.empty()) return std::nullopt;
    step.action = A::Close;
    return step;
  }
  auto [name, argument] = SplitWord(rest);
  if (name.empty() || argument.empty()) return std::nullopt;
  step.name = name;
  if (command == "check") {
    if (argument != "on" && argument != "off") return std::nullopt;
    step.action = A::Check;
    step.value = argument;
    return step;
  }
  if (command == "grid") {
    auto [what, number] = SplitWord(argument);
    if (what == "cell") {
      // grid NAME cell N COLUMN = text
      auto sides = SplitAt(number, " = ");
      if (!sides) return std::nullopt;
      auto [rowText, column] = SplitWord(sides->first);
      if (column.empty() || column.find(' ') != std::string::npos) return std::nullopt;
      step.action = A::GridCell;
      step.row = RowNumber(rowText);
      step.column = column;
      step.value = ScriptValue(sides->second);
      if (step.row <= 0) return std::nullopt;
      return step;
    }
    if (what == "button") {
      // grid NAME button N COLUMN
      auto [rowText, column] = SplitWord(number);
      if (column.empty() || column.find(' ') != std::string::npos) return std::nullopt;
      step.action = A::GridButton;
      step.row = RowNumber(rowText);
      step.column = column;
      if (step.row <= 0) return std::nullopt;
      return step;
    }
    if (what != "row" && what != "mark") return std::nullopt;
    step.action = what == "row" ? A::GridRow : A::GridMark;
    if (number.rfind("where ", 0) == 0) {
      // grid NAME row|mark where COLUMN = text: the first row whose cell of that column shows
      // the text, whatever the rows' order
      auto sides = SplitAt(number.substr(6), " = ");
      if (!sides || sides->first.empty() || sides->first.find(' ') != std::string::npos) return std::nullopt;
      step.column = sides->first;
      step.value = ScriptValue(sides->second);
      return step;
    }
    step.row = RowNumber(number);
    if (step.row <= 0) return std::nullopt;
    return step;
  }
  if (command == "key") {
    try {
      TextToShortCut(argument);
    } catch (const Exception&) {
      return std::nullopt;
    }
    step.action = A::Key;
    step.value = argument;
    return step;
  }
  return std::nullopt;
}

}  // namespace

ScriptedDriver::ScriptedDriver() : previous_(&ActiveDriver()) { SetActiveDriver(this); }

ScriptedDriver::~ScriptedDriver() {
  if (&ActiveDriver() == this) SetActiveDriver(previous_);
}

std::string ScriptedDriver::Step::Describe() const {
  if (line > 0) return "line " + std::to_string(line) + ": " + source;
  switch (kind) {
    case StepKind::Message:
      return std::string("message box ") + (contains ? "containing " : "") + "\"" + text + "\" -> " +
             ModalResultName(answer);
    case StepKind::Input:
      return "input box \"" + text + "\" -> " + (value ? "\"" + *value + "\"" : std::string("cancel"));
    case StepKind::File: {
      std::string out = std::string(FileKindName(fileKind)) + " dialog -> ";
      if (files.empty()) return out + "cancel";
      for (size_t i = 0; i < files.size(); ++i) out += (i ? ", " : "") + files[i];
      return out;
    }
    case StepKind::Print: return std::string("print dialog -> ") + (accept ? "OK" : "cancel");
    case StepKind::Error: return "error form containing \"" + text + "\"";
    case StepKind::Form: return "form step on " + (form.name.empty() ? std::string("the front form") : form.name);
  }
  return "";
}

ScriptedDriver& ScriptedDriver::Add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedDriver& ScriptedDriver::ExpectMessage(const std::string& text, TModalResult answer) {
  Step step;
  step.kind = StepKind::Message;
  step.text = text;
  step.answer = answer;
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectMessageContaining(const std::string& fragment, TModalResult answer) {
  Step step;
  step.kind = StepKind::Message;
  step.text = fragment;
  step.contains = true;
  step.answer = answer;
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectInput(const std::string& prompt, std::optional<std::string> value) {
  Step step;
  step.kind = StepKind::Input;
  step.text = prompt;
  step.value = std::move(value);
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectOpenFile(const std::string& path) {
  return ExpectFileDialog(FileDialogKind::Open, {path});
}
ScriptedDriver& ScriptedDriver::ExpectSaveFile(const std::string& path) {
  return ExpectFileDialog(FileDialogKind::Save, {path});
}
ScriptedDriver& ScriptedDriver::ExpectFolder(const std::string& path) {
  return ExpectFileDialog(FileDialogKind::Folder, {path});
}

ScriptedDriver& ScriptedDriver::ExpectFileDialog(FileDialogKind kind, std::vector<std::string> files) {
  Step step;
  step.kind = StepKind::File;
  step.fileKind = kind;
  step.files = std::move(files);
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectPrintDialog(bool accept) {
  Step step;
  step.kind = StepKind::Print;
  step.accept = accept;
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectError(const std::string& fragment) {
  Step step;
  step.kind = StepKind::Error;
  step.text = fragment;
  return Add(step);
}

ScriptedDriver& ScriptedDriver::ExpectFormStep(FormStep formStep) {
  Step step;
  step.kind = StepKind::Form;
  step.form = std::move(formStep);
  return Add(step);
}

ScriptedDriver& ScriptedDriver::CloseModal(const std::string& className, TModalResult result) {
  modalHandlers_.push_back(ModalHandler{className, [className, result](TForm& form) {
                                          if (!form.InheritsFrom(className)) return false;
                                          form.ModalResult = result;
                                          return true;
                                        }});
  return *this;
}

ScriptedDriver& ScriptedDriver::LoadScript(const std::string& text) {
  StringList lines;
  lines.SetText(text);
  std::vector<Step> read;
  std::vector<ModalHandler> closers;
  for (int i = 0; i < lines.Count(); ++i) {
    int number = i + 1;
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    auto [command, rest] = SplitWord(line);
    auto bad = [&]() { throw EScriptError("Script line " + std::to_string(number) + ": cannot read \"" + line + "\""); };
    Step step;
    step.line = number;
    step.source = line;
    if (command == "message" || command == "message-containing") {
      auto [answer, message] = SplitWord(rest);
      if (message.empty()) bad();
      step.kind = StepKind::Message;
      step.text = message;
      step.contains = command == "message-containing";
      step.answer = AnswerNamed(answer, number);
    } else if (command == "input") {
      // "input Prompt = value"; a box without a prompt: "input = value".
      auto sides = rest == "=" || rest.rfind("= ", 0) == 0
                       ? std::make_optional(std::make_pair(std::string(), rest.size() > 2 ? rest.substr(2) : ""))
                       : SplitAt(rest, " = ");
      if (!sides) bad();
      step.kind = StepKind::Input;
      step.text = sides->first;
      step.value = ScriptValue(sides->second);
    } else if (command == "input-cancel") {
      step.kind = StepKind::Input;
      step.text = rest;
    } else if (command == "open" || command == "save" || command == "folder") {
      if (rest.empty()) bad();
      step.kind = StepKind::File;
      step.fileKind = command == "open" ? FileDialogKind::Open
                      : command == "save" ? FileDialogKind::Save
                                          : FileDialogKind::Folder;
      step.files = {rest};
    } else if (command == "cancel-file") {
      step.kind = StepKind::File;
      if (rest == "open") step.fileKind = FileDialogKind::Open;
      else if (rest == "save") step.fileKind = FileDialogKind::Save;
      else if (rest == "folder") step.fileKind = FileDialogKind::Folder;
      else bad();
    } else if (command == "print") {
      step.kind = StepKind::Print;
      step.accept = AnswerNamed(rest, number) == mrOk;
    } else if (command == "error") {
      if (rest.empty()) bad();
      step.kind = StepKind::Error;
      step.text = rest;
    } else if (command == "modal") {
      auto [className, answer] = SplitWord(rest);
      if (answer.empty()) bad();
      TModalResult result = AnswerNamed(answer, number);
      closers.push_back(ModalHandler{className, [className = className, result](TForm& form) {
                                       if (!form.InheritsFrom(className)) return false;
                                       form.ModalResult = result;
                                       return true;
                                     }});
      continue;
    } else if (auto formStep = ReadFormStep(command, rest)) {
      step.kind = StepKind::Form;
      step.form = *formStep;
    } else {
      bad();
    }
    read.push_back(std::move(step));
  }
  // Nothing of a script that cannot be read is kept.
  steps_.insert(steps_.end(), read.begin(), read.end());
  modalHandlers_.insert(modalHandlers_.end(), closers.begin(), closers.end());
  textScript_ = true;
  return *this;
}

std::vector<std::string> ScriptedDriver::Pending() const {
  std::vector<std::string> pending;
  for (size_t i = next_; i < steps_.size(); ++i) pending.push_back(steps_[i].Describe());
  return pending;
}

void ScriptedDriver::VerifyDone() {
  if (next_ >= steps_.size()) return;
  std::string message = "Scripted steps never used:";
  for (const std::string& step : Pending()) message += "\n  " + step;
  Fail(message);
}

void ScriptedDriver::Fail(const std::string& message) {
  std::string full = message + "\nFront form:\n" + FrontFormText();
  if (failure_.empty()) failure_ = full;
  if (reporter_) reporter_(full);
  throw EScriptError(full);
}

void ScriptedDriver::Write(const std::string& line) {
  transcript_.push_back(line);
  if (sink_) sink_(line);
}

void ScriptedDriver::Note(const std::string& line) { Write(line); }

ScriptedDriver::Step ScriptedDriver::Take(StepKind kind, const std::string& what) {
  if (next_ >= steps_.size()) Fail("Unexpected " + what + " (the script expects nothing more)");
  const Step& step = steps_[next_];
  if (step.kind != kind) Fail("Unexpected " + what + "\nThe script expects next: " + step.Describe());
  return steps_[next_++];
}

void ScriptedDriver::CheckWriteLock(const std::string& what) {
  if (underWriteLock_ == UnderWriteLock::Allowed) return;
  const std::vector<std::string> holding = data::Database::HoldingWriteLock();
  if (holding.empty()) return;
  const std::string line = what + " shown while the session " + holding.front() + " holds the database's write lock";
  const std::string why = line + "\nEvery other clerk's write waits until it is answered: end the transaction "
                                 "before asking, or begin it only once the user has answered.";
  underLock_.push_back(line);
  if (underWriteLock_ == UnderWriteLock::Refused) Fail(why);
  Write(line);
  if (reporter_) reporter_(why);
}

TModalResult ScriptedDriver::Message(const MessageRequest& request) {
  if (Failed()) throw EScriptError(failure_);
  std::string what = "message box " + DescribeMessage(request);
  CheckWriteLock(what);
  if (NextIs(StepKind::Message)) {
    const Step& step = steps_[next_];
    std::string text = NormalizeBreaks(request.Text);
    std::string expected = NormalizeBreaks(step.text);
    bool matches = step.contains ? text.find(expected) != std::string::npos : text == expected;
    if (!matches) {
      Write(what);
      Fail("Unexpected " + what + "\nThe script expects next: " + step.Describe());
    }
  } else {
    Write(what);
  }
  Step step = Take(StepKind::Message, what);
  bool offered = false;
  for (TModalResult button : request.Buttons) offered = offered || button == step.answer;
  if (!offered) {
    Fail("The scripted answer " + ModalResultName(step.answer) + " is not a button of " + what);
  }
  Write(what + " -> " + ModalResultName(step.answer));
  return step.answer;
}

std::optional<std::string> ScriptedDriver::Input(const InputRequest& request) {
  if (Failed()) throw EScriptError(failure_);
  std::string what = "input box \"" + request.Prompt + "\" caption \"" + request.Caption + "\"";
  CheckWriteLock(what);
  Write(what);
  if (NextIs(StepKind::Input) && request.Prompt.find(steps_[next_].text) == std::string::npos &&
      request.Caption.find(steps_[next_].text) == std::string::npos) {
    Fail("Unexpected " + what + "\nThe script expects next: " + steps_[next_].Describe());
  }
  return Take(StepKind::Input, what).value;
}

FileDialogAnswer ScriptedDriver::FileDialog(const FileDialogRequest& request) {
  if (Failed()) throw EScriptError(failure_);
  std::string what = std::string(FileKindName(request.Kind)) + " dialog \"" + request.Title + "\" filter \"" +
                     request.Filter + "\"";
  CheckWriteLock(what);
  Write(what);
  if (NextIs(StepKind::File) && steps_[next_].fileKind != request.Kind) {
    Fail("Unexpected " + what + "\nThe script expects next: " + steps_[next_].Describe());
  }
  Step step = Take(StepKind::File, what);
  return FileDialogAnswer{!step.files.empty(), step.files};
}

bool ScriptedDriver::PrintDialog(PrintDialogRequest& request) {
  if (Failed()) throw EScriptError(failure_);
  std::string what = request.Kind == PrintDialogKind::Print ? "print dialog" : "printer setup dialog";
  CheckWriteLock(what);
  Write(what);
  return Take(StepKind::Print, what).accept;
}

void ScriptedDriver::ReportError(const std::string& text) {
  if (Failed()) return;
  std::string what = "error \"" + NormalizeBreaks(text) + "\"";
  CheckWriteLock(what);
  Write(what);
  if (NextIs(StepKind::Error) && NormalizeBreaks(text).find(NormalizeBreaks(steps_[next_].text)) == std::string::npos)
    Fail("Unexpected " + what + "\nThe script expects next: " + steps_[next_].Describe());
  Take(StepKind::Error, what);
}

void ScriptedDriver::FormShown(TForm& form) {
  if (textScript_ && !Failed()) Write("form opened: " + FormTitle(form));
}

void ScriptedDriver::FormHidden(TForm& form) {
  if (textScript_ && !Failed()) Write("form closed: " + FormTitle(form));
}

void ScriptedDriver::RunModal(TForm& form) {
  if (Failed()) {
    // The script is over: whatever comes up now is closed unanswered, so the screen code
    // unwinds and the host sees the failure.
    form.ModalResult = mrCancel;
    TForm::CloseModalFormIfDone();
    return;
  }
  CheckWriteLock("modal form " + FormTitle(form));
  if (!textScript_) Write("modal form " + FormTitle(form));
  bool handled = false;
  for (size_t i = modalHandlers_.size(); i > 0 && !handled; --i) {
    // Copy: the callback may register more handlers.
    std::function<bool(TForm&)> run = modalHandlers_[i - 1].run;
    handled = run(form);
  }
  if (!handled) {
    if (next_ >= steps_.size() && textScript_) Fail("The script ended while the modal form " + FormTitle(form) + " is open");
    if (!NextIs(StepKind::Form)) {
      Fail("Unexpected modal form " + FormTitle(form) + " (no OnShowModal for it" +
           (next_ < steps_.size() ? "; the script expects next: " + steps_[next_].Describe() : std::string()) + ")");
    }
    targetClass_.push_back("");
    try {
      PlayFormSteps(&form);
    } catch (...) {
      targetClass_.pop_back();
      throw;
    }
    targetClass_.pop_back();
  }
  TForm::CloseModalFormIfDone();
  if (form.Visible) {
    Fail("Modal form " + form.ClassName() + " is still open after its script (ModalResult " +
         ModalResultName(form.ModalResult) + ")");
  }
}

void ScriptedDriver::PlayToEnd() { PlayFormSteps(nullptr); }

std::string ScriptedDriver::TranscriptLine(const Step& step) const {
  // What is typed into a password box is shown as the box shows it.
  if (step.form.action != FormStep::Action::Type || step.line <= 0) return step.Describe();
  TForm* front = TForm::FrontForm();
  auto* edit = front != nullptr ? dynamic_cast<TCustomEdit*>(front->FindDeep(step.form.name)) : nullptr;
  if (edit == nullptr || edit->PasswordChar == 0) return step.Describe();
  return "line " + std::to_string(step.line) + ": type " + step.form.name + " = " +
         std::string(static_cast<size_t>(Length(step.form.value)), edit->PasswordChar);
}

TForm& ScriptedDriver::Target(const Step& step) {
  const std::string& className = targetClass_.back();
  TForm* front = TForm::FrontForm();
  if (front == nullptr) Fail(step.Describe() + ": no form is on screen");
  if (className.empty() || front->InheritsFrom(className)) return *front;
  for (TForm* form : TForm::VisibleForms()) {
    if (!form->InheritsFrom(className)) continue;
    if (TForm::CurrentModalForm() != nullptr) {
      Fail(step.Describe() + ": the form " + className + " is behind the modal form " + FormTitle(*front));
    }
    return *form;
  }
  Fail(step.Describe() + ": no form " + className + " is on screen");
}

void ScriptedDriver::PlayFormSteps(TForm* until) {
  while (until == nullptr || until->Visible) {
    // A failure the screen code swallowed (the error form, a handler's catch) still ends the play.
    if (Failed()) throw EScriptError(failure_);
    if (next_ >= steps_.size()) {
      if (until == nullptr) return;
      Fail("The script ended while the modal form " + FormTitle(*until) + " is open");
    }
    if (!NextIs(StepKind::Form)) {
      Fail("The script expects next: " + steps_[next_].Describe() + "\nbut nothing asked for it: the front form waits for the user");
    }
    Step step = steps_[next_++];
    if (textScript_) Write("> " + TranscriptLine(step));
    if (step.form.action == FormStep::Action::Form) {
      targetClass_.back() = step.form.name;
      Target(step);
      continue;
    }
    TForm& target = Target(step);
    try {
      DispatchUserAction([&step, &target] { PerformFormStep(step.form, target); });
    } catch (const EScriptError& error) {
      if (Failed()) throw;
      Fail(step.Describe() + ": " + error.what());
    }
    if (stepObserver_) stepObserver_(step.form, target);
  }
}

}  // namespace korva
