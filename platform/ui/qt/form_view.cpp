#include "platform/ui/qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "platform/ui/dispatch.h"
#include "platform/ui/qt/container_bindings.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/qt/edit_bindings.h"
#include "platform/ui/qt/grid_bindings.h"
#include "platform/ui/qt/house_layout.h"
#include "platform/ui/qt/popup_menus.h"

namespace korva::qt {

namespace {

// The desktop the house style is drawn for.
constexpr int kDesktopWidth = 1280;
constexpr int kDesktopHeight = 800;

// The form's own window: its close button and its size changes go to the view.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(FormView& view) : QWidget(nullptr, Qt::Window), view_(view) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    view_.CloseRequested();
  }
  void resizeEvent(QResizeEvent*) override { view_.Resized(); }

 private:
  FormView& view_;
};

// The binding of the form itself: its client, where its children are placed.
class FormBinding : public Binding {
 public:
  FormBinding(FormView& view, TControl& form, QWidget* content) : Binding(view, form) { SetWidget(content); }
  QWidget* Content() const override { return Widget(); }
  Role LayoutRole() const override { return Role::Section; }
  std::string ShownText() const override { return FromQ(View().Window()->windowTitle()); }
  std::string ModelText() const override { return Control().Caption; }

 protected:
  bool PaintsColor() const override { return true; }
  bool FollowsVisible() const override { return false; }
};

}  // namespace

FormView::FormView(Display& display, TForm& form) : display_(display), form_(form) {
  window_ = new FormWindow(*this);
  window_->setObjectName(ToQ(form.Name().empty() ? form.ClassName() : form.Name()));
  window_->setProperty("korvaClass", ToQ(form.ClassName()));
  scroll_ = new QScrollArea(window_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content_ = new QWidget;
  scroll_->setWidget(content_);
  root_ = std::make_unique<FormBinding>(*this, form, content_);
}

FormView::~FormView() {
  for (auto& [control, binding] : bindings_) binding->Detach();
  root_->Detach();
  bindings_.clear();
  dropped_.clear();
  root_.reset();
  if (window_ != nullptr) {
    window_->hide();
    window_->deleteLater();
  }
}

Binding* FormView::Find(const TControl* control) const {
  if (control == &form_) return root_.get();
  auto it = bindings_.find(control);
  return it == bindings_.end() ? nullptr : it->second.get();
}

Binding* FormView::BindingOf(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w == content_ || w == window_) return root_.get();
    for (const auto& [control, binding] : bindings_)
      if (binding->Widget() == w) return binding->Attached() ? binding.get() : nullptr;
  }
  return nullptr;
}

std::vector<Binding*> FormView::InTreeOrder() const {
  std::vector<Binding*> order{root_.get()};
  for (TControl* control : form_.AllControls())
    if (Binding* binding = Find(control)) order.push_back(binding);
  return order;
}

void FormView::Build(TWinControl& parent, Binding& parentBinding, std::unordered_map<const TControl*, bool>& seen) {
  std::vector<Binding*> children;
  for (TControl* control : parent.ControlList()) {
    seen[control] = true;
    auto found = bindings_.find(control);
    if (found != bindings_.end() && parents_[control] != &parent) {
      found->second->Detach();
      dropped_.push_back(std::move(found->second));
      bindings_.erase(found);
      found = bindings_.end();
    }
    if (found == bindings_.end()) {
      QWidget* host = parentBinding.Content() != nullptr ? parentBinding.Content() : content_;
      found = bindings_.emplace(control, MakeBinding(*this, *control, host)).first;
      parents_[control] = &parent;
    }
    children.push_back(found->second.get());
    if (auto* container = dynamic_cast<TWinControl*>(control)) Build(*container, *found->second, seen);
  }
  parentBinding.SetChildren(std::move(children));
}

void FormView::Sync() {
  if (closed_ || syncing_) return;
  syncing_ = true;
  if (!display_.ActionRunning()) dropped_.clear();
  std::unordered_map<const TControl*, bool> seen;
  Build(form_, *root_, seen);
  rootChildren_ = root_->Children();
  for (auto it = bindings_.begin(); it != bindings_.end();) {
    if (seen.count(it->first) == 0) {
      it->second->Detach();
      dropped_.push_back(std::move(it->second));
      parents_.erase(it->first);
      it = bindings_.erase(it);
    } else {
      ++it;
    }
  }
  for (Binding* binding : InTreeOrder()) binding->Sync();
  const QString title = ToQ(form_.Caption);
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
  ArrangeContent();
  SyncFocus();
  syncing_ = false;
}

namespace {

// Puts the widget of `binding` into `parent` (the window, or the content that scrolls).
void Host(Binding& binding, QWidget* parent) {
  QWidget* widget = binding.Widget();
  if (widget == nullptr || widget->parentWidget() == parent) return;
  widget->setParent(parent);
  widget->setVisible(binding.Shown());
}

}  // namespace

