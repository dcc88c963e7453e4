#pragma once
// The desktop in the test's own process, on Qt's offscreen platform: forms shown are drawn by the
// renderer as on a person's screen, and the test hands their widgets real Qt key events (the
// application's event filter and the widgets' own handling, as a keyboard's would).
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/driver.h"
#include "platform/ui/form.h"

class QWidget;

namespace korva::test {

// What a person at the desktop does with the forms the test shows: they are drawn and stay on
// the screen; no dialog is expected.
class OnScreenDriver : public Driver {
 public:
  TModalResult Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest&) override;
  FileDialogAnswer FileDialog(const FileDialogRequest&) override;
  bool PrintDialog(PrintDialogRequest&) override;
  void RunModal(TForm& form) override;
  void FormShown(TForm& form) override;
  void FormHidden(TForm& form) override;
  void ControlDestroyed(TControl& control) override;
};

class OffscreenDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The widget that draws `control` and takes its keys, once the form is shown.
  QWidget* WidgetOf(TForm& form, TControl& control) const;
  // Clicks the control's widget, which takes the keyboard as a click gives it.
  void Focus(TForm& form, TControl& control);
  // Types `text` on the keyboard, one key at a time, into the widget that has the focus.
  void Type(const QString& text);
  // Presses one key (Qt::Key_Return, Qt::Key_Tab …) on the widget that has the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Lets Qt deliver what is pending.
  void Settle();

 private:
  OnScreenDriver driver_;
  std::unique_ptr<DriverScope> scope_;
};

}  // namespace korva::test
