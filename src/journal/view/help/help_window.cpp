/*
 * Sets the manual, read-only, at the right of a fixed-width dialog and a column of links at its
 * left. Each link holds the number of a text block; a click moves the filled marker to that link
 * and scrolls the text by putting the cursor into the block.
 */
#include "journal/view/help/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "journal/view/help/manual.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"
#include "ui/placement.h"

namespace keron {
namespace {

constexpr QSize kSize(553, 318);
constexpr int kTextWidth = 385;
constexpr int kLinksTop = 130;
constexpr int kLinkPitch = 30;

constexpr char kMarker[] = "□";
constexpr char kChosenMarker[] = "■";

constexpr char kLinkLook[] =
    "QPushButton { border: none; text-align: left; color: blue }"
    "QPushButton:hover { color: navy }"
    "QPushButton:focus { text-decoration: underline }";

}  // namespace

HelpWindow::HelpWindow(QWidget* main_window) : QDialog(main_window), text_(new QTextEdit(this)) {
  setWindowTitle("Довідка");
  setFixedWidth(kSize.width());

  text_->setAccessibleName("Текст довідки");
  text_->setReadOnly(true);
  text_->setUndoRedoEnabled(false);
  text_->setFixedWidth(kTextWidth);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  WriteManual(*text_->document());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins({});
  // The stretch takes up the slack and pushes the text to the right edge. That leaves 553 - 385 =
  // 168 pixels for the links, which end at 30 + 134 = 164.
  layout->addStretch();
  layout->addWidget(text_);

  QLabel* emblem = NewLabel(GlyphText(Glyph::kManual), this, {14, 15, 140, 100});
  emblem->setAlignment(Qt::AlignCenter);
  emblem->setFont(GlyphFont(80));
  SetTextColor(emblem, color::kTeal);

  AddLink("Опис таблиці", 11);
  AddLink("Налаштування", 37);
  AddLink("Редагування", 85);
  AddLink("Обробка даних", 130);
  AddLink("Робота у мережі", 250);
}

void HelpWindow::ShowManual() {
  PlaceOverParent(this, kSize, {230, 25});
  show();
  // The window may be open already, behind others, and show() alone would then change nothing.
  raise();
  activateWindow();
  ShowLine(0);
}

void HelpWindow::AddLink(const QString& title, int line) {
  // Counted before this link's own marker is added: the first link lies at 130, the fifth at 130 +
  // 4 * 30 = 250.
  const int top = kLinksTop + kLinkPitch * static_cast<int>(markers_.size());
  QLabel* marker = NewLabel(kMarker, this, {12, top, 18, 22});
  marker->setFont(Font(12));
  SetTextColor(marker, color::kNavy);
  markers_.push_back(marker);

  auto* link = new QPushButton(title, this);
  link->setGeometry(30, top, 134, 22);
  link->setFont(Font(10, kBold));
  link->setStyleSheet(kLinkLook);
  link->setCursor(Qt::PointingHandCursor);
  link->setFocusPolicy(Qt::TabFocus);
  // In a dialog, push buttons are otherwise candidates for the Enter key.
  link->setAutoDefault(false);
  connect(link, &QPushButton::clicked, this, [this, marker, line] {
    for (QLabel* each : markers_) each->setText(each == marker ? kChosenMarker : kMarker);
    // These lines lie a little below their headings. Reached from above, they stop at the bottom
    // of the view with the heading in sight.
    if (marker != markers_.front()) ShowLine(1);
    ShowLine(line);
  });
}

void HelpWindow::ShowLine(int line) {
  text_->setTextCursor(QTextCursor(text_->document()->findBlockByNumber(line)));
  // Scrolls no further than needed, so where the line ends up in the view depends on where the
  // view was before.
  text_->ensureCursorVisible();
}

}  // namespace keron
