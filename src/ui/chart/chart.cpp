/*
 * Works out the figures and texts that a chart shows from its points. A bar counts with all that
 * is stacked on it, in the marks as well as in the length of the axis.
 */
#include "ui/chart/chart.h"

#include <algorithm>
#include <cmath>

#include "base/fixed.h"

namespace keron {

double ChartPoint::Total() const {
  double total = value;
  for (const BarSegment& segment : stacked) total += segment.value;
  return total;
}

int Chart::PageSize() const {
  return points_per_page > 0 ? std::min(points_per_page, PointCount()) : PointCount();
}

double Chart::LargestValue() const {
  // Starting from 0 gives 0 for a chart without points or with only negative totals.
  double largest = 0;
  for (const ChartPoint& point : points) largest = std::max(largest, point.Total());
  return largest;
}

double Chart::AxisEnd() const {
  const double end = std::max(maximum, LargestValue());
  // The fallback of 1 lets values be divided by the axis length.
  return end > 0 ? end : 1;
}

QString Chart::MarkOf(const ChartPoint& point) const {
  switch (marks.content) {
    case MarkContent::kValue:
      return ChartValueText(point.Total());
    case MarkContent::kLabel:
      return point.label;
    case MarkContent::kLabelAndPercent:
      return point.label + " " + ChartValueText(point.Total()) + " %";
    case MarkContent::kNone:
      break;
  }
  return {};
}

QString ChartValueText(double value) {
  // Rounds to hundredths first: 7.499 becomes 750, then 75 with one decimal. The loop ends at no
  // decimals, so 100 keeps its own zeros.
  int64_t scaled = std::llround(value * 100);
  int decimals = 2;
  for (; decimals > 0 && scaled % 10 == 0; --decimals) scaled /= 10;
  return DecimalText(scaled, decimals);
}

std::optional<double> ChartValueOf(const QString& cell) {
  const std::optional<DecimalNumber> number = ParseDecimal(QStringView(cell).trimmed());
  if (!number) return std::nullopt;
  return number->ToDouble();
}

}  // namespace keron
