// The workbooks of the school report, one layout for each of its tables.
#pragma once

#include "export/excel/sheet.h"

namespace keron {

enum class SchoolLayout {
  kAverages,
  kWorks,
  kMarks,
  // In these three, the last two of the table's fixed columns are the average and the quality.
  kClassRanking,
  kOneList,
  kOneListOfSchools,
  kIndicators,
  kControlTypes,
};

struct SchoolSheetOptions {
  SchoolLayout layout = SchoolLayout::kAverages;
  QString school_name;             // Empty when there are several schools.
  std::optional<int> chosen_kind;  // Which pair of columns of kControlTypes stands out, from 0.
};

Sheet SchoolReportSheet(const CellTable& table, const SchoolSheetOptions& options);

}  // namespace keron
