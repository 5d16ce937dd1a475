// The two charts of the whole journal, and the lines that head them.
#pragma once

#include "journal/data/indicators.h"
#include "journal/data/lists_table.h"
#include "ui/chart/chart.h"

namespace keron {

// A line each for the school, the class, the subject and the teacher, if all records share it.
QStringList ChartTitlesForSelection(const Journal& journal, const ListsTable& lists);

// A slice for each level that has a share of the marks.
Chart BuildLevelsPie(const Indicators& totals, const QStringList& titles);

// The pupils listed against those who took part.
Chart BuildPupilCountChart(const Indicators& totals, const QStringList& titles);

}  // namespace keron
