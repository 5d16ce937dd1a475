/*
 * Lays out the rows of the report's tables as a list of pointers into the report, and turns such a
 * list into a table with its first columns filled. Both layouts open with the headings and the
 * totals and close with blank rows; between these, one goes by schools and classes, and the other
 * holds pupils alone. Table rows match list entries one to one, so an index serves for both.
 */
#include "reports/school/report_rows.h"

namespace keron {
namespace {

constexpr int kClosingBlankRows = 3;

ReportRows OpeningRows(const SchoolReport& report) {
  return {{ReportRow::kHeadings}, {ReportRow::kTotals, &report.progress}};
}

void AddPupilRows(ReportRows& rows, const SchoolProgress& school, const ClassProgress& group) {
  // The count starts anew for each class, also when the classes run on in one list.
  int number = 0;
  for (const PupilProgress& pupil : group.pupils) {
    rows.push_back({ReportRow::kPupil, &pupil.progress, &school, &group, &pupil, ++number});
  }
}

}  // namespace

QString ReportRow::NumberText() const {
  if (kind == kHeadings) return "№";
  return kind == kPupil ? QString::number(number) : QString();
}

QString ReportRow::Name() const {
  if (kind == kHeadings) return "Список учнів";
  // A pupil's row has its class and school set too, so the innermost is asked first.
  if (pupil) return pupil->name;
  if (group) return group->name;
  return school ? school->Name() : QString();
}

ReportRows ClassBlockRows(const SchoolReport& report) {
  ReportRows rows = OpeningRows(report);
  for (const SchoolProgress& school : report.schools) {
    // Added rows are blank by default: two part the schools, one the classes.
    if (&school != &report.schools.front()) rows.resize(rows.size() + 2);
    if (!report.IsOfOneSchool()) rows.push_back({ReportRow::kSchool, &school.progress, &school});
    for (const ClassProgress& group : school.classes) {
      if (&group != &school.classes.front()) rows.emplace_back();
      rows.push_back({ReportRow::kClass, &group.progress, &school, &group});
      AddPupilRows(rows, school, group);
    }
  }
  rows.resize(rows.size() + kClosingBlankRows);
  return rows;
}

ReportRows OneListRows(const SchoolReport& report) {
  ReportRows rows = OpeningRows(report);
  for (const SchoolProgress& school : report.schools) {
    for (const ClassProgress& group : school.classes) AddPupilRows(rows, school, group);
  }
  rows.resize(rows.size() + kClosingBlankRows);
  return rows;
}

CellTable NamedRowsTable(const ReportRows& rows, const QStringList& fixed_headings,
                         const QStringList& headings) {
  constexpr int kNameColumns = 2;
  const QStringList all_headings = fixed_headings + headings;
  CellTable table({.columns = kNameColumns + static_cast<int>(all_headings.size()),
                   .fixed_columns = kNameColumns + static_cast<int>(fixed_headings.size()),
                   .fixed_rows = kFirstSchoolReportRow});
  for (const ReportRow& row : rows) {
    const QStringList names = {row.NumberText(), row.Name()};
    table.AppendRow(row.kind == ReportRow::kHeadings ? names + all_headings : names);
  }
  return table;
}

}  // namespace keron
