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

// A mark typed while the box still has the focus must not change the class and wipe the marks typed
// so far. In the open list, typing does look for an item.
void PickCombo::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text().trimmed();
  if (typed.isEmpty() || !typed.front().isPrint()) QComboBox::keyPressEvent(event);
}

// Nor must a wheel turned in passing.
void PickCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace keron
