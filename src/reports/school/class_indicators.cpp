/*
 * Builds a matrix of indicators with a column for each class and one for the whole school. Each
 * figure holds both its shown text and an integer, so sorting and ranking compare numbers and not
 * texts. The constructor fills the classes first, because the school's sums are taken from them.
 * Sorting and rating change the order of the stored class columns, and ToTable() writes them out
 * in whatever order they have then.
 */
#include "reports/school/class_indicators.h"

#include <algorithm>

#include "base/ordering.h"

namespace keron {
namespace {

using Row = ClassIndicators::Row;

bool IsShare(int row) { return row >= Row::kHighShare && row <= Row::kInitialShare; }
// Gives 3 for kHighShare and 0 for kInitialShare, so the four share rows must stay adjacent and
// run against the values of Level.
Level LevelOfShare(int row) { return static_cast<Level>(Row::kInitialShare - row); }

QString Label(int row, FormulaKind formula) {
  constexpr std::array kLabels = {"", "Класи  -->", "Учні ", "Предмети ", "КМ ", "КоУ", "СБ"};
  if (row == Row::kQuality) return FormulaName(formula) + " %";
  if (IsShare(row)) return LevelName(LevelOfShare(row)) + " %";
  // The array reaches only as far as kAverage. The quality and the shares are answered above, and
  // the rating row gets an empty label.
  return row < std::ssize(kLabels) ? kLabels[row] : "";
}

int SubjectsWithMarks(const Progress& progress) {
  const auto has_marks = [](const Indicators& subject) { return subject.Participants() > 0; };
  return static_cast<int>(std::ranges::count_if(progress.by_subject, has_marks));
}

}  // namespace

ClassIndicators::ClassIndicators(const SchoolReport& report)
    : school_code_(report.schools.front().code), formula_(report.formula) {
  const auto count = [](int64_t value) { return Figure{QString::number(value), value}; };
  const SchoolProgress& school = report.schools.front();
  for (const ClassProgress& group : school.classes) {
    Column column = FiguresOf(group.progress, formula_);
    // The value is the position in the report: 0, 1, 2 and so on. Sorting by kNames uses it to
    // restore that order.
    column[kNames] = {group.name + " ", std::ssize(classes_)};
    column[kPupils] = count(std::ssize(group.pupils));
    column[kSubjects] = count(SubjectsWithMarks(group.progress));
    column[kMonitorings] = count(group.monitorings);
    classes_.push_back(std::move(column));
  }
  CountSchool(school, static_cast<int>(report.subjects.size()));
}

ClassIndicators::Column ClassIndicators::FiguresOf(const Progress& progress, FormulaKind formula) {
  const auto figure = [](const auto& number) {
    // An absent number becomes an empty text with the value 0. A present one is kept scaled, so
    // 7.25 compares as 725.
    return number ? Figure{number->ToText(), number->scaled()} : Figure();
  };
  Column column;
  column[kParticipation] = figure(CutParticipation(progress.total));
  column[kAverage] = figure(progress.total.Average());
  column[kQuality] = figure(std::optional(progress.pupil_levels.Quality(formula)));
  for (int row = kHighShare; row <= kInitialShare; ++row) {
    column[row] = figure(std::optional(progress.pupil_levels.Share(LevelOfShare(row))));
  }
  return column;
}

void ClassIndicators::CountSchool(const SchoolProgress& school, int subjects) {
  const auto sum = [&](Row row) {
    int64_t total = 0;
    for (const Column& column : classes_) total += column[row].value;
    return total;
  };
  totals_[kPupils] = QString::number(sum(kPupils));
  // Not the sum over the classes, which would count a subject once for each class that has it.
  totals_[kSubjects] = QString::number(subjects);
  totals_[kMonitorings] = QString::number(school.records);

  school_ = FiguresOf(school.progress, formula_);
  if (school.progress.pupil_levels.Total() == 0) school_[kQuality] = {};
  school_[kNames].text = QString::number(classes_.size());
  for (const Row row : {kPupils, kSubjects, kMonitorings}) {
    // The school column shows the average per class, cut to a whole number: 25, 28 and 30 pupils
    // give 83 / 3 = 27. There must be at least one class, since their number is the divisor.
    school_[row].text = QString::number(sum(row) / std::ssize(classes_));
  }
  for (int row = kNames; row <= kInitialShare; ++row) {
    if (!IsShare(row) || school_[row].value > 0) school_[row].text += " ";
  }
}

CellTable ClassIndicators::ToTable() const {
  const int class_count = static_cast<int>(classes_.size());
  CellTable table({.columns = kFirstClassColumn + class_count,
                   .fixed_columns = kFirstClassColumn,
                   .fixed_rows = kPupils});
  QStringList ordinals = {"№", "", school_code_};
  for (int ordinal = 1; ordinal <= class_count; ++ordinal) ordinals << QString("%1 ").arg(ordinal);
  table.AppendRow(ordinals);

  for (int row = kNames; row <= (rated_ ? kRating : kInitialShare); ++row) {
    // The total stands both alone in the first column and after the label in the second.
    QStringList texts = {totals_[row], Label(row, formula_) + totals_[row], school_[row].text};
    for (const Column& column : classes_) texts << column[row].text;
    table.AppendRow(texts);
  }
  return table;
}

int64_t ClassIndicators::KeyOf(const Column& column, int row) {
  const bool more_is_better = row >= kPupils && row <= kSufficientShare;
  // From kPupils to kSufficientShare a greater value is better, so 30 pupils give -30 and come
  // before -25. For the middle and initial shares, the name position and the rating, the smaller
  // value comes first as it is.
  return more_is_better ? -column[row].value : column[row].value;
}

void ClassIndicators::SortClassColumns(Row row) {
  const auto key_of = [row](const Column& column) { return KeyOf(column, row); };
  ExchangeSort(classes_, key_of, std::less<>());
}

void ClassIndicators::RateClasses() {
  // From here on the order must not change, because the sums, scores and ratings are matched to
  // the classes by position.
  SortClassColumns(kNames);
  std::vector<int> sums(classes_.size());
  // Stops before kRating, so an earlier rating does not count in a new one.
  for (int row = kPupils; row <= kInitialShare; ++row) {
    std::vector<int64_t> keys;
    for (const Column& column : classes_) keys.push_back(KeyOf(column, row));
    std::ranges::transform(sums, DenseRanks(keys, std::less<>()), sums.begin(), std::plus<>());
  }

  std::vector<Fixed<2>> scores;
  // The sum of ranks is divided by the number of classes: with 4 classes, sums of 18 and 21 give
  // 4.50 and 5.25. The smaller score gets the better rating, and equal scores share one.
  for (const int sum : sums) scores.push_back(Fixed<2>::QuotientOrZero(sum, std::ssize(sums)));
  auto column = classes_.begin();
  for (const int rating : DenseRanks(scores, std::less<>())) {
    (*column++)[kRating] = {QString::number(rating), rating};
  }
  rated_ = true;
}

}  // namespace keron
