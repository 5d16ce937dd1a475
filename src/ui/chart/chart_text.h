// Measuring, fitting and drawing the texts of a chart.
#pragma once

#include <QPainter>
#include <functional>

#include "ui/chart/chart.h"

namespace keron {

inline constexpr int kSmallestChartFont = 9;  // In pixels; anything less cannot be read.

QSizeF TextSize(const QFont& font, const QString& text);

// The size that holds any one of the texts.
QSizeF LargestTextSize(const QFont& font, const QStringList& texts);

// The font, made smaller until it `fits` or is the smallest.
QFont ShrunkFont(QFont font, const std::function<bool(const QFont&)>& fits);

// Never clips: a text that is too large for `box` spills over it.
void DrawText(QPainter& painter, const QRectF& box, int flags, const QString& text,
              const QFont& font, QColor color);

// The same, turned to run upwards; the flags are those of the text before it is turned.
void DrawTextUpwards(QPainter& painter, const QRectF& box, int flags, const QString& text,
                     const QFont& font, QColor color);

QSizeF MarkSize(const QFont& font, const QString& text);
void DrawMarkArrow(QPainter& painter, QPointF from, QPointF to, const ChartMarks& marks);
void DrawMark(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const ChartMarks& marks);

}  // namespace keron
