/*
 * Turns a pupil report into a cell table: a header row, a totals row and a row for each subject,
 * with the figure columns on the left and the marks after them. The columns present are kept in
 * the order of the enum, and the position of each follows from which others were added. Sorting
 * reorders the subjects of the stored report itself, so row lookups and the finished table follow
 * the same order.
 */
#include "reports/pupil/pupil_table.h"

#include <limits>

#include "base/ordering.h"

namespace keron {
namespace {

// Indexed by the value of PupilColumn, so both must keep the same order.
constexpr std::array kHeaders = {"№", "Навчальний предмет", "Учитель", "Р/О", "СБ", "РзП", "КоУ"};
constexpr char kAbsence[] = "н";
// Keeps the columns of the marks wide enough for their numbers.
constexpr char kRoomForNumber[] = "      ";

// The greater the better; a missing figure is the worst.
int64_t SortKey(const PupilFigures& figures, PupilColumn column) {
  switch (column) {
    case PupilColumn::kGrade:
      return figures.RecommendedGrade();
    case PupilColumn::kRank:
      // Rank 1 is the best, so the sign is turned: 1 gives -1, which is greater than -3 for rank
      // 3. A missing rank gives the lowest key.
      return -figures.rank.value_or(std::numeric_limits<int>::max());
    case PupilColumn::kParticipation:
      // A missing participation counts as zero and so ties with a real zero.
      return figures.participation.value_or(Fixed<2>()).scaled();
    default:
      return figures.average.value_or(Fixed<2>()).scaled();
  }
}

}  // namespace

PupilTable::PupilTable(PupilReport report) : report_(std::move(report)) {}

// Inserting at the lower bound keeps the columns in enum order. Adding the grade to the first four
// gives number, subject, teacher, grade, average, rank, participation. The recursion goes one
// level deep, because the teacher and the rank bring nothing with them.
void PupilTable::AddColumn(PupilColumn column) {
  if (Has(column)) return;
  columns_.insert(std::ranges::lower_bound(columns_, column), column);
  if (column == PupilColumn::kGrade) {
    AddColumn(PupilColumn::kTeacher);
    AddColumn(PupilColumn::kRank);
  }
}

std::optional<int> PupilTable::IndexOf(PupilColumn column) const {
  const auto found = std::ranges::find(columns_, column);
  if (found == columns_.end()) return std::nullopt;
  return static_cast<int>(found - columns_.begin());
}

// After this a row number kept by a caller may stand for another subject. The numbers in the first
// column are made from the row, so they still run from 1 downwards.
void PupilTable::SortBy(PupilColumn column) {
  sorted_by_ = column;
  ExchangeSort(
      report_.subjects,
      [column](const PupilSubject& subject) { return SortKey(subject.figures, column); },
      std::greater<>());
}

// The row must be the totals row or that of an existing subject; the header has no figures.
const PupilFigures& PupilTable::FiguresAt(int row) const {
  return row == kTotalsRow ? report_.totals : report_.subjects[row - kFirstSubjectRow].figures;
}

const PupilWork* PupilTable::WorkAt(int column, int row) const {
  if (row < kFirstSubjectRow || column < first_mark_column()) return nullptr;
  const std::vector<PupilWork>& works = report_.subjects[row - kFirstSubjectRow].works;
  // With four figure columns, column 5 is the work at index 1. Subjects may have different numbers
  // of works, so an index past the end gives null.
  const int index = column - first_mark_column();
  return index < std::ssize(works) ? &works[index] : nullptr;
}

// No overall grade is recommended while some subject has no mark.
QString PupilTable::GradeText(int row) const {
  const auto is_ungraded = [](const PupilSubject& subject) { return !subject.figures.average; };
  if (row == kTotalsRow && std::ranges::any_of(report_.subjects, is_ungraded)) return "?";
  return MarkText(FiguresAt(row).RecommendedGrade());
}

QString PupilTable::Text(PupilColumn column, int row) const {
  if (row == kHeaderRow) return kHeaders[static_cast<size_t>(column)];

  // Negative for the totals row, which therefore shows no number, name or teacher.
  const int subject = row - kFirstSubjectRow;
  const PupilFigures& figures = FiguresAt(row);
  switch (column) {
    case PupilColumn::kNumber:
      return subject < 0 ? QString() : QString::number(subject + 1);
    case PupilColumn::kSubject:
      return subject < 0 ? QString() : report_.subjects[subject].name;
    case PupilColumn::kTeacher:
      return subject < 0 ? QString() : report_.subjects[subject].teacher;
    case PupilColumn::kGrade:
      return GradeText(row);
    case PupilColumn::kAverage:
      return ToText(figures.average);
    case PupilColumn::kRank:
      return figures.rank ? QString::number(*figures.rank) : QString();
    case PupilColumn::kParticipation:
      return ToText(figures.participation);
  }
  return {};
}

CellTable PupilTable::ToTable() const {
  // The subject with the most works sets the width, and one mark column remains even when there
  // are no works. Works of 3 and 5 beside four figure columns make 9 columns.
  int mark_columns = 1;
  for (const PupilSubject& subject : report_.subjects) {
    mark_columns = std::max(mark_columns, static_cast<int>(subject.works.size()));
  }
  CellTable table({.columns = first_mark_column() + mark_columns,
                   .rows = kFirstSubjectRow + static_cast<int>(report_.subjects.size()),
                   .fixed_columns = first_mark_column(),
                   .fixed_rows = kFirstSubjectRow});

  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      if (column < first_mark_column()) {
        table.Set(column, row, Text(columns_[column], row));
      } else if (const PupilWork* work = WorkAt(column, row)) {
        table.Set(column, row, work->mark == kNoMark ? kAbsence : MarkText(work->mark));
      } else if (row == kTotalsRow) {
        // WorkAt() is null throughout this row, so each mark column gets the filler here.
        table.Set(column, row, kRoomForNumber);
      }
    }
  }
  return table;
}

}  // namespace keron
