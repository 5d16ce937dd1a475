/*
 * Keeps a report together with an order of its rows, and turns both into a table of text. Sorting
 * rearranges only `order_`, so a teacher's index leads to the same row of the report throughout.
 * Rating and abbreviating write into the report itself, and the next Table() shows the result.
 * `order_` holds each teacher once and the averages once, which Table() and AveragesTableRow()
 * rely on.
 */
#include "reports/teacher/teacher_standings.h"

#include <limits>

#include "base/ordering.h"
#include "journal/data/indicators.h"
#include "journal/data/names.h"

namespace keron {
namespace {

using enum TeacherColumn;

// The better the figure, the smaller its key.
int64_t SortKey(const TeacherRow& row, TeacherColumn column) {
  const TeacherFigures::Figure figure = row.figures[column];
  // A missing figure takes the largest key and so comes after the real ones. Where the largest
  // figure is best, 733 becomes -733 and precedes -650.
  if (!figure) return std::numeric_limits<int64_t>::max();
  return IsSmallestBest(column) ? *figure : -*figure;
}

std::vector<int> RanksBy(const std::vector<TeacherRow>& teachers, TeacherColumn column) {
  std::vector<int64_t> keys;
  for (const TeacherRow& teacher : teachers) keys.push_back(SortKey(teacher, column));
  return DenseRanks(keys, std::less<>());
}

}  // namespace

TeacherStandings::TeacherStandings(TeacherReport report) : report_(std::move(report)) {
  SortBy(kName);
}

// With figures 500, 900 and 800, averages of 733 and the largest best, `order_` becomes {1, 2, -1,
// 0} with the averages sorted in and {1, 2, 0, -1} without.
void TeacherStandings::SortBy(TeacherColumn column, bool with_averages) {
  sort_column_ = column;
  if (column == kName || column == kRating) {
    order_.resize(report_.teachers.size());
    std::iota(order_.begin(), order_.end(), 0);
    with_averages = false;
  } else if (!with_averages) {
    // The averages leave before the sort and return after it, so they are neither compared nor
    // entered twice.
    std::erase(order_, kAverages);
  }
  // Names have no figure, so the alphabetical order stays as it is.
  ExchangeSort(
      order_, [&](int index) { return SortKey(RowOf(index), column); }, std::less<>());
  if (!with_averages) order_.push_back(kAverages);
}

void TeacherStandings::Rate() {
  std::vector<TeacherRow>& teachers = report_.teachers;
  std::vector<int> sums(teachers.size());
  for (const TeacherColumn column : kTeacherIndicators) {
    // Each indicator weighs the same: ranks of 1, 3 and 2 sum to 6 and beat 2, 2 and 3, which sum
    // to 7.
    std::ranges::transform(sums, RanksBy(teachers, column), sums.begin(), std::plus<>());
  }
  const std::vector<int> ratings = DenseRanks(sums, std::less<>());
  for (size_t i = 0; i < teachers.size(); ++i) teachers[i].figures[kRating] = ratings[i];

  is_rated_ = true;
  SortBy(kName);
}

void TeacherStandings::AbbreviateSubjects() {
  for (TeacherRow& teacher : report_.teachers) {
    QStringList subjects = teacher.subjects.split(',');
    for (QString& subject : subjects) subject = AbbreviateSubjectName(subject);
    teacher.subjects = subjects.join(',');
  }
}

CellTable TeacherStandings::Table() const {
  CellTable table({.columns = kTeacherColumnCount,
                   .rows = 1 + static_cast<int>(order_.size()),
                   .fixed_columns = 2,
                   .fixed_rows = 1});
  for (int column = 0; column < table.columns(); ++column) {
    table.Set(column, 0, HeaderText(TeacherColumn{column}));
    for (int row = 1; row < table.rows(); ++row) {
      table.Set(column, row, CellText(RowOf(order_[row - 1]), TeacherColumn{column}));
    }
  }
  const int averages_row = AveragesTableRow();
  // Numbers follow the present order and pass over the averages: with those in row 3 of 4, rows 1,
  // 2 and 4 get 1, 2 and 3.
  for (int row = 1, number = 1; row < table.rows(); ++row) {
    if (row != averages_row) table.Set(IndexOf(kNumber), row, QString::number(number++));
  }
  return table;
}

int TeacherStandings::AveragesTableRow() const {
  return 1 + static_cast<int>(std::ranges::find(order_, kAverages) - order_.begin());
}

const TeacherRow& TeacherStandings::RowOf(int index) const {
  return index == kAverages ? report_.averages : report_.teachers[index];
}

QString TeacherStandings::HeaderText(TeacherColumn column) const {
  if (column == kName && IsAlphabetical()) return kAlphabeticalHeader;
  // A column not in use keeps its place with an empty header, so the indices of the others do not
  // move.
  if (column == kSchool && !report_.several_schools) return {};
  if (column == kRating && !is_rated_) return {};
  return TeacherColumnHeader(column, report_.formula);
}

QString TeacherStandings::CellText(const TeacherRow& row, TeacherColumn column) const {
  if (column == kName) return row.name;
  if (column == kSchool) return report_.several_schools ? row.school : QString();
  if (column == kCategory) return row.category;
  if (column == kSubjects) return row.subjects;

  const TeacherFigures::Figure figure = row.figures[column];
  if (!figure) return {};
  if (column == kQuality) {
    return Quality{Fixed<1>::FromScaled(*figure), row.is_quality_whole}.ToText();
  }
  return DecimalText(*figure, DecimalsOf(column));
}

}  // namespace keron
