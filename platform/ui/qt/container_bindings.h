#pragma once
// Bindings of the containers: the form's client, panels, group boxes, tool bars, scroll boxes
// and controls of classes the renderer does not know (drawn as plain containers).
#include <QScrollArea>

#include "platform/ui/qt/binding.h"

namespace korva::qt {

class ContainerBinding : public Binding {
 public:
  ContainerBinding(FormView& view, TControl& control, QWidget* parent, Role role);
  QWidget* Content() const override { return Widget(); }
  Role LayoutRole() const override { return role_; }
  // An empty container in a strip (a separator panel) takes its own width.
  QSize Preferred() const override;
  std::string ShownText() const override;
  std::string ModelText() const override;

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override;

 private:
  Role role_;
};

class GroupBoxBinding : public Binding {
 public:
  GroupBoxBinding(FormView& view, TControl& control, QWidget* parent);
  QWidget* Content() const override { return Widget(); }
  QRect ChildArea(const QSize& size) const override;
  Role LayoutRole() const override { return Role::Section; }
  Reading ReadAs() const override { return Control().Caption.empty() ? Reading::Other : Reading::Caption; }
  std::string ShownText() const override;
  std::string ModelText() const override;

 protected:
  void SyncOwn() override;
};

// A scroll box: its children in a content that scrolls when it is taller than the box.
class ScrollBoxBinding : public Binding {
 public:
  ScrollBoxBinding(FormView& view, TControl& control, QWidget* parent);
  QWidget* Content() const override { return inner_; }
  Role LayoutRole() const override { return Role::Fill; }
  QSize Preferred() const override { return QSize(200, 160); }
  bool ArrangesChildren() const override { return true; }
  int Arrange(const QSize& size, Pass pass) override;

 private:
  QScrollArea* area_;
  QWidget* inner_;
};

std::unique_ptr<Binding> MakeContainerBinding(FormView& view, TControl& control, QWidget* parent);

}  // namespace korva::qt
