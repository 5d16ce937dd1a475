/*
 * Lays a text out with FormulaRender and paints the resulting steps into a new image. Glyphs are
 * painted in the logical pixels of the layout, strokes in the real pixels of the image. Strokes
 * come last, because PaintStrokes changes the painter's scale and origin and does not restore
 * them.
 */
#include "typesetter/topic_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "typesetter/layout.h"
#include "ui/fonts.h"

namespace keron {
namespace {

using typesetter::DrawingSteps;
using typesetter::GlyphStep;
using typesetter::TextStyle;

QFont FontOf(const GlyphStep& glyph) {
  QFont font = Font(glyph.size, kRegular, glyph.symbol ? Face::kSigns : Face::kMono);
  font.setBold(glyph.style == TextStyle::kBold || glyph.style == TextStyle::kBoldItalic);
  font.setItalic(glyph.style == TextStyle::kItalic || glyph.style == TextStyle::kBoldItalic);
  font.setUnderline(glyph.style == TextStyle::kUnderlined);
  return font;
}

void PaintGlyphs(QPainter& painter, const DrawingSteps& steps) {
  for (const GlyphStep& glyph : steps.glyphs) {
    const QChar character(glyph.character);
    // Measured at the size of the line, not of the glyph, so that a smaller glyph still stands on
    // the common baseline.
    const QFontMetrics line(Font(glyph.line_size, kRegular, Face::kMono));
    painter.setFont(FontOf(glyph));
    // A symbol stands in the middle of its cell, as a typewriter's letters do; a wide one reaches
    // out evenly on both sides.
    const int slack =
        line.horizontalAdvance(u'x') - painter.fontMetrics().horizontalAdvance(character);
    painter.drawText(glyph.top_left + QPoint(slack / 2, line.ascent()), character);
  }
}

// Whole pixels of the screen, through their centres: level lines stay sharp at any scale, while
// curves are smoothed.
void PaintStrokes(QPainter& painter, const DrawingSteps& steps, QColor color, qreal pixel_ratio) {
  // The width is in real pixels, rounded down but at least 1: at a ratio of 1.5, widths 1 and 2
  // become 1 and 3.
  const auto set_pen = [&](int width) {
    painter.setPen(QPen(color, std::max(qFloor(width * pixel_ratio), 1)));
  };
  painter.setRenderHint(QPainter::Antialiasing);
  // Undoes the scale that the image's pixel ratio gives the painter.
  painter.scale(1 / pixel_ratio, 1 / pixel_ratio);
  // At ratio 1 a pen one pixel wide needs the half pixel to cover a single row. At ratio 2 pens
  // are 2 or 4 wide and already fill whole rows on either side of a boundary.
  const qreal to_centre = qFloor(pixel_ratio) % 2 == 1 ? 0.5 : 0;
  painter.translate(to_centre, to_centre);
  for (const auto& [line, width] : steps.lines) {
    set_pen(width);
    // Multiplying a QPoint rounds it to whole pixels: 3 at a ratio of 1.5 gives 4.5 and so 5.
    painter.drawLine(line.p1() * pixel_ratio, line.p2() * pixel_ratio);
  }
  for (const auto& [box, start, span, width] : steps.arcs) {
    // QRect::bottomRight lies one pixel short of the true corner, so the corner is built from the
    // size.
    const QPoint far_corner = box.topLeft() + QPoint(box.width(), box.height());
    set_pen(width);
    // Qt counts angles in sixteenths of a degree.
    painter.drawArc(QRectF(box.topLeft() * pixel_ratio, far_corner * pixel_ratio), start * 16,
                    span * 16);
  }
}

QImage Paint(const QString& text, const typesetter::TopicFrame& frame, QColor color,
             QColor background, qreal pixel_ratio) {
  QImage picture(frame.box * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  // An empty box gives a null image, on which no painter could begin.
  if (picture.isNull()) return picture;
  picture.setDevicePixelRatio(pixel_ratio);
  // A new image holds arbitrary pixels, so even a transparent ground has to be filled in.
  picture.fill(background);

  const DrawingSteps steps = typesetter::FormulaRender(text, frame);
  QPainter painter(&picture);
  painter.setPen(color);
  PaintGlyphs(painter, steps);
  PaintStrokes(painter, steps, color, pixel_ratio);
  return picture;
}

}  // namespace

QImage DrawTopicPicture(const QString& text, QSize box, int largest_size, QColor color,
                        QColor background, qreal pixel_ratio) {
  return Paint(text, {box, largest_size, true}, color, background, pixel_ratio);
}

QImage RenderFormula(const QString& text, QSize box, int largest_size, QColor color,
                     qreal pixel_ratio) {
  return Paint(text, {box, largest_size, false}, color, Qt::transparent, pixel_ratio);
}

}  // namespace keron
