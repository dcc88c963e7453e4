#pragma once
// The desktop: the Qt application the renderer draws on, the windows of the forms on screen and
// what they share — the drawing after every user action and in the application's message
// processing, the forms' timers on Qt's event loop, the first paint of each window and the
// screen record (a screenshot and the placed controls of each window, for people and tests).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

class QApplication;
class QEventLoop;

namespace korva::qt {

class FormView;

struct DisplayOptions {
  // Receives a line for the transcript (the first paint of each window).
  std::function<void(const std::string&)> note;
  // Where the screen record goes ("" for none).
  std::string recordFolder;
  // The forms' timers tick on their own (a person at the screen); a script ticks them itself.
  bool timers = true;
};

class Display : public QObject {
 public:
  // Opens the desktop (the Qt application, created unless the process has one). Raises
  // std::runtime_error when there is no display to draw on.
  static Display& Start(DisplayOptions options);
  // Closes every window and the application the desktop created.
  static void Stop();
  // The desktop opened, nullptr when none is.
  static Display* Current();

  // The drivers tell the desktop what the forms do.
  void FormShown(TForm& form);
  void FormHidden(TForm& form);
  void ControlDestroyed(TControl& control);
  FormView* ViewOf(const TForm& form) const;
  // Draws every window as the model now is.
  void SyncAll();
  // Draws and lets Qt paint, without taking the user's input (the application's message processing).
  void Pump();
  // Runs Qt's event loop until `form` is no longer shown (a modal form's loop).
  void RunUntilHidden(TForm& form);
  // Runs Qt's event loop until no window is open.
  void RunUntilAllClosed();
  // Lets Qt paint `form`'s window, for at most `milliseconds`; true once it was painted.
  bool WaitPainted(TForm& form, int milliseconds);
  // Lets Qt paint for `milliseconds` while the user's input waits (a script played at a pace).
  void Pause(int milliseconds);

  // What the user did, as a user action of the model; every window is drawn again after the
  // outermost one. A refusal of the model (what a user could not do) leaves the screen as it was.
  void RunUserAction(const std::function<void()>& action);
  bool ActionRunning() const { return actionDepth_ > 0; }

  // Milliseconds since the origin (the screen entry's call, marked by the host).
  void MarkOrigin() { origin_.restart(); }
  qint64 SinceOrigin() const { return origin_.elapsed(); }
  void FirstPainted(FormView& view);
  // Writes the screen record of `view` (nothing without a record folder).
  void Record(FormView& view);
  // Writes the screen record of `form`'s window under `name` instead of its class's name.
  void RecordAs(TForm& form, const std::string& name);
  const DisplayOptions& Options() const { return options_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit Display(DisplayOptions options);
  ~Display() override;
  FormView* ViewOfWidget(QObject* object) const;
  void SyncTimers();
  void TimerTicked(TTimer* timer);
  void RecordLater();

  DisplayOptions options_;
  std::unique_ptr<QApplication> application_;  // when the desktop made it
  // Qt's own texts in Portuguese (the standard dialogs' buttons and captions), while it is open.
  std::unique_ptr<QTranslator> translator_;
  std::vector<std::unique_ptr<FormView>> views_;
  std::vector<std::unique_ptr<FormView>> closing_;
  std::map<TTimer*, std::unique_ptr<QTimer>> timers_;
  std::vector<QEventLoop*> loops_;
  QElapsedTimer origin_;
  QTimer recordTimer_;
  int actionDepth_ = 0;
  bool pumping_ = false;
};

}  // namespace korva::qt
