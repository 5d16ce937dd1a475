/*
 * Gives tests a way to click a grid cell by its position and to read column widths and texts.
 */
#include "support/grids.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace keron {

void ClickCell(Grid* grid, Cell cell) {
  ASSERT_TRUE(grid->isVisible() && grid->isEnabled());
  // Worked out anew at each call, because scrolling moves the cell.
  const auto spot = [&] { return grid->CellRect(cell).topLeft() + QPoint(2, 2); };
  // A cell inside the viewport may still lie under the fixed ones, hence the second check.
  if (!grid->viewport()->rect().contains(grid->CellRect(cell)) || grid->CellAt(spot()) != cell) {
    grid->ScrollToStart();
    // Measured from the first cell that scrolls, with the grid at its start: cells at 30 and 230
    // give a scroll of 200.
    const QPoint from_first_cell =
        grid->CellRect(cell).topLeft() -
        grid->CellRect({grid->shape().fixed_columns, grid->shape().fixed_rows}).topLeft();
    grid->horizontalScrollBar()->setValue(from_first_cell.x());
    grid->verticalScrollBar()->setValue(from_first_cell.y());
  }
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, spot());
}

std::vector<int> ColumnWidths(const Grid& grid) {
  QApplication::processEvents();
  std::vector<int> widths;
  for (int column = 0; column < grid.shape().columns; ++column) {
    widths.push_back(grid.ColumnWidth(column));
  }
  return widths;
}

QStringList ColumnTexts(const Grid& grid, int column, int first_row) {
  QStringList texts;
  for (int row = first_row; row < grid.shape().rows; ++row) texts.append(grid.Text(column, row));
  return texts;
}

}  // namespace keron
