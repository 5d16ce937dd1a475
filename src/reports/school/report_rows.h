// The rows that the tables of the school report share: the totals, then school by school and class
// by class.
#pragma once

#include "base/cell_table.h"
#include "reports/school/school_report.h"

namespace keron {

// In every table of the report, the headings and the totals stand above these.
inline constexpr int kFirstSchoolReportRow = 2;
// The number, the name and the row's own total stand before these.
inline constexpr int kFirstDetailColumn = 3;

// It points into the report, which must outlive it.
struct ReportRow {
  enum Kind { kHeadings, kTotals, kSchool, kClass, kPupil, kBlank };

  Kind kind = kBlank;
  const Progress* progress = nullptr;  // Null in headings and blank rows.
  // The row's own and those that it belongs to; null otherwise.
  const SchoolProgress* school = nullptr;
  const ClassProgress* group = nullptr;
  const PupilProgress* pupil = nullptr;
  int number = 0;  // Of a pupil, from 1.

  // The texts of the first two columns.
  QString NumberText() const;
  QString Name() const;
};

using ReportRows = std::vector<ReportRow>;

// One for each row of a table. A school has a row of its own only if there are several.
ReportRows ClassBlockRows(const SchoolReport& report);

// Every pupil of every school, one after the other, with the rows above and below that all have.
ReportRows OneListRows(const SchoolReport& report);

// A table of these rows with the numbers, the names and the headings of the further columns.
CellTable NamedRowsTable(const ReportRows& rows, const QStringList& fixed_headings,
                         const QStringList& headings);

}  // namespace keron
