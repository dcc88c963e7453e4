#include "platform/ui/qt/simple_bindings.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::qt {

namespace {

Qt::Alignment AlignmentOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The mark of a caption-less speed button (the original drew a search glyph there): three dots.
QIcon SearchMark() {
  QPixmap mark(16, 16);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QApplication::palette().color(QPalette::ButtonText));
  for (int i = 0; i < 3; ++i) painter.drawEllipse(QPointF(3.5 + 4.5 * i, 11.0), 1.6, 1.6);
  return QIcon(mark);
}

// Labels and the data-aware text: the caption (or the field's text) in the control's font.
class LabelBinding : public Binding {
 public:
  LabelBinding(FormView& view, TControl& control, QWidget* parent, bool value) : Binding(view, control), value_(value) {
    auto* label = new QLabel(parent);
    // Accelerators are the form's (TForm::ClickAccelerator): the label only shows the mark.
    label->setTextFormat(Qt::PlainText);
    SetWidget(label);
  }
  Role LayoutRole() const override { return value_ ? Role::Field : Role::Label; }
  QSize Preferred() const override {
    const TControl& control = Control();
    if (!value_ && Text().trimmed().isEmpty() && control.OtherCaptions.empty()) return QSize(0, LineHeight());
    const int text = (value_ ? TextWidth(Text(), ToQFont(control.Font)) : CaptionWidth(control, Text())) + 6;
    const auto* label = dynamic_cast<const TLabel*>(&control);
    int width = text;
    if (value_) width = std::max(text, control.Width > 0 ? control.Width : 120);
    else if (label != nullptr && !label->AutoSize && control.Width > 0) width = std::max(text, control.Width);
    return QSize(std::min(width, 900), LineHeight());
  }
  std::string ShownText() const override { return FromQ(static_cast<QLabel*>(Widget())->text()); }
  std::string ModelText() const override { return FromQ(Text()); }

 protected:
  // The caption of a box of its own (its FocusControl or NamedControl) is drawn while the box is:
  // a screen that hides a box hides what names it, and both keep their places.
  bool Visible() const override {
    const auto* label = dynamic_cast<const TLabel*>(&Control());
    return Control().Visible && (label == nullptr || label->Names() == nullptr || label->Names()->Visible);
  }
  bool PaintsColor() const override {
    const auto* label = dynamic_cast<const TLabel*>(&Control());
    return label != nullptr && !label->Transparent;
  }
  void SyncOwn() override {
    auto* label = static_cast<QLabel*>(Widget());
    const QString text = Text();
    if (label->text() != text) label->setText(text);
    TAlignment alignment = taLeftJustify;
    if (const auto* l = dynamic_cast<const TLabel*>(&Control())) alignment = l->Alignment;
    if (const auto* t = dynamic_cast<const TDBText*>(&Control())) alignment = t->Alignment;
    label->setAlignment(AlignmentOf(alignment));
  }

 private:
  // A label shows its caption without the accelerator mark drawn as such.
  QString Text() const {
    return value_ ? ToQ(Control().DisplayText()) : WithoutAccelerator(ToQ(Control().Caption));
  }
  bool value_;
};

// Push buttons: a click is the control's Click (Default and Cancel are the form's keys).
class ButtonBinding : public Binding {
 public:
  ButtonBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, Context(), [this] { Act([this] { Control().Click(); }); });
    SetWidget(button);
  }
  Role LayoutRole() const override { return Role::Button; }
  QSize Preferred() const override {
    const int text = CaptionWidth(Control(), ToQ(Control().Caption)) + 28;
    return QSize(std::max({text, 88, Control().Width}), LineHeight() + 4);
  }
  std::string ShownText() const override { return FromQ(static_cast<QPushButton*>(Widget())->text()); }
  std::string ModelText() const override { return Control().Caption; }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* button = static_cast<QPushButton*>(Widget());
    const QString caption = Caption(Control().Caption);
    if (button->text() != caption) {
      button->setText(caption);
      button->setShortcut(QKeySequence());  // Alt+letter is the form's to handle
    }
  }
};

