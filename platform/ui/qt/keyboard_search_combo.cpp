#include "platform/ui/qt/keyboard_search_combo.h"

#include <QApplication>
#include <QKeyEvent>

namespace korva::qt {

void KeyboardSearchCombo::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Space opens the list and the other keys move in it, as on Qt's combo box; an editable one
  // types into its line.
  if (isEditable() || event->key() == Qt::Key_Space || text.isEmpty() || !text.at(0).isPrint()) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const bool stamped = event->timestamp() != 0;
  const quint64 struck = stamped ? event->timestamp() : static_cast<quint64>(handled_.elapsed());
  const bool goesOn = searching_ && stamped == lastStamped_ && struck >= lastStruck_ &&
                      struck - lastStruck_ <= static_cast<quint64>(QApplication::keyboardInputInterval());
  searching_ = true;
  lastStamped_ = stamped;
  lastStruck_ = struck;
  typed_ = goesOn ? typed_ + text : text;
  if (count() == 0) return;
  // A new search, or the same letter struck again, starts after the current item.
  const bool sameKey = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
  int start = currentIndex() >= 0 ? currentIndex() : 0;
  if (currentIndex() >= 0 && (!goesOn || sameKey)) start = (start + 1) % count();
  const int row = Search(start, sameKey ? typed_.right(1) : typed_);
  if (row < 0 || row == currentIndex()) return;
  setCurrentIndex(row);
  emit activated(row);
  emit textActivated(itemText(row));
}

int KeyboardSearchCombo::Search(int start, const QString& typed) const {
  for (int step = 0; step < count(); ++step) {
    const int row = (start + step) % count();
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    if (!(model()->flags(index) & Qt::ItemIsEnabled)) continue;
    if (itemText(row).startsWith(typed, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

}  // namespace korva::qt
