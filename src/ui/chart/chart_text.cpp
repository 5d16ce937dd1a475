/*
 * Measures texts, steps fonts down until they fit, and draws texts plain, turned or on a mark. The
 * sizes found here are what the plots use to reserve room, so a text must be drawn with the same
 * font that it was measured with.
 */
#include "ui/chart/chart_text.h"

#include <cmath>

namespace keron {

QSizeF TextSize(const QFont& font, const QString& text) {
  return text.isEmpty() ? QSizeF(0, 0) : QFontMetricsF(font).size(0, text);
}

QSizeF LargestTextSize(const QFont& font, const QStringList& texts) {
  QSizeF largest(0, 0);
  for (const QString& text : texts) largest = largest.expandedTo(TextSize(font, text));
  return largest;
}

// Goes down one pixel at a time and gives up at kSmallestChartFont, so the result need not fit.
// The font must be set in pixels: for one set in points pixelSize() is -1, and it comes back
// unchanged.
QFont ShrunkFont(QFont font, const std::function<bool(const QFont&)>& fits) {
  while (font.pixelSize() > kSmallestChartFont && !fits(font)) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void DrawText(QPainter& painter, const QRectF& box, int flags, const QString& text,
              const QFont& font, QColor color) {
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, flags | Qt::TextDontClip, text);
}

void DrawTextUpwards(QPainter& painter, const QRectF& box, int flags, const QString& text,
                     const QFont& font, QColor color) {
  painter.save();
  painter.translate(box.bottomLeft().toPoint());
  painter.rotate(-90);
  DrawText(painter, QRectF(QPointF(), box.size().transposed()), flags, text, font, color);
  painter.restore();
}

QSizeF MarkSize(const QFont& font, const QString& text) {
  const QSizeF size = TextSize(font, text);
  return {std::ceil(size.width() + font.pixelSize() * 0.4), std::ceil(size.height() + 1)};
}

void DrawMarkArrow(QPainter& painter, QPointF from, QPointF to, const ChartMarks& marks) {
  painter.setPen(QPen(marks.arrow_color, 1));
  painter.drawLine(from, to);
}

void DrawMark(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const ChartMarks& marks) {
  const QRectF whole(box.topLeft().toPoint(), box.size());
  painter.setPen(QPen(marks.background.darker(170), 1));
  painter.setBrush(marks.background);
  // Half a pixel inwards, the outline of one pixel falls on whole pixels and stays sharp.
  painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  DrawText(painter, whole, Qt::AlignCenter, text, font, marks.color);
}

}  // namespace keron
