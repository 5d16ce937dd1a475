// The chart of the teacher report's table of indicators: a bar for each row.
#pragma once

#include "base/cell_table.h"
#include "base/levels.h"
#include "ui/chart/chart.h"

namespace keron {

struct TeacherChartOptions {
  int column = 0;  // The one that the table is sorted by: 3 (experience) to 15 (the rating).
  FormulaKind formula = FormulaKind::kWeighted;
};

// The table is the one on the screen, in its present order, with its header and its averages row.
// There is no chart of a column that holds no indicator.
std::optional<Chart> BuildTeacherIndicatorChart(const CellTable& table,
                                                TeacherChartOptions options);

}  // namespace keron
