#include "platform/ui/qt/edit_bindings.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"

namespace korva::qt {

namespace {

int CharWidth() { return TextWidth("0", ToQFont(TFont{})); }

// The mark of a date edit's calendar: a small sheet with its header.
QIcon CalendarMark() {
  QPixmap mark(16, 16);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  const QColor ink = QApplication::palette().color(QPalette::ButtonText);
  painter.setPen(ink);
  painter.drawRect(2, 3, 11, 10);
  painter.fillRect(2, 3, 12, 3, ink);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) painter.fillRect(4 + column * 3, 8 + row * 3, 2, 2, ink);
  return QIcon(mark);
}

// The house width of an edit: the form's width when it sets one, else what its kind and length
// call for.
int EditWidth(const TCustomEdit& edit) {
  if (edit.Width > 0) return std::clamp(edit.Width, 40, 520);
  const int ch = CharWidth();
  if (dynamic_cast<const TDateEdit*>(&edit) != nullptr) return 12 * ch + 24;
  if (dynamic_cast<const TTimeEdit*>(&edit) != nullptr) return 7 * ch + 20;
  if (dynamic_cast<const TCurrencyEdit*>(&edit) != nullptr) return 14 * ch + 16;
  if (const auto* mask = dynamic_cast<const TMaskEdit*>(&edit); mask != nullptr && !mask->GetEditMask().empty()) {
    const std::string shape = mask->GetEditMask().substr(0, mask->GetEditMask().find(';'));
    return std::clamp(static_cast<int>(shape.size()) * ch + 20, 60, 420);
  }
  if (edit.MaxLength > 0) return std::clamp(edit.MaxLength * ch + 16, 48, 420);
  if (const auto* db = dynamic_cast<const TDBEdit*>(&edit)) {
    // A description beside a code (never typed in) reads best wide.
    if (!db->Enabled && !db->TabStop) return 34 * ch;
    if (const data::Field* field = db->Field()) {
      if (field->Size() > 0) return std::clamp(field->Size() * ch + 16, 48, 420);
      if (field->DataType() == data::FieldType::ftDate || field->DataType() == data::FieldType::ftDateTime)
        return 12 * ch + 24;
      return 12 * ch + 16;
    }
  }
  return 18 * ch;
}

class LineEditBinding : public Binding, public PendingText {
 public:
  LineEditBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* line = new QLineEdit(parent);
    // Masked and numeric edits reshape the text: the model takes it when the user is done.
    lazy_ = dynamic_cast<TMaskEdit*>(&control) != nullptr || dynamic_cast<TCurrencyEdit*>(&control) != nullptr;
    QObject::connect(line, &QLineEdit::textEdited, Context(), [this](const QString& text) {
      if (lazy_) {
        pending_ = true;
        return;
      }
      Act([this, text] { Edit().UserSetText(FromQ(text)); });
    });
    // A date edit opens a calendar beside it; the day picked is typed into the edit.
    if (dynamic_cast<TDateEdit*>(&control) != nullptr) {
      QAction* calendar = line->addAction(CalendarMark(), QLineEdit::TrailingPosition);
      QObject::connect(calendar, &QAction::triggered, Context(), [this, line] { PickDate(*line); });
    }
    SetWidget(line);
  }
  Role LayoutRole() const override { return Role::Field; }
  Reading ReadAs() const override { return Edit().ReadOnly ? Reading::Other : Reading::Input; }
  QSize Preferred() const override { return QSize(EditWidth(Edit()), LineHeight()); }
  std::string ShownText() const override {
    auto* line = static_cast<QLineEdit*>(Widget());
    return FromQ(line->text());
  }
  std::string ModelText() const override { return Edit().Text(); }

  void CommitText() override {
    if (!pending_) return;
    pending_ = false;
    const std::string text = FromQ(static_cast<QLineEdit*>(Widget())->text());
    Act([this, text] { Edit().UserSetText(text); });
  }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* line = static_cast<QLineEdit*>(Widget());
    const TCustomEdit& edit = Edit();
    line->setReadOnly(edit.ReadOnly);
    line->setEchoMode(edit.PasswordChar != 0 ? QLineEdit::Password : QLineEdit::Normal);
    if (line->placeholderText() != ToQ(edit.TextHint)) line->setPlaceholderText(ToQ(edit.TextHint));
    if (edit.MaxLength > 0) line->setMaxLength(edit.MaxLength);
    if (dynamic_cast<const TCurrencyEdit*>(&edit) != nullptr) line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (pending_ && line->hasFocus()) return;
    pending_ = false;
    const QString text = ToQ(edit.Text());
    if (line->text() != text) {
      const int cursor = line->cursorPosition();
      const bool atEnd = cursor >= line->text().size();
      line->setText(text);
      // A text the program writes into a box the clerk is not in reads from its start (a long
      // description); in the box being typed the cursor stays where the typing is.
      if (!line->hasFocus()) line->setCursorPosition(0);
      else line->setCursorPosition(atEnd ? static_cast<int>(text.size()) : std::min(cursor, static_cast<int>(text.size())));
    }
  }

 private:
  TCustomEdit& Edit() const { return static_cast<TCustomEdit&>(Control()); }
  void PickDate(QLineEdit& line) {
    if (Edit().ReadOnly || !Edit().CanInteract()) return;
    auto* popup = new QCalendarWidget(&line);
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    const QDate shown = QDate::fromString(line.text().trimmed(), "dd/MM/yyyy");
    popup->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    QObject::connect(popup, &QCalendarWidget::clicked, Context(), [this, popup, &line](const QDate& day) {
      popup->close();
      const std::string text = FromQ(day.toString("dd/MM/yyyy"));
      line.setFocus(Qt::MouseFocusReason);
      Act([this, text] { Edit().UserSetText(text); });
    });
    popup->move(line.mapToGlobal(QPoint(0, line.height())));
    popup->show();
  }
  bool lazy_ = false;
  bool pending_ = false;
};

