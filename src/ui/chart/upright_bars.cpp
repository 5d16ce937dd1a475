/*
 * Lays out and draws a chart of upright bars. The constructor does the measuring: it cuts one plot
 * rectangle down step by step, on the left for the value axis, on the right for the depth, below
 * for the labels and above for the marks. The order counts, because texts are fitted to the width
 * of a slot, which must be final by then, and the headroom is worked out from the height that the
 * labels leave. Paint changes nothing and turns the finished measures into pictures, from the axis
 * at the back to the marks in front.
 */
#include <algorithm>
#include <cmath>

#include "ui/chart/bar_shapes.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/plots.h"

namespace keron {
namespace {

constexpr double kGap = 3;
constexpr double kBarPart = 0.68;  // Of the room that each point has.
constexpr double kWidestBar = 150;

// How a row of texts, one for each bar, is made to fit.
struct TextRow {
  QStringList texts;
  QFont font;
  bool upwards = false;
  int stride = 1;  // Only every so many is drawn.
  // What the row takes from the plot: text and gap for labels, text and arrow for marks; zero if
  // the row is not shown.
  double height = 0;
};

// A text of 50 pixels in slots of 20 gives 3, so every third is drawn; one that fits gives 1.
int StrideFor(double needed, double slot) {
  return std::max(1, static_cast<int>(std::ceil(needed / slot)));
}

// A roundish step that puts at most `most` intervals on the axis, and never more than a dozen.
double GridStep(double end, double most) {
  // `end` must be above zero for the logarithm. An end of 87 with at most 8 intervals needs steps
  // of 10.875 or more: the power is 10, 1 * 10 is too small, and 2 * 10 gives lines at 0, 20, 40,
  // 60 and 80.
  const double least = end / std::clamp(most, 1.0, 12.0);
  const double power = std::pow(10, std::floor(std::log10(least)));
  for (const int factor : {1, 2, 5}) {
    if (factor * power >= least) return factor * power;
  }
  // Reached when even 5 is too small: a least step of 6 becomes 10.
  return 10 * power;
}

class UprightBars {
 public:
  UprightBars(const QRectF& area, const Chart& chart, PointsInSight points)
      : chart_(chart), points_(points), area_(area), plot_(area), axis_end_(chart.AxisEnd()) {
    if (chart.value_axis.visible) {
      // The step depends on a height not yet known, so a sample stands in for the widest number.
      // Below 10 the steps may be fractions, hence the decimals.
      const QString widest = axis_end_ < 10 ? "0,00" : ChartValueText(std::ceil(axis_end_));
      plot_.adjust(TextSize(chart.value_axis.font, widest).width() + 2 * kGap, 0, 0, 0);
    }
    // Slot() already leaves out the value axis here, but not yet the depth itself. Ten points on
    // 500 pixels have slots of 50 and so a depth of 13, if the area is at least 130 high.
    if (chart.three_d) depth_ = std::min({Slot() * 0.26, area.height() / 10, 34.0});
    plot_.adjust(0, 0, -depth_, 0);
    // Paint tests this again, because labels and headroom may still use up the height.
    if (plot_.isEmpty()) return;

    if (chart.label_axis.visible) FitLabels();
    if (chart.marks.content != MarkContent::kNone) FitMarks();
    plot_.adjust(0, 0, 0, -labels_.height);
    LeaveHeadroom();
  }

  QRectF Paint(QPainter& painter) const {
    if (plot_.isEmpty()) return {};
    if (chart_.value_axis.visible) PaintValueAxis(painter);
    if (chart_.label_axis.visible) {
      const QSizeF band(plot_.width(), labels_.height + kGap);
      painter.fillRect(QRectF(plot_.bottomLeft(), band), chart_.label_band);
    }
    DrawBase(painter, {plot_.bottomLeft(), plot_.bottomRight()}, depth_);
    // The marks wait until all bars stand, so that no bar covers one. A row that was not fitted
    // has no texts, and its loop draws nothing.
    for (int i = 0; i < std::ssize(points_); ++i) PaintBar(painter, i);
    for (int i = 0; i < labels_.texts.size(); i += labels_.stride) PaintLabel(painter, i);
    for (int i = 0; i < marks_.texts.size(); i += marks_.stride) PaintMark(painter, i);
    return plot_;
  }

