#include "platform/ui/scripted_driver.h"

#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/ui/dispatch.h"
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

}  // namespace

ScriptedDriver::ScriptedDriver() : previous_(&ActiveDriver()) { SetActiveDriver(this); }

ScriptedDriver::~ScriptedDriver() {
  if (&ActiveDriver() == this) SetActiveDriver(previous_);
}

std::string ScriptedDriver::Step::Describe() const {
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
  }
  return "";
}

ScriptedDriver& ScriptedDriver::ExpectMessage(const std::string& text, TModalResult answer) {
  Step step;
  step.kind = StepKind::Message;
  step.text = text;
  step.answer = answer;
  steps_.push_back(step);
  return *this;
}

ScriptedDriver& ScriptedDriver::ExpectMessageContaining(const std::string& fragment, TModalResult answer) {
  Step step;
  step.kind = StepKind::Message;
  step.text = fragment;
  step.contains = true;
  step.answer = answer;
  steps_.push_back(step);
  return *this;
}

ScriptedDriver& ScriptedDriver::ExpectInput(const std::string& prompt, std::optional<std::string> value) {
  Step step;
  step.kind = StepKind::Input;
  step.text = prompt;
  step.value = std::move(value);
  steps_.push_back(step);
  return *this;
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
  step.text = "";
  step.fileKind = kind;
  step.files = std::move(files);
  steps_.push_back(step);
  return *this;
}

ScriptedDriver& ScriptedDriver::ExpectPrintDialog(bool accept) {
  Step step;
  step.kind = StepKind::Print;
  step.text = "";
  step.accept = accept;
  steps_.push_back(step);
  return *this;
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
  for (int i = 0; i < lines.Count(); ++i) {
    int number = i + 1;
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    auto [command, rest] = SplitWord(line);
    auto bad = [&]() { throw EScriptError("Script line " + std::to_string(number) + ": cannot read \"" + line + "\""); };
    if (command == "message" || command == "message-containing") {
      auto [answer, message] = SplitWord(rest);
      if (message.empty()) bad();
      if (command == "message") {
        ExpectMessage(message, AnswerNamed(answer, number));
      } else {
        ExpectMessageContaining(message, AnswerNamed(answer, number));
      }
    } else if (command == "input") {
      auto equals = rest.find(" = ");
      if (equals == std::string::npos) bad();
      ExpectInput(Trim(rest.substr(0, equals)), rest.substr(equals + 3));
    } else if (command == "input-cancel") {
      ExpectInput(rest, std::nullopt);
    } else if (command == "open" || command == "save" || command == "folder") {
      if (rest.empty()) bad();
      FileDialogKind kind = command == "open" ? FileDialogKind::Open
                            : command == "save" ? FileDialogKind::Save
                                                : FileDialogKind::Folder;
      ExpectFileDialog(kind, {rest});
    } else if (command == "cancel-file") {
      if (rest == "open") {
        ExpectFileDialog(FileDialogKind::Open, {});
      } else if (rest == "save") {
        ExpectFileDialog(FileDialogKind::Save, {});
      } else if (rest == "folder") {
        ExpectFileDialog(FileDialogKind::Folder, {});
      } else {
        bad();
      }
    } else if (command == "print") {
      ExpectPrintDialog(AnswerNamed(rest, number) == mrOk);
    } else if (command == "modal") {
      auto [className, answer] = SplitWord(rest);
      if (answer.empty()) bad();
      CloseModal(className, AnswerNamed(answer, number));
    } else {
      bad();
    }
  }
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
  if (reporter_) reporter_(full);
  throw EScriptError(full);
}

ScriptedDriver::Step ScriptedDriver::Take(StepKind kind, const std::string& what) {
  if (next_ >= steps_.size()) Fail("Unexpected " + what + " (the script expects nothing more)");
  const Step& step = steps_[next_];
  if (step.kind != kind) Fail("Unexpected " + what + "\nThe script expects next: " + step.Describe());
  return steps_[next_++];
}

TModalResult ScriptedDriver::Message(const MessageRequest& request) {
  std::string what = "message box " + DescribeMessage(request);
  transcript_.push_back(what);
  if (next_ < steps_.size() && steps_[next_].kind == StepKind::Message) {
    const Step& step = steps_[next_];
    std::string text = NormalizeBreaks(request.Text);
    std::string expected = NormalizeBreaks(step.text);
    bool matches = step.contains ? text.find(expected) != std::string::npos : text == expected;
    if (!matches) Fail("Unexpected " + what + "\nThe script expects next: " + step.Describe());
  }
  Step step = Take(StepKind::Message, what);
  bool offered = false;
  for (TModalResult button : request.Buttons) offered = offered || button == step.answer;
  if (!offered) Fail("The scripted answer " + ModalResultName(step.answer) + " is not a button of " + what);
  transcript_.back() += " -> " + ModalResultName(step.answer);
  return step.answer;
}

std::optional<std::string> ScriptedDriver::Input(const InputRequest& request) {
  std::string what = "input box \"" + request.Prompt + "\" caption \"" + request.Caption + "\"";
  transcript_.push_back(what);
  if (next_ < steps_.size() && steps_[next_].kind == StepKind::Input &&
      request.Prompt.find(steps_[next_].text) == std::string::npos) {
    Fail("Unexpected " + what + "\nThe script expects next: " + steps_[next_].Describe());
  }
  return Take(StepKind::Input, what).value;
}

FileDialogAnswer ScriptedDriver::FileDialog(const FileDialogRequest& request) {
  std::string what = std::string(FileKindName(request.Kind)) + " dialog \"" + request.Title + "\" filter \"" +
                     request.Filter + "\"";
  transcript_.push_back(what);
  if (next_ < steps_.size() && steps_[next_].kind == StepKind::File && steps_[next_].fileKind != request.Kind) {
    Fail("Unexpected " + what + "\nThe script expects next: " + steps_[next_].Describe());
  }
  Step step = Take(StepKind::File, what);
  return FileDialogAnswer{!step.files.empty(), step.files};
}

bool ScriptedDriver::PrintDialog(PrintDialogRequest& request) {
  std::string what = request.Kind == PrintDialogKind::Print ? "print dialog" : "printer setup dialog";
  transcript_.push_back(what);
  return Take(StepKind::Print, what).accept;
}

void ScriptedDriver::RunModal(TForm& form) {
  transcript_.push_back("modal form " + form.ClassName() + " \"" + form.Caption + "\"");
  bool handled = false;
  for (size_t i = modalHandlers_.size(); i > 0 && !handled; --i) {
    // Copy: the callback may register more handlers.
    std::function<bool(TForm&)> run = modalHandlers_[i - 1].run;
    handled = run(form);
  }
  if (!handled) Fail("Unexpected modal form " + form.ClassName() + " \"" + form.Caption + "\" (no OnShowModal for it)");
  TForm::CloseModalFormIfDone();
  if (form.Visible) {
    Fail("Modal form " + form.ClassName() + " is still open after its script (ModalResult " +
         ModalResultName(form.ModalResult) + ")");
  }
}

}  // namespace korva
