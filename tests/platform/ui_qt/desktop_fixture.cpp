#include "desktop_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/qt/binding.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/qt/form_view.h"

// What Qt's libraries keep for the life of the process (the font configuration), which
// LeakSanitizer reports at exit; a leak of the renderer's own is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:QFontconfigDatabase\n"; }

namespace korva::test {

TModalResult OnScreenDriver::Message(const MessageRequest& request) {
  ADD_FAILURE() << "unexpected message: " << request.Text;
  return mrCancel;
}
std::optional<std::string> OnScreenDriver::Input(const InputRequest&) { return std::nullopt; }
FileDialogAnswer OnScreenDriver::FileDialog(const FileDialogRequest&) { return {}; }
bool OnScreenDriver::PrintDialog(PrintDialogRequest&) { return false; }
void OnScreenDriver::RunModal(TForm& form) { form.ModalResult = mrCancel; }
void OnScreenDriver::FormShown(TForm& form) { qt::Display::Current()->FormShown(form); }
void OnScreenDriver::FormHidden(TForm& form) { qt::Display::Current()->FormHidden(form); }
void OnScreenDriver::ControlDestroyed(TControl& control) { qt::Display::Current()->ControlDestroyed(control); }

namespace {

// One desktop for the whole program: Qt's application is made once in a process.
class DesktopEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { qt::Display::Stop(); }
};
[[maybe_unused]] ::testing::Environment* const kDesktop = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

void OffscreenDesktopTest::SetUp() {
  if (qt::Display::Current() == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qt::DisplayOptions options;
    options.timers = false;
    qt::Display::Start(std::move(options));
  }
  scope_ = std::make_unique<DriverScope>(driver_);
}

void OffscreenDesktopTest::TearDown() {
  Settle();
  scope_.reset();
}

QWidget* OffscreenDesktopTest::WidgetOf(TForm& form, TControl& control) const {
  qt::FormView* view = qt::Display::Current()->ViewOf(form);
  if (view == nullptr) return nullptr;
  qt::Binding* binding = view->Find(&control);
  if (binding == nullptr) return nullptr;
  return binding->FocusWidget() != nullptr ? binding->FocusWidget() : binding->Widget();
}

void OffscreenDesktopTest::Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void OffscreenDesktopTest::Focus(TForm& form, TControl& control) {
  QWidget* widget = WidgetOf(form, control);
  ASSERT_NE(widget, nullptr) << control.Name() << " is not drawn";
  widget->window()->activateWindow();
  widget->setFocus(Qt::MouseFocusReason);
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), widget) << control.Name() << " did not take the keyboard";
}

namespace {

// The key a keyboard gives for a character: Qt numbers a letter's key by its capital, others by
// the character itself; capitals and the shifted signs of a US keyboard come with Shift.
int KeyOf(QChar c) { return c.isLetter() ? c.toUpper().unicode() : c.unicode(); }

Qt::KeyboardModifiers ShiftFor(QChar c) {
  static const QString shifted = "~!@#$%^&*()_+{}|:\"<>?";
  return c.isUpper() || shifted.contains(c) ? Qt::ShiftModifier : Qt::NoModifier;
}

void Send(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "no widget has the keyboard";
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QWidget* now = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : target;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(now, &release);
}

}  // namespace

void OffscreenDesktopTest::Type(const QString& text) {
  for (QChar c : text) {
    Send(KeyOf(c), ShiftFor(c), QString(c));
    Settle();
  }
}

void OffscreenDesktopTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  QString text;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = "\r";
  if (key == Qt::Key_Tab) text = "\t";
  Send(key, modifiers, text);
  Settle();
}

}  // namespace korva::test