 private:
  double Slot() const { return plot_.width() / points_.size(); }
  double X(int index) const { return plot_.left() + (index + 0.5) * Slot(); }
  // Zero lies on the bottom edge and the axis end on the top edge: with a height of 200 and an end
  // of 50, a value of 20 is 80 pixels up.
  double Y(double value) const { return plot_.bottom() - value / axis_end_ * plot_.height(); }
  // Taken from the whole area, as the plot's height is not final when FitMarks asks; PaintMark
  // must get the same length.
  double Arrow() const { return std::min<double>(chart_.marks.arrow_length, area_.height() / 20); }

  // Labels shrink; if that is not enough they are turned upwards, and then thinned out.
  void FitLabels() {
    for (const ChartPoint& point : points_) labels_.texts << point.label.trimmed();
    const auto size = [&](const QFont& font) { return LargestTextSize(font, labels_.texts); };
    const auto fits = [&](const QFont& font) {
      // The extra 0.4 of the font size keeps neighbouring labels apart.
      return size(font).width() + font.pixelSize() * 0.4 <= Slot();
    };
    labels_.font = ShrunkFont(chart_.label_axis.font, fits);
    // Turning helps only a text that is wider than it is high.
    labels_.upwards =
        !fits(labels_.font) && size(labels_.font).width() > size(labels_.font).height();
    if (labels_.upwards) {
      // Starts again from the full font, since a turned text needs just its height across the
      // slot. Its length may take a fifth of the area.
      labels_.font = ShrunkFont(chart_.label_axis.font, [&](const QFont& font) {
        return size(font).height() <= Slot() && size(font).width() <= area_.height() / 5;
      });
    }
    // A text of 60 by 12, once turned, takes 12 across and 60 down.
    const QSizeF room = labels_.upwards ? size(labels_.font).transposed() : size(labels_.font);
    labels_.stride = StrideFor(room.width(), Slot());
    labels_.height = room.height() + kGap;
  }

  // The distance that neighbouring marks need between their middles.
  double MarkPitch(const QFont& font) const {
    double pitch = 0;
    double previous = 0;
    for (const QString& text : marks_.texts) {
      const double width = MarkSize(font, text).width();
      // Half of each neighbour plus a pixel between them: widths of 30, 50 and 20 need 16, 41 and
      // 36, so the pitch is 41.
      pitch = std::max(pitch, (previous + width) / 2 + 1);
      previous = width;
    }
    return pitch;
  }

  void FitMarks() {
    for (const ChartPoint& point : points_) marks_.texts << chart_.MarkOf(point);
    const auto height = [&](const QFont& font) {
      return LargestTextSize(font, marks_.texts).height() + 2;
    };
    marks_.font = ShrunkFont(chart_.marks.font, [&](const QFont& font) {
      return MarkPitch(font) <= Slot() && height(font) <= area_.height() / 3;
    });
    // The shrunk font may still be too wide, and then marks are left out.
    marks_.stride = StrideFor(MarkPitch(marks_.font), Slot());
    marks_.height = height(marks_.font) + Arrow();
  }

  // The mark of the tallest bar must stay below the title, whichever page is shown.
  void LeaveHeadroom() {
    // Upwards is negative, so adding the shift takes off the room for the backs of the bars.
    const double room = plot_.height() + DepthShift(depth_).y();
    // Half a line keeps the topmost axis number inside the area.
    double height = room - (chart_.value_axis.visible ? chart_.value_axis.font.pixelSize() / 2 : 0);
    if (const double tallest = chart_.LargestValue() / axis_end_; tallest > 0) {
      // Only the tallest bar and its mark must fit, not the whole axis plus a mark. With a room of
      // 300, marks of 45 and a bar at 0.9 of the axis, the plot gets 255 / 0.9 = 283: the bar
      // takes 255 and its mark the rest.
      height = std::min(height, (room - marks_.height) / tallest);
    }
    plot_.setTop(plot_.bottom() - height);
  }

