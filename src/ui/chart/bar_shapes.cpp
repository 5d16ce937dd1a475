/*
 * Paints bars as flat shapes or as solids seen from the front, with the back shifted right and up
 * by DepthShift. DrawBar sets the outline pen once and hands over to the function for the shape;
 * these change only the brush and rely on that pen. Faces are painted over one another, so their
 * order decides what is seen. The painter's pen and brush are left changed.
 */
#include "ui/chart/bar_shapes.h"

#include <QPainterPath>

namespace keron {
namespace {

// QColor::lighter does little for colours that are at full brightness already.
QColor Paler(QColor color, float part) {
  // Moves a channel the given part of the way to full: with 0.35, a channel of 0 becomes 0.35 and
  // one of 1 stays.
  const auto mix = [part](float channel) { return channel + (1 - channel) * part; };
  return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
}

void DrawFace(QPainter& painter, const QPolygonF& corners, const QBrush& brush) {
  painter.setBrush(brush);
  painter.drawPolygon(corners);
}

void DrawBox(QPainter& painter, const QRectF& bounds, const QBrush& face, QColor color,
             double depth) {
  // Edges that run along the middles of pixels stay sharp.
  const QPointF half(0.5, 0.5);
  // Each corner is rounded by itself, so boxes that share an edge round it alike and leave no gap.
  // A left edge at 10.3 is drawn at 9.5.
  const QRectF front(bounds.topLeft().toPoint() - half, bounds.bottomRight().toPoint() - half);
  if (depth > 0) {
    const QPointF back = DepthShift(depth).toPoint();
    const QPointF corner = front.topRight();
    DrawFace(painter, {{corner, corner + back, front.bottomRight() + back, front.bottomRight()}},
             color.darker(145));
    DrawFace(painter, {{front.topLeft(), front.topLeft() + back, corner + back, corner}},
             Paler(color, 0.35f));
  }
  painter.setBrush(face);
  painter.drawRect(front);
}

void DrawCylinder(QPainter& painter, const QRectF& front, QColor color, double depth) {
  // The body stands midway between front and back. A depth of 10 shifts it by 5 and -3.5 and makes
  // the lid 7 high, centred on the body's top edge.
  const QRectF body = front.translated(DepthShift(depth) / 2);
  const double half = -DepthShift(depth).y() / 2;
  const QRectF lid(body.left(), body.top() - half, body.width(), 2 * half);

  QPainterPath side(body.topLeft());
  side.lineTo(body.bottomLeft());
  // From 180 degrees on by 180, counter-clockwise, is the lower half of the ellipse, which rounds
  // the foot from left to right.
  side.arcTo(lid.translated(0, body.height()), 180, 180);
  side.lineTo(body.topRight());
  QLinearGradient light(body.topLeft(), body.topRight());
  light.setStops(
      {{0, color.darker(125)}, {0.3, Paler(color, 0.55f)}, {0.6, color}, {1, color.darker(165)}});
  painter.setBrush(light);
  painter.drawPath(side);
  painter.setBrush(Paler(color, 0.35f));
  // Comes after the side, whose straight upper end it covers.
  painter.drawEllipse(lid);
}

void DrawPyramid(QPainter& painter, const QRectF& front, QColor color, double depth) {
  const QPointF back = DepthShift(depth);
  // The apex is above the middle of the slanted base, hence half the shift. The four faces that
  // meet in it are painted from the back to the front.
  const QPointF apex = QPointF(front.center().x(), front.top()) + back / 2;
  const QPointF left = front.bottomLeft();
  const QPointF right = front.bottomRight();
  // The far faces show only on a very low pyramid.
  DrawFace(painter, {{left + back, apex, right + back}}, color.darker(120));
  DrawFace(painter, {{left, apex, left + back}}, Paler(color, 0.35f));
  DrawFace(painter, {{right, apex, right + back}}, color.darker(145));
  QLinearGradient light(left, right);
  light.setStops({{0, Paler(color, 0.3f)}, {0.7, color}});
  DrawFace(painter, {{left, apex, right}}, light);
}

}  // namespace

QPen OutlinePen(QColor color) {
  // Round joins keep the outline from jutting out at the sharp corners of a pyramid.
  return QPen(color.darker(190), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawBar(QPainter& painter, const QRectF& front, BarShape shape, QColor color, double depth) {
  painter.setPen(OutlinePen(color));
  switch (shape) {
    case BarShape::kRectangle:
      return DrawBox(painter, front, color, color, depth);
    case BarShape::kGradient: {
      QLinearGradient fade(front.topLeft(), front.bottomLeft());
      // The upper quarter keeps the full colour, which then pales towards the foot. The side faces
      // are shaded from the plain colour.
      fade.setStops({{0, color}, {0.25, color}, {1, Paler(color, 0.65f)}});
      return DrawBox(painter, front, fade, color, depth);
    }
    case BarShape::kCylinder:
      return DrawCylinder(painter, front, color, depth);
    case BarShape::kPyramid:
      return DrawPyramid(painter, front, color, depth);
  }
}

void DrawBase(QPainter& painter, const QLineF& edge, double depth) {
  const QPointF half(0.5, 0.5);
  // Rounded just as DrawBox rounds its corners, so that a box ending on this edge stands exactly
  // on the line.
  const QPointF start = edge.p1().toPoint() - half;
  const QPointF end = edge.p2().toPoint() - half;
  const QPointF back = DepthShift(depth).toPoint();
  painter.setPen(QPen(QColor(90, 90, 100), 1));
  // The fill is translucent and lets the background show through.
  DrawFace(painter, {{start, start + back, end + back, end}}, QColor(255, 255, 255, 110));
}

}  // namespace keron
