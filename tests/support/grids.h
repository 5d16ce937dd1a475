// Working a grid as a user would.
#pragma once

#include "support/widgets.h"
#include "ui/grid.h"

namespace keron {

// Scrolls the cell into view and clicks it.
void ClickCell(Grid* grid, Cell cell);

// The texts of a column, from that row down.
QStringList ColumnTexts(const Grid& grid, int column, int first_row = 0);

}  // namespace keron
