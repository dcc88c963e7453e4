#pragma once
// The drop-down list that finds its item by the letters a clerk types on it, as Qt's combo box
// does (the item whose text starts with what was typed, searched on from the current one; the
// same letter again goes on to the next such item; a pause longer than the keyboard input interval
// starts a new search), but timed by when the keys were struck, not by when they are handled: a
// form busy with the item a first letter chose (its pages and defaults) takes the letters typed
// meanwhile as the same word, as the clerk typed them.
#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

namespace korva::qt {

class KeyboardSearchCombo : public QComboBox {
 public:
  explicit KeyboardSearchCombo(QWidget* parent) : QComboBox(parent) { handled_.start(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The first enabled row from `start` on, wrapping round, whose text starts with `typed`; -1 when none.
  int Search(int start, const QString& typed) const;

  QString typed_;
  // When the last key of the search was struck: the event's time stamp, or, for an event that has
  // none (one the application sends itself), when it was handled.
  quint64 lastStruck_ = 0;
  bool lastStamped_ = false;
  bool searching_ = false;
  QElapsedTimer handled_;
};

}  // namespace korva::qt
