// The workbooks of the teacher report: one layout for each of its tabs.
#pragma once

#include <optional>

#include "export/excel/sheet.h"

namespace keron {

// Rows and columns are those of the table.
struct TeacherSheetOptions {
  QString title;
  QStringList hints;                 // For each column, what sorting by it means.
  std::optional<int> sorted_column;  // None in the alphabetical order.
  int averages_row = 0;
  bool sorts_averages = false;  // The averages row takes part in the sorts.
  bool several_schools = false;
  bool is_rated = false;
};

Sheet TeacherIndicatorsSheet(const CellTable& table, const TeacherSheetOptions& options);

// These tables end in an empty row, which is left plain.
Sheet TeacherMonitoringsSheet(const CellTable& table);
Sheet TeacherClassAveragesSheet(const CellTable& table);
Sheet TeacherKindAveragesSheet(const CellTable& table);

}  // namespace keron
