// Charts of the school report's table of indicators: a bar for the school and one for each class.
#pragma once

#include "base/cell_table.h"
#include "base/levels.h"
#include "ui/chart/chart.h"

namespace keron {

struct ClassChartOptions {
  int row = 0;  // Of the table: 2 (pupils) to 11 (level I), or 12 (the rating).
  FormulaKind formula = FormulaKind::kWeighted;
};

// The table is the one on the screen, in its present order: the school in column 2, the classes
// after it, their names in row 1. There is no chart of a row that holds no indicator.
std::optional<Chart> BuildClassIndicatorChart(const CellTable& table, ClassChartOptions options);

// The shares of the four levels, stacked.
Chart BuildClassLevelsChart(const CellTable& table);

}  // namespace keron
