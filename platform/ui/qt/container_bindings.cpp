#include "platform/ui/qt/container_bindings.h"

#include <QFrame>
#include <QGroupBox>

#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/house_layout.h"
#include "platform/ui/standard_controls.h"

namespace korva::qt {

ContainerBinding::ContainerBinding(FormView& view, TControl& control, QWidget* parent, Role role)
    : Binding(view, control), role_(role) {
  auto* frame = new QFrame(parent);
  if (auto* panel = dynamic_cast<TPanel*>(&control); panel != nullptr && panel->BevelOuter == bvLowered) {
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
  }
  SetWidget(frame);
}

void ContainerBinding::SyncOwn() {}

QSize ContainerBinding::Preferred() const {
  const TControl& control = Control();
  return QSize(control.Width > 0 ? control.Width : 8, control.Height > 0 ? control.Height : LineHeight());
}

// A panel's own caption is drawn by the original only when it holds nothing over it; the house
// style shows none, so the record says so on both sides.
std::string ContainerBinding::ShownText() const { return ""; }
std::string ContainerBinding::ModelText() const { return ""; }

GroupBoxBinding::GroupBoxBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
  SetWidget(new QGroupBox(parent));
}

QRect GroupBoxBinding::ChildArea(const QSize& size) const {
  const int title = LineHeight() - 4;
  return QRect(6, title, std::max(0, size.width() - 12), std::max(0, size.height() - title - 6));
}

void GroupBoxBinding::SyncOwn() {
  auto* box = static_cast<QGroupBox*>(Widget());
  const QString title = WithoutAccelerator(ToQ(Control().Caption));
  if (box->title() != title) box->setTitle(title);
}

std::string GroupBoxBinding::ShownText() const { return FromQ(static_cast<QGroupBox*>(Widget())->title()); }
std::string GroupBoxBinding::ModelText() const { return FromQ(WithoutAccelerator(ToQ(Control().Caption))); }

ScrollBoxBinding::ScrollBoxBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
  area_ = new QScrollArea(parent);
  area_->setFrameShape(QFrame::NoFrame);
  inner_ = new QWidget;
  area_->setWidget(inner_);
  area_->setWidgetResizable(false);
  SetWidget(area_);
}

// The box asks for its content's height up to a limit, and scrolls what is more; squeezed, it
// keeps a few lines in view.
int ScrollBoxBinding::Arrange(const QSize& size, Pass pass) {
  const int width = std::max(0, size.width() - 16);
  const int natural = ArrangeChildren(*this, QSize(width, 0), Pass::Natural);
  if (pass != Pass::Place) return std::min(natural, pass == Pass::Least ? 120 : 400);
  inner_->resize(width, std::max(natural, size.height()));
  ArrangeChildren(*this, inner_->size(), Pass::Place);
  return size.height();
}

std::unique_ptr<Binding> MakeContainerBinding(FormView& view, TControl& control, QWidget* parent) {
  if (dynamic_cast<TGroupBox*>(&control) != nullptr) return std::make_unique<GroupBoxBinding>(view, control, parent);
  if (dynamic_cast<TScrollBox*>(&control) != nullptr) return std::make_unique<ScrollBoxBinding>(view, control, parent);
  if (dynamic_cast<TToolBar*>(&control) != nullptr)
    return std::make_unique<ContainerBinding>(view, control, parent, Role::Strip);
  return std::make_unique<ContainerBinding>(view, control, parent, Role::Section);
}

}  // namespace korva::qt
