// Working a grid as a user would.
#pragma once

#include "support/widgets.h"
#include "ui/grid.h"

namespace keron {

// Scrolls the cell into view and clicks it.
void ClickCell(Grid* grid, Cell cell);

// As they are once the events that are due have been handled.
std::vector<int> ColumnWidths(const Grid& grid);

// The texts of a column, from that row down.
QStringList ColumnTexts(const Grid& grid, int column, int first_row = 0);

}  // namespace keron
