/*
 * Shows the given year and asks whether to create it. The dialog creates nothing itself: "Так"
 * accepts and "Ні" rejects, and the caller acts on the result.
 */
#include "journal/lists/new_year_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/placement.h"

namespace keron {

NewYearDialog::NewYearDialog(const QString& year, QWidget* main_window) : QDialog(main_window) {
  setWindowTitle("Новий рік");
  // The size is fixed first, because the placement and the full-width labels below read size() and
  // width().
  setFixedSize(229, 236);
  PlaceOverParent(this, size(), {270, 240});

  const auto add_label = [this](const QString& text, QRect place, const QFont& font, QColor color) {
    QLabel* label = NewLabel(text, this, place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    SetTextColor(label, color);
    return label;
  };
  add_label("Створити новий", {0, 24, width(), 26}, Font(13, kBold), color::kMaroon);
  add_label("навчальний  рік?", {0, 52, width(), 26}, Font(13, kBold), color::kMaroon);
  // The label is kept so that the year alone can get a sunken frame and its own background.
  QLabel* name = add_label(year, {34, 102, 161, 44}, Font(21, kBold, Face::kMono), color::kNavy);
  name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SetBackground(name, color::kInfo);

  const auto add_button = [this](const QString& text, int left, QColor color) {
    auto* button = new QPushButton(text, this);
    button->setGeometry(left, 180, 75, 30);
    button->setFont(Font(10, kBold));
    SetTextColor(button, color);
    return button;
  };
  QPushButton* yes = add_button("Так", 34, color::kGreen);
  // Enter answers yes, while Escape rejects, as in any QDialog.
  yes->setDefault(true);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(add_button("Ні", 120, color::kMaroon), &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace keron
