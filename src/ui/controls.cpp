/*
 * Adapts Qt's stock widgets from outside, through their palettes, button groups and validators.
 */
#include "ui/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "base/cp1251.h"

namespace keron {
namespace {

// Rewrites the text instead of refusing it, so every input ends up acceptable.
class StorableTextValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    // Conversion may change the length, so the cursor goes to the end of its converted left part.
    // This must come before `text` is overwritten.
    cursor = static_cast<int>(ToStorableText(text.left(cursor)).size());
    text = ToStorableText(text);
    return Acceptable;
  }
};

}  // namespace

void SetBackground(QWidget* widget, QColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Button, color);
  // Widgets on the Window role, such as labels, leave their ground unpainted until auto-fill is
  // on.
  if (widget->backgroundRole() == QPalette::Window && !widget->inherits("QComboBox") &&
      !widget->inherits("QAbstractSpinBox")) {
    palette.setColor(QPalette::Window, color);
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

void SetTextColor(QWidget* widget, QColor color) {
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, color);
    }
  }
  widget->setPalette(palette);
}

QLabel* NewLabel(const QString& text, QWidget* parent, QRect place) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  // A default QRect is invalid, which leaves the label's place to a layout.
  if (place.isValid()) label->setGeometry(place);
  return label;
}

void UncheckAll(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

void KeepTextStorable(QLineEdit* edit, int max_length) {
  edit->setMaxLength(max_length);
  // setValidator takes no ownership; the edit deletes the validator as its parent.
  edit->setValidator(new StorableTextValidator(edit));
}

}  // namespace keron
