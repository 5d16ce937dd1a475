#include "ui/pick_combo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStylePainter>
#include <QWheelEvent>

namespace keron {

PickCombo::PickCombo(const QString& name, QWidget* parent) : QComboBox(parent) {
  setAccessibleName(name);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(16);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == picked_index_) return;
    picked_index_ = index;
    text_ = itemText(index);
    emit Picked();
  });
}

void PickCombo::SetText(const QString& text) {
  text_ = text;
  picked_index_ = findText(text);
  setCurrentIndex(picked_index_);
  update();
}

QStringList PickCombo::Items() const {
  QStringList items;
  for (int index = 0; index < count(); ++index) items.append(itemText(index));
  return items;
}

void PickCombo::SetItems(const QStringList& items) {
  clear();
  addItems(items);
  SetText(text_);
}

void PickCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = text_;
  painter.setPen(palette().color(QPalette::Text));
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// A key pressed while the box still has the focus must not change the class and wipe the marks
// typed so far. On a closed box, the arrows, Home, End and the page keys would step to another item
// as if it were picked, and a letter would look for one; so only the keys that open the list reach
// it. In the open list, the arrows, Enter and typing choose as usual.
void PickCombo::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool opens_list =
      (key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
      (key == Qt::Key_Space && modifiers == Qt::NoModifier) ||
      ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::AltModifier);
  if (opens_list) {
    showPopup();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    event->ignore();  // For the window's default button, or to close it.
  }
}

// Nor must a wheel turned in passing.
void PickCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace keron
