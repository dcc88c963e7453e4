#include "platform/ui/qt/display.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <cstdio>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/technical_log.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"
#include "platform/ui/qt/popup_menus.h"
#include "platform/ui/qt/screen_record.h"

namespace korva::qt {

namespace {

// A local X display (":N") whose server takes connections; Qt ends the process when it cannot
// reach the display it is given, so the desktop asks first. Other displays are left to Qt.
bool LocalDisplayAnswers(const std::string& display) {
  if (display.empty() || display[0] != ':') return true;
  const std::string number = display.substr(1, display.find('.') == std::string::npos ? std::string::npos : display.find('.') - 1);
  const std::string path = "/tmp/.X11-unix/X" + number;
  const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
  if (probe < 0) return true;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const bool answers = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return answers;
}

Display*& Instance() {
  static Display* display = nullptr;
  return display;
}

// Every timer among the components of `owner` and of their components.
void CollectTimers(const TComponent& owner, std::vector<TTimer*>& timers) {
  for (TComponent* component : owner.ComponentList()) {
    if (auto* timer = dynamic_cast<TTimer*>(component)) timers.push_back(timer);
    if (dynamic_cast<TForm*>(component) == nullptr) CollectTimers(*component, timers);
  }
}

}  // namespace

Display& Display::Start(DisplayOptions options) {
  if (Instance() != nullptr) Stop();
  Instance() = new Display(std::move(options));
  return *Instance();
}

void Display::Stop() {
  Display* display = Instance();
  if (display == nullptr) return;
  for (auto& view : display->views_) display->Record(*view);
  Instance() = nullptr;
  SetMessagePump(nullptr);
  delete display;
}

Display* Display::Current() { return Instance(); }

Display::Display(DisplayOptions options) : options_(std::move(options)) {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "korva";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      throw std::runtime_error("Não há tela para mostrar os formulários (DISPLAY não definido).");
    const QByteArray display = qgetenv("DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !LocalDisplayAnswers(display.toStdString()))
      throw std::runtime_error("A tela " + display.toStdString() + " não responde: os formulários não podem ser mostrados.");
    application_ = std::make_unique<QApplication>(argc, argv);
  }
  // The clerk reads Qt's own dialogs (print, open, save) in Portuguese, as every other text.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  translator_ = std::make_unique<QTranslator>();
  if (translator_->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator_.get());
  } else {
    LogTechnical("desktop", "qtbase_pt_BR.qm (qt6-translations-l10n) not found in " +
                                FromQ(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) +
                                ": Qt's dialogs show their English texts");
    translator_.reset();
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setFont(ToQFont(TFont{}));
  QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
  qApp->installEventFilter(this);
  recordTimer_.setSingleShot(true);
  recordTimer_.setInterval(120);
  connect(&recordTimer_, &QTimer::timeout, this, [this] {
    for (auto& view : views_) Record(*view);
  });
  origin_.start();
  SetMessagePump([this] { Pump(); });
}

Display::~Display() {
  qApp->removeEventFilter(this);
  if (translator_ != nullptr) QCoreApplication::removeTranslator(translator_.get());
  timers_.clear();
  for (auto& view : views_) view->Close();
  views_.clear();
  closing_.clear();
  if (application_ != nullptr) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application_.reset();
  }
}

FormView* Display::ViewOf(const TForm& form) const {
  for (const auto& view : views_)
    if (&view->Form() == &form && !view->Closed()) return view.get();
  return nullptr;
}

FormView* Display::ViewOfWidget(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  QWidget* window = widget->window();
  for (const auto& view : views_)
    if (view->Window() == window && !view->Closed()) return view.get();
  return nullptr;
}

void Display::FormShown(TForm& form) {
  if (ViewOf(form) != nullptr) return;
  views_.push_back(std::make_unique<FormView>(*this, form));
  views_.back()->Open();
  SyncTimers();
}

void Display::FormHidden(TForm& form) {
  for (auto it = views_.begin(); it != views_.end(); ++it) {
    if (&(*it)->Form() != &form) continue;
    Record(**it);
    (*it)->Close();
    // Deleted once Qt is back in its loop: the hide may come from a handler of one of its widgets.
    closing_.push_back(std::move(*it));
    views_.erase(it);
    QTimer::singleShot(0, this, [this] {
      if (!ActionRunning()) closing_.clear();
    });
    break;
  }
  SyncTimers();
  for (QEventLoop* loop : loops_) loop->wakeUp();
  for (QEventLoop* loop : loops_) loop->quit();
}

void Display::ControlDestroyed(TControl& control) {
  for (auto& view : views_) view->ControlDestroyed(control);
}

void Display::SyncAll() {
  for (size_t i = 0; i < views_.size(); ++i) views_[i]->Sync();
  SyncTimers();
  if (!options_.recordFolder.empty() && options_.timers) recordTimer_.start();
}

