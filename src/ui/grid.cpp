// Grid: its contents and its geometry. Painting and input have files of their own.
#include "ui/grid.h"

#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "ui/fonts.h"

namespace keron {
namespace {

// The range is what does not fit: 1000 pixels in a view of 300 scroll from 0 to 700, and a table
// that fits does not scroll. A page leaves out the fixed lines, which stay in place.
void FitScrollBar(QScrollBar* bar, const GridAxis& axis, int view_extent) {
  bar->setRange(0, std::max(axis.TotalExtent() - view_extent, 0));
  bar->setSingleStep(axis.default_size() + 1);
  bar->setPageStep(std::max(view_extent - axis.FixedExtent(), 1));
}

}  // namespace

Grid::Grid(const QString& name, QWidget* parent) : QAbstractScrollArea(parent) {
  setAccessibleName(name);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the viewport before painting, so the painting must cover all of it.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Grid::SetTable(CellTable table) {
  // The lambda shares ownership and so keeps the table alive as long as the source; copying the
  // source does not copy the cells.
  const auto shared = std::make_shared<const CellTable>(std::move(table));
  SetSource(shared->shape(), [shared](Cell cell) { return shared->At(cell.column, cell.row); });
}

void Grid::SetSource(TableShape shape, TextSource source) {
  shape_ = shape;
  source_ = std::move(source);
  // The counts must be set before NearestScrollingCell, which clamps to them. The current cell
  // keeps its place if it can: from row 9 it goes to row 4 in a table of five rows.
  columns_.SetCounts(shape.columns, shape.fixed_columns);
  rows_.SetCounts(shape.rows, shape.fixed_rows);
  current_ = NearestScrollingCell(current_.value_or(Cell()));
  drag_.reset();
  Relayout();
}

CellTable Grid::ToTable() const {
  CellTable table(shape_);
  for (int row = 0; row < shape_.rows; ++row) {
    for (int column = 0; column < shape_.columns; ++column) {
      table.Set(column, row, Text(column, row));
    }
  }
  return table;
}

void Grid::SetDefaultColumnWidth(int width) {
  columns_.SetDefaultSize(width);
  Relayout();
}

void Grid::SetDefaultRowHeight(int height) {
  rows_.SetDefaultSize(height);
  Relayout();
}

void Grid::SetColumnWidth(int column, int width) {
  columns_.SetSize(column, width);
  Relayout();
}

void Grid::SetRowHeight(int row, int height) {
  rows_.SetSize(row, height);
  Relayout();
}

int Grid::WidestText(int column, const TextRuler& ruler) const {
  int widest = 0;
  for (int row = 0; row < shape_.rows; ++row) {
    const std::optional<CellBlock> span = SpanAt({column, row});
    // A text that spans several columns has more room than this one, so it must not widen it.
    // Spans over rows alone still count.
    if (!span || span->columns == 1) widest = std::max(widest, ruler.Width(Text(column, row)));
  }
  return widest;
}

void Grid::FitColumn(int column, int margin, const std::optional<QFont>& font) {
  SetColumnWidth(column, WidestText(column, TextRuler(font.value_or(this->font()))) + margin);
}

void Grid::FitColumns(int margin, int first, const std::optional<QFont>& font) {
  // One ruler serves all columns, so each character is measured once. The sizes go straight to the
  // axis, which leaves a single Relayout for the end.
  const TextRuler ruler(font.value_or(this->font()));
  for (int column = first; column < shape_.columns; ++column) {
    columns_.SetSize(column, WidestText(column, ruler) + margin);
  }
  Relayout();
}

void Grid::PlaceControl(QWidget* control, CellBlock block, QMargins insets) {
  // Drops controls that no longer exist, and the earlier entry of this one, so that placing a
  // control again moves it.
  std::erase_if(controls_, [&](const PlacedControl& placed) {
    return !placed.control || placed.control == control;
  });
  if (control->parentWidget() != viewport()) {
    // setParent hides a widget. One that was hidden on purpose must stay so, while one that was
    // merely not shown yet must appear with the grid.
    const bool was_hidden =
        control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    control->setParent(viewport());
    control->setVisible(!was_hidden);
  }
  MoveControl(controls_.emplace_back(PlacedControl{control, block, insets}));
}

void Grid::SetCurrent(Cell cell) {
  current_ = NearestScrollingCell(cell);
  if (current_) Reveal(*current_);
  // Needed even after Reveal: if the scroll bars do not move, nothing else repaints the change.
  Refresh();
}

void Grid::FocusGridCell(Cell cell) {
  setFocus();
  SetCurrent(cell);
}

void Grid::ScrollToStart() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

std::optional<Cell> Grid::CellAt(QPoint point) const {
  const std::optional<int> column = columns_.LineAt(point.x());
  const std::optional<int> row = rows_.LineAt(point.y());
  if (!column || !row) return std::nullopt;
  return Cell{*column, *row};
}

bool Grid::IsFixed(Cell cell) const {
  return cell.column < columns_.fixed() || cell.row < rows_.fixed();
}

std::optional<Cell> Grid::NearestScrollingCell(Cell cell) const {
  // Without a scrolling cell, the lower bound of the clamp would exceed the upper one, which
  // std::clamp does not allow. This also catches an empty table.
  if (columns_.fixed() == columns_.count() || rows_.fixed() == rows_.count()) return std::nullopt;
  return Cell{std::clamp(cell.column, columns_.fixed(), columns_.count() - 1),
              std::clamp(cell.row, rows_.fixed(), rows_.count() - 1)};
}

std::optional<CellBlock> Grid::SpanAt(Cell cell) const {
  // Where spans overlap, the first one in the list wins.
  const auto span = std::ranges::find_if(spans_, [&](const auto& s) { return s.Contains(cell); });
  return span == spans_.end() ? std::nullopt : std::optional(*span);
}

QRect Grid::BlockRect(CellBlock block) const {
  // A block that reaches past the table is cut at its last line. The corner cell itself must
  // exist, which MoveControl checks first.
  const int last_column = std::min(block.column + block.columns, shape_.columns) - 1;
  const int last_row = std::min(block.row + block.rows, shape_.rows) - 1;
  // QRect includes both corners, hence the -1: a column that starts at 40 and is 20 wide ends at
  // pixel 59.
  return {QPoint(columns_.Start(block.column), rows_.Start(block.row)),
          QPoint(columns_.Start(last_column) + columns_.Size(last_column) - 1,
                 rows_.Start(last_row) + rows_.Size(last_row) - 1)};
}

// The part of the viewport where a cell may show. Scrolling cells begin behind the fixed ones and
// must not be drawn over them.
QRect Grid::PaneOf(Cell cell) const {
  QRect pane = viewport()->rect();
  if (cell.column >= columns_.fixed()) pane.setLeft(columns_.FixedExtent());
  if (cell.row >= rows_.fixed()) pane.setTop(rows_.FixedExtent());
  return pane;
}

void Grid::resizeEvent(QResizeEvent*) { Relayout(); }

// Takes the positions from the scroll bars and ignores the distances, so a call with zeros brings
// axes and controls up to date.
void Grid::scrollContentsBy(int, int) {
  columns_.SetScroll(horizontalScrollBar()->value());
  rows_.SetScroll(verticalScrollBar()->value());
  for (const PlacedControl& placed : controls_) MoveControl(placed);
  Refresh();
}

void Grid::Relayout() {
  FitScrollBar(horizontalScrollBar(), columns_, viewport()->width());
  FitScrollBar(verticalScrollBar(), rows_, viewport()->height());
  // Called outright, because new sizes move cells even when neither scroll bar changes its value.
  scrollContentsBy(0, 0);
}

void Grid::MoveControl(const PlacedControl& placed) {
  QWidget* control = placed.control;
  if (!control) return;

  const Cell corner{placed.block.column, placed.block.row};
  // After a change of table the corner cell may be gone; the empty rectangle then sends the
  // control out of sight.
  const QRect rect = shape_.Contains(corner.column, corner.row)
                         ? BlockRect(placed.block).marginsRemoved(placed.insets)
                         : QRect();
  const QRect pane = PaneOf(corner);
  if (!rect.isValid() || rect.right() < pane.left() || rect.bottom() < pane.top()) {
    // Moved away rather than hidden, so that its own shown or hidden state is left alone.
    control->move(-control->width() - 1, 0);
    return;
  }
  control->setGeometry(rect);
  // The mask is in the control's own coordinates: with the pane starting at 50 and the control at
  // 30, its first 20 pixels are cut off.
  if (rect.left() >= pane.left() && rect.top() >= pane.top()) {
    control->clearMask();
  } else {
    // It is sliding under the fixed cells.
    control->setMask(QRect(pane.topLeft(), rect.bottomRight()).translated(-rect.topLeft()));
  }
}

void Grid::Reveal(Cell cell) {
  // Until it is shown, the viewport does not have its real size.
  if (!isVisible()) return;
  // Setting the bars is enough, as Qt answers a changed value with scrollContentsBy, which moves
  // the axes and the controls.
  verticalScrollBar()->setValue(rows_.ScrollToReveal(cell.row, viewport()->height()));
  horizontalScrollBar()->setValue(columns_.ScrollToReveal(cell.column, viewport()->width()));
}

}  // namespace keron
