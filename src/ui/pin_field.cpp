/*
 * Keeps the typed digits apart from the shown text, which is one bullet per digit; key presses
 * change both through SetDigits.
 */
#include "ui/pin_field.h"

#include <QKeyEvent>

#include "base/fixed.h"

namespace keron {

PinField::PinField(const QString& name, QWidget* parent, int max_digits)
    : QLineEdit(parent), max_digits_(max_digits) {
  setAccessibleName(name);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // A middle click pastes behind the keyboard's back.
  connect(this, &QLineEdit::textEdited, this, [this] { SetDigits(digits_); });
}

void PinField::SetDigits(const QString& digits) {
  digits_ = digits;
  // setText() does not send textEdited, so the handler in the constructor that calls this cannot
  // set itself off again.
  setText(QString(digits_.size(), u'●'));
}

void PinField::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool is_for_window = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
  if (is_for_window || key == Qt::Key_Delete || event->text().isEmpty()) {
    event->ignore();
    return;
  }
  const bool is_taken = IsDigits(event->text()) && digits_.size() < max_digits_;
  // At the limit of 4, typing 5 after 1234 leaves nothing, not 1234.
  SetDigits(is_taken ? digits_ + event->text().front() : QString());
  emit Typed();
}

}  // namespace keron