void Display::Pump() {
  if (pumping_) return;
  pumping_ = true;
  SyncAll();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  pumping_ = false;
}

void Display::RunUntilHidden(TForm& form) {
  while (form.Visible && ViewOf(form) != nullptr) {
    QEventLoop loop;
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
  }
}

void Display::RunUntilAllClosed() {
  while (!views_.empty()) {
    QEventLoop loop;
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
  }
}

bool Display::WaitPainted(TForm& form, int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < milliseconds) {
    FormView* view = ViewOf(form);
    if (view == nullptr) return false;
    if (view->FirstPaint() >= 0) return true;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return false;
}

void Display::Pause(int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  do {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                std::max(1, milliseconds - static_cast<int>(waited.elapsed())));
  } while (waited.elapsed() < milliseconds);
}

void Display::RunUserAction(const std::function<void()>& action) {
  ++actionDepth_;
  try {
    DispatchUserAction(action);
  } catch (const EScriptError&) {
    // The model refused what the user did (a text a numeric edit does not take, a disabled item):
    // nothing happened, and the screen shows so.
  }
  --actionDepth_;
  if (actionDepth_ == 0) {
    SyncAll();
    if (!closing_.empty()) QTimer::singleShot(0, this, [this] {
        if (!ActionRunning()) closing_.clear();
      });
  }
}

void Display::FirstPainted(FormView& view) {
  if (options_.note)
    options_.note("form painted: " + view.Form().ClassName() + " \"" + view.Form().Caption + "\" in " +
                  std::to_string(view.FirstPaint()) + " ms");
  if (!options_.recordFolder.empty() && options_.timers) recordTimer_.start();
}

void Display::Record(FormView& view) {
  if (options_.recordFolder.empty() || view.Closed()) return;
  view.Sync();
  WriteScreenRecord(view, options_.recordFolder);
}

void Display::RecordAs(TForm& form, const std::string& name) {
  FormView* view = ViewOf(form);
  if (options_.recordFolder.empty() || view == nullptr) return;
  view->Sync();
  WriteScreenRecord(*view, options_.recordFolder, name);
}

void Display::SyncTimers() {
  std::vector<TTimer*> live;
  if (options_.timers)
    for (auto& view : views_) CollectTimers(view->Form(), live);
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (std::find(live.begin(), live.end(), it->first) == live.end()) it = timers_.erase(it);
    else ++it;
  }
  for (TTimer* timer : live) {
    auto& qtimer = timers_[timer];
    if (qtimer == nullptr) {
      qtimer = std::make_unique<QTimer>();
      connect(qtimer.get(), &QTimer::timeout, this, [this, timer] { TimerTicked(timer); });
    }
    const bool running = timer->Enabled && timer->Interval > 0 && timer->OnTimer;
    if (running && (qtimer->interval() != timer->Interval || !qtimer->isActive())) qtimer->start(timer->Interval);
    if (!running && qtimer->isActive()) qtimer->stop();
  }
}

void Display::TimerTicked(TTimer* timer) {
  // A tick waits while a handler runs, as the original's timer message waits for the loop.
  if (ActionRunning() || pumping_) return;
  std::vector<TTimer*> live;
  for (auto& view : views_) CollectTimers(view->Form(), live);
  if (std::find(live.begin(), live.end(), timer) == live.end()) return;
  RunUserAction([timer] { timer->Fire(); });
}

bool Display::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      // The first paint of any part of a window is the window's first paint.
      FormView* view = ViewOfWidget(watched);
      if (view != nullptr && view->FirstPaint() < 0) view->Painted(SinceOrigin());
      return false;
    }
    case QEvent::ShortcutOverride:
      // Every key on a form's window is the form's: Qt's own shortcuts never take it first.
      if (ViewOfWidget(watched) != nullptr) event->accept();
      return false;
    case QEvent::KeyPress: {
      FormView* view = ViewOfWidget(watched);
      if (view == nullptr || QApplication::focusWidget() != watched) return false;
      return view->KeyPressed(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusIn: {
      FormView* view = ViewOfWidget(watched);
      auto* focus = static_cast<QFocusEvent*>(event);
      if (view != nullptr && focus->reason() != Qt::OtherFocusReason && focus->reason() != Qt::ActiveWindowFocusReason &&
          focus->reason() != Qt::PopupFocusReason)
        view->FocusedByUser(static_cast<QWidget*>(watched));
      return false;
    }
    case QEvent::ContextMenu: {
      FormView* view = ViewOfWidget(watched);
      if (view == nullptr) return false;
      Binding* binding = view->BindingOf(static_cast<QWidget*>(watched));
      if (binding == nullptr) return false;
      return ShowPopupMenu(*view, binding->Control(), static_cast<QContextMenuEvent*>(event)->globalPos());
    }
    default: return false;
  }
}

}  // namespace korva::qt
