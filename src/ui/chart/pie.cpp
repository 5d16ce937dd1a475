/*
 * Draws points as a pie, flat or tilted with a visible rim. PaintPie sets a ring aside for the
 * marks, finds the largest radius that fits and cuts the slices. It then paints walls, tops and
 * marks in that order, because the later ones cover parts of the earlier. Each slice carries its
 * own ellipse, so the walls, top and mark of one that is pulled out move with it.
 */
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

#include "ui/chart/bar_shapes.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/plots.h"

namespace keron {
namespace {

// Of a pie in 3D, in parts of its radius.
constexpr double kTilt = 0.58;
constexpr double kThickness = 0.18;

// Angles are in degrees, counter-clockwise from three o'clock.
struct Slice {
  // Borrowed from the chart's points, which must stay in place while the slices are in use.
  const ChartPoint* point = nullptr;
  QRectF ellipse;
  double start = 0;
  double span = 0;

  double Middle() const { return start + span / 2; }
  // The spans are computed with fractions, so a full circle is not tested for as exactly 360. Such
  // a slice has no cut edges and is not pulled out.
  bool IsWhole() const { return span > 359.99; }
  QPointF Rim(double angle) const {
    const double radians = qDegreesToRadians(angle);
    // The y on the screen grows downwards, hence the minus: 90 degrees is the top of the ellipse
    // and 270 the point nearest to the viewer.
    return ellipse.center() +
           QPointF(ellipse.width() * qCos(radians), -ellipse.height() * qSin(radians)) / 2;
  }
};

std::vector<Slice> CutSlices(const Chart& chart, PointsInSight points, const QRectF& ellipse) {
  double total = 0;
  for (const ChartPoint& point : points) total += point.value;
  // Needs at least one point. It is compared by address further down, so of several equally big
  // points just the first is pulled out.
  const ChartPoint* biggest = &*std::ranges::max_element(points, {}, &ChartPoint::value);

  std::vector<Slice> slices;
  double start = chart.rotation;
  for (const ChartPoint& point : points) {
    // A point of 0 gets no slice and therefore no mark. If all are 0, the division by the total is
    // never reached and the list stays empty.
    if (point.value <= 0) continue;
    // Values 1, 1 and 2 with a rotation of 90 give spans of 90, 90 and 180 that start at 90, 180
    // and 270. The remainder keeps a start below 360, so that a slice ends below 720, where the
    // two near halves in AddWalls end.
    Slice slice{&point, ellipse, std::fmod(start, 360), 360 * point.value / total};
    if (&point == biggest && !slice.IsWhole()) {
      const QPointF outwards = slice.Rim(slice.Middle()) - ellipse.center();
      // In percent of the way from centre to rim: 10 moves the slice by a tenth of it.
      slice.ellipse.translate(outwards * chart.explode_biggest / 100);
    }
    slices.push_back(slice);
    start += slice.span;
  }
  return slices;
}

struct Wall {
  QPainterPath outline;
  QColor color;
  bool is_rim = false;
  // The y of the wall on the screen: the larger, the nearer to the viewer and the later it is
  // painted.
  double nearness = 0;
};

void AddWalls(const Slice& slice, QPointF down, std::vector<Wall>& walls) {
  const QPointF centre = slice.ellipse.center();
  if (!slice.IsWhole()) {
    // Both straight edges get an upright face from the centre to the rim, even where a neighbour
    // will hide it; the painting order sorts that out.
    for (const double angle : {slice.start, slice.start + slice.span}) {
      const QPointF rim = slice.Rim(angle);
      QPainterPath cut;
      cut.addPolygon({{centre, rim, rim + down, centre + down, centre}});
      walls.push_back({cut, slice.point->color, false, (centre.y() + rim.y()) / 2});
    }
  }
  // Only the near half of the rim is seen, and a slice can reach into it at both its ends.
  for (const double near_half : {180.0, 540.0}) {
    // A slice from 300 that spans 270 ends at 570 and so gives two pieces, 300 to 360 and 540 to
    // 570.
    const double from = std::max(slice.start, near_half);
    const double to = std::min(slice.start + slice.span, near_half + 180);
    if (from >= to) continue;
    QPainterPath rim(slice.Rim(from));
    rim.arcTo(slice.ellipse, from, to - from);
    // The lower edge is followed backwards, so that the outline goes round the wall instead of
    // crossing itself.
    rim.arcTo(slice.ellipse.translated(down), to, from - to);
    rim.closeSubpath();
    walls.push_back(
        {rim, slice.point->color, true, slice.Rim(std::clamp(near_half + 90, from, to)).y()});
  }
}

void PaintWalls(QPainter& painter, const std::vector<Slice>& slices, double thickness) {
  std::vector<Wall> walls;
  for (const Slice& slice : slices) AddWalls(slice, {0, thickness}, walls);
  // False sorts before true, so all cut faces come before the rims, and within each group the far
  // ones before the near ones.
  std::ranges::sort(walls, {},
                    [](const Wall& wall) { return std::pair(wall.is_rim, wall.nearness); });

  // One ellipse sets the light for all rims, so the shading runs on from slice to slice. There
  // must be at least one slice, which PaintPie makes sure of.
  const QRectF& ellipse = slices.front().ellipse;
  for (const Wall& wall : walls) {
    QLinearGradient light(ellipse.topLeft(), ellipse.topRight());
    light.setStops(
        {{0, wall.color.darker(150)}, {0.35, wall.color.darker(112)}, {1, wall.color.darker(180)}});
    painter.setPen(OutlinePen(wall.color));
    painter.setBrush(wall.is_rim ? QBrush(light) : QBrush(wall.color.darker(150)));
    painter.drawPath(wall.outline);
  }
}

void PaintTop(QPainter& painter, const Slice& slice) {
  // A full circle starts on its rim, as starting at the centre would draw a line from there to the
  // edge.
  QPainterPath top(slice.IsWhole() ? slice.Rim(slice.start) : slice.ellipse.center());
  top.arcTo(slice.ellipse, slice.start, slice.span);
  top.closeSubpath();
  painter.setPen(OutlinePen(slice.point->color));
  painter.setBrush(slice.point->color);
  painter.drawPath(top);
}

struct PieMark {
  QString text;
  QPointF tip;
  QRectF box;
};

// The box glides round the pie as it turns, always on the outer side of its arrow.
PieMark PlaceMark(const Chart& chart, const Slice& slice, double thickness, const QRectF& area) {
  PieMark mark{chart.MarkOf(*slice.point), slice.Rim(slice.Middle())};
  mark.box.setSize(MarkSize(chart.marks.font, mark.text));
  const double radians = qDegreesToRadians(slice.Middle());
  const QPointF outwards(qCos(radians), -qSin(radians));
  // Decides which part of the box faces the arrow. Straight above the pie `across` is 0 and the
  // box is centred over the tip; at 45 degrees it has reached 1 and the box stands wholly to the
  // side. `down` gets to its limit sooner, at about 20 degrees from the horizontal.
  const double across = std::clamp(outwards.x() * 1.6, -1.0, 1.0);
  const double down = std::clamp(outwards.y() * 3, -1.0, 1.0);
  const QPointF clear(across * mark.box.width() / 2,
                      down * mark.box.height() / 2 + std::max(down, 0.0) * thickness);
  mark.box.moveCenter(mark.tip + outwards * chart.marks.arrow_length + clear);
  // The left edge has the last word: a box wider than the area starts there and runs over on the
  // right.
  mark.box.moveLeft(
      std::max(area.left(), std::min(mark.box.left(), area.right() - mark.box.width())));
  return mark;
}

// Moves each mark on, down (`direction` 1) or up (-1), until it is past `limit` and clear of those
// before it.
void PushMarks(auto first, auto last, int direction, double limit) {
  const auto edge = [](const QRectF& box, int side) { return side > 0 ? box.bottom() : box.top(); };
  for (auto mark = first; mark != last; ++mark) {
    QRectF& box = mark->box;
    const auto pass = [&](double y) {
      // Moves in the given direction or not at all. Downwards, a top at 90 and a `y` of 100 give a
      // move of 10; upwards, a bottom at 110 and a `y` of 100 give -10.
      box.translate(0, direction * std::max(0.0, direction * (y - edge(box, -direction))));
    };
    pass(limit);
    for (auto other = first; other != mark; ++other) {
      // Boxes with no common width cannot cover each other, so they may stay at the same height.
      if (box.left() >= other->box.right() || other->box.left() >= box.right()) continue;
      pass(edge(other->box, direction) + 2 * direction);
    }
  }
}

// The marks of thin neighbouring slices would cover each other. They give way outwards, and back
// again at the edge of the area.
void SpreadMarks(std::vector<PieMark>& marks, const QRectF& area) {
  std::ranges::sort(marks, {}, [](const PieMark& mark) { return mark.box.top(); });
  const auto is_above = [&](const PieMark& mark) { return mark.box.top() < area.center().y(); };
  const auto lowest_above = std::find_if(marks.rbegin(), marks.rend(), is_above);
  // First the marks of the upper half rise from the middle outwards, then all are pushed down from
  // the top edge, and last all up from the bottom edge. The last push wins: if there are more
  // marks than the height can hold, they run over at the top.
  PushMarks(lowest_above, marks.rend(), -1, area.bottom());
  PushMarks(marks.begin(), marks.end(), 1, area.top());
  PushMarks(marks.rbegin(), marks.rend(), -1, area.bottom());
}

void PaintMarks(QPainter& painter, const Chart& chart, const std::vector<Slice>& slices,
                double thickness, const QRectF& area) {
  std::vector<PieMark> marks;
  for (const Slice& slice : slices) marks.push_back(PlaceMark(chart, slice, thickness, area));
  SpreadMarks(marks, area);
  // All arrows come before the first box, so none crosses a text. They run to the middle of their
  // box, which then covers the end.
  for (const PieMark& mark : marks) {
    DrawMarkArrow(painter, mark.tip, mark.box.center(), chart.marks);
  }
  for (const PieMark& mark : marks) {
    DrawMark(painter, mark.box, mark.text, chart.marks.font, chart.marks);
  }
}

}  // namespace

QRectF PaintPie(QPainter& painter, QRectF area, const Chart& chart, PointsInSight points) {
  QStringList texts;
  for (const ChartPoint& point : points) texts << chart.MarkOf(point);
  const double arrow = chart.marks.arrow_length;
  const QSizeF ring = LargestTextSize(chart.marks.font, texts) + QSizeF(arrow, arrow + 2);

  // In a narrow window the marks lie over the pie rather than squeeze it to nothing.
  const double width = std::max(area.width() - 2 * ring.width(), area.width() * 0.6);
  const double height = area.height() - 2 * ring.height();
  const double tilt = chart.three_d ? kTilt : 1;
  const double side = chart.three_d ? kThickness : 0;
  // The pie's width in radii, with room for the pulled-out slice on either side. At 10 percent it
  // is 2.2; in 3D, a width of 440 and a height of 300 allow radii of 200 and about 206, and the
  // smaller is taken.
  const double reach = 2 * (1 + chart.explode_biggest / 100.0);
  const double radius = std::min(width / reach, height / (reach * tilt + side));
  // Unlike the width, the height has no lower limit, so tall marks in a low area can leave nothing
  // to draw.
  if (radius <= 0) return {};

  const double thickness = radius * side;
  QRectF ellipse(0, 0, 2 * radius, 2 * radius * tilt);
  // Raised by half the thickness, so that the ellipse and the rim below it are centred together.
  ellipse.moveCenter(area.center() - QPointF(0, thickness / 2));
  const std::vector<Slice> slices = CutSlices(chart, points, ellipse);
  if (slices.empty()) return {};

  if (chart.three_d) PaintWalls(painter, slices, thickness);
  for (const Slice& slice : slices) PaintTop(painter, slice);
  if (chart.marks.content != MarkContent::kNone) {
    PaintMarks(painter, chart, slices, thickness, area);
  }
  return ellipse;
}

}  // namespace keron
