/*
 * Builds and shows a fixed-size dialog from a table of styled text lines. The constructor places
 * the labels in table order, shifts those that would overlap and widens the window to suit;
 * ShowAboutBox then uses the finished size to position it.
 */
#include "journal/view/pictures/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/version.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/placement.h"

namespace keron {
namespace {

constexpr int kMargin = 10;
constexpr int kLeastWidth = 320;

struct Line {
  QString text;
  QPoint place;
  FontStyle style = kRegular;
  QColor color = color::kBlack;
};

// Lines with the same y form one row. They must stand next to each other here, from left to right,
// because the constructor compares a line only with the one before it.
std::vector<Line> LinesOf(const Settings& settings) {
  return {
      {"КЕРОН", {10, 25}, kBold, color::kMaroon},
      {QString("версія %1").arg(kVersion), {90, 25}, kItalic},
      {settings.credits[0], {10, 60}, kBold},
      {settings.credits[1], {150, 60}},
      {settings.credits[2], {10, 90}},
      {settings.credit_contact, {165, 90}, kBold, color::kNavy},
      {"Адміністратор:", {10, 120}, kBold},
      {settings.administrator, {10, 148}},
      {"Бажаємо  продуктивної  роботи!", {10, 185}, kItalic, color::kNavy},
  };
}

}  // namespace

AboutBox::AboutBox(const Settings& settings, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Про програму");

  int width = kLeastWidth;
  QRect previous;
  for (Line line : LinesOf(settings)) {
    QLabel* label = NewLabel(line.text, this);
    label->setFont(Font(12, line.style));
    SetTextColor(label, line.color);
    // The credits are the school's own, and may be longer than the room left for them.
    if (line.place.y() == previous.y()) {
      // If the left label starts at 10 and is 200 wide, its right() is 209, so a neighbour planned
      // at 150 moves to 214. After a label 100 wide it stays at 150.
      line.place.setX(std::max(line.place.x(), previous.right() + kMargin / 2));
    }
    previous = QRect(line.place, label->sizeHint() + QSize(2, 0));
    label->setGeometry(previous);
    width = std::max(width, previous.right() + kMargin);
  }

  auto* close = new QPushButton("OK", this);
  close->setGeometry((width - 75) / 2, 220, 75, 25);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The button's bottom() is 220 + 25 - 1 = 244, which makes the window 254 high.
  setFixedSize(width, close->geometry().bottom() + kMargin);
}

void ShowAboutBox(const Settings& settings, QWidget* main_window) {
  AboutBox box(settings, main_window);
  PlaceOverParent(&box, box.size(), {237, 48});
  box.exec();
}

}  // namespace keron
