// The two tables of the school report in which pupils are ranked by their averages.
#include <algorithm>

#include "base/ordering.h"
#include "reports/school/school_tables.h"

namespace keron {
namespace {

bool IsPupil(const ReportRow& row) { return row.kind == ReportRow::kPupil; }

std::optional<Level> LevelOf(const ReportRow& row) {
  return IsPupil(row) ? LevelOfAverage(row.progress->total.Average()) : std::nullopt;
}

// Sorts and renumbers each unbroken stretch of pupils. Those without an average come last.
ReportRows Ranked(ReportRows rows) {
  const auto average = [](const ReportRow& row) {
    return static_cast<int>(row.progress->total.Average().value_or(Fixed<2>()).scaled());
  };
  auto next = rows.begin();
  while ((next = std::find_if(next, rows.end(), IsPupil)) != rows.end()) {
    ReportRows pupils(next, std::find_if_not(next, rows.end(), IsPupil));
    ExchangeSort(pupils, average, std::greater<>());
    int number = 0;
    for (ReportRow& pupil : pupils) pupil.number = ++number;
    next = std::ranges::copy(pupils, next).out;
  }
  return rows;
}

// A group has its quality; the first pupil of each level has that level's share among `peers`.
QString QualityText(const ReportRow& row, const ReportRow& above, const Progress& peers,
                    FormulaKind formula) {
  if (IsPupil(row)) {
    const std::optional<Level> level = LevelOf(row);
    if (!level || level == LevelOf(above)) return {};
    return peers.pupil_levels.Share(*level).ToText();
  }
  const LevelCounts& levels = row.progress->pupil_levels;
  if (row.kind == ReportRow::kTotals && levels.Total() == 0) return {};
  return levels.Quality(formula).ToText();
}

// The last two of the fixed columns take the average and the quality. `peers_of` gives the progress
// of those among whom a pupil is ranked.
template <typename PeersOf>
TintedTable RankingTable(const SchoolReport& report, const ReportRows& rows,
                         const QStringList& fixed_headings, PeersOf peers_of) {
  TintedTable table{NamedRowsTable(rows, fixed_headings, report.subjects)};
  const int first_subject = table.cells.shape().fixed_columns;
  for (int index = 0; index < std::ssize(rows); ++index) {
    const ReportRow& row = rows[index];
    table.levels.push_back(LevelOf(row));
    if (!row.progress) continue;

    table.cells.Set(first_subject - 2, index, ToText(row.progress->total.Average()));
    table.cells.Set(first_subject - 1, index,
                    QualityText(row, rows[index - 1], peers_of(row), report.formula));
    int column = first_subject;
    for (const Indicators& subject : row.progress->by_subject) {
      table.cells.Set(column++, index, ToText(subject.Average()));
    }
  }
  return table;
}

}  // namespace

TintedTable BuildClassRanking(const SchoolReport& report) {
  const QString quality = report.formula == FormulaKind::kWeighted ? "ПЯН" : " ЯП ";
  return RankingTable(report, Ranked(ClassBlockRows(report)), {"СБ", quality},
                      [&](const ReportRow& row) -> const Progress& {
                        return row.group ? row.group->progress : report.progress;
                      });
}

TintedTable BuildOneListRanking(const SchoolReport& report) {
  constexpr int kClassColumn = 2;
  constexpr int kSchoolColumn = 3;

  QStringList headings = {"Клас", "Школа", "СБ", FormulaName(report.formula)};
  if (report.IsOfOneSchool()) headings.removeOne("Школа");

  const ReportRows rows = Ranked(OneListRows(report));
  TintedTable table = RankingTable(
      report, rows, headings, [&](const ReportRow&) -> const Progress& { return report.progress; });
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (!IsPupil(rows[index])) continue;
    table.cells.Set(kClassColumn, index, rows[index].group->name);
    if (!report.IsOfOneSchool()) table.cells.Set(kSchoolColumn, index, rows[index].school->code);
  }
  return table;
}

}  // namespace keron