  void PaintValueAxis(QPainter& painter) const {
    const ChartAxis& axis = chart_.value_axis;
    // Each number gets 1.3 times its font size, so that the numbers do not touch.
    const double step = GridStep(axis_end_, plot_.height() / (axis.font.pixelSize() * 1.3));
    const QPointF back = DepthShift(depth_);
    DrawBase(painter, {plot_.bottomLeft(), plot_.topLeft()}, depth_);
    // The small surplus saves the top line from rounding: 3 * 0.1 comes out just above 0.3.
    for (int i = 0; i * step <= axis_end_ * 1.0001; ++i) {
      // Centred on a half coordinate, a one-pixel line fills one row of pixels instead of blurring
      // over two.
      const QPointF start(plot_.left(), std::round(Y(i * step)) - 0.5);
      const QPointF wall = start + back.toPoint();
      painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
      painter.drawPolyline(QPolygonF({start, wall, wall + QPointF(plot_.width(), 0)}));
      DrawText(painter, QRectF(area_.left(), start.y() - 1, start.x() - kGap - area_.left(), 2),
               Qt::AlignRight | Qt::AlignVCenter, ChartValueText(i * step), axis.font, axis.color);
    }
  }

  void PaintBar(QPainter& painter, int index) const {
    const ChartPoint& point = points_[index];
    // A slot of 100 gets a bar of 68; from about 221 on, the bar stays at 150.
    const double half = std::min(Slot() * kBarPart, kWidestBar) / 2;
    double base = 0;
    // Each call starts where the last one ended: 5 and then 3 fill 0 to 5 and 5 to 8.
    const auto paint = [&](double value, QColor color) {
      const QRectF front(QPointF(X(index) - half, Y(base + value)),
                         QPointF(X(index) + half, Y(base)));
      DrawBar(painter, front, chart_.shape, color, depth_);
      base += value;
    };
    // A zero is passed over when segments follow, but a point without any still gets its empty
    // bar.
    if (point.value > 0 || point.stacked.empty()) paint(point.value, point.color);
    for (const BarSegment& segment : point.stacked) {
      if (segment.value > 0) paint(segment.value, segment.color);
    }
  }

  void PaintLabel(QPainter& painter, int index) const {
    // A cylinder has no front face: its middle is half-way back.
    const double x = X(index) + (chart_.shape == BarShape::kCylinder ? depth_ / 2 : 0);
    const QRectF box(x - Slot() / 2, plot_.bottom() + kGap, Slot(), labels_.height - kGap);
    const QString& text = labels_.texts[index];
    const QColor color = chart_.label_axis.color;
    if (labels_.upwards) {
      DrawTextUpwards(painter, box, Qt::AlignRight | Qt::AlignVCenter, text, labels_.font, color);
    } else {
      DrawText(painter, box, Qt::AlignHCenter | Qt::AlignTop, text, labels_.font, color);
    }
  }

  void PaintMark(QPainter& painter, int index) const {
    // The arrow points at the middle of the top face, half the depth back. The box is raised by
    // the other half too, so that it clears the back edge by the arrow's length.
    const QPointF middle = DepthShift(depth_) / 2;
    QPointF tip = QPointF(X(index), Y(points_[index].Total())) + middle;
    tip.setX(std::floor(tip.x()) + 0.5);
    QRectF box(QPointF(), MarkSize(marks_.font, marks_.texts[index]));
    box.moveCenter({tip.x(), tip.y() + middle.y() - Arrow() - box.height() / 2});
    // Drawn first, so that the mark lies over the arrow's inner end.
    DrawMarkArrow(painter, tip, box.center(), chart_.marks);
    DrawMark(painter, box, marks_.texts[index], marks_.font, chart_.marks);
  }

  // The chart and the points are not copied and must outlive this object, which lives for one call
  // of PaintUprightBars.
  const Chart& chart_;
  const PointsInSight points_;
  const QRectF area_;
  QRectF plot_;  // The front plane: its height is the whole value axis.
  const double axis_end_;
  double depth_ = 0;
  TextRow labels_;
  TextRow marks_;
};

}  // namespace

QRectF PaintUprightBars(QPainter& painter, QRectF area, const Chart& chart, PointsInSight points) {
  return UprightBars(area, chart, points).Paint(painter);
}

}  // namespace keron
