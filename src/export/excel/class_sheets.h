// The sheets of the class report's three views. Each table ends in a spare column, which is left
// without lines and fills.
#pragma once

#include "export/excel/sheet.h"

namespace keron {

struct ClassSheetTitles {
  QString class_text;  // Ends in " клас".
  QString school_name;
  QString subject;
  QString teacher;
};

// The column of marks by which the pupils are sorted.
struct SortedMarks {
  int column = 0;            // Of the table.
  QStringList level_shares;  // One for each pupil, filled where a level begins.
};

// Number, name, СБ, КоУ and the marks, under three header rows.
Sheet ClassMarksSheet(const CellTable& table, const ClassSheetTitles& titles,
                      const std::optional<SortedMarks>& sorted);

// The same with the level shares between КоУ and the marks.
Sheet ClassListSheet(const CellTable& table, const ClassSheetTitles& titles);

// The columns of the first under four header rows; `figures_caption` names what the last holds.
Sheet ClassSummarySheet(const CellTable& table, const ClassSheetTitles& titles,
                        const QString& figures_caption);

}  // namespace keron
