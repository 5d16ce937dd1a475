/*
 * Lays a chart out by handing one rectangle from step to step: title, foot, side title and legend
 * each draw at an edge of it and shrink it, and the plot gets what is left. The order of the steps
 * therefore decides the layout; the side title, for instance, is fitted to the height between
 * title and foot. PaintChart saves the painter's state first and restores it last, so the steps
 * are free to change pens, brushes and fonts.
 */
#include "ui/chart/chart_painter.h"

#include <algorithm>

#include "ui/chart/bar_shapes.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/plots.h"

namespace keron {
namespace {

// Each of the functions below takes its room from an edge of `area`.

void PaintCaption(QPainter& painter, QRectF& area, const ChartText& caption, Qt::Alignment edge,
                  double most_height) {
  if (caption.lines.isEmpty()) return;
  const QString text = caption.lines.join('\n');
  const int flags = static_cast<int>(caption.alignment | edge) | Qt::TextWordWrap;
  const auto height = [&](const QFont& font) {
    return QFontMetricsF(font).boundingRect(area, flags, text).height();
  };
  // A long line gives up a quarter of its size before it is wrapped.
  const QFont font = ShrunkFont(caption.font, [&](const QFont& tried) {
    // For a caption of 20 pixels, the sizes 20 to 16 must fit the width unwrapped; from 15 on (15
    // * 4 <= 20 * 3) wrapping is allowed and the height alone decides.
    const bool may_wrap = tried.pixelSize() * 4 <= caption.font.pixelSize() * 3;
    return (may_wrap || TextSize(tried, text).width() <= area.width()) &&
           height(tried) <= most_height;
  });
  DrawText(painter, area, flags, text, font, caption.color);

  // A third of the font size is added as a gap, so whatever comes next does not touch the caption.
  const double taken = height(font) + font.pixelSize() / 3.0;
  area.adjust(0, edge == Qt::AlignTop ? taken : 0, 0, edge == Qt::AlignBottom ? -taken : 0);
}

void PaintSideTitle(QPainter& painter, QRectF& area, const ChartText& title) {
  if (title.lines.isEmpty()) return;
  const QString text = title.lines.join('\n');
  const QFont font = ShrunkFont(title.font, [&](const QFont& tried) {
    // The text will run upwards, so its width is held against the height of the area.
    return TextSize(tried, text).width() <= area.height();
  });
  DrawTextUpwards(painter, area, Qt::AlignTop | Qt::AlignHCenter, text, font, title.color);
  area.adjust(TextSize(font, text).height() + 8, 0, 0, 0);
}

double SwatchWidth(const QFont& font) { return font.pixelSize() * 1.6; }

double EntryWidth(const QFont& font, const LegendEntry& entry) {
  return SwatchWidth(font) + TextSize(font, entry.text).width();
}

void DrawLegendEntry(QPainter& painter, QRectF box, const LegendEntry& entry, const QFont& font) {
  const double side = font.pixelSize();
  const QRectF swatch(box.left(), box.center().y() - side / 2, side, side);
  DrawBar(painter, swatch, BarShape::kRectangle, entry.color, 0);
  box.setLeft(box.left() + SwatchWidth(font));
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, entry.text, font, color::kBlack);
}

void PaintLegendBelow(QPainter& painter, QRectF& area, const Legend& legend) {
  // The entries' `left` positions count from the start of a strip of kStripWidth. A narrower area
  // squeezes the positions and the room per entry by one factor; a wider one leaves the strip at
  // its size, in the middle.
  const double squeeze = std::min(1.0, area.width() / Legend::kStripWidth);
  const double start = area.center().x() - squeeze * Legend::kStripWidth / 2;
  const QFont font = ShrunkFont(legend.font, [&](const QFont& tried) {
    // Every entry gets an equal share, less a tenth for gaps: with four entries, 22.5 percent of
    // the squeezed strip. The longest text thus sets one font for them all. PaintChart calls this
    // with at least one entry, so the division holds.
    const double room = squeeze * Legend::kStripWidth * 0.9 / legend.entries.size();
    return std::ranges::all_of(
        legend.entries, [&](const LegendEntry& entry) { return EntryWidth(tried, entry) <= room; });
  });
  const double height = font.pixelSize() * 1.2;
  for (const LegendEntry& entry : legend.entries) {
    const QPointF corner(start + squeeze * entry.left, area.bottom() - height);
    DrawLegendEntry(painter, {corner, QSizeF(EntryWidth(font, entry), height)}, entry, font);
  }
  area.adjust(0, 0, 0, -height - 8);
}

// Unlike the legend below, this one keeps its font: a longer text makes the box wider and the plot
// narrower.
void PaintLegendAtRight(QPainter& painter, QRectF& area, const Legend& legend) {
  constexpr double kInset = 8;
  const double line = legend.font.pixelSize() * 1.6;
  double width = 0;
  for (const LegendEntry& entry : legend.entries) {
    width = std::max(width, EntryWidth(legend.font, entry));
  }
  QRectF box(0, 0, width + 2 * kInset, line * legend.entries.size() + kInset);
  box.moveTopRight(area.topRight());
  painter.setPen(QPen(color::kSilver, 1));
  painter.setBrush(color::kWhite);
  painter.drawRoundedRect(box, 4, 4);

  QRectF row(box.left() + kInset, box.top() + kInset / 2, width, line);
  for (const LegendEntry& entry : legend.entries) {
    DrawLegendEntry(painter, row, entry, legend.font);
    row.translate(0, line);
  }
  area.setRight(box.left() - kInset);
}

QRectF PaintPlot(QPainter& painter, const QRectF& area, const Chart& chart, PointRange range) {
  // The range may reach past the points. Of 10 points, a range from 8 with a count of 5 becomes 8
  // and 2, and a start beyond the end leaves a count of 0. The plots divide by the number of
  // points, so they must not be reached with none.
  const int first = std::clamp(range.first, 0, chart.PointCount());
  const int count = std::clamp(range.count, 0, chart.PointCount() - first);
  if (count == 0 || area.isEmpty()) return {};

  const PointsInSight points = PointsInSight(chart.points).subspan(first, count);
  switch (chart.kind) {
    case ChartKind::kHorizontalBars:
      return PaintHorizontalBars(painter, area, chart, points);
    case ChartKind::kPie:
      return PaintPie(painter, area, chart, points);
    case ChartKind::kUprightBars:
      break;
  }
  return PaintUprightBars(painter, area, chart, points);
}

}  // namespace