// Speed and tool buttons: flat buttons that never take the focus. A caption-less one (the
// original drew a glyph) beside an edit is the edit's picker and shows the search mark; one that
// stands on its own shows its hint, which tells what the glyph meant ("Selecionar Todos").
class SpeedButtonBinding : public Binding {
 public:
  SpeedButtonBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* button = new QToolButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(button, &QToolButton::clicked, Context(), [this] { Act([this] { Control().Click(); }); });
    SetWidget(button);
  }
  Role LayoutRole() const override { return Role::Button; }
  QSize Preferred() const override {
    const std::string caption = Text();
    if (caption.empty()) return QSize(LineHeight(), LineHeight());
    const int text = CaptionWidth(Control(), ToQ(caption)) + 20;
    return QSize(std::max({text, Control().Width, 40}), std::max(LineHeight() + 4, Control().Height));
  }
  QWidget* FocusWidget() const override { return nullptr; }
  std::string ShownText() const override { return FromQ(static_cast<QToolButton*>(Widget())->text()); }
  std::string ModelText() const override { return Text(); }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* button = static_cast<QToolButton*>(Widget());
    const QString caption = Caption(Text());
    if (button->text() != caption || !decorated_) {
      button->setText(caption);
      button->setShortcut(QKeySequence());
      button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
      button->setIcon(caption.isEmpty() ? SearchMark() : QIcon());
      decorated_ = true;
    }
    bool flat = false, down = false;
    if (const auto* speed = dynamic_cast<const TSpeedButton*>(&Control())) flat = speed->Flat, down = speed->Down;
    if (const auto* tool = dynamic_cast<const TToolButton*>(&Control())) {
      flat = true;
      down = tool->Down;
    }
    button->setAutoRaise(flat);
    button->setCheckable(down);
    button->setChecked(down);
  }

 private:
  // The caption; for a caption-less button that is no edit's picker, its hint.
  std::string Text() const {
    const TControl& control = Control();
    if (!control.Caption.empty() || control.Hint.empty() || Picker()) return control.Caption;
    return control.Hint;
  }
  // Whether the control shown before it in its parent is an edit.
  bool Picker() const {
    const TWinControl* parent = Control().Parent();
    if (parent == nullptr) return false;
    const TControl* before = nullptr;
    for (TControl* sibling : parent->ControlList()) {
      if (sibling == &Control()) break;
      if (sibling->Visible) before = sibling;
    }
    if (before == nullptr || dynamic_cast<const TDBText*>(before) != nullptr) return false;
    const Binding* binding = View().Find(before);
    return binding != nullptr && binding->LayoutRole() == Role::Field;
  }

  bool decorated_ = false;
};

// A tool bar's separator or divider: an upright line between the groups of buttons.
class ToolSeparatorBinding : public Binding {
 public:
  ToolSeparatorBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    SetWidget(line);
  }
  Role LayoutRole() const override { return Role::Separator; }
  QSize Preferred() const override { return QSize(8, LineHeight()); }
  QWidget* FocusWidget() const override { return nullptr; }
};

bool Separator(const TControl& control) {
  const auto* tool = dynamic_cast<const TToolButton*>(&control);
  return tool != nullptr && (tool->Style == tbsSeparator || tool->Style == tbsDivider);
}

// Check boxes: the user's click toggles the box in the model (OnClick runs there); the widget
// shows the state the model kept.
class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* box = new QCheckBox(parent);
    QObject::connect(box, &QCheckBox::clicked, Context(), [this] {
      Act([this] { Control().Click(); });
    });
    SetWidget(box);
  }
  Role LayoutRole() const override { return Role::Check; }
  QSize Preferred() const override {
    return QSize(CaptionWidth(Control(), ToQ(Control().Caption)) + 30, LineHeight());
  }
  std::string ShownText() const override {
    auto* box = static_cast<QCheckBox*>(Widget());
    return FromQ(box->text()) + (box->checkState() == Qt::Checked ? " [on]" : " [off]");
  }
  std::string ModelText() const override {
    const auto& box = static_cast<const TCheckBox&>(Control());
    return box.Caption + (box.Checked() ? " [on]" : " [off]");
  }

 protected:
  void SyncOwn() override {
    auto* box = static_cast<QCheckBox*>(Widget());
    const auto& model = static_cast<const TCheckBox&>(Control());
    const QString caption = Caption(model.Caption);
    if (box->text() != caption) {
      box->setText(caption);
      box->setShortcut(QKeySequence());
    }
    box->setTristate(model.AllowGrayed || model.State() == cbGrayed);
    const Qt::CheckState state = model.State() == cbChecked   ? Qt::Checked
                                 : model.State() == cbGrayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked;
    if (box->checkState() != state) box->setCheckState(state);
  }
};

class RadioButtonBinding : public Binding {
 public:
  RadioButtonBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* radio = new QRadioButton(parent);
    radio->setAutoExclusive(false);  // the model unchecks the siblings
    QObject::connect(radio, &QRadioButton::clicked, Context(), [this] { Act([this] { Control().Click(); }); });
    SetWidget(radio);
  }
  Role LayoutRole() const override { return Role::Check; }
  QSize Preferred() const override {
    return QSize(CaptionWidth(Control(), ToQ(Control().Caption)) + 30, LineHeight());
  }
  std::string ShownText() const override {
    auto* radio = static_cast<QRadioButton*>(Widget());
    return FromQ(radio->text()) + (radio->isChecked() ? " [on]" : " [off]");
  }
  std::string ModelText() const override {
    const auto& radio = static_cast<const TRadioButton&>(Control());
    return radio.Caption + (radio.Checked() ? " [on]" : " [off]");
  }

 protected:
  void SyncOwn() override {
    auto* radio = static_cast<QRadioButton*>(Widget());
    const auto& model = static_cast<const TRadioButton&>(Control());
    const QString caption = Caption(model.Caption);
    if (radio->text() != caption) {
      radio->setText(caption);
      radio->setShortcut(QKeySequence());
    }
    if (radio->isChecked() != model.Checked()) radio->setChecked(model.Checked());
  }
};

