#include "ui/date_field.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace keron {

DateField::DateField(const QString& name, QWidget* parent) : QDateEdit(parent) {
  setAccessibleName(name);
  setDisplayFormat("dd.MM.yyyy");
  setCalendarPopup(true);
  lineEdit()->installEventFilter(this);
}

// Left to itself, a click only places the cursor: after the "29" of the day, a typed "15" would
// be refused as a day of four digits.
bool DateField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease) {
    return QDateEdit::eventFilter(watched, event);
  }
  // The text field finishes the click first, which may clear a selection made before it.
  watched->event(event);
  const auto* click = static_cast<QMouseEvent*>(event);
  if (click->button() == Qt::LeftButton) {
    lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(click->position().toPoint()));
    setSelectedSection(currentSection());
  }
  return true;
}

}  // namespace keron