QRectF PaintChart(QPainter& painter, const ChartPicture& picture) {
  const Chart& chart = picture.chart;
  const QRectF whole(QPointF(), picture.size);
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Intersecting keeps a clip that the painter already has. Texts may spill over their boxes, and
  // this is what stops them at the edge of the picture.
  painter.setClipRect(whole, Qt::IntersectClip);

  QLinearGradient ground(whole.topLeft(), whole.bottomLeft());
  ground.setStops({{0, chart.background.top}, {1, chart.background.bottom}});
  painter.fillRect(whole, ground);

  // A twentieth of the height, within limits: 200 pixels give a margin of 10, and from 280 on it
  // stays at 14.
  const int margin = std::clamp(picture.size.height() / 20, 3, 14);
  QRectF area = whole.marginsRemoved(chart.padding + margin);
  // Without points there is no plot to save room for, so a caption may fill the whole height.
  // Otherwise title and foot are fitted to 40 percent each. The limit is worked out before the
  // title takes its room, so both get the same.
  const double caption_height = area.height() * (chart.points.empty() ? 1 : 0.4);
  PaintCaption(painter, area, chart.title, Qt::AlignTop, caption_height);
  PaintCaption(painter, area, chart.foot, Qt::AlignBottom, caption_height);
  PaintSideTitle(painter, area, chart.side_title);
  if (!chart.legend.entries.empty()) {
    const bool below = chart.legend.place == Legend::kBelow;
    (below ? PaintLegendBelow : PaintLegendAtRight)(painter, area, chart.legend);
  }
  const QRectF plot = PaintPlot(painter, area, chart, picture.range);
  painter.restore();
  return plot;
}

}  // namespace keron
