#include "platform/ui/qt/binding.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/ui/dispatch.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"

namespace korva::qt {

Binding::Binding(FormView& view, TControl& control)
    : view_(view), control_(control), context_(std::make_unique<QObject>()) {}

Binding::~Binding() {
  context_.reset();  // its connections end here
  if (widget_ != nullptr) {
    widget_->hide();
    widget_->deleteLater();
  }
}

void Binding::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget->setObjectName(ToQ(control_.Name()));
  widget->setProperty("korvaClass", ToQ(control_.ClassName()));
}

QRect Binding::ChildArea(const QSize& size) const { return QRect(QPoint(0, 0), size); }

QSize Binding::Preferred() const { return QSize(120, LineHeight()); }

int Binding::Arrange(const QSize& size, Pass) { return size.height(); }

QWidget* Binding::FocusWidget() const {
  if (dynamic_cast<const TWinControl*>(&control_) == nullptr) return nullptr;
  return widget_;
}

std::string Binding::ShownText() const { return ""; }
std::string Binding::ModelText() const { return ""; }

QString Binding::Caption(const std::string& caption) { return ToQ(caption); }

void Binding::Sync() {
  if (!attached_ || widget_ == nullptr) return;
  if (!synced_ || shownEnabled_ != control_.Enabled) {
    widget_->setEnabled(control_.Enabled);
    shownEnabled_ = control_.Enabled;
  }
  if (!synced_ || !(shownFont_ == control_.Font)) {
    widget_->setFont(ToQFont(control_.Font));
    QPalette palette = widget_->palette();
    const QPalette base = QApplication::palette();
    const QColor text = ToQColor(control_.Font.Color, base);
    const bool own = text.isValid() && control_.Font.Color != clWindowText && control_.Font.Color != clBtnText;
    // The font's colour while the control is enabled; disabled, it is greyed as any other.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(group, role, own ? text : base.color(group, role));
    }
    widget_->setPalette(palette);
    shownFont_ = control_.Font;
  }
  if (PaintsColor() && (!synced_ || shownColor_ != control_.Color)) {
    QPalette palette = widget_->palette();
    const bool plain = control_.Color == clBtnFace || control_.Color == clDefault || control_.Color == clNone;
    const QColor color = plain ? QApplication::palette().color(QPalette::Window)
                               : ToQColor(control_.Color, QApplication::palette());
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, control_.Color == clWindow || plain ? QApplication::palette().color(QPalette::Base)
                                                                         : color);
    palette.setColor(QPalette::Button, plain ? QApplication::palette().color(QPalette::Button) : color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(!plain);
    shownColor_ = control_.Color;
  }
  if (!synced_ || shownHint_ != control_.Hint) {
    widget_->setToolTip(ToQ(control_.Hint));
    shownHint_ = control_.Hint;
  }
  SyncOwn();
  const bool visible = Visible() && !folded_;
  if (FollowsVisible() && (!synced_ || shownVisible_ != visible)) {
    widget_->setVisible(visible);
    shownVisible_ = visible;
  }
  synced_ = true;
}

void Binding::Fold(bool folded) {
  if (folded == folded_) return;
  folded_ = folded;
  if (attached_ && synced_ && widget_ != nullptr && FollowsVisible()) {
    shownVisible_ = Visible() && !folded_;
    widget_->setVisible(shownVisible_);
  }
}

void Binding::Act(const std::function<void()>& action) {
  if (!attached_) return;
  FormView& view = view_;
  view.RunUserAction(action);
}

int LineHeight() {
  static const int height = std::max(24, QFontMetrics(ToQFont(TFont{})).height() + 10);
  return height;
}

int TextWidth(const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(WithoutAccelerator(text));
}

int CaptionWidth(const TControl& control, const QString& shown) {
  const QFont font = ToQFont(control.Font);
  int width = TextWidth(shown, font);
  for (const std::string& caption : control.OtherCaptions) width = std::max(width, TextWidth(ToQ(caption), font));
  return width;
}

}  // namespace korva::qt
