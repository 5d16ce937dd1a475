#include "journal/card/duplicate_question.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {

DuplicateQuestion::DuplicateQuestion(QWidget* parent) : QFrame(parent) {
  setGeometry(10, 70, 200, 100);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  hide();

  int top = 12;
  for (const char* line : {"Даний моніторинг вже", " існує. ОНОВИТИ ?"}) {
    QLabel* label = NewLabel(line, this, {4, top, 192, 20});
    label->setFont(Font(10, kBold));
    label->setAlignment(Qt::AlignCenter);
    SetTextColor(label, color::kRed);
    top += 20;
  }
  yes_ = AddButton("TAK", 28, true);
  no_ = AddButton("HI", 108, false);
}

void DuplicateQuestion::Ask() {
  raise();
  show();
  // The key that pressed OK must not be able to overwrite a record by being pressed twice.
  no_->setFocus();
}

void DuplicateQuestion::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) no_->click();
}

// Tab stays with the two answers, as it would in a dialog.
bool DuplicateQuestion::focusNextPrevChild(bool next) {
  if (isHidden()) return QFrame::focusNextPrevChild(next);
  (yes_->hasFocus() ? no_ : yes_)->setFocus(Qt::TabFocusReason);
  return true;
}

QPushButton* DuplicateQuestion::AddButton(const QString& text, int left, bool replace) {
  auto* button = new QPushButton(text, this);
  button->setGeometry(left, 62, 64, 26);
  button->setFont(Font(9, kBold));
  button->setAutoDefault(true);
  SetTextColor(button, color::kNavy);
  connect(button, &QPushButton::clicked, this, [this, replace] {
    hide();
    emit Answered(replace);
  });
  return button;
}

}  // namespace keron
