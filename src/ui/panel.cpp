/*
 * Draws a group box by hand as a flat panel with a darker title strip, greying the title when
 * disabled.
 */
#include "ui/panel.h"

#include <QPainter>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace keron {

Panel::Panel(const QString& title, QRect place, QWidget* parent) : QGroupBox(title, parent) {
  setGeometry(place);
  // Hidden explicitly, it stays so when its parent is shown, until someone shows it.
  hide();
}

void Panel::paintEvent(QPaintEvent*) {
  constexpr int kTitleHeight = 18;

  QPainter painter(this);
  painter.fillRect(rect(), color::kFace);
  const QRect title_bar(0, 0, width(), kTitleHeight);
  painter.fillRect(title_bar, color::kFace.darker(108));
  painter.setPen(color::kGray);
  // Drawn after both fills, which would otherwise cover it.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  painter.setFont(Font(8, kBold));
  painter.setPen(isEnabled() ? color::kNavy : color::kGray);
  painter.drawText(title_bar.adjusted(10, 1, -4, 0), Qt::AlignVCenter, title());
}

}  // namespace keron
