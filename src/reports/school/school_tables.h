// The tables of the school report, but for the indicators of the classes.
#pragma once

#include "reports/school/report_rows.h"

namespace keron {

struct TintedTable {
  CellTable cells;
  std::vector<std::optional<Level>> levels;  // For each row: what its subjects are tinted by.
};

// Averages, in the order of the class lists.
TintedTable BuildAveragesTable(const SchoolReport& report);

// Averages from the highest down, with the quality and the share of each level: within each class,
// or over all the pupils.
TintedTable BuildClassRanking(const SchoolReport& report);
TintedTable BuildOneListRanking(const SchoolReport& report);

// How many works were written.
TintedTable BuildWorksTable(const SchoolReport& report);

// The marks themselves, with КоУ for the classes and the schools.
struct MarksTableOptions {
  bool teachers = false;  // Of each class, joined by "/", in place of its КоУ in the subjects.
  bool rounded_total = false;  // Otherwise the overall КоУ is CutParticipation.
};
CellTable BuildMarksTable(const SchoolReport& report, MarksTableOptions options = {});

// The average and the number of marks for each kind of control, after the spread of the averages.
// With a kind given, the rows below the totals have its lead over the other kinds instead.
CellTable BuildControlTypeTable(const SchoolReport& report, std::optional<int> kind = {});

}  // namespace keron
