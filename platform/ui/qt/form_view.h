#pragma once
// The window of one shown form: its bindings, built and kept in step with the model's control
// tree, laid out in the house style, and the keyboard and closing of the window handed to the
// form as the user's actions.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/qt/binding.h"

class QKeyEvent;
class QScrollArea;

namespace korva::qt {

class Display;

class FormView {
 public:
  FormView(Display& display, TForm& form);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  TForm& Form() const { return form_; }
  QWidget* Window() const { return window_; }
  Display& Owner() const { return display_; }

  // Builds what is new in the control tree, drops what is gone, applies every property, lays the
  // window out and puts the keyboard focus where the form has it.
  void Sync();
  // Opens the window, sized for its content (at most the 1280 × 800 desktop) and centred.
  void Open();
  // The form is no longer shown: the window hides and nothing reads the form any more.
  void Close();
  bool Closed() const { return closed_; }

  // A control is being destroyed: its binding lets go of it.
  void ControlDestroyed(TControl& control);
  Binding* Find(const TControl* control) const;
  // The binding of the control whose widget holds `widget` (the nearest one up the tree).
  Binding* BindingOf(QWidget* widget) const;
  // Every binding in tree order (parents before children), the form's own first.
  std::vector<Binding*> InTreeOrder() const;
  Binding& Root() const { return *root_; }

  // What the user did, as a user action of the model; the forms are drawn again after it.
  void RunUserAction(const std::function<void()>& action);
  // A key on the window (true when it must not reach the widget).
  bool KeyPressed(QWidget* receiver, QKeyEvent& event);
  // The keyboard focus moved to `widget` by the user's hand.
  void FocusedByUser(QWidget* widget);
  // The window's close button.
  void CloseRequested();
  // The window's size changed.
  void Resized();

  // The form's client: its content, which scrolls in the window when it is taller, with the bars
  // that stay in sight above and below it.
  QSize ClientSize() const;
  // Where `widget` stands in the window as the form lays it out, however far its content is
  // scrolled.
  QPoint ClientPosition(QWidget* widget) const;

  // The first paint of the window, in milliseconds after `origin`; -1 before it.
  qint64 FirstPaint() const { return firstPaint_; }
  void Painted(qint64 sinceOrigin);

 private:
  void Build(TWinControl& parent, Binding& parentBinding, std::unordered_map<const TControl*, bool>& seen);
  void ArrangeContent();
  // The height the form's edge bars take at `width`.
  int BarsHeight(int width);
  void SyncFocus();

  Display& display_;
  TForm& form_;
  QPointer<QWidget> window_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  std::unique_ptr<Binding> root_;
  // The form's children as it holds them; the root's own children are those that scroll.
  std::vector<Binding*> rootChildren_;
  // Those that stay in sight above and below the content (EdgeBars), as last arranged.
  std::vector<Binding*> bars_;
  std::unordered_map<const TControl*, std::unique_ptr<Binding>> bindings_;
  std::unordered_map<const TControl*, const TControl*> parents_;
  std::vector<std::unique_ptr<Binding>> dropped_;
  bool closed_ = false;
  bool opened_ = false;
  bool syncing_ = false;
  bool retyping_ = false;
  qint64 firstPaint_ = -1;
};

}  // namespace korva::qt
