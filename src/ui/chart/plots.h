// The three kinds of plot, for the chart painter. Each fills `area` with the points in sight, their
// axes and their marks, and returns the part of it that the points share.
#pragma once

#include <QPainter>
#include <span>

#include "ui/chart/chart.h"

namespace keron {

using PointsInSight = std::span<const ChartPoint>;

QRectF PaintUprightBars(QPainter& painter, QRectF area, const Chart& chart, PointsInSight points);
QRectF PaintHorizontalBars(QPainter& painter, QRectF area, const Chart& chart,
                           PointsInSight points);
QRectF PaintPie(QPainter& painter, QRectF area, const Chart& chart, PointsInSight points);

}  // namespace keron
