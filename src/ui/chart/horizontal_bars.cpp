/*
 * Draws points as bars from left to right, the first at the top, with labels on their left and
 * marks on their right. The constructor does the measuring: it takes off the room for depth, fits
 * the two text columns and leaves the bars the rest. Paint then draws base, bars, labels and marks
 * from these numbers. Slot, Y and X all read plot_, so its height must be settled before the
 * columns are fitted, and its width before anything is drawn.
 */
#include <algorithm>
#include <cmath>

#include "ui/chart/bar_shapes.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/plots.h"

namespace keron {
namespace {

constexpr double kGap = 6;
constexpr double kBarPart = 0.7;  // Of the room that each point has.
constexpr double kThickestBar = 60;
constexpr double kClosestLines = 11.5;

// A text for each bar. Where the bars lie closer than lines can be read, the texts take turns in
// several lanes side by side.
struct TextColumn {
  QStringList texts;
  QFont font;
  int lanes = 1;
  double lane_width = 0;

  double Width() const { return lanes * lane_width; }
};

// `slot` is the height that each bar has and must be above 0. A slot of 20 needs one lane and
// allows a font of 19 pixels. A slot of 5 needs three lanes (11.5 / 5, rounded up), where texts of
// one lane lie 15 apart; the line is then 13.8 and the font at most 13.
TextColumn FitColumn(const QStringList& texts, const QFont& font, double slot, double most_width) {
  TextColumn column{texts};
  column.lanes = static_cast<int>(std::ceil(kClosestLines / slot));
  const double line = column.lanes > 1 ? 1.2 * kClosestLines : slot;
  column.font = ShrunkFont(font, [&](const QFont& tried) {
    return tried.pixelSize() * 1.04 <= std::min(line, slot * column.lanes) &&
           (LargestTextSize(tried, texts).width() + kGap) * column.lanes <= most_width;
  });
  // The smallest font may still be too wide, so the lane is cut to its share of the room, and
  // PaintLabel shortens the texts to match. Without any texts a lane is at most the gap.
  column.lane_width =
      std::min(LargestTextSize(column.font, texts).width() + kGap, most_width / column.lanes);
  return column;
}

void DrawLeader(QPainter& painter, QPointF from, double to_x) {
  // The middle of a pixel row keeps a line of one pixel sharp.
  const double y = std::floor(from.y()) + 0.5;
  painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
  painter.drawLine(QLineF(from.x(), y, to_x, y));
}

class HorizontalBars {
 public:
  HorizontalBars(const QRectF& area, const Chart& chart, PointsInSight points)
      : chart_(chart), points_(points), plot_(area), axis_end_(chart.AxisEnd()) {
    // A slot of 30 gives a depth of 10.5; from about 46 on it stays at 16.
    if (chart.three_d) depth_ = std::min(Slot() * 0.35, 16.0);
    plot_.adjust(0, -DepthShift(depth_).y(), -depth_, 0);

    QStringList labels;
    QStringList marks;
    for (const ChartPoint& point : points) {
      // A hidden axis or absent marks leave their list empty, and the loops in Paint, which run
      // over the texts, then draw nothing.
      if (chart.label_axis.visible) labels << point.label;
      if (chart.marks.content != MarkContent::kNone) marks << chart.MarkOf(point);
    }
    // Labels may take 45 percent of the width and marks 25, so that long texts cannot push the
    // bars out altogether.
    labels_ = FitColumn(labels, chart.label_axis.font, Slot(), area.width() * 0.45);
    marks_ = FitColumn(marks, chart.marks.font, Slot(), area.width() * 0.25);
    plot_.adjust(labels_.Width(), 0, -marks_.Width() - chart.marks.arrow_length - kGap, 0);
  }

  QRectF Paint(QPainter& painter) const {
    if (plot_.isEmpty()) return {};
    DrawBase(painter, {plot_.topLeft(), plot_.bottomLeft()}, depth_);
    // From below, so that each bar hides the top of the one under it.
    for (int i = static_cast<int>(points_.size()) - 1; i >= 0; --i) {
      // A slot of 50 gives a bar 35 thick, while one of 100 is held at 60 instead of 70.
      const double half = std::min(Slot() * kBarPart, kThickestBar) / 2;
      const QRectF front(plot_.left(), Y(i) - half, X(points_[i].value) - plot_.left(),
                         std::round(2 * half));
      DrawBar(painter, front, BarShape::kRectangle, points_[i].color, depth_);
    }
    for (int i = 0; i < labels_.texts.size(); ++i) PaintLabel(painter, i);
    for (int i = 0; i < marks_.texts.size(); ++i) PaintMark(painter, i);
    return plot_;
  }

 private:
  double Slot() const { return plot_.height() / points_.size(); }
  double Y(int index) const { return plot_.top() + (index + 0.5) * Slot(); }
  // The axis starts at 0: with an end of 200 and a plot 400 wide, the value 50 lies 100 from the
  // left edge.
  double X(double value) const { return plot_.left() + value / axis_end_ * plot_.width(); }

  void PaintLabel(QPainter& painter, int index) const {
    // Lanes count outwards from the bars. With three of them, labels 0, 3 and 6 stand next to the
    // plot, 1 and 4 one lane further left, and 2 and 5 furthest; the leader joins each to its bar.
    const double right = plot_.left() - index % labels_.lanes * labels_.lane_width - kGap;
    const double width = labels_.lane_width - kGap;
    const QString text =
        QFontMetricsF(labels_.font).elidedText(labels_.texts[index], Qt::ElideMiddle, width + 1);
    DrawLeader(painter, {right + 2, Y(index)}, plot_.left() - 1);
    // A box of 2 pixels is enough: the text is centred on the bar's middle and spills evenly above
    // and below, as DrawText does not clip.
    DrawText(painter, QRectF(right - width, Y(index) - 1, width, 2),
             Qt::AlignRight | Qt::AlignVCenter, text, labels_.font, chart_.label_axis.color);
  }

  void PaintMark(QPainter& painter, int index) const {
    const QString& text = marks_.texts[index];
    const QPointF middle = DepthShift(depth_) / 2;
    const QPointF tip = QPointF(X(points_[index].value), Y(index)) + middle;
    // Lanes keep marks apart only if they all start at one line.
    const double start = X(marks_.lanes > 1 ? chart_.LargestValue() : points_[index].value);
    const double reach = chart_.marks.arrow_length + index % marks_.lanes * marks_.lane_width;
    QRectF box(QPointF(), MarkSize(marks_.font, text));
    box.moveCenter({start + depth_ + reach + box.width() / 2, tip.y()});
    DrawLeader(painter, tip, box.left());
    // A mark gets its frame only where it is lower than the slot; in closer rows the bare text is
    // drawn, as frames would crowd the rows beside it.
    if (box.height() < Slot()) {
      DrawMark(painter, box, text, marks_.font, chart_.marks);
    } else {
      DrawText(painter, box, Qt::AlignCenter, text, marks_.font, chart_.marks.color);
    }
  }

  // Held by reference, so the object must not outlive the chart; PaintHorizontalBars makes and
  // uses it in one expression.
  const Chart& chart_;
  const PointsInSight points_;
  QRectF plot_;
  const double axis_end_;
  double depth_ = 0;
  TextColumn labels_;
  TextColumn marks_;
};

}  // namespace

QRectF PaintHorizontalBars(QPainter& painter, QRectF area, const Chart& chart,
                           PointsInSight points) {
  return HorizontalBars(area, chart, points).Paint(painter);
}

}  // namespace keron
