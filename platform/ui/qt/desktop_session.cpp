#include "platform/ui/qt/desktop_session.h"

#include <memory>
#include <stdexcept>

#include "platform/ui/qt/desktop_dialogs.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/scripted_driver.h"

namespace korva::qt {

namespace {

// The person at the screen: dialogs are real dialogs, a modal form runs Qt's event loop. The
// transcript (forms opened and closed) still goes to the host's scripted driver.
class DesktopDriver : public Driver {
 public:
  DesktopDriver(Display& display, Driver* transcript) : display_(display), transcript_(transcript) {}
  TModalResult Message(const MessageRequest& request) override {
    return AskMessage(request, display_.Options().recordFolder);
  }
  std::optional<std::string> Input(const InputRequest& request) override { return AskInput(request); }
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override { return AskFile(request); }
  bool PrintDialog(PrintDialogRequest& request) override { return AskPrint(request); }
  void RunModal(TForm& form) override { display_.RunUntilHidden(form); }
  void FormShown(TForm& form) override {
    if (transcript_ != nullptr) transcript_->FormShown(form);
    display_.FormShown(form);
  }
  void FormHidden(TForm& form) override {
    display_.FormHidden(form);
    if (transcript_ != nullptr) transcript_->FormHidden(form);
  }
  void ControlDestroyed(TControl& control) override { display_.ControlDestroyed(control); }

 private:
  Display& display_;
  Driver* transcript_;
};

// A script played on the visible screen: the scripted driver answers and acts; every form it
// shows is drawn, painted before the script goes on, and each step stays in view for the pace.
class ShownScriptDriver : public Driver {
 public:
  ShownScriptDriver(Display& display, ScriptedDriver& script, int pace) : display_(display), script_(script), pace_(pace) {
    script_.SetStepObserver([this](const FormStep& step, TForm& form) { Step(step, form); });
  }
  ~ShownScriptDriver() override { script_.SetStepObserver(nullptr); }
  TModalResult Message(const MessageRequest& request) override { return script_.Message(request); }
  std::optional<std::string> Input(const InputRequest& request) override { return script_.Input(request); }
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override { return script_.FileDialog(request); }
  bool PrintDialog(PrintDialogRequest& request) override { return script_.PrintDialog(request); }
  void RunModal(TForm& form) override {
    // The wait ends at the first paint; its bound only keeps a window the server never exposes
    // from holding the script, and is long enough for a machine loaded by other work.
    display_.WaitPainted(form, 20000);
    if (pace_ > 0) display_.Pause(pace_);
    script_.RunModal(form);
  }
  void FormShown(TForm& form) override {
    script_.FormShown(form);
    display_.FormShown(form);
  }
  void FormHidden(TForm& form) override {
    display_.FormHidden(form);
    script_.FormHidden(form);
  }
  void ControlDestroyed(TControl& control) override { display_.ControlDestroyed(control); }
  ScriptedDriver& Script() const { return script_; }

 private:
  void Step(const FormStep& step, TForm& form) {
    display_.SyncAll();
    if (step.action == FormStep::Action::Shot) display_.RecordAs(form, step.name);
    if (pace_ > 0) display_.Pause(pace_);
    else display_.Pump();
  }
  Display& display_;
  ScriptedDriver& script_;
  int pace_;
};

struct Desktop {
  std::unique_ptr<Driver> driver;
  ShownScriptDriver* shown = nullptr;
  Driver* previous = nullptr;
};

std::unique_ptr<Desktop>& Current() {
  static std::unique_ptr<Desktop> desktop;
  return desktop;
}

}  // namespace

std::string BeginDesktop(const DesktopSettings& settings) {
  EndDesktop();
  Driver* previous = &ActiveDriver();
  auto* script = dynamic_cast<ScriptedDriver*>(previous);
  if (settings.playsScript && script == nullptr) return "no script is being played";
  DisplayOptions options;
  if (script != nullptr) options.note = [script](const std::string& line) { script->Note(line); };
  options.recordFolder = settings.recordFolder;
  options.timers = !settings.playsScript;
  Display* display = nullptr;
  try {
    display = &Display::Start(std::move(options));
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  auto desktop = std::make_unique<Desktop>();
  desktop->previous = previous;
  if (settings.playsScript) {
    auto shown = std::make_unique<ShownScriptDriver>(*display, *script, settings.paceMilliseconds);
    desktop->shown = shown.get();
    desktop->driver = std::move(shown);
  } else {
    desktop->driver = std::make_unique<DesktopDriver>(*display, script);
  }
  SetActiveDriver(desktop->driver.get());
  Current() = std::move(desktop);
  display->MarkOrigin();
  return "";
}

std::string WaitDesktop() {
  Desktop* desktop = Current().get();
  Display* display = Display::Current();
  if (desktop == nullptr || display == nullptr) return "the desktop is not open";
  if (desktop->shown == nullptr) {
    display->RunUntilAllClosed();
    return "";
  }
  try {
    desktop->shown->Script().PlayToEnd();
  } catch (const EScriptError& error) {
    return error.what();
  }
  return "";
}

void EndDesktop() {
  std::unique_ptr<Desktop> desktop = std::move(Current());
  if (desktop == nullptr) return;
  if (&ActiveDriver() == desktop->driver.get()) SetActiveDriver(desktop->previous);
  Display::Stop();
  desktop.reset();
}

}  // namespace korva::qt
