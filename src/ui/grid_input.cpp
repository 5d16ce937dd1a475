// Grid: keyboard, mouse and tool tips.
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "ui/grid.h"

namespace keron {

void Grid::SetHints(TextSource hints) { hints_ = std::move(hints); }

void Grid::MoveCurrent(Cell cell) {
  const std::optional<Cell> before = current_;
  SetCurrent(cell);
  // At the edge of the grid SetCurrent may settle on the cell it started from, and then nothing is
  // sent.
  if (current_ != before) emit CurrentChanged(*current_);
}

bool Grid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !hints_) return QAbstractScrollArea::viewportEvent(event);

  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<Cell> cell = CellAt(help->pos());
  // An empty text hides a tip that is still showing. The rectangle makes the tip go away once the
  // pointer leaves the cell.
  QToolTip::showText(help->globalPos(), cell ? hints_(*cell) : QString(), viewport(),
                     cell ? CellRect(*cell) : QRect());
  return true;
}

void Grid::keyPressEvent(QKeyEvent* event) {
  emit KeyPressed(event->key());
  // current_ is read only after KeyPressed, whose receivers may have changed it.
  if (!current_) return QAbstractScrollArea::keyPressEvent(event);

  const auto [column, row] = *current_;
  // With a page step of 200 and rows of 20, this is 200 / 21 = 9 rows. It is at least one, so that
  // the page keys still move when a row is taller than the view.
  const int page = std::max(verticalScrollBar()->pageStep() / (RowHeight(row) + 1), 1);
  // Where no single cell is marked, Home and End mean the first and the last row.
  const bool to_corner = event->modifiers() & Qt::ControlModifier || highlight_ != Highlight::kCell;
  switch (event->key()) {
    case Qt::Key_Left:
      // This target and those below may lie outside the grid or on a fixed cell, as SetCurrent
      // goes to the nearest cell that can be current. End relies on it by asking for one past the
      // last column.
      return MoveCurrent({column - 1, row});
    case Qt::Key_Right:
      return MoveCurrent({column + 1, row});
    case Qt::Key_Up:
      return MoveCurrent({column, row - 1});
    case Qt::Key_Down:
      return MoveCurrent({column, row + 1});
    case Qt::Key_PageUp:
      return MoveCurrent({column, row - page});
    case Qt::Key_PageDown:
      return MoveCurrent({column, row + page});
    case Qt::Key_Home:
      return MoveCurrent({0, to_corner ? 0 : row});
    case Qt::Key_End:
      return MoveCurrent({shape_.columns, to_corner ? shape_.rows : row});
    default:
      event->ignore();
  }
}

void Grid::mousePressEvent(QMouseEvent* event) {
  const std::optional<Cell> cell = CellAt(event->pos());
  if (!cell || event->button() != Qt::LeftButton) return;
  if (!IsFixed(*cell)) {
    MoveCurrent(*cell);
  } else if (columns_movable_ && cell->column >= columns_.fixed()) {
    // Only a header over a scrolling column gets here; the corner cells do not start a drag.
    drag_ = ColumnDrag{cell->column, cell->column};
  }
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_) return;
  // A pointer beyond the last column counts as being over the last one, and one left of the
  // viewport as being at its edge.
  const int column = columns_.LineAt(std::max(event->pos().x(), 0)).value_or(shape_.columns - 1);
  // Over the fixed columns, the target is the first scrolling one.
  drag_->to = std::max(column, columns_.fixed());
  Reveal({drag_->to, 0});
  Refresh();
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The drag is over before ColumnMoved is sent, so its receivers find the grid in its normal
  // state.
  if (const std::optional<ColumnDrag> drag = std::exchange(drag_, std::nullopt)) {
    Refresh();
    if (drag->from != drag->to) emit ColumnMoved(drag->from, drag->to);
    return;
  }
  // The press may have scrolled the grid, so the cell under the pointer can be another by now.
  const std::optional<Cell> cell = CellAt(event->pos());
  if (cell && !IsFixed(*cell)) emit CellClicked(*current_, event->pos());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press, so the work of a press is done here too.
  mousePressEvent(event);
  const std::optional<Cell> cell = CellAt(event->pos());
  // A fixed cell is never current, so a double click on a header sends nothing.
  if (cell && cell == current_) emit CellDoubleClicked(*cell);
}

}  // namespace keron
