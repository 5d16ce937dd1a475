// Grid: how it is painted.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/grid.h"

namespace keron {

void Grid::SetColors(QColor cells, QColor fixed_cells) {
  cell_color_ = cells;
  fixed_color_ = fixed_cells;
  Refresh();
}

void Grid::SetRuleColors(QColor cells, QColor fixed_cells) {
  rule_color_ = cells;
  fixed_rule_color_ = fixed_cells;
  Refresh();
}

void Grid::SetStyler(Styler styler) {
  styler_ = std::move(styler);
  Refresh();
}

void Grid::SetDecorator(Decorator decorator) {
  decorator_ = std::move(decorator);
  Refresh();
}

void Grid::SetHighlight(Highlight highlight) {
  highlight_ = highlight;
  Refresh();
}

void Grid::SetSpans(std::vector<CellBlock> spans) {
  spans_ = std::move(spans);
  Refresh();
}

CellLook Grid::LookOf(Cell cell) const {
  CellLook look{.text = source_(cell),
                .background = IsFixed(cell) ? fixed_color_ : cell_color_,
                .color = isEnabled() ? color::kBlack : color::kGray,
                .font = font()};
  // The styler comes last and so can override each of the choices above.
  if (styler_) styler_(cell, look);
  return look;
}

void Grid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), cell_color_);

  const GridAxis::Range fixed_columns{0, columns_.fixed()};
  const GridAxis::Range fixed_rows{0, rows_.fixed()};
  // Scrolling and fixed lines combine into up to four panes, each painted under its own clip so
  // that scrolled cells stay out of the fixed ones.
  for (const auto columns : {columns_.ScrolledLinesInView(viewport()->width()), fixed_columns}) {
    for (const auto rows : {rows_.ScrolledLinesInView(viewport()->height()), fixed_rows}) {
      PaintPane(painter, columns, rows);
    }
  }
  PaintHighlight(painter);

  if (drag_ && drag_->to != drag_->from) {
    const QRect target = CellRect({drag_->to, 0});
    // The bar stands where the column would land: dragged from 5 to 2 it is before column 2, from
    // 2 to 5 it is after column 5.
    const int x = drag_->to < drag_->from ? target.left() - 1 : target.right();
    // The clip left by the painting above would cut the bar off, as it runs the full height of the
    // view.
    painter.setClipping(false);
    painter.fillRect(x, 0, 3, viewport()->height(), color::kHighlight);
  }
}

void Grid::PaintPane(QPainter& painter, GridAxis::Range columns, GridAxis::Range rows) const {
  painter.setClipRect(PaneOf({columns.first, rows.first}));
  for (int row = rows.first; row < rows.end; ++row) {
    for (int column = columns.first; column < columns.end; ++column) {
      const CellBlock block = SpanAt({column, row}).value_or(CellBlock{column, row});
      // A span is painted once, on reaching the first of its cells that is in view.
      if (column == std::max(block.column, columns.first) &&
          row == std::max(block.row, rows.first)) {
        PaintCell(painter, {block.column, block.row}, BlockRect(block));
      }
    }
  }
}

void Grid::PaintCell(QPainter& painter, Cell cell, const QRect& rect) const {
  const CellLook look = LookOf(cell);
  const QColor& rule = IsFixed(cell) ? fixed_rule_color_ : rule_color_;
  // A whole number of the screen's own pixels, or rules would be of uneven thickness at 150 %.
  const qreal scale = painter.device()->devicePixelRatio();
  // At a scale of 1.5 this is 1 / 1.5, which is one pixel of the screen; at 2 it is 2 / 2, which
  // is two.
  const qreal thickness = std::max(std::floor(scale), 1.0) / scale;
  // The extra pixel to the right and below holds the rule. The rule colour fills everything first,
  // and the background then leaves only that strip showing.
  const QRectF area = QRectF(rect).adjusted(0, 0, 1, 1);
  painter.fillRect(area, rule);
  painter.fillRect(area.adjusted(0, 0, -thickness, -thickness), look.background);

  if (!look.text.isEmpty()) {
    QRect text_rect = rect;
    if (look.alignment & Qt::AlignRight) {
      text_rect.setRight(rect.right() - look.indent);
    } else if (!(look.alignment & Qt::AlignHCenter)) {
      text_rect.setLeft(rect.left() + look.indent);
    } else if (const QRect pane = PaneOf(cell); SpanAt(cell) && rect.width() > pane.width()) {
      // The middle of so wide a span may be out of sight.
      text_rect.setLeft(std::max(rect.left(), pane.left()));
      // The text is centred in the visible part only: a span from -300 to 500 in a pane from 100
      // to 399 gets a text area from 100 to 399.
      text_rect.setRight(std::min(rect.right(), pane.right()));
    }
    painter.setFont(look.font);
    painter.setPen(look.color);
    painter.drawText(text_rect, look.alignment, look.text);
  }
  if (decorator_) {
    painter.save();
    // Intersecting keeps the clip of the pane in force, and the restore below undoes whatever the
    // decorator sets on the painter.
    painter.setClipRect(rect, Qt::IntersectClip);
    decorator_(painter, cell, rect);
    painter.restore();
  }
}

void Grid::PaintHighlight(QPainter& painter) const {
  if (!current_ || highlight_ == Highlight::kNone || !isEnabled()) return;

  const int first = columns_.fixed();
  const QRect rect = highlight_ == Highlight::kRow
                         ? BlockRect({first, current_->row, columns_.count() - first})
                         : CellRect(*current_);
  painter.setClipRect(PaneOf(*current_));
  painter.setPen(hasFocus() ? color::kHighlight : color::kGray);
  // An outline drawn with a thin pen reaches one pixel past the rectangle's size, hence the -1.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  // With the focus, a second frame goes around the first, on the rules: for a cell from 10 to 73
  // the frames run from 10 to 73 and from 9 to 74.
  if (hasFocus()) painter.drawRect(rect.adjusted(-1, -1, 0, 0));
}

}  // namespace keron
