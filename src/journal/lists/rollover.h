// Carrying the schools' lists over into the next school year.
#pragma once

#include "base/result.h"
#include "journal/data/lists_table.h"

namespace keron {

struct YearStep {
  QString from;
  QString to;
};

// From the newest school year of the data root, whichever year is open.
Result<YearStep> ProposeNewYear(const QString& data_root);

// Every class moves up and every teacher gains a year. The fourth classes are left behind.
ListsTable RolloverSchoolLists(ListsTable table);

// Makes the new year's folder with its list files, wholly or not at all. Gives what the user
// should be told about the old year's lists.
Result<QStringList> CreateNewYear(const QString& data_root, const YearStep& step);

}  // namespace keron
