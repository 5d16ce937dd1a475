// Draws a chart with any painter.
#pragma once

#include <QRectF>
#include <QSize>

#include "ui/chart/chart.h"

class QPainter;

namespace keron {

// A chart as it is seen: how large, and which of its points.
struct ChartPicture {
  Chart chart;
  QSize size;
  PointRange range;
};

// Draws from the painter's origin, and returns the area that the points in sight share evenly.
QRectF PaintChart(QPainter& painter, const ChartPicture& picture);

}  // namespace keron
