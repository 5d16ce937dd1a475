// The solids of a bar chart.
#pragma once

#include <QPainter>

#include "ui/chart/chart.h"

namespace keron {

// Where the back of a solid is drawn, seen from its front.
inline QPointF DepthShift(double depth) { return {depth, -depth * 0.7}; }

// A thin line that sets off a face of that colour.
QPen OutlinePen(QColor color);

// `front` is the front of the box that the bar fills; a flat bar has no depth.
void DrawBar(QPainter& painter, const QRectF& front, BarShape shape, QColor color, double depth);

// The strip that bars stand on, going back from `edge`; a plain line when there is no depth.
void DrawBase(QPainter& painter, const QLineF& edge, double depth);

}  // namespace keron
