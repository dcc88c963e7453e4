#pragma once
// A binding ties one control of the model to the widget that draws it: the model drives the
// widget (Sync), and what the user does on the widget reaches the control's handlers as the
// scripted driver's steps do (Act). Bindings hold no business rule: every decision is the model's.
//
// A binding's connections are made with Context() as their receiver, so that they end with the
// binding; its widget is deleted later (deleteLater), never inside one of its own signals.
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace korva::qt {

class FormView;

// What an arrangement of a container's children does: measure the height the container asks for
// (Natural), measure the least height it can be squeezed to, its fills at their least (Least),
// or place the children in the size given (Place).
enum class Pass { Natural, Least, Place };

// How the house layout places a control that the form does not place itself.
enum class Role {
  Label,      // a caption: starts the group of the controls that follow it
  Field,      // an edit, a combo, a value: joins the group of the label before it
  Button,     // a push or speed button: a group of its own (a caption-less one joins the group before)
  Check,      // a check box or radio button: a group of its own
  Fill,       // grids, memos, page controls, lists: share the height left over
  Section,    // a panel or group box of fields: a full-width block of its natural height
  Strip,      // a tool bar or a panel of buttons: a full-width row of buttons
  Separator,  // a bevel: a thin full-width line
};

class Binding {
 public:
  Binding(FormView& view, TControl& control);
  virtual ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  TControl& Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Where the control's children are placed; nullptr when it holds none.
  virtual QWidget* Content() const { return nullptr; }
  // The part of the content that children take, for an outer size (a group box leaves its title).
  virtual QRect ChildArea(const QSize& size) const;
  virtual Role LayoutRole() const = 0;
  // The size a control without children takes in the house style.
  virtual QSize Preferred() const;
  // The least height a fill without children (a grid, a memo, a list) may be squeezed to where
  // the window has no room for its preferred one; others keep their preferred height.
  virtual int Least() const { return Preferred().height(); }
  // A control whose children are its own business (a page control's sheets) measures and places
  // them itself in Arrange (returning the height it needs for the pass); the default leaves them
  // to the house layout.
  virtual bool ArrangesChildren() const { return false; }
  virtual int Arrange(const QSize& size, Pass pass);
  // The house layout gave the widget its place (a binding that places parts of its own does it
  // here).
  virtual void Placed() {}
  // The bindings of the control's children, in the order the control holds them: the view sets
  // them as it builds its tree, and the house layout places them.
  const std::vector<Binding*>& Children() const { return children_; }
  void SetChildren(std::vector<Binding*> children) { children_ = std::move(children); }
  // Whether the control is to be drawn: attached and visible in the model.
  bool Shown() const { return attached_ && Visible(); }
  // The layout leaves out a control that is shown in the model (a tool bar's divider right after
  // another): its widget is hidden until the layout takes it again.
  void Fold(bool folded);

  // Model → widget: the common properties (visible, enabled, colour, font, hint), then the
  // control's own.
  void Sync();
  // The widget that takes the keyboard focus for the control; nullptr when it never takes it.
  virtual QWidget* FocusWidget() const;
  // What the control is to a clerk reading the screen (the screen record says it): a box the
  // clerk types into or picks a value in, a label naming what stands beside it or under it, the
  // caption of a box over its content, or none of these.
  enum class Reading { Input, Label, Caption, Other };
  virtual Reading ReadAs() const { return LayoutRole() == Role::Label ? Reading::Label : Reading::Other; }
  // Texts of the screen record: what the widget shows and what the model says it shows.
  virtual std::string ShownText() const;
  virtual std::string ModelText() const;
  // The control is going away: nothing may read it any more.
  void Detach() { attached_ = false; }
  bool Attached() const { return attached_; }

  FormView& View() const { return view_; }
  QObject* Context() const { return context_.get(); }

 protected:
  virtual void SyncOwn() {}
  // Whether the model shows the control (its Visible, for most).
  virtual bool Visible() const { return control_.Visible; }
  // Whether the widget's background takes the control's Color.
  virtual bool PaintsColor() const { return false; }
  // Whether the widget is shown and hidden with the control (the form's client is always shown:
  // its window is).
  virtual bool FollowsVisible() const { return true; }
  void SetWidget(QWidget* widget);
  // Runs what the user did on the model as a user action, then draws the forms again.
  void Act(const std::function<void()>& action);
  // The caption for a widget that shows accelerators (the model's "&" marks kept).
  static QString Caption(const std::string& caption);

 private:
  FormView& view_;
  TControl& control_;
  std::unique_ptr<QObject> context_;
  QPointer<QWidget> widget_;
  bool attached_ = true;
  bool folded_ = false;
  std::vector<Binding*> children_;
  // What Sync last applied, so that unchanged properties are not set again.
  bool shownVisible_ = false, shownEnabled_ = true, synced_ = false;
  TColor shownColor_ = clDefault;
  TFont shownFont_;
  std::string shownHint_;
};

// The binding for a control of any class of the model (a class it does not know is drawn as a
// plain container of its children). `parent` is the widget the control's widget goes into.
std::unique_ptr<Binding> MakeBinding(FormView& view, TControl& control, QWidget* parent);

// The house style's metrics.
int LineHeight();           // one line of controls (an edit, a button)
int TextWidth(const QString& text, const QFont& font);
// The width of `shown` in the control's font, or of the widest of the other captions the control
// may show (TControl::OtherCaptions), whichever is more.
int CaptionWidth(const TControl& control, const QString& shown);

}  // namespace korva::qt
