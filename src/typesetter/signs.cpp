/*
 * Appends each sign to the steps as lines and arcs whose offsets are fractions of the cell width
 * h, so that signs grow with the text. The arithmetic is in whole pixels and drops remainders.
 * Strokes that must meet are computed from the same terms, so a change to one end of a joint has
 * to be made to the other as well.
 */
#include "typesetter/signs.h"

namespace keron::typesetter {
namespace {

int StrokeWidth(int h) { return h <= 16 ? 1 : 2; }
int BarWidth(int h) { return h <= 18 ? 1 : 2; }

// Takes edges and passes on a width, because a QRect built from two corners would count the last
// pixel in.
QRect Box(int left, int top, int right, int bottom) {
  return {left, top, right - left, bottom - top};
}

// The barbs lie `back` pixels along x from the tip.
void DrawArrowHead(DrawingSteps& steps, QPoint tip, int back, int h) {
  // Division drops the remainder towards zero, so both barbs are equally steep: -3 and 3 for h =
  // 14.
  for (const int side : {-h / 4, h / 4}) {
    steps.lines.push_back({{tip, tip + QPoint(back, side)}, BarWidth(h)});
  }
}

}  // namespace

// The stem joins the ends of two half ellipses. For h = 12 it runs from y - 3 to y + 28, and the
// arcs end at y - 3 and y + 27.
void DrawIntegral(DrawingSteps& steps, QPoint at, int h) {
  const int x = at.x();
  const int y = at.y();
  steps.lines.push_back({{x + h / 2, y - h / 4, x + h / 2, y + 2 * h + h / 4 + 1}});
  steps.arcs.push_back({Box(x + h / 2, y - h / 2, x + h, y), 0, 180});
  steps.arcs.push_back({Box(x, y + 2 * h, x + h / 2, y + 2 * h + h / 2), 180, 180});
}

// The hook, the long stroke and the bar share their corners. The bar starts at 7/4 of a cell, so
// the sign takes up most of two cells.
void DrawRadical(DrawingSteps& steps, QPoint at, int end, int h) {
  const QPoint start = at + QPoint(2 * h / 3, 27 * h / 28);
  const QPoint shoulder = at + QPoint(h, 4 * h / 5);
  const QPoint foot = at + QPoint(4 * h / 3, 3 * h / 2);
  const QPoint top = at + QPoint(7 * h / 4, -h / 15);
  steps.lines.push_back({{start, shoulder}, StrokeWidth(h)});
  steps.lines.push_back({{shoulder, foot}, StrokeWidth(h)});
  steps.lines.push_back({{foot, top}});
  steps.lines.push_back({{top, {end - h / 10, top.y()}}});
}

void DrawFractionBar(DrawingSteps& steps, QPoint at, int end, int h) {
  const int y = at.y() + 5 * h / 6;
  steps.lines.push_back({{at.x(), y, end, y}, BarWidth(h)});
}

void DrawRightArrow(DrawingSteps& steps, QPoint at, int end, int h) {
  DrawFractionBar(steps, at, end, h);
  // Reads the tip from the line just added, so nothing may be appended in between.
  DrawArrowHead(steps, steps.lines.back().line.p2(), -h / 3, h);
}

void DrawLeftArrow(DrawingSteps& steps, QPoint at, int end, int h) {
  // For h = 12 this shaft lies at 15 and that of the right arrow at 10, so both fit into one
  // group.
  const QPoint tip = at + QPoint(0, 5 * h / 4);
  steps.lines.push_back({{{end, tip.y()}, tip}, BarWidth(h)});
  DrawArrowHead(steps, tip, h / 3, h);
}

// The outer quarters have their centres right of the stem and the inner ones left of it, where
// they meet in the point. For h = 12 the stem is at x - 2 and the point at x - 6, y + 12.
void DrawSystemBrace(DrawingSteps& steps, QPoint at, int h) {
  const int radius = h / 3;
  const int right = at.x() + h / 6;
  const int left = right - 2 * h / 3;
  const int stem = right - radius;
  const int y = at.y();
  const auto quarter = [&](int centre_x, int centre_y, int start) {
    const QRect box(centre_x - radius, centre_y - radius, 2 * radius, 2 * radius);
    steps.arcs.push_back({box, start, 90});
  };
  steps.lines.push_back({{stem, y - h / 3, stem, y + 2 * h / 3}});
  steps.lines.push_back({{stem, y + h + h / 3, stem, y + 2 * h + h / 3 + 1}});
  quarter(right, y - h / 3, 90);
  quarter(right, y + 2 * h + h / 3, 180);
  quarter(left, y + 2 * h / 3, 270);
  quarter(left, y + h + h / 3, 0);
}

void DrawOrEqualBar(DrawingSteps& steps, QPoint after, int h) {
  const int y = after.y() + 3 * h / 2;
  const QLine bar(after.x() - 9 * h / 10, y, after.x() - h / 10, y);
  steps.lines.push_back({bar});
  // The second line goes above the first, so the bar thickens towards its sign.
  if (h > 20) steps.lines.push_back({bar.translated(0, -1)});
}

void DrawOverline(DrawingSteps& steps, QPoint at, int h) {
  steps.lines.push_back({QLine(0, h / 6, h, h / 6).translated(at)});
}

void DrawAccent(DrawingSteps& steps, QPoint at, int h) {
  steps.lines.push_back({QLine(h / 2, h / 4, h - h / 6, -h / 6).translated(at), StrokeWidth(h)});
}

void DrawArc(DrawingSteps& steps, QPoint at, int h) {
  // The arc runs from 10 to 170 degrees, so only the upper part of the box is used.
  steps.arcs.push_back({Box(h / 4, 0, 2 * h - h / 4, h).translated(at), 10, 160, StrokeWidth(h)});
}

}  // namespace keron::typesetter