// Memos: the whole text is the user's typing at each change; the widget's lines are the model's
// paragraphs.
class MemoBinding : public Binding {
 public:
  MemoBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* memo = new QPlainTextEdit(parent);
    QObject::connect(memo, &QPlainTextEdit::textChanged, Context(), [this] {
      if (syncing_) return;
      const std::string text = FromQ(static_cast<QPlainTextEdit*>(Widget())->toPlainText());
      Act([this, text] { Memo().UserSetText(text); });
    });
    SetWidget(memo);
  }
  Role LayoutRole() const override { return Role::Fill; }
  Reading ReadAs() const override { return Memo().ReadOnly ? Reading::Other : Reading::Input; }
  QSize Preferred() const override {
    const int lines = Control().Height > 0 ? std::clamp(Control().Height / 16, 3, 8) : 4;
    return QSize(300, lines * 16 + 10);
  }
  int Least() const override { return 3 * 16 + 10; }
  std::string ShownText() const override { return FromQ(static_cast<QPlainTextEdit*>(Widget())->toPlainText()); }
  std::string ModelText() const override { return Plain(); }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* memo = static_cast<QPlainTextEdit*>(Widget());
    memo->setReadOnly(Memo().ReadOnly);
    memo->setLineWrapMode(Memo().WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const std::string text = Plain();
    if (text == shown_) return;
    shown_ = text;
    if (FromQ(memo->toPlainText()) == text) return;
    syncing_ = true;
    memo->setPlainText(ToQ(text));
    memo->moveCursor(QTextCursor::End);
    syncing_ = false;
  }

 private:
  TCustomMemo& Memo() const { return static_cast<TCustomMemo&>(Control()); }
  // The paragraphs one per line, as the widget holds them.
  std::string Plain() const {
    std::string text;
    const auto& paragraphs = Memo().Paragraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i) text += (i > 0 ? "\n" : "") + paragraphs[i];
    return text;
  }
  std::string shown_;
  bool syncing_ = false;
};

// The rich log: each paragraph in the colour and style it was added with; new paragraphs are
// appended and the log keeps its last line in view.
class RichBinding : public Binding {
 public:
  RichBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* text = new QTextEdit(parent);
    text->setReadOnly(true);
    SetWidget(text);
  }
  Role LayoutRole() const override { return Role::Fill; }
  QSize Preferred() const override { return QSize(300, 120); }
  int Least() const override { return 3 * 16 + 10; }
  std::string ShownText() const override {
    std::string text;
    for (const std::string& line : shown_) text += (text.empty() ? "" : "\n") + line;
    return FromQ(static_cast<QTextEdit*>(Widget())->toPlainText()) == text ? text : "?";
  }
  std::string ModelText() const override {
    std::string text;
    for (const std::string& line : Rich().Paragraphs()) text += (text.empty() ? "" : "\n") + line;
    return text;
  }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* edit = static_cast<QTextEdit*>(Widget());
    const std::vector<std::string>& paragraphs = Rich().Paragraphs();
    const bool extends = paragraphs.size() >= shown_.size() &&
                         std::equal(shown_.begin(), shown_.end(), paragraphs.begin());
    if (extends && paragraphs.size() == shown_.size()) return;
    if (!extends) {
      edit->clear();
      shown_.clear();
    }
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    for (size_t i = shown_.size(); i < paragraphs.size(); ++i) {
      const TTextAttributes& attributes = Rich().ParagraphAttributes(static_cast<int>(i));
      QTextCharFormat format;
      const QColor color = ToQColor(attributes.Color, edit->palette());
      if (color.isValid()) format.setForeground(color);
      format.setFontWeight(attributes.Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
      format.setFontItalic(attributes.Style.Contains(fsItalic));
      if (i > 0) cursor.insertBlock();
      cursor.insertText(ToQ(paragraphs[i]), format);
      shown_.push_back(paragraphs[i]);
    }
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
  }

 private:
  TRichEdit& Rich() const { return static_cast<TRichEdit&>(Control()); }
  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<Binding> MakeEditBinding(FormView& view, TControl& control, QWidget* parent) {
  if (dynamic_cast<TRichEdit*>(&control) != nullptr) return std::make_unique<RichBinding>(view, control, parent);
  if (dynamic_cast<TCustomMemo*>(&control) != nullptr) return std::make_unique<MemoBinding>(view, control, parent);
  if (dynamic_cast<TCustomEdit*>(&control) != nullptr) return std::make_unique<LineEditBinding>(view, control, parent);
  return nullptr;
}

}  // namespace korva::qt