int FormView::BarsHeight(int width) {
  int height = 0;
  for (bool top : {true, false})
    for (Binding* bar : EdgeBars(rootChildren_, top)) height += HeightFor(*bar, width);
  return height;
}

void FormView::ArrangeContent() {
  // The tool bars and the rows of the form's buttons on its top and bottom edges stand outside
  // the content that scrolls: however far the clerk scrolls, they stay in sight.
  const std::vector<Binding*> topBars = EdgeBars(rootChildren_, true);
  const std::vector<Binding*> bottomBars = EdgeBars(rootChildren_, false);
  std::vector<Binding*> content;
  for (Binding* child : rootChildren_) {
    const bool bar = std::find(topBars.begin(), topBars.end(), child) != topBars.end() ||
                     std::find(bottomBars.begin(), bottomBars.end(), child) != bottomBars.end();
    Host(*child, bar ? window_.data() : content_);
    if (!bar) content.push_back(child);
  }
  root_->SetChildren(std::move(content));
  bars_ = topBars;
  bars_.insert(bars_.end(), bottomBars.begin(), bottomBars.end());
  const int windowWidth = window_->width();
  int top = 0, bottom = window_->height();
  for (Binding* bar : topBars) {
    const int height = HeightFor(*bar, windowWidth);
    PlaceControl(*bar, QRect(0, top, windowWidth, height));
    top += height;
  }
  for (Binding* bar : bottomBars) {
    const int height = HeightFor(*bar, windowWidth);
    bottom -= height;
    PlaceControl(*bar, QRect(0, bottom, windowWidth, height));
  }
  scroll_->setGeometry(0, top, windowWidth, std::max(0, bottom - top));
  // The content takes the window's width (less the vertical scroll bar when it is taller than its
  // place): it never scrolls sideways. It scrolls only when its place is shorter than the content
  // with its fills squeezed to their least.
  const QSize area = scroll_->size();
  int width = std::max(200, area.width());
  int least = ArrangeChildren(*root_, QSize(width, 0), Pass::Least);
  if (least > area.height()) {
    width = std::max(200, width - scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    least = ArrangeChildren(*root_, QSize(width, 0), Pass::Least);
  }
  const QSize size(width, std::max(area.height(), least));
  if (content_->size() != size) content_->resize(size);
  ArrangeChildren(*root_, size, Pass::Place);
}

void FormView::Open() {
  opened_ = true;
  Sync();
  // The window's size: the form's own when it sets one, else what its content asks for, within
  // the desktop; a screen with grids takes most of it.
  const bool fills = TakesFill(*root_);
  int width = form_.Width > 0 ? std::clamp(form_.Width, 420, kDesktopWidth - 60) : (fills ? 1180 : 0);
  if (width == 0) {
    for (int candidate : {560, 760, 960, 1180}) {
      width = candidate;
      if (BarsHeight(candidate) + ArrangeChildren(*root_, QSize(candidate, 0), Pass::Natural) <= 560) break;
    }
  }
  const int natural = BarsHeight(width) + ArrangeChildren(*root_, QSize(width, 0), Pass::Natural);
  // Never shorter than the content where the desktop has room for it: the form's own height is
  // the original's design, for controls the house style may draw taller.
  int height = form_.Height > 0 ? form_.Height : (fills ? 720 : 0);
  height = std::clamp(std::max(height, natural), 120, kDesktopHeight - 40);
  window_->resize(width, height);
  // Centred on the desktop (the original's forms open centred on the screen or their owner).
  const QRect desktop = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->geometry()
                                                                : QRect(0, 0, kDesktopWidth, kDesktopHeight);
  window_->move(desktop.left() + std::max(0, (desktop.width() - width) / 2),
                desktop.top() + std::max(0, (desktop.height() - height) / 2));
  window_->setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
  Sync();
  window_->show();
  window_->raise();
  window_->activateWindow();
  SyncFocus();
}

void FormView::Resized() {
  if (!opened_ || closed_) return;
  if (!syncing_) ArrangeContent();
}

QPoint FormView::ClientPosition(QWidget* widget) const {
  if (widget == content_ || content_->isAncestorOf(widget)) return widget->mapTo(content_, QPoint(0, 0)) + scroll_->pos();
  // The bars under the content stand under the whole of it.
  const QPoint inWindow = widget->mapTo(window_, QPoint(0, 0));
  const bool under = inWindow.y() >= scroll_->geometry().bottom();
  return under ? inWindow + QPoint(0, content_->height() - scroll_->height()) : inWindow;
}

QSize FormView::ClientSize() const {
  int width = content_->width();
  for (Binding* bar : bars_)
    if (bar->Widget() != nullptr) width = std::max(width, bar->Widget()->width());
  return QSize(width, content_->height() + window_->height() - scroll_->height());
}

void FormView::Close() {
  if (closed_) return;
  closed_ = true;
  for (auto& [control, binding] : bindings_) binding->Detach();
  root_->Detach();
  if (window_ != nullptr) window_->hide();
}

void FormView::ControlDestroyed(TControl& control) {
  auto it = bindings_.find(&control);
  if (it == bindings_.end()) return;
  it->second->Detach();
  dropped_.push_back(std::move(it->second));
  bindings_.erase(it);
  parents_.erase(&control);
}

void FormView::Painted(qint64 sinceOrigin) {
  firstPaint_ = sinceOrigin;
  display_.FirstPainted(*this);
}

void FormView::SyncFocus() {
  if (closed_ || !window_->isVisible()) return;
  Binding* active = Find(form_.ActiveControl());
  QWidget* target = active != nullptr ? active->FocusWidget() : nullptr;
  if (target == nullptr || !target->isVisible() || !target->isEnabled()) return;
  // The focus inside the control's widget (a grid's cell editor) is the control's already.
  QWidget* focused = QApplication::focusWidget();
  if (focused == target || (focused != nullptr && target->isAncestorOf(focused))) return;
  if (QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != window_) return;
  target->setFocus(Qt::OtherFocusReason);
}

void FormView::RunUserAction(const std::function<void()>& action) {
  // What the clerk typed into the box being edited is the model's before anything else the clerk
  // does acts on it (a tool button that takes no focus, a check box, a grid's row).
  if (Binding* focused = Find(form_.ActiveControl())) {
    if (auto* pending = dynamic_cast<PendingText*>(focused)) pending->CommitText();
  }
  display_.RunUserAction(action);
}

void FormView::FocusedByUser(QWidget* widget) {
  if (closed_) return;
  Binding* binding = BindingOf(widget);
  if (binding == nullptr || binding == root_.get()) return;
  auto* control = dynamic_cast<TWinControl*>(&binding->Control());
  if (control == nullptr || control == form_.ActiveControl()) return;
  if (Binding* previous = Find(form_.ActiveControl())) {
    if (auto* pending = dynamic_cast<PendingText*>(previous)) pending->CommitText();
  }
  RunUserAction([this, control] {
    if (control->CanFocus()) form_.SetActiveControl(control);
  });
}

void FormView::CloseRequested() {
  if (closed_) return;
  RunUserAction([this] { form_.Close(); });
}

bool FormView::KeyPressed(QWidget* receiver, QKeyEvent& event) {
  if (closed_ || retyping_) return false;
  // The key goes to the control the form has focused: the widget under the focus is its own.
  if (Binding* binding = BindingOf(receiver); binding != nullptr && binding != root_.get()) {
    auto* control = dynamic_cast<TWinControl*>(&binding->Control());
    if (control != nullptr && control != form_.ActiveControl()) FocusedByUser(receiver);
  }
  Binding* focused = Find(form_.ActiveControl());
  // Text the user typed is the control's before any key acts on it (a button's key, a move); a
  // key that types goes on with the typing.
  const bool types = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !event.text().isEmpty() &&
                     event.text()[0].isPrint();
  if (auto* pending = dynamic_cast<PendingText*>(focused); pending != nullptr && event.key() != Qt::Key_Backspace && !types) {
    pending->CommitText();
  }
  const Word key = VirtualKeyOf(event);
  const char character = CharacterOf(event);
  TShiftState shift = ShiftOf(event.modifiers());
  if (event.key() == Qt::Key_Backtab) shift.Include(ssShift);
  if (key == 0 && character == 0) return false;
  TDesktopKey outcome;
  display_.RunUserAction([&] { outcome = form_.DesktopKeyDown(key, shift, character); });
  if (outcome.Used) return true;
  // What the form left to the widget: the grids move their focused row in the model.
  if (auto* rows = dynamic_cast<RowKeys*>(Find(form_.ActiveControl())); rows != nullptr && event.modifiers() == Qt::NoModifier) {
    bool moved = false;
    display_.RunUserAction([&] { moved = rows->MoveByKey(event.key()); });
    if (moved) return true;
  }
  if (key == VK_TAB) return true;  // the form moves the focus, never the widget
  if (outcome.Character != 0 && outcome.Character != character) {
    // A key-press handler changed the character: the widget types the one it gave.
    QKeyEvent changed(QEvent::KeyPress, 0, event.modifiers(), QString(QChar::fromLatin1(outcome.Character)));
    retyping_ = true;
    QApplication::sendEvent(receiver, &changed);
    retyping_ = false;
    return true;
  }
  return false;
}

}  // namespace korva::qt