class BevelBinding : public Binding {
 public:
  BevelBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    SetWidget(line);
  }
  Role LayoutRole() const override { return Role::Separator; }
  QSize Preferred() const override { return QSize(8, 2); }
};

class ImageBinding : public Binding {
 public:
  ImageBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    SetWidget(label);
  }
  Role LayoutRole() const override { return Role::Field; }
  QSize Preferred() const override {
    const TControl& control = Control();
    if (control.Width > 0 && control.Height > 0) return QSize(control.Width, control.Height);
    if (!picture_.isNull()) return picture_.size().boundedTo(QSize(400, 300));
    return QSize(32, 32);
  }

 protected:
  void SyncOwn() override {
    const auto& image = static_cast<const TImage&>(Control());
    if (image.PictureData.size() != shownBytes_) {
      shownBytes_ = image.PictureData.size();
      picture_ = QPixmap();
      picture_.loadFromData(image.PictureData.data(), static_cast<uint>(image.PictureData.size()));
      static_cast<QLabel*>(Widget())->setPixmap(picture_);
      static_cast<QLabel*>(Widget())->setScaledContents(image.Stretch);
    }
  }

 private:
  QPixmap picture_;
  size_t shownBytes_ = static_cast<size_t>(-1);
};

class ProgressBinding : public Binding {
 public:
  ProgressBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    SetWidget(new QProgressBar(parent));
  }
  Role LayoutRole() const override { return Role::Field; }
  QSize Preferred() const override { return QSize(std::max(Control().Width, 220), LineHeight()); }
  std::string ShownText() const override { return std::to_string(static_cast<QProgressBar*>(Widget())->value()); }
  std::string ModelText() const override { return std::to_string(static_cast<const TProgressBar&>(Control()).Position); }

 protected:
  void SyncOwn() override {
    auto* bar = static_cast<QProgressBar*>(Widget());
    const auto& model = static_cast<const TProgressBar&>(Control());
    bar->setRange(model.Min, std::max(model.Min, model.Max));
    bar->setValue(std::clamp(model.Position, model.Min, std::max(model.Min, model.Max)));
  }
};

class StatusBarBinding : public Binding {
 public:
  StatusBarBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextFormat(Qt::PlainText);
    SetWidget(label);
  }
  Role LayoutRole() const override { return Role::Strip; }
  QSize Preferred() const override { return QSize(200, LineHeight()); }
  std::string ShownText() const override { return FromQ(static_cast<QLabel*>(Widget())->text()); }
  std::string ModelText() const override { return FromQ(Text()); }

 protected:
  void SyncOwn() override {
    auto* label = static_cast<QLabel*>(Widget());
    if (label->text() != Text()) label->setText(Text());
  }

 private:
  QString Text() const {
    const auto& bar = static_cast<const TStatusBar&>(Control());
    if (bar.SimplePanel || bar.Panels.empty()) return ToQ(bar.SimpleText);
    QString text;
    for (const TStatusPanel& panel : bar.Panels) {
      if (!text.isEmpty()) text += "   |   ";
      text += ToQ(panel.Text);
    }
    return text;
  }
};

}  // namespace

std::unique_ptr<Binding> MakeSimpleBinding(FormView& view, TControl& control, QWidget* parent) {
  if (dynamic_cast<TLabel*>(&control) != nullptr) return std::make_unique<LabelBinding>(view, control, parent, false);
  if (dynamic_cast<TDBText*>(&control) != nullptr) return std::make_unique<LabelBinding>(view, control, parent, true);
  if (dynamic_cast<TButton*>(&control) != nullptr) return std::make_unique<ButtonBinding>(view, control, parent);
  if (Separator(control)) return std::make_unique<ToolSeparatorBinding>(view, control, parent);
  if (dynamic_cast<TSpeedButton*>(&control) != nullptr || dynamic_cast<TToolButton*>(&control) != nullptr)
    return std::make_unique<SpeedButtonBinding>(view, control, parent);
  if (dynamic_cast<TCheckBox*>(&control) != nullptr) return std::make_unique<CheckBoxBinding>(view, control, parent);
  if (dynamic_cast<TRadioButton*>(&control) != nullptr)
    return std::make_unique<RadioButtonBinding>(view, control, parent);
  if (dynamic_cast<TBevel*>(&control) != nullptr) return std::make_unique<BevelBinding>(view, control, parent);
  if (dynamic_cast<TImage*>(&control) != nullptr) return std::make_unique<ImageBinding>(view, control, parent);
  if (dynamic_cast<TProgressBar*>(&control) != nullptr) return std::make_unique<ProgressBinding>(view, control, parent);
  if (dynamic_cast<TStatusBar*>(&control) != nullptr) return std::make_unique<StatusBarBinding>(view, control, parent);
  return nullptr;
}

}  // namespace korva::qt
