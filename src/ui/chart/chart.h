// A chart as a plain value: all that is needed to draw it on the screen, in a file or on paper.
#pragma once

#include <QColor>
#include <QMargins>
#include <QStringList>
#include <optional>
#include <vector>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace keron {

enum class ChartKind { kUprightBars, kHorizontalBars, kPie };

// Horizontal bars are always rectangles.
enum class BarShape { kRectangle, kGradient, kCylinder, kPyramid };

struct BarSegment {
  double value = 0;
  QColor color;
};

// One bar or slice.
struct ChartPoint {
  QString label;  // May have several lines.
  double value = 0;
  QColor color;
  std::vector<BarSegment> stacked;  // What an upright bar carries on top, from below.

  double Total() const;
};

// Here and below, a font is the largest that is used: a text shrinks before it would overlap.
struct ChartText {
  QStringList lines;
  QFont font = Font(8);
  QColor color = color::kNavy;
  Qt::Alignment alignment = Qt::AlignHCenter;
};

struct ChartAxis {
  bool visible = true;
  QFont font = Font(8);
  QColor color = color::kBlack;
};

enum class MarkContent {
  kNone,
  kValue,
  kLabel,
  kLabelAndPercent,  // For values that are percentages.
};

// The small boxes at the ends of the bars and around the pie.
struct ChartMarks {
  MarkContent content = MarkContent::kValue;
  QFont font = Font(8);
  QColor color = color::kBlack;
  QColor background = color::kInfo;
  int arrow_length = 8;
  QColor arrow_color = color::kGray;
};

struct LegendEntry {
  QString text;
  QColor color;
  int left = 0;  // Its place in a legend below the chart, of Legend::kStripWidth.
};

struct Legend {
  enum Place { kRight, kBelow };
  static constexpr int kStripWidth = 900;

  std::vector<LegendEntry> entries;
  Place place = kRight;
  QFont font = Font(11);
};

struct ChartBackground {
  QColor top = color::kWhite;
  QColor bottom = color::kWhite;
};

struct Chart {
  ChartKind kind = ChartKind::kUprightBars;
  BarShape shape = BarShape::kRectangle;
  bool three_d = false;
  std::vector<ChartPoint> points;  // From the left, from the top, or counter-clockwise.
  int points_per_page = 0;         // 0 shows them all.

  // The value axis runs from 0 to this, or to the longest bar if that is longer.
  double maximum = 0;
  ChartAxis value_axis;  // Only upright bars show it.
  ChartAxis label_axis;
  QColor label_band = Qt::transparent;  // Under the labels of upright bars, on a strong background.
  ChartMarks marks;

  ChartBackground background;
  ChartText title;
  ChartText side_title;  // Runs up the left edge.
  ChartText foot;
  Legend legend;
  QMargins padding;  // Kept clear for the buttons that a window lays over the chart.

  int rotation = 0;         // Of the pie, in degrees.
  int explode_biggest = 0;  // How far the biggest slice stands out, in percent of the radius.

  int PointCount() const { return static_cast<int>(points.size()); }
  int PageSize() const;
  double LargestValue() const;
  double AxisEnd() const;  // Never 0.
  QString MarkOf(const ChartPoint& point) const;
};

// The points that are in sight.
struct PointRange {
  int first = 0;
  int count = 0;

  bool operator==(const PointRange&) const = default;
};

// With a decimal comma and no trailing zeros: "7,5", "100".
QString ChartValueText(double value);

// The number in a table's cell, blanks aside; nothing for an empty cell or a word.
std::optional<double> ChartValueOf(const QString& cell);

}  // namespace keron
