#include "typesetter/topic_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "typesetter/layout.h"
#include "ui/fonts.h"

namespace keron {
namespace {

using typesetter::DrawingSteps;
using typesetter::GlyphStep;
using typesetter::TextStyle;

QFont FontOf(const GlyphStep& glyph) {
  QFont font = Font(glyph.size, kRegular, glyph.symbol ? Face::kSerif : Face::kMono);
  font.setBold(glyph.style == TextStyle::kBold || glyph.style == TextStyle::kBoldItalic);
  font.setItalic(glyph.style == TextStyle::kItalic || glyph.style == TextStyle::kBoldItalic);
  font.setUnderline(glyph.style == TextStyle::kUnderlined);
  return font;
}

void PaintGlyphs(QPainter& painter, const DrawingSteps& steps) {
  for (const GlyphStep& glyph : steps.glyphs) {
    const QChar character(glyph.character);
    const QFontMetrics line(Font(glyph.line_size, kRegular, Face::kMono));
    painter.setFont(FontOf(glyph));
    // A narrow symbol stands in the middle of its cell, as a typewriter's letters do.
    const int slack =
        line.horizontalAdvance(u'x') - painter.fontMetrics().horizontalAdvance(character);
    painter.drawText(glyph.top_left + QPoint(std::max(slack, 0) / 2, line.ascent()), character);
  }
}

void PaintStrokes(QPainter& painter, const DrawingSteps& steps, QColor color) {
  // Through the pixels' centres, level lines stay sharp while curves are smoothed.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(0.5, 0.5);
  for (const auto& [line, width] : steps.lines) {
    painter.setPen(QPen(color, width));
    painter.drawLine(line);
  }
  for (const auto& [box, start, span, width] : steps.arcs) {
    painter.setPen(QPen(color, width));
    painter.drawArc(box, start * 16, span * 16);
  }
}

QImage Paint(const QString& text, const typesetter::TopicFrame& frame, QColor color,
             QColor background) {
  QImage picture(frame.box, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return picture;
  picture.fill(background);

  const DrawingSteps steps = typesetter::FormulaRender(text, frame);
  QPainter painter(&picture);
  painter.setPen(color);
  PaintGlyphs(painter, steps);
  PaintStrokes(painter, steps, color);
  return picture;
}

}  // namespace

QImage DrawTopicPicture(const QString& text, QSize box, int largest_size, QColor color,
                        QColor background) {
  return Paint(text, {box, largest_size, true}, color, background);
}

QImage RenderFormula(const QString& text, QSize box, int largest_size, QColor color) {
  return Paint(text, {box, largest_size, false}, color, Qt::transparent);
}

}  // namespace keron
